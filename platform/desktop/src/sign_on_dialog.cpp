/*
 * Asks for user, password and company, and closes as accepted only once the waq55 sign-on has let
 * them in. OK runs the check while the dialog stays open, so a refusal appears in the red label
 * and the user can try again; Cancel rejects without a check. User and company start with the
 * values from the options and can still be changed.
 */
#include <kopa/desktop/sign_on_dialog.h>

#include <kopa/waq55.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kopa::desktop {

SignOnDialog::SignOnDialog(const DesktopOptions& options, QWidget* parent) : QDialog(parent), options_(options) {
  setWindowTitle(QString::fromUtf8("KOPA2 - Ingreso"));
  user_ = new QLineEdit(QString::fromStdString(options.user), this);
  user_->setObjectName("user");
  password_ = new QLineEdit(this);
  password_->setObjectName("password");
  password_->setEchoMode(QLineEdit::Password);
  company_ = new QLineEdit(QString::fromStdString(options.company), this);
  company_->setObjectName("company");
  problem_ = new QLabel(this);
  problem_->setStyleSheet("color: #b00020;");
  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8("&Usuario :"), user_);
  form->addRow(QString::fromUtf8("&Contraseña :"), password_);
  form->addRow(QString::fromUtf8("C&ompañía :"), company_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("&Aceptar"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("&Cancelar"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (trySignOn()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(problem_);
  column->addWidget(buttons);
  (options.user.empty() ? user_ : password_)->setFocus();
}

// Blanks around the name are dropped, so a name of blanks alone counts as missing in trySignOn.
std::string SignOnDialog::user() const { return user_->text().trimmed().toStdString(); }
std::string SignOnDialog::company() const { return company_->text().trimmed().toStdString(); }
QString SignOnDialog::problem() const { return problem_->text(); }

bool SignOnDialog::trySignOn() {
  if (user().empty() || company().empty()) {
    problem_->setText(QString::fromUtf8("Indique el usuario y la compañía"));
    return false;
  }
  // Taken as typed: unlike user and company, it keeps blanks at its ends.
  std::string password = password_->text().toStdString();
  std::string refusal = waq55::signOnToCompany(user(), password, company());
  // An empty result means the sign-on went through; otherwise the returned text is shown as the
  // reason, and only the password is cleared to be typed again.
  if (!refusal.empty()) {
    problem_->setText(QString::fromStdString(refusal));
    password_->clear();
    password_->setFocus();
    return false;
  }
  problem_->clear();
  return true;
}

}  // namespace kopa::desktop
