#pragma once
// Globals of the data module. GLO: and WAQ: variables hold one value for the process; every
// read and write is whole and race-free. The request variables hold one value per thread.
#include <kopa/rt/value.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace kopa {

class GlobalVar {
public:
  GlobalVar(std::string name, FieldTraits traits);
  const std::string& name() const { return name_; }
  std::string get() const;  // clipped text
  int64_t integer() const;
  void set(std::string_view text);
  void set(int64_t number);
  Value snapshot() const;

private:
  std::string name_;
  mutable std::mutex mutex_;
  Value value_;
};

GlobalVar* findGlobal(std::string_view name);  // "GLO:CIAUSR", case-insensitive
// Blanks every GLO: and WAQ: global and the calling thread's request bytes and data error.
void resetGlobals();

namespace glo {
GlobalVar& CIAUSR();     // company of the signed-on user
GlobalVar& INDICE();     // current dimension name
GlobalVar& CIA_TRC();
GlobalVar& CUPCTABLA();  // table whose accounting policies the policy lookup lists
GlobalVar& CLASE_NOM();
GlobalVar& TIPOPLT();
GlobalVar& TIPOFCT();
GlobalVar& BODEGA();
}  // namespace glo

namespace waq {
GlobalVar& USUARIO();
GlobalVar& APLICACION();
GlobalVar& GRUPO();
GlobalVar& A_ADI();
GlobalVar& A_MOD();
GlobalVar& A_BOR();
GlobalVar& A_VERONLY();
GlobalVar& CNFOPCION();
GlobalVar& PROCESO();
}  // namespace waq

// Request codes and responses.
enum Request : uint8_t { NoRequest = 0, InsertRequest = 1, ChangeRequest = 2, DeleteRequest = 3,
                         SelectRequest = 4, ViewRequest = 6 };
enum Response : uint8_t { CompletedResponse = 1, CancelledResponse = 2 };

// Per-thread bytes.
uint8_t& GLOBALREQUEST();
uint8_t& GLOBALRESPONSE();
uint8_t& VCRREQUEST();

// Error code and text of the calling thread's last data operation.
int ERRORCODE();
const std::string& FILEERRORMSG();
void setDataError(int code, std::string message);

}  // namespace kopa
