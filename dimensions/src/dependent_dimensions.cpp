// LoadDependentDimensions and ApplyDependentChild: the values that depend on an accepted value
// (DTUP) fill the slots of their dimensions, one level deep.
#include <kopa2/reference_dimensions.h>

#include <kopa2/dimension_values.h>

#include <kopa/data/globals.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

namespace {
struct DependentValue {
  std::string company, dimension, code;
};
}  // namespace

bool ReferenceDimensions::remembers(const std::string& company, const std::string& owner,
                                    const std::string& dimension) const {
  for (const auto& r : remembered_)
    if (sameText(r.company, company) && sameText(r.owner, owner) && sameTextNoCase(r.dimension, dimension))
      return true;
  return false;
}

void ReferenceDimensions::loadDependents(const std::string& dimension, const std::string& parentCode) {
  glo::INDICE().set(clip(dimension));
  if (!FetchReferenceType(dimension) || field("TRC:HAS_DEPENDENTS").clipped() != "1") return;
  const std::string company = glo::CIAUSR().get();
  const std::string statement = "SELECT * FROM DTUP WHERE DTUP.COMPANIA = " + FNSQLFMT(clip(company)) + " AND " +
                                "DTUP.INDICEPAPA = " + FNSQLFMT(clip(dimension)) + " AND " +
                                "DTUP.CODIGOPAPA = " + FNSQLFMT(clip(parentCode));
  FileManager& dtup = Access("DTUP");
  dtup.UseFile();
  // A refused statement has nothing to fill the slots with.
  if (!setStatement(dtup, statement, StatementFailure::MessageAndStatement)) return;
  std::vector<DependentValue> rows;
  while (dtup.Next() == 0)
    rows.push_back({field("DTUP:COMPANIA").clipped(), field("DTUP:INDICE").clipped(), field("DTUP:CODIGO").clipped()});

  const std::string owner = config_.sourceOwner();
  for (const auto& row : rows) {
    std::optional<DimensionDefinition> d = checkDimension(row.dimension);
    if (!d || !remembers(row.company, owner, d->name)) continue;
    DimensionSlot* s = slotNamed(d->name);
    // Third parties are never dependent values; the child's own dependants are not filled.
    if (!s || s->thirdParty()) continue;
    value(*s) = row.code;
    bind(*s, d->name, d->scope);
  }
}

}  // namespace kopa2
