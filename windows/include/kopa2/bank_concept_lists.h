#pragma once
// The parts the bank-concept browse and the bank-concept selection list share: the concept list
// with its columns, the sort tabs with their locator entries, and the reference list of the
// highlighted concept.
#include <kopa2/windows.h>

namespace kopa2::wd {

// "?Browse:1" of the bank concepts.
inline ControlDef bankConceptList() {
  ControlDef concepts = list("?Browse:1", {
      column("Concepto", "CPB:CPTBCO", "@s16", 64),
      column("Descripcion", "CPB:DESCRIPCION", "@s50", 160),
      column("Naturaleza", "CPB:NTZ", "@s2", 20),
      column("Maneja otras Referencias", "CPB:IND_REF", "@s1", 20),
      column("Tipo de Valor", "CPB:TPVALOR", "@s1", 20),
      column("Valor", "CPB:VALOR", "@n10.2", 48, true),
      column("Detalle", "CPB:IND_DETALLE", "@s1", 20),
      column("Requiere Beneficiario", "CPB:IND_BENEF", "@s1", 20),
      column("Tipo", "CPB:INDTIPO", "@s1", 20),
      column("Politica", "CPB:POLCONTABLE", "@s16", 64),
      column("Con Imputacion Contable ?", "CPB:INDIMPCT", "@s1", 20),
      column("Plazo", "CPB:PLAZO", "@n5", 28, true),
  });
  concepts.w = 320;
  concepts.h = 110;
  return concepts;
}

// The sheet "?CurrentTab": "Por Concepto" and "Por Descripcion" with their locator entries.
inline std::vector<ControlDef> bankConceptSortTabs() {
  return {
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Concepto", "?CurrentTab"),
      prompt("?CPB:CPTBCO:Prompt", "Concepto :", "?Tab:1"),
      entry("?CPB:CPTBCO", "CPB:CPTBCO", "@s16", "Código del Concepto", 0, "?Tab:1"),
      tab("?Tab:2", "Por Descripcion", "?CurrentTab"),
      prompt("?CPB:DESCRIPCION:Prompt", "Descripcion :", "?Tab:2"),
      entry("?CPB:DESCRIPCION", "CPB:DESCRIPCION", "@s50", "Descripción del Concepto", 0, "?Tab:2"),
  };
}

// "?List": the reference dimensions of the highlighted concept, on the tab "Referencias".
inline ControlDef bankConceptReferenceList(const std::string& parentTab) {
  ControlDef references = list("?List", {
      column("Relacion :", "CPBR:INDICE", "@s20", 80),
      column("Descripcion", "TRC:DESCRIPCION", "@s45", 160),
      carried("CPBR:CPTBCO"),
  }, parentTab);
  references.w = 260;
  references.h = 60;
  return references;
}

}  // namespace kopa2::wd
