/*
 * Shows, hides, requires and clears the register form's entries according to the codes held in its
 * record. Each pass first puts back the entries a code may withdraw, then takes away what the
 * current codes rule out, so an entry hidden under an earlier code returns. Hiding often
 * overwrites the stored value too, and later steps read what earlier ones wrote, so the order of
 * the steps matters.
 */
#include "frm_cdj_rules.h"

#include <kopa2/dependent_controls.h>
#include <kopa2/drop_list_position.h>

#include <kopa/data/record.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kopa2::cdj {

using namespace kopa;

namespace {

const std::vector<DropListPosition> kRegisterDropLists = {
    {"?CDJ:CLASE_FAC"},  {"?CDJ:TABLA"},       {"?CDJ:TIPO_P"},        {"?CDJ:IND_BALANCEO"}, {"?CDJ:TIPOLISTAV"},
    {"?CDJ:TIPOLISTAC"}, {"?CDJ:IND_SOLICITA"}, {"?CDJ:INDTERCEROFAF"}, {"?CDJ:INDDESTINO"}};

std::string upperCode(const char* name) { return upper(field(name).clipped()); }

// An entry goes with its prompt and, where it has one, its "..." button.
void showEntry(ProcedureWindow& form, const std::string& entry, const char* button, bool shown) {
  std::vector<std::string> names = {entry, entry + ":Prompt"};
  if (button) names.push_back(button);
  ShowControls(form, names, shown);
}

void require(ProcedureWindow& form, const char* entry, bool on) { RequireControls(form, {entry}, on); }

void HideSalesListType(ProcedureWindow& form) {
  showEntry(form, "?CDJ:TIPOLISTAV", nullptr, false);
  field("CDJ:TIPOLISTAV") = "P";
}

void HidePurchaseListType(ProcedureWindow& form) {
  showEntry(form, "?CDJ:TIPOLISTAC", nullptr, false);
  field("CDJ:TIPOLISTAC") = "P";
}

// The values are overwritten, not just hidden: when the register later leaves type "C", the
// warehouse comes back blank and both list types still hold "P".
void ClearArticleSettings(ProcedureWindow& form) {
  showEntry(form, "?CDJ:IND_BALANCEO", nullptr, false);
  field("CDJ:IND_BALANCEO") = "0";
  field("CDJ:BODEGA") = "";
  showEntry(form, "?CDJ:BODEGA", "?CallLookup:3", false);
  require(form, "?CDJ:BODEGA", false);
  HideSalesListType(form);
  HidePurchaseListType(form);
}

// A price list only under a fixed list type: a list per product keeps no list number.
void HidePriceListUnlessFixed(ProcedureWindow& form, const char* type, const char* entry, const char* button) {
  if (upperCode(type) != "P") return;
  showEntry(form, entry, button, false);
  // The field name is the entry's without its question mark: "?CDJ:LISTAV" clears CDJ:LISTAV.
  field(std::string(entry).substr(1)) = 0;
  require(form, entry, false);
}

}  // namespace

void SyncRegisterDropLists(ProcedureWindow& form) {
  ShowStoredItems(form, kRegisterDropLists);
  form.Display();
}

void ApplyRegisterRules(ProcedureWindow& form) {
  showEntry(form, "?CDJ:CUENTA", "?CallLookup:8", false);
  require(form, "?CDJ:CUENTA", false);

  showEntry(form, "?CDJ:IND_BALANCEO", nullptr, true);
  require(form, "?CDJ:TRANSS", true);
  require(form, "?CDJ:TRANSE", true);

  showEntry(form, "?CDJ:LISTAV", "?CallLookup:6", true);
  showEntry(form, "?CDJ:LISTAC", "?CallLookup:7", true);
  require(form, "?CDJ:LISTAV", true);
  require(form, "?CDJ:LISTAC", true);
  showEntry(form, "?CDJ:TIPOLISTAV", nullptr, true);
  showEntry(form, "?CDJ:TIPOLISTAC", nullptr, true);

  // Class "P" stores "P" as the sales list type, so the sales price list goes too further down;
  // any class but "P" and "C" keeps both types.
  std::string invoiceClass = upperCode("CDJ:CLASE_FAC");
  if (invoiceClass == "P") HideSalesListType(form);
  else if (invoiceClass == "C") HidePurchaseListType(form);

  require(form, "?CDJ:BODEGA", true);
  showEntry(form, "?CDJ:BODEGA", "?CallLookup:3", true);
  if (field("CDJ:TIPO_P").clipped() == "C") ClearArticleSettings(form);

  // Runs after the class and type steps because they may just have stored "P": a register of type
  // "C" loses both price lists here.
  HidePriceListUnlessFixed(form, "CDJ:TIPOLISTAV", "?CDJ:LISTAV", "?CallLookup:6");
  HidePriceListUnlessFixed(form, "CDJ:TIPOLISTAC", "?CDJ:LISTAC", "?CallLookup:7");

  showEntry(form, "?CDJ:RECAUDADOR", "?CallLookup:11", true);
  require(form, "?CDJ:RECAUDADOR", true);
  if (readNumber(field("CDJ:RECAUDO").clipped()) == 0) {
    showEntry(form, "?CDJ:RECAUDADOR", "?CallLookup:11", false);
    field("CDJ:RECAUDADOR") = "";
    require(form, "?CDJ:RECAUDADOR", false);
  }
  form.Display();
}

// These are the entries of the five fields ApplyRegisterRules reads to decide; a rule that reads
// another field needs its entry added here, or the form keeps its old state after that accept.
bool DrivesRegisterRules(ProcedureWindow& form, int control) {
  for (const char* name : {"?CDJ:CLASE_FAC", "?CDJ:TIPO_P", "?CDJ:TIPOLISTAV", "?CDJ:TIPOLISTAC", "?CDJ:RECAUDO"})
    if (control == form.ctl(name)) return true;
  return false;
}

}  // namespace kopa2::cdj
