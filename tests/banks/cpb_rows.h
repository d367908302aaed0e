#pragma once
// Rows of the bank-concept tables for the bank-concept tests, and the buffers a calling list
// leaves for its forms.
#include "../financial/pdr_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A namespace of their own: the other bank tests' helpers may take the same names.
namespace kopa2::testing::bank_concepts {

struct BankConceptRow {
  std::string code = "CHQ";
  std::string description = "Cheque";
  std::string nature = "DB";
  std::string valueType = "D";
  double value = 0;
  std::string policy{};
  std::string instrument = "C";
  std::string references = "0";
  std::string paymentForm{};
  std::string advance = "0";
  std::string advanceConcept{};
};

inline void addBankConcept(const BankConceptRow& c) {
  using kopa::field;
  kopa::buffer("CPB").clear();
  field("CPB:CPTBCO") = c.code;
  field("CPB:DESCRIPCION") = c.description;
  field("CPB:NTZ") = c.nature;
  field("CPB:TPVALOR") = c.valueType;
  field("CPB:VALOR") = c.value;
  field("CPB:POLCONTABLE") = c.policy;
  field("CPB:INDTIPO") = c.instrument;
  field("CPB:IND_REF") = c.references;
  field("CPB:FORMAPAGO") = c.paymentForm;
  field("CPB:IND_ANTICIPO") = c.advance;
  field("CPB:IMPUTACION") = c.advanceConcept;
  ASSERT_TRUE(kopa::Access("CPB").TryInsert()) << kopa::FILEERRORMSG();
}

inline void addBankConceptReference(const std::string& code, const std::string& dimension) {
  addRow("CPBR", {{"CPBR:CPTBCO", code}, {"CPBR:INDICE", dimension}});
}

inline void addPolicy(const std::string& code, const std::string& table, const std::string& company = "01") {
  addRow("CUPC", {{"CUPC:COMPANIA", company}, {"CUPC:TABLA", table}, {"CUPC:CODIGO", code}, {"CUPC:DESCRIPCION", code}});
}

inline void addBank(const std::string& code, const std::string& name) {
  addRow("BCO", {{"BCO:BANCO", code}, {"BCO:DESCRIPCION", name}});
}

inline void addEquivalence(const std::string& bank, const std::string& bankConcept, const std::string& equivalent,
                           const std::string& description = "") {
  addRow("CPBC", {{"CPBC:BANCO", bank}, {"CPBC:CPTBCO", bankConcept}, {"CPBC:CPTBCOEQ", equivalent},
                  {"CPBC:DESCRIPCION", description}});
}

// The row read into the procedure thread's buffer, as a list leaves its highlighted row.
inline std::function<void()> bankConceptInBuffer(const std::string& code) {
  return rowInBuffer("CPB", "CPB:CPBLLAVE", {{"CPB:CPTBCO", code}});
}

inline std::function<void()> bankInBuffer(const std::string& code) {
  return rowInBuffer("BCO", "BCO:BCOLLAVE", {{"BCO:BANCO", code}});
}

}  // namespace kopa2::testing::bank_concepts
