// The processes of a template line end to end: the list restricted to the line in the TRFI
// buffer, the form that attaches a process picked from the process browse, and the whole road
// from the transaction browse.
#include "pdr_rows.h"

#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

struct TemplateLine {
  std::string company = "01";
  std::string transaction = "T1";
  std::string concept_ = "C1";
  int item = 1;
};

class BrwTRFPTest : public ProcedureTest {
protected:
  // The override must call the base SetUp itself, and does so first so that the process rows are
  // added to a prepared fixture. Every test here starts with these three processes.
  void SetUp() override {
    ProcedureTest::SetUp();
    addProcess("P1", "Por centro", "Ccosto");
    addProcess("P2", "Por sucursal", "Sucursal");
    addProcess("P3", "Por tercero", "Tercero");
  }
  void addTemplateLine(const TemplateLine& l, const std::string& distribute = "1") {
    // Several lines may share a transaction, such as items 3 and 4 of T7, so the TRF row is stored
    // only if it is not there yet.
    addRowUnlessStored("TRF", {{"TRF:COMPANIA", l.company}, {"TRF:TRANSACCION", l.transaction}});
    addRow("TRFI", {{"TRFI:COMPANIA", l.company}, {"TRFI:TRANSACCION", l.transaction}, {"TRFI:IMPUTACION", l.concept_},
                    {"TRFI:ITEM", std::to_string(l.item)}, {"TRFI:PRIORIDAD", std::to_string(l.item)},
                    {"TRFI:IND_DISTRIBUIR", distribute}});
  }
  // A TRFP row repeats the four key parts of its line and adds the process, so the same process
  // can be attached to many lines.
  void attach(const TemplateLine& l, const std::string& process) {
    addRow("TRFP", {{"TRFP:COMPANIA", l.company}, {"TRFP:TRANSACCION", l.transaction}, {"TRFP:IMPUTACION", l.concept_},
                    {"TRFP:ITEM", std::to_string(l.item)}, {"TRFP:PROCESO", process}});
  }
  // Kopa2:BrwTRF leaves the highlighted template line in the TRFI buffer.
  void openFor(const TemplateLine& l) {
    // The browse takes no argument for its line; it reads the key from the TRFI buffer, which
    // therefore has to be filled before it starts.
    open("KOPA2:BRWTRFP", 0,
         rowInBuffer("TRFI", "TRFI:TRFILLAVE",
                     {{"TRFI:COMPANIA", l.company}, {"TRFI:TRANSACCION", l.transaction},
                      {"TRFI:IMPUTACION", l.concept_}, {"TRFI:ITEM", std::to_string(l.item)}}));
  }
  Texts listed(size_t column = 0) { return shownColumn(control("?Browse:1"), column); }
};

TEST_F(BrwTRFPTest, ListsOnlyTheProcessesOfTheLineWithTheirDescriptions) {
  TemplateLine line;
  // Each of these differs from the listed line in exactly one key part. Their rows all carry P3,
  // so a filter that ignored item, concept or company would show it.
  TemplateLine otherItem{.item = 2};
  TemplateLine otherConcept{.concept_ = "C2"};
  TemplateLine otherCompany{.company = "02"};
  addTemplateLine(line);
  addConcept({.code = "C1", .description = "Comisiones"});
  attach(line, "P2");
  attach(line, "P9");  // a process that no longer exists
  attach(line, "P1");
  // Rows of other lines, the lines themselves not stored.
  for (const TemplateLine& other : {otherItem, otherConcept, otherCompany})
    addRowUnchecked("TRFP", {{"TRFP:COMPANIA", other.company}, {"TRFP:TRANSACCION", other.transaction},
                             {"TRFP:IMPUTACION", other.concept_}, {"TRFP:ITEM", std::to_string(other.item)},
                             {"TRFP:PROCESO", "P3"}});
  openFor(line);
  EXPECT_EQ(top().title, "Procesos por Plantilla");
  // The processes were attached as P2, P9, P1 and must come out by code. P9 stays listed with a
  // blank description.
  EXPECT_EQ(listed(), (Texts{"P1", "P2", "P9"}));
  EXPECT_EQ(listed(1), (Texts{"Por centro", "Por sucursal", ""}));
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Comisiones");
  EXPECT_EQ(control("?TRFP:IMPUTACION").text, "C1");
}

TEST_F(BrwTRFPTest, CodesWithQuotesReachTheFilterQuotedAndMatchOnlyTheirOwnRows) {
  // Each text part of the key holds an apostrophe. If they were not doubled in the filter, the
  // transaction's text could end its literal early, and the OR '1'='1' part could let P2 of the
  // plain line in.
  TemplateLine quoted{.company = "0'1", .transaction = "T'1' OR '1'='1", .concept_ = "C'1"};
  TemplateLine plain;
  addTemplateLine(quoted);
  addTemplateLine(plain);
  attach(quoted, "P1");
  attach(plain, "P2");
  openFor(quoted);
  // An empty message list shows the filter was accepted by the database, so the single row is a
  // real match.
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(listed(), (Texts{"P1"}));
}

TEST_F(BrwTRFPTest, ALineWithoutProcessesShowsAnEmptyListAndInsertAttachesOneToTheLine) {
  TemplateLine line{.transaction = "T7", .item = 3};
  addTemplateLine(line);
  // A second line of the same transaction differs only in its item, so the stored 3 shows that the
  // form took the key from the highlighted line.
  addTemplateLine({.transaction = "T7", .item = 4});
  openFor(line);
  EXPECT_TRUE(listed().empty());
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  EXPECT_EQ(top().title, "Registro Procesos por Plantilla");
  ui->type("?TRFP:PROCESO", "P2");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRFP");
  EXPECT_EQ(listed(), (Texts{"P2"}));
  EXPECT_EQ(rows("SELECT COMPANIA, TRANSACCION, IMPUTACION, ITEM, PROCESO FROM TRFP"),
            (Rows{{"01", "T7", "C1", "3", "P2"}}));
}

TEST_F(BrwTRFPTest, ChangeAndDeleteActOnTheHighlightedProcessOfTheLine) {
  TemplateLine line;
  TemplateLine other{.item = 2};
  addTemplateLine(line);
  addTemplateLine(other);
  attach(line, "P1");
  attach(line, "P2");
  // Item 2 has P1 attached too, so deleting P1 from item 1 must leave that row alone. The final
  // table is item 1 with P3, changed from P2, and item 2 with P1.
  attach(other, "P1");
  openFor(line);
  ui->row("?Browse:1", 2);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  EXPECT_EQ(control("?TRFP:PROCESO").text, "P2");
  ui->type("?TRFP:PROCESO", "P3");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRFP");
  EXPECT_EQ(listed(), (Texts{"P1", "P3"}));
  ui->row("?Browse:1", 1);
  // The confirmation is answered in advance, since it appears during the press.
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  EXPECT_EQ(listed(), (Texts{"P3"}));
  EXPECT_EQ(rows("SELECT ITEM, PROCESO FROM TRFP ORDER BY ITEM, PROCESO"), (Rows{{"1", "P3"}, {"2", "P1"}}));
}

TEST_F(BrwTRFPTest, AFilterTheDatabaseRefusesIsReportedAndListsNoLinesProcesses) {
  TemplateLine line;
  addTemplateLine(line);
  attach(line, "P1");
  // Renaming a column used by the filter makes the database reject the statement while the table
  // keeps its row.
  exec("ALTER TABLE TRFP RENAME COLUMN IMPUTACION TO IMPUTACION_APARTE");
  // The destructor puts the column name back on every way out, including the early return of a
  // failed ASSERT, so the table does not stay altered.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE TRFP RENAME COLUMN IMPUTACION_APARTE TO IMPUTACION"); }
  } restore;
  openFor(line);
  // This has to be an ASSERT, because front() on an empty list is undefined.
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_NE(upper(ui->messages().front().request.text).find("IMPUTACION"), std::string::npos)
      << ui->messages().front().request.text;
  // A refused filter must show nothing; falling back to an unfiltered list would show P1.
  EXPECT_TRUE(listed().empty());
}

// The form ----------------------------------------------------------------------------------

TEST_F(BrwTRFPTest, TheFormShowsTheLinesTransactionAndConceptAndLooksTheProcessUp) {
  TemplateLine line;
  addTemplateLine(line);
  addConcept({.code = "C1", .description = "Comisiones"});
  // The update needs no condition, as the one template line above stored a single transaction.
  exec("UPDATE TRF SET DESCRIPCION = 'Pagos'");
  openFor(line);
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Pagos");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Comisiones");
  // P7 is not a stored process, so leaving the field opens the process browse in select mode.
  ui->type("?TRFP:PROCESO", "P7");
  ASSERT_EQ(top().procedure, "Kopa2:BrwPDR");
  EXPECT_TRUE(top().visible(top().number("?Select:2")));
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  // Closing the browse without choosing keeps the typed code and returns the focus to the field.
  // Typing the same code again must repeat the lookup and not accept it.
  EXPECT_EQ(control("?TRFP:PROCESO").text, "P7");
  EXPECT_EQ(top().focus(), top().number("?TRFP:PROCESO"));
  ui->type("?TRFP:PROCESO", "P7");
  ASSERT_EQ(top().procedure, "Kopa2:BrwPDR");
  // The browse opens sorted by code, so row 3 is P3, and that code replaces P7 in the form.
  ui->row("?Browse:1", 3);
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  EXPECT_EQ(control("?TRFP:PROCESO").text, "P3");
}

TEST_F(BrwTRFPTest, ALineWhoseTransactionAndConceptAreGoneShowsBlankDescriptions) {
  TemplateLine line;
  // Written by other means: the module never stores a line without its transaction.
  exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, ITEM) VALUES ('01', 'T1', 'C1', 1)");
  attach(line, "P1");
  openFor(line);
  // Both lookups find nothing here, and the browse and the form must then show blank descriptions.
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "");
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "");
}

// The road from the transaction browse --------------------------------------------------------

TEST_F(BrwTRFPTest, FromATransactionsLineDistributionAttachesAPickedProcessAndListsIt) {
  // The transaction is stored first, with its description; addTemplateLine then finds it and
  // leaves it as it is.
  addRow("TRF", {{"TRF:COMPANIA", "01"}, {"TRF:TRANSACCION", "T1"}, {"TRF:DESCRIPCION", "Pagos"}});
  addConcept({.code = "C1", .description = "Comisiones"});
  addConcept({.code = "C2", .description = "Intereses"});
  // The first line is not marked for distribution and the second is, so the button works only
  // after row 2 is highlighted.
  addTemplateLine({.concept_ = "C1", .item = 1}, "0");
  addTemplateLine({.concept_ = "C2", .item = 2}, "1");
  open("KOPA2:BRWTRF");
  ui->row("?List", 2);
  ui->press("?Button10");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRFP");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Intereses");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  // The lookup button opens the process browse without a code having been typed.
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwPDR");
  ui->tab("?CurrentTab", 2);  // by description: Por centro, Por sucursal, Por tercero
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFP");
  EXPECT_EQ(control("?TRFP:PROCESO").text, "P2");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRFP");
  EXPECT_EQ(listed(), (Texts{"P2"}));
  EXPECT_EQ(listed(1), (Texts{"Por sucursal"}));
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  // The stored key ends in C2 and 2, so the highlighted line was carried through both browses and
  // the form.
  EXPECT_EQ(rows("SELECT COMPANIA, TRANSACCION, IMPUTACION, ITEM, PROCESO FROM TRFP"),
            (Rows{{"01", "T1", "C2", "2", "P2"}}));
}

}  // namespace
