/*
 * Builds one payment-form browse from a PaymentFormSource, which supplies the window, the form and
 * the filter. After the base Init succeeds, Init resizes the window if the source asks for it,
 * then narrows the list.
 */
#include "payment_form_browse.h"

#include <kopa2/browse_list.h>
#include <kopa2/list_filter.h>

#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;

// The base is built before source_, so it reads the procedure and window names before the move;
// the body must use source_, not source.
PaymentFormBrowse::PaymentFormBrowse(PaymentFormSource source, std::unique_ptr<BrowseClass> list)
    : BrowseWindow(source.procedure, source.window), source_(std::move(source)) {
  tables = {{"FPF", true}};
  rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?FPF:FORMAPAGO", "?Close", "?Help"};
  procedures = {{1, source_.form}};
  addList(BrowseList("FPF", {{"FPF:FPFLLAVE", {}, {LocatorKind::Entry, "?FPF:FORMAPAGO", "FPF:FORMAPAGO"}}}),
          std::move(list));
}

int PaymentFormBrowse::Init() {
  if (int rc = BrowseWindow::Init(); rc != StepGoOn) return rc;
  if (source_.resizer) WindowResizer.Resize();
  ApplySourceFilter();
  return StepGoOn;
}

void PaymentFormBrowse::openingSteps() {
  if (source_.resizer) WindowResizer.Init(*this);
}

// The source letter reaches the filter only as a quoted literal.
void PaymentFormBrowse::ApplySourceFilter() {
  NarrowList(browse(1), source_.filterPrefix + zulq::FNSQLFMT(source_.letter));
  Reset(true);
}

}  // namespace kopa2
