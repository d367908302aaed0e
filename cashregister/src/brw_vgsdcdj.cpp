// Kopa2:BrwVGSDCDJ: the values of the register its caller left in the CDJ buffer for the
// variables defined for registers, by variable; a date value shows as a date beside its text.
// The values are made before the list opens: the list adds none.
#include <kopa2/browse_list.h>

#include <kopa/rt/picture.h>

#include "procedures.h"
#include "register_variables.h"

namespace kopa2 {

using namespace kopa;

namespace {

class VariablesOfRegisters : public BrowseClass {
public:
  explicit VariablesOfRegisters(Locals& locals) : locals_(locals) {}

  // Rows without a definition and rows of other entities are not listed.
  int ValidateRecord() override {
    ReadVariableDefinition();
    if (upper(field("VGS:USO").clipped()) != "CAJAS") return 2;
    return BrowseClass::ValidateRecord();
  }

  void SetQueueRecord() override {
    ReadVariableDefinition();
    Value day(dateField());
    day = ValueNumber(field("VGSD:DATO").clipped());
    locals_["LOC:DATO"] = IsDateVariable() ? formatValue(day, "@d6.") : field("VGSD:DATO").str();
    BrowseClass::SetQueueRecord();
  }

private:
  Locals& locals_;
};

class BrwVGSDCDJ : public BrowseWindow {
public:
  BrwVGSDCDJ() : BrowseWindow("Kopa2:BrwVGSDCDJ", "KOPA2043") {
    locals.declare("LOC:DATO", fixedString(60));
    tables = {{"VGS", true}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?VGSD:IDVARIABLE", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMVGSDCDJ"}};
    // The tab's entry shows the highlighted value's name; it locates nothing, since the key
    // orders a register's values by entity before their names.
    ListSetup values = BrowseList(
        "VGSD", {{"VGSD:VGSDIDENTIFICADOR", {{.field = "VGSD:IDENTIFICADOR", .value = "CDJ:CAJA"}}, {}}});
    values.list = "?BROWSE:1";
    values.sortTabs = "?CURRENTTAB";
    addList(values, std::make_unique<VariablesOfRegisters>(locals));
  }
};

}  // namespace

void BrwVGSDCDJ_(const Args& args) { runProcedure<BrwVGSDCDJ>(args); }

}  // namespace kopa2
