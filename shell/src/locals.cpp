/*
 * Keeps a procedure's locals by name, ignoring case; each value has its own allocation, so
 * pointers to it survive later declarations.
 */
#include <kopa2/locals.h>

#include <kopa/rt/programmer_error.h>

namespace kopa2 {

// Declaring a name again returns the existing value and ignores the new traits.
kopa::Value& Locals::declare(std::string name, kopa::FieldTraits traits) {
  if (auto* v = find(name)) return *v;
  values_.push_back({std::move(name), std::make_unique<kopa::Value>(traits)});
  return *values_.back().second;
}

kopa::Value* Locals::find(std::string_view name) {
  for (auto& [n, v] : values_)
    if (kopa::sameTextNoCase(n, name)) return v.get();
  return nullptr;
}

kopa::Value& Locals::operator[](std::string_view name) {
  if (auto* v = find(name)) return *v;
  kopa::programmerError("no se declaró el local " + std::string(name));
  return kopa::strayValue();
}

void Locals::clear() {
  for (auto& [n, v] : values_) v->clear();
}

}  // namespace kopa2
