/*
 * Gives tests of the template-line form short builders for the rows it reads and a way to open it
 * as its caller does. The builders insert by plain SQL for company "01", so a test can also store
 * combinations the windows would not produce. A test adds its transaction, concepts and dimensions
 * first, then calls openLine, which fetches the records into the buffers on the procedure's
 * thread. After that the small helpers at the end read the state of the form's controls.
 */
#pragma once
// End-to-end tests of the template-line form Kopa2:FrmTRFI and of the dimension machinery it
// carries: builders of the rows it reads (transactions, concepts with their references,
// dimension definitions, values, dependent values, third parties) and the way the transaction
// browse opens it.
#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>

#include <string>
#include <vector>

namespace kopa2::testing {

class TemplateLineTest : public ProcedureTest {
protected:
  using Texts = std::vector<std::string>;

  // The defaults make a plain debit concept without withholding or references, so a test names
  // just the fields it is about.
  struct Concept {
    std::string code;
    std::string type = "N";         // imputation type
    std::string nature = "DB";
    std::string withholding = "N";  // IPF:INDCPTORET
    double rate = 0;
    std::string references = "0";   // IPF:IND_REF
    std::string description = "Concepto";
  };

  // Makes an SQL text literal, doubling inner quotes: O'Neil becomes 'O''Neil'.
  static std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
  }

  // Must come before openLine for the same code, whose fetch of the transaction otherwise fails
  // the test.
  void addTransaction(const std::string& code, const std::string& description = "Transacción") {
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', " + quoted(code) +
         ", " + quoted(description) + ", 0, 0)");
  }

  void addConcept(const Concept& c) {
    exec("INSERT INTO IPF (COMPANIA, IMPUTACION, DESCRIPCION, TP_IMPT, NTZ, INDCPTORET, TASA, IND_REF) VALUES ('01', " +
         quoted(c.code) + ", " + quoted(c.description) + ", " + quoted(c.type) + ", " + quoted(c.nature) + ", " +
         quoted(c.withholding) + ", " + std::to_string(c.rate) + ", " + quoted(c.references) + ")");
  }

  // A concept that carries references, with one reference row per dimension.
  void addConceptWithReferences(const std::string& code, const Texts& dimensions) {
    // The "1" marks the concept as carrying references; the rows added next say which. The fields
    // not named here keep their defaults.
    addConcept({.code = code, .references = "1"});
    for (const auto& d : dimensions) addReference(code, d);
  }

  // Usable alone as well, to give a concept a reference row whatever its own mark says.
  void addReference(const std::string& financialConcept, const std::string& dimension) {
    exec("INSERT INTO IPFR (COMPANIA, IMPUTACION, INDICE, ORIGEN) VALUES ('01', " + quoted(financialConcept) + ", " +
         quoted(dimension) + ", '')");
  }

  // The flag tells whether the dimension's values are kept per company, as addCompanyValue stores
  // them, or shared, as addSharedValue does. A blank description falls back to the dimension's
  // code.
  void addDefinition(const std::string& dimension, bool perCompany, const std::string& description = "") {
    exec("INSERT INTO DTR (INDICE, DESCRIPCION, PER_COMPANY) VALUES (" + quoted(dimension) + ", " +
         quoted(description.empty() ? dimension : description) + ", " + (perCompany ? "1" : "0") + ")");
  }

  // Pass another company to store a value that company "01" should not be offered.
  void addCompanyValue(const std::string& dimension, const std::string& code, const std::string& description,
                       const std::string& company = "01") {
    exec("INSERT INTO DTX (INDICE, CODIGO, COMPANIA, DESCRIPCION) VALUES (" + quoted(dimension) + ", " + quoted(code) +
         ", " + quoted(company) + ", " + quoted(description) + ")");
  }

  // DTS rows carry no company, unlike those of DTX.
  void addSharedValue(const std::string& dimension, const std::string& code, const std::string& description) {
    exec("INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES (" + quoted(dimension) + ", " + quoted(code) + ", " +
         quoted(description) + ")");
  }

  // The mark is stored as text, '1' or '0', whereas PER_COMPANY above is written as a number.
  void addReferenceType(const std::string& dimension, bool hasDependents) {
    exec("INSERT INTO TRC (COMPANIA, INDICE, DESCRIPCION, HAS_DEPENDENTS) VALUES ('01', " + quoted(dimension) + ", " +
         quoted(dimension) + ", " + (hasDependents ? "'1'" : "'0'") + ")");
  }

  // Stores just the link between two values; the values themselves need their own rows in DTX or
  // DTS.
  void addDependentValue(const std::string& parent, const std::string& parentCode, const std::string& child,
                         const std::string& childCode) {
    exec("INSERT INTO DTUP (COMPANIA, INDICEPAPA, CODIGOPAPA, INDICE, CODIGO) VALUES ('01', " + quoted(parent) + ", " +
         quoted(parentCode) + ", " + quoted(child) + ", " + quoted(childCode) + ")");
  }

  void addThirdParty(const std::string& id, const std::string& name, const std::string& alternate) {
    exec("INSERT INTO PRO (IDTERCERO, RAZONSOCIAL, IDALTERNO) VALUES (" + quoted(id) + ", " + quoted(name) + ", " +
         quoted(alternate) + ")");
  }

  // The type is fixed as 'Numerica', yet the value is written as text.
  void setSystemVariable(const std::string& name, const std::string& value) {
    exec("INSERT INTO VSV (NOMBRE, DESCRIPCION, TIPO, VALOR) VALUES (" + quoted(name) + ", '', 'Numerica', " +
         quoted(value) + ")");
  }

  // A stored line; `defaults` is its TRFI:INDICEDEFAULT.
  void addLine(const std::string& transaction, const std::string& financialConcept, int priority, int item,
               const std::string& nature = "DB", const std::string& defaults = "0") {
    // Columns without a parameter get fixed values, so lines of one test differ only in what it
    // passes. The item is what inBuffers later finds the line by.
    exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, PRIORIDAD, ITEM, NTZ, APLICARA, TP_FCT, TP_IMPT, "
         "INDICEDEFAULT, IND_GEN) VALUES ('01', " +
         quoted(transaction) + ", " + quoted(financialConcept) + ", " + std::to_string(priority) + ", " + std::to_string(item) +
         ", " + quoted(nature) + ", 'CxP', 'N', 'N', " + quoted(defaults) + ", 1)");
  }

  // As the transaction browse leaves them: the transaction in TRF's buffer and, except for an
  // insert, the line (found by its item) in TRFI's.
  std::function<void()> inBuffers(const std::string& transaction, int item = 0) {
    // Captured by copy, since the lambda runs later on the procedure's thread, as the prime of
    // open().
    return [transaction, item] {
      using namespace kopa;
      // Clearing first leaves nothing of an earlier record in the buffer before the key fields are
      // set.
      buffer("TRF").clear();
      field("TRF:COMPANIA") = "01";
      field("TRF:TRANSACCION") = transaction;
      // Fetch returns 0 when the record is found. A failed assertion leaves this lambda alone; the
      // procedure is still called afterwards.
      ASSERT_EQ(Access("TRF").Fetch("TRF:TRFLLAVE"), 0);
      // Item 0 stands for no line, so a line to be changed or deleted needs another item number.
      if (!item) return;
      buffer("TRFI").clear();
      field("TRFI:COMPANIA") = "01";
      field("TRFI:TRANSACCION") = transaction;
      field("TRFI:ITEM") = item;
      ASSERT_EQ(Access("TRFI").Fetch("TRFI:TRFILLAVE2"), 0);
    };
  }

  // For an insert leave the item out; for other requests give the item of a line stored with
  // addLine.
  void openLine(int request, const std::string& transaction, int item = 0) {
    open("KOPA2:FRMTRFI", request, inBuffers(transaction, item));
  }

  // Text of a control, enabled state, required state.
  std::string text(const std::string& name) { return control(name).text; }
  // Asks the window, by control number, whether the user could act on the control; enabled() below
  // looks just at the control's own disabled flag.
  bool usable(const std::string& name) { return top().usable(top().number(name)); }
  bool enabled(const std::string& name) { return !control(name).disabled; }
  bool required(const std::string& name) { return control(name).required; }
  void referencesTab() { ui->tab("?CurrentTab", 2); }
};

}  // namespace kopa2::testing
