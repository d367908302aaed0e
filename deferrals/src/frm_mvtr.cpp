// Kopa2:FrmMVTR: the analytic references of the transfer movement in the MVT buffer, nine
// dimensions for its origin and nine for its destination. Each side binds the dimensions that
// its own transaction requires (TRR), and a value's dependent values fill that side only.
#include "procedures.h"

#include <kopa2/dimension_slot.h>
#include <kopa2/editing_title.h>
#include <kopa2/procedure_window.h>
#include <kopa2/reference_dimensions.h>

#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

namespace {

struct Side {
  std::string suffix;       // of the side's fields and controls: "" origin, "T" destination
  std::string transaction;  // the movement's field with the side's transaction code
  std::string group;        // the group that holds the side's slots
};

const Side kOrigin{"", "MVT:TRANS_ORIGEN", "?GROUP1"};
const Side kDestination{"T", "MVT:TRANS_DESTINO", "?GROUP2"};

std::string transactionOf(const Side& side) { return field(side.transaction).clipped(); }

// The side's slots are bound by the TRR rows of its transaction; the transaction tells the
// remembered rows of the two sides apart.
ReferenceDimensionsConfig sideReferences(const Side& side) {
  const std::pair<const char*, const char*> dimensions[] = {
      {"Ubicacion", "UBICACION"}, {"Area", "AREA"},         {"Ccosto", "CCOSTO"},
      {"Depto", "DPTO"},          {"Grupo", "GRUPO"},       {"Subgrupo", "SUBGRUPO"},
      {"Proyecto", "PROYECTO"},   {"Seccion", "SECCION"},   {"Sucursal", "SUCURSAL"}};
  ReferenceDimensionsConfig c;
  for (const auto& [dimension, name] : dimensions) {
    const std::string n = name + side.suffix;
    c.slots.push_back(dimensionSlot(dimension, "MVTR:" + n, "?B" + n, "LOC:DSC" + n));
  }
  c.source = std::make_unique<SqlReferenceSource>(
      "TRR",
      [side] {
        return "SELECT * FROM TRR WHERE TRR.COMPANIA = " + FNSQLFMT(clip(glo::CIAUSR().get())) + " AND " +
               "TRR.TRANS = " + FNSQLFMT(transactionOf(side));
      },
      SqlReferenceSource::Fields{"TRR:COMPANIA", "TRR:TRANS", "TRR:INDICE"}, StatementFailure::Stop);
  c.container = side.group;
  c.containerAction = ContainerAction::Enable;
  c.sourceOwner = [side] { return transactionOf(side); };
  c.fillDependents = true;
  return c;
}

class FrmMVTR : public FormWindow {
public:
  FrmMVTR() : FormWindow("Kopa2:FrmMVTR", "KOPA2075", "MVTR") {
    tables = {{"DTR", true}, {"MVT", true}};
    historyKey = CtrlH;
    historyFields = {{"?MVTR:UBICACION", 7}, {"?MVTR:UBICACIONT", 8}, {"?MVTR:AREA", 9},       {"?MVTR:AREAT", 10},
                     {"?MVTR:DPTO", 11},     {"?MVTR:DPTOT", 12},     {"?MVTR:GRUPO", 13},     {"?MVTR:GRUPOT", 14},
                     {"?MVTR:SUBGRUPO", 15}, {"?MVTR:SUBGRUPOT", 16}, {"?MVTR:PROYECTO", 17},  {"?MVTR:PROYECTOT", 18},
                     {"?MVTR:SECCION", 19},  {"?MVTR:SECCIONT", 20},  {"?MVTR:SUCURSAL", 21},  {"?MVTR:SUCURSALT", 22},
                     {"?MVTR:CCOSTO", 23},   {"?MVTR:CCOSTOT", 24}};
    rightsControls = {"?MVTR:CCOSTO",    "?MVTR:UBICACION", "?BUbicacion",    "?MVTR:AREA",      "?MVTR:DPTO",
                      "?BDPTO",          "?MVTR:GRUPO",     "?BGrupo",        "?MVTR:SUBGRUPO",  "?BSubGrupo",
                      "?MVTR:PROYECTO",  "?BProyecto",      "?MVTR:SECCION",  "?BSeccion",       "?MVTR:SUCURSAL",
                      "?BSucursal",      "?BArea",          "?BCcosto",       "?MVTR:CCOSTOT",   "?BCcostoT",
                      "?MVTR:UBICACIONT", "?MVTR:AREAT",    "?BAreaT",        "?BUbicacionT",    "?MVTR:DPTOT",
                      "?BDPTOT",         "?MVTR:GRUPOT",    "?BGrupoT",       "?MVTR:SUBGRUPOT", "?BSubGrupoT",
                      "?MVTR:PROYECTOT", "?BProyectoT",     "?MVTR:SECCIONT", "?BSeccionT",      "?MVTR:SUCURSALT",
                      "?BSucursalT",     "?OK",             "?Cancel",        "?Help"};
  }

  int Init() override {
    int rc = FormWindow::Init();
    if (rc == StepGoOn && viewMode()) ShowValuesOnly();
    return rc;
  }

  // A new record belongs to the movement the caller left in the MVT buffer.
  int PrimeFields() override {
    field("MVTR:COMPANIA") = clip(glo::CIAUSR().get());
    field("MVTR:BODEGA") = clip(glo::BODEGA().get());
    field("MVTR:CNSMVT") = field("MVT:CONSECUTIVO").clipped();
    field("MVTR:CNS") = field("MVT:CONSECUTIVO").clipped() + "1";
    return FormWindow::PrimeFields();
  }

  void Ask() override {
    ShowEditingTitle(*this, "Registro de Referencias para Traslados");
    FormWindow::Ask();
  }

  int TakeAccepted() override {
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (origin_.owns(c)) return origin_.TakeAccepted(c);
    if (destination_.owns(c)) return destination_.TakeAccepted(c);
    return rc;
  }

protected:
  // The sides are decided once, while the form opens.
  void openingSteps() override {
    origin_.refresh();
    destination_.refresh();
    // The cursor starts on the origin's first entry when that side requires it.
    FIRSTFIELD = ctl("?MVTR:CCOSTO:PROMPT");
    win().select(FIRSTFIELD);
  }

private:
  // Viewing: every value stays readable, none can be changed or picked.
  void ShowValuesOnly() {
    for (const ReferenceDimensions* side : {&origin_, &destination_})
      for (const DimensionSlot& s : side->slots()) {
        win().setReadOnly(ctl(s.entry), true);
        win().disable(ctl(s.button));
      }
    Display();
  }

  ReferenceDimensions origin_{*this, sideReferences(kOrigin)};
  ReferenceDimensions destination_{*this, sideReferences(kDestination)};
};

}  // namespace

void FrmMVTR_(const Args& args) { runProcedure<FrmMVTR>(args); }

}  // namespace kopa2
