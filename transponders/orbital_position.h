// Orbital positions as the tables and the user write them ("19.2E", "5W")
// and as the list holds them: whole tenths of a degree, east positive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill {

// The farthest a position can be from 0.0 either way.
constexpr int kMaxPositionTenths = 1800;

// "19.2E", "19.2e", "5W", "0.8W", "180E": at most one decimal, at most 180.0.
std::optional<int> parsePosition(std::string_view text);

// The position a scan table's file name ends in: "Astra-19.2E" gives 192,
// "Eutelsat5_5.0W" -50, "EutelsatW2-16E" 160. The number must stand alone
// ("Koreasat-5-113.0E" is 113.0E, never 13.0E).
std::optional<int> positionOfFileName(std::string_view name);

// The file name without its position and the separator before it:
// "Hotbird-13C-13.0E" gives "Hotbird-13C".
std::string satelliteOfFileName(std::string_view name);

// "19.2E", "5.0W", "0.0E".
std::string positionText(int tenths);
// The Pos cell ("19.2") and the E/W cell ("E") of the list.
std::string positionCell(int tenths);
std::string eastWestCell(int tenths);

}  // namespace quill
