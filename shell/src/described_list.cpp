/*
 * Fetches the row of each description by key before the base class fills the queue record, so the
 * buffers already match the row. Tables with a COMPANIA field are primed with CIAUSR too.
 */
#include <kopa2/described_list.h>

#include <kopa2/description_row.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>

namespace kopa2 {

using namespace kopa;

void DescribedList::SetQueueRecord() {
  for (const Description& d : descriptions_) {
    KeyPrimes primes;
    if (Access(d.table).table().fieldIndex("COMPANIA") >= 0)
      primes.push_back({d.table + ":COMPANIA", glo::CIAUSR().snapshot()});
    for (const auto& [target, source] : d.keyFrom) primes.push_back({target, field(source)});
    FetchDescriptionRow(d.table, d.key, primes);
  }
  BrowseClass::SetQueueRecord();
}

}  // namespace kopa2
