// The third-party slot ("Tercero"): its values are third parties, described by their name,
// looked up and picked by PRO:IDTERCERO, required unless "TRFI:TerceroNoREQ" reads 1.
#include <template_line_test.h>

#include <kopa/data/record.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

class ThirdPartyDimensionTest : public kopa2::testing::TemplateLineTest {
protected:
  void SetUp() override {
    TemplateLineTest::SetUp();
    addTransaction("T1");
    addDefinition("Tercero", false);
    addThirdParty("900", "Proveedor Uno", "ALT900");
    addThirdParty("901", "Proveedor Dos", "ALT901");
    addConceptWithReferences("REF", {"Tercero"});
  }

  // A stored line of concept REF with its defaults on; the thread's PRO buffer holds another
  // party, as it would after some earlier read.
  void openLineOf(const std::string& party) {
    addLine("T1", "REF", 1, 1, "DB", "1");
    exec("UPDATE TRFI SET IDTERCERO = " + quoted(party));
    open("KOPA2:FRMTRFI", ChangeRequest, [prime = inBuffers("T1", 1)] {
      prime();
      buffer("PRO").clear();
      field("PRO:IDTERCERO") = "901";
      field("PRO:RAZONSOCIAL") = "Proveedor Dos";
    });
    referencesTab();
  }
};

TEST_F(ThirdPartyDimensionTest, TheSlotShowsTheNameOfItsOwnPartyAndBlankForAnUnknownOne) {
  struct Case {
    std::string party, name;
  };
  for (const Case& c : {Case{"900", "Proveedor Uno"}, Case{"999", ""}}) {
    SCOPED_TRACE(c.party);
    exec("DELETE FROM TRFI");
    ui = std::make_unique<ScriptedDisplay>();
    openLineOf(c.party);
    ASSERT_TRUE(usable("?TRFI:IDTERCERO"));
    EXPECT_EQ(text("?LOC:DSCTERCERO"), c.name);
    ui->press("?Cancel");
  }
}

TEST_F(ThirdPartyDimensionTest, APickedPartyIsStoredByTheCodeTheEntryChecks) {
  openLineOf("");
  ui->press("?Button16");
  ASSERT_EQ(top().procedure, "Kopa1:SlcPRO");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:IDTERCERO"), "901");
  EXPECT_EQ(text("?LOC:DSCTERCERO"), "Proveedor Dos");
  // OK checks the entry again: the picked code passes.
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT IDTERCERO FROM TRFI"), (std::vector<Texts>{{"901"}}));
}

TEST_F(ThirdPartyDimensionTest, ATypedPartyIsCheckedByItsCode) {
  openLineOf("");
  ui->type("?TRFI:IDTERCERO", "900");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?LOC:DSCTERCERO"), "Proveedor Uno");
  // The second code is not the party's code.
  ui->type("?TRFI:IDTERCERO", "ALT901");
  ASSERT_EQ(top().procedure, "Kopa1:SlcPRO");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:IDTERCERO"), "ALT901");
  EXPECT_EQ(top().focus(), top().number("?TRFI:IDTERCERO"));
  ui->press("?Cancel");
}

TEST_F(ThirdPartyDimensionTest, TheSlotIsRequiredUnlessTheSystemVariableReadsOne) {
  struct Case {
    std::string variable;  // "" : never set, created with its default "0"
    bool required;
  };
  for (const Case& c : {Case{"", true}, Case{"0", true}, Case{"1", false}, Case{"2", true}}) {
    SCOPED_TRACE("TRFI:TerceroNoREQ '" + c.variable + "'");
    exec("DELETE FROM TRFI");
    exec("DELETE FROM VSV");
    if (!c.variable.empty()) setSystemVariable("TRFI:TerceroNoREQ", c.variable);
    ui = std::make_unique<ScriptedDisplay>();
    openLineOf("");
    EXPECT_EQ(required("?TRFI:IDTERCERO"), c.required);
    ui->press("?OK");
    EXPECT_EQ(closed(), !c.required);
    if (!closed()) {
      EXPECT_EQ(top().procedure, "Kopa1:SlcPRO");  // the blank required party is looked for
      ui->press("?Close");
      ui->press("?Cancel");
    }
  }
}

}  // namespace
