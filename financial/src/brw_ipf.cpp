// Kopa2:BrwIPF: the company's financial concepts, with the reference dimensions and the
// imputation bases of the highlighted concept; the concept list can be narrowed by policy. It is
// also the concept lookup of every window that asks for one (select request).
#include "procedures.h"

#include <kopa2/browse_window.h>
#include <kopa2/described_list.h>

#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwIPF : public BrowseWindow {
public:
  BrwIPF() : BrowseWindow("Kopa2:BrwIPF", "KOPA2004") {
    locals.declare("LOC:POLITICA", cstring(17));
    tables = {{"A_IPF", false}, {"TRC", false}, {"CUPC", true}, {"IPF", true}};
    rightsControls = {"?Select:2", "?Button14", "?Insert:2", "?Change:2",       "?Delete:2", "?Close",
                      "?Help",     "?Insert:3", "?Change:3", "?Delete:3",       "?IPF:IMPUTACION",
                      "?Insert",   "?Change",   "?Delete",   "?IPF:DESCRIPCION", "?loc:politica", "?Button13"};
    procedures = {{1, "KOPA2:FRMIPF"}, {2, "KOPA2:FRMIPFR"}, {3, "KOPA2:FRMIPFB"}};

    ListRange company{.field = "IPF:COMPANIA", .value = "GLO:CIAUSR"};
    concepts_ = &addList({.list = "?Browse:1",
                          .table = "IPF",
                          .select = "?Select:2",
                          .hideSelect = true,
                          .insert = "?Insert",
                          .change = "?Change",
                          .remove = "?Delete",
                          .sortTabs = "?CurrentTab",
                          .orders = {{"IPF:IPFLLAVE1", {company}, {LocatorKind::Entry, "?IPF:DESCRIPCION", "IPF:DESCRIPCION"}},
                                     {"IPF:IPFLLAVE", {company}, {LocatorKind::Entry, "?IPF:IMPUTACION", "IPF:IMPUTACION"}}},
                          .toolbar = true});
    addList({.list = "?List",
             .table = "IPFR",
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .orders = {{"IPFR:IPFRLLAVE", {{.field = "IPFR:IMPUTACION", .parent = "IPF"}}, {LocatorKind::Step, "", "IPFR:ORIGEN"}}},
             .toolbar = true,
             // References only for a concept that carries them.
             .offeredWhile = [] { return readNumber(field("IPF:IND_REF").clipped()) != 0; }},
            std::make_unique<DescribedList>(Description{"TRC", "TRC:TRCLLAVE", {{"TRC:INDICE", "IPFR:INDICE"}}}));
    addList({.list = "?List:2",
             .table = "IPFB",
             .insert = "?Insert:3",
             .change = "?Change:3",
             .remove = "?Delete:3",
             .orders = {{"IPFB:IPFBLLAVE", {{.field = "IPFB:IMPUTACION", .parent = "IPF"}}, {LocatorKind::Step, "", "IPFB:ORIGEN"}}}},
            std::make_unique<DescribedList>(
                Description{"A_IPF", "A_IPF:IPFLLAVE", {{"A_IPF:IMPUTACION", "IPFB:IMPUTACIONB"}}}));
  }

  int TakeAccepted() override {
    int rc = BrowseWindow::TakeAccepted();
    int c = accepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?Button14")) applyPolicyFilter("");
    else if (c == ctl("?Button13")) applyPolicyFilter(locals["LOC:POLITICA"].clipped());
    return rc;
  }

protected:
  void openingSteps() override { field("IPF:COMPANIA") = glo::CIAUSR().get(); }

private:
  // The concepts whose policy starts with the text, matched as typed ("%" and "_" are no
  // wildcards); the text reaches the SQL only as a literal.
  void applyPolicyFilter(const std::string& start) {
    Update();
    DataStatus st = concepts_->SetFilter(zulq::LikeStartsWith("POLCONTABLE", start));
    // A refused filter lists nothing rather than the rows it was to narrow.
    concepts_->SetNoRows(!st);
    if (!st) message("No se pudo filtrar los conceptos por política.|" + st.message, win().title, MessageIcon::Exclamation,
                     ButtonOk, ButtonOk);
    Reset(true);
    Display();
  }

  BrowseClass* concepts_ = nullptr;
};

}  // namespace

void BrwIPF_(const Args& args) { runProcedure<BrwIPF>(args); }

}  // namespace kopa2
