// The administrative-structure list: the dimension definitions that the concept of the template
// line in TRFI's buffer references, by name or by description, picked into DTR's buffer.
#include <template_line_test.h>

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// The fixture stores two concepts, REF and OTRO, with different references, so a list opened for
// REF that ignored the concept would also show Grupo.
class SlcDTRIPFRTest : public kopa2::testing::TemplateLineTest {
protected:
  void SetUp() override {
    TemplateLineTest::SetUp();
    // Names and descriptions sort in opposite ways on purpose: Ccosto comes before Proyecto, but
    // "Alcance del proyecto" comes before "Centro de Costo". The two tabs can therefore be told
    // apart by order alone.
    addDefinition("Ccosto", true, "Centro de Costo");
    addDefinition("Proyecto", false, "Alcance del proyecto");
    addDefinition("Area", false, "Area funcional");
    addDefinition("Grupo", false, "Grupo");
    addConceptWithReferences("REF", {"Ccosto", "Proyecto"});
    addConceptWithReferences("OTRO", {"Grupo"});
    // REF also references Area, but in a row with ORIGEN 'X'. The tests expect Area to be absent,
    // so a reference row by itself is not enough to be listed.
    exec("INSERT INTO IPFR (COMPANIA, IMPUTACION, INDICE, ORIGEN) VALUES ('01', 'REF', 'Area', 'X')");
  }

  // The caller leaves the template line in TRFI's buffer.
  void openFor(const std::string& lineConcept, int request = SelectRequest) {
    // The concept is captured by value, so the callback does not depend on the caller's argument
    // still being alive when it runs.
    open("KOPA2:SLCDTRIPFR", request, [lineConcept] {
      buffer("TRFI").clear();
      field("TRFI:COMPANIA") = "01";
      field("TRFI:IMPUTACION") = lineConcept;
    });
  }

  // Reads column 0 in display order, so comparing the result checks both content and sorting. The
  // window must be open, because the list pointer is dereferenced unchecked.
  Texts names() {
    Texts out;
    ListModel& l = *control("?Browse:1").list;
    for (size_t r = 0; r < l.rowCount(); ++r) out.push_back(l.cells(r).at(0));
    return out;
  }
};

TEST_F(SlcDTRIPFRTest, ListsExactlyTheDefinitionsTheConceptReferencesByNameOrByDescription) {
  openFor("REF");
  EXPECT_EQ(top().procedure, "Kopa2:SlcDTRIPFR");
  EXPECT_EQ(top().title, "Estructura Administrativa");
  EXPECT_EQ(names(), (Texts{"Ccosto", "Proyecto"}));
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(names(), (Texts{"Proyecto", "Ccosto"}));  // "Alcance..." before "Centro..."
  ui->tab("?CurrentTab", 1);
  EXPECT_EQ(names(), (Texts{"Ccosto", "Proyecto"}));
  ui->close();
}

TEST_F(SlcDTRIPFRTest, ThePickedDefinitionIsLeftInItsBufferWithTheCompletedResponse) {
  openFor("REF");
  // The key moves the highlight from Ccosto to Proyecto, so the pick below cannot pass by taking
  // the first row.
  ui->key('P', "?Browse:1");
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("DTR:INDICE"), "Proyecto");
  EXPECT_EQ(bufferField("DTR:DESCRIPCION"), "Alcance del proyecto");
}

TEST_F(SlcDTRIPFRTest, TheSelectButtonShowsOnlyForASelectRequest) {
  struct Case {
    int request;
    bool shown;
  };
  for (const Case& c : {Case{SelectRequest, true}, Case{NoRequest, false}}) {
    SCOPED_TRACE(c.request);
    // Each pass closes its window, so the next one starts with a fresh display, set before openFor
    // uses it.
    ui = std::make_unique<ScriptedDisplay>();
    openFor("REF", c.request);
    EXPECT_EQ(top().visible(top().number("?Select:2")), c.shown);
    ui->press("?Close");
    ASSERT_TRUE(closed());
    EXPECT_EQ(response(), CancelledResponse);
  }
}

TEST_F(SlcDTRIPFRTest, AConceptWithoutReferencesGivesAnEmptyList) {
  addConcept({.code = "SIN"});
  openFor("SIN");
  EXPECT_TRUE(names().empty());
  ui->press("?Close");
  EXPECT_EQ(response(), CancelledResponse);
}

}  // namespace
