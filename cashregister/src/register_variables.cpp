/*
 * Reads the definition of a register variable and converts its value between stored text and
 * number. ReadVariableDefinition has to run for the current VGSD row before the type tests,
 * because they look only at the VGS buffer. NumberValueText parses through ValueNumber, so text it
 * has already formatted is accepted again.
 */
#include "register_variables.h"

#include <kopa2/description_row.h>

#include <kopa/data/record.h>
#include <kopa/rt/picture.h>

namespace kopa2 {

using namespace kopa;

void ReadVariableDefinition() {
  // The key takes both the identifier and the use, so one identifier can have a separate
  // definition for each use.
  FetchDescriptionRow("VGS", "VGS:VGSIDVARIABLE",
                      {{"VGS:IDVARIABLE", field("VGSD:IDVARIABLE")}, {"VGS:USO", field("VGSD:USO")}});
}

bool IsDateVariable() { return field("VGS:TIPO").clipped() == "Fecha"; }
bool IsNumberVariable() { return field("VGS:TIPO").clipped() == "Numerica"; }

double ValueNumber(const std::string& text, bool* ok) {
  std::string plain;
  // "1,234" becomes "1234" before it is parsed.
  for (char c : text)
    if (c != ',') plain += c;
  return readNumber(plain, ok);
}

std::optional<std::string> NumberValueText(const std::string& text, std::string& error) {
  const Picture shown = Picture::parse("@n12");
  bool ok = false;
  double number = ValueNumber(text, &ok);
  // Blank text is not an error: it goes on to be formatted with the number readNumber gave for it.
  if (!ok && !clip(text).empty()) {
    error = "El valor debe ser numérico";
    return std::nullopt;
  }
  std::string out = formatNumber(number, shown);
  // Hashes mean that the picture overflowed: 1,234,567,890 needs thirteen characters with its
  // commas, one more than @n12 has.
  if (out.find('#') != std::string::npos) {
    error = "El valor no cabe en " + std::to_string(shown.width) + " caracteres";
    return std::nullopt;
  }
  return out;
}

std::string DateValueText(int64_t dayNumber) { return std::to_string(dayNumber); }

}  // namespace kopa2
