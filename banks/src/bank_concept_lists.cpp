/*
 * Describes the bank-concept list and its dependent reference list as data, and builds the row
 * source that adds descriptions to the references.
 */
#include "bank_concept_lists.h"

#include <kopa2/described_list.h>

namespace kopa2 {

ListSetup BankConceptList() {
  // "Por Descripcion" is the second tab; the first tab takes the last order, by code.
  return {.list = "?Browse:1",
          .table = "CPB",
          .select = "?Select",
          .hideSelect = false,
          .sortTabs = "?CurrentTab",
          .orders = {{"CPB:CPBLLAVE1", {}, {LocatorKind::Entry, "?CPB:DESCRIPCION", "CPB:DESCRIPCION"}},
                     {"CPB:CPBLLAVE", {}, {LocatorKind::Entry, "?CPB:CPTBCO", "CPB:CPTBCO"}}}};
}

ListSetup BankConceptReferenceList() {
  // CPBR:CPTBCO ties the rows to the current CPB concept.
  return {.list = "?List",
          .table = "CPBR",
          .orders = {{"CPBR:CPBRLLAVE", {{.field = "CPBR:CPTBCO", .parent = "CPB"}}, {LocatorKind::Step, "", "CPBR:INDICE"}}}};
}

std::unique_ptr<kopa::BrowseClass> DescribedBankConceptReferences() {
  // The description is looked up in TRC by matching TRC:INDICE to the row's CPBR:INDICE.
  return std::make_unique<DescribedList>(Description{"TRC", "TRC:TRCLLAVE", {{"TRC:INDICE", "CPBR:INDICE"}}});
}

}  // namespace kopa2
