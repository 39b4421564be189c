/*
 * Picks the colours of a flagged cell by trying orange tints of the palette's base, strongest
 * first, until the palette's text has enough contrast on one. The contrast comes from the relative
 * luminance of both colours, so light and dark palettes take the same path.
 */
#include "finding_colours.h"

#include <QPalette>
#include <cmath>

namespace quill::app {

namespace {
double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor blend(const QColor& from, const QColor& to, double share) {
  // On a white base at share 0.35, green goes from 255 to 211 (255 - 127 * 0.35 = 210.55,
  // rounded).
  auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

const QColor kFindingHue(255, 128, 0);
// Enough orange to be seen at a glance on white or on a dark base.
constexpr double kMostHue = 0.35;
constexpr int kSteps = 7;
}  // namespace

double relativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  // Adding 0.05 keeps the divisor above zero for black; white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CellColours findingColours(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Active, QPalette::Base).toRgb();
  const QColor text = palette.color(QPalette::Active, QPalette::Text).toRgb();
  for (int step = kSteps; step > 0; --step) {
    // The shares run from 0.35 down to 0.05 in steps of 0.05.
    const QColor tint = blend(base, kFindingHue, kMostHue * step / kSteps);
    if (contrastRatio(tint, text) >= kMinTextContrast) return {tint, text};
  }
  // A palette whose own text is too faint: keep the tint, change the text.
  const QColor tint = blend(base, kFindingHue, kMostHue);
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return {tint, contrastRatio(tint, black) >= contrastRatio(tint, white) ? black : white};
}

}  // namespace quill::app
