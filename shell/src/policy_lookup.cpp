/*
 * Fills a lookup of CUPC codes; the form field is left unnamed, so the entry control's own field
 * is used.
 */
#include <kopa2/policy_lookup.h>

namespace kopa2 {

CodeLookup PolicyLookup(std::string entry, std::string button, int list) {
  return {.entry = std::move(entry),
          .button = std::move(button),
          .table = "CUPC",
          .key = "CUPC:CUPCLLAVE",
          .code = "CUPC:CODIGO",
          .list = list};
}

}  // namespace kopa2
