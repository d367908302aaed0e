/*
 * Builds the settings for the analytic dimensions of a cash concept: each slot ties a field of the
 * concept to its button and description, and a query on CPJR supplies the rows that bind them. The
 * query and the gate read the CPJ buffer through lambdas, so they use the concept held when they
 * run, not when the settings are built.
 */
#include "cash_concept_references.h"

#include <kopa2/dimension_slot.h>

#include <kopa/data/record.h>
#include <kopa/zulq.h>

#include <memory>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

ReferenceDimensionsConfig CashConceptReferences() {
  ReferenceDimensionsConfig c;
  c.slots = {dimensionSlot("Ccosto", "CPJ:CCOSTO", "?Button13", "LOC:DSCCCOSTO"),
             dimensionSlot("Proyecto", "CPJ:PROYECTO", "?Button7", "LOC:DSCPROYECTO"),
             dimensionSlot("Ubicacion", "CPJ:UBICACION", "?Button19", "LOC:DSCUBICACION"),
             dimensionSlot("Depto", "CPJ:DPTO", "?Button40", "LOC:DSCDPTO"),
             dimensionSlot("Area", "CPJ:AREA", "?Button15", "LOC:DSCAREA"),
             dimensionSlot("Grupo", "CPJ:GRUPO", "?Button21", "LOC:DSCGRUPO"),
             dimensionSlot("SubGrupo", "CPJ:SUBGRUPO", "?Button22", "LOC:DSCSUBGRUPO"),
             dimensionSlot("Seccion", "CPJ:SECCION", "?Button11", "LOC:DSCSECCION"),
             dimensionSlot("Sucursal", "CPJ:SUCURSAL", "?Button12", "LOC:DSCSUCURSAL")};
  c.source = std::make_unique<SqlReferenceSource>(
      "CPJR", [] { return "SELECT * FROM CPJR WHERE CPJR.CPTCDJ = " + FNSQLFMT(field("CPJ:CPTCDJ").clipped()); },
      SqlReferenceSource::Fields{"", "CPJR:CPTCDJ", "CPJR:INDICE"}, StatementFailure::Stop);
  // Without references the slots keep what they had, required or not.
  c.gate = [] { return field("CPJ:IND_REF").clipped() == "1"; };
  // With the gate closed the slots stay as they were, so a requirement set by an earlier binding
  // is not lifted here.
  c.closedGateMakesOptional = false;
  c.container = "?TAB2";
  c.containerAction = ContainerAction::Show;
  return c;
}

}  // namespace kopa2
