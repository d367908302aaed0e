#pragma once
// ACH codes of banks for their tests: three banks, the codes of banks 01 and 02, and the ACH
// list opened from the banks browse for the highlighted bank.
#include "bank_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace kopa2::testing::bank_hierarchy {

using Texts = std::vector<std::string>;

class BCOATest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addBank("01", "Banco Uno", "7.3");
    addBank("02", "Banco Dos", "52.1");
    addBank("03", "Banco Tres");
    addCode("02", "03", "ACH-23");
    addCode("02", "01", "ACH-21");
    addCode("01", "02", "ACH-12");
  }
  static void addCode(const std::string& bank, const std::string& reference, const std::string& ach) {
    addRow("BCOA", {{"BCOA:BANCO", bank}, {"BCOA:BANCO_REF", reference}, {"BCOA:CDGACH", ach}});
  }
  // The ACH list of the highlighted bank, opened from the banks browse.
  void openCodesOf(int bankRow) {
    open("KOPA2:BRWBCO");
    ui->row("?Browse:1", bankRow);
    ui->press("?Button14");
    ASSERT_EQ(top().procedure, "Kopa2:BrwBCOA");
  }
  std::vector<Texts> stored() { return rows("SELECT BANCO, BANCO_REF, CDGACH FROM BCOA ORDER BY BANCO, BANCO_REF"); }
};

}  // namespace kopa2::testing::bank_hierarchy
