/*
 * Builds the process-wide catalog of tables, keys and relations, and answers lookups in it by
 * name. The declare functions describe each table through a TableBuilder and register the result
 * with add, alias and relate, once, when instance() is first called. After that the catalog is
 * handed out as const, so readers need no lock. Names are stored qualified by the table's code,
 * and lookups take them with or without that prefix.
 */
#include <kopa/data/catalog.h>

#include "tables/declarations.h"
#include "text_util.h"

#include <kopa/rt/programmer_error.h>

#include <cassert>

namespace kopa {

using detail::sameName;
using detail::splitQualified;

std::string FieldDecl::column() const { return std::string(splitQualified(name).name); }

int TableDecl::fieldIndex(std::string_view name) const {
  auto q = splitQualified(name);
  // A prefix naming another table is a miss, even when this table has a field of that name; an
  // alias therefore answers only to its own code.
  if (!q.prefix.empty() && !sameName(q.prefix, code)) return -1;
  // Every field's name is the table's code, a colon and the field's own name.
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string_view own = fields[i].name;
    // Comparing lengths first skips most names cheaply and makes the substr below safe: in TRF,
    // "COMPANIA" needs 3 + 1 + 8 = 12 characters, as "TRF:COMPANIA" has.
    if (own.size() != code.size() + 1 + q.name.size()) continue;
    if (sameName(own.substr(code.size() + 1), q.name)) return static_cast<int>(i);
  }
  return -1;
}

const KeyDecl* TableDecl::key(std::string_view name) const {
  auto q = splitQualified(name);
  if (!q.prefix.empty() && !sameName(q.prefix, code)) return nullptr;
  for (const auto& k : keys)
    if (sameName(splitQualified(k.name).name, q.name)) return &k;
  return nullptr;
}

TableBuilder::TableBuilder(std::string code, std::string description) {
  t_.code = code;
  t_.sqlName = std::move(code);
  t_.description = std::move(description);
}

TableBuilder& TableBuilder::fields(const std::vector<std::string>& names, FieldTraits traits) {
  for (const auto& name : names) field(name, traits);
  return *this;
}

TableBuilder& TableBuilder::field(std::string name, FieldTraits traits) {
  assert(t_.fieldIndex(name) < 0 && "field declared twice");
  t_.fields.push_back({t_.code + ":" + name, traits});
  return *this;
}

TableBuilder& TableBuilder::autoNumber(std::string name) {
  field(std::move(name), longField());
  // field() has just appended this field, so back() is the one to mark.
  t_.fields.back().autoNumber = true;
  return *this;
}

TableBuilder& TableBuilder::blankKeyAllowed(std::string name) {
  int i = t_.fieldIndex(t_.code + ":" + name);
  assert(i >= 0 && "a declared field");
  t_.fields[static_cast<size_t>(i)].blankKeyAllowed = true;
  return *this;
}

// Components are kept as indexes into the table's fields, in key order, so the fields must be
// declared before the key that uses them.
TableBuilder& TableBuilder::key(std::string name, std::vector<std::string> fields, bool unique) {
  KeyDecl k{t_.code + ":" + name, {}, unique};
  for (const auto& f : fields) {
    int i = t_.fieldIndex(f);
    assert(i >= 0 && "key component is not a field of the table");
    k.fields.push_back(i);
  }
  t_.keys.push_back(std::move(k));
  return *this;
}

TableBuilder& TableBuilder::watched() {
  t_.watched = true;
  return *this;
}

TableDecl TableBuilder::build() const {
  assert(!t_.keys.empty() && "every table needs a primary key");
  // The first key declared serves as the primary key, hence it must be unique.
  assert(t_.keys.front().unique);
  return t_;
}

const Catalog& Catalog::instance() {
  // A static local is initialized once even when several threads arrive together. Order matters
  // inside: alias and relate look up their tables at the moment of the call, so those must already
  // be added.
  static const Catalog catalog = [] {
    Catalog c;
    declareFinancialTables(c);
    declareDimensionTables(c);
    declareBankTables(c);
    declareLookupTables(c);
    declareCashRegisterTables(c);
    declareCashRegisterLookupTables(c);
    declareCashRegisterRecordTables(c);
    declareCashConceptTables(c);
    declareRegisterListTables(c);
    declareSecurityTables(c);
    declareUtilityTables(c);
    declareDeferralTables(c);
    declareTransferTables(c);
    declareShiftTables(c);
    return c;
  }();
  return catalog;
}

const TableDecl& Catalog::table(std::string_view code) const {
  if (const TableDecl* t = find(code)) return *t;
  programmerError("no hay tabla " + std::string(code));
  // Reached when programmerError returns: the caller still gets a valid reference, to a table
  // without fields.
  return strayTable();
}

const TableDecl& Catalog::strayTable() {
  static const TableDecl stray = [] {
    TableDecl t;
    t.code = t.sqlName = "?";
    // One key without components, so that code taking the table's first key finds one.
    t.keys.push_back(KeyDecl{.name = "?", .fields = {}});
    return t;
  }();
  return stray;
}

const TableDecl* Catalog::find(std::string_view code) const {
  for (const auto& t : tables_)
    if (sameName(t.code, code)) return &t;
  return nullptr;
}

// The pointers refer to the catalog's own relations, in the order declared; the result is empty
// when there are none.
std::vector<const RelationDecl*> Catalog::childrenOf(std::string_view parentCode) const {
  std::vector<const RelationDecl*> out;
  for (const auto& r : relations_)
    if (sameName(r.parent, parentCode)) out.push_back(&r);
  return out;
}

std::vector<const RelationDecl*> Catalog::parentsOf(std::string_view childCode) const {
  std::vector<const RelationDecl*> out;
  for (const auto& r : relations_)
    if (sameName(r.child, childCode)) out.push_back(&r);
  return out;
}

void Catalog::add(TableDecl table) {
  assert(!find(table.code) && "table declared twice");
  tables_.push_back(std::move(table));
}

// The alias keeps the base's sqlName, so both codes reach the same database table, while field and
// key names take the new prefix: for A_IPF over IPF, "IPF:X" becomes "A_IPF:X". Key indexes stay
// right because the field order is unchanged. Relations are not copied; an alias needs its own.
void Catalog::alias(std::string aliasCode, std::string_view ofCode) {
  const TableDecl* base = find(ofCode);
  assert(base && !base->isAlias());
  TableDecl a = *base;
  a.code = aliasCode;
  auto rename = [&](std::string& name) { name = aliasCode + ":" + std::string(splitQualified(name).name); };
  for (auto& f : a.fields) rename(f.name);
  for (auto& k : a.keys) rename(k.name);
  add(std::move(a));
}

void Catalog::relate(RelationDecl relation) {
  // Used only by the assertions, which vanish when NDEBUG is defined; the attribute avoids
  // unused-variable warnings then.
  [[maybe_unused]] const TableDecl* parent = find(relation.parent);
  [[maybe_unused]] const TableDecl* child = find(relation.child);
  assert(parent && child && "relation between undeclared tables");
  for ([[maybe_unused]] const auto& [p, c] : relation.links)
    assert(parent->fieldIndex(p) >= 0 && child->fieldIndex(c) >= 0 && "relation link is not a field");
  relations_.push_back(std::move(relation));
}

}  // namespace kopa
