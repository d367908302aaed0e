// Rows another program stored as this module never would: codes with a trailing or a leading
// blank beside their twin without one, a code longer than its field beside the row it reads as,
// a text longer than its field. Every table with a text key: each row pages once in both
// directions, is written back untouched or changed in one field without touching any other row
// or value, and is deleted alone.
#include "data_fixture.h"

#include <algorithm>
#include <map>

namespace kopa {
namespace {

using Dump = std::vector<std::vector<std::string>>;

struct Twins {
  const TableDecl* table;
  size_t varied;                // the key field the rows differ in
  std::optional<size_t> longText;  // a text field stored longer than it holds
  std::optional<size_t> changed;   // a field a user changes
};

// The varied key field: the last text field of the primary key other than the company.
std::optional<Twins> twinsOf(const TableDecl& t) {
  if (t.isAlias()) return std::nullopt;
  Twins w{&t, 0, {}, {}};
  bool found = false;
  for (int i : t.primaryKey().fields) {
    const FieldDecl& f = t.fields[static_cast<size_t>(i)];
    if (f.traits.isText() && f.column() != "COMPANIA") {
      w.varied = static_cast<size_t>(i);
      found = true;
    }
  }
  if (!found) return std::nullopt;
  const auto& pk = t.primaryKey().fields;
  for (size_t i = 0; i < t.fields.size(); ++i) {
    if (std::find(pk.begin(), pk.end(), static_cast<int>(i)) != pk.end()) continue;
    const FieldTraits& f = t.fields[i].traits;
    if (f.isText() && !w.longText) w.longText = i;
    else if (!w.changed) w.changed = i;
  }
  return w;
}

std::string sqlText(const std::string& s) { return "'" + s + "'"; }

class StoredRowsTest : public testing::DatabaseTest {
protected:
  static std::string orderBy(const TableDecl& t) {
    std::string out;
    for (int i : t.primaryKey().fields) out += (out.empty() ? "" : ", ") + t.fields[static_cast<size_t>(i)].column();
    return out;
  }
  static Dump dump(const TableDecl& t) {
    Database::Rows rows;
    EXPECT_TRUE(Database::query("SELECT " + detailColumns(t) + " FROM " + t.sqlName + " ORDER BY " + orderBy(t), rows));
    return rows.rows;
  }
  static std::string detailColumns(const TableDecl& t) {
    std::string out;
    for (const auto& f : t.fields) out += (out.empty() ? "" : ", ") + f.column();
    return out;
  }
  // The stored codes of the varied field, in key order.
  static std::vector<std::string> codes(const Twins& w) {
    std::vector<std::string> out;
    for (const auto& row : dump(*w.table)) out.push_back(row[w.varied]);
    return out;
  }
  // Five rows alike but for the varied code: "K", "K ", " K", one as wide as the field and one
  // a character wider, that reads as the one before it.
  static std::vector<std::string> seed(const Twins& w) {
    const TableDecl& t = *w.table;
    EXPECT_TRUE(Database::execute("DELETE FROM " + t.sqlName));
    size_t width = static_cast<size_t>(t.fields[w.varied].traits.capacity());
    std::vector<std::string> keys = {"K", "K ", " K", std::string(width, 'M'), std::string(width, 'M') + "N"};
    for (size_t n = 0; n < keys.size(); ++n) {
      const std::string& k = keys[n];
      std::string values;
      for (size_t i = 0; i < t.fields.size(); ++i) {
        const FieldDecl& f = t.fields[i];
        std::string v;
        if (i == w.varied) v = sqlText(k);
        else if (f.column() == "COMPANIA") v = "'01'";
        else if (w.longText && i == *w.longText)
          v = sqlText(std::string(static_cast<size_t>(f.traits.capacity()) + 3, 'Z'));
        // Other keys of the table stay apart too.
        else if (f.traits.isText()) v = sqlText(f.traits.capacity() > 1 ? "A" + std::to_string(n) : "A");
        else v = std::to_string(n + 1);
        values += (i ? ", " : "") + v;
      }
      EXPECT_TRUE(Database::execute("INSERT INTO " + t.sqlName + " (" + detailColumns(t) + ") VALUES (" + values + ")"))
          << t.code;
    }
    return codes(w);
  }
  // Every row of the view, a page of one row at a time, in either direction (a view that shows a
  // row twice would page on for good: a few rows more than there are is enough to tell).
  static std::vector<Record> pageByOne(const TableDecl& t, View::Direction d) {
    View v(t);
    std::vector<Record> all, page;
    DataStatus st = v.first(1, page, d);
    while (st && !page.empty() && all.size() < 10) {
      all.push_back(page.front());
      st = v.after(all.back(), 1, page, d);
    }
    if (d == View::Direction::Backward) std::reverse(all.begin(), all.end());
    return all;
  }
};

TEST_F(StoredRowsTest, EachRowPagesOnceInEitherDirection) {
  for (const TableDecl& t : Catalog::instance().tables()) {
    std::optional<Twins> w = twinsOf(t);
    if (!w) continue;
    SCOPED_TRACE(t.code);
    std::vector<std::string> stored = seed(*w);
    for (View::Direction d : {View::Direction::Forward, View::Direction::Backward}) {
      std::vector<std::string> paged;
      for (const Record& r : pageByOne(t, d)) paged.push_back(r.readText(w->varied));
      EXPECT_EQ(paged, stored) << (d == View::Direction::Forward ? "forward" : "backward");
    }
  }
}

TEST_F(StoredRowsTest, ARowReadIsWrittenAndDeletedAloneAndKeepsWhatItsFieldsCannotHold) {
  for (const TableDecl& t : Catalog::instance().tables()) {
    std::optional<Twins> w = twinsOf(t);
    if (!w) continue;
    const std::vector<std::string> stored = seed(*w);
    Dump expected = dump(t);
    std::vector<Record> rows = pageByOne(t, View::Direction::Forward);
    ASSERT_EQ(rows.size(), stored.size()) << t.code;
    for (size_t n = 0; n < rows.size(); ++n) {
      SCOPED_TRACE(t.code + " \"" + stored[n] + "\"");
      Record& r = rows[n];
      DataStatus st = store::update(r);
      EXPECT_TRUE(st) << st.message;
      EXPECT_EQ(dump(t), expected) << "written untouched";
      if (!w->changed) continue;
      Value& changed = r[*w->changed];
      if (changed.traits().isText()) changed = "W";
      else changed = 70 + static_cast<int>(n);
      st = store::update(r);
      EXPECT_TRUE(st) << st.message;
      expected[n][*w->changed] = changed.clipped();
      EXPECT_EQ(dump(t), expected) << "one field changed";
      // Written again as it now is: its other values still whole.
      st = store::update(r);
      EXPECT_TRUE(st) << st.message;
      EXPECT_EQ(dump(t), expected);
    }
    for (size_t n = 0; n < rows.size(); ++n) {
      SCOPED_TRACE(t.code + " delete \"" + stored[n] + "\"");
      Record fresh(t);
      View v(t);
      ASSERT_TRUE(v.reread(rows[n], fresh));
      DataStatus st = store::remove(fresh);
      EXPECT_TRUE(st) << st.message;
      std::vector<std::string> left(stored.begin() + static_cast<long>(n) + 1, stored.end());
      EXPECT_EQ(codes(*w), left);
    }
  }
}

}  // namespace
}  // namespace kopa
