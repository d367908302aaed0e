#pragma once
// Rows of the cash-register setup tables for the tests, and what a list shows.
#include "../financial/ipf_rows.h"

#include <procedure_test.h>

#include <kopa/rt/window.h>

#include <string>
#include <vector>

namespace kopa2::testing {

using Texts = std::vector<std::string>;

// The rows a list control shows, every column.
inline std::vector<Texts> shownRows(const kopa::Control& list) {
  std::vector<Texts> out;
  for (size_t r = 0; list.list && r < list.list->rowCount(); ++r) out.push_back(list.list->cells(r));
  return out;
}

// The cell of the highlighted row of a list.
inline std::string highlighted(const kopa::Control& list, size_t column = 0) {
  if (!list.list || list.list->selectedRow() < 1) return "";
  return list.list->cells(static_cast<size_t>(list.list->selectedRow() - 1))[column];
}

}  // namespace kopa2::testing
