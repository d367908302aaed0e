#pragma once
// The variables of a register: each value row of VGSD with its definition in VGS, whose type
// says how the value text reads ("Fecha": a day number, "Numerica": a number shown @n12, any
// other type: free text; the type compared with case, trailing blanks ignored).
#include <cstdint>
#include <optional>
#include <string>

namespace kopa2 {

// The definition of the value row in the VGSD buffer into the VGS buffer; a missing one leaves
// it clear (blank description, no type).
void ReadVariableDefinition();
bool IsDateVariable();    // of the definition in the VGS buffer
bool IsNumberVariable();

// The number a value text stands for; the group commas of a value already shown @n12 are read
// over, so that reading it again gives the same number.
double ValueNumber(const std::string& text, bool* ok = nullptr);
// The number @n12; nullopt with a Spanish message in `error` when the text is no number or its
// number does not fit the twelve characters (it would be kept as hashes and read back as 0).
std::optional<std::string> NumberValueText(const std::string& text, std::string& error);
std::string DateValueText(int64_t dayNumber);           // the day number as decimal digits

}  // namespace kopa2
