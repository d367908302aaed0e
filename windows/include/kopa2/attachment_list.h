#pragma once
// The attachments of one invoice as both their list and their selection list show them.
#include <kopa2/windows.h>

namespace kopa2::wd {

inline ControlDef attachmentList() {
  ControlDef l = list("?BROWSE:1", {column("Factura", "FCTA:REFERENCIA", "@s40", 100),
                                    column("Anexo", "FCTA:ANEXO", "@s255", 260), carried("FCTA:CNSFCT"),
                                    carried("FCTA:CNS")});
  l.w = 360;
  l.h = 120;
  return l;
}

}  // namespace kopa2::wd
