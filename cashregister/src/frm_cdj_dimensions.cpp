/*
 * Builds the settings for the six analytic dimensions of a cash register. Each slot joins a CDJ
 * field to its button and description, and the rows that bind the slots come from a query on TRC
 * for the user's company.
 */
#include "frm_cdj_dimensions.h"

#include <kopa2/dimension_slot.h>
#include <kopa2/reference_source.h>

#include <kopa/data/globals.h>
#include <kopa/zulq.h>

#include <memory>

namespace kopa2::cdj {

using namespace kopa;

namespace {

// Every reference type of the company, in dimension order; the company reaches the text only
// as a literal.
std::string CompanyReferenceTypes() {
  return "SELECT * FROM TRC  WHERE  TRC.COMPANIA = " + zulq::FNSQLFMT(glo::CIAUSR().get()) + " ORDER BY TRC.INDICE";
}

}  // namespace

ReferenceDimensionsConfig RegisterDimensions() {
  ReferenceDimensionsConfig c;
  c.slots = {dimensionSlot("Ubicacion", "CDJ:UBICACION", "?Button4", "LOC:DSCUBICACION"),
             dimensionSlot("Area", "CDJ:AREA", "?Button5", "LOC:DSCAREA"),
             dimensionSlot("Ccosto", "CDJ:CCOSTO", "?Button13", "LOC:DSCCCOSTO"),
             dimensionSlot("Depto", "CDJ:DPTO", "?Button8", "LOC:DSCDPTO"),
             dimensionSlot("Seccion", "CDJ:SECCION", "?Button11", "LOC:DSCSECCION"),
             dimensionSlot("Sucursal", "CDJ:SUCURSAL", "?Button12", "LOC:DSCSUCURSAL")};
  // The query function is passed, not called, so the company is read when the source asks for the
  // statement and not when the settings are built.
  c.source = std::make_unique<SqlReferenceSource>("TRC", CompanyReferenceTypes,
                                                  SqlReferenceSource::Fields{"TRC:COMPANIA", "", "TRC:INDICE"},
                                                  StatementFailure::StopWithStatement);
  c.containerAction = ContainerAction::None;
  // Binding a slot offers its entry without making it mandatory, so a register can be saved with
  // its dimensions blank.
  c.requiredWhenBound = false;
  return c;
}

}  // namespace kopa2::cdj
