// Opening a form on a stored row and accepting it untouched leaves the row as it was, column
// for column: positioning drop lists, showing, hiding and requiring fields from the stored codes
// and priming defaults are no change of the user's. Every form is opened on a row whose codes
// match none of its drop-list items and disagree with its rules.
#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/catalog.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>
#include <kopa/rt/value.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using namespace kopa;
using Row = std::map<std::string, std::string>;

struct FormCase {
  std::string exported, procedure, table;
  Row values;  // besides the generic value of every field
  // Values the form derives from others whenever it shows the record, opening included.
  std::vector<std::string> derived = {};
};

// A value of every field that fits it: texts "Q" and the field's number (no drop-list code, no
// check-box value), numbers 3, reals 2.5, dates and times within range; the company is the
// user's, as the lists that open the forms range on it.
std::string genericValue(const FieldDecl& f, size_t index) {
  if (f.column() == "COMPANIA") return "01";
  switch (f.traits.type) {
    case FieldType::Real: return "2.5";
    case FieldType::Date: return "80000";
    case FieldType::Time: return "3600001";
    case FieldType::Byte:
    case FieldType::Short:
    case FieldType::Long: return "3";
    default: return cutText("Q" + std::to_string(index), static_cast<size_t>(f.traits.capacity()));
  }
}

std::string literal(const FieldDecl& f, const std::string& v) {
  return f.traits.isText() ? "'" + v + "'" : v;
}

const std::vector<FormCase>& formCases() {
  static const std::vector<FormCase> cases = {
      {"KOPA2:FRMTRF", "Kopa2:FrmTRF", "TRF", {}},
      {"KOPA2:FRMIPF", "Kopa2:FrmIPF", "IPF", {}},
      {"KOPA2:FRMIPFB", "Kopa2:FrmIPFB", "IPFB", {}},
      {"KOPA2:FRMIPFR", "Kopa2:FrmIPFR", "IPFR", {}},
      // The cost generation is blank on any line but a cost line.
      {"KOPA2:FRMTRFI", "Kopa2:FrmTRFI", "TRFI", {}, {"TRFI:TP_GENC"}},
      {"KOPA2:FRMPDR", "Kopa2:FrmPDR", "PDR", {}},
      {"KOPA2:FRMPDRI", "Kopa2:FrmPDRI", "PDRI", {}},
      {"KOPA2:FRMTRFP", "Kopa2:FrmTRFP", "TRFP", {}},
      // The value type is stored as the item it shows, and only a fixed value keeps an amount.
      {"KOPA2:FRMCPB", "Kopa2:FrmCPB", "CPB", {}, {"CPB:TPVALOR", "CPB:VALOR"}},
      {"KOPA2:FRMCPBR", "Kopa2:FrmCPBR", "CPBR", {}},
      {"KOPA2:FRMCPBC", "Kopa2:FrmCPBC", "CPBC", {}},
      {"KOPA2:FRMBCO", "Kopa2:FrmBCO", "BCO", {}},
      {"KOPA2:FRMBCU", "Kopa2:FrmBCU", "BCU", {}},
      {"KOPA2:FRMBCT", "Kopa2:FrmBCT", "BCT", {}},
      {"KOPA2:FRMBCOA", "Kopa2:FrmBCOA", "BCOA", {}},
      {"KOPA2:FRMMNDC", "Kopa2:FrmMNDC", "MNDC", {}},
      {"KOPA2:FRMFPF", "Kopa2:FrmFPF", "FPF", {}},
      // A credit-nature form whose deposit is ticked and whose bank is fixed: the rules would
      // untick the deposit and clear the bank on a change of the user's, not on opening or OK.
      {"KOPA2:FRMFPF",
       "Kopa2:FrmFPF",
       "FPF",
       {{"FPF:FUENTE", "F"}, {"FPF:NTZ", "CR"}, {"FPF:INDCONSG", "1"}, {"FPF:TIPORELBCO", "F"},
        {"FPF:IND_CREDITO", "NO"}, {"FPF:EGRESOBCO", "T"}, {"FPF:INDIMPCT", "0"}}},
      {"KOPA2:FRMFPF",
       "Kopa2:FrmFPF",
       "FPF",
       {{"FPF:FUENTE", "F"}, {"FPF:NTZ", "DB"}, {"FPF:INDCONSG", "1"}, {"FPF:TIPORELBCO", "F"},
        {"FPF:IND_CREDITO", "CO"}, {"FPF:EGRESOBCO", "T"}, {"FPF:DISPONIBLE", "B"}}},
      {"KOPA2:FRMFPF",
       "Kopa2:FrmFPF",
       "FPF",
       {{"FPF:FUENTE", "F"}, {"FPF:NTZ", "DB"}, {"FPF:INDCONSG", "0"}, {"FPF:TIPORELBCO", "F"},
        {"FPF:IND_CREDITO", "CH"}, {"FPF:EGRESOBCO", "N"}}},
      {"KOPA2:FRMFPF_D", "Kopa2:FrmFPF_D", "FPF", {{"FPF:FUENTE", "D"}}},
      {"KOPA2:FRMFPF_P", "Kopa2:FrmFPF_P", "FPF", {{"FPF:FUENTE", "P"}}},
      {"KOPA2:FRMFPF_G", "Kopa2:FrmFPF_G", "FPF", {{"FPF:FUENTE", "N"}}},
      // The collector is blank on a register that collects nothing.
      {"KOPA2:FRMCDJ", "Kopa2:FrmCDJ", "CDJ", {}, {"CDJ:RECAUDADOR"}},
      // Only a fixed value keeps an amount; default references kept by their flag.
      {"KOPA2:FRMCPJ", "Kopa2:FrmCPJ", "CPJ", {{"CPJ:INDICEDEFAULT", "1"}}, {"CPJ:VALOR"}},
      {"KOPA2:FRMCPJR", "Kopa2:FrmCPJR", "CPJR", {}},
      {"KOPA2:FRMCCJ", "Kopa2:FrmCCJ", "CCJ", {}},
      {"KOPA2:FRMJFP", "Kopa2:FrmJFP", "JFP", {}},
      {"KOPA2:FRMCDHCDJ", "Kopa2:FrmCDHCDJ", "CDH", {}},
      {"KOPA2:FRMVGSDCDJ", "Kopa2:FrmVGSDCDJ", "VGSD", {}},
      {"KOPA2:FRMTDR", "Kopa2:FrmTDR", "TDR", {}},
      // Codes no item has are stored as the items the lists show.
      {"KOPA2:FRMJTFJ", "Kopa2:FrmJTFJ", "JTFJ", {}, {"JTFJ:APLICA_A", "JTFJ:TIPOCNS"}},
      {"KOPA2:FRMFCTA", "Kopa2:FrmFCTA", "FCTA", {}},
      {"KOPA2:FRMTUJ", "Kopa2:FrmTUJ", "TUJ", {}},
      {"KOPA2:FRMTCJ", "Kopa2:FrmTCJ", "TCJ", {}},
      {"KOPA2:FRMTCJTUJ", "Kopa2:FrmTCJTUJ", "TCJ", {}},
      {"KOPA2:FRMUTJ", "Kopa2:FrmUTJ", "UTJ", {}},
      {"KOPA2:FRMUTJCDJ", "Kopa2:FrmUTJCDJ", "UTJ", {}},
      {"KOPA2:FRMUTJTCJ", "Kopa2:FrmUTJTCJ", "UTJ", {}},
      {"KOPA2:FRMUSJ", "Kopa2:FrmUSJ", "USJ", {}},
      {"KOPA2:FRMTRD", "Kopa2:FrmTRD", "TRD", {}},
      {"KOPA2:FRMTRDI", "Kopa2:FrmTRDI", "TRDI", {}},
      {"KOPA2:FRMCPD", "Kopa2:FrmCPD", "CPD", {}},
      {"KOPA2:FRMCPDR", "Kopa2:FrmCPDR", "CPDR", {}},
      {"KOPA2:FRMMVTR", "Kopa2:FrmMVTR", "MVTR", {}},
  };
  return cases;
}

class OpeningKeepsRow : public kopa2::testing::ProcedureTest {
protected:
  // The row stored for the case, as each field holds it.
  Row seed(const FormCase& c) {
    const TableDecl& t = Catalog::instance().table(c.table);
    exec("DELETE FROM " + t.sqlName);
    Row row;
    std::string columns, values;
    for (size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDecl& f = t.fields[i];
      auto given = c.values.find(f.name);
      std::string v = given != c.values.end() ? given->second : genericValue(f, i + 1);
      row[f.name] = v;
      columns += (i ? ", " : "") + f.column();
      values += (i ? ", " : "") + literal(f, v);
    }
    exec("INSERT INTO " + t.sqlName + " (" + columns + ") VALUES (" + values + ")");
    return row;
  }

  // The row as the database holds it now, each column read into its field.
  Row stored(const FormCase& c) {
    const TableDecl& t = Catalog::instance().table(c.table);
    std::string columns;
    for (size_t i = 0; i < t.fields.size(); ++i) columns += (i ? ", " : "") + t.fields[i].column();
    auto r = rows("SELECT " + columns + " FROM " + t.sqlName);
    Row row;
    if (r.size() != 1) return row;
    for (size_t i = 0; i < t.fields.size(); ++i) row[t.fields[i].name] = asField(t.fields[i], r[0][i]);
    return row;
  }

  static std::string asField(const FieldDecl& f, const std::string& text) {
    Value v(f.traits);
    v = text;
    return v.clipped();
  }

  // The row in the form's buffer, as OK would write it.
  Row inBuffer(const FormCase& c) {
    Row row;
    onThread([&] {
      Record& r = buffer(c.table);
      for (size_t i = 0; i < r.size(); ++i) row[r.table().fields[i].name] = r[i].clipped();
    });
    return row;
  }

  // "FIELD: seeded -> now" for every field that changed; empty when none did.
  static std::string changes(const FormCase& c, const Row& seeded, const Row& now) {
    std::string out;
    for (const auto& [name, value] : seeded) {
      if (std::find(c.derived.begin(), c.derived.end(), name) != c.derived.end()) continue;
      auto n = now.find(name);
      std::string after = n == now.end() ? "(sin fila)" : n->second;
      if (after != value) out += name + ": \"" + value + "\" -> \"" + after + "\"\n";
    }
    return out;
  }

  static Row normalised(const FormCase& c, const Row& row) {
    const TableDecl& t = Catalog::instance().table(c.table);
    Row out;
    for (const FieldDecl& f : t.fields) out[f.name] = asField(f, row.at(f.name));
    return out;
  }
};

TEST_F(OpeningKeepsRow, AStoredRowAcceptedUntouchedStaysAsItWas) {
  for (const FormCase& c : formCases()) {
    SCOPED_TRACE(c.exported + (c.values.size() > 1 ? " " + c.values.at(c.table + ":NTZ") + "/" +
                                                         c.values.at(c.table + ":IND_CREDITO")
                                                   : std::string()));
    const Row seeded = normalised(c, seed(c));
    ui = std::make_unique<ScriptedDisplay>();
    // The list hands the form its highlighted row, read by the primary key.
    open(c.exported, ChangeRequest, [&c, seeded] {
      Record& r = buffer(c.table);
      r.clear();
      const TableDecl& t = r.table();
      for (int index : t.primaryKey().fields) r[static_cast<size_t>(index)] = seeded.at(t.fields[index].name);
      ASSERT_EQ(Access(c.table).Fetch(t.primaryKey().name), 0);
    });
    ASSERT_FALSE(closed()) << ui->lastMessage();
    ASSERT_EQ(top().procedure, c.procedure) << ui->lastMessage();
    ui->press("?OK");
    // A lookup that OK opens on a code of the generic row is left without a pick.
    for (int i = 0; i < 5 && !closed() && top().procedure != c.procedure; ++i) ui->close();
    if (closed()) {
      EXPECT_EQ(changes(c, seeded, stored(c)), "");
      continue;
    }
    // OK refused the row (a code that no referenced row has): what it would write is unchanged.
    EXPECT_EQ(changes(c, seeded, inBuffer(c)), "") << ui->lastMessage();
    EXPECT_EQ(changes(c, seeded, stored(c)), "");
  }
}

}  // namespace
