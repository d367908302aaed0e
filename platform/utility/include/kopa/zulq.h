#pragma once
// The utility module: SQL literals, the dimension check, system variables and entity variables.
#include <string>
#include <string_view>

namespace kopa {
class ErrorClass;
class INIClass;
}

namespace kopa::zulq {

void INIT(ErrorClass* errors, INIClass* settings);
void KILL();

// The complete SQL literal for a text: quotes included, every quote doubled, a NUL ends the text.
std::string FNSQLFMT(std::string_view value);
// "COLUMN LIKE '<text>%' ESCAPE '!'": the rows whose column starts with the text, every "%", "_"
// and "!" of the text matched as itself, alike on every database.
std::string LikeStartsWith(std::string_view column, std::string_view text);
// Non-blank when the dimension applies (its DTR row is then in the DTR buffer); blank otherwise.
std::string VERDTR(std::string_view dimension, int flag);
// A system variable's value, created with its default on first read.
std::string LEERVSV(std::string_view name, int flag, std::string_view description,
                    std::string_view type, std::string_view defaultValue);
// Non-zero when the entity's variable values exist in VGSD, one per VGS variable (created).
int CREARVGSD(std::string_view entity, std::string_view identifier);

}  // namespace kopa::zulq
