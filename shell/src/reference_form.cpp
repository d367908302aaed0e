#include <kopa2/reference_form.h>

namespace kopa2 {

using namespace kopa;

ReferenceForm::ReferenceForm(std::string name, std::string windowId, std::string primary, std::string dimensionField)
    : FormWindow(std::move(name), std::move(windowId), std::move(primary)), dimensionField_(std::move(dimensionField)) {
  procedures = {{1, "KOPA0:BRWTRC"}};
  // The lookup primes TRC:COMPANIA with the user's company: every check is made within it.
  lookups = {{.entry = "?" + dimensionField_,
              .button = "?CallLookup",
              .table = "TRC",
              .key = "TRC:TRCLLAVE",
              .code = "TRC:INDICE",
              .list = 1}};
}

int ReferenceForm::PrimeFields() {
  if (!newRowDimension.empty()) field(dimensionField_) = newRowDimension;
  return FormWindow::PrimeFields();
}

}  // namespace kopa2
