#pragma once
// The code fields of the cash-register form and the lists they look their codes up in: billing
// centre, currency, warehouse, price lists, cash concepts, ledger account, inventory
// transactions, invoice document type and subtype, and collector.
#include <kopa2/lookup.h>
#include <kopa2/procedure_window.h>

#include <map>
#include <string>
#include <vector>

namespace kopa2::cdj {

// The form's Run(number, request) numbering of the lists.
std::map<int, std::string> RegisterLookupLists();
std::vector<CodeLookup> RegisterLookups();

// What a lookup reads besides its key, set on every accept of its entry or button, also when
// the entry is empty: the warehouse whose price lists are listed, the user's company of accounts
// and transactions, and (on the entries) the invoice class of the document types.
void PrimeLookupContext(ProcedureWindow& form, int control);

}  // namespace kopa2::cdj
