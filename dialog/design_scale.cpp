/*
 * Sizes and fonts both follow one ratio to the design's character height: designScale measures it
 * from a widget's font, and scaled multiplies lengths by it.
 */
#include "design_scale.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quill::app {

double designScale(const QWidget& widget) {
  const int pixels = QFontInfo(widget.font()).pixelSize();
  // The floor of 1 keeps the scale above zero; a 21-pixel font gives 21 / 14 = 1.5.
  return std::max(1, pixels) / static_cast<double>(kDesignCharacterHeight);
}

int scaled(int designPixels, double scale) {
  return static_cast<int>(std::lround(designPixels * scale));
}

QStringList dialogFaceFamilies() {
  return {"Sans Serif", "Liberation Sans", "DejaVu Sans", "Arial"};
}

QStringList arialFaceFamilies() {
  return {"Arial", "Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"};
}

QFont designFont(const QStringList& families, int characterHeight, bool bold) {
  QFont font = QApplication::font();
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  const double share = characterHeight / static_cast<double>(kDesignCharacterHeight);
  // Qt reports -1 as the point size of a font set in pixels, so that font is scaled in pixels
  // instead.
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * share);
  else
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * share))));
  font.setBold(bold);
  return font;
}

}  // namespace quill::app
