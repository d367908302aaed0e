#pragma once
// The payment-form browses, one per source: the payment forms of one source only, by a filter on
// the source letter set on the list's view, sorted and located by code, inserted, changed and
// deleted through the source's own form.
#include <kopa2/browse_window.h>

#include <kopa/cl/resizer.h>

#include <memory>
#include <string>

namespace kopa2 {

struct PaymentFormSource {
  std::string procedure;  // "Kopa2:BrwFPF"
  std::string window;     // "KOPA2014"
  std::string letter;     // "F": the stored FPF:FUENTE
  std::string filterPrefix;  // "FUENTE ="
  std::string form;       // "KOPA2:FRMFPF"
  bool resizer = true;
};

class PaymentFormBrowse : public BrowseWindow {
public:
  // `list`: the procedure's own browse object (a column filled per row), else a plain one.
  explicit PaymentFormBrowse(PaymentFormSource source, std::unique_ptr<kopa::BrowseClass> list = nullptr);

  int Init() override;

protected:
  void openingSteps() override;

private:
  void ApplySourceFilter();

  PaymentFormSource source_;
  kopa::WindowResizeClass WindowResizer;
};

}  // namespace kopa2
