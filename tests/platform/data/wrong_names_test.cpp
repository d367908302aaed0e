// A table or field named wrong is a programmer error: it is reported and its caller goes on with
// a stray blank value, whose writes are lost. findField() is the quiet question.
#include <kopa/data/record.h>
#include <kopa/testing/programmer_errors.h>

#include <gtest/gtest.h>

#include <functional>

namespace kopa {
namespace {

TEST(WrongFieldNames, EachIsReportedAndGetsABlankValueThatKeepsNothing) {
  testing::ProgrammerErrors errors;
  struct Case {
    const char* name;
    // Held as a call so that the lookup runs inside the loop, once to write and once to read back;
    // the reference makes the write land on the very value handed out, not on a copy.
    std::function<Value&()> reach;
    const char* reported;
  };
  const Case cases[] = {
      {"a field its table lacks", []() -> Value& { return field("TRF:TRANSACCIONES"); }, "no hay campo TRF:TRANSACCIONES"},
      {"a table that does not exist", []() -> Value& { return field("TRX:TRANSACCION"); }, "no hay campo TRX:TRANSACCION"},
      {"no table at all", []() -> Value& { return field("TRANSACCION"); }, "no hay campo TRANSACCION"},
      {"a field of a buffer", []() -> Value& { return buffer("TRF")["TRF:PLAZOS"]; },
       "el registro de TRF no tiene el campo TRF:PLAZOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.reach() = "escrito";
    // The whole list is compared: one lookup gives exactly one report, and the assignment adds
    // none.
    EXPECT_EQ(errors.taken(), std::vector<std::string>{c.reported});
    EXPECT_TRUE(c.reach().blank()) << "what was written to a wrong name is read back";
    // The read back looked the name up again and was reported again; dropped here, or the next
    // case would find two reports.
    errors.taken();
  }
  EXPECT_EQ(findField("TRF:TRANSACCIONES"), nullptr);
  EXPECT_TRUE(errors.taken().empty());
}

TEST(WrongFieldNames, ABufferOfATableThatDoesNotExistHasNoFields) {
  testing::ProgrammerErrors errors;
  Record& stray = buffer("TRX");
  EXPECT_EQ(errors.taken(), std::vector<std::string>{"no hay tabla TRX"});
  // Asking the size reports nothing, or the list compared after the field lookup would hold two
  // entries.
  EXPECT_EQ(stray.size(), 0u);
  EXPECT_TRUE(stray["TRX:CODIGO"].blank());
  EXPECT_EQ(errors.taken(), std::vector<std::string>{"el registro de ? no tiene el campo TRX:CODIGO"});
  // Compared by address: an unknown name yields the one shared stray table.
  EXPECT_EQ(&Catalog::instance().table("TRX"), &Catalog::strayTable());
  EXPECT_EQ(errors.taken(), std::vector<std::string>{"no hay tabla TRX"});
}

}  // namespace
}  // namespace kopa
