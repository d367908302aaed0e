// Kopa2:FrmPDRI: the form on one line of a distribution process: its item, how its share is
// expressed, the value of the process's dimension it goes to, its account and third party.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/drop_list_position.h>
#include <kopa2/line_numbers.h>
#include <kopa2/procedure_window.h>

#include <kopa/zulq.h>

#include <algorithm>
#include <array>
#include <optional>

namespace kopa2 {

using namespace kopa;

namespace {

constexpr int64_t kLastItem = 32767;  // PDRI:ITEM is a 16-bit number

// The dimensions whose values a line can pick, in the order their names are compared.
bool knownLineDimension(const std::string& upperName) {
  static const std::array<const char*, 11> names = {"CCOSTO",  "SUCURSAL", "AREA",      "TERCERO",
                                                    "PRODUCTO", "GRUPO",   "SUBGRUPO",  "UBICACION",
                                                    "PROYECTO", "SECCION", "DEPTO"};
  return std::find(names.begin(), names.end(), upperName) != names.end();
}

class FrmPDRI : public FormWindow {
public:
  FrmPDRI() : FormWindow("Kopa2:FrmPDRI", "KOPA2072", "PDRI") {
    tables = {{"CUE", true}, {"PDR", true}};
    historyFields = {{"?PDRI:PROCESO", 1}, {"?PDRI:ITEM", 2}, {"?PDRI:TP_FACTOR", 3}, {"?PDRI:VALOR", 4},
                     {"?PDRI:DATO", 5},    {"?PDRI:CUENTA", 6}, {"?PDRI:IDTERCERO", 7}};
    rightsControls = {"?PDRI:PROCESO", "?PDRI:ITEM",      "?PDRI:VALOR",   "?PDRI:DATO", "?Button4", "?PDRI:CUENTA",
                      "?CallLookup",   "?PDRI:IDTERCERO", "?CallLookup:2", "?OK",        "?Cancel",  "?Help"};
    procedures = {{1, "KOPAC:SLCCUEDET"}, {2, "KOPA1:SLCPRO"}};
    lookups = {{.entry = "?PDRI:CUENTA",
                .button = "?CallLookup",
                .table = "CUE",
                .key = "CUE:CUELLAVE",
                .code = "CUE:CUENTA",
                .list = 1},
               {.entry = "?PDRI:IDTERCERO",
                .button = "?CallLookup:2",
                .table = "PRO",
                .key = "PRO:PROLLAVE",
                .code = "PRO:IDTERCERO",
                .list = 2}};
    // The value exists only for percentages and values; a line switched to "No" keeps its value.
    dependentControls = {{.flag = "PDRI:TP_FACTOR",
                          .holds = Is({"P", "V"}),
                          .shown = {"?PDRI:VALOR:Prompt", "?PDRI:VALOR"},
                          .required = {"?PDRI:VALOR"}}};
    // The dimension name the per-company value list is primed with.
    locals.declare("LOC:INDICE", cstring(21));
  }

  int PrimeFields() override {
    if (int rc = FormWindow::PrimeFields(); rc != StepGoOn) return rc;
    if (!PrimeNextDistributionItem()) return StepStop;
    field("PDRI:CUENTA") = field("PDR:CUENTA");
    return StepGoOn;
  }

  int TakeAccepted() override {
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?PDRI:ITEM")) return CheckItem();
    if (c == ctl("?PDRI:DATO")) return ValidateLineDataValue();
    if (c == ctl("?Button4")) return PickLineDataValue();
    return rc;
  }

  // A new line is written under the item it was given; when another user stored that item
  // first, the line is numbered again from the lines stored now.
  int InsertRecord() override {
    if (!givenItem_ || field("PDRI:ITEM").integer() != *givenItem_) return FormWindow::InsertRecord();
    return InsertRenumbering(Access("PDRI"), [this] {
      auto next = NextItemOf(field("PDRI:PROCESO"));
      if (!next) return false;
      field("PDRI:ITEM") = *next;
      givenItem_ = next;
      Display();
      return true;
    });
  }

protected:
  void openingSteps() override {
    SelectFactorTypeEntry();
  }

private:
  // The process's next item, from its lines now stored; nullopt (reported) when they cannot be
  // read or the last item is taken.
  std::optional<int64_t> NextItemOf(const Value& process) {
    std::string statement = "SELECT * FROM PDRI WHERE PDRI.PROCESO = " + zulq::FNSQLFMT(process.str());
    auto full = [&](int64_t highest) {
      return "El proceso " + process.clipped() + " ya tiene el item " + std::to_string(highest) +
             ", el último posible: no admite más líneas.";
    };
    return NextNumber("PDRI", statement, "PDRI:ITEM", full, win().title);
  }

  bool PrimeNextDistributionItem() {
    std::optional<int64_t> next = NextItemOf(field("PDR:PROCESO"));
    if (!next) return false;
    record().clear();
    field("PDRI:PROCESO") = field("PDR:PROCESO");
    field("PDRI:ITEM") = *next;
    field("PDRI:TP_FACTOR") = "P";
    givenItem_ = next;
    return true;
  }

  void SelectFactorTypeEntry() {
    // "P" Porcentaje, "V" Valor, any other code "No"; codes compare as stored.
    ShowStoredItems(*this, {{.control = "?PDRI:TP_FACTOR", .anyCase = false}});
    Display();
  }

  // Items run from 1 to the last a 16-bit number holds.
  int CheckItem() {
    int64_t item = field("PDRI:ITEM").integer();
    if (item >= 1 && item <= kLastItem) return StepGoOn;
    message("El item debe estar entre 1 y " + std::to_string(kLastItem) + ".", win().title, MessageIcon::Exclamation);
    win().select(ctl("?PDRI:ITEM"));
    return StepStop;
  }

  // The lookup of the line's value among the values of the process's dimension: third parties
  // by their second code, per-company or shared values by the dimension's definition; none for
  // a dimension the form does not know.
  const CodeLookup* LineDataLookup() {
    std::string dimension = field("PDR:INDICE").clipped();
    std::string upperName = upper(dimension);
    glo::INDICE().set(dimension);
    if (!knownLineDimension(upperName)) return nullptr;
    if (upperName == "TERCERO") return &thirdPartyValue_;
    FetchDescriptionRow("DTR", "DTR:DTRLLAVE", {{"DTR:INDICE", field("PDR:INDICE")}});
    if (field("DTR:PER_COMPANY").integer() == 0) return &sharedValue_;
    // The per-company values of the cost centre are filed under "Ccosto", whatever the case
    // of the process's name.
    locals["LOC:INDICE"] = upperName == "CCOSTO" ? std::string("Ccosto") : dimension;
    return &companyValue_;
  }

  int ValidateLineDataValue() {
    const CodeLookup* lookup = LineDataLookup();
    return lookup ? ValidateCodeField(*this, *lookup) : StepGoOn;
  }

  int PickLineDataValue() {
    if (const CodeLookup* lookup = LineDataLookup()) return PickCodeValue(*this, *lookup);
    Update();
    Reset(true);
    return StepGoOn;
  }

  CodeLookup thirdPartyValue_{.entry = "?PDRI:DATO",
                              .table = "PRO",
                              .key = "PRO:PROLLAVE2",
                              .code = "PRO:IDALTERNO",
                              .procedure = "KOPA1:SLCPRO"};
  CodeLookup companyValue_{.entry = "?PDRI:DATO",
                           .table = "DTX",
                           .key = "DTX:DTXLLAVE",
                           .code = "DTX:CODIGO",
                           .primes = {{"DTX:INDICE", "LOC:INDICE"}},
                           .procedure = "KOPA0:BRWDTX"};
  CodeLookup sharedValue_{.entry = "?PDRI:DATO",
                          .table = "DTS",
                          .key = "DTS:DTSLLAVE",
                          .code = "DTS:CODIGO",
                          .primes = {{"DTS:INDICE", "GLO:INDICE"}},
                          .procedure = "KOPA0:BRWDTS"};
  std::optional<int64_t> givenItem_;  // the item this form numbered a new line with
};

}  // namespace

void FrmPDRI_(const Args& args) { runProcedure<FrmPDRI>(args); }

}  // namespace kopa2
