#pragma once
// The rules of the cash-register form (Kopa2:FrmCDJ): the item each drop list shows for the
// register's stored codes, and which entries the register's codes show, hide, require and clear.
#include <kopa2/procedure_window.h>

namespace kopa2::cdj {

// Each drop list shows the item of its field's code, compared without regard to case or
// trailing blanks; a code no item has shows the list's last item.
void SyncRegisterDropLists(ProcedureWindow& form);

// ApplyRegisterRules: the account never shows; the sales and purchase list types follow the
// invoice class; a register selling concepts has no warehouse, balancing or fixed lists; a price
// list only under a fixed list type; a collector only with the collections interface.
void ApplyRegisterRules(ProcedureWindow& form);

// The controls whose accept re-applies the rules.
bool DrivesRegisterRules(ProcedureWindow& form, int control);

}  // namespace kopa2::cdj
