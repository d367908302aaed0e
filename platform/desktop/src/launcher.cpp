#include <kopa/desktop/launcher.h>

#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_display.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/rt/value.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace kopa::desktop {

namespace {

// Group headings hold nothing under this role, which is how openCurrent knows to ignore them.
constexpr int kExportedRole = Qt::UserRole;
QString qs(const std::string& s) { return QString::fromStdString(s); }

// For searching: lower case, without accents ("Facturación" is found by "facturacion").
QString plain(const QString& text) {
  // Form D splits "ó" into "o" and a combining accent, which the loop drops; "ñ" becomes "n" the
  // same way.
  QString out;
  for (QChar c : text.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) out += c.toLower();
  return out;
}

std::string titleOf(const ProcedureInfo& p) {
  if (!p.launcherTitle.empty()) return p.launcherTitle;
  return p.title.empty() ? p.name : p.title;
}

}  // namespace

Launcher::Launcher(DesktopDisplay& display, QWidget* parent) : QWidget(parent, Qt::Window), display_(display) {
  std::string user = clip(waq::USUARIO().get()), company = clip(glo::CIAUSR().get());
  setWindowTitle(qs("KOPA2 - Usuario: " + user + " - Compañía: " + company));
  auto* prompt = new QLabel(QString::fromUtf8("&Buscar :"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName("search");
  search_->setPlaceholderText(QString::fromUtf8("Parte del nombre de la ventana"));
  search_->setClearButtonEnabled(true);
  prompt->setBuddy(search_);
  search_->installEventFilter(this);
  tree_ = new QTreeWidget(this);
  tree_->installEventFilter(this);
  tree_->setColumnCount(1);
  tree_->setHeaderHidden(true);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  fill();
  open_ = new QPushButton(QString::fromUtf8("&Abrir"), this);
  auto* quit = new QPushButton(QString::fromUtf8("&Salir"), this);
  connect(open_, &QPushButton::clicked, this, &Launcher::openCurrent);
  connect(quit, &QPushButton::clicked, this, &QWidget::close);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int) { openCurrent(); });
  connect(search_, &QLineEdit::textChanged, this, &Launcher::filter);
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    keepCurrentShown();
    openCurrent();
  });
  auto* searchLine = new QHBoxLayout;
  searchLine->addWidget(prompt);
  searchLine->addWidget(search_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(quit);
  auto* column = new QVBoxLayout(this);
  column->addLayout(searchLine);
  column->addWidget(tree_, 1);
  column->addLayout(buttons);
  resize(520, 560);
  search_->setFocus();
  display_.onAllEnded = [this] {
    if (quitting_ && display_.closingAll()) close();
    quitting_ = false;
  };
  display_.onEndProgram = [this] { close(); };
}

// The starting windows by group, in the order the groups were registered, titles in order.
void Launcher::fill() {
  // The map sorts its keys, so the order of registration is kept apart here.
  std::vector<std::string> groups;
  std::map<std::string, std::vector<const ProcedureInfo*>> byGroup;
  // Counted over all groups: the same title in two groups is also told apart.
  std::map<std::string, int> titles;
  for (const ProcedureInfo* p : registeredProcedures()) {
    if (!p->starting) continue;
    std::string group = p->group.empty() ? "Otros" : p->group;
    if (!byGroup.count(group)) groups.push_back(group);
    byGroup[group].push_back(p);
    ++titles[titleOf(*p)];
  }
  for (const std::string& group : groups) {
    auto* g = new QTreeWidgetItem(tree_, {qs(group)});
    QFont bold = g->font(0);
    bold.setBold(true);
    g->setFont(0, bold);
    // Not selectable, yet still enabled, since Qt disables the children of a disabled item.
    g->setFlags(Qt::ItemIsEnabled);
    auto& items = byGroup[group];
    // Compared by the user's locale, since byte order would put an accented capital after Z.
    std::sort(items.begin(), items.end(), [](const ProcedureInfo* a, const ProcedureInfo* b) {
      return QString::localeAwareCompare(qs(titleOf(*a)), qs(titleOf(*b))) < 0;
    });
    for (const ProcedureInfo* p : items) {
      std::string title = titleOf(*p);
      // Two windows of one title are told apart by their procedure.
      if (titles[title] > 1) title += " (" + p->name + ")";
      // Both suffixes are part of the row's text, so the search matches them too, but they come
      // after the sort and don't affect the order.
      if (!p->body) title += " (no disponible)";
      auto* item = new QTreeWidgetItem(g, {qs(title)});
      item->setData(0, kExportedRole, qs(p->exported));
      item->setToolTip(0, qs(p->exported));
      // The row stays visible but disabled, and firstShown passes over it.
      if (!p->body) item->setFlags(Qt::NoItemFlags);
    }
  }
  tree_->expandAll();
  tree_->setCurrentItem(firstShown());
}

void Launcher::filter(const QString& text) {
  // Each word typed, anywhere in the title: "transac fin" finds "Transacciones Financieras".
  const QStringList words = plain(text).split(' ', Qt::SkipEmptyParts);
  for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree_->topLevelItem(g);
    bool any = false;
    for (int i = 0; i < group->childCount(); ++i) {
      QTreeWidgetItem* item = group->child(i);
      const QString title = plain(item->text(0));
      // With no words all_of is true, so clearing the search shows every row again.
      bool shown = std::all_of(words.begin(), words.end(), [&](const QString& w) { return title.contains(w); });
      item->setHidden(!shown);
      any = any || shown;
    }
    group->setHidden(!any);
  }
  keepCurrentShown();
}

// A current item the search hid gives way to the first window still shown.
void Launcher::keepCurrentShown() {
  // Testing the row's own flag is enough, because filter hides a group only when all its children
  // are hidden.
  if (!tree_->currentItem() || tree_->currentItem()->isHidden()) tree_->setCurrentItem(firstShown());
}

// Null when no enabled window is shown; setCurrentItem then leaves the tree without a current row.
QTreeWidgetItem* Launcher::firstShown() const {
  for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree_->topLevelItem(g);
    if (group->isHidden()) continue;
    for (int i = 0; i < group->childCount(); ++i)
      if (!group->child(i)->isHidden() && group->child(i)->flags() & Qt::ItemIsEnabled) return group->child(i);
  }
  return nullptr;
}

// The window shown `step` places from the current one (1 the next, -1 the one before).
QTreeWidgetItem* Launcher::shownFrom(int step) const {
  std::vector<QTreeWidgetItem*> shown;
  for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree_->topLevelItem(g);
    for (int i = 0; !group->isHidden() && i < group->childCount(); ++i)
      if (!group->child(i)->isHidden() && group->child(i)->flags() & Qt::ItemIsEnabled) shown.push_back(group->child(i));
  }
  if (shown.empty()) return nullptr;
  auto at = std::find(shown.begin(), shown.end(), tree_->currentItem());
  if (at == shown.end()) return shown.front();
  const long moved = std::clamp<long>((at - shown.begin()) + step, 0, static_cast<long>(shown.size()) - 1);
  return shown[static_cast<size_t>(moved)];
}

bool Launcher::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  auto* k = static_cast<QKeyEvent*>(e);
  // Down and Up in the search field move through the windows it found; Enter opens the one
  // highlighted. The search field keeps the focus.
  if (watched == search_ && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
    if (QTreeWidgetItem* item = shownFrom(k->key() == Qt::Key_Down ? 1 : -1)) {
      tree_->setCurrentItem(item);
      tree_->scrollToItem(item);
    }
    return true;
  }
  // What is typed on the windows is a search.
  bool typing = !k->text().isEmpty() && k->text()[0].isPrint() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (watched == tree_ && typing) {
    search_->setFocus(Qt::OtherFocusReason);
    search_->insert(k->text());
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

void Launcher::openCurrent() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item || item->isHidden()) return;
  std::string exported = item->data(0, kExportedRole).toString().toStdString();
  if (!exported.empty()) open(exported);
}

bool Launcher::open(const std::string& exported, const std::vector<std::string>& args) {
  const ProcedureInfo* p = exported.empty() ? nullptr : findProcedure(exported);
  if (!p || !p->body) {
    // Said on the procedure's side, as any call of an unknown procedure says it.
    display_.startProcedure([exported] { callProcedure(exported); });
    return false;
  }
  // Back from the window, the user types the next search.
  search_->setFocus(Qt::OtherFocusReason);
  search_->selectAll();
  std::string name = p->exported;
  display_.startProcedure([name, args] {
    GLOBALREQUEST() = 0;  // opened from the menu
    callProcedure(name, args);
  });
  return true;
}

void Launcher::closeEvent(QCloseEvent* e) {
  if (display_.busy()) {
    // Every window closes as through its close box; the launcher goes after the last.
    quitting_ = true;
    // The flag is set first, so that onAllEnded finds it even if the last procedure ends during
    // this call.
    display_.closeAll();
    e->ignore();
    return;
  }
  e->accept();
  // Reached only by an accepted close; a refused pass returns above without telling the owner.
  if (onClosed) onClosed();
}

}  // namespace kopa::desktop
