/*
 * Describes how the code fields of the register form are looked up. RegisterLookups pairs each
 * entry and button with a table, a key and a list number, and RegisterLookupLists turns that
 * number into the procedure to run. PrimeLookupContext supplies the values a lookup needs beyond
 * the code, and has to run before the form handles the accept.
 */
#include "frm_cdj_lookups.h"


#include <kopa/data/globals.h>
#include <kopa/data/record.h>

#include <initializer_list>

namespace kopa2::cdj {

using namespace kopa;

namespace {

// These numbers link the two tables below, so a list needs the same number in both. The gaps are
// harmless, since the map is searched by key.
enum List { Centres = 1, Currencies = 2, Warehouses = 3, PriceLists = 4, CashConcepts = 6, Accounts = 7,
            Transactions = 8, DocumentTypes = 10, DocumentSubtypes = 11, ThirdParties = 13 };

// The key name is derived from the table: MND gives MND:MNDLLAVE. A table whose key is named
// otherwise cannot use this helper.
CodeLookup lookup(const char* entry, const char* button, const char* table, const char* code, int list) {
  std::string t = table;
  return {.entry = entry, .button = button, .table = t, .key = t + ":" + t + "LLAVE", .code = code, .list = list};
}

bool oneOf(ProcedureWindow& form, int control, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (control == form.ctl(name)) return true;
  return false;
}

}  // namespace

std::map<int, std::string> RegisterLookupLists() {
  return {{Centres, "KOPA2:BRWCCJ"},       {Currencies, "KOPA1:BRWMND"},      {Warehouses, "KOPA1:BRWBDG"},
          {PriceLists, "KOPA1:BRWLIP"},    {CashConcepts, "KOPA2:BRWCPJ"},    {Accounts, "KOPAC:SLCCUEDET"},
          {Transactions, "KOPA1:BRWTRA"},  {DocumentTypes, "KOPAC:BRWCFTP"},  {DocumentSubtypes, "KOPAC:BRWCFTS"},
          {ThirdParties, "KOPA1:SLCPRO"}};
}

// Several entries may share a list: both price lists use PriceLists, and the petty fund and
// collection concepts both use CashConcepts. Each still needs its own button.
std::vector<CodeLookup> RegisterLookups() {
  return {
      lookup("?CDJ:IDCCJ", "?CallLookup", "CCJ", "CCJ:IDCCJ", Centres),
      lookup("?CDJ:MONEDA", "?CallLookup:2", "MND", "MND:CODIGO", Currencies),
      lookup("?CDJ:BODEGA", "?CallLookup:3", "BDG", "BDG:CODIGO", Warehouses),
      // A price list is a number kept as text in the list table.
      lookup("?CDJ:LISTAV", "?CallLookup:6", "LIP", "LIP:CODIGO", PriceLists),
      lookup("?CDJ:LISTAC", "?CallLookup:7", "LIP", "LIP:CODIGO", PriceLists),
      // Concept codes are wider than the register's fields: the lookup refuses a longer one.
      lookup("?CDJ:CPTFOFI", "?CallLookup:9", "CPJ", "CPJ:CPTCDJ", CashConcepts),
      lookup("?CDJ:CUENTA", "?CallLookup:8", "CUE", "CUE:CUENTA", Accounts),
      lookup("?CDJ:TRANSS", "?CallLookup:4", "TRA", "TRA:CODIGO", Transactions),
      lookup("?CDJ:TRANSE", "?CallLookup:5", "TRA", "TRA:CODIGO", Transactions),
      lookup("?CDJ:TIPOFCT", "?CallLookup:12", "CFTP", "CFTP:CODIGO", DocumentTypes),
      lookup("?CDJ:SUBTIPOFCT", "?CallLookup:13", "CFTS", "CFTS:CODIGO", DocumentSubtypes),
      lookup("?CDJ:CPTCOP", "?CallLookup:10", "CPJ", "CPJ:CPTCDJ", CashConcepts),
      lookup("?CDJ:RECAUDADOR", "?CallLookup:11", "PRO", "PRO:IDTERCERO", ThirdParties),
  };
}

// The values go into shared globals and table buffers, where another procedure may have left
// something else, so they are renewed at each accept. The warehouse comes from the register as it
// stands on the form, so a warehouse just changed already governs the price lists. Controls
// outside these groups change nothing.
void PrimeLookupContext(ProcedureWindow& form, int control) {
  if (!control) return;
  if (oneOf(form, control, {"?CDJ:LISTAV", "?CallLookup:6", "?CDJ:LISTAC", "?CallLookup:7"}))
    glo::BODEGA().set(field("CDJ:BODEGA").clipped());
  else if (oneOf(form, control, {"?CDJ:CUENTA", "?CallLookup:8"}))
    field("CUE:COMPANIA") = glo::CIAUSR().get();
  else if (oneOf(form, control, {"?CDJ:TRANSS", "?CallLookup:4", "?CDJ:TRANSE", "?CallLookup:5"}))
    field("TRA:COMPANIA") = glo::CIAUSR().get();
  // The buttons list the class the form primed on opening, or the entry set last.
  else if (control == form.ctl("?CDJ:TIPOFCT"))
    field("CFTP:CLASE") = "C";
  else if (control == form.ctl("?CDJ:SUBTIPOFCT"))
    field("CFTS:CLASE") = "C";
}

}  // namespace kopa2::cdj
