// Kopa2:FrmMVTR: the analytic references of a transfer movement, nine dimensions for its origin
// (group "Origen") and nine for its destination (group "Destino").
#include <kopa2/windows.h>

#include <cassert>

using namespace kopa2::wd;

namespace {

// Builds the reference form from control names alone: KOPA2075 lists the parts of each side in
// order, addSlotParts hands each name to slotPart, and the spelling of the name decides the
// control. Prompts and entries take their texts from a table looked up by textsOf, which serves
// both sides because a destination field is the origin field plus "T". A dimension has four parts
// per side: prompt, entry, "..." button and shown description.
struct DimensionTexts {
  const char* field;  // the origin field's name; the destination's adds "T"
  const char* prompt;
  const char* tip;
};

// Row order does not matter, as the lookup compares whole names. A new dimension needs a row here
// before its prompt or entry is listed below.
constexpr DimensionTexts kDimensions[] = {
    {"UBICACION", "Ubicación :", "Ubicación Geográfica"}, {"AREA", "Area :", "Area"},
    {"CCOSTO", "CCosto :", "Centro de Costo"},             {"DPTO", "Depto :", "Departamento"},
    {"GRUPO", "Grupo :", "Código del Grupo"},              {"SUBGRUPO", "Subgrupo:", "Código del SubGrupo"},
    {"PROYECTO", "Proyecto:", "Proyecto al que entra el Articulo"},
    {"SECCION", "Seccion :", "Seccion"},                   {"SUCURSAL", "Sucursal :", "Sucursal"}};

// The texts of the dimension whose field (either side's) is `name`.
const DimensionTexts& textsOf(const std::string& name) {
  // "AREAT" differs from the field "AREA" but equals "AREA" + "T", so it finds the same row as the
  // origin name.
  for (const auto& d : kDimensions)
    if (name == d.field || name == std::string(d.field) + "T") return d;
  // Reached only by a misspelt control name. With NDEBUG defined the assertion is gone and the
  // first row's texts are used.
  assert(false && "not a dimension field of the transfer references");
  return kDimensions[0];
}

// rfind from position 0 can match only at the start, so the rest of the string is not searched.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// One part of a slot by its control name: "?MVTR:AREA:PROMPT", "?MVTR:AREA", "?BAREA" or
// "?LOC:DSCAREA".
ControlDef slotPart(const std::string& name, const std::string& group) {
  const std::string suffix = ":PROMPT";
  // Prompts are tested before entries because both begin with "?MVTR:"; in the other order
  // "AREA:PROMPT" would be looked up as a field.
  if (startsWith(name, "?MVTR:") && name.ends_with(suffix)) {
    // Cuts 6 characters in front and 7 behind: "?MVTR:AREA:PROMPT" has 17, which leaves the 4 of
    // "AREA".
    std::string field = name.substr(6, name.size() - 6 - suffix.size());
    return prompt(name, textsOf(field).prompt, group);
  }
  // Dropping the "?" turns the control name into its field: "?MVTR:AREA" edits "MVTR:AREA".
  if (startsWith(name, "?MVTR:")) return entry(name, name.substr(1), "@s20", textsOf(name.substr(6)).tip, 0, group);
  if (startsWith(name, "?LOC:")) return show(name, name.substr(1), "@s20", group);
  return button(name, "...", "", group);
}

// Appends in the order given, so the name lists below fix the order of the controls.
void addSlotParts(WindowDef& w, const std::string& group, std::initializer_list<const char*> names) {
  for (const char* n : names) w.controls.push_back(slotPart(n, group));
}

}  // namespace

kopa::WindowDef KOPA2075() {
  WindowDef w{.id = "KOPA2075", .title = "Referencias", .controls = {}};
  w.controls = {sheet("?CURRENTTAB"), tab("?TAB1", "General", "?CURRENTTAB"), group("?GROUP1", "Origen", "?TAB1")};
  addSlotParts(w, "?GROUP1",
               {"?MVTR:CCOSTO:PROMPT", "?MVTR:CCOSTO", "?MVTR:UBICACION:PROMPT", "?MVTR:UBICACION", "?BUBICACION",
                "?LOC:DSCCCOSTO", "?LOC:DSCUBICACION", "?MVTR:AREA:PROMPT", "?MVTR:AREA", "?MVTR:DPTO:PROMPT",
                "?MVTR:DPTO", "?BDPTO", "?MVTR:GRUPO:PROMPT", "?MVTR:GRUPO", "?BGRUPO", "?MVTR:SUBGRUPO:PROMPT",
                "?MVTR:SUBGRUPO", "?BSUBGRUPO", "?LOC:DSCGRUPO", "?LOC:DSCSUBGRUPO", "?MVTR:PROYECTO:PROMPT",
                "?MVTR:PROYECTO", "?BPROYECTO", "?LOC:DSCAREA", "?LOC:DSCPROYECTO", "?MVTR:SECCION:PROMPT",
                "?MVTR:SECCION", "?BSECCION", "?LOC:DSCDPTO", "?LOC:DSCSECCION", "?MVTR:SUCURSAL:PROMPT",
                "?MVTR:SUCURSAL", "?BSUCURSAL", "?LOC:DSCSUCURSAL", "?BAREA", "?BCCOSTO"});
  // Added only now, so that each group stands ahead of its own parts.
  w.controls.push_back(group("?GROUP2", "Destino", "?TAB1"));
  addSlotParts(w, "?GROUP2",
               {"?MVTR:CCOSTOT:PROMPT", "?MVTR:CCOSTOT", "?BCCOSTOT", "?MVTR:UBICACIONT:PROMPT", "?MVTR:UBICACIONT",
                "?MVTR:AREAT:PROMPT", "?MVTR:AREAT", "?BAREAT", "?BUBICACIONT", "?LOC:DSCCCOSTOT",
                "?LOC:DSCUBICACIONT", "?MVTR:DPTOT:PROMPT", "?MVTR:DPTOT", "?BDPTOT", "?MVTR:GRUPOT:PROMPT",
                "?MVTR:GRUPOT", "?BGRUPOT", "?MVTR:SUBGRUPOT:PROMPT", "?MVTR:SUBGRUPOT", "?BSUBGRUPOT",
                "?MVTR:PROYECTOT:PROMPT", "?MVTR:PROYECTOT", "?BPROYECTOT", "?LOC:DSCAREAT", "?LOC:DSCPROYECTOT",
                "?MVTR:SECCIONT:PROMPT", "?MVTR:SECCIONT", "?BSECCIONT", "?LOC:DSCDPTOT", "?LOC:DSCSECCIONT",
                "?LOC:DSCGRUPOT", "?LOC:DSCSUBGRUPOT", "?MVTR:SUCURSALT:PROMPT", "?MVTR:SUCURSALT", "?BSUCURSALT",
                "?LOC:DSCSUCURSALT"});
  w.controls.push_back(button("?OK", "Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?CANCEL", "&Cancelar"));
  w.controls.push_back(button("?HELP", "&Help"));
  return w;
}
