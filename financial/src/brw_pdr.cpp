// Kopa2:BrwPDR: the distribution processes, by code or description, with the lines of the
// highlighted process on the tab "Distribución".
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/description_row.h>
#include <kopa2/dimension_values.h>

namespace kopa2 {

using namespace kopa;

namespace {

// A line shows the description of its value in the process's dimension and its factor type
// spelled out.
class DistributionLines : public BrowseClass {
public:
  explicit DistributionLines(Locals& locals) : locals_(locals) {}

  void SetQueueRecord() override {
    LineDataDescription();
    FactorTypeText();
    BrowseClass::SetQueueRecord();
  }

private:
  void LineDataDescription() {
    // A third party's line holds the third party's second code; its name describes it.
    if (upper(field("PDR:INDICE").clipped()) == "TERCERO") {
      FetchDescriptionRow("PRO", "PRO:PROLLAVE2", {{"PRO:IDALTERNO", field("PDRI:DATO")}});
      locals_["LOC:DSC"] = field("PRO:RAZONSOCIAL");
      return;
    }
    FetchDescriptionRow("DTR", "DTR:DTRLLAVE", {{"DTR:INDICE", field("PDR:INDICE")}});
    locals_["LOC:DSC"] = describeDimensionValue(static_cast<int>(field("DTR:PER_COMPANY").integer()),
                                                field("DTR:INDICE").clipped(), field("PDRI:DATO").clipped());
  }

  void FactorTypeText() {
    std::string code = field("PDRI:TP_FACTOR").clipped();
    locals_["LOC:TP_FACTOR"] = code == "P" ? "Porcentaje" : code == "V" ? "Valor" : "No";
  }

  Locals& locals_;
};

class BrwPDR : public BrowseWindow {
public:
  BrwPDR() : BrowseWindow("Kopa2:BrwPDR", "KOPA2071") {
    locals.declare("LOC:DSC", cstring(51));
    locals.declare("LOC:TP_FACTOR", cstring(21));
    tables = {{"DTR", false}, {"PDR", true}};
    rightsControls = {"?Select:2",        "?Insert:3", "?Change:3", "?Delete:3", "?PDR:PROCESO",
                      "?PDR:DESCRIPCION", "?Insert",   "?Change",   "?Delete",   "?Close",
                      "?Help"};
    procedures = {{1, "KOPA2:FRMPDR"}, {2, "KOPA2:FRMPDRI"}};
    // The second tab lists by description; the first and the lines' tab by code.
    addList(BrowseList("PDR", {{"PDR:PDRLLAVE1", {}, {LocatorKind::Entry, "?PDR:DESCRIPCION", "PDR:DESCRIPCION"}},
                               {"PDR:PDRLLAVE", {}, {LocatorKind::Entry, "?PDR:PROCESO", "PDR:PROCESO"}}}));
    ListSetup lines = LowerList("PDRI", "PDRI:PDRILLAVE", "PDRI:PROCESO", "PDR", "PDRI:ITEM");
    lines.toolbar = true;
    addList(std::move(lines), std::make_unique<DistributionLines>(locals));
  }
};

}  // namespace

void BrwPDR_(const Args& args) { runProcedure<BrwPDR>(args); }

}  // namespace kopa2
