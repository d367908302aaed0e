#pragma once
// The launcher: every registered procedure by group with its window's title; the one chosen
// opens with request 0 on a thread of its own.
#include <QWidget>

#include <functional>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace kopa::desktop {

class DesktopDisplay;

class Launcher : public QWidget {
  Q_OBJECT
public:
  explicit Launcher(DesktopDisplay& display, QWidget* parent = nullptr);

  bool open(const std::string& exported);  // false: unknown or not available
  QTreeWidget* tree() const { return tree_; }
  std::function<void()> onClosed;  // the launcher went, after every window

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void openCurrent();

  DesktopDisplay& display_;
  QTreeWidget* tree_;
  QPushButton* open_;
  bool quitting_ = false;
};

}  // namespace kopa::desktop
