/*
 * Builds and runs a window of one or more browse lists, tying each to its table, buttons, sort
 * orders, ranges and locators. Lists are added first; Init then opens the tables, attaches every
 * list and links children to parents. endInit opens the window and calls back beforeControlRights,
 * beforePosition and afterPosition in that order, so orders and fields are configured before the
 * saved position is restored, and toolbar targets come after it.
 */
#include <kopa2/browse_window.h>

#include "row_buttons.h"

#include <kopa/cl/errors.h>
#include <kopa/rt/programmer_error.h>

#include <algorithm>
#include <cassert>

namespace kopa2 {

using namespace kopa;

namespace {
// Runtime display property of a list, set to 0 on every list once the window is open.
constexpr int kListProperty7CFD = 0x7CFD;
}  // namespace

BrowseWindow::BrowseWindow(std::string name, std::string windowId)
    : ProcedureWindow(std::move(name), std::move(windowId)) {}

BrowseWindow::~BrowseWindow() = default;

// The window owns the browse, and a null one is replaced by a plain BrowseClass. Each List has its
// own heap allocation, so the returned reference survives later addList calls.
BrowseClass& BrowseWindow::addList(ListSetup setup, std::unique_ptr<BrowseClass> browse) {
  auto l = std::make_unique<List>();
  l->setup = std::move(setup);
  l->browse = browse ? std::move(browse) : std::make_unique<BrowseClass>();
  lists_.push_back(std::move(l));
  return *lists_.back()->browse;
}

// Numbers start at 1 and follow the order of the addList calls: browse(1) is lists_[0].
BrowseClass& BrowseWindow::browse(size_t number) {
  assert(number >= 1 && number <= lists_.size());
  return *lists_[number - 1]->browse;
}

RowQueue& BrowseWindow::queue(size_t number) {
  assert(number >= 1 && number <= lists_.size());
  return lists_[number - 1]->queue;
}

// The name is resolved once, but the value is read each time the returned function runs, so a
// range follows later changes. The captured pointer must outlive the browse that uses it.
std::function<std::string()> BrowseWindow::rangeSource(const std::string& name) {
  if (Value* v = resolve(name)) return [v] { return v->str(); };
  if (GlobalVar* g = findGlobal(name)) return [g] { return g->snapshot().str(); };
  programmerError("un rango lee " + name + ", que no es campo, local ni global");
  return [] { return std::string(); };
}

void BrowseWindow::initList(List& l) {
  BrowseClass& b = *l.browse;
  const ListSetup& s = l.setup;
  b.SELECTCONTROL = ctlOrNone(s.select);
  b.HIDESELECT = s.hideSelect;
  b.Init(ctl(s.list), l.queue, Relate(s.table), *this);
  if (s.offeredWhile) b.OfferedWhile = s.offeredWhile;
  // A window in view mode attaches no update controls.
  if (REQUEST == ViewRequest) return;
  b.INSERTCONTROL = ctlOrNone(s.insert);
  b.CHANGECONTROL = ctlOrNone(s.change);
  b.DELETECONTROL = ctlOrNone(s.remove);
  b.VIEWCONTROL = ctlOrNone(s.view);
}

void BrowseWindow::linkParentLists() {
  const Catalog& catalog = Catalog::instance();
  for (auto& child : lists_)
    for (const auto& o : child->setup.orders)
      for (const auto& r : o.ranges) {
        // Tables are compared by SQL name rather than by code, so two codes for one SQL table
        // still link child and parent.
        if (r.parent.empty()) continue;
        // The parent row is the current row of the list of the parent's table, when the window has one.
        for (auto& parent : lists_)
          if (parent != child && sameTextNoCase(catalog.table(parent->setup.table).sqlName, catalog.table(r.parent).sqlName))
            child->browse->AddParentList(*parent->browse);
      }
}

void BrowseWindow::configureList(List& l) {
  BrowseClass& b = *l.browse;
  const ListSetup& s = l.setup;
  b.sortTabs = ctlOrNone(s.sortTabs);
  for (const auto& o : s.orders) {
    // AddRange and AddLocator name no order, so they must follow the AddSortOrder they belong to.
    b.AddSortOrder(o.key);
    for (const auto& r : o.ranges) {
      if (!r.parent.empty()) b.AddRange(r.field, r.parent);
      else b.AddRange(r.field, rangeSource(r.value));
    }
    if (o.locator.kind == LocatorKind::None) continue;
    std::unique_ptr<LocatorClass> loc;
    if (o.locator.kind == LocatorKind::Entry) loc = std::make_unique<EntryLocatorClass>();
    else loc = std::make_unique<StepLocatorClass>();
    // Locators compare with case: the no-case option is off.
    loc->Init(ctlOrNone(o.locator.entry), field(o.locator.field), false, b);
    b.AddLocator(*loc);
    // Moving the pointer leaves the locator at the address just given to the browse; the List then
    // keeps it alive.
    l.locators.push_back(std::move(loc));
  }
  std::vector<std::string> fields = s.fields;
  // A setup without fields takes the names its list columns are bound to.
  if (fields.empty())
    for (const auto& col : win().control(b.listControl()).def().columns) fields.push_back(col.use);
  for (const auto& f : fields) {
    Value* source = resolve(f);
    // An unknown name is reported and skipped; the remaining fields are still added.
    if (!source) programmerError("una fila de la lista lleva " + f + ", que no es campo ni local");
    else b.AddField(*source, f);
  }
}

int BrowseWindow::Init() {
  if (int rc = beginInit(lists_.empty() ? 1 : ctl(lists_.front()->setup.list)); rc != StepGoOn) return rc;
  AddItem(&WindowToolbar);
  AddCloseControl(ctl("?Close"), CancelledResponse);
  openTables();
  for (auto& l : lists_) initList(*l);
  linkParentLists();
  // After the lists: the buttons follow the rows the lists hold after each reset.
  std::vector<RowButtons::Entry> buttons;
  for (const RowButton& rb : rowButtons) {
    auto it = std::find_if(lists_.begin(), lists_.end(), [&](const auto& l) { return l->setup.list == rb.list; });
    assert(it != lists_.end() && "a row button follows a list of the window");
    buttons.push_back({ctl(rb.button), (*it)->browse.get(), rb.condition});
  }
  rowButtons_ = std::make_unique<RowButtons>(win(), std::move(buttons));
  AddItem(rowButtons_.get());
  if (int rc = endInit(); rc != StepGoOn) return rc;
  // Runs after endInit because it looks at which buttons the rights steps inside endInit have left
  // hidden.
  if (!selectionList) applyListRights();
  return StepGoOn;
}

void BrowseWindow::beforeControlRights() {
  for (auto& l : lists_) l->browse->listProperties[kListProperty7CFD] = 0;
  if (selectionList) return;
  hideListButtonsByRights();
  win().alert(5);
}

void BrowseWindow::beforePosition() {
  for (auto& l : lists_) configureList(*l);
}

void BrowseWindow::afterPosition() {
  for (size_t i = 0; i < lists_.size(); ++i) {
    List& l = *lists_[i];
    const ListSetup& s = l.setup;
    bool updates = !s.insert.empty() || !s.change.empty() || !s.remove.empty();
    // Without an askProcedure of its own, a list uses its place in the window: the second list
    // gets 2. A list with no update button is left alone.
    if (updates) l.browse->ASKPROCEDURE = s.askProcedure ? s.askProcedure : static_cast<int>(i + 1);
    if (s.toolbar) l.browse->AddToolbarTarget(WindowToolbar, ctl("?Help"));
  }
}

void BrowseWindow::Ask() {
  // The first page of every list, in window order, so that child lists see their parent's row.
  Reset(false);
  WindowManager::Ask();
}

}  // namespace kopa2
