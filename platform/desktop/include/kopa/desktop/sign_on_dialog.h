#pragma once
// The sign-on dialog: user, password and company, checked before the launcher opens.
#include <kopa/desktop/run_desktop.h>

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kopa::desktop {

class SignOnDialog : public QDialog {
  Q_OBJECT
public:
  SignOnDialog(const DesktopOptions& options, QWidget* parent = nullptr);
  std::string user() const;
  std::string company() const;

  // The same check as the Aceptar button; false leaves the reason in the dialog.
  bool trySignOn();
  QString problem() const;

private:
  const DesktopOptions& options_;
  QLineEdit* user_;
  QLineEdit* password_;
  QLineEdit* company_;
  QLabel* problem_;
};

}  // namespace kopa::desktop
