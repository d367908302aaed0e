#pragma once
// A procedure the host starts itself (the runner's --request) runs under the same rights as one a
// window calls: the request it starts with is what a calling window would pass it.
#include <cstdint>
#include <string_view>

namespace kopa2 {

// The request for `exported` started with `request` by the signed-on user: view when the user
// holds none of the four rights to it (as a calling window then passes every callee), and when
// the request writes and the user lacks its right (insert: add, change: change, delete: delete;
// a calling window offers no such button then). 0, as from the menu, and a refused procedure
// (which then says so itself) keep their request.
uint8_t requestFromHost(std::string_view exported, uint8_t request);

}  // namespace kopa2
