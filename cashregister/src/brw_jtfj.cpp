// Kopa2:BrwJTFJ: the invoice types by type or by description, with their numbering and posting
// target spelled out.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/resizable_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

std::string NumberingText(const std::string& code) {
  if (code == "C") return "Consecutivo del Sistema";
  if (code == "F") return "Forma de Pago";
  return "";
}

std::string PostingTargetText(const std::string& code) {
  if (code == "C") return "Cuentas x Cobrar";
  if (code == "J") return "Caja";
  return "";
}

// A code outside the lists shows no text rather than the text of the row before it.
class SpelledOutTypes : public BrowseClass {
public:
  explicit SpelledOutTypes(Locals& locals) : locals_(locals) {}

  void SetQueueRecord() override {
    locals_["LOC:DSCTIPO"] = NumberingText(upper(field("JTFJ:TIPOCNS").clipped()));
    locals_["LOC:DSCAPLICA"] = PostingTargetText(upper(field("JTFJ:APLICA_A").clipped()));
    BrowseClass::SetQueueRecord();
  }

private:
  Locals& locals_;
};

class BrwJTFJ : public Resizable<BrowseWindow> {
public:
  BrwJTFJ() : Resizable("Kopa2:BrwJTFJ", "KOPA2040") {
    locals.declare("LOC:DSCTIPO", cstring(31));
    locals.declare("LOC:DSCAPLICA", cstring(31));
    tables = {{"JTFJ", true}};
    rightsControls = {"?Select:2",      "?Insert:3",         "?Change:3", "?Delete:3",
                      "?JTFJ:TIPO_FAC", "?JTFJ:DESCRIPCION", "?Close",    "?Help"};
    procedures = {{1, "KOPA2:FRMJTFJ"}};
    addList(BrowseList("JTFJ", {{"JTFJ:JTFJLLAVE1", {}, {LocatorKind::Entry, "?JTFJ:DESCRIPCION", "JTFJ:DESCRIPCION"}},
                                {"JTFJ:JTFJLLAVE", {}, {LocatorKind::Entry, "?JTFJ:TIPO_FAC", "JTFJ:TIPO_FAC"}}}),
            std::make_unique<SpelledOutTypes>(locals));
  }
};

}  // namespace

void BrwJTFJ_(const Args& args) { runProcedure<BrwJTFJ>(args); }

}  // namespace kopa2
