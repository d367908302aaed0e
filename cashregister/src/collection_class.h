#pragma once
// The class of collection types a caller wants (GLO:CLASE_NOM): "C" collections, "P" payments,
// blank both; read in upper case without trailing blanks by the list and by the form.
#include <kopa/data/globals.h>
#include <kopa/rt/value.h>

#include <string>

namespace kopa2 {

inline std::string WantedCollectionClass() { return kopa::upper(kopa::clip(kopa::glo::CLASE_NOM().get())); }

}  // namespace kopa2
