// Top-level windows stay on the screen: no larger than its available area
// and never placed off it, at any scale or font size.
#pragma once

#include <QRect>

class QWidget;

namespace quill::app {

// The frame moved (and shrunk, when it is larger) into the available area.
QRect fittedFrame(const QRect& frame, const QRect& available);

// Fits the window into the available area of its screen now.
void fitToAvailableGeometry(QWidget& window);

// Fits the window each time it is shown, after the window system or Qt
// placed it (a dialog centred over a window near the screen's edge).
void keepOnScreen(QWidget& window);

}  // namespace quill::app
