// What is typed must fit the field behind the entry, not only the entry's picture: a value the
// field cannot hold is refused with a message naming the limit, never cut or zeroed.
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

namespace kopa {
namespace {

struct EntryCase {
  ControlKind kind;
  std::string picture;
  FieldTraits traits;
  std::string typed;
  std::string error;  // empty: accepted and held as typed
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.picture << " \"" << c.typed << "\""; }

// A window of one control "?N" on the variable "N".
WindowDef oneControl(ControlKind kind, const std::string& picture) {
  ControlDef c;
  c.name = "?N";
  c.kind = kind;
  c.use = "N";
  c.picture = picture;
  return WindowDef{.id = "TEST", .controls = {c}};
}

class EntryFitsField : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryFitsField, AValueTheFieldCannotHoldIsRefusedWithItsLimit) {
  const EntryCase& c = GetParam();
  WindowDef def = oneControl(c.kind, c.picture);
  Value field(c.traits);
  field = "7";
  Window window(def, [&field](const std::string&) { return &field; });
  std::string error;
  bool ok = window.apply({.kind = UserAction::Kind::Type, .control = 1, .text = c.typed}, error);
  EXPECT_EQ(ok, c.error.empty()) << error;
  if (ok) {
    EXPECT_EQ(field.clipped(), c.typed);
  } else {
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(field.clipped(), "7");
  }
}

const std::string k16(16, 'X'), k17(17, 'X');

INSTANTIATE_TEST_SUITE_P(
    Fields, EntryFitsField,
    ::testing::Values(
        // Whole numbers within their type's range.
        EntryCase{ControlKind::Entry, "@n-12", shortField(), "32767", ""},
        EntryCase{ControlKind::Entry, "@n-12", shortField(), "-32768", ""},
        EntryCase{ControlKind::Entry, "@n-12", shortField(), "32768", "El valor debe estar entre -32768 y 32767"},
        EntryCase{ControlKind::Entry, "@n-12", byteField(), "255", ""},
        EntryCase{ControlKind::Entry, "@n-12", byteField(), "256", "El valor debe estar entre 0 y 255"},
        EntryCase{ControlKind::Entry, "@n-12", longField(), "2147483648",
                  "El valor debe estar entre -2147483648 y 2147483647"},
        // A text picture wider than its field: the field's width is the limit.
        EntryCase{ControlKind::Entry, "@s20", cstring(17), k16, ""},
        EntryCase{ControlKind::Entry, "@s20", cstring(17), k17, "El valor no puede tener más de 16 caracteres"},
        EntryCase{ControlKind::Entry, "@s20", fixedString(4), "ABCDE", "El valor no puede tener más de 4 caracteres"},
        EntryCase{ControlKind::Entry, "", cstring(3), "ABC", "El valor no puede tener más de 2 caracteres"},
        EntryCase{ControlKind::TextBox, "", cstring(6), "ABCDEF", "El valor no puede tener más de 5 caracteres"},
        EntryCase{ControlKind::Combo, "@s10", cstring(4), "ABCD", "El valor no puede tener más de 3 caracteres"},
        // A number kept in a text field must fit the text.
        EntryCase{ControlKind::Entry, "@n12", cstring(6), "12345", ""},
        EntryCase{ControlKind::Entry, "@n12", cstring(6), "123456", "El valor no cabe en 5 caracteres"},
        // The picture still refuses what it cannot show, whatever the field holds.
        EntryCase{ControlKind::Entry, "@n12", realField(2), "1234567890123", "El valor no cabe en 12 caracteres"},
        EntryCase{ControlKind::Entry, "@s5", cstring(41), "ABCDEF", "El valor no puede tener más de 5 caracteres"}));

// What an entry shows may be shorter than what its field holds; typing it again (Enter on an
// untouched entry) keeps the whole value.
TEST(EntryShownAgain, TypingWhatTheEntryShowsKeepsTheWholeValue) {
  struct Case {
    std::string picture;
    FieldTraits traits;
    std::string held;
  } cases[] = {{"@s5", cstring(31), "Banco de la Republica"}, {"@n10.2", realField(4), "2.675"}};
  for (const Case& c : cases) {
    WindowDef def = oneControl(ControlKind::Entry, c.picture);
    Value field(c.traits);
    field = c.held;
    Window window(def, [&field](const std::string&) { return &field; });
    window.display(0);
    const std::string shown = window.control(1).text;
    ASSERT_NE(shown, c.held) << c.picture;
    std::string error;
    ASSERT_TRUE(window.apply({.kind = UserAction::Kind::Type, .control = 1, .text = shown}, error)) << error;
    window.update(0);
    EXPECT_EQ(field.clipped(), c.held) << c.picture;
  }
}

}  // namespace
}  // namespace kopa
