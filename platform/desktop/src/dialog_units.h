#pragma once
// Window definitions measure in dialog units: a quarter of the average character width across,
// an eighth of the character height down, so a layout follows the font.
#include <QFontMetrics>
#include <QRect>
#include <QWidget>

namespace kopa::desktop {

struct DialogUnits {
  double across = 1.5;
  double down = 1.625;

  static DialogUnits of(const QWidget* w) {
    QFontMetrics m = w ? w->fontMetrics() : QFontMetrics(QFont());
    return {m.averageCharWidth() / 4.0, m.height() / 8.0};
  }
  int px(int dluAcross) const { return static_cast<int>(dluAcross * across + 0.5); }
  int py(int dluDown) const { return static_cast<int>(dluDown * down + 0.5); }
  int ux(int pixels) const { return static_cast<int>(pixels / across + 0.5); }
  int uy(int pixels) const { return static_cast<int>(pixels / down + 0.5); }
  QRect rect(int x, int y, int w, int h) const { return {px(x), py(y), px(w), py(h)}; }
};

}  // namespace kopa::desktop
