#pragma once
// A list of one table on a window: a page of its view in the current sort order, the row queue
// the list control shows, the highlighted row copied into the table's buffer (so child lists and
// rules see it), locators, the update actions through the window's Run(ASKPROCEDURE, request),
// select mode and the popup menu. Only a page of rows is ever read and held.
#include <kopa/cl/list_place.h>
#include <kopa/cl/locators.h>
#include <kopa/cl/popup.h>
#include <kopa/cl/row_queue.h>
#include <kopa/cl/view_manager.h>
#include <kopa/cl/window_manager.h>
#include <kopa/rt/window.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kopa {

class ToolbarClass;

class BrowseClass : public ViewManager, public WindowComponent, public ListModel {
public:
  // Popup entries and the keys that choose them on the list.
  enum PopupId { PopupInsert = 1, PopupChange = 2, PopupDelete = 3, PopupView = 4 };
  static constexpr int kInsertKey = 45;          // Insert
  static constexpr int kChangeKey = kCtrl + 13;  // Ctrl+Enter
  static constexpr int kDeleteKey = 46;          // Delete
  static constexpr int kDefaultPageRows = 15;
  static constexpr int kRowHeight = 10;  // dialog units per row of a list

  BrowseClass();
  ~BrowseClass() override;

  // Properties.
  int SELECTCONTROL = 0;
  bool HIDESELECT = false;  // the select button shows only when the window runs with request 4
  int INSERTCONTROL = 0;
  int CHANGECONTROL = 0;
  int DELETECONTROL = 0;
  int VIEWCONTROL = 0;
  int ASKPROCEDURE = 0;  // the number the window's Run(number, request) runs the update form under
  bool USEPOPUP = true;
  bool EDITVIAPOPUP = true;
  std::unique_ptr<PopupClass> POPUP;
  ToolbarClass* TOOLBARITEM = nullptr;
  RowQueue* Q = nullptr;
  int sortTabs = 0;  // the sheet whose tab chooses the sort order (0: none)
  size_t pageRows = 0;  // rows of a page; 0 until Init sizes it to the list control

  // The list control, its row queue, the relation manager of the listed table, the window.
  void Init(int listControl, RowQueue& queue, RelationManager& relation, WindowManager& window);
  int listControl() const { return list_; }
  WindowManager& manager() const;

  // A column or carried field of the rows: `source` is copied into the row field when a row is
  // built (a record field, or a local of the procedure).
  void AddField(const Value& source, std::string rowField);
  void AddToolbarTarget(ToolbarClass& toolbar, int helpButton = 0);
  void RemovePopup() { POPUP.reset(); }
  // A list of the same window whose current row this list's rows belong to (a child list under
  // its parent list): Insert is offered only while every such list has a current row, and the
  // rows follow that row wherever the highlight moves to.
  void AddParentList(BrowseClass& parent);
  const std::vector<BrowseClass*>& parentLists() const { return parents_; }
  // The update actions are offered only while this holds as well (a condition of the parent
  // row, such as a concept that carries references); none: always.
  std::function<bool()> OfferedWhile;
  bool insertOffered() const;  // Insert has a control, the parent rows and the condition

  // Overridable steps.
  int SetSort(int order, bool force) override;  // refills the page when the view changed
  virtual int ResetSort(bool force);            // the order chosen by the sort tab, else the current
  virtual int ValidateRecord();                 // the row in the buffer: 2 skips it
  virtual void SetQueueRecord();                // fills the row being built from the fields
  static int sortForTab(int tab, int orders);   // tab k >= 2: order k-1; else the last order

  // Actions.
  int AskRecord(int request);  // insert, change, delete or view through the window; its response
  void TakeSelect();           // select mode: the highlighted row into the buffer, response 1, close
  bool Locate(const Value& keyField, const std::string& text);  // first row at or after the text
  void TakePopup(int id);
  void Refresh();              // re-reads the page, keeping the highlighted row where it can

  // Page state.
  size_t rows() const { return records_.size(); }
  int current() const { return selected_; }          // 1-based; 0: no current row
  const Record& record(size_t row) const { return records_[row]; }  // 0-based
  uint64_t rowsRead() const { return rowsRead_; }    // rows read from the view so far
  std::map<int, int> listProperties;                 // runtime properties of the list control
  void alert(int keycode);                           // a key the list reacts to

  // WindowComponent.
  void Reset(bool force) override;
  int TakeEvent() override;
  void Kill() override;
  void SetAlerts() override;

  // ListModel.
  size_t rowCount() override { return rows(); }
  std::vector<std::string> cells(size_t row) override;  // 0-based row
  int selectedRow() override { return selected_; }
  void selectRow(int row) override;
  void scroll(EventKind how) override;
  bool position(size_t& before, size_t& total) override;  // as known now (see ListPlace)
  bool refinePosition(bool& more) override;                // a step of counting
  void showRows(size_t rows) override;                    // the page takes that many rows
  // The popup entries the list offers now: its update actions by their keys, and in select mode
  // its select button; none once the rights took the popup away.
  std::vector<MenuItem> menu() override;
  int locatorEntry() override;
  std::vector<int> buttons() override;  // its select, insert, change, delete and view buttons

protected:
  RowQueue::Row* building() { return building_; }  // the row SetQueueRecord fills

private:
  enum class Refill { Initial, Order, Forced, Range };
  struct Entry {
    Record record;
    RowQueue::Row row;
  };
  void refill(Refill why);
  void fillFirst();
  void fillLast();
  // The page starting at the first row at or after `seek`; `highlight`: the row of it the page
  // will highlight, as far as is known before it is read.
  void fillAt(const Record& seek, size_t highlight = 0);
  // `highlight`, when known: the row of those read (0-based, in view order) the page will
  // highlight, whose child lists' first pages the read brings along.
  std::vector<Entry> readRows(const Record* from, bool inclusive, View::Direction d, size_t count,
                              std::optional<size_t> highlight = std::nullopt);
  void bringChildrenAlong(View& v, size_t row);
  int chosenOrder() const;           // the order the sort tab chooses, else the current
  bool accept(const Record& rec, RowQueue::Row& row);
  void setPage(std::vector<Entry> entries, int selected);
  void setCurrent(int row);          // highlight and copy into the buffer; child lists follow
  void followParent();               // the parent's current row changed: this list's rows too
  void tellChildren();
  // While a page operation moves the highlight on its way to the row it settles on, the child
  // lists wait for that row.
  class Moving {
  public:
    explicit Moving(BrowseClass& b) : b_(b) { ++b_.moving_; }
    ~Moving() {
      if (--b_.moving_ == 0 && b_.childrenBehind_) b_.tellChildren();
    }
    Moving(const Moving&) = delete;
    Moving& operator=(const Moving&) = delete;

  private:
    BrowseClass& b_;
  };
  void readCurrentIntoBuffer();      // a fresh read of the highlighted row
  void primeNewRecord();
  void reposition();                 // on the record in the buffer
  void resetWindow();
  void updateControls();
  Record seekRecord() const;         // a search record within the current range
  int findRow(const std::vector<std::string>& keyValues) const;
  void scrollBy(int rows);
  void pageBy(int direction);
  void seekAt(int thousandths);  // where a thumb let go between the ends stands, by estimate
  void shift(bool down, size_t count, int move);  // reads `count` rows past the page's edge
  std::optional<size_t> shiftedHighlight(bool down, size_t count, int move) const;
  bool selectMode() const;
  bool offered(int id) const;
  int controlFor(int popupId) const;  // the button the entry stands for (0: none)
  bool hasRow(bool before);            // a record of the list before (after) the highlighted one
  bool moveFor(uint8_t vcrRequest);    // the move a form's navigation toolbar asked for
  int runForm(int request);            // the update form, with the list's navigation offered

  int list_ = 0;
  WindowManager* manager_ = nullptr;
  RelationManager* relation_ = nullptr;
  struct RowField {
    const Value* source;
    int row;          // its place in the row
    int recordField;  // a field of the listed table's buffer: its index, else -1
  };
  std::vector<RowField> fields_;
  bool direct_ = false;  // no hook of a subclass: rows are built without the buffer
  std::vector<Record> records_;                       // the page, parallel to Q->rows
  int selected_ = 0;
  bool filled_ = false;
  std::vector<std::pair<int, std::string>> lastRanges_;
  RowQueue::Row* building_ = nullptr;
  // Where the page stands in the whole list: a page read from a seek counts the rows around it
  // again; a refill or a refresh counts the whole list again.
  ListPlace place_;
  uint64_t rowsRead_ = 0;
  std::vector<BrowseClass*> parents_;
  std::vector<BrowseClass*> children_;  // the lists whose parents include this one
  int moving_ = 0;
  bool childrenBehind_ = false;  // the highlight moved while moving_
};

}  // namespace kopa
