#pragma once
// Builders of the rows the transfer-reference windows read: movements, the dimensions each
// transaction requires, reference records, reference types with dependants and dependent values.
#include "deferral_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>

#include <gtest/gtest.h>

#include <string>

namespace kopa2::testing {

class TransferTest : public DeferralTest {
protected:
  struct Movement {
    std::string consecutive = "M1";
    std::string origin = "TO";
    std::string destination = "TD";
    std::string company = "01";
  };
  void addMovement(const Movement& m) {
    exec("INSERT INTO MVT (COMPANIA, BODEGA, CONSECUTIVO, TRANS_ORIGEN, TRANS_DESTINO) VALUES (" + quoted(m.company) +
         ", 'B1', " + quoted(m.consecutive) + ", " + quoted(m.origin) + ", " + quoted(m.destination) + ")");
  }
  // The dimensions a transaction requires (TRR), for the company.
  void require(const std::string& transaction, const Texts& dimensions, const std::string& company = "01") {
    for (const auto& d : dimensions)
      exec("INSERT INTO TRR (COMPANIA, BODEGA, TRANS, INDICE) VALUES (" + quoted(company) + ", 'B1', " +
           quoted(transaction) + ", " + quoted(d) + ")");
  }

  // A reference record: its movement, company and some dimension columns ("CCOSTO", "AREAT").
  struct Reference {
    std::string consecutive = "M1";
    std::string company = "01";
    std::vector<std::pair<std::string, std::string>> values{};
  };
  // Returns the record's number (MVTR:NUMERO).
  int addReference(const Reference& r) {
    std::string columns = "COMPANIA, BODEGA, CNSMVT, CNS";
    std::string values = quoted(r.company) + ", 'B1', " + quoted(r.consecutive) + ", " + quoted(r.consecutive + "1");
    for (const auto& [column, value] : r.values) {
      columns += ", " + column;
      values += ", " + quoted(value);
    }
    static int number = 0;
    exec("INSERT INTO MVTR (" + columns + ", NUMERO) VALUES (" + values + ", " + std::to_string(++number) + ")");
    return number;
  }

  // The company's reference type of a dimension whose values have dependent values.
  void addParentDimension(const std::string& dimension) {
    DeferralTest::addReferenceType(dimension, dimension);
    exec("UPDATE TRC SET HAS_DEPENDENTS = '1' WHERE INDICE = " + quoted(dimension));
  }
  void addDependentValue(const std::string& parent, const std::string& parentCode, const std::string& child,
                         const std::string& childCode) {
    exec("INSERT INTO DTUP (COMPANIA, INDICEPAPA, CODIGOPAPA, INDICE, CODIGO) VALUES ('01', " + quoted(parent) + ", " +
         quoted(parentCode) + ", " + quoted(child) + ", " + quoted(childCode) + ")");
  }

  // The movement read into the procedure thread's MVT buffer, as the host leaves it.
  static std::function<void()> movementInBuffer(const std::string& consecutive, const std::string& company = "01") {
    return [consecutive, company] {
      kopa::buffer("MVT").clear();
      kopa::field("MVT:COMPANIA") = company;
      kopa::field("MVT:CONSECUTIVO") = consecutive;
      ASSERT_EQ(kopa::Access("MVT").Fetch("MVT:MVTLLAVE"), 0);
    };
  }
};

}  // namespace kopa2::testing
