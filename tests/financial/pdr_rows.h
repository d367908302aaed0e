#pragma once
// Rows of the distribution tables and of the tables their lines refer to, for the distribution
// tests, and the buffers the calling lists leave for the distribution forms.
#include "ipf_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

#include <functional>
#include <string>

namespace kopa2::testing {

inline void addProcess(const std::string& code, const std::string& description, const std::string& dimension = "",
                       const std::string& account = "") {
  addRow("PDR", {{"PDR:PROCESO", code}, {"PDR:DESCRIPCION", description}, {"PDR:INDICE", dimension},
                 {"PDR:CUENTA", account}});
}

struct LineRow {
  std::string process = "P1";
  int item = 1;
  std::string factor = "P";
  double value = 0;
  std::string data{};
  std::string account{};
  std::string thirdParty{};
};

inline void addLine(const LineRow& l) {
  kopa::buffer("PDRI").clear();
  kopa::field("PDRI:PROCESO") = l.process;
  kopa::field("PDRI:ITEM") = l.item;
  kopa::field("PDRI:TP_FACTOR") = l.factor;
  kopa::field("PDRI:VALOR") = l.value;
  kopa::field("PDRI:DATO") = l.data;
  kopa::field("PDRI:CUENTA") = l.account;
  kopa::field("PDRI:IDTERCERO") = l.thirdParty;
  ASSERT_TRUE(kopa::Access("PDRI").TryInsert()) << kopa::FILEERRORMSG();
}

// A dimension definition: its values per company (DTX) or shared by all companies (DTS).
inline void addDefinition(const std::string& dimension, const std::string& description, bool perCompany) {
  addRow("DTR", {{"DTR:INDICE", dimension}, {"DTR:DESCRIPCION", description}, {"DTR:PER_COMPANY", perCompany ? "1" : "0"}});
}

inline void addCompanyValue(const std::string& dimension, const std::string& code, const std::string& description,
                            const std::string& company = "01") {
  addRow("DTX", {{"DTX:COMPANIA", company}, {"DTX:INDICE", dimension}, {"DTX:CODIGO", code},
                 {"DTX:DESCRIPCION", description}});
}

inline void addSharedValue(const std::string& dimension, const std::string& code, const std::string& description) {
  addRow("DTS", {{"DTS:INDICE", dimension}, {"DTS:CODIGO", code}, {"DTS:DESCRIPCION", description}});
}

inline void addThirdParty(const std::string& id, const std::string& name, const std::string& secondCode) {
  addRow("PRO", {{"PRO:IDTERCERO", id}, {"PRO:RAZONSOCIAL", name}, {"PRO:IDALTERNO", secondCode}});
}

inline void addAccount(const std::string& account, const std::string& description, const std::string& company = "01") {
  addRow("CUE", {{"CUE:COMPANIA", company}, {"CUE:CUENTA", account}, {"CUE:DESCRIPCION", description},
                 {"CUE:DETALLE", "1"}});
}

// Reads a row by its key into the procedure thread's buffer, as a list leaves its highlighted row.
inline std::function<void()> rowInBuffer(const std::string& table, const std::string& key,
                                         std::initializer_list<std::pair<const char*, std::string>> keyValues) {
  std::vector<std::pair<std::string, std::string>> values(keyValues.begin(), keyValues.end());
  return [table, key, values] {
    kopa::buffer(table).clear();
    for (const auto& [name, value] : values) kopa::field(name) = value;
    ASSERT_EQ(kopa::Access(table).Fetch(key), 0) << table << " row not found";
  };
}

inline std::function<void()> processInBuffer(const std::string& code) {
  return rowInBuffer("PDR", "PDR:PDRLLAVE", {{"PDR:PROCESO", code}});
}

}  // namespace kopa2::testing
