#include "design_scale.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quill::app {

double designScale(const QWidget& widget) { return widget.logicalDpiX() / 120.0; }

int scaled(int designPixels, double scale) {
  return static_cast<int>(std::lround(designPixels * scale));
}

QStringList dialogFaceFamilies() {
  return {"Sans Serif", "Liberation Sans", "DejaVu Sans", "Arial"};
}

QStringList arialFaceFamilies() {
  return {"Arial", "Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"};
}

QFont designFont(const QStringList& families, int characterHeight, double scale, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, scaled(characterHeight, scale)));
  font.setBold(bold);
  return font;
}

}  // namespace quill::app
