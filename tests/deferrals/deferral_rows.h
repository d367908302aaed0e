/*
 * Stores rows for the deferral tests with plain INSERT statements and reads back what the windows
 * on top show. The builders check nothing and do not add related rows, so a test must store each
 * row its window looks up. Company 01 is the default where a company can be chosen and is fixed in
 * some builders, so tests on another company have to name it. The readers at the end find a
 * control by name through ProcedureTest and work on the window open at that moment, so call them
 * after open.
 */
#pragma once
// Builders of the rows the deferral windows read: transactions and their template lines,
// deferral concepts and their references, policies, reference types and dimension values.
#include <procedure_test.h>

#include <string>
#include <vector>

namespace kopa2::testing {

class DeferralTest : public ProcedureTest {
protected:
  using Texts = std::vector<std::string>;

  // Makes an SQL text literal by doubling each apostrophe: M'1 becomes 'M''1'. Text passed to the
  // builders goes through here, since a single apostrophe would otherwise end the literal early;
  // numbers are written as they are.
  static std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
  }

  void addTransaction(const std::string& code, const std::string& description = "Transacción",
                      const std::string& policy = "POL", const std::string& company = "01") {
    exec("INSERT INTO TRD (COMPANIA, TRANSACCION, DESCRIPCION, POLCONTABLE) VALUES (" + quoted(company) + ", " +
         quoted(code) + ", " + quoted(description) + ", " + quoted(policy) + ")");
  }

  // Filled with designated initializers, so a test names just the fields it cares about. Those
  // must follow the order of declaration, so moving a field breaks the callers that name it.
  struct Line {
    std::string transaction;
    std::string conceptCode;
    int priority = 1;
    int item = 1;
    std::string nature = "DB";
    std::string defaults = "0";  // TRDI:INDICEDEFAULT
    std::string factorType = "N";
    double factor = 0;
    std::string company = "01";
  };
  // The target is fixed at 'CxP' and IND_GEN at 1 for each line, and a browse test expects that
  // CxP. The factor is written with six decimals, so 0.5 becomes 0.500000 and smaller digits are
  // lost.
  void addLine(const Line& l) {
    exec("INSERT INTO TRDI (COMPANIA, CPTODFR, TRANSACCION, PRIORIDAD, APLICARA, IND_GEN, NTZ, ITEM, INDICEDEFAULT, "
         "TP_FCT, FACTOR) VALUES (" +
         quoted(l.company) + ", " + quoted(l.conceptCode) + ", " + quoted(l.transaction) + ", " + std::to_string(l.priority) +
         ", 'CxP', 1, " + quoted(l.nature) + ", " + std::to_string(l.item) + ", " + quoted(l.defaults) + ", " +
         quoted(l.factorType) + ", " + std::to_string(l.factor) + ")");
  }

  // The references flag is text, not a bool, because tests also need the blank value besides "0"
  // and "1".
  struct Concept {
    std::string code;
    std::string description = "Concepto";
    std::string nature = "DB";
    std::string references = "0";  // CPD:IND_REF
    std::string policy = "POL";
    std::string company = "01";
  };
  void addConcept(const Concept& c) {
    exec("INSERT INTO CPD (COMPANIA, CONCEPTO, DESCRIPCION, POLCONTABLE, NTZ, IND_REF) VALUES (" + quoted(c.company) +
         ", " + quoted(c.code) + ", " + quoted(c.description) + ", " + quoted(c.policy) + ", " + quoted(c.nature) + ", " +
         quoted(c.references) + ")");
  }
  // A concept that carries references, with one reference row per dimension.
  void addConceptWithReferences(const std::string& code, const Texts& dimensions, const std::string& nature = "DB") {
    // The flag is set to "1" here, as the default "0" would mark the concept as having no
    // references. Concept and references both stay in the default company, so their keys match.
    addConcept({.code = code, .nature = nature, .references = "1"});
    for (const auto& d : dimensions) addReference(code, d);
  }
  // Neither the concept nor the dimension has to exist; tests use this to show a reference whose
  // type has no description.
  void addReference(const std::string& conceptCode, const std::string& dimension, const std::string& company = "01") {
    exec("INSERT INTO CPDR (COMPANIA, CONCEPTO, INDICE) VALUES (" + quoted(company) + ", " + quoted(conceptCode) + ", " +
         quoted(dimension) + ")");
  }

  void addPolicy(const std::string& code, const std::string& company = "01") {
    exec("INSERT INTO CUPC (COMPANIA, CODIGO, TABLA, DESCRIPCION) VALUES (" + quoted(company) + ", " + quoted(code) +
         ", '', " + quoted("Política " + code) + ")");
  }

  // Fixed to company 01, so reference types cannot be added here for another company.
  void addReferenceType(const std::string& dimension, const std::string& description) {
    exec("INSERT INTO TRC (COMPANIA, INDICE, DESCRIPCION, HAS_DEPENDENTS) VALUES ('01', " + quoted(dimension) + ", " +
         quoted(description) + ", '0')");
  }
  // The dimension's name doubles as its description. Values for a dimension go in separately,
  // through addCompanyValue when they belong to company 01 or addSharedValue when they carry no
  // company.
  void addDefinition(const std::string& dimension, bool perCompany) {
    exec("INSERT INTO DTR (INDICE, DESCRIPCION, PER_COMPANY) VALUES (" + quoted(dimension) + ", " + quoted(dimension) +
         ", " + (perCompany ? "1" : "0") + ")");
  }
  void addCompanyValue(const std::string& dimension, const std::string& code, const std::string& description) {
    exec("INSERT INTO DTX (INDICE, CODIGO, COMPANIA, DESCRIPCION) VALUES (" + quoted(dimension) + ", " + quoted(code) +
         ", '01', " + quoted(description) + ")");
  }
  void addSharedValue(const std::string& dimension, const std::string& code, const std::string& description) {
    exec("INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES (" + quoted(dimension) + ", " + quoted(code) + ", " +
         quoted(description) + ")");
  }

  // The rows a list shows: one column of each, or the whole of one row.
  kopa::ListModel& list(const std::string& name) {
    // A control that shows no list has a null pointer here; throwing with its name fails the test
    // with a clear reason instead of a crash.
    kopa::ListModel* l = control(name).list;
    if (!l) throw std::runtime_error(name + " shows no rows");
    return *l;
  }
  // The column counts from 0, and an empty list gives an empty vector, so a test can compare the
  // result without checking the row count first.
  Texts column(const std::string& name, size_t col) {
    Texts out;
    kopa::ListModel& l = list(name);
    for (size_t r = 0; r < l.rowCount(); ++r) out.push_back(l.cells(r)[col]);
    return out;
  }
  std::string text(const std::string& name) { return control(name).text; }
  // The name is turned into the control's number in the top window, so once a form opens over a
  // browse this asks about the form.
  bool usable(const std::string& name) { return top().usable(top().number(name)); }
  bool shown(const std::string& name) { return top().visible(top().number(name)); }
  bool required(const std::string& name) { return control(name).required; }
};

}  // namespace kopa2::testing
