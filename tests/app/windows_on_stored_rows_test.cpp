// Rows another program stored beside the demo rows, as this module never would: each row of every
// table with a text key has twins whose code carries a trailing or a leading blank, their
// descriptions longer than the field. Through
// every window: each row of each list opens in its change form and is taken back untouched without
// a refusal and without a byte of any row changed; Borrar on a twin deletes that twin and no other
// row.
#include <demo_openings.h>
#include <demo_rows.h>
#include <procedure_test.h>

#include <kopa/cl/browse.h>
#include <kopa/data/catalog.h>
#include <kopa/data/database.h>
#include <kopa/rt/display.h>
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace kopa;

using Row = std::vector<std::string>;
using Rows = std::set<Row>;
using Dump = std::map<std::string, Rows>;

// The key field a row's twins differ in: the first text field of the primary key other than the
// company (a parent's twins then have twin children).
int variedField(const TableDecl& t) {
  for (int i : t.primaryKey().fields) {
    const FieldDecl& f = t.fields[static_cast<size_t>(i)];
    if (f.traits.isText() && f.column() != "COMPANIA") return i;
  }
  return -1;
}

std::string columns(const TableDecl& t) {
  std::string out;
  for (const auto& f : t.fields) out += (out.empty() ? "" : ", ") + f.column();
  return out;
}

bool isTwin(const std::string& code) { return !code.empty() && (code.front() == ' ' || code.back() == ' '); }

class WindowsOnStoredRows : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const auto& refused : kopa2::host::addDemoRows("01")) ADD_FAILURE() << refused;
    for (const TableDecl& t : Catalog::instance().tables())
      if (!t.isAlias() && variedField(t) >= 0) addTwins(t);
  }

  static void addTwins(const TableDecl& t) {
    const int varied = variedField(t);
    const std::string column = t.fields[static_cast<size_t>(varied)].column();
    for (const char* twin : {"%s || ' '", "' ' || %s"}) {
      std::string select;
      for (size_t i = 0; i < t.fields.size(); ++i) {
        const FieldDecl& f = t.fields[i];
        std::string expr = f.column();
        if (static_cast<int>(i) == varied) {
          expr = twin;
          expr.replace(expr.find("%s"), 2, f.column());
        } else if (f.column() == "DESCRIPCION" || f.column() == "NOMBRE") {
          expr = "'" + std::string(static_cast<size_t>(f.traits.capacity()) + 4, 'd') + "'";
        }
        select += (i ? ", " : "") + expr;
      }
      // A twin's code fits its field (other codes refer to it through fields as wide); rows whose
      // other keys a twin would repeat stay without one.
      Database::execute("INSERT INTO " + t.sqlName + " (" + columns(t) + ") SELECT " + select + " FROM " + t.sqlName +
                        " WHERE " + column + " NOT LIKE ' %' AND " + column + " NOT LIKE '% ' AND LENGTH(" + column +
                        ") < " + std::to_string(t.fields[static_cast<size_t>(varied)].traits.capacity()));
    }
  }

  static Dump dump() {
    Dump out;
    for (const TableDecl& t : Catalog::instance().tables()) {
      // A system variable read is made when missing: no row of the window's.
      if (t.isAlias() || t.code == "VSV") continue;
      Database::Rows rows;
      EXPECT_TRUE(Database::query("SELECT " + columns(t) + " FROM " + t.sqlName, rows));
      out[t.code] = Rows(rows.rows.begin(), rows.rows.end());
    }
    return out;
  }

  // The rows of `before` and `after` that differ, one line each.
  static std::string differences(const Dump& before, const Dump& after) {
    std::string out;
    auto line = [](const Row& r) {
      std::string s;
      for (const auto& v : r) s += "[" + v + "]";
      return s;
    };
    for (const auto& [table, rows] : before) {
      const Rows& now = after.at(table);
      for (const Row& r : rows)
        if (!now.count(r)) out += table + " - " + line(r) + "\n";
      for (const Row& r : now)
        if (!rows.count(r)) out += table + " + " + line(r) + "\n";
    }
    return out;
  }

  std::string refusals() {
    std::string out;
    for (const ShownMessage& m : ui->messages())
      if (m.request.icon == MessageIcon::Exclamation || m.request.icon == MessageIcon::Hand)
        out += "\"" + m.request.text + "\" ";
    ui->clearMessages();
    return out;
  }

  void showTabOf(const Control& c) {
    Window& w = top();
    for (int p = c.parent; p; p = w.control(p).parent) {
      const Control& tab = w.control(p);
      if (tab.kind() == ControlKind::Tab) ui->tab(w.control(tab.parent).name(), tab.tabIndex);
    }
  }

  // Every list of every window that has a change or delete button, with `each(window, list)`.
  void forEveryList(const std::function<void(const std::string&, const Control&, BrowseClass&)>& each) {
    for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
      SCOPED_TRACE(o.name);
      ui->start([o] { o.run(); });
      if (!ui->top()) continue;
      ui->clearMessages();
      Window& w = top();
      for (int n = 1; n <= w.count(); ++n) {
        if (w.control(n).kind() != ControlKind::List) continue;
        auto* browse = dynamic_cast<BrowseClass*>(w.control(n).list);
        if (browse) each(o.name, w.control(n), *browse);
      }
      for (int attempt = 0; attempt < 3 && ui->top(); ++attempt) ui->close();
      ASSERT_EQ(ui->top(), nullptr) << o.name << " did not close";
    }
  }
};

TEST_F(WindowsOnStoredRows, EveryRowOfEveryListIsTakenBackUntouchedWithoutChangingAnyRow) {
  const Dump before = dump();
  int twinsOpened = 0;
  forEveryList([&](const std::string& window, const Control& list, BrowseClass& browse) {
    if (!browse.CHANGECONTROL) return;
    Window* browseWindow = ui->top();
    const int varied = variedField(browse.table());
    for (size_t r = 1; r <= browse.rows(); ++r) {
      const std::string code = varied >= 0 ? browse.record(r - 1).readText(static_cast<size_t>(varied)) : "";
      const std::string where = window + " " + list.name() + " row " + std::to_string(r) + " [" + code + "]";
      showTabOf(list);
      ui->row(list.name(), static_cast<int>(r));
      const Control& change = top().control(browse.CHANGECONTROL);
      if (change.hidden || change.disabled) continue;
      ui->press(change.name());
      EXPECT_EQ(refusals(), "") << where << ", change";
      if (ui->top() == browseWindow) continue;
      twinsOpened += isTwin(code);
      if (ui->top()->find("?OK")) ui->press("?OK");
      EXPECT_EQ(refusals(), "") << where << ", OK";
      EXPECT_EQ(ui->top(), browseWindow) << where << ": OK did not close the form"
                                         << (ui->top() ? " but left " + ui->top()->procedure + " open" : "");
      for (int attempt = 0; attempt < 3 && ui->top() != browseWindow; ++attempt) ui->close();
      ASSERT_EQ(ui->top(), browseWindow);
    }
  });
  EXPECT_GT(twinsOpened, 20);
  EXPECT_EQ(differences(before, dump()), "");
}

TEST_F(WindowsOnStoredRows, BorrarOnATwinDeletesThatRowAndNoOther) {
  int deleted = 0;
  forEveryList([&](const std::string& window, const Control& list, BrowseClass& browse) {
    const int varied = variedField(browse.table());
    if (!browse.DELETECONTROL || varied < 0) return;
    // The twins shown, by their stored key: each is deleted in turn, the list read again between.
    std::set<std::vector<std::string>> tried;
    for (bool more = true; more;) {
      more = false;
      for (size_t r = 1; r <= browse.rows(); ++r) {
        const Record& rec = browse.record(r - 1);
        const std::string code = rec.readText(static_cast<size_t>(varied));
        if (!isTwin(code) || !tried.insert(*rec.position()).second) continue;
        const std::string where = window + " " + list.name() + " [" + code + "]";
        showTabOf(list);
        ui->row(list.name(), static_cast<int>(r));
        const Control& del = top().control(browse.DELETECONTROL);
        if (del.hidden || del.disabled) continue;
        const Dump before = dump();
        ui->answer(ButtonYes);
        ui->press(del.name());
        std::string refused = refusals();
        Dump after = dump();
        Dump expected = before;
        if (refused.empty()) {
          // Exactly the highlighted row went.
          Row gone;
          for (const Row& row : before.at(browse.table().code))
            if (row[static_cast<size_t>(varied)] == code && !after.at(browse.table().code).count(row)) gone = row;
          EXPECT_FALSE(gone.empty()) << where << ": nothing was deleted";
          expected[browse.table().code].erase(gone);
          ++deleted;
        }
        EXPECT_EQ(differences(expected, after), "") << where;
        more = true;
        break;
      }
    }
  });
  EXPECT_GT(deleted, 20);
}

TEST_F(WindowsOnStoredRows, AKeyPartTheUserBlanksIsAskedForAndNothingIsWritten) {
  int asked = 0;
  forEveryList([&](const std::string& window, const Control& list, BrowseClass& browse) {
    if (!browse.CHANGECONTROL || browse.rows() == 0) return;
    Window* browseWindow = ui->top();
    showTabOf(list);
    ui->row(list.name(), 1);
    const Control& change = top().control(browse.CHANGECONTROL);
    if (change.hidden || change.disabled) return;
    ui->press(change.name());
    ui->clearMessages();
    Window* form = ui->top();
    if (form == browseWindow || !form->find("?OK")) return;
    // The key entries of the form's table that the user types into.
    const TableDecl& t = browse.table();
    const auto& pk = t.primaryKey().fields;
    std::vector<std::string> keyEntries;
    for (int n = 1; n <= top().count(); ++n) {
      const Control& c = top().control(n);
      int f = t.fieldIndex(c.name().substr(1));
      if (c.kind() != ControlKind::Entry || c.readOnly || !top().usable(n) || f < 0) continue;
      if (std::find(pk.begin(), pk.end(), f) == pk.end() || t.fields[static_cast<size_t>(f)].blankKeyAllowed) continue;
      keyEntries.push_back(c.name());
    }
    const Dump before = dump();
    for (const std::string& entry : keyEntries) {
      const std::string where = window + " " + entry;
      ui->type(entry, "");
      // A code the entry looks up may open its list: leaving it keeps the entry blank.
      for (int attempt = 0; attempt < 3 && ui->top() != form; ++attempt) ui->close();
      ui->clearMessages();
      ui->press("?OK");
      // A required code that looks its row up opens its list instead of a message.
      bool listed = ui->top() != form && ui->top() != browseWindow;
      for (int attempt = 0; attempt < 3 && ui->top() != form && ui->top() != browseWindow; ++attempt) ui->close();
      EXPECT_EQ(ui->top(), form) << where << ": saved with the code blank";
      if (!listed) {
        EXPECT_NE(ui->lastMessage().find("Debe dar un valor en"), std::string::npos) << where << ": " << ui->lastMessage();
      }
      EXPECT_EQ(differences(before, dump()), "") << where;
      ++asked;
      if (ui->top() == browseWindow) return;
    }
    for (int attempt = 0; attempt < 3 && ui->top() != browseWindow; ++attempt) {
      ui->answer(ButtonYes);
      ui->close();
    }
  });
  EXPECT_GT(asked, 20);
}

}  // namespace
