/*
 * Resolves a dimension name to its defined spelling and scope, and turns a code into the
 * description stored for it. A nonzero scope selects the per-company table DTX, zero the shared
 * table DTS; third-party names come from PRO. Each text is read from the table's buffer after a
 * successful lookup, and a failed one gives empty text.
 */
#include <kopa2/dimension_values.h>

#include <kopa2/description_row.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;

namespace {

// A key value for the description rows.
Value key(const std::string& text) {
  Value v(cstring(256));
  v = clip(text);
  return v;
}

}  // namespace

std::optional<DimensionDefinition> checkDimension(const std::string& dimension) {
  glo::INDICE().set(clip(dimension));
  // Names compare without regard to case; the values are kept under the defined one.
  std::string defined = clip(zulq::VERDTR(clip(dimension), 0));
  if (defined.empty()) return std::nullopt;
  // The global now holds the defined spelling in place of the caller's; for an unknown name it
  // keeps the clipped input.
  glo::INDICE().set(defined);
  // The scope comes from the DTR buffer as the check above left it, so no other DTR read may come
  // between.
  return DimensionDefinition{defined, static_cast<int>(field("DTR:PER_COMPANY").integer())};
}

// An unknown name keeps its clipped text and gets scope 0, which sends later lookups to the shared
// values.
DimensionDefinition definitionOf(const std::string& dimension) {
  return checkDimension(dimension).value_or(DimensionDefinition{clip(dimension), 0});
}

std::string dimensionValueList(int scope) { return scope ? "KOPA0:BRWDTX" : "KOPA0:BRWDTS"; }

std::string FetchCompanyDimensionValue(const std::string& dimension, const std::string& code) {
  if (!FetchDescriptionRow("DTX", "DTX:DTXLLAVE",
                           {{"DTX:COMPANIA", key(glo::CIAUSR().get())}, {"DTX:INDICE", key(dimension)},
                            {"DTX:CODIGO", key(code)}}))
    return "";
  return field("DTX:DESCRIPCION").clipped();
}

std::string FetchSharedDimensionValue(const std::string& dimension, const std::string& code) {
  if (!FetchDescriptionRow("DTS", "DTS:DTSLLAVE", {{"DTS:INDICE", key(dimension)}, {"DTS:CODIGO", key(code)}}))
    return "";
  return field("DTS:DESCRIPCION").clipped();
}

std::string describeDimensionValue(int scope, const std::string& dimension, const std::string& code) {
  return scope ? FetchCompanyDimensionValue(dimension, code) : FetchSharedDimensionValue(dimension, code);
}

std::string FetchThirdPartyName(const std::string& id) {
  if (!FetchDescriptionRow("PRO", "PRO:PROLLAVE", {{"PRO:IDTERCERO", key(id)}})) return "";
  return field("PRO:RAZONSOCIAL").clipped();
}

bool FetchReferenceType(const std::string& dimension) {
  return FetchDescriptionRow("TRC", "TRC:TRCLLAVE",
                             {{"TRC:COMPANIA", key(glo::CIAUSR().get())}, {"TRC:INDICE", key(dimension)}});
}

}  // namespace kopa2
