// The CSV file's columns: the grid's headers and the Memory column before
// them, shared by the export that writes the header row and the import that
// finds the columns by it.
#pragma once

#include <optional>
#include <string>

namespace quill {

inline constexpr const char* kCsvMemoryHeader = "Memory";
inline constexpr int kCsvMemoryColumn = -1;  // beside the grid columns 0 to 12
inline constexpr int kCsvDescriptionColumn = -2;

// Without the blanks and TABs around it.
std::string trimmed(std::string text);

// The grid column of a header, kCsvMemoryColumn, or nullopt; case and blanks
// around it do not count.
std::optional<int> columnOfHeader(const std::string& header);

// The header of a grid column or of kCsvMemoryColumn.
std::string headerOf(int column);

// The memory (0 to 299) a Memory cell names, or nullopt.
std::optional<int> memoryNumber(const std::string& cell);

}  // namespace quill
