#pragma once
// One function per declaration file; Catalog::instance() calls each once.
#include <kopa/data/catalog.h>

#include <string>
#include <vector>

namespace kopa {

// The default dimension values of a template line, financial or deferral, in record order.
inline const std::vector<std::string> kTemplateLineDimensions = {
    "CCOSTO", "PROYECTO", "UBICACION", "AREA", "DPTO", "SUCURSAL", "SECCION", "PRODUCTO", "GRUPO", "SUBGRUPO"};

void declareFinancialTables(Catalog& catalog);     // financial.cpp
void declareDimensionTables(Catalog& catalog);     // dimensions.cpp
void declareBankTables(Catalog& catalog);          // banks.cpp
void declareLookupTables(Catalog& catalog);        // lookups.cpp: tables of the sibling modules
void declareCashRegisterTables(Catalog& catalog);  // cashregister.cpp
void declareCashRegisterLookupTables(Catalog& catalog);  // cashregister_lookups.cpp
void declareCashRegisterRecordTables(Catalog& catalog);  // cash_registers.cpp
void declareCashConceptTables(Catalog& catalog);   // cash_concepts.cpp
void declareRegisterListTables(Catalog& catalog);  // register_lists.cpp: after the registers
void declareSecurityTables(Catalog& catalog);      // security.cpp: the security module's tables
void declareUtilityTables(Catalog& catalog);       // utility.cpp: the utility module's tables
void declareDeferralTables(Catalog& catalog);      // deferrals.cpp
void declareTransferTables(Catalog& catalog);      // transfers.cpp
void declareShiftTables(Catalog& catalog);         // shifts.cpp: after the registers

}  // namespace kopa
