#include <kopa2/described_list.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>

namespace kopa2 {

using namespace kopa;

void DescribedList::SetQueueRecord() {
  Record& described = buffer(description_.table);
  described.clear();
  if (described.table().fieldIndex("COMPANIA") >= 0) described["COMPANIA"] = glo::CIAUSR().get();
  for (const auto& [target, source] : description_.keyFrom) field(target) = field(source);
  if (Access(description_.table).TryFetch(description_.key) != 0) described.clear();
  BrowseClass::SetQueueRecord();
}

}  // namespace kopa2
