/*
 * Turns records and their catalog declarations into SQL conditions for a write, and into the texts
 * a user sees when one fails. parentsToCheck picks the relations that matter; the same list then
 * serves parentsCondition, which joins them for a single statement, and missingParent, which
 * queries them one by one. noParent words the relation found missing. Each p.add puts a value into
 * the Params and gives the placeholder for the text, so a condition and its Params must go to the
 * same statement.
 */
#include "write_checks.h"

#include "text_util.h"

namespace kopa::detail {

namespace {

const TableDecl& parentOf(const RelationDecl& rel) { return Catalog::instance().table(rel.parent); }

// Compares the child's side of the links only, as both records are rows of the child table; one
// differing field is enough.
bool childLinksChanged(const RelationDecl& rel, const Record& old, const Record& now) {
  for (const auto& [p, c] : rel.links)
    if (!(old[c] == now[c])) return true;
  return false;
}

// A partly filled link is not blank: BANCO filled with SUCURSAL blank gives false, so that parent
// is still checked.
bool childLinksBlank(const RelationDecl& rel, const Record& row) {
  for (const auto& [p, c] : rel.links)
    if (!row[c].blank()) return false;
  return true;
}

// "BANCO = :p0 AND SUCURSAL = :p1" on the parent's columns, with the child's link values.
std::string parentKeyCondition(const RelationDecl& rel, const Record& row, Params& p) {
  const TableDecl& parent = parentOf(rel);
  std::string out;
  for (const auto& [pf, cf] : rel.links) {
    if (!out.empty()) out += " AND ";
    // The parent's table name stands before the column, so that inside the EXISTS it cannot be
    // taken for a column of the row being written.
    out += parent.sqlName + "." + std::string(splitQualified(pf).name) + " = " + p.add(row[cf]);
  }
  return out;
}

std::string parentExists(const RelationDecl& rel, const Record& row, Params& p) {
  return "EXISTS (SELECT 1 FROM " + parentOf(rel).sqlName + " WHERE " + parentKeyCondition(rel, row, p) + ")";
}

}  // namespace

std::string sameRowCondition(const TableDecl& t, const Record& row, Params& p) {
  std::string out;
  for (size_t i = 0; i < t.fields.size(); ++i) {
    if (!out.empty()) out += " AND ";
    const FieldDecl& f = t.fields[i];
    // As the row reads into a buffer: NULL blank or zero, texts without trailing blanks (stored
    // so by this module, not always by other programs).
    std::string column = f.traits.isText() ? "COALESCE(RTRIM(" + f.column() + "), '')" : "COALESCE(" + f.column() + ", 0)";
    out += column + " = " + p.add(row[i]);
  }
  return out;
}

std::vector<const RelationDecl*> parentsToCheck(const Record& row, const Record* old) {
  std::vector<const RelationDecl*> out;
  for (const RelationDecl* rel : Catalog::instance().parentsOf(row.table().sqlName)) {
    // An update that keeps its links is not refused for a parent that was already missing.
    if (old && !childLinksChanged(*rel, *old, row)) continue;
    if (rel->blankAllowed && childLinksBlank(*rel, row)) continue;
    out.push_back(rel);
  }
  return out;
}

// Empty when there is no parent to check, so the caller must not join it with a bare AND.
std::string parentsCondition(const std::vector<const RelationDecl*>& parents, const Record& row, Params& p) {
  std::string out;
  for (const RelationDecl* rel : parents) {
    if (!out.empty()) out += " AND ";
    out += parentExists(*rel, row, p);
  }
  return out;
}

const RelationDecl* missingParent(const std::vector<const RelationDecl*>& parents, const Record& row) {
  for (const RelationDecl* rel : parents) {
    // New for each query, so that it binds just the values its own text names.
    Params p;
    bool found = false;
    forEachRow(Database::session(), "SELECT 1 FROM " + parentOf(*rel).sqlName + " WHERE " +
                                        parentKeyCondition(*rel, row, p) + " LIMIT 1",
               p, [&](const soci::row&) {
                 found = true;
                 return false;
               });
    if (!found) return rel;
  }
  return nullptr;
}

DataStatus noParent(const RelationDecl& rel, const Record& row) {
  const TableDecl& parent = parentOf(rel);
  std::string key;
  for (const auto& [pf, cf] : rel.links) {
    if (!key.empty()) key += ", ";
    // A blank value is spelled out, as in "BANCO: 12, SUCURSAL: en blanco", because the key would
    // otherwise seem cut off.
    std::string value = row[cf].clipped();
    key += std::string(splitQualified(pf).name) + ": " + (value.empty() ? "en blanco" : value);
  }
  return {DataStatus::NoParent, "No se puede guardar el registro de " + row.table().description +
                                    ": no existe el registro de " + parent.description + " (" + parent.code +
                                    ") al que pertenece (" + key + ")."};
}

DataStatus changedMeanwhile(const TableDecl& t, bool deleting) {
  std::string outcome = deleting ? "no se borró. Vuelva a leerlo antes de borrarlo."
                                 : "no se guardaron sus cambios. Cancele y vuelva a abrir el registro "
                                   "para ver sus datos actuales.";
  return {DataStatus::Changed,
          "Otro usuario cambió el registro de " + t.description + " después de que usted lo leyó: " + outcome};
}

}  // namespace kopa::detail
