// The box that names the entries past the 300th that a list opened with,
// which the grid has no row for.
#pragma once

#include <QtGlobal>

namespace quill {
struct LoadResult;
}

namespace quill::app {

inline constexpr const char* kLeftOutCaption = QT_TRANSLATE_NOOP("LeftOutReport", "Open");
// Follows the count of entries left out.
inline constexpr const char* kLeftOutConsequence =
    QT_TRANSLATE_NOOP("LeftOutReport", "The working file loses them at the next change to the list.");

// Shows the box when the load left entries out; nothing otherwise.
void showLeftOutEntries(const LoadResult& load);

}  // namespace quill::app
