#pragma once
// Table declarations of the data module: each table is declared once, in platform/data/tables/.
// The database schema, record buffers, managers and views are all made from these declarations.
#include <kopa/rt/value.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kopa {

struct FieldDecl {
  std::string name;  // "TRF:COMPANIA"
  FieldTraits traits;
  bool autoNumber = false;  // a LONG the data module numbers on insert when it is 0 (last + 1)
  // A part of the primary key that may be stored blank (a tag a row need not carry): any other
  // key part a user types is never saved blank.
  bool blankKeyAllowed = false;
  std::string column() const;  // "COMPANIA": the SQL column
};

struct KeyDecl {
  std::string name;         // "TRF:TRFLLAVE"
  std::vector<int> fields;  // field indexes (0-based) of the components, in key order
  bool unique = true;
};

// A parent-child link: rows of `child` whose link fields equal the parent's.
// The data module refuses deleting a parent or changing its linked fields while children exist,
// and adding a child, or changing its link fields, while no parent row has them.
struct RelationDecl {
  std::string parent;                                      // "IPF"
  std::string child;                                       // "IPFR"
  std::vector<std::pair<std::string, std::string>> links;  // parent field, child field
  // A child whose link fields are all blank belongs to no parent, and is taken as it is.
  bool blankAllowed = false;
};

struct TableDecl {
  std::string code;      // "TRF", or an alias code such as "A_IPF"
  std::string sqlName;   // table in SQL: the code, or for an alias the code it stands for
  std::string description;  // Spanish name for messages ("Transacciones Financieras")
  std::vector<FieldDecl> fields;
  std::vector<KeyDecl> keys;  // keys[0] is the primary key: unique, identifies a row
  // Copies of its rows are kept (the security module's rights): every change of it, by any
  // process, changes Database::watchedVersion().
  bool watched = false;

  bool isAlias() const { return code != sqlName; }
  int fieldIndex(std::string_view name) const;  // -1 when absent; case-insensitive
  const KeyDecl* key(std::string_view name) const;  // case-insensitive
  const KeyDecl& primaryKey() const { return keys.front(); }
};

// Builder used by the declaration files: reads like the record layouts.
class TableBuilder {
public:
  TableBuilder(std::string code, std::string description);
  TableBuilder& field(std::string name, FieldTraits traits);  // "COMPANIA": the code is prefixed
  TableBuilder& fields(const std::vector<std::string>& names, FieldTraits traits);  // a run alike
  TableBuilder& autoNumber(std::string name);              // a LONG numbered on insert
  TableBuilder& blankKeyAllowed(std::string name);         // a key part that may be blank
  TableBuilder& key(std::string name, std::vector<std::string> fields, bool unique = true);
  TableBuilder& watched();
  TableDecl build() const;

private:
  TableDecl t_;
};

class Catalog {
public:
  static const Catalog& instance();  // every table of the module, declared on first use

  // A table of the module: an unknown code is a programmer error, and gets strayTable().
  const TableDecl& table(std::string_view code) const;
  const TableDecl* find(std::string_view code) const;   // case-insensitive; nullptr if absent
  const std::vector<TableDecl>& tables() const { return tables_; }
  const std::vector<RelationDecl>& relations() const { return relations_; }
  std::vector<const RelationDecl*> childrenOf(std::string_view parentCode) const;
  std::vector<const RelationDecl*> parentsOf(std::string_view childCode) const;

  // What a wrong table name gets, so that its caller can go on: no fields, a key of none.
  static const TableDecl& strayTable();

  // Declaration side (used by the table files).
  void add(TableDecl table);
  void alias(std::string aliasCode, std::string_view ofCode);  // second buffer on a table
  void relate(RelationDecl relation);

private:
  Catalog() = default;
  std::vector<TableDecl> tables_;
  std::vector<RelationDecl> relations_;
};

}  // namespace kopa
