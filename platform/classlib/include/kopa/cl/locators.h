#pragma once
// Locators move a list to the first row at or after a searched text in the current sort order:
// an entry locator reads the text from an entry control of the tab, a step locator from the keys
// pressed on the list itself.
#include <kopa/rt/event.h>
#include <kopa/rt/value.h>

namespace kopa {

class BrowseClass;

class LocatorClass {
public:
  virtual ~LocatorClass() = default;
  // `keyField` is the field of the listed table's buffer that the locator searches.
  void Init(int entryControl, Value& keyField, bool noCase, BrowseClass& browse);
  int control() const { return control_; }
  Value& keyField() const { return *field_; }
  bool noCase() const { return noCase_; }
  // The current event, when it belongs to this locator: true when the list was moved.
  virtual bool TakeEvent(const Event& e) = 0;
  virtual void SetAlerts() {}

protected:
  bool locate(const std::string& text);
  BrowseClass* browse_ = nullptr;

private:
  int control_ = 0;
  Value* field_ = nullptr;
  bool noCase_ = false;
};

class EntryLocatorClass : public LocatorClass {
public:
  bool TakeEvent(const Event& e) override;  // the entry was accepted
};

class StepLocatorClass : public LocatorClass {
public:
  bool TakeEvent(const Event& e) override;  // a letter or digit key pressed on the list
  void SetAlerts() override;
  static bool isStepKey(int keycode);
};

}  // namespace kopa
