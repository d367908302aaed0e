
#include "cashier_sync.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The security user as a new cashier: register-side fields left blank.
void fillCashier(Record& cashier, const waq55::UserEntry& user) {
  cashier.clear();
  cashier["USJ:USUARIO"] = user.code();
  cashier["USJ:IDPASSWORD"] = user.credential();
  cashier["USJ:NOMBRE"] = user.name();
  cashier["USJ:GRUPO"] = user.group();
}

}  // namespace

void SyncCashiersFromSecurity(ProcedureWindow& window) {
  waq55::OQWAQSEG();
  // A copy taken whole: the list is one per process, and another cashier list may refill it.
  const std::vector<waq55::UserEntry> users = waq55::QWAQSEGCopy();
  if (users.empty()) return;
  Record& cashier = buffer("USJ");
  const size_t count = users.size();
  for (size_t i = 0; i < count; ++i) {
    const waq55::UserEntry& user = users[i];
    cashier.clear();
    cashier["USJ:USUARIO"] = user.code();
    // An existing cashier keeps what the register side made of it.
    if (Access("USJ").Fetch("USJ:USJLLAVE") == 0) continue;
    fillCashier(cashier, user);
    // Straight to the table: no priming, validation or report of the table manager.
    DataStatus added = store::insert(cashier);
    if (!added) STOP("No se pudo agregar el registro. " + added.message);
  }
  window.Display();
}

}  // namespace kopa2
