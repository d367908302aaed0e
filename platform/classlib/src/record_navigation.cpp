/*
 * Gives each thread its own list navigation state, shared by all callers on that thread.
 */
#include <kopa/cl/record_navigation.h>

namespace kopa {

ListNavigation& currentListNavigation() {
  thread_local ListNavigation navigation;
  return navigation;
}

}  // namespace kopa
