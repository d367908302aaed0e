/*
 * Lowers a host's request to ViewRequest when the user's rights do not cover it.
 */
#include <kopa2/host_request.h>

#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/waq55.h>

namespace kopa2 {

using namespace kopa;

uint8_t requestFromHost(std::string_view exported, uint8_t request) {
  const ProcedureInfo* p = findProcedure(exported);
  if (request == 0 || !p) return request;
  waq55::Rights r = waq55::verify(waq::USUARIO().get(), waq::APLICACION().get(), p->name);
  if (!r.allowed) return request;
  // No flag set means viewing only. With add alone, InsertRequest passes and ChangeRequest becomes
  // ViewRequest.
  if (r.add + r.change + r.remove + r.viewOnly == 0) return ViewRequest;
  bool lacking = (request == InsertRequest && !r.add) || (request == ChangeRequest && !r.change) ||
                 (request == DeleteRequest && !r.remove);
  return lacking ? static_cast<uint8_t>(ViewRequest) : request;
}

}  // namespace kopa2
