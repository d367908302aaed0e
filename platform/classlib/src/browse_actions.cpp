// BrowseClass: the update actions through the window's update form, and select mode.
#include <kopa/cl/browse.h>

#include <kopa/cl/record_navigation.h>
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
  Moving moving(*this);
  Record seek(tableBuffer());
  for (const auto& [field, value] : rangeValues()) seek[static_cast<size_t>(field)] = value;
  auto key = seek.primaryKeyValues();
  fillAt(seek);
  if (int r = findRow(key)) setCurrent(r);
}

int BrowseClass::runForm(int request) {
  ListNavigation called = currentListNavigation();
  // A new record is not in the list yet: the way on is known once it is written.
  bool inserting = request == InsertRequest;
  currentListNavigation() = {true, inserting || hasRow(true), inserting || hasRow(false)};
  VCRREQUEST() = VcrNone;
  int response = manager_->Run(ASKPROCEDURE, request);
  currentListNavigation() = called;
  return response;
}

int BrowseClass::AskRecord(int request) {
  if (!manager_) return CancelledResponse;
  if (request == InsertRequest && !insertOffered()) return CancelledResponse;
  if (request == InsertRequest) primeNewRecord();
  else if (!selected_) return CancelledResponse;
  else readCurrentIntoBuffer();
  int response = CancelledResponse;
  for (;;) {
    response = runForm(request);
    uint8_t move = VCRREQUEST();
    VCRREQUEST() = VcrNone;
    tableBuffer().setPrimedByCaller(false);
    // A completed form leaves the record it wrote in the buffer: the list moves to it (after a
    // delete, to the row that follows).
    if (response == CompletedResponse) reposition();
    else Refresh();
    // The form's navigation toolbar: on to the record it asked for, in the same form again.
    if (!move || request == DeleteRequest || !moveFor(move)) break;
    readCurrentIntoBuffer();
    if (request == InsertRequest) request = ChangeRequest;
  }
  resetWindow();
  return response;
}

bool BrowseClass::hasRow(bool before) {
  if (!selected_) return false;
  if (before ? selected_ > 1 : selected_ < static_cast<int>(records_.size())) return true;
  const Record& edge = records_[static_cast<size_t>(selected_ - 1)];
  return !readRows(&edge, false, before ? View::Direction::Backward : View::Direction::Forward, 1).empty();
}

bool BrowseClass::moveFor(uint8_t vcrRequest) {
  if (!selected_) return false;
  Moving moving(*this);
  auto was = records_[static_cast<size_t>(selected_ - 1)].primaryKeyValues();
  switch (vcrRequest) {
    case VcrForward: scrollBy(1); break;
    case VcrBackward: scrollBy(-1); break;
    case VcrFirst:
      fillFirst();
      if (!records_.empty()) setCurrent(1);
      break;
    case VcrLast:
      fillLast();
      if (!records_.empty()) setCurrent(static_cast<int>(records_.size()));
      break;
    default: return false;
  }
  return selected_ && records_[static_cast<size_t>(selected_ - 1)].primaryKeyValues() != was;
}

void BrowseClass::TakeSelect() {
  if (!selected_ || !manager_) return;
  readCurrentIntoBuffer();
  manager_->closeWindow(CompletedResponse);
}

}  // namespace kopa
