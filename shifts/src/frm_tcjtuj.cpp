// Kopa2:FrmTCJTUJ: a register on the shift highlighted in the shifts' window; the register is
// looked up in the register list, which offers no configuration window meanwhile.
#include "procedures.h"
#include "shift_descriptions.h"

#include <kopa2/description_row.h>
#include <kopa2/procedure_window.h>
#include <kopa2/register_lookup.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The register's name and the shift's name beside their codes.
void RefreshRegisterShiftDescriptions(ProcedureWindow& w) {
  FetchShift(field("TCJ:TURNO"));
  FetchDescriptionRow("CDJ", "CDJ:CDJLLAVE", {{"CDJ:CAJA", field("TCJ:CAJA")}});
  w.Display();
}

CodeLookup lookupOf(std::string table, std::string key, std::string code, int list) {
  return {.table = std::move(table),
          .key = std::move(key),
          .code = std::move(code),
          .list = list,
          .followUp = RefreshRegisterShiftDescriptions,
          .cancelled = RefreshRegisterShiftDescriptions};
}

// A code entry and its "..." button on one lookup.
std::vector<CodeLookup> entryAndButton(CodeLookup lookup, std::string entry, std::string button) {
  CodeLookup typed = lookup;
  typed.entry = std::move(entry);
  // A typed code left without a pick keeps the cursor on it and changes nothing more.
  typed.cancelled = nullptr;
  lookup.button = std::move(button);
  return {typed, lookup};
}

class FrmTCJTUJ : public FormWindow {
public:
  FrmTCJTUJ() : FormWindow("Kopa2:FrmTCJTUJ", "KOPA2053", "TCJ") {
    tables = {{"CCJ", true}, {"TUJ", false}, {"CDJ", false}, {"TCJ", false}};
    historyFields = {{"?TCJ:CAJA", 1}, {"?TCJ:TURNO", 2}, {"?TCJ:IND_CHG_FEC", 3}};
    rightsControls = {"?TCJ:CAJA", "?CallLookup:2", "?TCJ:TURNO", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWCDJ"}, {2, "KOPA2:BRWTUJ"}};
    lookups = entryAndButton(lookupOf("CDJ", "CDJ:CDJLLAVE", "CDJ:CAJA", 1), "?TCJ:CAJA", "?CallLookup:2");
    for (CodeLookup& l : entryAndButton(lookupOf("TUJ", "TUJ:TUJLLAVE", "TUJ:TURNO", 2), "?TCJ:TURNO", "?CallLookup"))
      lookups.push_back(std::move(l));
  }

  void Ask() override {
    RefreshRegisterShiftDescriptions(*this);
    FormWindow::Ask();
  }

  int TakeAccepted() override {
    // From the first use of the register entry until the form closes, the register list is a
    // lookup here.
    if (accepted() && (accepted() == ctl("?TCJ:CAJA") || accepted() == ctl("?CallLookup:2")))
      RegisterLookupActive = 1;
    return FormWindow::TakeAccepted();
  }

protected:
  void cleanUp() override { RegisterLookupActive = 0; }
};

}  // namespace

void FrmTCJTUJ_(const Args& args) { runProcedure<FrmTCJTUJ>(args); }

}  // namespace kopa2
