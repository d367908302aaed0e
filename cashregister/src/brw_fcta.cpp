// Kopa2:BrwFCTA: the attachments of the invoice its caller left in the FCT buffer.
#include <kopa2/resizable_window.h>

#include "attachment_list.h"
#include "procedures.h"

namespace kopa2 {

using namespace kopa;

namespace {

class BrwFCTA : public Resizable<BrowseWindow> {
public:
  BrwFCTA() : Resizable("Kopa2:BrwFCTA", "KOPA2064") {
    tables = {{"FCT", true}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMFCTA"}};
    ListSetup attachments = AttachmentsOfTheInvoice();
    attachments.insert = "?Insert:3";
    attachments.change = "?Change:3";
    attachments.remove = "?Delete:3";
    addList(attachments);
  }
};

}  // namespace

void BrwFCTA_(const Args& args) { runProcedure<BrwFCTA>(args); }

}  // namespace kopa2
