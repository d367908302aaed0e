/*
 * Turns the registry of procedures into a list of openings and plays one back the way a calling
 * window would. demoOpenings takes the request from the kind of window in the procedure's name,
 * then adds caller rows looked up by full name and a few single exceptions. Opening::run puts
 * those rows into the record buffers, sets globals and request, and calls the procedure. Buffers
 * and globals must be those the procedure will read, so run belongs on its thread.
 */
#include "demo_openings.h"

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/window.h>

#include <map>

namespace kopa2::testing {

using namespace kopa;

std::vector<Opening> demoOpenings() {
  const Opening::Primed bank{"BCO", "BANCO = '07'"}, cashRegister{"CDJ", "CAJA = 'CJ01'"}, invoice{"FCT", "CNS = 'FV-1001'"};
  // Keyed by the registered name in its exact case; a procedure without an entry starts with no
  // primed rows.
  const std::map<std::string, std::vector<Opening::Primed>> callers = {
      {"Kopa2:BrwBCOA", {bank}},
      {"Kopa2:BrwCPBC", {bank}},
      {"Kopa2:BrwCDHCDJ", {cashRegister}},
      {"Kopa2:BrwJFP", {cashRegister}},
      {"Kopa2:BrwTCJ", {cashRegister}},
      {"Kopa2:BrwTCJCDJ", {cashRegister}},
      {"Kopa2:BrwVGSDCDJ", {cashRegister}},
      {"Kopa2:SLCJFP", {cashRegister}},
      {"Kopa2:SlcJFP_FAC", {cashRegister, {"FACJ", "CNS = 1"}}},
      {"Kopa2:BrwUTJ", {cashRegister, {"TCJ", "CAJA = 'CJ01' AND TURNO = 'M'"}}},
      {"Kopa2:BrwFCTA", {invoice}},
      {"Kopa2:SlcFCTA", {invoice}},
      {"Kopa2:BrwTRFP", {{"TRFI", "TRANSACCION = 'PAGOPROV'"}}},
      {"Kopa2:SlcDTRIPFR", {{"TRFI", "TRANSACCION = 'NOTADEB' AND IMPUTACION = 'GBANC'"}}},
      {"Kopa2:SlcCPTVcnv", {{"CNV", "CONVENIO = 'EPS-SURA'"}}},
      {"Kopa2:FrmVGSDCDJ", {cashRegister, {"VGSD", "IDENTIFICADOR = 'CJ01'"}}},
      {"KopaC:BrwCFTP", {{"CFTP", "CLASE = 'C'"}}},
      {"KopaC:BrwCFTS", {{"CFTS", "CLASE = 'C'"}}},
  };
  std::vector<Opening> out;
  for (const ProcedureInfo* p : registeredProcedures()) {
    // A procedure registered without a body cannot be run, so it gets no opening.
    if (!p->body) continue;
    Opening o{p->exported, p->name};
    // The three letters after the colon: "Kopa2:FrmTRFI" gives "Frm", while "Kopa2:WinSlcFCTPend"
    // gives "Win" and keeps request 0.
    std::string kind = p->name.substr(p->name.find(':') + 1, 3);
    if (kind == "Frm") o.request = InsertRequest;
    if (kind == "Slc" || kind == "SLC") o.request = SelectRequest;
    if (auto c = callers.find(p->name); c != callers.end()) o.primed = c->second;
    // Must follow the general rule above, which has just set InsertRequest for this name.
    if (p->name == "Kopa2:FrmVGSDCDJ") o.request = ChangeRequest;  // its form inserts nothing
    if (p->name == "Kopa2:BrwMVTR") o.args = {"TR-0001"};           // the movement's consecutive
    if (p->name == "Kopa2:WinSlcFCTPend") o.args = {"800197268"};   // the third party
    if (p->name == "Kopa0:BrwDTX") o.globals = [] { glo::INDICE().set("CCOSTO"); };
    if (p->name == "Kopa0:BrwDTS") o.globals = [] { glo::INDICE().set("UBICACION"); };
    if (p->name == "Kopa1:BrwLIP") o.globals = [] { glo::BODEGA().set("01"); };
    out.push_back(std::move(o));
  }
  return out;
}

void Opening::run() const {
  for (const Primed& p : primed) {
    SqlCursor rows;
    // One next() reads the first matching row into the table's own buffer; the rest are ignored.
    if (rows.open("SELECT * FROM " + p.table + " WHERE " + p.condition)) rows.next(buffer(p.table));
    rows.close();
  }
  if (globals) globals();
  // Set last, right before the call, so that nothing done for the rows or globals can alter it.
  GLOBALREQUEST() = static_cast<uint8_t>(request);
  callProcedure(exported, args);
}

}  // namespace kopa2::testing
