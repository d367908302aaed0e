/*
 * Gives the data tests short ways to write rows through the store, count rows with SQL and look up
 * a key. The two builders return the store's status unchecked, so each caller decides whether a
 * refusal is a failure.
 */
#pragma once
// Builders shared by the data-module tests.
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>
#include <kopa/data/view.h>
#include <kopa/testing/test_database.h>

#include <gtest/gtest.h>

#include <string>

namespace kopa::test {

// A transaction row written through the store.
inline DataStatus addTransaction(const std::string& company, const std::string& code,
                                 const std::string& description, int term = 0) {
  Record r(Catalog::instance().table("TRF"));
  r["TRF:COMPANIA"] = company;
  r["TRF:TRANSACCION"] = code;
  r["TRF:DESCRIPCION"] = description;
  r["TRF:PLAZO"] = term;
  return store::insert(r);
}

inline DataStatus addTemplateLine(const std::string& company, const std::string& transaction,
                                  const std::string& financialConcept, int item, int priority = 0) {
  Record r(Catalog::instance().table("TRFI"));
  r["TRFI:COMPANIA"] = company;
  r["TRFI:TRANSACCION"] = transaction;
  r["TRFI:IMPUTACION"] = financialConcept;
  r["TRFI:ITEM"] = item;
  r["TRFI:PRIORIDAD"] = priority;
  return store::insert(r);
}

// The query must select a number first, since only the first column of the first row is read.
inline int countRows(const std::string& sql) {
  Database::Rows rows;
  DataStatus st = Database::query(sql, rows);
  // ASSERT_TRUE needs a void function, so a failure is recorded here and the function goes on.
  EXPECT_TRUE(st) << st.message;
  // Tells a query without any row apart from a count of 0.
  if (rows.rows.empty()) return -1;
  return std::stoi(rows.rows[0][0]);
}

inline const KeyDecl& key(const char* table, const char* name) {
  const KeyDecl* k = Catalog::instance().table(table).key(name);
  EXPECT_NE(k, nullptr) << name;
  return *k;
}

}  // namespace kopa::test
