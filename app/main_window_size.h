// The main window's size rule, in logical pixels: a width between 400 and
// 970, a height of at least 360, and at first the design's size on the
// screen, within the screen's available area.
#pragma once

#include <QRect>
#include <QSize>

namespace quill::app {

inline constexpr int kMainDesignWidth = 1018;  // design pixels
inline constexpr int kMainDesignHeight = 487;
inline constexpr int kMainMinWidth = 400;  // logical pixels
inline constexpr int kMainMaxWidth = 970;
inline constexpr int kMainMinHeight = 360;

// The size the window takes when asked for `asked`.
QSize limitedMainWindowSize(const QSize& asked);

// The first size: the design's scaled to the screen, limited, and no larger
// than the available area.
QSize firstMainWindowSize(double designScale, const QRect& available);

}  // namespace quill::app
