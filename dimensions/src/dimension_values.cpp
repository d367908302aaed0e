#include <kopa2/dimension_values.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;

namespace {

// Reads a row by key after clearing the buffer and priming the key; a miss leaves it cleared.
bool fetchCleared(const std::string& table, const std::string& key,
                  std::initializer_list<std::pair<const char*, std::string>> primes) {
  FileManager& fm = Access(table);
  fm.UseFile();
  fm.buffer().clear();
  for (const auto& [name, value] : primes) field(name) = clip(value);
  if (fm.TryFetch(key) == 0) return true;
  fm.buffer().clear();
  return false;
}

}  // namespace

std::optional<DimensionDefinition> checkDimension(const std::string& dimension) {
  glo::INDICE().set(clip(dimension));
  // Names compare without regard to case; the values are kept under the defined one.
  std::string defined = clip(zulq::VERDTR(clip(dimension), 0));
  if (defined.empty()) return std::nullopt;
  glo::INDICE().set(defined);
  return DimensionDefinition{defined, static_cast<int>(field("DTR:PER_COMPANY").integer())};
}

DimensionDefinition definitionOf(const std::string& dimension) {
  return checkDimension(dimension).value_or(DimensionDefinition{clip(dimension), 0});
}

std::string dimensionValueList(int scope) { return scope ? "KOPA0:BRWDTX" : "KOPA0:BRWDTS"; }

std::string FetchCompanyDimensionValue(const std::string& dimension, const std::string& code) {
  if (!fetchCleared("DTX", "DTX:DTXLLAVE",
                    {{"DTX:COMPANIA", glo::CIAUSR().get()}, {"DTX:INDICE", dimension}, {"DTX:CODIGO", code}}))
    return "";
  return field("DTX:DESCRIPCION").clipped();
}

std::string FetchSharedDimensionValue(const std::string& dimension, const std::string& code) {
  if (!fetchCleared("DTS", "DTS:DTSLLAVE", {{"DTS:INDICE", dimension}, {"DTS:CODIGO", code}})) return "";
  return field("DTS:DESCRIPCION").clipped();
}

std::string describeDimensionValue(int scope, const std::string& dimension, const std::string& code) {
  return scope ? FetchCompanyDimensionValue(dimension, code) : FetchSharedDimensionValue(dimension, code);
}

std::string FetchThirdPartyName(const std::string& id) {
  if (!fetchCleared("PRO", "PRO:PROLLAVE", {{"PRO:IDTERCERO", id}})) return "";
  return field("PRO:RAZONSOCIAL").clipped();
}

bool FetchReferenceType(const std::string& dimension) {
  return fetchCleared("TRC", "TRC:TRCLLAVE", {{"TRC:COMPANIA", glo::CIAUSR().get()}, {"TRC:INDICE", dimension}});
}

}  // namespace kopa2
