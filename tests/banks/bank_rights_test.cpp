// The access rights of the bank windows: each names to the rights definition exactly its
// buttons and entries, in window order, so that no control escapes the per-control rights.
#include <procedure_test.h>

#include <kopa/rt/event.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kopa;

using Names = std::vector<std::string>;

class BankRightsTest : public kopa2::testing::ProcedureTest, public ::testing::WithParamInterface<std::string> {
protected:
  // The names of the top window's buttons and entries in the order the window holds its controls;
  // other kinds are passed over.
  Names buttonsAndEntries() {
    Names names;
    for (const auto& c : top().controls())
      if (c->kind() == ControlKind::Button || c->kind() == ControlKind::Entry) names.push_back(c->name());
    return names;
  }
};

TEST_P(BankRightsTest, TheRightsDefinitionListsEveryButtonAndEntryInWindowOrder) {
  const std::string& procedure = GetParam();
  // Forms are opened for a new record, which needs no stored row; lists and pickers get request 0.
  bool form = procedure.rfind("KOPA2:FRM", 0) == 0;
  ui->answer(ButtonYes);
  open(procedure, form ? InsertRequest : 0);
  // Taken before the key is pressed, because WAQ045 is the top window afterwards.
  Names expected = buttonsAndEntries();
  ui->key(AltF12);
  ASSERT_EQ(top().procedure, "WAQ045");
  auto call = waq55::lastWaq045();
  ASSERT_TRUE(call);
  Names named;
  for (const auto& c : call->controls) named.push_back(c.NOMBRECONTROL);
  // Comparing whole lists catches a missing name, an extra one and a wrong order alike.
  EXPECT_EQ(named, expected);
  ui->press("?Close");
}

INSTANTIATE_TEST_SUITE_P(Windows, BankRightsTest,
                         ::testing::Values("KOPA2:BRWBCO", "KOPA2:FRMBCO", "KOPA2:FRMBCU", "KOPA2:FRMBCT",
                                           "KOPA2:SLCBCO", "KOPA2:BRWBCOA", "KOPA2:FRMBCOA", "KOPA2:SLCA_BCO",
                                           "KOPA2:FRMMNDC", "KOPA2:BRWMNDC"),
                         [](const auto& info) {
                           // Test names may not hold a colon, so the six characters of KOPA2: are
                           // cut, and underscores are dropped too: KOPA2:SLCA_BCO becomes SLCABCO.
                           std::string name = info.param.substr(6);
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

}  // namespace
