// The access rights of the transfer-reference windows: each names to the rights definition
// every one of its buttons and entries, in window order, so that no control escapes them.
#include "transfer_rows.h"

#include <rights_definition.h>

#include <kopa/rt/event.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;

class TransferRightsTest : public TransferTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TransferRightsTest, TheRightsDefinitionListsEveryButtonAndEntryInWindowOrder) {
  const std::string& procedure = GetParam();
  addMovement({});
  ui->answer(ButtonYes);
  open(procedure, procedure == "KOPA2:FRMMVTR" ? InsertRequest : 0, movementInBuffer("M1"), {"M1"});
  std::vector<std::string> expected = buttonsAndEntries(top());
  ui->key(AltF12);
  ASSERT_EQ(top().procedure, "WAQ045");
  EXPECT_EQ(namedToRightsDefinition(), expected);
  ui->press("?Close");
}

INSTANTIATE_TEST_SUITE_P(Windows, TransferRightsTest, ::testing::Values("KOPA2:FRMMVTR", "KOPA2:BRWMVTR"),
                         [](const auto& info) { return info.param.substr(6); });

}  // namespace
