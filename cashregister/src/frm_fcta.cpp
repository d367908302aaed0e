// Kopa2:FrmFCTA: the form on one attachment of the invoice in the FCT buffer. A new attachment
// is numbered after the invoice's highest, dated today and carries the invoice's number; the
// user types only its text.
#include "procedures.h"

#include <kopa2/line_numbers.h>
#include <kopa2/procedure_window.h>
#include <kopa2/resizable_window.h>

#include <kopa/zulq.h>

#include <optional>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmFCTA : public Resizable<FormWindow> {
public:
  FrmFCTA() : Resizable("Kopa2:FrmFCTA", "KOPA2063", "FCTA") {
    tables = {{"FCT", true}};
    historyFields = {{"?FCTA:ANEXO", 5}};
    rightsControls = {"?OK", "?Cancel", "?Help"};
  }

  int PrimeFields() override {
    std::optional<int64_t> next = NextAttachmentNumber();
    if (!next) return StepStop;
    record().clear();
    field("FCTA:CNSFCT") = field("FCT:CNS");
    field("FCTA:CNS") = *next;
    field("FCTA:FECHA") = today();
    field("FCTA:REFERENCIA") = field("FCT:N_FACTURA");
    return FormWindow::PrimeFields();
  }

  void Ask() override {
    if (REQUEST == ViewRequest || REQUEST == InsertRequest || REQUEST == ChangeRequest)
      win().title = "Registro Anexos a Factura";
    FormWindow::Ask();
  }

  // When another user stored an attachment under the same number since this one was numbered,
  // it is numbered again from the attachments stored now.
  int InsertRecord() override {
    return InsertRenumbering(Access("FCTA"), [this] {
      std::optional<int64_t> next = NextAttachmentNumber();
      if (!next) return false;
      field("FCTA:CNS") = *next;
      return true;
    });
  }

private:
  // The number after the invoice's highest attachment; nullopt (reported) when the attachments
  // cannot be read, or the invoice already holds the highest number an attachment can take.
  std::optional<int64_t> NextAttachmentNumber() {
    std::string statement = "SELECT * FROM FCTA WHERE FCTA.CNSFCT = " + zulq::FNSQLFMT(field("FCT:CNS").str()) +
                            " ORDER BY FCTA.CNS";
    auto full = [](int64_t highest) {
      return "La factura " + field("FCT:N_FACTURA").clipped() + " ya tiene el anexo " + std::to_string(highest) +
             ", el último posible: no admite más anexos.";
    };
    return NextNumber("FCTA", statement, "FCTA:CNS", full, win().title);
  }
};

}  // namespace

void FrmFCTA_(const Args& args) { runProcedure<FrmFCTA>(args); }

}  // namespace kopa2
