// The reconciliation equivalences of a bank end to end: only the bank's rows, the bank's code in
// a new row, and the select button that shows only in select mode.
#include "cpb_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::bank_concepts;
using Texts = std::vector<std::string>;

class BrwCPBCTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addBank("01", "Banco Uno");
    addBank("02", "Banco Dos");
    addBankConcept({.code = "CHQ", .description = "Cheque"});
    addBankConcept({.code = "TRF", .description = "Transferencia"});
    addEquivalence("01", "TRF", "T9", "Transferencia recibida");
    addEquivalence("01", "CHQ", "C1", "Cheque pagado");
    addEquivalence("02", "CHQ", "X1", "Cheque del otro banco");
  }
  // The banks browse leaves its highlighted bank in BCO and opens the list with request 0.
  void openFor(const std::string& bank, int request = 0) { open("KOPA2:BRWCPBC", request, bankInBuffer(bank)); }
  Texts shown(size_t column = 0) { return shownColumn(control("?Browse:1"), column); }
};

TEST_F(BrwCPBCTest, ListsOnlyTheBanksEquivalencesByConceptUnderTheBank) {
  openFor("01");
  EXPECT_EQ(top().title, "Equivalencias de Conciliacion");
  EXPECT_EQ(control("?BCO:BANCO").text, "01");
  EXPECT_EQ(control("?BCO:DESCRIPCION").text, "Banco Uno");
  EXPECT_EQ(shown(), (Texts{"CHQ", "TRF"}));
  EXPECT_EQ(shown(2), (Texts{"C1", "T9"}));
  ui->type("?CPBC:CPTBCO", "X");  // past the bank's last concept: still only its rows
  EXPECT_EQ(shown(), (Texts{"CHQ", "TRF"}));
  ui->close();
}

TEST_F(BrwCPBCTest, SelectShowsOnlyInSelectMode) {
  for (const auto& [request, visible] : {std::pair{0, false}, std::pair{4, true}}) {
    SCOPED_TRACE(request);
    ui = std::make_unique<ScriptedDisplay>();
    openFor("01", request);
    EXPECT_EQ(top().visible(control("?Select:2").number()), visible);
    ui->close();
  }
}

TEST_F(BrwCPBCTest, ABankWithoutEquivalencesListsNoneAndANewOneGetsTheBanksCode) {
  addBank("03", "Banco Tres");
  openFor("03");
  EXPECT_TRUE(shown().empty());
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPBC");
  EXPECT_EQ(control("?BCO:DESCRIPCION").text, "Banco Tres");
  ui->type("?CPBC:CPTBCO", "TRF");
  ui->type("?CPBC:CPTBCOEQ", "TRF");  // the bank's own code may equal the concept's
  ui->type("?CPBC:DESCRIPCION", "Transferencia");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPBC");
  EXPECT_EQ(shown(), (Texts{"TRF"}));
  EXPECT_EQ(rows("SELECT BANCO, CPTBCO, CPTBCOEQ FROM CPBC WHERE BANCO = '03'"), (std::vector<Texts>{{"03", "TRF", "TRF"}}));
  ui->close();
}

}  // namespace
