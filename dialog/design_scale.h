// The windows were laid out at 120 pixels per inch with a 14-pixel character
// height; these helpers carry sizes and character heights over to the
// application font in use, so a larger font or a denser screen grows them.
#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace quill::app {

// The character height the design's dialog font had, in design pixels.
inline constexpr int kDesignCharacterHeight = 14;

// Screen pixels per design pixel: the pixel size of the widget's font (the
// application font until one is set) over the design's character height. The
// font carries the screen's DPI and the user's choice of size.
double designScale(const QWidget& widget);
int scaled(int designPixels, double scale);

// The faces the layout was made with, and what stands in for them here.
QStringList dialogFaceFamilies();  // the system's small sans-serif face
QStringList arialFaceFamilies();   // Arial or a metric twin

// The application font in one of the faces, sized relative to it as the
// character height is to the design's (14 gives the application font's size).
QFont designFont(const QStringList& families, int characterHeight, bool bold = false);

}  // namespace quill::app
