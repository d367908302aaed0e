// Kopa2:FrmFPF: one financial payment or collection form.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the payment form editor, spreading one record over six tabs. Each tab control is followed
// by its own fields, which name it as parent. On the bank and format tabs a group box comes in
// between, so some entries sit three levels down: sheet, tab, group. The function only describes
// controls; relations between fields that the help texts mention, such as the bank mode going with
// the deposit mark, are not applied here.
kopa::WindowDef KOPA2012() {
  WindowDef w{.id = "KOPA2012", .title = "Registro de Formas de Pago/Cobro"};
  // Named ids tie each field to its tab: a misspelled constant does not compile, whereas a
  // misspelled "?Tab:4" would compile and leave the control with an unknown parent. The group ids
  // "?Group1" and "?Group2" are still plain strings, so a group and its entries must be kept equal
  // by hand.
  const std::string general = "?Tab:1", credit = "?Tab:2", banks = "?Tab:3", posting = "?Tab:4", formats = "?Tab:5",
                    others = "?Tab:6";
  // Drop lists show the text and store the part after "#". The same word can have different codes:
  // Cheque is Ch in FPF:IND_CREDITO but C in FPF:EGRESOBCO. The first needs two letters because
  // Cheque and Compromiso Financiero share their initial. The numbers of the lookup buttons do not
  // follow screen order: "?CallLookup:7" serves the loan class on the second tab, while
  // "?CallLookup" serves the bank on the third. Code that reacts to a button must go by the exact
  // id.
  w.controls = {
      sheet("?CurrentTab"),
      tab(general, "General", "?CurrentTab"),
      prompt("?FPF:FORMAPAGO:Prompt", "Forma :", general),
      entry("?FPF:FORMAPAGO", "FPF:FORMAPAGO", "@s16", "", 0, general),
      prompt("?FPF:DESCRIPCION:Prompt", "Descripcion :", general),
      entry("?FPF:DESCRIPCION", "FPF:DESCRIPCION", "@s40", "", 0, general),
      prompt("?FPF:FUENTE:Prompt", "Fuente :", general),
      dropList("?FPF:FUENTE", "FPF:FUENTE", "Financiera|#F|Nomina|#N|Defintiva|#D|Prestamos|#P", "", general),
      prompt("?FPF:NTZ:Prompt", "Naturaleza :", general),
      dropList("?FPF:NTZ", "FPF:NTZ", "DB|#DB|CR|#CR", "Naturaleza Contable", general),
      prompt("?FPF:DISPONIBLE:Prompt", "Disponible Para :", general),
      dropList("?FPF:DISPONIBLE", "FPF:DISPONIBLE", "Base|#B|Topes|#T|Ambos|#A|No Aplica|#N",
               "Base: algunas formas de cobro no estan disponibles para devoluciones o reintegros; Topes: control "
               "de montos maximos y minimos; Ambos: una devolucion debe afectar los dos",
               general),
      prompt("?FPF:MODULO_:Prompt", "Modulo :", general),
      dropList("?FPF:MODULO_", "FPF:MODULO_",
               "P-Cuentas por Pagar|#P|C-Cuentas por Cobrar|#C|B-Bancos|#B|J-Caja|#J|N-Nomina|#N",
               "Modulo al que aplica la forma de pago", general),

      tab(credit, "Del Credito", "?CurrentTab"),
      prompt("?FPF:IND_CREDITO:Prompt", "Manejar Credito :", credit),
      dropList("?FPF:IND_CREDITO", "FPF:IND_CREDITO", "No|#No|Cheque|#Ch|Compromiso Financiero|#Co|Prestamos|#Pr",
               "No: sin credito; Cheque: cheque posfechado; Compromiso Financiero: se convierte en una cuenta por "
               "cobrar o por pagar",
               credit),
      prompt("?FPF:TRANSACCION:PROMPT", "Tipo de Amortizacion :", credit),
      entry("?FPF:TRANSACCION", "FPF:TRANSACCION", "@s16", "Código de la Transacción Financiera", 0, credit),
      button("?Button10", "...", "", credit),
      prompt("?FPF:CLASE_PRE:Prompt", "Clase de Prestamo :", credit),
      entry("?FPF:CLASE_PRE", "FPF:CLASE_PRE", "@s4", "Clase de Préstamo", 0, credit),
      button("?CallLookup:7", "...", "", credit),
      prompt("?FPF:PLAZO:Prompt", "Plazo :", credit),
      entry("?FPF:PLAZO", "FPF:PLAZO", "@n5", "", 0, credit),
      prompt("?FPF:AMORTIZACION:Prompt", "Amortizacion :", credit),
      entry("?FPF:AMORTIZACION", "FPF:AMORTIZACION", "@n5", "Dias de Amortizacion", 0, credit),

      tab(banks, "De los Bancos", "?CurrentTab"),
      prompt("?FPF:EGRESOBCO:Prompt", "Mvto. Bancario Por :", banks),
      dropList("?FPF:EGRESOBCO", "FPF:EGRESOBCO",
               "Transferencia|#T|Cheque|#C|Otro|#O|No Aplica|#N|MasterCard|#M|Inversiones|#I",
               "Tipo de Egreso Bancario", banks),
      check("?FPF:INDCONSG", "Es Consignable ?", "FPF:INDCONSG", "Normalmente todos los egresos NO se Consignan",
            banks),
      prompt("?FPF:TIPORELBCO:Prompt", "Indica Bancos en :", banks),
      dropList("?FPF:TIPORELBCO", "FPF:TIPORELBCO", "Definida|#Definida|Fija|#Fija|No|#No",
               "Definida: los bancos se indican al pagar o cobrar; Fija: se indican aqui; No: no se piden. Va con "
               "la marca de consignable",
               banks),
      prompt("?FPF:CPTBCO:Prompt", "Concepto Bancario :", banks),
      entry("?FPF:CPTBCO", "FPF:CPTBCO", "@s16", "", 0, banks),
      button("?CallLookup:2", "...", "", banks),
      group("?Group2", "Consignar en /Desembolsar de", banks),
      prompt("?FPF:BANCO_C:Prompt", "Banco :", "?Group2"),
      entry("?FPF:BANCO_C", "FPF:BANCO_C", "@s2", "", 0, "?Group2"),
      button("?CallLookup", "...", "", "?Group2"),
      prompt("?FPF:SUCURSAL_C:Prompt", "Sucursal :", "?Group2"),
      entry("?FPF:SUCURSAL_C", "FPF:SUCURSAL_C", "@s2", "", 0, "?Group2"),
      prompt("?FPF:CTA_BCO_C:Prompt", "Número Cuenta :", "?Group2"),
      entry("?FPF:CTA_BCO_C", "FPF:CTA_BCO_C", "@s15", "", 0, "?Group2"),

      tab(posting, "De la Contabilizacion", "?CurrentTab"),
      check("?FPF:INDIMPCT", "Con Politicas de Contabilizacion ?", "FPF:INDIMPCT", "", posting),
      prompt("?FPF:POLCONTABLE:Prompt", "Politica :", posting),
      entry("?FPF:POLCONTABLE", "FPF:POLCONTABLE", "@s16", "", 0, posting),
      button("?CallLookup:4", "...", "", posting),

      tab(formats, "Formatos", "?CurrentTab"),
      group("?Group1", "Formatos", formats),
      prompt("?FPF:FMTCBTE:Prompt", "Comprobante :", "?Group1"),
      entry("?FPF:FMTCBTE", "FPF:FMTCBTE", "@s5", "", 0, "?Group1"),
      button("?CallLookup:3", "...", "", "?Group1"),
      prompt("?FPF:FMTCHQ:Prompt", "Cheque :", "?Group1"),
      entry("?FPF:FMTCHQ", "FPF:FMTCHQ", "@s5", "", 0, "?Group1"),
      button("?CallLookup:5", "...", "", "?Group1"),

      tab(others, "Otros atributos", "?CurrentTab"),
      check("?FPF:IND_BCO", "Requiere Entidad ?", "FPF:IND_BCO", "", others),
      check("?FPF:IND_SUCURSAL", "Requiere Sucursal ?", "FPF:IND_SUCURSAL", "", others),
      check("?FPF:IND_CTA", "Requiere Cuenta ?", "FPF:IND_CTA", "", others),
      check("?FPF:IND_DOCTO", "Requiere Documento ?", "FPF:IND_DOCTO", "", others),
      check("?FPF:PAGOPOS", "Pago del POS ?", "FPF:PAGOPOS", "", others),
  };
  // The closing buttons are appended once the list above exists, since that assignment replaces
  // all controls. Their empty parent keeps them outside the six tabs.
  w.controls.push_back(button("?OK", "&Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "&Cancelar"));
  w.controls.push_back(button("?Help", "A&yuda"));
  return w;
}
