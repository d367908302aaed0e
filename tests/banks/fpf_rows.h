#pragma once
// Payment forms for the payment-form tests, written through the test thread's table manager,
// the row a payment-form list leaves for its form, and stand-ins for the lists a form calls.
#include "../financial/ipf_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>
#include <kopa/procedures.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kopa2::testing {

using FieldValues = std::vector<std::pair<std::string, std::string>>;

// A payment form of a source with the given fields; the rest blank or zero.
inline void addPaymentForm(const std::string& code, const std::string& source, const FieldValues& values = {}) {
  kopa::buffer("FPF").clear();
  kopa::field("FPF:FORMAPAGO") = code;
  kopa::field("FPF:DESCRIPCION") = "Forma " + code;
  kopa::field("FPF:FUENTE") = source;
  for (const auto& [name, value] : values) kopa::field(name) = value;
  ASSERT_TRUE(kopa::Access("FPF").TryInsert()) << kopa::FILEERRORMSG();
}

// The payment form read into the procedure thread's buffer, as its list leaves the highlighted row.
inline std::function<void()> paymentFormInBuffer(const std::string& code) {
  return [code] {
    kopa::buffer("FPF").clear();
    kopa::field("FPF:FORMAPAGO") = code;
    ASSERT_EQ(kopa::Access("FPF").Fetch("FPF:FPFLLAVE"), 0);
  };
}

// Takes the place of a list procedure while it lives: `pick` leaves the chosen row in its buffer
// and the list answers completed; without one it answers cancelled. The procedure registered
// under the name comes back afterwards.
class StandInList {
public:
  StandInList(std::string exported, std::function<void()> pick) : exported_(std::move(exported)) {
    if (const kopa::ProcedureInfo* p = kopa::findProcedure(exported_)) saved_ = *p;
    else saved_ = {exported_, exported_, "", "", {}};
    kopa::ProcedureInfo standIn = saved_;
    standIn.body = [this, pick](const std::vector<std::string>&) {
      ++calls;
      request = kopa::GLOBALREQUEST();
      if (pick) pick();
      kopa::GLOBALRESPONSE() = pick ? kopa::CompletedResponse : kopa::CancelledResponse;
    };
    kopa::registerProcedure(standIn);
  }
  ~StandInList() { kopa::registerProcedure(saved_); }
  StandInList(const StandInList&) = delete;
  StandInList& operator=(const StandInList&) = delete;

  std::atomic<int> calls{0};
  std::atomic<int> request{-1};

private:
  std::string exported_;
  kopa::ProcedureInfo saved_;
};

}  // namespace kopa2::testing
