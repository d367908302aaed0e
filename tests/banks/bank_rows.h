#pragma once
// Banks, branches and accounts for the bank-hierarchy tests, written through the test thread's
// table managers, and the rows a bank list leaves in its buffers for the forms it calls.
#include "../financial/ipf_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A namespace of their own: the other bank tests' helpers may take the same names.
namespace kopa2::testing::bank_hierarchy {

inline void addBank(const std::string& code, const std::string& name, const std::string& layout = "1",
                    const std::string& ach = "") {
  addRow("BCO", {{"BCO:BANCO", code}, {"BCO:DESCRIPCION", name}, {"BCO:DLL_GEN", layout}, {"BCO:CDGACH", ach}});
}

inline void addBranch(const std::string& bank, const std::string& branch, const std::string& description = "Sucursal") {
  addRowUnlessStored("BCO", {{"BCO:BANCO", bank}});
  addRow("BCU", {{"BCU:BANCO", bank}, {"BCU:SUCURSAL", branch}, {"BCU:DESCRIPCION", description}});
}

inline void addAccount(const std::string& bank, const std::string& branch, const std::string& account,
                       const std::string& owner = "Titular") {
  addRowUnlessStored("BCO", {{"BCO:BANCO", bank}});
  addRowUnlessStored("BCU", {{"BCU:BANCO", bank}, {"BCU:SUCURSAL", branch}});
  addRow("BCT", {{"BCT:BANCO", bank}, {"BCT:SUCURSAL", branch}, {"BCT:CTA_BCO", account}, {"BCT:PROPIETARIO", owner}});
}

// A stored row read into the procedure thread's buffer by its key, as a list leaves its
// highlighted row for a change, a delete or a view.
inline std::function<void()> storedRow(const std::string& table, const std::string& key,
                                       std::vector<std::pair<std::string, std::string>> keyValues) {
  return [table, key, keyValues] {
    kopa::buffer(table).clear();
    for (const auto& [name, value] : keyValues) kopa::field(name) = value;
    ASSERT_EQ(kopa::Access(table).Fetch(key), 0) << table;
  };
}

inline std::function<void()> bankInBuffer(const std::string& code) {
  return storedRow("BCO", "BCO:BCOLLAVE", {{"BCO:BANCO", code}});
}

inline std::function<void()> branchInBuffer(const std::string& bank, const std::string& branch) {
  return storedRow("BCU", "BCU:BCULLAVE", {{"BCU:BANCO", bank}, {"BCU:SUCURSAL", branch}});
}

inline std::function<void()> accountInBuffer(const std::string& bank, const std::string& branch,
                                             const std::string& account) {
  return storedRow("BCT", "BCT:BCTLLAVE", {{"BCT:BANCO", bank}, {"BCT:SUCURSAL", branch}, {"BCT:CTA_BCO", account}});
}

}  // namespace kopa2::testing::bank_hierarchy
