// BrowseClass: configuration, events, the list control's model and the sort order.
#include <kopa/cl/browse.h>
#include <kopa/cl/toolbar.h>

#include <kopa/data/globals.h>
#include <kopa/rt/programmer_error.h>

#include <algorithm>
#include <cassert>
#include <typeinfo>

namespace kopa {

BrowseClass::BrowseClass() = default;
BrowseClass::~BrowseClass() = default;

void BrowseClass::Init(int listControl, RowQueue& queue, RelationManager& relation, WindowManager& window) {
  list_ = listControl;
  Q = &queue;
  relation_ = &relation;
  manager_ = &window;
  ViewManager::Init(relation.table());
  // A list of its own class has no hooks: ValidateRecord and SetQueueRecord are the base's.
  direct_ = typeid(*this) == typeid(BrowseClass);
  if (USEPOPUP) {
    POPUP = std::make_unique<PopupClass>();
    POPUP->AddItem("&Insertar", PopupInsert, kInsertKey);
    POPUP->AddItem("&Cambiar", PopupChange, kChangeKey);
    POPUP->AddItem("&Borrar", PopupDelete, kDeleteKey);
  }
  Window* w = window.window();
  assert(w && "the browse needs its window");
  if (!pageRows) {
    int h = list_ ? w->control(list_).def().h : 0;
    pageRows = h > 0 ? static_cast<size_t>(std::max(1, h / kRowHeight)) : kDefaultPageRows;
  }
  if (list_) w->attachList(list_, this);
  // The select button shows only in select mode where the list says so.
  if (SELECTCONTROL && HIDESELECT && window.REQUEST != SelectRequest) w->hide(SELECTCONTROL);
  window.AddItem(this);
}

WindowManager& BrowseClass::manager() const {
  assert(manager_ && "the browse was not initialised");
  return *manager_;
}

void BrowseClass::AddField(const Value& source, std::string rowField) {
  assert(Q && "AddField before Init");
  int i = Q->addField(std::move(rowField), source.traits());
  int recordField = -1;
  Record& buf = tableBuffer();
  for (size_t f = 0; f < buf.size(); ++f)
    if (&buf[f] == &source) recordField = static_cast<int>(f);
  fields_.push_back({&source, i, recordField});
}

void BrowseClass::AddToolbarTarget(ToolbarClass& toolbar, int helpButton) {
  TOOLBARITEM = &toolbar;
  toolbar.AddTarget(*this, helpButton);
}

int BrowseClass::sortForTab(int tab, int orders) {
  if (orders < 1) return 1;
  if (tab >= 2) return std::min(tab - 1, orders);
  return orders;
}

int BrowseClass::chosenOrder() const {
  int order = this->order() ? this->order() : 1;
  if (sortTabs) order = sortForTab(manager().window()->choice(sortTabs), orders());
  return order;
}

int BrowseClass::ResetSort(bool force) { return SetSort(chosenOrder(), force); }

int BrowseClass::SetSort(int order, bool force) {
  int before = this->order();
  int rc = ViewManager::SetSort(order, force);
  if (rc) refill(!filled_ ? Refill::Initial : before != this->order() ? Refill::Order : Refill::Forced);
  return rc;
}

int BrowseClass::ValidateRecord() { return 0; }

void BrowseClass::SetQueueRecord() {
  if (!building_) return;
  for (const auto& f : fields_) building_->fields[static_cast<size_t>(f.row)].assign(*f.source);
}

void BrowseClass::alert(int keycode) {
  // The list's keys act on the list: elsewhere they are the user's typing.
  if (manager_ && manager_->window()) manager_->window()->alert(keycode, list_);
}

void BrowseClass::SetAlerts() {
  if (POPUP)
    for (const auto& item : POPUP->items())
      if (item.keycode) alert(item.keycode);
  // Every order's locator: the tab may change while the window is open.
  for (LocatorClass* l : locators()) l->SetAlerts();
}

void BrowseClass::Reset(bool force) {
  int rc = ResetSort(force);
  if (rc) return;
  if (rangeValues() != lastRanges_) refill(Refill::Range);
  else updateControls();
}

void BrowseClass::Kill() {
  records_.clear();
  if (Q) Q->free();
  selected_ = 0;
  filled_ = false;
}

bool BrowseClass::selectMode() const { return manager_ && manager_->REQUEST == SelectRequest; }

void BrowseClass::AddParentList(BrowseClass& parent) {
  assert(&parent != this);
  if (std::find(parents_.begin(), parents_.end(), &parent) != parents_.end()) return;
  parents_.push_back(&parent);
  parent.children_.push_back(this);
}

bool BrowseClass::insertOffered() const {
  if (!INSERTCONTROL) return false;
  // A parent list without a current row leaves nothing for a new row to belong to.
  for (const BrowseClass* p : parents_)
    if (!p->current()) return false;
  return !OfferedWhile || OfferedWhile();
}

int BrowseClass::controlFor(int id) const {
  switch (id) {
    case PopupInsert: return INSERTCONTROL;
    case PopupChange: return CHANGECONTROL;
    case PopupDelete: return DELETECONTROL;
    case PopupView: return VIEWCONTROL;
    default: return 0;
  }
}

// The popup and its keys do what the list's button does, and only while the button is enabled:
// a button the rights or a rule took away takes its entry and key with it.
bool BrowseClass::offered(int id) const {
  bool condition = !OfferedWhile || OfferedWhile();
  bool byList = false;
  switch (id) {
    case PopupInsert: byList = insertOffered(); break;
    case PopupChange: byList = CHANGECONTROL != 0 && selected_ && condition; break;
    case PopupDelete: byList = DELETECONTROL != 0 && selected_ && condition; break;
    case PopupView: byList = VIEWCONTROL != 0 && selected_; break;
    default: return false;
  }
  Window* w = manager_ ? manager_->window() : nullptr;
  for (int k = controlFor(id); byList && w && k; k = w->control(k).parent)
    if (w->control(k).disabled) return false;
  return byList;
}

void BrowseClass::TakePopup(int id) {
  // The update entries belong to the popup only while it edits.
  if (!POPUP || !POPUP->has(id) || !EDITVIAPOPUP || !offered(id)) return;
  switch (id) {
    case PopupInsert: AskRecord(InsertRequest); break;
    case PopupChange: AskRecord(ChangeRequest); break;
    case PopupDelete: AskRecord(DeleteRequest); break;
    case PopupView: AskRecord(ViewRequest); break;
    default: break;
  }
}

int BrowseClass::TakeEvent() {
  if (!manager_) return StepGoOn;
  const Event& e = manager().event();
  Window* w = manager().window();
  // A locator that moved the list has reset the window.
  if (LocatorClass* l = locator(); l && l->TakeEvent(e)) return StepGoOn;
  if (e.control == list_ && list_) {
    switch (e.kind) {
      case EventKind::NewSelection: resetWindow(); return StepGoOn;
      case EventKind::ScrollUp:
      case EventKind::ScrollDown:
      case EventKind::PageUp:
      case EventKind::PageDown:
      case EventKind::ScrollTop:
      case EventKind::ScrollBottom:
        scroll(e.kind);
        resetWindow();
        return StepGoOn;
      case EventKind::ScrollDrag:
        seekAt(e.thumb);
        resetWindow();
        return StepGoOn;
      case EventKind::AlertKey:
        if (POPUP) TakePopup(POPUP->itemForKey(e.keycode));
        return StepGoOn;
      case EventKind::Accepted:
        // Enter or a double click on a row: in a window opened to pick it picks, as Seleccionar
        // does (the list that has the button takes it below); elsewhere it changes the row.
        if (selectMode()) {
          if (SELECTCONTROL && w->usable(SELECTCONTROL)) TakeSelect();
        } else if (CHANGECONTROL && selected_ && w->usable(CHANGECONTROL)) {
          AskRecord(ChangeRequest);
        }
        return StepGoOn;
      default: return StepGoOn;
    }
  }
  if (sortTabs && e.control == sortTabs && e.kind == EventKind::NewSelection) {
    resetWindow();
    return StepGoOn;
  }
  if (e.kind != EventKind::Accepted || !e.control) return StepGoOn;
  // Enter on another list of a window opened to pick: the pick is this list's.
  bool otherList = w->control(e.control).kind() == ControlKind::List;
  if (otherList && SELECTCONTROL && selectMode() && w->usable(SELECTCONTROL)) TakeSelect();
  else if (e.control == SELECTCONTROL) TakeSelect();
  else if (e.control == INSERTCONTROL) AskRecord(InsertRequest);
  else if (e.control == CHANGECONTROL) AskRecord(ChangeRequest);
  else if (e.control == DELETECONTROL) AskRecord(DeleteRequest);
  else if (e.control == VIEWCONTROL) AskRecord(ViewRequest);
  return StepGoOn;
}

void BrowseClass::resetWindow() {
  // The window's reset lets every list follow: child lists refill when their parent row changed.
  if (manager_) manager_->Reset(false);
}

void BrowseClass::updateControls() {
  if (!manager_ || !manager_->window()) return;
  Window& w = *manager_->window();
  auto offer = [&w](int c, bool on) {
    if (!c) return;
    if (on) w.enable(c);
    else w.disable(c);
  };
  // An empty list offers only Insert, and that only while its parent lists have a current row.
  bool condition = !OfferedWhile || OfferedWhile();
  offer(INSERTCONTROL, insertOffered());
  offer(CHANGECONTROL, selected_ && condition);
  offer(DELETECONTROL, selected_ && condition);
  offer(VIEWCONTROL, selected_);
  offer(SELECTCONTROL, selected_);
}

// ListModel ----------------------------------------------------------------------------------

std::vector<std::string> BrowseClass::cells(size_t row) {
  std::vector<std::string> out;
  if (!manager_ || !list_ || !Q || row >= Q->rows.size()) return out;
  const auto& columns = manager().window()->control(list_).def().columns;
  const RowQueue::Row& r = Q->rows[row];
  for (const auto& col : columns) {
    int i = Q->fieldIndex(col.use);
    if (i < 0) {
      programmerError("una columna muestra " + col.use + ", que las filas no llevan");
      out.emplace_back();
      continue;
    }
    const Value& v = r.fields[static_cast<size_t>(i)];
    out.push_back(col.picture.empty() ? v.clipped() : formatValue(v, col.picture));
  }
  return out;
}

std::vector<MenuItem> BrowseClass::menu() {
  std::vector<MenuItem> items;
  if (!POPUP || !EDITVIAPOPUP) return items;
  for (const auto& item : POPUP->items())
    if (controlFor(item.id)) items.push_back({item.text, item.keycode, 0, offered(item.id)});
  if (SELECTCONTROL && selectMode() && manager_ && manager_->window())
    items.push_back({"&Seleccionar", 0, SELECTCONTROL, selected_ && manager_->window()->usable(SELECTCONTROL)});
  return items;
}

int BrowseClass::locatorEntry() {
  LocatorClass* l = locator();
  return l ? l->control() : 0;
}

std::vector<int> BrowseClass::buttons() {
  std::vector<int> out;
  for (int c : {SELECTCONTROL, INSERTCONTROL, CHANGECONTROL, DELETECONTROL, VIEWCONTROL})
    if (c) out.push_back(c);
  return out;
}

void BrowseClass::selectRow(int row) {
  if (row < 1 || row > static_cast<int>(records_.size())) return;
  setCurrent(row);
}

void BrowseClass::scroll(EventKind how) {
  switch (how) {
    case EventKind::ScrollDown: scrollBy(1); break;
    case EventKind::ScrollUp: scrollBy(-1); break;
    case EventKind::PageDown: pageBy(1); break;
    case EventKind::PageUp: pageBy(-1); break;
    case EventKind::ScrollTop: fillFirst(); break;
    case EventKind::ScrollBottom: fillLast(); break;
    default: break;
  }
}

}  // namespace kopa
