/*
 * Sets up the list of a register's payment forms and keeps the FPF buffer in step with its
 * highlighted row. PaymentFormsOfTheRegister limits JFP to the register in the CDJ buffer, so the
 * caller must have that record loaded before the list opens. RegisterPaymentForms describes each
 * row from FPF and, after each reset, reads the description again for the current row.
 */
#include "register_payment_forms.h"

#include <kopa2/description_row.h>

#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

ListSetup PaymentFormsOfTheRegister() {
  return {.list = "?BROWSE:1",
          .table = "JFP",
          .select = "?Select",
          .hideSelect = true,
          .sortTabs = "?CURRENTTAB",
          .orders = {{"JFP:JFPLLAVE",
                      {{.field = "JFP:CAJA", .parent = "CDJ"}},
                      {LocatorKind::Entry, "?JFP:FORMAPAGO", "JFP:FORMAPAGO"}}}};
}

RegisterPaymentForms::RegisterPaymentForms()
    : DescribedList({"FPF", "FPF:FPFLLAVE", {{"FPF:FORMAPAGO", "JFP:FORMAPAGO"}}}) {}

void RegisterPaymentForms::Reset(bool force) {
  DescribedList::Reset(force);
  // Building the rows left the page's last payment form in the buffer.
  if (!current()) {
    buffer("FPF").clear();
    return;
  }
  // The base Reset has to come first, since it settles which JFP row is current and its code is
  // the key used here.
  FetchDescriptionRow("FPF", "FPF:FPFLLAVE", {{"FPF:FORMAPAGO", field("JFP:FORMAPAGO")}});
}

}  // namespace kopa2
