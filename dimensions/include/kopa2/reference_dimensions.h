#pragma once
// The reference-dimension machinery of a form: binds its dimension slots to the dimensions its
// source rows name, shows each bound slot with the description of its value, validates a typed
// value, picks one from the dimension's value list and fills dependent dimensions one level deep.
// A form configures one per slot set (a form with an origin and a destination side has two) and
// hands it the accepted events of the slots' entries and buttons.
#include <kopa2/dimension_slot.h>
#include <kopa2/procedure_window.h>
#include <kopa2/reference_source.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kopa2 {

// What happens to the slots' container (a tab or a group) while the source has rows.
enum class ContainerAction { None, Enable, Show };

// A system variable read through the utility module (created with its default on first read).
struct SystemVariable {
  std::string name, description, type, defaultValue;
};

struct ReferenceDimensionsConfig {
  std::vector<DimensionSlot> slots;
  std::unique_ptr<ReferenceSource> source;
  // Closed: a refresh leaves the bindings alone (empty: always open).
  std::function<bool()> gate;
  bool closedGateMakesOptional = true;  // a closed gate also makes every slot's entry optional
  std::string container;                // "?Tab2"
  ContainerAction containerAction = ContainerAction::Enable;
  bool requiredWhenBound = true;
  // Its numeric value 1 makes the third-party slot optional while bound.
  std::optional<SystemVariable> thirdPartyOptional;
  // The source queue: the owner (the line's concept) whose source rows are remembered, rebuilt
  // on each refresh; empty: nothing is remembered.
  std::function<std::string()> sourceOwner;
  // An accepted value fills the dependent values (DTUP) of the remembered dimensions.
  bool fillDependents = false;
  // The reference count adds each refresh that finds source rows instead of being taken anew,
  // so once a record's source had rows the container stays open and every slot is unbound
  // even for an owner without any.
  bool countAccumulates = false;
};

class ReferenceDimensions {
public:
  // Declares the slots' description locals on the form (before its window is built).
  ReferenceDimensions(ProcedureWindow& form, ReferenceDimensionsConfig config);

  // RefreshReferences: rebinds every slot from the source rows.
  void refresh();
  // Every slot unbound: disabled, optional, no name and no description; values kept.
  void unbindAll();
  // Reads whether the third-party slot is optional (the configured system variable).
  void readThirdPartyOption();

  // The slots' entries and pick buttons: ValidateDimensionEntry and PickDimensionValue.
  bool owns(int control);
  int TakeAccepted(int control);  // StepStop: the entry was selected again and the event ends

  int referenceCount() const { return referenceCount_; }
  const std::vector<DimensionSlot>& slots() const { return config_.slots; }

private:
  struct Remembered {
    std::string company, owner, dimension;
  };

  DimensionSlot* slotNamed(const std::string& name);
  kopa::Value& value(const DimensionSlot& s);
  void bind(DimensionSlot& s, const std::string& name, int scope);  // ShowDimension
  void unbind(DimensionSlot& s);
  void setContainer(bool open);
  bool requiredWhenBound(const DimensionSlot& s) const;

  CodeLookup lookupFor(DimensionSlot& s, int scope);
  int validateEntry(DimensionSlot& s);
  int validateThirdParty(DimensionSlot& s);
  int pickValue(DimensionSlot& s);

  void loadDependents(const std::string& dimension, const std::string& parentCode);
  bool remembers(const std::string& company, const std::string& owner, const std::string& dimension) const;

  ProcedureWindow& form_;
  ReferenceDimensionsConfig config_;
  int referenceCount_ = 0;
  bool thirdPartyOptional_ = false;
  std::vector<Remembered> remembered_;  // the source queue
};

}  // namespace kopa2
