// Kopa2:BrwMVTR: the reference records of one transfer movement, origin and destination.
#include <kopa2/windows.h>

using namespace kopa2::wd;

namespace {

// The nine dimensions of one side under its header group, in the list's order.
void sideColumns(std::vector<kopa::ColumnDef>& columns, const std::string& side, const std::string& suffix) {
  // This order decides the columns on both sides, which keeps origin and destination comparable
  // position by position.
  const std::pair<const char*, const char*> dimensions[] = {
      {"CCosto", "CCOSTO"}, {"Ubicación", "UBICACION"}, {"Area", "AREA"},         {"Depto", "DPTO"},
      {"Grupo", "GRUPO"},   {"Subgrupo", "SUBGRUPO"},   {"Proyecto", "PROYECTO"}, {"Seccion", "SECCION"},
      {"Sucursal", "SUCURSAL"}};
  // With side "Destino" and suffix "T", the "AREA" row becomes the column "MVTR:AREAT" headed
  // "Area" under "Destino".
  for (const auto& [heading, name] : dimensions)
    columns.push_back(column(heading, "MVTR:" + std::string(name) + suffix, "@s20", 80, false, side));
}

}  // namespace

// Builds a wide browse by calling sideColumns twice, then adding the sequence column and three
// carried fields: 9 + 9 + 1 + 3 = 22 columns. The list is made only once the vector is complete.
kopa::WindowDef KOPA2076() {
  WindowDef w{.id = "KOPA2076", .title = "Referencias para Traslados", .resizable = true, .controls = {}};
  std::vector<kopa::ColumnDef> columns;
  // The origin fields have no suffix, hence the empty string.
  sideColumns(columns, "Origen", "");
  sideColumns(columns, "Destino", "T");
  columns.push_back(column("Cns", "MVTR:CNS", "@s40", 160));
  columns.push_back(carried("MVTR:COMPANIA"));
  columns.push_back(carried("MVTR:BODEGA"));
  columns.push_back(carried("MVTR:CNSMVT"));
  ControlDef references = list("?BROWSE:1", columns);
  // Much narrower than the columns, since one side alone takes 9 x 80 = 720 units.
  references.w = 340;
  references.h = 120;
  w.controls = {
      references,
      button("?SELECT:2", "&Seleccionar"),
      button("?VIEW:3", "&View"),
      button("?INSERT:4", "&Insertar"),
      button("?CHANGE:4", "&Cambiar"),
      button("?DELETE:4", "&Borrar"),
      sheet("?CURRENTTAB"),
      tab("?TAB:2", "Referencias", "?CURRENTTAB"),
      button("?CLOSE", "&Salir"),
      button("?HELP", "&Help"),
  };
  return w;
}
