// The distribution-line form end to end: the next item of the process, the factor type and its
// value, the account and third party lookups, the value of the process's dimension, and the
// numbering when another user stores the same item first.
#include "pdr_rows.h"

#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Rows = std::vector<std::vector<std::string>>;

// Opens the distribution-line form with the process in its buffer and, for an existing line, the
// line in its own. The process steers the form: its code decides the next item number, its account
// is offered on the line, and its dimension decides which list serves the value entry. The derived
// fixtures add the cases for numbering, factor types, item limits and dimension values.
class FrmPDRITest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The four processes differ in their dimension: Ccosto, Sucursal, Tercero and none. Only P1 is
    // given an account, so the tests of the account entry start from P2.
    addProcess("P1", "Gastos por centro", "Ccosto", "5105");
    addProcess("P2", "Por sucursal", "Sucursal");
    addProcess("P3", "Por tercero", "Tercero");
    addProcess("P4", "Sin dimensión", "");
    addAccount("5105", "Gastos");
  }
  // The browse leaves the highlighted process in PDR before it calls the form for a new line.
  void openNew(const std::string& process = "P1") { open("KOPA2:FRMPDRI", InsertRequest, processInBuffer(process)); }
  // Fills the process buffer first and then finds the line by process and item, so the line must
  // already have been added.
  void openLine(const std::string& process, int item, int request = ChangeRequest) {
    open("KOPA2:FRMPDRI", request, [process, item] {
      processInBuffer(process)();
      rowInBuffer("PDRI", "PDRI:PDRILLAVE", {{"PDRI:PROCESO", process}, {"PDRI:ITEM", std::to_string(item)}})();
    });
  }
  // The items of one process in ascending order, as text, one column per row.
  Rows items(const std::string& process) {
    return rows("SELECT ITEM FROM PDRI WHERE PROCESO = '" + process + "' ORDER BY ITEM");
  }
  bool shown(const std::string& c) { return top().visible(top().number(c)); }
};

// The items stored first, those deleted again, and the number then expected on a new line.
struct NumberingCase {
  std::vector<int> stored;
  std::vector<int> deleted;
  std::string next;
};
// GoogleTest finds this function by the argument's type and uses it to name the case when a test
// fails.
void PrintTo(const NumberingCase& c, std::ostream* os) { *os << "next " << c.next; }

class FrmPDRINumberingTest : public FrmPDRITest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(FrmPDRINumberingTest, ANewLineTakesTheHighestItemOfItsProcessPlusOne) {
  for (int item : GetParam().stored) addLine({.process = "P1", .item = item});
  // Deleted after all were stored, so that the highest number has been in use before and is free
  // again.
  for (int item : GetParam().deleted) exec("DELETE FROM PDRI WHERE PROCESO = 'P1' AND ITEM = " + std::to_string(item));
  addLine({.process = "P2", .item = 90});  // another process's lines do not count
  openNew();
  EXPECT_EQ(control("?PDRI:ITEM").text, GetParam().next);
}
// An empty process starts at 1. Items 1, 2 and 5 give 6, as the gap at 3 and 4 is not filled.
// Items 1, 2 and 3 with 3 deleted give 3 again, because the number comes from the lines present
// and not from a counter.
INSTANTIATE_TEST_SUITE_P(Items, FrmPDRINumberingTest,
                         ::testing::Values(NumberingCase{{}, {}, "1"}, NumberingCase{{1, 2, 5}, {}, "6"},
                                           NumberingCase{{1, 2, 3}, {3}, "3"}));

TEST_F(FrmPDRITest, ANewLineStartsFromTheProcessInTheBufferAndIsWritten) {
  // Numbering from the line buffer would give P2 and 8 where P1 and 1 are expected.
  addLine({.process = "P2", .item = 7});
  open("KOPA2:FRMPDRI", InsertRequest, [] {
    processInBuffer("P1")();
    // A line of another process left in the line buffer plays no part.
    rowInBuffer("PDRI", "PDRI:PDRILLAVE", {{"PDRI:PROCESO", "P2"}, {"PDRI:ITEM", "7"}})();
  });
  EXPECT_EQ(top().title, "Registro de Distribución por Proceso");
  EXPECT_EQ(control("?PDRI:PROCESO").text, "P1");
  EXPECT_EQ(control("?PDRI:ITEM").text, "1");
  EXPECT_EQ(control("?PDRI:TP_FACTOR").text, "Porcentaje");
  // Copied from the process, which was stored with this account.
  EXPECT_EQ(control("?PDRI:CUENTA").text, "5105");
  EXPECT_TRUE(shown("?PDRI:VALOR"));
  EXPECT_TRUE(control("?PDRI:VALOR").required);
  ui->type("?PDRI:VALOR", "12.5");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT PROCESO, ITEM, TP_FACTOR, VALOR, DATO, CUENTA, IDTERCERO FROM PDRI WHERE PROCESO = 'P1'"),
            (Rows{{"P1", "1", "P", "12.5", "", "5105", ""}}));
}

// A stored factor code, the item it opens on, and whether the value entry is shown and required.
struct FactorCase {
  std::string stored;
  std::string shownItem;
  bool valueShown;
};
void PrintTo(const FactorCase& c, std::ostream* os) { *os << "stored \"" << c.stored << "\""; }

class FrmPDRIFactorTest : public FrmPDRITest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(FrmPDRIFactorTest, TheStoredFactorTypeChoosesTheItemAndWhetherTheValueShows) {
  addLine({.process = "P1", .item = 1, .factor = GetParam().stored, .value = 3});
  openLine("P1", 1);
  EXPECT_EQ(control("?PDRI:TP_FACTOR").text, GetParam().shownItem);
  EXPECT_EQ(shown("?PDRI:VALOR"), GetParam().valueShown);
  EXPECT_EQ(shown("?PDRI:VALOR:Prompt"), GetParam().valueShown);
  EXPECT_EQ(control("?PDRI:VALOR").required, GetParam().valueShown);
}
// P and V show the value. N hides it, and an empty or unknown code is treated like N. This differs
// from a new line, which opens on Porcentaje.
INSTANTIATE_TEST_SUITE_P(Codes, FrmPDRIFactorTest,
                         ::testing::Values(FactorCase{"P", "Porcentaje", true}, FactorCase{"V", "Valor", true},
                                           FactorCase{"N", "No", false}, FactorCase{"", "No", false},
                                           FactorCase{"X", "No", false}));

TEST_F(FrmPDRITest, NoHidesTheValueAndKeepsItOtherChoicesShowAndRequireIt) {
  addLine({.process = "P1", .item = 1, .factor = "V", .value = 250});
  openLine("P1", 1);
  ui->type("?PDRI:TP_FACTOR", "No");
  EXPECT_FALSE(shown("?PDRI:VALOR"));
  EXPECT_FALSE(control("?PDRI:VALOR").required);
  ui->type("?PDRI:TP_FACTOR", "Porcentaje");
  EXPECT_TRUE(shown("?PDRI:VALOR"));
  EXPECT_TRUE(control("?PDRI:VALOR").required);
  // The line is saved with the value hidden: the type becomes N while the 250 stays in the row.
  ui->type("?PDRI:TP_FACTOR", "No");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT TP_FACTOR, VALOR FROM PDRI"), (Rows{{"N", "250"}}));
}

class FrmPDRIItemTest : public FrmPDRITest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FrmPDRIItemTest, AnItemOutsideOneTo32767IsRefusedWithAMessage) {
  openNew();
  ui->type("?PDRI:ITEM", GetParam());
  EXPECT_FALSE(ui->lastMessage().empty());
  // Cleared between the two checks; the rejected number must also keep OK from writing anything.
  ui->clearMessages();
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_TRUE(rows("SELECT * FROM PDRI").empty());
}
// The upper values guard against a cut to 16 bits before the range check: 65537 would turn into 1
// and pass, while 32768 and 40000 would turn into negative numbers.
INSTANTIATE_TEST_SUITE_P(Typed, FrmPDRIItemTest, ::testing::Values("0", "-1", "32768", "40000", "65537"));

TEST_F(FrmPDRITest, TheLastItemIsAccepted) {
  openNew();
  ui->type("?PDRI:ITEM", "32767");
  ui->type("?PDRI:VALOR", "1");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(items("P1"), (Rows{{"32767"}}));
}

TEST_F(FrmPDRITest, AProcessHoldingTheLastItemTakesNoNewLine) {
  // The next number would be 32768, beyond the range of an item, so the form ends at opening and
  // names the limit in its message.
  addLine({.process = "P1", .item = 32767});
  openNew();
  EXPECT_TRUE(closed());
  EXPECT_NE(ui->lastMessage().find("32767"), std::string::npos);
  EXPECT_EQ(response(), CancelledResponse);
  EXPECT_EQ(items("P1"), (Rows{{"32767"}}));
}

TEST_F(FrmPDRITest, ANumberingStatementTheDatabaseRefusesEndsTheInsertWithItsMessage) {
  // With the table out of the way under another name, the query for the highest item fails.
  exec("ALTER TABLE PDRI RENAME TO PDRI_APARTE");
  // The destructor gives the table its name back even when a failed ASSERT leaves the test early,
  // so that the tests after it find PDRI again.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE PDRI_APARTE RENAME TO PDRI"); }
  } restore;
  openNew();
  EXPECT_TRUE(closed());
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_TRUE(ui->messages().back().isStop);
  // Put in capitals before the search, so the case in which the database writes the table name
  // does not matter.
  EXPECT_NE(upper(ui->lastMessage()).find("PDRI"), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(FrmPDRITest, ALineNumberedWhileAnotherUserStoredTheSameItemIsNumberedAgain) {
  addLine({.process = "P1", .item = 1});
  openNew();
  // A second display plays the other user. Both forms are open at once, and both have proposed
  // item 2 before either one saves.
  ScriptedDisplay other;
  other.start([] {
    processInBuffer("P1")();
    // The request is set by hand here because the form is called directly and not through open.
    GLOBALREQUEST() = InsertRequest;
    callProcedure("KOPA2:FRMPDRI");
  });
  ASSERT_EQ(control("?PDRI:ITEM").text, "2");
  ASSERT_NE(other.top(), nullptr);
  // The other user saves first and takes item 2, so the 2 still shown on the first form is now a
  // duplicate.
  other.type("?PDRI:VALOR", "40");
  other.press("?OK");
  ASSERT_TRUE(other.finished());
  ui->type("?PDRI:VALOR", "60");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // The clash is settled silently: the line moves from 2 to 3 and the user sees no message.
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT ITEM, VALOR FROM PDRI WHERE PROCESO = 'P1' ORDER BY ITEM"),
            (Rows{{"1", "0"}, {"2", "40"}, {"3", "60"}}));
}

TEST_F(FrmPDRITest, AnItemTheUserTypedThatIsTakenIsReportedNotRenumbered) {
  addLine({.process = "P1", .item = 1, .value = 5});
  openNew();
  // The form had proposed 2. A number typed by the user is kept as typed, so the clash with the
  // stored item 1 must be reported instead of moving the line to another number.
  ui->type("?PDRI:ITEM", "1");
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  EXPECT_EQ(rows("SELECT ITEM, VALOR FROM PDRI"), (Rows{{"1", "5"}}));
}

// A line belongs to a process that exists: a typed process is checked when the line is saved.
TEST_F(FrmPDRITest, ALineOfAProcessThatDoesNotExistIsRefusedNamingTheProcesses) {
  openNew();
  // The entry lets P9 through; the check comes with the save, which must name the missing process
  // and write nothing.
  ui->type("?PDRI:PROCESO", "P9");
  ui->type("?PDRI:VALOR", "10");
  ui->press("?OK");
  ASSERT_FALSE(closed());
  EXPECT_NE(ui->lastMessage().find("no existe el registro de Procesos de Distribución (PDR) al que pertenece (PROCESO: P9)"),
            std::string::npos)
      << ui->lastMessage();
  EXPECT_EQ(control("?PDRI:PROCESO").text, "P9");
  EXPECT_TRUE(rows("SELECT * FROM PDRI").empty());
  // The form stays open with the value already typed, so correcting the process is enough to save.
  ui->type("?PDRI:PROCESO", "P2");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT PROCESO, VALOR FROM PDRI"), (Rows{{"P2", "10"}}));
}

// Account and third party -------------------------------------------------------------------

TEST_F(FrmPDRITest, AnAccountOfTheCompanyIsTakenAndAMissingOneIsPickedFromTheDetailAccounts) {
  addAccount("1105", "Caja");
  addAccount("1110", "Bancos");
  addAccount("1120", "Otra compañía", "02");
  openNew("P2");
  ui->type("?PDRI:CUENTA", "1105");
  EXPECT_EQ(top().procedure, "Kopa2:FrmPDRI");
  // 1120 exists only in company 02, so it counts as missing. The list then holds 1105, 1110 and
  // 5105, and its second row is 1110.
  ui->type("?PDRI:CUENTA", "1120");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUEDET");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:CUENTA").text, "1110");
}

TEST_F(FrmPDRITest, AThirdPartyNotFoundOpensTheListAndACancelKeepsTheTypedCode) {
  addThirdParty("900", "Proveedor uno", "A900");
  openNew("P2");
  ui->type("?PDRI:IDTERCERO", "999");
  ASSERT_EQ(top().procedure, "Kopa1:SlcPRO");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:IDTERCERO").text, "999");
  EXPECT_EQ(top().focus(), top().number("?PDRI:IDTERCERO"));
  // A known code is accepted from the same entry without the list opening again.
  ui->type("?PDRI:IDTERCERO", "900");
  EXPECT_EQ(top().procedure, "Kopa2:FrmPDRI");
}

// The value of the process's dimension --------------------------------------------------------

struct DataCase {
  std::string process;
  std::string list;  // the list a missing value opens
};
// Names the case by its process when a test fails.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.process; }

class FrmPDRIDataTest : public FrmPDRITest, public ::testing::WithParamInterface<DataCase> {
protected:
  // The base set-up adds the processes and this one the values of their dimensions. All three
  // sources hold the codes C10 and C20, so a single test body fits each of them.
  void SetUp() override {
    FrmPDRITest::SetUp();
    addDefinition("Ccosto", "Centro de costo", true);
    addDefinition("Sucursal", "Sucursal", false);
    addCompanyValue("Ccosto", "C10", "Ventas");
    addCompanyValue("Ccosto", "C20", "Compras");
    addSharedValue("Sucursal", "C10", "Norte");
    addSharedValue("Sucursal", "C20", "Sur");
    // For the dimension Tercero the value is matched with the second code of the third party, here
    // C10, and not with its own code 800.
    addThirdParty("800", "Uno", "C10");
    addThirdParty("801", "Dos", "C20");
  }
};

TEST_P(FrmPDRIDataTest, AValueOfTheDimensionIsTakenAndAMissingOneOpensItsList) {
  openNew(GetParam().process);
  ui->type("?PDRI:DATO", "C10");
  EXPECT_EQ(top().procedure, "Kopa2:FrmPDRI");
  ui->type("?PDRI:DATO", "C99");
  ASSERT_EQ(top().procedure, GetParam().list);
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:DATO").text, "C20");
  // A second missing value, this time cancelled: C98 stays as typed and the earlier C20 does not
  // come back.
  ui->type("?PDRI:DATO", "C98");
  ASSERT_EQ(top().procedure, GetParam().list);
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:DATO").text, "C98");
  EXPECT_EQ(top().focus(), top().number("?PDRI:DATO"));
}
// The definition decides the list: P1's dimension is kept per company and opens BrwDTX, P2's is
// shared and opens BrwDTS. P3's dimension, Tercero, has no definition here and goes to the third
// parties.
INSTANTIATE_TEST_SUITE_P(Dimensions, FrmPDRIDataTest,
                         ::testing::Values(DataCase{"P1", "Kopa0:BrwDTX"}, DataCase{"P2", "Kopa0:BrwDTS"},
                                           DataCase{"P3", "Kopa1:SlcPRO"}));

TEST_F(FrmPDRITest, AValueOfAProcessWithoutAKnownDimensionIsStoredAsTyped) {
  // Bodega has no definition, while P4 has no dimension at all. Either way there is nothing to
  // check the value against.
  addProcess("P5", "Otra", "Bodega");
  for (const char* process : {"P4", "P5"}) {
    SCOPED_TRACE(process);
    ui = std::make_unique<ScriptedDisplay>();
    openNew(process);
    ui->type("?PDRI:DATO", "LIBRE");
    ui->type("?PDRI:VALOR", "1");
    // With no list to offer, the button leaves the form on top and the typed value in place.
    ui->press("?Button4");
    EXPECT_EQ(top().procedure, "Kopa2:FrmPDRI");
    ui->press("?OK");
    ASSERT_TRUE(closed());
  }
  EXPECT_EQ(rows("SELECT DATO FROM PDRI ORDER BY PROCESO"), (Rows{{"LIBRE"}, {"LIBRE"}}));
}

// The dimension name as defined and stored on the process, whether its values are kept per
// company, and the name expected in the list's buffer.
struct PrimedNameCase {
  std::string stored;
  bool perCompany;
  std::string primed;  // the dimension name in the value list's buffer
};
void PrintTo(const PrimedNameCase& c, std::ostream* os) {
  *os << c.stored << (c.perCompany ? " per company" : " shared");
}

class FrmPDRIPrimedNameTest : public FrmPDRITest, public ::testing::WithParamInterface<PrimedNameCase> {
protected:
  // What the value list found in its buffer and globals when it was called.
  struct ListCall {
    std::string list, request, dimension, code, globalDimension;
  };
  void recordValueLists() {
    for (const char* list : {"KOPA0:BRWDTX", "KOPA0:BRWDTS"}) {
      // Cuts the common beginning off the name: KOPA0:BRWDTX leaves DTX, which is also the prefix
      // of the fields read below.
      std::string table = std::string(list).substr(std::string("KOPA0:BRW").size());
      registerProcedure({list, list, "", "KOPA0", [this, list, table](const std::vector<std::string>&) {
                           calls.push_back({list, std::to_string(GLOBALREQUEST()), field(table + ":INDICE").clipped(),
                                            field(table + ":CODIGO").clipped(), glo::INDICE().get()});
                           // A cancelled list changes nothing, so the value on the form must still
                           // be V1 afterwards.
                           GLOBALRESPONSE() = CancelledResponse;
                         }});
    }
  }
  std::vector<ListCall> calls;
};

TEST_P(FrmPDRIPrimedNameTest, TheValueButtonPrimesTheListWithTheDimensionName) {
  const PrimedNameCase& c = GetParam();
  addDefinition(c.stored, "Definición", c.perCompany);
  addProcess("PX", "Proceso", c.stored);
  addLine({.process = "PX", .item = 1, .data = "V1"});
  recordValueLists();
  openLine("PX", 1);
  ui->press("?Button4");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].list, c.perCompany ? "KOPA0:BRWDTX" : "KOPA0:BRWDTS");
  EXPECT_EQ(calls[0].request, "4");
  // The buffer may carry another spelling than the process, while the global checked below keeps
  // the stored one.
  EXPECT_EQ(calls[0].dimension, c.primed);
  EXPECT_EQ(calls[0].code, "V1");
  EXPECT_EQ(calls[0].globalDimension, c.stored);
  EXPECT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:DATO").text, "V1");
}
// Only CCOSTO kept per company is respelled, to Ccosto. The same name as a shared dimension stays
// as it is, and so do AREA and SubGrupo.
INSTANTIATE_TEST_SUITE_P(Names, FrmPDRIPrimedNameTest,
                         ::testing::Values(PrimedNameCase{"CCOSTO", true, "Ccosto"},
                                           PrimedNameCase{"CCOSTO", false, "CCOSTO"},
                                           PrimedNameCase{"AREA", true, "AREA"},
                                           PrimedNameCase{"SubGrupo", false, "SubGrupo"}));

TEST_F(FrmPDRITest, AThirdPartyPickedForTheValueLeavesItsSecondCodeWhileTheThirdPartyFieldTakesItsOwn) {
  // The two codes differ, so the test can tell which one each field takes from the same list.
  addThirdParty("800", "Uno", "ALT-800");
  openNew("P3");
  ui->press("?Button4");
  ASSERT_EQ(top().procedure, "Kopa1:SlcPRO");
  // The only third party is the one selected, so no row has to be chosen first.
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:DATO").text, "ALT-800");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "Kopa1:SlcPRO");
  ui->press("?Select");
  EXPECT_EQ(control("?PDRI:IDTERCERO").text, "800");
  ui->type("?PDRI:VALOR", "100");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT DATO, IDTERCERO FROM PDRI"), (Rows{{"ALT-800", "800"}}));
}

}  // namespace
