#pragma once
// Record navigation between a list and the form it opens: while the form runs, the list tells it
// which way it can move; the form's navigation toolbar asks for a move through the thread's
// VCRREQUEST, and the list, once the form has closed, moves there and opens the form again.
#include <cstdint>

namespace kopa {

enum VcrRequest : uint8_t { VcrNone = 0, VcrForward = 1, VcrBackward = 2, VcrFirst = 5, VcrLast = 6 };

// What the list the running form was opened from can move to (per thread).
struct ListNavigation {
  bool fromList = false;  // false: the form was not opened by a list
  bool previous = false;  // a record before the one the form shows
  bool next = false;      // a record after it
};
ListNavigation& currentListNavigation();

}  // namespace kopa
