/*
 * Keeps one set of named variables for the whole process and, apart from it, a small request and
 * error state for each thread. The variables are built together on first use and reached through
 * accessors or by name. Each guards its value with its own lock, so a change of several is not one
 * step for other threads. The request, response and error state is thread-local and takes no lock.
 */
#include <kopa/data/globals.h>

#include "text_util.h"

#include <array>

namespace kopa {

GlobalVar::GlobalVar(std::string name, FieldTraits traits) : name_(std::move(name)), value_(traits) {}

std::string GlobalVar::get() const {
  std::lock_guard lock(mutex_);
  return value_.clipped();
}

int64_t GlobalVar::integer() const {
  std::lock_guard lock(mutex_);
  return value_.integer();
}

void GlobalVar::set(std::string_view text) {
  std::lock_guard lock(mutex_);
  value_ = text;
}

void GlobalVar::set(int64_t number) {
  std::lock_guard lock(mutex_);
  value_ = number;
}

// A copy taken under one lock: separate calls of get and integer may see different values if
// another thread sets the variable between them.
Value GlobalVar::snapshot() const {
  std::lock_guard lock(mutex_);
  return value_;
}

namespace {

struct Globals {
  GlobalVar ciausr{"GLO:CIAUSR", cstring(21)};
  GlobalVar indice{"GLO:INDICE", cstring(21)};
  GlobalVar ciaTrc{"GLO:CIA_TRC", cstring(21)};
  GlobalVar cupcTabla{"GLO:CUPCTABLA", cstring(5)};
  GlobalVar claseNom{"GLO:CLASE_NOM", cstring(5)};
  GlobalVar tipoPlt{"GLO:TIPOPLT", fixedString(20)};
  GlobalVar tipoFct{"GLO:TIPOFCT", cstring(2)};
  GlobalVar bodega{"GLO:BODEGA", cstring(3)};
  GlobalVar usuario{"WAQ:USUARIO", cstring(31)};
  GlobalVar aplicacion{"WAQ:APLICACION", fixedString(12)};
  GlobalVar grupo{"WAQ:GRUPO", fixedString(4)};
  GlobalVar aAdi{"WAQ:A_ADI", byteField()};
  GlobalVar aMod{"WAQ:A_MOD", byteField()};
  GlobalVar aBor{"WAQ:A_BOR", byteField()};
  GlobalVar aVerOnly{"WAQ:A_VERONLY", byteField()};
  GlobalVar cnfOpcion{"WAQ:CNFOPCION", fixedString(60)};
  GlobalVar proceso{"WAQ:PROCESO", fixedString(25)};

  // findGlobal and resetGlobals reach only what is listed here, so a new variable needs its entry
  // and the size raised with it: an unfilled place would be a null pointer, which both loops
  // dereference.
  std::array<GlobalVar*, 17> all() {
    return {&ciausr, &indice, &ciaTrc, &cupcTabla, &claseNom, &tipoPlt, &tipoFct, &bodega,
            &usuario, &aplicacion, &grupo, &aAdi, &aMod, &aBor, &aVerOnly, &cnfOpcion, &proceso};
  }
};

Globals& globals() {
  // Built once even when threads race for it, and kept until the program ends, so findGlobal can
  // hand out pointers to its members.
  static Globals g;
  return g;
}

}  // namespace

GlobalVar* findGlobal(std::string_view name) {
  for (GlobalVar* g : globals().all())
    if (detail::sameName(g->name(), name)) return g;
  return nullptr;
}

void resetGlobals() {
  for (GlobalVar* g : globals().all()) {
    if (g->snapshot().traits().isText()) g->set(std::string_view());
    else g->set(int64_t{0});
  }
  // From here on only the calling thread's state is reset, while the loop above changes the
  // variables for every thread.
  GLOBALREQUEST() = 0;
  GLOBALRESPONSE() = 0;
  VCRREQUEST() = 0;
  setDataError(0, "");
}

namespace glo {
GlobalVar& CIAUSR() { return globals().ciausr; }
GlobalVar& INDICE() { return globals().indice; }
GlobalVar& CIA_TRC() { return globals().ciaTrc; }
GlobalVar& CUPCTABLA() { return globals().cupcTabla; }
GlobalVar& CLASE_NOM() { return globals().claseNom; }
GlobalVar& TIPOPLT() { return globals().tipoPlt; }
GlobalVar& TIPOFCT() { return globals().tipoFct; }
GlobalVar& BODEGA() { return globals().bodega; }
}  // namespace glo

namespace waq {
GlobalVar& USUARIO() { return globals().usuario; }
GlobalVar& APLICACION() { return globals().aplicacion; }
GlobalVar& GRUPO() { return globals().grupo; }
GlobalVar& A_ADI() { return globals().aAdi; }
GlobalVar& A_MOD() { return globals().aMod; }
GlobalVar& A_BOR() { return globals().aBor; }
GlobalVar& A_VERONLY() { return globals().aVerOnly; }
GlobalVar& CNFOPCION() { return globals().cnfOpcion; }
GlobalVar& PROCESO() { return globals().proceso; }
}  // namespace waq

namespace {
struct ThreadState {
  uint8_t request = NoRequest;
  uint8_t response = 0;
  uint8_t vcrRequest = 0;
  int errorCode = 0;
  std::string errorMessage;
};
ThreadState& threadState() {
  thread_local ThreadState state;
  return state;
}
}  // namespace

// These give references into the calling thread's state: other threads do not see what is written
// through them, and they must not be used after the thread ends.
uint8_t& GLOBALREQUEST() { return threadState().request; }
uint8_t& GLOBALRESPONSE() { return threadState().response; }
uint8_t& VCRREQUEST() { return threadState().vcrRequest; }

int ERRORCODE() { return threadState().errorCode; }
const std::string& FILEERRORMSG() { return threadState().errorMessage; }
void setDataError(int code, std::string message) {
  threadState().errorCode = code;
  threadState().errorMessage = std::move(message);
}

}  // namespace kopa
