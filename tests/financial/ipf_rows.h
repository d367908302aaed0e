#pragma once
// Rows of the financial-concept tables for the concept tests, written through the table
// managers of the test's own thread, and the buffers a calling browse leaves for its forms.
#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include <string>

namespace kopa2::testing {

struct ConceptRow {
  std::string code = "C1";
  std::string description = "Concepto";
  std::string type = "N";
  std::string nature = "DB";
  std::string policy{};
  std::string withholdingTable{};
  double rate = 0;
  std::string withholding = "R";
  std::string references = "0";
  std::string appliesTo = "1";
  std::string company = "01";
};

inline void addConcept(const ConceptRow& c) {
  using kopa::field;
  kopa::buffer("IPF").clear();
  field("IPF:COMPANIA") = c.company;
  field("IPF:IMPUTACION") = c.code;
  field("IPF:DESCRIPCION") = c.description;
  field("IPF:TP_IMPT") = c.type;
  field("IPF:NTZ") = c.nature;
  field("IPF:POLCONTABLE") = c.policy;
  field("IPF:CPTORETEN") = c.withholdingTable;
  field("IPF:TASA") = c.rate;
  field("IPF:INDCPTORET") = c.withholding;
  field("IPF:IND_REF") = c.references;
  field("IPF:IND_APLICA") = c.appliesTo;
  ASSERT_TRUE(kopa::Access("IPF").TryInsert()) << kopa::FILEERRORMSG();
}

// A row of any table from field values, through the test thread's table manager.
inline void addRow(const std::string& table, std::initializer_list<std::pair<const char*, std::string>> values) {
  kopa::buffer(table).clear();
  for (const auto& [name, value] : values) kopa::buffer(table)[name] = value;
  ASSERT_TRUE(kopa::Access(table).TryInsert()) << kopa::FILEERRORMSG();
}

// A row as another program may have left it, past the data module's checks (a child whose
// parent is gone): straight SQL.
inline void addRowUnchecked(const std::string& table,
                            std::initializer_list<std::pair<const char*, std::string>> values) {
  std::string columns, literals;
  for (const auto& [name, value] : values) {
    std::string column(name);
    columns += (columns.empty() ? "" : ", ") + column.substr(column.find(':') + 1);
    std::string quoted = "'";
    for (char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    literals += (literals.empty() ? "" : ", ") + quoted + "'";
  }
  kopa::DataStatus st = kopa::Database::execute("INSERT INTO " + kopa::Catalog::instance().table(table).sqlName +
                                                " (" + columns + ") VALUES (" + literals + ")");
  ASSERT_TRUE(st) << st.message;
}

// The row unless its primary key is already stored (a parent several test rows share).
inline void addRowUnlessStored(const std::string& table,
                               std::initializer_list<std::pair<const char*, std::string>> values) {
  kopa::buffer(table).clear();
  for (const auto& [name, value] : values) kopa::buffer(table)[name] = value;
  if (kopa::Access(table).TryFetch(kopa::Catalog::instance().table(table).primaryKey().name) == 0) return;
  addRow(table, values);
}

inline void addReference(const std::string& code, const std::string& dimension, const std::string& company = "01") {
  addRow("IPFR", {{"IPFR:COMPANIA", company}, {"IPFR:IMPUTACION", code}, {"IPFR:INDICE", dimension}});
}

inline void addBase(const std::string& code, const std::string& base, const std::string& company = "01") {
  addRow("IPFB", {{"IPFB:COMPANIA", company}, {"IPFB:IMPUTACION", code}, {"IPFB:IMPUTACIONB", base}});
}

inline void addDimension(const std::string& name, const std::string& description, const std::string& company = "01") {
  addRow("TRC", {{"TRC:COMPANIA", company}, {"TRC:INDICE", name}, {"TRC:DESCRIPCION", description}});
}

// The concept read into the procedure thread's IPF buffer, as the browse leaves its highlighted row.
inline std::function<void()> conceptInBuffer(const std::string& code, const std::string& company = "01") {
  return [code, company] {
    kopa::buffer("IPF").clear();
    kopa::field("IPF:COMPANIA") = company;
    kopa::field("IPF:IMPUTACION") = code;
    ASSERT_EQ(kopa::Access("IPF").Fetch("IPF:IPFLLAVE"), 0);
  };
}

// A new row of `table` primed with the fields of its list's range, as the browse primes it.
inline std::function<void()> newRowOf(const std::string& table, std::function<void(kopa::Record&)> prime) {
  return [table, prime] {
    kopa::Record& r = kopa::buffer(table);
    r.clear();
    prime(r);
    r.setPrimedByCaller(true);
  };
}

// One column of the rows a list control shows.
inline std::vector<std::string> shownColumn(const kopa::Control& list, size_t column = 0) {
  std::vector<std::string> out;
  for (size_t r = 0; list.list && r < list.list->rowCount(); ++r) out.push_back(list.list->cells(r)[column]);
  return out;
}

}  // namespace kopa2::testing
