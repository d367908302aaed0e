#pragma once
// The form on one reference row of a concept (a dimension the concept's movements are analysed
// by): the dimension's name, "Ccosto" in a new row unless the form gives another, looked up
// among the reference dimensions of the user's company, with the company's dimension list as its
// picker (Run number 1). The list the form is opened from has set the concept of a new row.
#include <kopa2/procedure_window.h>

#include <string>

namespace kopa2 {

class ReferenceForm : public FormWindow {
public:
  // `dimensionField` is the row's dimension name ("CPBR:INDICE"); its entry is "?" + the field
  // and its "..." button "?CallLookup".
  ReferenceForm(std::string name, std::string windowId, std::string primaryTable, std::string dimensionField);

  int PrimeFields() override;

protected:
  // The dimension a new row starts with; blank: none.
  std::string newRowDimension = "Ccosto";

private:
  std::string dimensionField_;
};

}  // namespace kopa2
