// Kopa2:SlcFCTA: picks an attachment of the invoice its caller left in the FCT buffer.
#include <kopa2/resizable_window.h>

#include "attachment_list.h"
#include "procedures.h"

namespace kopa2 {

using namespace kopa;

namespace {

class SlcFCTA : public Resizable<BrowseWindow> {
public:
  SlcFCTA() : Resizable("Kopa2:SlcFCTA", "KOPA2065") {
    selectionList = true;
    tables = {{"FCT", true}};
    rightsControls = {"?Select:2", "?Close", "?Help"};
    addList(AttachmentsOfTheInvoice());
  }
};

}  // namespace

void SlcFCTA_(const Args& args) { runProcedure<SlcFCTA>(args); }

}  // namespace kopa2
