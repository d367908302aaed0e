#pragma once
// The locals of one procedure call ("LOC:COMPANIA"), bound by name to controls and to the
// view's filter expressions.
#include <kopa/rt/value.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kopa2 {

class Locals {
public:
  kopa::Value& declare(std::string name, kopa::FieldTraits traits);
  kopa::Value* find(std::string_view name);  // case-insensitive
  kopa::Value& operator[](std::string_view name);  // asserts that it was declared
  void clear();  // every local back to blank or zero

private:
  std::vector<std::pair<std::string, std::unique_ptr<kopa::Value>>> values_;
};

}  // namespace kopa2
