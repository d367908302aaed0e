// Kopa2:WinSlcFCTPend: the invoices of one third party that still have a balance to collect,
// the receivables invoices of the user's company and the register invoices together, with their
// totals; an invoice is found by its number.
#include <kopa2/description_row.h>
#include <kopa2/query_window.h>
#include <kopa2/sql_statement.h>

#include <kopa/rt/picture.h>
#include <kopa/rt/rows_list.h>
#include <kopa/zulq.h>

#include "pending_invoices.h"
#include "procedures.h"

#include <functional>

namespace kopa2 {

using namespace kopa;

namespace {

// The value gets its field type first and the content is assigned afterwards, so that the content
// takes on that type instead of deciding it.
template <class T>
Value valueOf(FieldTraits traits, const T& v) {
  Value out(traits);
  out = v;
  return out;
}

class WinSlcFCTPend : public QueryWindow {
public:
  WinSlcFCTPend() : QueryWindow("Kopa2:WinSlcFCTPend", "KOPA2066") {
    locals.declare("LOC:IDTERCERO", cstring(21));
    locals.declare("LOC:FACTURA", cstring(17));
    locals.declare("LOC:TOTAL_VALOR", realField(2));
    locals.declare("LOC:TOTAL_PAGADO", realField(2));
    locals.declare("LOC:TOTAL_SALDO", realField(2));
    tables = {{"FACJ", true}};
    rightsControls = {"?Close", "?LOC:FACTURA"};
    helpButton = false;  // the pending-invoice query has none: F1 presses nothing
  }

  // Loading waits for the base Init to succeed, because the statements need the third party that
  // openingSteps stores and ShowRows needs the list control of the open window.
  int Init() override {
    if (int rc = QueryWindow::Init(); rc != StepGoOn) return rc;
    LoadPendingInvoices();
    return StepGoOn;
  }

  // The accepted control is noted before the base handles the event, and the search follows it, so
  // the number looked for is the one the base has finished accepting. The base's result is
  // returned unchanged whether or not an invoice is found.
  int TakeAccepted() override {
    int c = accepted();
    int rc = QueryWindow::TakeAccepted();
    if (c && c == ctl("?LOC:FACTURA")) LocateInvoice();
    return rc;
  }

protected:
  // Without an argument the third party is blank, and the queries then look for invoices with a
  // blank third party. The PRO row is read for the window's display only; the queries use
  // LOC:IDTERCERO.
  void openingSteps() override {
    locals["LOC:IDTERCERO"] = args.empty() ? std::string() : args.front();
    FetchDescriptionRow("PRO", "PRO:PROLLAVE", {{"PRO:IDTERCERO", locals["LOC:IDTERCERO"]}});
    Display();
  }

private:
  // Only rows_ is emptied here. The totals are added to and not reset, so this is meant to run
  // once per window, as Init does.
  void LoadPendingInvoices() {
    rows_.clear();
    // The code is trimmed and quoted once, and the same literal serves both statements.
    std::string party = zulq::FNSQLFMT(locals["LOC:IDTERCERO"].clipped());
    // The comparison is strict, so an invoice of 100 with 100 paid is left out and one with 99
    // paid is listed.
    ReadRows("FCT",
             "SELECT * FROM FCT WHERE FCT.COMPANIA = " + zulq::FNSQLFMT(glo::CIAUSR().get()) + " AND " +
                 "FCT.CLASE = " + zulq::FNSQLFMT("C") + " AND " + "FCT.ESTADO = " + zulq::FNSQLFMT("") + " AND " +
                 "FCT.VR_TOTAL > FCT.ACUM_PAG " + " AND " + "FCT.IDTERCERO = " + party + " ORDER BY FCT.N_FACTURA",
             [] {
               // The function reads the FCT buffer, so its result belongs to the record that
               // ReadRows has just fetched. It leaves out the balance, which ReadRows works out
               // for both sources.
               return PendingInvoice{.cns = field("FCT:CNS").clipped(),
                                     .factura = field("FCT:N_FACTURA").clipped(),
                                     .fFactura = field("FCT:FECHA").integer(),
                                     .fVence = field("FCT:VENCIMIENTO").integer(),
                                     .valor = field("FCT:VR_TOTAL").real(),
                                     .acumPag = field("FCT:ACUM_PAG").real(),
                                     .origen = "Cuentas x Cobrar"};
             });
    // Register invoices belong to no company.
    ReadRows("FACJ",
             "SELECT * FROM FACJ WHERE FACJ.IDTERCERO = " + party + " AND " +
                 "FACJ.TOTAL_FRA > FACJ.VALOR_PAGADO AND " + "FACJ.ANULADO = " + zulq::FNSQLFMT("") +
                 " ORDER BY FACJ.FACTURA",
             [] {
               // No due date is given, so fVence keeps its default. The invoice date is read as
               // text here and RegisterInvoiceDay makes it the day number that the FCT rows
               // already hold.
               return PendingInvoice{.cns = field("FACJ:CNS").str(),
                                     .factura = field("FACJ:FACTURA").clipped(),
                                     .fFactura = RegisterInvoiceDay(field("FACJ:FECHA").str()),
                                     .valor = field("FACJ:TOTAL_FRA").real(),
                                     .acumPag = field("FACJ:VALOR_PAGADO").real(),
                                     .origen = "Caja"};
             });
    // Each statement orders only its own rows, so the combined rows are sorted again. This must
    // come before ShowRows, which copies their order into the list.
    SortPendingInvoices(rows_);
    ShowRows();
    Reset(false);
  }

  // Every row the statement reads, added with its balance and counted in the totals. A statement
  // the database refuses, or rows that break off, raise the stop prompt with its message.
  void ReadRows(const std::string& table, const std::string& statement, const std::function<PendingInvoice()>& row) {
    FileManager& file = Access(table);
    // A refused statement adds nothing, but the caller still goes on to the other table.
    if (!setStatement(file, statement, StatementFailure::Stop)) return;
    int rc;
    while ((rc = file.Next()) == 0) {
      PendingInvoice invoice = row();
      // An invoice of 100 with 30 paid adds 100, 30 and 70 to the three totals. They are updated
      // before the invoice is moved into rows_.
      invoice.saldo = invoice.valor - invoice.acumPag;
      locals["LOC:TOTAL_VALOR"] = locals["LOC:TOTAL_VALOR"].real() + invoice.valor;
      locals["LOC:TOTAL_PAGADO"] = locals["LOC:TOTAL_PAGADO"].real() + invoice.acumPag;
      locals["LOC:TOTAL_SALDO"] = locals["LOC:TOTAL_SALDO"].real() + invoice.saldo;
      rows_.push_back(std::move(invoice));
    }
    // NotFound is the normal end of the rows; another status means that reading broke off, and the
    // rows read so far stay in the list.
    if (rc != DataStatus::NotFound) reportStatementFailure(statement, StatementFailure::Stop);
  }

  // The rows as the list's columns show them, each through its column's picture.
  void ShowRows() {
    int list = ctl("?LIST1");
    const auto& columns = win().control(list).def().columns;
    shown_.rows.clear();
    for (const PendingInvoice& r : rows_) {
      // QUFCT's fields in order: the key group (the consecutive alone), then each field.
      std::vector<Value> values = {valueOf(cstring(41), r.cns),       valueOf(cstring(41), r.cns),
                                   valueOf(cstring(21), r.factura),   valueOf(dateField(), r.fFactura),
                                   valueOf(dateField(), r.fVence),    valueOf(realField(2), r.valor),
                                   valueOf(realField(2), r.acumPag),  valueOf(realField(2), r.saldo),
                                   valueOf(cstring(21), r.origen)};
      std::vector<std::string> cells;
      // Cells are matched to columns by position, so the order of values must follow the list's
      // column order. The loop stops at the shorter of the two, and a column without a picture
      // shows the trimmed text.
      for (size_t i = 0; i < columns.size() && i < values.size(); ++i)
        cells.push_back(columns[i].picture.empty() ? values[i].clipped() : formatValue(values[i], columns[i].picture));
      shown_.rows.push_back(std::move(cells));
    }
    // The list is given the address of shown_, which is why it is a member and not a local of this
    // method.
    win().attachList(list, &shown_);
  }

  // FindInvoiceNumber gives 0 when nothing matches, and the highlight then stays where it was.
  // Otherwise its result is used directly as the list choice, which holds only while rows_ and
  // shown_ have the same order.
  void LocateInvoice() {
    if (int row = FindInvoiceNumber(rows_, locals["LOC:FACTURA"].clipped())) {
      int list = ctl("?LIST1");
      win().setChoice(list, row);
      win().select(list);
      // The choice was set by code, so the selection event is posted to have the window treat it
      // like a row the user picked.
      Post(EventKind::NewSelection, list);
    }
    Reset(false);
  }

  std::vector<PendingInvoice> rows_;  // QUFCT
  RowsList shown_;
};

}  // namespace

void WinSlcFCTPend_(const Args& args) { runProcedure<WinSlcFCTPend>(args); }

}  // namespace kopa2
