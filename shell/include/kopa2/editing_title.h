#pragma once
// The title a form shows while it has a record open (insert, change or view), in place of the
// title of its window definition.
#include <kopa2/procedure_window.h>

#include <string>

namespace kopa2 {

void ShowEditingTitle(ProcedureWindow& form, const std::string& title);

}  // namespace kopa2
