/*
 * Checks how users are stored and signed on. addUser writes a user with its password turned into
 * an Argon2id string, signOn checks a typed password against it and fills the user globals on
 * success, and protect and matches are tried directly as the pair beneath. Some tests read the
 * user table itself, to see what was really written.
 */
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace kopa::waq55 {
namespace {

class CredentialsTest : public kopa::testing::DatabaseTest {
protected:
  // Gives an empty string unless exactly one row matches, so a missing user fails the caller's
  // checks instead of reading past the rows.
  static std::string storedCredential(const std::string& user) {
    Database::Rows rows;
    EXPECT_TRUE(Database::query("SELECT CLAVE FROM WAQU WHERE USUARIO = '" + user + "'", rows));
    return rows.rows.size() == 1 ? rows.rows[0][0] : "";
  }
};

TEST_F(CredentialsTest, SignOnAcceptsTheRightPasswordAndFillsTheUserGlobals) {
  addUser("ana", "Clave-Segura 1", "CAJ", "Ana Pérez");
  waq::USUARIO().set("");
  waq::GRUPO().set("");

  ASSERT_TRUE(signOn("ana", "Clave-Segura 1"));
  EXPECT_EQ(waq::USUARIO().get(), "ana");
  EXPECT_EQ(waq::GRUPO().get(), "CAJ");
  EXPECT_EQ(waq::APLICACION().get(), kApplication);
}

TEST_F(CredentialsTest, SignOnRefusesAWrongPasswordAndAnUnknownUser) {
  addUser("ana", "Clave-Segura 1", "CAJ");
  // A marker that must still be there at the end: a failed sign-on may not change who is signed
  // on.
  waq::USUARIO().set("previo");

  // Passwords are compared exactly: case counts, and so does a trailing blank.
  for (auto [user, password] : {std::pair{"ana", "clave-segura 1"}, std::pair{"ana", ""},
                                std::pair{"ana", "Clave-Segura 1 "}, std::pair{"nadie", "x"}}) {
    EXPECT_FALSE(signOn(user, password)) << user << " / " << password;
  }
  EXPECT_EQ(waq::USUARIO().get(), "previo");
}

TEST_F(CredentialsTest, StoresOnlyAnArgon2idStringNeverThePassword) {
  const std::string password = "Mi Clave Secreta";
  addUser("luis", password, "ADM");

  std::string stored = storedCredential("luis");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;
  EXPECT_EQ(stored.find(password), std::string::npos);
  EXPECT_TRUE(matches(stored, password));
  EXPECT_FALSE(matches(stored, "otra"));
}

TEST_F(CredentialsTest, ProtectingTheSamePasswordTwiceGivesDifferentStrings) {
  std::string a = protect("igual"), b = protect("igual");
  // Each string carries its own random salt, so two credentials can't be compared as text; only
  // matches can tell.
  EXPECT_NE(a, b);
  EXPECT_TRUE(matches(a, "igual"));
  EXPECT_TRUE(matches(b, "igual"));
}

TEST_F(CredentialsTest, AddingAnExistingUserSetsItsPasswordAndKeepsTheRest) {
  addUser("ana", "vieja", "CAJ", "Ana Pérez");
  // The empty group and the omitted name mean "leave as stored"; only the password changes.
  addUser("ana", "nueva", "");

  EXPECT_FALSE(signOn("ana", "vieja"));
  ASSERT_TRUE(signOn("ana", "nueva"));
  EXPECT_EQ(waq::GRUPO().get(), "CAJ");
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT NOMBRE FROM WAQU WHERE USUARIO = 'ana'", rows));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0], "Ana Pérez");
}

TEST_F(CredentialsTest, RefusesUsersItCannotHold) {
  struct Case { std::string user, password, group, name; };
  const Case cases[] = {
      {"", "x", "G", ""},
      {"   ", "x", "G", ""},
      {"ana", "", "G", ""},
      {"ana", "x", "GRUPO", ""},             // five characters; a group holds four
      {std::string(31, 'u'), "x", "G", ""},  // a code holds thirty
      {"ana", "x", "G", std::string(61, 'n')},
  };
  for (const Case& c : cases)
    EXPECT_THROW(addUser(c.user, c.password, c.group, c.name), SecurityError) << c.user;
  // Several refused cases use the valid code ana, so this shows that a refusal stores no part of
  // the user.
  EXPECT_FALSE(userExists("ana"));
}

TEST_F(CredentialsTest, KnowsWhichUsersExist) {
  addUser("ana", "x", "CAJ");
  EXPECT_TRUE(userExists("ana"));
  // Trailing blanks in a user code are ignored, unlike those in a password.
  EXPECT_TRUE(userExists("ana  "));
  EXPECT_FALSE(userExists("luis"));
  EXPECT_FALSE(userExists(""));
}

}  // namespace
}  // namespace kopa::waq55
