#pragma once
// Rows of the cash-concept tables and of what their forms look up, for the cash-concept tests,
// and the buffer the concept list leaves for its forms.
#include "../financial/pdr_rows.h"
#include "cash_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A namespace of their own: the other cash-register tests' helpers may take the same names.
namespace kopa2::testing::cash_concepts {

struct CashConceptRow {
  std::string code = "VTA";
  std::string description = "Ventas";
  std::string requirement = "N";
  std::string paymentForm{};
  std::string nature = "DB";
  std::string valueType = "D";
  double value = 0;
  std::string policy{};
  std::string conceptType = "N";
  std::string tax{};
  std::string references = "0";
  std::string defaults = "0";
  std::string advance = "0";
  std::string advanceConcept{};
  std::string receivable{};
  // Default values: Ccosto, Proyecto, Ubicacion, Area, Depto, Sucursal, Seccion, Grupo, SubGrupo.
  std::vector<std::string> dimensionValues = std::vector<std::string>(9);
};

inline const char* const kDimensionFields[] = {"CPJ:CCOSTO", "CPJ:PROYECTO", "CPJ:UBICACION",
                                               "CPJ:AREA",   "CPJ:DPTO",     "CPJ:SUCURSAL",
                                               "CPJ:SECCION", "CPJ:GRUPO",   "CPJ:SUBGRUPO"};

inline void addCashConcept(const CashConceptRow& c) {
  using kopa::field;
  kopa::buffer("CPJ").clear();
  field("CPJ:CPTCDJ") = c.code;
  field("CPJ:DESCRIPCION") = c.description;
  field("CPJ:REQFPAGO") = c.requirement;
  field("CPJ:FORMAPAGO") = c.paymentForm;
  field("CPJ:NTZ") = c.nature;
  field("CPJ:TPVALOR") = c.valueType;
  field("CPJ:VALOR") = c.value;
  field("CPJ:POLCONTABLE") = c.policy;
  field("CPJ:TPCONCEPTO") = c.conceptType;
  field("CPJ:IVA") = c.tax;
  field("CPJ:IND_REF") = c.references;
  field("CPJ:INDICEDEFAULT") = c.defaults;
  field("CPJ:IND_ANTICIPO") = c.advance;
  field("CPJ:IMPUTACION") = c.advanceConcept;
  field("CPJ:IPF_FACTURACION") = c.receivable;
  for (size_t i = 0; i < c.dimensionValues.size(); ++i) field(kDimensionFields[i]) = c.dimensionValues[i];
  ASSERT_TRUE(kopa::Access("CPJ").TryInsert()) << kopa::FILEERRORMSG();
}

inline void addCashConceptReference(const std::string& code, const std::string& dimension) {
  addRow("CPJR", {{"CPJR:CPTCDJ", code}, {"CPJR:INDICE", dimension}});
}

inline void addPaymentForm(const std::string& code, const std::string& source = "F") {
  addRow("FPF", {{"FPF:FORMAPAGO", code}, {"FPF:DESCRIPCION", "Forma " + code}, {"FPF:FUENTE", source}});
}

inline void addPolicy(const std::string& code, const std::string& table, const std::string& company = "01") {
  addRow("CUPC", {{"CUPC:COMPANIA", company}, {"CUPC:TABLA", table}, {"CUPC:CODIGO", code}, {"CUPC:DESCRIPCION", code}});
}

// The concept read into the procedure thread's buffer, as the concept list leaves its row.
inline std::function<void()> cashConceptInBuffer(const std::string& code) {
  return rowInBuffer("CPJ", "CPJ:CPJLLAVE", {{"CPJ:CPTCDJ", code}});
}

}  // namespace kopa2::testing::cash_concepts
