// The colours of a grid cell the list check found wrong, taken from the
// palette so that the cell stays readable in light and dark schemes.
#pragma once

#include <QColor>

class QPalette;

namespace quill::app {

// WCAG 2 relative luminance (0 black to 1 white) and the contrast ratio of
// two colours (1 to 21); text wants at least kMinTextContrast.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double kMinTextContrast = 4.5;

struct CellColours {
  QColor background;
  QColor text;
};

// The palette's base blended towards orange as far as the palette's text
// keeps kMinTextContrast on it; when even the bare base is too close to the
// text, black or white text, whichever reads better.
CellColours findingColours(const QPalette& palette);

}  // namespace quill::app
