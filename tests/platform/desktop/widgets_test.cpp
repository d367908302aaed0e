// Every kind of control of a window definition becomes its widget, with the definition's
// attributes and the window's values.
#include "desk_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QValidator>

using namespace desk;

// Pairs a control's name with the Qt class its widget must have. One control can own several
// widgets: "?Name:Prompt" is the label of "?Name", and "?Role:2" is the second radio button inside
// the "?Role" group box.
TEST_F(DeskTest, EveryControlKindHasItsWidget) {
  struct Case {
    const char* control;
    const char* widgetClass;
  } cases[] = {
      {"?Sheet", "QTabWidget"},     {"?Name:Prompt", "QLabel"},  {"?Name", "QLineEdit"},
      {"?PickCode", "QPushButton"}, {"?Literal", "QLabel"},      {"?Display", "QLabel"},
      {"?Active", "QCheckBox"},     {"?Kind", "QComboBox"},      {"?Where", "QComboBox"},
      {"?Role", "QGroupBox"},       {"?Role:2", "QRadioButton"}, {"?Priority", "QDoubleSpinBox"},
      {"?Notes", "QPlainTextEdit"}, {"?Bank", "QGroupBox"},      {"?BankCode", "QLineEdit"},
      {"?List", "QTreeWidget"},     {"?OK", "QPushButton"},
  };
  for (const auto& c : cases) {
    QWidget* w = driver->widget(c.control);
    // Stops the test on a missing widget, because the next check calls through the pointer.
    ASSERT_NE(w, nullptr) << c.control;
    // inherits() also accepts subclasses, so a control may use a class derived from the one in the
    // table.
    EXPECT_TRUE(w->inherits(c.widgetClass)) << c.control << " is a " << w->metaObject()->className();
  }
}

TEST_F(DeskTest, DefinitionAttributesShowOnTheWidgets) {
  EXPECT_EQ(widget<QLineEdit>("?Secret")->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(widget<QLineEdit>("?Shown")->isReadOnly());
  EXPECT_EQ(widget<QLineEdit>("?Shown")->text(), "fijo");
  // alignment() returns vertical flags together with the horizontal one, so the mask is needed
  // before comparing.
  EXPECT_EQ(widget<QLineEdit>("?Amount")->alignment() & Qt::AlignRight, Qt::AlignRight);
  EXPECT_EQ(widget<QLineEdit>("?Code")->maxLength(), 5);  // "@s5": no sixth character can be typed

  struct Typed {
    const char* control;
    const char* typed;
    const char* shown;
  } typed[] = {{"?Name", "josé núñez", "JOSÉ NÚÑEZ"}, {"?Code", "ab cd", "Ab Cd"}};
  for (const auto& t : typed) {
    const QValidator* v = widget<QLineEdit>(t.control)->validator();
    ASSERT_NE(v, nullptr) << t.control;
    QString text = QString::fromUtf8(t.typed);
    int pos = 0;
    // validate() takes the text by reference and may rewrite it. The check is on that rewritten
    // text, not on the returned state: "ab cd" must come back as "Ab Cd", and accented letters
    // must change case too.
    v->validate(text, pos);
    EXPECT_EQ(text, QString::fromUtf8(t.shown)) << t.control;
  }

  auto* prompt = widget<QLabel>("?Name:Prompt");
  EXPECT_EQ(prompt->buddy(), driver->widget("?Name"));  // Alt+N reaches the entry
  EXPECT_EQ(widget<QPushButton>("?OK")->text(), "&Aceptar");
  EXPECT_EQ(widget<QLabel>("?Literal")->text(), QString::fromUtf8("Señal de prueba"));
  EXPECT_EQ(widget<QCheckBox>("?Active")->text(), "&Activo");

  auto* kind = widget<QComboBox>("?Kind");
  EXPECT_FALSE(kind->isEditable());
  // The item reads below need both items to exist, so a wrong count ends the test here.
  ASSERT_EQ(kind->count(), 2);
  EXPECT_EQ(kind->itemText(0), "Calculado");
  EXPECT_EQ(kind->currentText(), "Fijo");  // the stored code F
  EXPECT_TRUE(widget<QComboBox>("?Where")->isEditable());
  EXPECT_FALSE(widget<QRadioButton>("?Role:1")->isChecked());
  EXPECT_TRUE(widget<QRadioButton>("?Role:2")->isChecked());  // stored "S"
  EXPECT_EQ(widget<QGroupBox>("?Bank")->title(), "Consignar en");

  auto* sheet = widget<QTabWidget>("?Sheet");
  // count() includes hidden tabs, so the sheet keeps four and the indexes stay fixed: index 2 is
  // hidden, while index 3 is present but disabled.
  ASSERT_EQ(sheet->count(), 4);
  EXPECT_EQ(sheet->tabText(0), "&General");
  EXPECT_TRUE(sheet->isTabVisible(0));
  EXPECT_FALSE(sheet->isTabVisible(2));
  EXPECT_TRUE(sheet->isTabEnabled(2 - 1));
  EXPECT_FALSE(sheet->isTabEnabled(3));
  EXPECT_EQ(driver->topView()->windowTitle(), QString::fromUtf8("Ventana de prueba: Señal"));
}

TEST_F(DeskTest, ListShowsThePageWithItsColumnsAndHeaderGroups) {
  auto* list = widget<QTreeWidget>("?List");
  // The count includes the hidden fourth column, whose index is still valid in the checks below.
  ASSERT_EQ(list->columnCount(), 4);
  // A header group's name is drawn once above its columns, whose headings leave it the first line.
  EXPECT_EQ(list->headerItem()->text(1), QString::fromUtf8(" \nDescripción"));
  EXPECT_EQ(list->headerItem()->text(2), QString::fromUtf8(" \nValor"));
  // The group names are not in the header item's text, so the test draws the header into an image
  // and looks for their ink.
  QImage header = list->header()->grab().toImage();
  auto inked = [&](int column) {  // dark pixels in the header's first line over the column
    const int from = list->header()->sectionViewportPosition(column), to = from + list->header()->sectionSize(column);
    const int line = list->header()->fontMetrics().height();
    // Starts two pixels down and stays three pixels inside the column's sides, so that border
    // lines do not count as ink. qGray runs from 0 for black to 255 for white, and below 100
    // counts as dark.
    for (int y = 2; y < line; ++y)
      for (int x = from + 3; x < to - 3; ++x)
        if (qGray(header.pixel(x, y)) < 100) return true;
    return false;
  };
  EXPECT_TRUE(inked(1));  // "Datos"
  EXPECT_TRUE(inked(2));  // "Montos"
  EXPECT_FALSE(list->isColumnHidden(2));
  EXPECT_TRUE(list->isColumnHidden(3));  // carried, not shown
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(1)->text(0), "C2");
  EXPECT_EQ(list->topLevelItem(1)->text(1), QString::fromUtf8("Descripción 2"));
  EXPECT_EQ(list->topLevelItem(2)->textAlignment(2) & Qt::AlignRight, Qt::AlignRight);
  EXPECT_EQ(list->topLevelItem(0)->textAlignment(0) & Qt::AlignRight, 0);
}
