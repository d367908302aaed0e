#include <kopa/desktop/launcher.h>

#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_display.h>
#include <kopa/procedures.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace kopa::desktop {

namespace {
constexpr int kExportedRole = Qt::UserRole;
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Launcher::Launcher(DesktopDisplay& display, QWidget* parent) : QWidget(parent, Qt::Window), display_(display) {
  setWindowTitle("KOPA2");
  tree_ = new QTreeWidget(this);
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({QString::fromUtf8("Ventana"), QString::fromUtf8("Procedimiento")});
  tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  std::map<std::string, QTreeWidgetItem*> groups;
  for (const ProcedureInfo* p : registeredProcedures()) {
    std::string group = p->group.empty() ? "Otros" : p->group;
    QTreeWidgetItem*& g = groups[group];
    if (!g) {
      g = new QTreeWidgetItem(tree_, {qs(group)});
      QFont bold = g->font(0);
      bold.setBold(true);
      g->setFont(0, bold);
      g->setFlags(Qt::ItemIsEnabled);
    }
    std::string title = p->title.empty() ? p->name : p->title;
    auto* item = new QTreeWidgetItem(g, {qs(title), qs(p->exported)});
    item->setData(0, kExportedRole, qs(p->exported));
    if (!p->body) {
      // Known but not built yet: listed so the user sees what is coming.
      item->setText(0, qs(title + " (no disponible)"));
      item->setFlags(Qt::NoItemFlags);
    }
  }
  tree_->expandAll();
  tree_->resizeColumnToContents(1);
  open_ = new QPushButton(QString::fromUtf8("&Abrir"), this);
  auto* quit = new QPushButton(QString::fromUtf8("&Salir"), this);
  connect(open_, &QPushButton::clicked, this, &Launcher::openCurrent);
  connect(quit, &QPushButton::clicked, this, &QWidget::close);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int) { openCurrent(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(quit);
  auto* column = new QVBoxLayout(this);
  column->addWidget(tree_, 1);
  column->addLayout(buttons);
  resize(640, 520);
  display_.onAllEnded = [this] {
    if (quitting_ && display_.closingAll()) close();
    quitting_ = false;
  };
  display_.onEndProgram = [this] { close(); };
}

void Launcher::openCurrent() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return;
  open(item->data(0, kExportedRole).toString().toStdString());
}

bool Launcher::open(const std::string& exported) {
  const ProcedureInfo* p = exported.empty() ? nullptr : findProcedure(exported);
  if (!p || !p->body) return false;
  std::string name = p->exported;
  display_.startProcedure([name] {
    GLOBALREQUEST() = 0;  // opened from the menu
    callProcedure(name);
  });
  return true;
}

void Launcher::closeEvent(QCloseEvent* e) {
  if (display_.busy()) {
    // Every window closes as through its close box; the launcher goes after the last.
    quitting_ = true;
    display_.closeAll();
    e->ignore();
    return;
  }
  e->accept();
  if (onClosed) onClosed();
}

}  // namespace kopa::desktop
