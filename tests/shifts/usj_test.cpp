// Cashiers end to end: the take-over of the security users, the list as a picker and the form
// with its protected password.
#include "shift_rows.h"

#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/rt/event.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::Texts;

// The tests work the cashier list and form through the scripted display, then check the outcome
// twice: in what the window shows and in the USJ rows, with WAQU as the source of the security
// users.
class USJTest : public kopa2::testing::ProcedureTest {
protected:
  Texts codes() { return kopa2::testing::shownColumn(control("?Browse:1")); }
  // The code goes into the SQL as it is, so it must hold no quote. A user without a row makes
  // at(0) throw, which fails the test instead of passing for a blank credential.
  std::string storedCredential(const std::string& user) {
    return rows("SELECT IDPASSWORD FROM USJ WHERE USUARIO = '" + user + "'").at(0).at(0);
  }
  std::string securityCredential(const std::string& user) {
    return rows("SELECT CLAVE FROM WAQU WHERE USUARIO = '" + user + "'").at(0).at(0);
  }
};

TEST_F(USJTest, OpeningTheListTakesOverTheSecurityUsersTheTableLacks) {
  waq55::addUser("JPEREZ", "secreto", "CAJ", "Juan Perez");
  // Thirty characters, expected back whole from both the list and the table, so a code cut on the
  // way across would show.
  const std::string longCode(30, 'L');
  waq55::addUser(longCode, "otra", "SUP", "Largo");
  open("KOPA2:BRWUSJ");
  EXPECT_EQ(top().title, "Usuarios");
  EXPECT_EQ(codes(), (Texts{"JPEREZ", longCode}));
  // A security user brings a code, name, group and credential; the employee and the administrator
  // flag start blank.
  EXPECT_EQ(rows("SELECT USUARIO, NOMBRE, GRUPO, EMPLEADO, IDADMINISTRADOR FROM USJ ORDER BY USUARIO"),
            (std::vector<Texts>{{"JPEREZ", "Juan Perez", "CAJ", "", ""}, {longCode, "Largo", "SUP", "", ""}}));
  // The credential as the security module keeps it, never the password.
  EXPECT_EQ(storedCredential("JPEREZ"), securityCredential("JPEREZ"));
  // Two blank credentials would be equal too, so the copy must also accept the user's password.
  EXPECT_TRUE(waq55::matches(storedCredential("JPEREZ"), "secreto"));
  EXPECT_EQ(kopa2::testing::shownRows(control("?Browse:1"))[0], (Texts{"JPEREZ", "Juan Perez", ""}));
}

TEST_F(USJTest, AnExistingCashierKeepsWhatTheRegisterSideMadeOfIt) {
  waq55::addUser("JPEREZ", "secreto", "CAJ", "Juan Perez");
  // Name and group differ from the security user's, so an overwrite would show. No credential is
  // given here, and the one expected below stays blank: the take-over does not even fill gaps in a
  // row that exists.
  kopa2::testing::addRow("USJ", {{"USJ:USUARIO", "JPEREZ"}, {"USJ:NOMBRE", "JUAN P. CAJERO"}, {"USJ:GRUPO", "X"},
                                 {"USJ:EMPLEADO", "E-77"}, {"USJ:IDADMINISTRADOR", "1"}});
  open("KOPA2:BRWUSJ");
  EXPECT_EQ(rows("SELECT NOMBRE, GRUPO, EMPLEADO, IDADMINISTRADOR, IDPASSWORD FROM USJ"),
            (std::vector<Texts>{{"JUAN P. CAJERO", "X", "E-77", "1", ""}}));
}

TEST_F(USJTest, AFailedAddIsReportedAndTheRemainingUsersAreStillTakenOver) {
  // Two users of one name meet a unique index the test adds on the name.
  exec("CREATE UNIQUE INDEX USJ_TEST_NOMBRE ON USJ (NOMBRE)");
  waq55::addUser("A1", "x", "CAJ", "Mismo");
  // A1 takes the name, A2 then meets the index, and B1 comes after the failure: finding A1 and B1
  // in the list proves that the take-over went on past A2.
  waq55::addUser("A2", "x", "CAJ", "Mismo");
  waq55::addUser("B1", "x", "CAJ", "Otro");
  open("KOPA2:BRWUSJ");
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_EQ(ui->lastMessage().rfind("No se pudo agregar el registro. ", 0), 0u) << ui->lastMessage();
  EXPECT_EQ(codes(), (Texts{"A1", "B1"}));
  // The list is closed and its thread finished before the index is dropped, so no window is at
  // work on USJ by then.
  ui->press("?Close");
  ui->waitFinished();
  exec("DROP INDEX USJ_TEST_NOMBRE");
}

TEST_F(USJTest, AsAPickerTheListTakesOverNewUsersFirstSoTheyCanBePicked) {
  kopa2::testing::addCashier("ANA", "Ana");
  waq55::addUser("NUEVO", "clave", "CAJ", "Recién llegado");
  // The buffer names a cashier that USJ lacks until the opening list adds it. ANA sorts first, so
  // the new user is row 2.
  open("KOPA2:BRWUSJ", SelectRequest, [] { kopa::field("USJ:USUARIO") = "NUEVO"; });
  EXPECT_TRUE(top().visible(top().number("?Select")));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("USJ:USUARIO"), "NUEVO");
}

TEST_F(USJTest, ATypedPasswordIsStoredProtectedAndNeverShown) {
  open("KOPA2:BRWUSJ");
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmUSJ");
  EXPECT_EQ(top().title, "Registro de Usuarios");
  ui->type("?USJ:USUARIO", "mgomez");
  ui->type("?USJ:IDPASSWORD", "clave12");
  // The entry turns what is typed into upper case, so a password shown in clear would read
  // CLAVE12; comparing with the typed spelling alone would miss it.
  EXPECT_NE(control("?USJ:IDPASSWORD").text, "CLAVE12");
  EXPECT_NE(control("?USJ:IDPASSWORD").text, "clave12");
  ui->type("?USJ:NOMBRE", "Maria Gomez");
  ui->type("?USJ:GRUPO", "caj");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwUSJ");
  EXPECT_EQ(rows("SELECT USUARIO, NOMBRE, GRUPO, IDADMINISTRADOR FROM USJ"),
            (std::vector<Texts>{{"MGOMEZ", "MARIA GOMEZ", "CAJ", "0"}}));
  const std::string stored = storedCredential("MGOMEZ");
  EXPECT_NE(stored, "CLAVE12");
  // The entry is upper case: the password is protected as it shows.
  EXPECT_TRUE(waq55::matches(stored, "CLAVE12"));
  EXPECT_EQ(kopa2::testing::shownRows(control("?Browse:1"))[0], (Texts{"MGOMEZ", "MARIA GOMEZ", "0"}));

  // Changing the name leaves the credential alone; the entry shows none of it.
  ui->press("?Change:2");
  // find returns 0 for an empty text, so a blank entry fails here as well: the entry must show
  // something, and nothing that is part of the credential.
  EXPECT_EQ(stored.find(control("?USJ:IDPASSWORD").text), std::string::npos);
  EXPECT_FALSE(control("?USJ:IDPASSWORD").text.empty());
  ui->type("?USJ:NOMBRE", "Maria G.");
  ui->press("?OK");
  // The save must not take the text standing in the untouched password entry for a new password.
  EXPECT_EQ(storedCredential("MGOMEZ"), stored);
}

TEST_F(USJTest, TheHistoryKeyRecallsTheLastCashierButNeverTheirCredential) {
  // Both inserts run on one procedure thread, so the second form opens as soon as the first saves
  // and has that cashier to recall.
  ui->start([] {
    for (int i = 0; i < 2; ++i) {
      GLOBALREQUEST() = InsertRequest;
      callProcedure("KOPA2:FRMUSJ");
    }
  });
  for (auto [entry, text] : {std::pair{"?USJ:USUARIO", "U1"}, std::pair{"?USJ:IDPASSWORD", "CLAVE"},
                             std::pair{"?USJ:NOMBRE", "UNO"}, std::pair{"?USJ:GRUPO", "G"}})
    ui->type(entry, text);
  ui->press("?OK");
  ASSERT_FALSE(closed());
  ui->key(CtrlQuote, "?USJ:GRUPO");
  EXPECT_EQ(control("?USJ:GRUPO").text, "G");
  ui->key(CtrlQuote, "?USJ:IDPASSWORD");
  EXPECT_EQ(control("?USJ:IDPASSWORD").text, "");
  // The buffer counts as much as the entry: a credential recalled only there would be saved for U2
  // unseen.
  EXPECT_EQ(bufferField("USJ:IDPASSWORD"), "");
  // The new cashier has no credential until one is typed: the form does not save without it.
  for (auto [entry, text] : {std::pair{"?USJ:USUARIO", "U2"}, std::pair{"?USJ:NOMBRE", "DOS"}})
    ui->type(entry, text);
  ui->press("?OK");
  // Had the save gone through, the second and last round would have ended and the form would be
  // closed.
  ASSERT_FALSE(closed());
  EXPECT_TRUE(rows("SELECT USUARIO FROM USJ WHERE USUARIO = 'U2'").empty());
  ui->type("?USJ:IDPASSWORD", "OTRA");
  ui->press("?OK");
  ui->waitFinished();
  EXPECT_NE(storedCredential("U2"), storedCredential("U1"));
  EXPECT_TRUE(waq55::matches(storedCredential("U2"), "OTRA"));
  EXPECT_FALSE(waq55::matches(storedCredential("U2"), "CLAVE"));
}

TEST_F(USJTest, TheFormRefusesToSaveWhileARequiredEntryIsBlank) {
  // Each round fills all the entries but one, so the refusal can only come from that one: the
  // second round types U1, N and G and leaves out the password.
  for (const char* left : {"?USJ:USUARIO", "?USJ:IDPASSWORD", "?USJ:NOMBRE", "?USJ:GRUPO"}) {
    open("KOPA2:FRMUSJ", InsertRequest);
    for (auto [entry, text] : {std::pair{"?USJ:USUARIO", "U1"}, std::pair{"?USJ:IDPASSWORD", "P"},
                               std::pair{"?USJ:NOMBRE", "N"}, std::pair{"?USJ:GRUPO", "G"}})
      if (std::string(entry) != left) ui->type(entry, text);
    ui->press("?OK");
    ASSERT_FALSE(closed()) << left;
    ui->press("?Cancel");
    ui->waitFinished();
    // The table must be empty after the cancel, which also leaves the code U1 free for the next
    // round.
    EXPECT_TRUE(rows("SELECT USUARIO FROM USJ").empty()) << left;
  }
}

}  // namespace
