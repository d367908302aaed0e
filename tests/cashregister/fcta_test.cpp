// Invoice attachments end to end: numbering after the invoice's highest attachment, what a new
// attachment takes from its invoice, the lists of one invoice and the selection list.
#include "cash_rows.h"

#include <kopa/data/database.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/rt/scripted_display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::addRow;
using kopa2::testing::shownColumn;
using kopa2::testing::Texts;

// Checks how attachments are numbered within their invoice and what the form, the list and the
// selection list do with them. SetUp fixes today's date and stores two invoices. The invoice
// reaches the procedures through the FCT buffer, so open() gets a function from invoice() that
// fills it first. Results are read from FCTA ordered by number, so the last row is the highest
// attachment.
constexpr int64_t kToday = 80000;

class FCTATest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // Stored attachments carry the date 70000, so 80000 in a row can only come from a new insert.
    ui->setToday(kToday);
    addInvoice("F-1", "FV-100");
    addInvoice("F-2", "FV-200");
  }
  void addInvoice(const std::string& cns, const std::string& number) {
    addRow("FCT", {{"FCT:CNS", cns}, {"FCT:COMPANIA", "01"}, {"FCT:CLASE", "C"}, {"FCT:N_FACTURA", number}});
  }
  // The reference is "REF F-1" and not the invoice number FV-100, which tells a stored row from
  // one the form filled in.
  void addAttachment(const std::string& invoice, int number, const std::string& text) {
    addRow("FCTA", {{"FCTA:CNSFCT", invoice}, {"FCTA:CNS", std::to_string(number)}, {"FCTA:FECHA", "70000"},
                    {"FCTA:REFERENCIA", "REF " + invoice}, {"FCTA:ANEXO", text}});
  }
  // The invoice a caller leaves in the FCT buffer.
  static std::function<void()> invoice(const std::string& cns) {
    // The code is captured by value because the function runs later, inside the procedure's start,
    // when the caller's string may be gone. The ASSERT works here since the lambda returns
    // nothing, but it leaves only the lambda, not the test.
    return [cns] {
      buffer("FCT").clear();
      field("FCT:CNS") = cns;
      ASSERT_EQ(Access("FCT").Fetch("FCT:FCTLLAVE"), 0);
    };
  }
  // Does not check the outcome: a refused insert would leave the form open, so callers assert
  // closed() before reading the table.
  void insertAttachment(const std::string& cns, const std::string& text) {
    open("KOPA2:FRMFCTA", InsertRequest, invoice(cns));
    ui->type("?FCTA:ANEXO", text);
    ui->press("?OK");
  }
  std::vector<Texts> attachmentsOf(const std::string& cns) {
    return rows("SELECT CNS, FECHA, REFERENCIA, ANEXO FROM FCTA WHERE CNSFCT = '" + cns + "' ORDER BY CNS");
  }
};

TEST_F(FCTATest, TheFirstAttachmentIsNumberOneDatedTodayWithTheInvoicesNumber) {
  insertAttachment("F-1", "Copia del contrato");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(attachmentsOf("F-1"), (std::vector<Texts>{{"1", std::to_string(kToday), "FV-100", "Copia del contrato"}}));
}

TEST_F(FCTATest, ANewAttachmentFollowsTheHighestOfItsInvoiceWithoutFillingGaps) {
  // The highest number is 5, so the next is 6, while 3 and 4 stay free. The 9 of F-2 does not
  // count; otherwise the result would be 10.
  for (int n : {1, 2, 5}) addAttachment("F-1", n, "A" + std::to_string(n));
  addAttachment("F-2", 9, "Otra factura");
  insertAttachment("F-1", "Sexto");
  ASSERT_TRUE(closed());
  EXPECT_EQ(attachmentsOf("F-1").back(), (Texts{"6", std::to_string(kToday), "FV-100", "Sexto"}));
}

TEST_F(FCTATest, DeletingTheHighestAttachmentLetsTheNextInsertTakeItsNumber) {
  for (int n : {1, 2, 3}) addAttachment("F-1", n, "A" + std::to_string(n));
  open("KOPA2:BRWFCTA", 0, invoice("F-1"));
  ui->row("?BROWSE:1", 3);
  // Queued before the press on delete, which asks for confirmation.
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmFCTA");
  ui->type("?FCTA:ANEXO", "Otra vez tres");
  ui->press("?OK");
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 1), (Texts{"A1", "A2", "Otra vez tres"}));
  // Once 3 is deleted the highest is 2, and 2 + 1 gives 3 again: a number is not reserved for
  // good.
  EXPECT_EQ(attachmentsOf("F-1").back()[0], "3");
}

TEST_F(FCTATest, ChangingAnAttachmentChangesOnlyItsText) {
  addAttachment("F-1", 4, "Antes");
  open("KOPA2:BRWFCTA", 0, invoice("F-1"));
  ui->press("?Change:3");
  EXPECT_EQ(top().title, "Registro Anexos a Factura");
  EXPECT_EQ(control("?FCTA:ANEXO").text, "Antes");
  ui->type("?FCTA:ANEXO", "Después");
  ui->press("?OK");
  // The date stays 70000 and the reference "REF F-1", so a change does not fill them in again from
  // today and the invoice.
  EXPECT_EQ(attachmentsOf("F-1"), (std::vector<Texts>{{"4", "70000", "REF F-1", "Después"}}));
}

TEST_F(FCTATest, AnInvoiceHoldingTheLastPossibleNumberTakesNoMoreAttachments) {
  // 32767 is the largest signed 16-bit value, so there is no next number. The form ends before
  // anything can be typed, and its message names the invoice by FV-100, not by its key F-1.
  addAttachment("F-1", 32767, "Último");
  open("KOPA2:FRMFCTA", InsertRequest, invoice("F-1"));
  EXPECT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
  EXPECT_EQ(ui->lastMessage(), "La factura FV-100 ya tiene el anexo 32767, el último posible: no admite más anexos.");
  EXPECT_EQ(attachmentsOf("F-1").size(), 1u);
}

TEST_F(FCTATest, ANumberingStatementTheDatabaseRefusesEndsTheInsertWithItsMessage) {
  // Renaming the table makes the numbering statement fail in the database itself.
  exec("ALTER TABLE FCTA RENAME TO FCTA_APARTE");
  struct Restore {
    // A destructor puts the name back even when an ASSERT below leaves the test early; without it
    // later tests could miss the table.
    ~Restore() { Database::execute("ALTER TABLE FCTA_APARTE RENAME TO FCTA"); }
  } restore;
  open("KOPA2:FRMFCTA", InsertRequest, invoice("F-1"));
  EXPECT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_TRUE(ui->messages().back().isStop);
  // Compared in upper case, because the database's message may write the table name in either
  // case.
  EXPECT_NE(upper(ui->lastMessage()).find("FCTA"), std::string::npos) << ui->lastMessage();
}

TEST_F(FCTATest, TwoFormsOpenedTogetherForOneInvoiceStoreTwoNumbers) {
  addAttachment("F-1", 1, "Uno");
  open("KOPA2:FRMFCTA", InsertRequest, invoice("F-1"));
  ScriptedDisplay other;
  // The second display stands for another user; its invoice is read inside its own start function,
  // as the buffer must be filled where the form runs.
  other.start([] {
    invoice("F-1")();
    GLOBALREQUEST() = InsertRequest;
    callProcedure("KOPA2:FRMFCTA");
  });
  other.type("?FCTA:ANEXO", "Del otro usuario");
  other.press("?OK");
  // The other form has to be finished first: it stores 2 while this one is still open.
  ASSERT_EQ(other.top(), nullptr);
  ui->type("?FCTA:ANEXO", "De este usuario");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // This form opened when the highest number was 1, but 2 is taken by the time it saves. It must
  // end up with 3, without an error or a lost row.
  EXPECT_EQ(rows("SELECT CNS, ANEXO FROM FCTA ORDER BY CNS"),
            (std::vector<Texts>{{"1", "Uno"}, {"2", "Del otro usuario"}, {"3", "De este usuario"}}));
}

TEST_F(FCTATest, TheListShowsOnlyTheAttachmentsOfTheInvoiceInTheBuffer) {
  // Stored as 2, then 1, so the order shown below is by number.
  addAttachment("F-1", 2, "Dos");
  addAttachment("F-1", 1, "Uno");
  addAttachment("F-2", 1, "De otra");
  open("KOPA2:BRWFCTA", 0, invoice("F-1"));
  EXPECT_EQ(top().title, "Anexos a Facturas");
  EXPECT_EQ(kopa2::testing::shownRows(control("?BROWSE:1")),
            (std::vector<Texts>{{"REF F-1", "Uno", "F-1", "1"}, {"REF F-1", "Dos", "F-1", "2"}}));
  // The typed key is matched against the attachment number, and the buffer follows the highlight
  // to "Dos".
  ui->key('2', "?BROWSE:1");
  EXPECT_EQ(bufferField("FCTA:ANEXO"), "Dos");
}

TEST_F(FCTATest, TheSelectionListPicksAnAttachmentOfTheInvoiceAndUpdatesNothing) {
  addAttachment("F-1", 1, "Uno");
  addAttachment("F-1", 2, "Dos");
  addAttachment("F-2", 1, "De otra");
  open("KOPA2:SLCFCTA", SelectRequest, invoice("F-1"));
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 1), (Texts{"Uno", "Dos"}));
  // The insert button does not exist in this window at all, which is stronger than being hidden.
  EXPECT_EQ(top().find("?Insert:3"), nullptr);
  ui->row("?BROWSE:1", 2);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("FCTA:ANEXO"), "Dos");
  EXPECT_EQ(bufferField("FCTA:CNS"), "2");
}

}  // namespace
