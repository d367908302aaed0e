#pragma once
// The launcher: the windows a user starts work from, by subsystem, each under its title, with a
// search field; the one chosen opens with request 0 on a thread of its own. Its title names the
// signed-on user and company.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace kopa::desktop {

class DesktopDisplay;

class Launcher : public QWidget {
  Q_OBJECT
public:
  explicit Launcher(DesktopDisplay& display, QWidget* parent = nullptr);

  // Any registered procedure that is built; false (and a message) when unknown or not built.
  bool open(const std::string& exported, const std::vector<std::string>& args = {});
  QTreeWidget* tree() const { return tree_; }
  QLineEdit* search() const { return search_; }
  std::function<void()> onClosed;  // the launcher went, after every window

protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void fill();
  void filter(const QString& text);
  void openCurrent();
  QTreeWidgetItem* firstShown() const;
  QTreeWidgetItem* shownFrom(int step) const;
  void keepCurrentShown();

  DesktopDisplay& display_;
  QLineEdit* search_;
  QTreeWidget* tree_;
  QPushButton* open_;
  bool quitting_ = false;
};

}  // namespace kopa::desktop
