/*
 * Sets a list's filter; a failed status switches the list to no rows and reports the error, and a
 * later success lifts that.
 */
#include <kopa2/list_filter.h>

#include <kopa/cl/errors.h>

namespace kopa2 {

using namespace kopa;

bool NarrowList(BrowseClass& list, const std::string& condition) {
  DataStatus st = list.SetFilter(clip(condition));
  list.SetNoRows(!st);
  if (!st) ModuleErrors().ThrowData(ErrorClass::FetchFailed, list.table(), st);
  return static_cast<bool>(st);
}

}  // namespace kopa2
