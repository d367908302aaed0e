#pragma once
// Cash registers for the register tests: a register row with the fields the tests vary, and the
// register left in the CDJ buffer as the register list leaves it for its form.
#include "cash_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kopa2::testing {

struct RegisterRow {
  std::string code = "C1";
  std::string description = "CAJA UNO";
  std::string centre = "";
  std::string invoiceClass = "D";
  std::string products = "D";
  std::string salesListType = "P";
  std::string purchaseListType = "P";
  int salesList = 0;
  int purchaseList = 0;
  std::string warehouse = "B1";
  std::string currency = "COP";
  std::string outgoing = "SA";
  std::string incoming = "EN";
  std::string collections = "0";
  std::string collector = "";
  double maximum = 0, minimum = 0, refunds = 0, fixedFund = 0;
  std::vector<std::pair<std::string, std::string>> more{};  // further fields ({"CDJ:CCOSTO", "C10"})
};

inline void addRegister(const RegisterRow& r) {
  using kopa::field;
  kopa::buffer("CDJ").clear();
  field("CDJ:CAJA") = r.code;
  field("CDJ:DESCRIPCION") = r.description;
  field("CDJ:IDCCJ") = r.centre;
  field("CDJ:CLASE_FAC") = r.invoiceClass;
  field("CDJ:TIPO_P") = r.products;
  field("CDJ:TIPOLISTAV") = r.salesListType;
  field("CDJ:TIPOLISTAC") = r.purchaseListType;
  field("CDJ:LISTAV") = r.salesList;
  field("CDJ:LISTAC") = r.purchaseList;
  field("CDJ:BODEGA") = r.warehouse;
  field("CDJ:MONEDA") = r.currency;
  field("CDJ:TRANSS") = r.outgoing;
  field("CDJ:TRANSE") = r.incoming;
  field("CDJ:RECAUDO") = r.collections;
  field("CDJ:RECAUDADOR") = r.collector;
  field("CDJ:MONT_MAX") = r.maximum;
  field("CDJ:MONT_MIN") = r.minimum;
  field("CDJ:MONT_REM") = r.refunds;
  field("CDJ:MONT_FOFI") = r.fixedFund;
  field("CDJ:TIMER") = 4;
  for (const auto& [name, value] : r.more) field(name) = value;
  ASSERT_TRUE(kopa::Access("CDJ").TryInsert()) << kopa::FILEERRORMSG();
}

// The rows the default register's codes name: its currency, warehouse and the transactions of
// the user's company.
inline void addLookedUpRows() {
  addRow("MND", {{"MND:CODIGO", "COP"}, {"MND:DESCRIPCION", "Pesos"}});
  addRow("BDG", {{"BDG:CODIGO", "B1"}, {"BDG:DESCRIPCION", "Principal"}});
  addRow("TRA", {{"TRA:COMPANIA", "01"}, {"TRA:CODIGO", "SA"}, {"TRA:DESCRIPCION", "Salida"}});
  addRow("TRA", {{"TRA:COMPANIA", "01"}, {"TRA:CODIGO", "EN"}, {"TRA:DESCRIPCION", "Entrada"}});
}

// The register read into the procedure thread's CDJ buffer.
inline std::function<void()> registerInBuffer(const std::string& code) {
  return [code] {
    kopa::buffer("CDJ").clear();
    kopa::field("CDJ:CAJA") = code;
    ASSERT_EQ(kopa::Access("CDJ").Fetch("CDJ:CDJLLAVE"), 0);
  };
}

}  // namespace kopa2::testing
