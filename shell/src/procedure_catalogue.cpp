// Every window procedure the module exports, so that the host's launcher lists them all; a
// subsystem registers the body of each procedure it has built, which replaces the entry here.
#include <kopa/procedures.h>
#include <kopa2/module.h>

namespace kopa2 {

namespace {

// One row of the export table. The texts are string literals, so the rows own nothing and need no
// cleaning up.
struct Exported {
  // The name used to find the procedure again: kStarting repeats it, so a rename here has to be
  // made there too.
  const char* exported;
  // The same name in mixed case, registered as both the second and the third value of the entry.
  const char* name;
  // From 1 to 5, turned into a title by groupName.
  int subsystem;
};

// Gives the group title for a subsystem number: 3 gives Cajas. A number without a case gives an
// empty title, so a new subsystem needs its case here as well as its rows in kExported.
const char* groupName(int subsystem) {
  switch (subsystem) {
    case 1: return "Catálogo financiero";
    case 2: return "Bancos y formas de pago";
    case 3: return "Cajas";
    case 4: return "Turnos y cajeros";
    case 5: return "Diferidos y traslados";
  }
  return "";
}

// Rows are grouped by subsystem for the reader; registration takes them one by one and does not
// depend on the order. The row of KOPA2:BRWCDJ, with subsystem 3, is registered under Cajas.
const Exported kExported[] = {
    {"KOPA2:BRWIPF", "Kopa2:BrwIPF", 1},
    {"KOPA2:BRWPDR", "Kopa2:BrwPDR", 1},
    {"KOPA2:BRWTRF", "Kopa2:BrwTRF", 1},
    {"KOPA2:BRWTRFP", "Kopa2:BrwTRFP", 1},
    {"KOPA2:FRMIPF", "Kopa2:FrmIPF", 1},
    {"KOPA2:FRMIPFB", "Kopa2:FrmIPFB", 1},
    {"KOPA2:FRMIPFR", "Kopa2:FrmIPFR", 1},
    {"KOPA2:FRMPDR", "Kopa2:FrmPDR", 1},
    {"KOPA2:FRMPDRI", "Kopa2:FrmPDRI", 1},
    {"KOPA2:FRMTRF", "Kopa2:FrmTRF", 1},
    {"KOPA2:FRMTRFI", "Kopa2:FrmTRFI", 1},
    {"KOPA2:FRMTRFP", "Kopa2:FrmTRFP", 1},
    {"KOPA2:SLCA_IPF", "Kopa2:SLCA_IPF", 1},
    {"KOPA2:SLCDTRIPFR", "Kopa2:SlcDTRIPFR", 1},
    {"KOPA2:BRWBCO", "Kopa2:BrwBCO", 2},
    {"KOPA2:BRWBCOA", "Kopa2:BrwBCOA", 2},
    {"KOPA2:BRWCPB", "Kopa2:BrwCPB", 2},
    {"KOPA2:BRWCPBC", "Kopa2:BrwCPBC", 2},
    {"KOPA2:BRWFPF", "Kopa2:BrwFPF", 2},
    {"KOPA2:BRWFPF_D", "Kopa2:BrwFPF_D", 2},
    {"KOPA2:BRWFPF_G", "Kopa2:BrwFPF_G", 2},
    {"KOPA2:BRWFPF_P", "Kopa2:BrwFPF_P", 2},
    {"KOPA2:BRWMNDC", "Kopa2:BrwMNDC", 2},
    {"KOPA2:FRMBCO", "Kopa2:FrmBCO", 2},
    {"KOPA2:FRMBCOA", "Kopa2:FrmBCOA", 2},
    {"KOPA2:FRMBCT", "Kopa2:FrmBCT", 2},
    {"KOPA2:FRMBCU", "Kopa2:FrmBCU", 2},
    {"KOPA2:FRMCPB", "Kopa2:FrmCPB", 2},
    {"KOPA2:FRMCPBC", "Kopa2:FrmCPBC", 2},
    {"KOPA2:FRMCPBR", "Kopa2:FrmCPBR", 2},
    {"KOPA2:FRMFPF", "Kopa2:FrmFPF", 2},
    {"KOPA2:FRMFPF_D", "Kopa2:FrmFPF_D", 2},
    {"KOPA2:FRMFPF_G", "Kopa2:FrmFPF_G", 2},
    {"KOPA2:FRMFPF_P", "Kopa2:FrmFPF_P", 2},
    {"KOPA2:FRMMNDC", "Kopa2:FrmMNDC", 2},
    {"KOPA2:SLCA_BCO", "Kopa2:SlcA_BCO", 2},
    {"KOPA2:SLCBCO", "Kopa2:SlcBCO", 2},
    {"KOPA2:SLCCPB", "Kopa2:SlcCPB", 2},
    {"KOPA2:BRWCCJ", "Kopa2:BrwCCJ", 3},
    {"KOPA2:BRWCDHCDJ", "Kopa2:BrwCDHCDJ", 3},
    {"KOPA2:BRWCDJ", "Kopa2:BrwCDJ", 3},
    {"KOPA2:BRWCPJ", "Kopa2:BrwCPJ", 3},
    {"KOPA2:BRWFCTA", "Kopa2:BrwFCTA", 3},
    {"KOPA2:BRWJFP", "Kopa2:BrwJFP", 3},
    {"KOPA2:BRWJTFJ", "Kopa2:BrwJTFJ", 3},
    {"KOPA2:BRWTDR", "Kopa2:BrwTDR", 3},
    {"KOPA2:BRWVGSDCDJ", "Kopa2:BrwVGSDCDJ", 3},
    {"KOPA2:FRMCCJ", "Kopa2:FrmCCJ", 3},
    {"KOPA2:FRMCDHCDJ", "Kopa2:FrmCDHCDJ", 3},
    {"KOPA2:FRMCDJ", "Kopa2:FrmCDJ", 3},
    {"KOPA2:FRMCPJ", "Kopa2:FrmCPJ", 3},
    {"KOPA2:FRMCPJR", "Kopa2:FrmCPJR", 3},
    {"KOPA2:FRMFCTA", "Kopa2:FrmFCTA", 3},
    {"KOPA2:FRMJFP", "Kopa2:FrmJFP", 3},
    {"KOPA2:FRMJTFJ", "Kopa2:FrmJTFJ", 3},
    {"KOPA2:FRMTDR", "Kopa2:FrmTDR", 3},
    {"KOPA2:FRMVGSDCDJ", "Kopa2:FrmVGSDCDJ", 3},
    {"KOPA2:MNUCNFCDJ", "Kopa2:MnuCnfCDJ", 3},
    {"KOPA2:SLCCDJ", "Kopa2:SlcCDJ", 3},
    {"KOPA2:SLCFCTA", "Kopa2:SlcFCTA", 3},
    {"KOPA2:SLCJFP", "Kopa2:SLCJFP", 3},
    {"KOPA2:SLCJFP_FAC", "Kopa2:SlcJFP_FAC", 3},
    {"KOPA2:WINSLCFCTPEND", "Kopa2:WinSlcFCTPend", 3},
    {"KOPA2:BRWTCJ", "Kopa2:BrwTCJ", 4},
    {"KOPA2:BRWTCJCDJ", "Kopa2:BrwTCJCDJ", 4},
    {"KOPA2:BRWTUJ", "Kopa2:BrwTUJ", 4},
    {"KOPA2:BRWTUJTCJ", "Kopa2:BrwTUJTCJ", 4},
    {"KOPA2:BRWUSJ", "Kopa2:BrwUSJ", 4},
    {"KOPA2:BRWUSJUTJ", "Kopa2:BrwUSJUTJ", 4},
    {"KOPA2:BRWUTJ", "Kopa2:BrwUTJ", 4},
    {"KOPA2:FRMTCJ", "Kopa2:FrmTCJ", 4},
    {"KOPA2:FRMTCJTUJ", "Kopa2:FrmTCJTUJ", 4},
    {"KOPA2:FRMTUJ", "Kopa2:FrmTUJ", 4},
    {"KOPA2:FRMUSJ", "Kopa2:FrmUSJ", 4},
    {"KOPA2:FRMUTJ", "Kopa2:FrmUTJ", 4},
    {"KOPA2:FRMUTJCDJ", "Kopa2:FrmUTJCDJ", 4},
    {"KOPA2:FRMUTJTCJ", "Kopa2:FrmUTJTCJ", 4},
    {"KOPA2:BRWCPD", "Kopa2:BrwCPD", 5},
    {"KOPA2:BRWMVTR", "Kopa2:BrwMVTR", 5},
    {"KOPA2:BRWTRD", "Kopa2:BrwTRD", 5},
    {"KOPA2:FRMCPD", "Kopa2:FrmCPD", 5},
    {"KOPA2:FRMCPDR", "Kopa2:FrmCPDR", 5},
    {"KOPA2:FRMMVTR", "Kopa2:FrmMVTR", 5},
    {"KOPA2:FRMTRD", "Kopa2:FrmTRD", 5},
    {"KOPA2:FRMTRDI", "Kopa2:FrmTRDI", 5},
    {"KOPA2:SLCCNV", "Kopa2:SlcCnv", 5},
    {"KOPA2:SLCCPTVCNV", "Kopa2:SlcCPTVcnv", 5},
};

// The windows a user starts work from: the lists that need nothing from a caller and the
// pending-invoice query. Forms, selection lists and the lists of one parent row (a register's
// days, a bank's equivalences, a template line's processes...) are opened from these.
struct Starting {
  // Has to name a row of kExported, or a procedure registered elsewhere; markStartingWindows
  // passes over a name it cannot find.
  const char* exported;
  const char* launcherTitle;  // "": the window's own title tells it apart
};
// KOPA2:BRWTUJTCJ is the one row with a launcher title of its own; the others leave it empty.
const Starting kStarting[] = {
    {"KOPA2:BRWIPF", ""},   {"KOPA2:BRWPDR", ""},   {"KOPA2:BRWTRF", ""},       {"KOPA2:BRWBCO", ""},
    {"KOPA2:BRWCPB", ""},   {"KOPA2:BRWFPF", ""},   {"KOPA2:BRWFPF_D", ""},     {"KOPA2:BRWFPF_G", ""},
    {"KOPA2:BRWFPF_P", ""}, {"KOPA2:BRWMNDC", ""},  {"KOPA2:BRWCCJ", ""},       {"KOPA2:BRWCDJ", ""},
    {"KOPA2:BRWCPJ", ""},   {"KOPA2:BRWJTFJ", ""},  {"KOPA2:BRWTDR", ""},       {"KOPA2:WINSLCFCTPEND", ""},
    {"KOPA2:BRWTUJ", ""},   {"KOPA2:BRWUSJ", ""},   {"KOPA2:BRWUSJUTJ", ""},    {"KOPA2:BRWTUJTCJ", "Turnos y sus cajas"},
    {"KOPA2:BRWCPD", ""},   {"KOPA2:BRWTRD", ""},
};

}  // namespace

// Has to run before the subsystems register their bodies: a registration replaces the entry of the
// same name, so running this later would put an entry without a body back in place.
void registerExportedProcedures() {
  // The last value stays empty here, since the body comes with the subsystem's own registration.
  for (const Exported& e : kExported) kopa::registerProcedure({e.exported, e.name, e.name, groupName(e.subsystem), {}});
}

// Has to run after registerExportedProcedures, or there are no entries to mark. The marks are part
// of the entry, so a registration made afterwards replaces them together with the rest.
void markStartingWindows() {
  for (const Starting& s : kStarting) {
    const kopa::ProcedureInfo* p = kopa::findProcedure(s.exported);
    if (!p) continue;
    // The registry hands out a pointer to const, so the marks go on a copy that is registered
    // again. The copy carries over what the entry already held, its group and body included.
    kopa::ProcedureInfo marked = *p;
    marked.starting = true;
    marked.launcherTitle = s.launcherTitle;
    kopa::registerProcedure(std::move(marked));
  }
}

}  // namespace kopa2
