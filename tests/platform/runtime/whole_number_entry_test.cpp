// Typed numbers that a whole-number field cannot hold are refused, never cut to its width.
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

namespace kopa {
namespace {

// Types a number into an entry control through Window::apply and checks what the bound field holds
// afterwards. Each case pairs a field type with the typed text and says whether it must be
// accepted; the one test body covers both outcomes, and the list at the end supplies the limits.
struct EntryCase {
  FieldTraits traits;
  std::string typed;
  bool accepted;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

class WholeNumberEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(WholeNumberEntry, ANumberOutsideTheFieldsRangeIsRefusedWithAMessage) {
  ControlDef entry;
  entry.name = "?N";
  entry.kind = ControlKind::Entry;
  entry.use = "N";
  entry.picture = "@n-12";
  WindowDef def{.id = "TEST", .controls = {entry}};
  Value field(GetParam().traits);
  // A known value other than zero, so a refused entry can be shown to have left the field
  // untouched.
  field = 7;
  Window window(def, [&field](const std::string&) { return &field; });
  std::string error;
  bool ok = window.apply({.kind = UserAction::Kind::Type, .control = 1, .text = GetParam().typed}, error);
  EXPECT_EQ(ok, GetParam().accepted) << error;
  if (ok) {
    EXPECT_EQ(field.str(), GetParam().typed);
  } else {
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(field.integer(), 7);
  }
}
// The refused numbers would still give a value if cut: 65537 keeps 1 in sixteen bits, 256 keeps 0
// in eight.
INSTANTIATE_TEST_SUITE_P(Types, WholeNumberEntry,
                         ::testing::Values(EntryCase{shortField(), "32767", true}, EntryCase{shortField(), "-32768", true},
                                           EntryCase{shortField(), "32768", false}, EntryCase{shortField(), "65537", false},
                                           EntryCase{byteField(), "255", true}, EntryCase{byteField(), "256", false},
                                           EntryCase{longField(), "2147483648", false}));

}  // namespace
}  // namespace kopa
