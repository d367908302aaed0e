#pragma once
// What the assignment forms show beside their codes: the shift's name and hours and the
// register's name, read into the TUJ and CDJ buffers by the assignment's own codes.
#include <kopa2/procedure_window.h>

namespace kopa2 {

// The shift and the register of the assignment in the UTJ buffer, for display. The CDJ buffer
// then holds the assignment's register (cleared when it names none); a buffer that holds it
// already is not read again.
void RefreshShiftDescriptions(ProcedureWindow& window);
// The assignment takes the register of the register shift in the TCJ buffer; none there (a
// picker left empty) leaves its register as it was.
void TakeRegisterFromShift(ProcedureWindow& window);
// The shift named in a field, read into the TUJ buffer (cleared when it names none).
void FetchShift(const kopa::Value& code);

}  // namespace kopa2
