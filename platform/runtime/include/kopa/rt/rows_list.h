#pragma once
// A list control's rows held in memory: for small local queues (a window's control names, the
// invoices of one third party), never for a table.
#include <kopa/rt/window.h>

#include <string>
#include <vector>

namespace kopa {

class RowsList : public ListModel {
public:
  std::vector<std::vector<std::string>> rows;

  size_t rowCount() override { return rows.size(); }
  std::vector<std::string> cells(size_t row) override { return row < rows.size() ? rows[row] : std::vector<std::string>{}; }
  int selectedRow() override { return selected_; }
  void selectRow(int row) override { selected_ = (row >= 1 && row <= static_cast<int>(rows.size())) ? row : 0; }

private:
  int selected_ = 0;
};

}  // namespace kopa
