#include <kopa2/described_list.h>

#include <kopa2/description_row.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>

namespace kopa2 {

using namespace kopa;

void DescribedList::SetQueueRecord() {
  KeyPrimes primes;
  if (Access(description_.table).table().fieldIndex("COMPANIA") >= 0)
    primes.push_back({description_.table + ":COMPANIA", glo::CIAUSR().snapshot()});
  for (const auto& [target, source] : description_.keyFrom) primes.push_back({target, field(source)});
  FetchDescriptionRow(description_.table, description_.key, primes);
  BrowseClass::SetQueueRecord();
}

}  // namespace kopa2
