#pragma once
// The two lists the bank-concept browse and the bank-concept selection list share: the concepts,
// sorted by the tab in front, and the reference dimensions of the highlighted concept with the
// description each has in the user's company.
#include <kopa2/browse_window.h>

#include <memory>

namespace kopa2 {

// "?Browse:1" with its select button "?Select", always shown.
ListSetup BankConceptList();
// "?List" of the highlighted concept's references, without buttons.
ListSetup BankConceptReferenceList();
// The reference list's rows, each with its dimension's description (blank when the company
// does not define it).
std::unique_ptr<kopa::BrowseClass> DescribedBankConceptReferences();

}  // namespace kopa2
