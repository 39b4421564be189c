// The box that names the entries past the 300th that a list opened with,
// which the grid has no row for.
#pragma once

namespace quill {
struct LoadResult;
}

namespace quill::app {

inline constexpr const char* kLeftOutCaption = "Open";
// Follows the count of entries left out.
inline constexpr const char* kLeftOutConsequence =
    "The working file loses them at the next change to the list.";

// Shows the box when the load left entries out; nothing otherwise.
void showLeftOutEntries(const LoadResult& load);

}  // namespace quill::app
