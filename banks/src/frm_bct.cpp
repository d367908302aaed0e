// Kopa2:FrmBCT: the form on one bank account: its third party, owner, opening date, type, fee,
// ledger account, series and consecutive, and the voucher type where the bank vouchers are
// posted by account. Bank and branch come from the banks browse's highlighted branch.
#include "procedures.h"

#include <kopa2/date_picker.h>
#include <kopa2/procedure_window.h>

#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The voucher type is offered only where outgoing payments are posted by the bank account's
// own voucher type.
bool postsByAccountVoucher() {
  return readNumber(zulq::LEERVSV("MCH:Cbte_Bco", 0, "Contabilizar Egresos por Comporbante de Cuenta Bancaria",
                                  "Numerica", "0")) == 1;
}

class FrmBCT : public FormWindow {
public:
  FrmBCT() : FormWindow("Kopa2:FrmBCT", "KOPA2020", "BCT") {
    tables = {{"BCT", true}, {"CBT", true}, {"CUE", true}};
    historyFields = {{"?BCT:CTA_BCO", 3},      {"?BCT:TERCERO", 4},     {"?BCT:PROPIETARIO", 5},
                     {"?BCT:F_APERTURA", 6},   {"?BCT:TIPO_CUENTA", 7}, {"?BCT:TARIFA", 15},
                     {"?BCT:COD_CONTABLE", 8}, {"?BCT:INDSERIE", 9},    {"?BCT:SERIE", 10},
                     {"?BCT:CONSECUTIVO", 11}, {"?BCT:COMPROBANTE", 14}};
    rightsControls = {"?BCT:CTA_BCO", "?BCT:TERCERO",     "?CallLookup", "?BCT:PROPIETARIO", "?BCT:F_APERTURA",
                      "?Button6",     "?BCT:TIPO_CUENTA", "?BCT:TARIFA", "?BCT:COD_CONTABLE", "?Button5",
                      "?BCT:SERIE",   "?BCT:CONSECUTIVO", "?BCT:COMPROBANTE", "?CallLookup:2", "?OK",
                      "?Cancel",      "?Help"};
    procedures = {{1, "KOPA1:SLCPRO"}, {2, "KOPAC:SLCCBT"}};
    // Ledger accounts and voucher types are looked up in the user's company.
    lookups = {{.entry = "?BCT:TERCERO",
                .button = "?CallLookup",
                .table = "PRO",
                .key = "PRO:PROLLAVE",
                .code = "PRO:IDTERCERO",
                .list = 1},
               {.entry = "?BCT:COD_CONTABLE",
                .button = "?Button5",
                .table = "CUE",
                .key = "CUE:CUELLAVE",
                .code = "CUE:CUENTA",
                .procedure = "KOPAC:SLCCUEDET"},
               {.entry = "?BCT:COMPROBANTE",
                .button = "?CallLookup:2",
                .table = "CBT",
                .key = "CBT:CBTLLAVE",
                .code = "CBT:CODIGO",
                .list = 2}};
    // A hidden voucher type keeps its stored value and is saved unchanged.
    dependentControls = {{.holds = [](const Value&) { return postsByAccountVoucher(); },
                          .shown = {"?BCT:COMPROBANTE:PROMPT", "?BCT:COMPROBANTE", "?CallLookup:2"}}};
  }

  int TakeAccepted() override {
    int rc = FormWindow::TakeAccepted();
    if (rc == StepStop || closing()) return rc;
    if (accepted() && accepted() == ctl("?Button6")) PickDate(*this, "BCT:F_APERTURA");
    return rc;
  }

protected:
  void openingSteps() override {
    field("CBT:COMPANIA") = glo::CIAUSR().get();
  }
};

}  // namespace

void FrmBCT_(const Args& args) { runProcedure<FrmBCT>(args); }

}  // namespace kopa2
