// Kopa2:FrmVGSDCDJ: the value one register gives to one variable. Only the value changes: a
// number is kept as shown @n12, a date as its day number, picked with the calendar. The values
// are made with the register's variables, so the form inserts none.
#include <kopa2/procedure_window.h>

#include <kopa/cl/errors.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include "procedures.h"
#include "register_variables.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmVGSDCDJ : public FormWindow {
public:
  FrmVGSDCDJ() : FormWindow("Kopa2:FrmVGSDCDJ", "KOPA2042", "VGSD") {
    locals.declare("LOC:FECHA", dateField());
    tables = {{"VGS", true}};
    historyFields = {{"?VGSD:IDVARIABLE", 3}, {"?VGSD:IDENTIFICADOR", 2}, {"?VGSD:DATO", 4}};
    rightsControls = {"?VGSD:IDVARIABLE", "?VGSD:IDENTIFICADOR", "?VGSD:DATO", "?Button4", "?OK", "?Cancel", "?Help"};
  }

  void Ask() override {
    ReadVariableDefinition();
    if (IsDateVariable()) locals["LOC:FECHA"] = ValueNumber(field("VGSD:DATO").clipped());
    lastValue_ = field("VGSD:DATO").clipped();
    ShowCalendarButton();
    if (REQUEST == InsertRequest) {
      ModuleErrors().Throw(ErrorClass::InsertIllegal);
      return;
    }
    FormWindow::Ask();
  }

  int TakeAccepted() override {
    int c = accepted();
    if (c && c == ctl("?Cancel") && !viewMode() && !ConfirmCancel()) return StepStop;
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?VGSD:DATO")) {
      if (IsNumberVariable()) return TakeNumber(rc);
      lastValue_ = field("VGSD:DATO").clipped();
      Display();
    } else if (c == ctl("?Button4")) {
      PickDateValue();
    }
    return rc;
  }

private:
  // A number is kept as shown @n12; one that is no number or does not fit is refused and the
  // value goes back to what it was, so that OK never stores it as hashes or 0.
  int TakeNumber(int rc) {
    std::string error;
    auto shown = NumberValueText(field("VGSD:DATO").clipped(), error);
    if (!shown) {
      field("VGSD:DATO") = lastValue_;
      Display();
      message(error, win().title, MessageIcon::Exclamation, ButtonOk, ButtonOk);
      win().select(ctl("?VGSD:DATO"));
      return StepStop;
    }
    field("VGSD:DATO") = *shown;
    lastValue_ = *shown;
    Display();
    return rc;
  }

  void ShowCalendarButton() {
    win().unhide(ctl("?Button4"));
    if (!IsDateVariable()) win().hide(ctl("?Button4"));
    Display();
  }

  // Whatever the calendar answers becomes the value.
  void PickDateValue() {
    Update();
    if (IsDateVariable()) {
      int64_t day = waq55::O_CALENDAR(static_cast<int64_t>(ValueNumber(field("VGSD:DATO").clipped())));
      field("VGSD:DATO") = DateValueText(day);
      lastValue_ = field("VGSD:DATO").clipped();
      locals["LOC:FECHA"] = day;
    }
    Display();
  }

  // True when the form may close: nothing was changed, or the user gives the changes up.
  bool ConfirmCancel() {
    Update();
    return !recordChanged() || ModuleErrors().ConfirmCancel();
  }

  std::string lastValue_;  // the value as last accepted
};

}  // namespace

void FrmVGSDCDJ_(const Args& args) { runProcedure<FrmVGSDCDJ>(args); }

}  // namespace kopa2
