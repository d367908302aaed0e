#include "write_statement.h"

#include "text_util.h"

namespace kopa::detail {

namespace {

const TableDecl& tableOf(const std::string& code) { return Catalog::instance().table(code); }

// Whether a row of `t` meets `where`: the one query every check of a row's existence asks.
bool anyRow(const TableDecl& t, const std::string& where, Params& p) {
  bool found = false;
  forEachRow(Database::session(), "SELECT 1 FROM " + t.sqlName + " WHERE " + where + " LIMIT 1", p,
             [&](const soci::row&) {
               found = true;
               return false;
             });
  return found;
}

std::string fieldName(const std::string& qualified) { return std::string(splitQualified(qualified).name); }

// The side of a relation's links a row of one table holds: the parent's fields or the child's.
enum class Side { Parent, Child };
const std::string& linkField(const std::pair<std::string, std::string>& link, Side side) {
  return side == Side::Parent ? link.first : link.second;
}

// Whether `now` holds other link values on `side` than the row as read.
bool linksChanged(const RelationDecl& rel, Side side, const Record& read, const Record& now) {
  for (const auto& link : rel.links) {
    int i = now.table().fieldIndex(linkField(link, side));
    if (now.storedText(static_cast<size_t>(i)) != read.readText(static_cast<size_t>(i))) return true;
  }
  return false;
}

bool childLinksBlank(const RelationDecl& rel, const Record& row) {
  for (const auto& [p, c] : rel.links)
    if (!row[c].blank()) return false;
  return true;
}

// "P.BANCO = :p0 AND P.SUCURSAL = :p1": the parent rows of a child row (its link values as
// stored), on the parent's columns.
std::string parentRowsCondition(const RelationDecl& rel, const Record& child, Params& p) {
  const TableDecl& parent = tableOf(rel.parent);
  std::string out;
  for (const auto& [pf, cf] : rel.links) {
    if (!out.empty()) out += " AND ";
    out += parent.sqlName + "." + fieldName(pf) + " = " +
           p.addStored(child, static_cast<size_t>(child.table().fieldIndex(cf)));
  }
  return out;
}

// "C.BANCO = :p0 ...": the child rows of a parent row as it was read, on the child's columns.
std::string childRowsCondition(const RelationDecl& rel, const Record& parentRead, Params& p) {
  const TableDecl& child = tableOf(rel.child);
  std::string out;
  for (const auto& [pf, cf] : rel.links) {
    if (!out.empty()) out += " AND ";
    out += child.sqlName + "." + fieldName(cf) + " = " +
           p.addRead(parentRead, static_cast<size_t>(parentRead.table().fieldIndex(pf)));
  }
  return out;
}

// The parent relations a child row must satisfy: every declared parent, or, when the row as read
// is known, those whose link fields change. A relation that allows a blank link is skipped when
// the row's link fields are all blank.
std::vector<const RelationDecl*> parentsToCheck(const Record& row, const Record* read) {
  std::vector<const RelationDecl*> out;
  for (const RelationDecl* rel : Catalog::instance().parentsOf(row.table().sqlName)) {
    if (read && !linksChanged(*rel, Side::Child, *read, row)) continue;
    if (rel->blankAllowed && childLinksBlank(*rel, row)) continue;
    out.push_back(rel);
  }
  return out;
}

// The child relations whose rows hold the parent's key as read: all for a delete, those whose
// parent fields change for an update.
std::vector<const RelationDecl*> childrenToCheck(const Record& read, const Record* now) {
  std::vector<const RelationDecl*> out;
  for (const RelationDecl* rel : Catalog::instance().childrenOf(read.table().sqlName))
    if (!now || linksChanged(*rel, Side::Parent, read, *now)) out.push_back(rel);
  return out;
}

std::string relationsCondition(const WriteStatement& w, const Record& row, const Record& read, Params& p) {
  std::string out;
  for (const RelationDecl* rel : w.parents)
    out += " AND EXISTS (SELECT 1 FROM " + tableOf(rel->parent).sqlName + " WHERE " +
           parentRowsCondition(*rel, row, p) + ")";
  for (const RelationDecl* rel : w.children)
    out += " AND NOT EXISTS (SELECT 1 FROM " + tableOf(rel->child).sqlName + " WHERE " +
           childRowsCondition(*rel, read, p) + ")";
  return out;
}

// "COALESCE(A, '') = :p0 AND COALESCE(B, 0) = :p1 ...": the stored row holds every declared
// field as read, to the last blank (a NULL another program left reads blank or zero).
std::string sameRowCondition(const Record& read, Params& p) {
  const TableDecl& t = read.table();
  std::string out;
  for (size_t i = 0; i < t.fields.size(); ++i) {
    const FieldDecl& f = t.fields[i];
    std::string column = "COALESCE(" + f.column() + (f.traits.isText() ? ", '')" : ", 0)");
    out += " AND " + column + " = " + p.addRead(read, i);
  }
  return out;
}

bool sameAsRead(const Record& a, const Record& b, size_t i) {
  if (a[i].traits().type == FieldType::Real) return (*a.asRead())[i].real() == (*b.asRead())[i].real();
  return a.readText(i) == b.readText(i);
}

bool hasChildren(const RelationDecl& rel, const Record& parentRead) {
  Params p;
  return anyRow(tableOf(rel.child), childRowsCondition(rel, parentRead, p), p);
}

const RelationDecl* missingParent(const std::vector<const RelationDecl*>& parents, const Record& row) {
  for (const RelationDecl* rel : parents) {
    Params p;
    if (!anyRow(tableOf(rel->parent), parentRowsCondition(*rel, row, p), p)) return rel;
  }
  return nullptr;
}

std::string childLabel(const RelationDecl& rel) {
  const TableDecl& child = tableOf(rel.child);
  return child.description + " (" + child.code + ")";
}

DataStatus noParent(const RelationDecl& rel, const Record& row) {
  const TableDecl& parent = tableOf(rel.parent);
  std::string key;
  for (const auto& [pf, cf] : rel.links) {
    if (!key.empty()) key += ", ";
    std::string value = row[cf].clipped();
    key += fieldName(pf) + ": " + (value.empty() ? "en blanco" : value);
  }
  return {DataStatus::NoParent, "No se puede guardar el registro de " + row.table().description +
                                    ": no existe el registro de " + parent.description + " (" + parent.code +
                                    ") al que pertenece (" + key + ")."};
}

DataStatus hasChildrenStatus(const TableDecl& t, const RelationDecl& rel, bool deleting) {
  return {DataStatus::HasChildren, std::string(deleting ? "No se puede borrar el registro de "
                                                        : "No se puede cambiar la llave del registro de ") +
                                       t.description + ": tiene registros relacionados en " + childLabel(rel)};
}

DataStatus changedMeanwhile(const TableDecl& t, bool deleting) {
  std::string outcome = deleting ? "no se borró. Vuelva a leerlo antes de borrarlo."
                                 : "no se guardaron sus cambios. Cancele y vuelva a abrir el registro "
                                   "para ver sus datos actuales.";
  return {DataStatus::Changed,
          "Otro usuario cambió el registro de " + t.description + " después de que usted lo leyó: " + outcome};
}

}  // namespace

WriteStatement insertStatement(const Record& row) {
  const TableDecl& t = row.table();
  WriteStatement w{WriteStatement::Kind::Insert, {}, {}, parentsToCheck(row, nullptr), {},
                   std::vector<bool>(t.fields.size(), true)};
  bool pg = Database::isPostgres();
  std::string values;
  for (size_t i = 0; i < row.size(); ++i) {
    std::string placeholder = w.params.add(row[i]);
    // Selected values take no type from the columns they go to: each says its own.
    if (!w.parents.empty()) placeholder = "CAST(" + placeholder + " AS " + sqlType(t.fields[i].traits, pg) + ")";
    values += (i ? ", " : "") + placeholder;
  }
  w.sql = "INSERT INTO " + t.sqlName + " (" + columnList(t) + ") ";
  // A child goes in only together with its parents: one statement, no read before it.
  if (w.parents.empty()) {
    w.sql += "VALUES (" + values + ")";
    return w;
  }
  std::string parents = relationsCondition(w, row, row, w.params);
  w.sql += "SELECT " + values + " WHERE " + parents.substr(5);  // without the first " AND "
  return w;
}

WriteStatement updateStatement(const Record& row, const Record& read, bool compareRead,
                               const std::vector<std::string>& at) {
  const TableDecl& t = row.table();
  WriteStatement w{WriteStatement::Kind::Update, {}, {}, parentsToCheck(row, &read), childrenToCheck(read, &row),
                   std::vector<bool>(t.fields.size(), false)};
  std::string set;
  for (size_t i = 0; i < row.size(); ++i) {
    // Only what changed is written: a field left as read keeps what is stored, whole.
    if (compareRead && row.unchangedSinceRead(i)) continue;
    w.written[i] = true;
    set += (set.empty() ? "" : ", ") + t.fields[i].column() + " = " + w.params.add(row[i]);
  }
  // Nothing changed: the statement still proves the row is there as read.
  if (set.empty()) {
    std::string first = t.fields[static_cast<size_t>(t.primaryKey().fields.front())].column();
    set = first + " = " + first;
  }
  std::string where = positionCondition(t, at, w.params);
  if (compareRead) where += sameRowCondition(read, w.params);
  where += relationsCondition(w, row, read, w.params);
  w.sql = "UPDATE " + t.sqlName + " SET " + set + " WHERE " + where;
  return w;
}

WriteStatement deleteStatement(const Record& read, bool compareRead, const std::vector<std::string>& at) {
  const TableDecl& t = read.table();
  WriteStatement w{WriteStatement::Kind::Delete, {}, {}, {}, childrenToCheck(read, nullptr), {}};
  std::string where = positionCondition(t, at, w.params);
  if (compareRead) where += sameRowCondition(read, w.params);
  where += relationsCondition(w, read, read, w.params);
  w.sql = "DELETE FROM " + t.sqlName + " WHERE " + where;
  return w;
}

DataStatus whyNothingWritten(const WriteStatement& w, const Record& row, const Record& read,
                             const std::vector<std::string>& at) {
  const TableDecl& t = row.table();
  if (w.kind == WriteStatement::Kind::Insert) {
    if (const RelationDecl* rel = missingParent(w.parents, row)) return noParent(*rel, row);
    return {DataStatus::Refused, "No se agregó el registro de " + t.description};
  }
  bool deleting = w.kind == WriteStatement::Kind::Delete;
  std::optional<Record> now = readRow(t, at);
  if (!now) return gone(t);
  if (read.asRead())
    for (size_t i = 0; i < now->size(); ++i)
      if (!sameAsRead(*now, read, i)) return changedMeanwhile(t, deleting);
  for (const RelationDecl* rel : w.children)
    if (hasChildren(*rel, read)) return hasChildrenStatus(t, *rel, deleting);
  if (const RelationDecl* rel = missingParent(w.parents, row)) return noParent(*rel, row);
  return changedMeanwhile(t, deleting);
}

const KeyDecl* takenKey(const Record& row, const std::vector<std::string>* self) {
  const TableDecl& t = row.table();
  for (const auto& k : t.keys) {
    if (!k.unique) continue;
    if (self && std::all_of(k.fields.begin(), k.fields.end(),
                            [&](int i) { return row.unchangedSinceRead(static_cast<size_t>(i)); }))
      continue;
    Params p;
    std::string where = equalsCondition(t, k.fields, row, p);
    if (self) where += " AND NOT (" + positionCondition(t, *self, p) + ")";
    if (anyRow(t, where, p)) return &k;
  }
  return nullptr;
}

std::optional<Record> readRow(const TableDecl& t, const std::vector<std::string>& at) {
  Params p;
  std::vector<Record> rows;
  selectRecords(t, positionCondition(t, at, p), p, "", 1, rows);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

DataStatus duplicate(const TableDecl& t, const KeyDecl& k) {
  // Messages name the table's own key, also when written through an alias.
  std::string label = t.sqlName + ":" + std::string(k.name.substr(k.name.find(':') + 1));
  return {DataStatus::DuplicateKey, "Ya existe un registro con la misma llave en " + t.description + " (" + label + ")"};
}

DataStatus gone(const TableDecl& t) { return {DataStatus::NotFound, "El registro ya no existe en " + t.description}; }

}  // namespace kopa::detail
