// The template-line form end to end: priming and numbering, the concept's defaults, the rules
// of the factor, the cost generation and the defaults check box, and the sign of the nature.
#include <template_line_test.h>

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Works on the lines of transaction T1 and compares three views of them: what the controls show,
// what the TRFI buffer holds and what the table stores. The first two can differ, since a drop
// list shows No or Costo where the buffer holds N or C. openLine takes the request, the
// transaction and, for a stored line, its item. Loops over cases replace ui on each pass so that
// every case starts with a fresh display.
class FrmTRFITest : public kopa2::testing::TemplateLineTest {
protected:
  void SetUp() override {
    TemplateLineTest::SetUp();
    addTransaction("T1", "Pagos");
  }
};

TEST_F(FrmTRFITest, TheFirstLineOfATransactionIsPrimedWithTheDefaults) {
  openLine(InsertRequest, "T1");
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(top().title, "Registro de Plantillas Financieras");
  EXPECT_EQ(text("?TRF:TRANSACCION"), "T1");
  EXPECT_EQ(text("?TRF:DESCRIPCION"), "Pagos");
  EXPECT_EQ(text("?TRFI:PRIORIDAD"), "1");
  EXPECT_EQ(text("?TRFI:ITEM"), "1");
  EXPECT_EQ(text("?TRFI:APLICARA"), "CxP");
  EXPECT_EQ(text("?TRFI:TP_FCT"), "No");
  EXPECT_EQ(control("?TRFI:IND_GEN").selected, 1);
  EXPECT_EQ(bufferField("TRFI:TP_GENC"), "");
  EXPECT_EQ(bufferField("TRFI:COMPANIA"), "01");
  EXPECT_EQ(bufferField("TRFI:TRANSACCION"), "T1");
  // The sign is derived from the nature, and no concept has brought one yet.
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "");
  // This global holds the line's company only while the form is open; the check after Cancel
  // expects it empty again.
  EXPECT_EQ(glo::CIA_TRC().get(), "01");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(glo::CIA_TRC().get(), "");
}

TEST_F(FrmTRFITest, ANewLineTakesTheHighestPriorityAndTheHighestItemPlusOne) {
  struct Case {
    std::vector<std::pair<int, int>> lines;  // priority, item
    std::string priority, item;
  };
  // The two maxima are taken separately and do not depend on the order of the lines. In the second
  // case the highest priority is 5 and the highest item 9, which gives 6 and 10; in the first, 5
  // and 3 give 6 and 4.
  for (const Case& c : {Case{{{1, 1}, {2, 2}, {5, 3}}, "6", "4"}, Case{{{1, 2}, {5, 9}, {3, 4}}, "6", "10"}}) {
    exec("DELETE FROM TRFI");
    for (size_t i = 0; i < c.lines.size(); ++i)
      addLine("T1", "C" + std::to_string(i), c.lines[i].first, c.lines[i].second);
    addTransaction("OTRA");
    addLine("OTRA", "X", 50, 50);  // another transaction's lines do not count
    SCOPED_TRACE(c.priority + "/" + c.item);
    ui = std::make_unique<ScriptedDisplay>();
    openLine(InsertRequest, "T1");
    EXPECT_EQ(text("?TRFI:PRIORIDAD"), c.priority);
    EXPECT_EQ(text("?TRFI:ITEM"), c.item);
    ui->press("?Cancel");
    // Removed so that the next pass can add OTRA again; its line goes with the DELETE at the top
    // of the loop.
    exec("DELETE FROM TRF WHERE TRANSACCION = 'OTRA'");
  }
}

TEST_F(FrmTRFITest, TheNumbersOfADeletedHighestLineAreTakenAgain) {
  addLine("T1", "A", 1, 1);
  addLine("T1", "B", 2, 2);
  ui->answer(ButtonYes);
  openLine(DeleteRequest, "T1", 2);
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // The numbers come from the lines that remain, not from a running counter. With 2/2 deleted the
  // highest are 1 and 1, so the new line gets 2/2 again.
  openLine(InsertRequest, "T1");
  EXPECT_EQ(text("?TRFI:PRIORIDAD"), "2");
  EXPECT_EQ(text("?TRFI:ITEM"), "2");
  ui->press("?Cancel");
}

TEST_F(FrmTRFITest, InsertWritesTheLineOfTheTransaction) {
  addConcept({.code = "PAGO", .nature = "CR", .description = "Pago a proveedor"});
  openLine(InsertRequest, "T1");
  ui->type("?TRFI:IMPUTACION", "PAGO");
  EXPECT_EQ(text("?IPF:DESCRIPCION"), "Pago a proveedor");
  EXPECT_EQ(text("?TRFI:NTZ"), "CR");
  // Nature CR shows as RESTA, and DB as SUMA in the tests below.
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "RESTA");
  ui->type("?TRFI:APLICARA", "Bancos");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // Besides what was typed, the row holds primed values that were never touched: priority and item
  // 1, factor type N and IND_GEN 1.
  EXPECT_EQ(rows("SELECT COMPANIA, TRANSACCION, IMPUTACION, PRIORIDAD, ITEM, APLICARA, NTZ, TP_FCT, IND_GEN FROM TRFI"),
            (std::vector<Texts>{{"01", "T1", "PAGO", "1", "1", "Bancos", "CR", "N", "1"}}));
}

// The imputation type is copied in every case, but the factor depends on the type and the
// withholding together. RETE is type C with withholding R, so its rate of 2.5 becomes the factor,
// with factor type P. COSTO is also type C, but its withholding N makes the factor 1 and leaves
// its rate of 7 unused.
TEST_F(FrmTRFITest, AChosenConceptBringsItsNatureImputationTypeAndFactor) {
  struct Case {
    Concept financialConcept;
    std::string factorType, factor;
    bool factorRequired;
  };
  const Case cases[] = {
      // A cost concept with a withholding rate: a percentage of that rate.
      {{.code = "RETE", .type = "C", .withholding = "R", .rate = 2.5}, "P", "2.5", true},
      {{.code = "IVA", .type = "C", .withholding = "A", .rate = 19}, "P", "19", true},
      // A cost concept of another withholding type: factor 1, factor type as it was.
      {{.code = "COSTO", .type = "C", .withholding = "N", .rate = 7}, "N", "1", false},
      // Not a cost concept: factor type and factor stay.
      {{.code = "NORMAL", .type = "N", .withholding = "R", .rate = 3}, "N", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.financialConcept.code);
    addConcept(c.financialConcept);
    ui = std::make_unique<ScriptedDisplay>();
    openLine(InsertRequest, "T1");
    ui->type("?TRFI:IMPUTACION", c.financialConcept.code);
    EXPECT_EQ(bufferField("TRFI:TP_IMPT"), c.financialConcept.type);
    EXPECT_EQ(bufferField("TRFI:NTZ"), "DB");
    EXPECT_EQ(text("?LOC:SUMA_RESTA"), "SUMA");
    EXPECT_EQ(bufferField("TRFI:TP_FCT"), c.factorType);
    EXPECT_EQ(bufferField("TRFI:FACTOR"), c.factor);
    // The entry opens and becomes required just in the cases that end with factor type P; with N
    // it stays closed, even where the factor is 1.
    EXPECT_EQ(usable("?TRFI:FACTOR"), c.factorRequired);
    EXPECT_EQ(required("?TRFI:FACTOR"), c.factorRequired);
    ui->press("?Cancel");
  }
}

// The sign beside the nature is the line's: a concept of another nature changes neither.
TEST_F(FrmTRFITest, ALineKeepsItsNatureAndItsSignWhenTheConceptChanges) {
  addConcept({.code = "DEBITO", .nature = "DB"});
  // The line is CR and the concept DB, so a nature taken over from the concept would turn RESTA
  // into SUMA.
  addLine("T1", "OTRO", 1, 1, "CR");
  openLine(ChangeRequest, "T1", 1);
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "RESTA");
  ui->type("?TRFI:IMPUTACION", "DEBITO");
  EXPECT_EQ(bufferField("TRFI:NTZ"), "CR");
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "RESTA");
  ui->press("?CallLookup");  // the concept picked again from its list
  // If the button has put another window on top, it is closed first, so that the sign is read from
  // the form.
  if (top().procedure != "Kopa2:FrmTRFI") ui->close();
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "RESTA");
  ui->type("?TRFI:NTZ", "CR");
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "RESTA");
  // Typing the nature itself is what moves the sign. Typing CR over CR above left it at RESTA.
  ui->type("?TRFI:NTZ", "DB");
  EXPECT_EQ(text("?LOC:SUMA_RESTA"), "SUMA");
  ui->press("?Cancel");
}

TEST_F(FrmTRFITest, TheSignIsShownOnOpeningOnlyForAChange) {
  addLine("T1", "C", 1, 1, "CR");
  struct Case {
    int request;
    std::string sign;
  };
  // The stored line is CR in all three cases, yet a view shows no sign. An insert has no nature to
  // derive one from.
  for (const Case& c : {Case{ChangeRequest, "RESTA"}, Case{ViewRequest, ""}, Case{InsertRequest, ""}}) {
    SCOPED_TRACE(c.request);
    ui = std::make_unique<ScriptedDisplay>();
    // An insert has no stored line to fetch, so it passes item 0.
    openLine(c.request, "T1", c.request == InsertRequest ? 0 : 1);
    EXPECT_EQ(text("?LOC:SUMA_RESTA"), c.sign);
    ui->press("?Cancel");
  }
}

TEST_F(FrmTRFITest, TheFactorEntryFollowsTheFactorTypeAndKeepsItsValue) {
  openLine(InsertRequest, "T1");
  EXPECT_FALSE(usable("?TRFI:FACTOR"));
  EXPECT_FALSE(enabled("?TRFI:FACTOR:Prompt"));
  ui->type("?TRFI:TP_FCT", "Porcentaje");
  ASSERT_TRUE(usable("?TRFI:FACTOR"));
  EXPECT_TRUE(enabled("?TRFI:FACTOR:Prompt"));
  EXPECT_TRUE(required("?TRFI:FACTOR"));
  ui->type("?TRFI:FACTOR", "12.5");
  // Going back to No closes the entry and drops the requirement, but 12.5 stays in the buffer.
  ui->type("?TRFI:TP_FCT", "No");
  EXPECT_FALSE(usable("?TRFI:FACTOR"));
  EXPECT_FALSE(required("?TRFI:FACTOR"));
  EXPECT_EQ(bufferField("TRFI:FACTOR"), "12.5");
  ui->type("?TRFI:TP_FCT", "Valor");
  EXPECT_TRUE(required("?TRFI:FACTOR"));
  ui->press("?Cancel");
}

TEST_F(FrmTRFITest, TheCostGenerationFollowsTheImputationType) {
  openLine(InsertRequest, "T1");
  EXPECT_FALSE(usable("?TRFI:TP_GENC"));
  ui->type("?TRFI:TP_IMPT", "Costo");
  ASSERT_TRUE(usable("?TRFI:TP_GENC"));
  EXPECT_EQ(bufferField("TRFI:TP_GENC"), "A");
  EXPECT_EQ(text("?TRFI:TP_GENC"), "Al Final");
  // Moves the value away from the default, so that the last step can tell a fresh A from a
  // remembered choice.
  ui->type("?TRFI:TP_GENC", "Proporcional");
  ui->type("?TRFI:TP_IMPT", "Normal");
  EXPECT_FALSE(usable("?TRFI:TP_GENC"));
  EXPECT_FALSE(enabled("?TRFI:TP_GENC:Prompt"));
  EXPECT_EQ(bufferField("TRFI:TP_GENC"), "");
  // Leaving Costo emptied the field, so coming back primes A again and not the Proporcional chosen
  // before.
  ui->type("?TRFI:TP_IMPT", "Costo");
  EXPECT_EQ(bufferField("TRFI:TP_GENC"), "A");
  ui->press("?Cancel");
}

// Only the flag 1 among these cases leaves the box usable. An empty flag and x count as zero, just
// like 0, and the form then also clears a mark that the line already had.
TEST_F(FrmTRFITest, TheDefaultsCheckBoxFollowsTheConceptsReferencesFlagReadAsANumber) {
  struct Case {
    std::string flag;
    bool enabled;
    std::string defaultsAfter;
  };
  for (const Case& c : {Case{"1", true, "1"}, Case{"0", false, "0"}, Case{"", false, "0"}, Case{"x", false, "0"}}) {
    SCOPED_TRACE("IND_REF '" + c.flag + "'");
    // The same concept code is stored again with another flag on each pass, so the earlier one has
    // to go first.
    exec("DELETE FROM IPF");
    exec("DELETE FROM TRFI");
    addConcept({.code = "C", .references = c.flag});
    addLine("T1", "C", 1, 1, "DB", "1");
    ui = std::make_unique<ScriptedDisplay>();
    openLine(ChangeRequest, "T1", 1);
    EXPECT_EQ(enabled("?TRFI:INDICEDEFAULT"), c.enabled);
    EXPECT_EQ(bufferField("TRFI:INDICEDEFAULT"), c.defaultsAfter);
    EXPECT_EQ(control("?TRFI:INDICEDEFAULT").selected, c.defaultsAfter == "1" ? 1 : 0);
    ui->press("?Cancel");
  }
}

TEST_F(FrmTRFITest, AStoredLineOpensWithItsCodesShownInTheDropLists) {
  // This concept is of the same kind as COSTO above, whose defaults set the factor to 1. The 2.5
  // stored in the line therefore shows whether OK applied them.
  addConcept({.code = "C", .type = "C", .withholding = "N"});
  exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, PRIORIDAD, ITEM, NTZ, APLICARA, TP_FCT, FACTOR, TP_IMPT, "
       "TP_GENC, INDICEDEFAULT, IND_GEN) VALUES ('01', 'T1', 'C', 3, 4, 'CR', 'Contabilidad', 'V', 2.5, 'C', 'P', "
       "'0', 0)");
  // The line is found by its item, 4, and not by its priority, 3.
  openLine(ChangeRequest, "T1", 4);
  EXPECT_EQ(text("?TRFI:APLICARA"), "Contabilidad");
  EXPECT_EQ(text("?TRFI:TP_FCT"), "Valor");
  // The entry shows four decimals, while the table gives the same value back as 2.5.
  EXPECT_EQ(text("?TRFI:FACTOR"), "2.5000");
  EXPECT_TRUE(usable("?TRFI:FACTOR"));
  EXPECT_EQ(text("?TRFI:TP_IMPT"), "Costo");
  EXPECT_EQ(text("?TRFI:TP_GENC"), "Proporcional");
  EXPECT_EQ(control("?TRFI:IND_GEN").selected, 0);
  ui->type("?TRFI:PRIORIDAD", "7");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(response(), CompletedResponse);
  // OK checks the concept again without taking its defaults over the line's.
  EXPECT_EQ(rows("SELECT PRIORIDAD, ITEM, TP_FCT, FACTOR, TP_GENC FROM TRFI"),
            (std::vector<Texts>{{"7", "4", "V", "2.5", "P"}}));
}

TEST_F(FrmTRFITest, AnUnknownConceptWhoseListIsLeftKeepsTheTypedCodeAndAppliesNothing) {
  addConcept({.code = "COSTO", .type = "C", .nature = "CR", .withholding = "R", .rate = 4});
  openLine(InsertRequest, "T1");
  ui->type("?TRFI:IMPUTACION", "COSTO");
  // COSTO has just set the factor type to P. Putting it back to N makes it visible if the unknown
  // code were to apply those defaults again.
  ui->type("?TRFI:TP_FCT", "No");
  ui->type("?TRFI:IMPUTACION", "NADA");
  // The unknown code can bring up the concept list. Closing it without a choice returns to the
  // form, with the focus still on the concept entry.
  if (ui->top() && top().procedure == "Kopa2:BrwIPF") ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:IMPUTACION"), "NADA");
  EXPECT_EQ(top().focus(), top().number("?TRFI:IMPUTACION"));
  EXPECT_EQ(bufferField("TRFI:TP_FCT"), "N");
  EXPECT_EQ(text("?IPF:DESCRIPCION"), "");
  ui->press("?Cancel");
}

TEST_F(FrmTRFITest, APickedConceptBringsItsDefaultsAndALeftListLeavesTheLineAsItWas) {
  addConcept({.code = "A", .description = "Normal"});
  addConcept({.code = "Z", .type = "C", .nature = "CR", .withholding = "R", .rate = 9, .description = "Retención"});
  // The nature is stored empty so that the picked concept can fill it; a line that already has one
  // keeps it, as tested above.
  addLine("T1", "A", 1, 1, "");
  openLine(ChangeRequest, "T1", 1);
  // The line's nature, imputation type, factor type and factor.
  auto defaults = [this] {
    return Texts{bufferField("TRFI:NTZ"), bufferField("TRFI:TP_IMPT"), bufferField("TRFI:TP_FCT"),
                 bufferField("TRFI:FACTOR")};
  };
  struct Case {
    std::string button, lineConcept, description;
    Texts defaults;
  };
  // The list reads Z into the concept buffer either way.
  for (const Case& c : {Case{"?Close", "A", "Normal", {"", "N", "N", "0"}},
                        Case{"?Select:2", "Z", "Retención", {"CR", "C", "P", "9"}}}) {
    SCOPED_TRACE(c.button);
    ui->press("?CallLookup");
    ASSERT_EQ(top().procedure, "Kopa2:BrwIPF");
    // Row 2 is Z, after A. Moving to it before Close as well shows that a row merely highlighted
    // does not reach the line.
    ui->row("?Browse:1", 2);
    ui->press(c.button);
    ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
    EXPECT_EQ(text("?TRFI:IMPUTACION"), c.lineConcept);
    EXPECT_EQ(text("?IPF:DESCRIPCION"), c.description);
    EXPECT_EQ(defaults(), c.defaults);
  }
  // Z is a cost concept, so picking it also primes the cost generation, as typing Costo does.
  EXPECT_EQ(bufferField("TRFI:TP_GENC"), "A");
  ui->press("?Cancel");
}

TEST_F(FrmTRFITest, TheTransactionBrowseInsertsAndChangesLinesThroughTheForm) {
  addConcept({.code = "PAGO"});
  addLine("T1", "PAGO", 3, 5);
  open("KOPA2:BRWTRF");
  ui->row("?Browse:1", 1);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRF:TRANSACCION"), "T1");
  // The stored line is 3/5, so the new one is primed with 4 and 6.
  EXPECT_EQ(text("?TRFI:PRIORIDAD"), "4");
  EXPECT_EQ(text("?TRFI:ITEM"), "6");
  ui->type("?TRFI:IMPUTACION", "PAGO");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF") << ui->lastMessage();
  EXPECT_EQ(control("?List").list->rowCount(), 2u);
  // Row 1 is the older line, item 5, as the form confirms once it opens.
  ui->row("?List", 1);
  ui->press("?Change");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:ITEM"), "5");
  ui->type("?TRFI:PRIORIDAD", "9");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF") << ui->lastMessage();
  // Ordered by item, the changed line stays first with its new priority of 9, and the inserted one
  // keeps 4/6: a change gives no new numbers.
  EXPECT_EQ(rows("SELECT PRIORIDAD, ITEM FROM TRFI ORDER BY ITEM"), (std::vector<Texts>{{"9", "5"}, {"4", "6"}}));
  ui->close();
}

TEST_F(FrmTRFITest, ViewModeShowsTheLineAndOkClosesWithoutWriting) {
  addLine("T1", "C", 1, 1);
  openLine(ViewRequest, "T1", 1);
  // Typed so that a write on OK would show as 9 in the table, where 1 has to remain.
  ui->type("?TRFI:PRIORIDAD", "9");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT PRIORIDAD FROM TRFI"), (std::vector<Texts>{{"1"}}));
}

}  // namespace
