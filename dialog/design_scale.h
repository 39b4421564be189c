// The windows were laid out at 120 pixels per inch; these helpers carry sizes
// and character heights over to the screen in use.
#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace quill::app {

// logicalDpiX / 120 of the widget's screen.
double designScale(const QWidget& widget);
int scaled(int designPixels, double scale);

// The faces the layout was made with, and what stands in for them here.
QStringList dialogFaceFamilies();  // the system's small sans-serif face
QStringList arialFaceFamilies();   // Arial or a metric twin

// A font whose character height (pixels at 120 ppi) is scaled to the screen.
QFont designFont(const QStringList& families, int characterHeight, double scale, bool bold = false);

}  // namespace quill::app
