// BrowseClass: the update actions through the window's update form, and select mode.
#include <kopa/cl/browse.h>

#include <kopa/data/globals.h>

namespace kopa {

void BrowseClass::readCurrentIntoBuffer() {
  if (!selected_) return;
  Record& row = records_[static_cast<size_t>(selected_ - 1)];
  // A fresh read, so the form sees the record as it is now; a row gone since keeps the page's copy.
  Record fresh(table());
  if (view().reread(row, fresh)) row.copyFrom(fresh);
  tableBuffer().copyFrom(row);
}

void BrowseClass::primeNewRecord() {
  // A list ranged on a value or on its parent row gives the new record its range.
  relation_->Me().PrimeRecord();
  Record& buf = tableBuffer();
  for (const auto& [field, value] : rangeValues()) buf[static_cast<size_t>(field)] = value;
  buf.setPrimedByCaller(true);
}

void BrowseClass::reposition() {
  Record seek(tableBuffer());
  for (const auto& [field, value] : rangeValues()) seek[static_cast<size_t>(field)] = value;
  auto key = seek.primaryKeyValues();
  fillAt(seek);
  if (int r = findRow(key)) setCurrent(r);
}

int BrowseClass::AskRecord(int request) {
  if (!manager_) return CancelledResponse;
  if (request == InsertRequest && !insertOffered()) return CancelledResponse;
  if (request == InsertRequest) primeNewRecord();
  else if (!selected_) return CancelledResponse;
  else readCurrentIntoBuffer();
  int response = manager_->Run(ASKPROCEDURE, request);
  tableBuffer().setPrimedByCaller(false);
  // A completed form leaves the record it wrote in the buffer: the list moves to it (after a
  // delete, to the row that follows).
  if (response == CompletedResponse) reposition();
  else Refresh();
  resetWindow();
  return response;
}

void BrowseClass::TakeSelect() {
  if (!selected_ || !manager_) return;
  readCurrentIntoBuffer();
  manager_->closeWindow(CompletedResponse);
}

}  // namespace kopa
