#pragma once
// The frame of list windows (browses) and selection lists: one BrowseClass object per list
// (Browse1, Browse2, ... in window order), each configured by a ListSetup that reads like the
// list's description: table, select and update buttons, sort orders with their ranges and
// locators, and the row fields. Init runs the list steps in their order, the list-button rights
// included; a procedure adds its own steps at the hook points of ProcedureWindow.
#include <kopa/cl/browse.h>
#include <kopa/cl/locators.h>
#include <kopa/cl/toolbar.h>
#include <kopa2/procedure_window.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kopa2 {

// A range of a sort order: rows whose field equals a value (a local, a global or a buffer field,
// read whenever a page is read), or rows linked to the current row of a parent table.
struct ListRange {
  std::string field{};   // "TRF:COMPANIA"; for a parent range, the child's link field
  std::string value{};   // "LOC:COMPANIA", "GLO:CIAUSR"
  std::string parent{};  // instead of a value: "TRF"
};

enum class LocatorKind { None, Entry, Step };

struct ListLocator {
  LocatorKind kind = LocatorKind::None;
  std::string entry{};  // entry locators: the entry control ("?TRF:DESCRIPCION")
  std::string field{};  // the key field searched ("TRF:DESCRIPCION")
};

struct ListOrder {
  std::string key{};  // "TRF:TRFLLAVE1"; "" for the table's natural order
  std::vector<ListRange> ranges{};
  ListLocator locator{};
};

struct ListSetup {
  std::string list{};  // "?Browse:1"
  std::string table{};  // "TRF"
  std::string select{};  // "?Select:2", or "" when the list has no select button
  bool hideSelect = false;
  std::string insert{}, change{}, remove{}, view{};  // its update buttons ("" for none)
  std::string sortTabs{};  // the sheet whose tab chooses the sort order ("?CurrentTab")
  std::vector<ListOrder> orders{};  // in the order the tabs use them
  // Row fields in row-queue order; empty: the list control's columns and carried fields.
  std::vector<std::string> fields{};
  int askProcedure = 0;  // 0: the list's number in window order, when it has update buttons
  bool toolbar = false;  // registered with the window toolbar (help button ?Help)
  // The update buttons are offered only while this holds (a condition of the parent row).
  std::function<bool()> offeredWhile{};
};

// A button of a list window whose action needs the current row of a list (and so the current
// row of every list that list depends on): offered only while that list has one and, when
// given, the condition holds for it.
struct RowButton {
  std::string button;  // "?Button10"
  std::string list;    // "?List"
  std::function<bool()> condition{};
};

class BrowseWindow : public ProcedureWindow {
public:
  BrowseWindow(std::string name, std::string windowId);
  ~BrowseWindow() override;

  int Init() override;
  void Ask() override;  // the lists read their first page, then the event loop

  size_t lists() const { return lists_.size(); }
  kopa::BrowseClass& browse(size_t number);  // Browse1 is 1
  kopa::RowQueue& queue(size_t number);

protected:
  // Adds a list, in window order. `browse` is the procedure's own subclass (ValidateRecord,
  // SetQueueRecord, ResetSort), or a plain BrowseClass when null.
  kopa::BrowseClass& addList(ListSetup setup, std::unique_ptr<kopa::BrowseClass> browse = nullptr);

  // Selection lists have no update buttons and run no list-button rights.
  bool selectionList = false;
  std::vector<RowButton> rowButtons;
  kopa::ToolbarClass WindowToolbar;

  // The two halves of the update-button rights (browse windows).
  void hideListButtonsByRights();   // after Alt+F12 is alerted
  void applyListRights();           // after SetAlerts

  // The list steps of Init: each list's property 7CFD and the update buttons hidden by rights
  // with key 5 alerted; the lists' sort orders, ranges, locators and columns; their update
  // procedures and toolbar registration.
  void beforeControlRights() override;
  void beforePosition() override;
  void afterPosition() override;

private:
  struct List {
    ListSetup setup;
    std::unique_ptr<kopa::BrowseClass> browse;
    kopa::RowQueue queue;
    std::vector<std::unique_ptr<kopa::LocatorClass>> locators;
  };
  void initList(List& l);
  void linkParentLists();
  void configureList(List& l);
  std::function<std::string()> rangeSource(const std::string& name);

  std::vector<std::unique_ptr<List>> lists_;
  std::unique_ptr<kopa::WindowComponent> rowButtons_;
};

}  // namespace kopa2
