/*
 * Builds and runs one generic pick list from a SelectionListSetup. selectionListWindow describes
 * the window, and runSelectionList looks that description up by exported name, so the window has
 * to be registered first. Request and response travel through globals: Init takes GLOBALREQUEST
 * and zeroes it, and runBody stores the result of Run in GLOBALRESPONSE. The rights check in Init
 * comes before the table is opened, and Kill undoes what Init set up.
 */
#include <kopa/selection_list.h>

#include <kopa/cl/browse.h>
#include <kopa/cl/errors.h>
#include <kopa/cl/file_manager.h>
#include <kopa/cl/locators.h>
#include <kopa/data/catalog.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/programmer_error.h>
#include <kopa/waq55.h>

#include <algorithm>
#include <cassert>

namespace kopa::siblings {

namespace {

constexpr int kCodeColumnWidth = 80;
constexpr int kDescriptionColumnWidth = 200;
constexpr int kListHeight = 150;

// A text field shows its capacity, held between 1 and `most`: with `most` at 40, a capacity of 60
// gives "@s40" and one of 8 gives "@s8". Other fields get "@n-12" whatever `most` is.
std::string textPicture(const FieldTraits& setup, int most) {
  int width = setup.isText() ? std::min(setup.capacity(), most) : 10;
  return setup.isText() ? "@s" + std::to_string(std::max(width, 1)) : "@n-12";
}

// The window definition and Init both ask this, so the browse gets a description field exactly
// when the list has a column for it. An empty name or one the table does not have leaves the code
// column alone.
bool hasDescription(const TableDecl& t, const SelectionListSetup& s) {
  return !s.description.empty() && t.fieldIndex(s.description) >= 0;
}

class SelectionList : public WindowManager {
public:
  explicit SelectionList(const SelectionListSetup& setup) : setup_(setup) {}

  // The window must exist before Run, since Init reads its title and control numbers.
  void runBody() {
    const WindowDef* def = findWindowDefinition(setup_.exported);
    assert(def && "the selection list's window is not registered");
    window_ = std::make_unique<Window>(*def, [](const std::string& n) { return findField(n); });
    window_->procedure = setup_.name;
    setWindow(window_.get());
    GLOBALRESPONSE() = static_cast<uint8_t>(WindowManager::Run());
  }

  int Init() override {
    // Kept for Kill, which gives the caller its name back in error messages.
    previousName_ = ModuleErrors().procedureName();
    ModuleErrors().SetProcedureName(setup_.name);
    REQUEST = GLOBALREQUEST();
    // The request is taken once: left set, the next procedure to read the global would find it
    // too.
    GLOBALREQUEST() = 0;
    GLOBALRESPONSE() = 0;
    ERRORS = &ModuleErrors();
    // Like every procedure: no window for a user who may not run it.
    waq::PROCESO().set(setup_.name);
    if (!waq55::verify(waq::USUARIO().get(), waq::APLICACION().get(), setup_.name).allowed) {
      tellRefused(window_->title, waq55::rightsUnread(), waq55::rightsUnreadCode());
      return StepAbort;
    }
    Window& w = *window_;
    FIRSTFIELD = w.number("?Browse:1");
    AddCloseControl(w.number("?Close"), CancelledResponse);
    RelationManager& rel = Relate(setup_.table);
    rel.Open();
    // Set only after the relation is open. Kill closes the relation under this flag, which keeps
    // Open and Close paired when a refusal ends Init earlier.
    FILESOPENED = true;
    browse_.SELECTCONTROL = w.number("?Select");
    browse_.HIDESELECT = true;
    browse_.USEPOPUP = false;
    browse_.Init(w.number("?Browse:1"), queue_, rel, *this);
    Open();
    browse_.AddSortOrder(setup_.key);
    addRanges();
    locator_.Init(w.number("?Locator"), field(setup_.code), false, browse_);
    browse_.AddLocator(locator_);
    browse_.AddField(field(setup_.code), setup_.code);
    if (hasDescription(rel.table(), setup_)) browse_.AddField(field(setup_.description), setup_.description);
    SetAlerts();
    return StepGoOn;
  }

  void Ask() override {
    Reset(false);
    WindowManager::Ask();
  }

  // When the base class answers non-zero, the relation is not closed and the error name is not put
  // back by this call.
  int Kill() override {
    if (WindowManager::Kill() != 0) return 1;
    if (FILESOPENED) Relate(setup_.table).Close();
    ModuleErrors().SetProcedureName(previousName_);
    return 0;
  }

private:
  // The context is read once, when the list opens.
  void addRanges() {
    // A range marked whenSet is dropped when its value is blank: "   " clips to empty and adds
    // nothing. Without the mark the blank value itself becomes the range. The lambda holds its own
    // copy because `value` ends with each pass of the loop, and later changes to the global or the
    // buffer do not move the range.
    for (const auto& r : setup_.ranges) {
      std::string value;
      switch (r.source) {
        case ContextRange::Source::Global: {
          if (GlobalVar* g = findGlobal(r.value)) value = g->get();
          else programmerError("una lista de selección lee la global " + r.value + ", que no existe");
          break;
        }
        case ContextRange::Source::Primed: value = field(r.field).clipped(); break;
        case ContextRange::Source::Literal: value = r.value; break;
      }
      if (r.whenSet && clip(value).empty()) continue;
      browse_.AddRange(r.field, [value] { return value; });
    }
  }

  // A reference, so the setup must outlive the list; runSelectionList keeps the list only for the
  // length of its call.
  const SelectionListSetup& setup_;
  std::unique_ptr<Window> window_;
  BrowseClass browse_;
  RowQueue queue_;
  EntryLocatorClass locator_;
  std::string previousName_;
};

}  // namespace

// The code must name a field of the table, as its index is used directly, while the description is
// checked first. The control names have to match those Init looks up: "?Browse:1", "?Locator",
// "?Select" and "?Close".
WindowDef selectionListWindow(const SelectionListSetup& s) {
  const TableDecl& t = Catalog::instance().table(s.table);
  const FieldTraits& code = t.fields[static_cast<size_t>(t.fieldIndex(s.code))].traits;
  WindowDef w{.id = s.exported, .title = s.title};
  ControlDef list{.name = "?Browse:1", .kind = ControlKind::List};
  list.columns.push_back({.header = "Código", .use = s.code, .picture = textPicture(code, 20), .width = kCodeColumnWidth});
  if (hasDescription(t, s)) {
    const FieldTraits& d = t.fields[static_cast<size_t>(t.fieldIndex(s.description))].traits;
    list.columns.push_back({.header = "Descripción", .use = s.description, .picture = textPicture(d, 40),
                            .width = kDescriptionColumnWidth});
  }
  list.h = kListHeight;
  w.controls.push_back(list);
  w.controls.push_back({.name = "?Locator:Prompt", .kind = ControlKind::Prompt, .text = "Código :"});
  // The locator allows a wider picture than the column: a code of capacity 30 is shown as "@s20"
  // in the list but typed as "@s30" here.
  w.controls.push_back({.name = "?Locator", .kind = ControlKind::Entry, .use = s.code,
                        .picture = textPicture(code, 40), .tip = "Código a buscar"});
  w.controls.push_back({.name = "?Select", .kind = ControlKind::Button, .text = "&Seleccionar",
                        .attrs = AttrDefault});
  w.controls.push_back({.name = "?Close", .kind = ControlKind::Button, .text = "Sa&lir"});
  return w;
}

void runSelectionList(const SelectionListSetup& setup) {
  SelectionList list(setup);
  list.runBody();
}

}  // namespace kopa::siblings
