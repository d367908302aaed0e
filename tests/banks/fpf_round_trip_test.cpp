// A payment form saved by the form of its source keeps what that form does not edit: the fields
// of the other sources and the spans no window names.
#include "fpf_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

class FpfRoundTripTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The formats the forms check again on OK.
    for (const char* code : {"NOM1", "REM1", "CHQ1"})
      addRow("PLT", {{"PLT:CODIGO", code}, {"PLT:TIPO", "Documento"}, {"PLT:DESCRIPCION", code}});
  }
};

TEST_F(FpfRoundTripTest, AFormSavesOnlyTheFieldsOfItsSource) {
  const FieldValues others = {
      {"FPF:CAMPO15", "1234.5"},  {"FPF:CAMPO28", "libre"},      {"FPF:CAMPO41", "x"},
      {"FPF:CAMPO44", "77"},      {"FPF:COD_CONTABLE", "110505"}, {"FPF:DLL_FMTO", "NOM1"},
      {"FPF:REQ_BANCO", "S"},     {"FPF:MULTIPLESCTAS", "1"},     {"FPF:FMT_CHQ", "CHQ1"},
      {"FPF:TIPO_PAGO", "A"},     {"FPF:BANCO_G", "01"},          {"FPF:FORM_PAG", "R"},
      {"FPF:SUCURSAL_G", "10"},   {"FPF:CTA_BCO_G", "111"},
      {"FPF:FMTO_REMIS", "REM1"}, {"FPF:TRANSACCION", "T9"},      {"FPF:MODULO_", "J"},
  };
  const char* columns =
      "CAMPO15, CAMPO28, CAMPO41, CAMPO44, COD_CONTABLE, DLL_FMTO, REQ_BANCO, MULTIPLESCTAS, FMT_CHQ, TIPO_PAGO, "
      "BANCO_G, SUCURSAL_G, CTA_BCO_G, FORM_PAG, FMTO_REMIS, TRANSACCION, MODULO_";
  struct Case {
    std::string form, source, entry, typed;
  };
  const Case cases[] = {{"KOPA2:FRMFPF", "F", "?FPF:FORMAPAGO", ""},
                        {"KOPA2:FRMFPF_P", "P", "?FPF:DESCRIPCION", "Cambiada"},
                        {"KOPA2:FRMFPF_G", "N", "?FPF:DESCRIPCION", "Cambiada"},
                        {"KOPA2:FRMFPF_D", "D", "?FPF:DESCRIPCION", "Cambiada"}};
  // The final-settlement form keeps only a paying branch and account of its bank.
  addRow("BCO", {{"BCO:BANCO", "01"}, {"BCO:DESCRIPCION", "Banco"}});
  addRow("BCU", {{"BCU:BANCO", "01"}, {"BCU:SUCURSAL", "10"}});
  addRow("BCT", {{"BCT:BANCO", "01"}, {"BCT:SUCURSAL", "10"}, {"BCT:CTA_BCO", "111"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    exec("DELETE FROM FPF");
    // A financial form that moves no money needs no bank concept.
    FieldValues row = others;
    row.insert(row.end(), {{"FPF:INDCONSG", "0"}, {"FPF:EGRESOBCO", "O"}, {"FPF:TIPORELBCO", "N"}, {"FPF:NTZ", "DB"},
                           {"FPF:IND_CREDITO", "No"}});
    addPaymentForm("RT", c.source, row);
    auto before = rows(std::string("SELECT ") + columns + " FROM FPF");
    ui = std::make_unique<ScriptedDisplay>();
    open(c.form, ChangeRequest, paymentFormInBuffer("RT"));
    if (!c.typed.empty()) ui->type(c.entry, c.typed);
    ui->press("?OK");
    ASSERT_TRUE(closed()) << ui->lastMessage();
    EXPECT_EQ(response(), CompletedResponse);
    EXPECT_EQ(rows(std::string("SELECT ") + columns + " FROM FPF"), before);
    EXPECT_EQ(rows("SELECT FUENTE FROM FPF"), (std::vector<Texts>{{c.source}}));
  }
}

}  // namespace
