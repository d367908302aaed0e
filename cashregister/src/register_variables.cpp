#include "register_variables.h"

#include <kopa2/description_row.h>

#include <kopa/data/record.h>
#include <kopa/rt/picture.h>

namespace kopa2 {

using namespace kopa;

void ReadVariableDefinition() {
  FetchDescriptionRow("VGS", "VGS:VGSIDVARIABLE",
                      {{"VGS:IDVARIABLE", field("VGSD:IDVARIABLE")}, {"VGS:USO", field("VGSD:USO")}});
}

bool IsDateVariable() { return field("VGS:TIPO").clipped() == "Fecha"; }
bool IsNumberVariable() { return field("VGS:TIPO").clipped() == "Numerica"; }

double ValueNumber(const std::string& text) {
  std::string plain;
  for (char c : text)
    if (c != ',') plain += c;
  return readNumber(plain);
}

std::string NumberValueText(const std::string& text) {
  return formatNumber(ValueNumber(text), Picture::parse("@n12"));
}

std::string DateValueText(int64_t dayNumber) { return std::to_string(dayNumber); }

}  // namespace kopa2
