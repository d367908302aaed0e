// The access rights of the transfer-reference windows: each names to the rights definition
// every one of its buttons and entries, in window order, so that no control escapes them.
#include "transfer_rows.h"

#include <kopa/rt/event.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

using Names = std::vector<std::string>;

class TransferRightsTest : public kopa2::testing::TransferTest, public ::testing::WithParamInterface<std::string> {
protected:
  Names buttonsAndEntries() {
    Names names;
    for (const auto& c : top().controls())
      if (c->kind() == ControlKind::Button || c->kind() == ControlKind::Entry) names.push_back(upper(c->name()));
    return names;
  }
};

TEST_P(TransferRightsTest, TheRightsDefinitionListsEveryButtonAndEntryInWindowOrder) {
  const std::string& procedure = GetParam();
  addMovement({});
  ui->answer(ButtonYes);
  open(procedure, procedure == "KOPA2:FRMMVTR" ? InsertRequest : 0, movementInBuffer("M1"), {"M1"});
  Names expected = buttonsAndEntries();
  ui->key(AltF12);
  ASSERT_EQ(top().procedure, "WAQ045");
  auto call = waq55::lastWaq045();
  ASSERT_TRUE(call);
  Names named;
  for (const auto& c : call->controls) named.push_back(upper(c.NOMBRECONTROL));
  EXPECT_EQ(named, expected);
  ui->press("?Close");
}

INSTANTIATE_TEST_SUITE_P(Windows, TransferRightsTest, ::testing::Values("KOPA2:FRMMVTR", "KOPA2:BRWMVTR"),
                         [](const auto& info) { return info.param.substr(6); });

}  // namespace
