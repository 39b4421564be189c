/*
 * Limits the main window's size and derives its first size from the design.
 */
#include "main_window_size.h"

#include <algorithm>

#include "design_scale.h"

namespace quill::app {

QSize limitedMainWindowSize(const QSize& asked) {
  return {std::max(std::min(asked.width(), kMainMaxWidth), kMainMinWidth),
          std::max(asked.height(), kMainMinHeight)};
}

QSize firstMainWindowSize(double designScale, const QRect& available) {
  const QSize design(scaled(kMainDesignWidth, designScale), scaled(kMainDesignHeight, designScale));
  const QSize limited = limitedMainWindowSize(design);
  // The screen comes last and wins over the minimum: an area 380 wide gives 380, not 400.
  return available.isValid() ? limited.boundedTo(available.size()) : limited;
}

}  // namespace quill::app
