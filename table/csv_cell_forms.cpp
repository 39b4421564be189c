// Spreadsheet-safe cell forms for the CSV export, and their reading back.
#include "csv_cell_forms.h"

#include <algorithm>
#include <vector>

#include "column_description.h"
#include "list_codes.h"

namespace quill {

namespace {

bool startsLikeFormula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@'\t\r").find(text.front()) != std::string::npos;
}

// -5, 19.2, +3: a spreadsheet takes these as the numbers they are.
bool plainNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// Canonical numbers come back from a spreadsheet as they went in: no '+', no
// leading zero, no trailing zero after the point, and few enough digits that
// it does not show them in exponent form. A number of tenths (the position)
// may lose its ".0": the import reads it back to the same tenths.
bool keptAsNumber(const std::string& text, int column) {
  if (!plainNumber(text)) return false;
  if (kColumns[column].csvForm == CsvForm::Tenths) return true;
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.');
  const std::string_view whole =
      std::string_view(text).substr(sign, point == std::string::npos ? point : point - sign);
  if (text[0] == '+' || (whole.size() > 1 && whole[0] == '0') || text == "-0") return false;
  if (point != std::string::npos && text.back() == '0') return false;
  return text.size() - sign - (point == std::string::npos ? 0 : 1) <= 10;
}

bool asciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 1 to 12 for an English month name or its first three letters, else 0.
int monthOf(std::string word) {
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  static const char* const months[] = {"january", "february", "march",     "april",
                                       "may",     "june",     "july",      "august",
                                       "september", "october", "november", "december"};
  for (int m = 0; m < 12; ++m)
    if (word == months[m] || (word.size() == 3 && word == std::string_view(months[m]).substr(0, 3)))
      return m + 1;
  return 0;
}

// What a spreadsheet takes for a number, date, time, percentage or truth
// value when it opens the file: 3/4, 12:30, 1e5, 5%, Mar 4, TRUE.
bool spreadsheetReadsAsValue(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (upper == "TRUE" || upper == "FALSE") return true;
  bool digit = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (asciiLetter(c)) {
      const std::size_t from = i;
      while (i < text.size() && asciiLetter(text[i])) ++i;
      const std::string word = text.substr(from, i - from);
      if (word != "e" && word != "E" && monthOf(word) == 0) return false;
      continue;
    }
    if (c >= '0' && c <= '9')
      digit = true;
    else if (std::string_view("+-/.,:%$() ").find(c) == std::string_view::npos)
      return false;
    ++i;
  }
  return digit;
}

// ="3/4": a formula whose value is the text, the one form that both common
// spreadsheets show as the text itself and keep as text.
std::string textFormula(const std::string& text) {
  std::string out = "=\"";
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

}  // namespace

std::string exportedCell(std::string cell, int column) {
  if (startsLikeFormula(cell) && !plainNumber(cell))
    cell.insert(0, 1, '\'');
  else if (spreadsheetReadsAsValue(cell) && !keptAsNumber(cell, column))
    cell = textFormula(cell);
  return cell;
}

std::string spreadsheetCell(std::string field) {
  if (!field.empty() && field[0] == '\'') return field.erase(0, 1);
  if (field.size() < 3 || field.compare(0, 2, "=\"") != 0 || field.back() != '"') return field;
  std::string text;
  for (std::size_t i = 2; i + 1 < field.size(); ++i) {
    if (field[i] == '"') {
      if (field[i + 1] != '"' || i + 2 == field.size()) return field;
      ++i;
    }
    text.push_back(field[i]);
  }
  return text;
}

std::optional<std::string> fecFromDate(std::string_view text) {
  std::vector<std::string> parts;
  bool named = false;
  int month = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
    const std::size_t from = i;
    if (digit(i)) {
      while (i < text.size() && digit(i)) ++i;
      parts.emplace_back(text.substr(from, i - from));
    } else if (asciiLetter(text[i])) {
      while (i < text.size() && asciiLetter(text[i])) ++i;
      month = monthOf(std::string(text.substr(from, i - from)));
      if (named || month == 0) return std::nullopt;
      named = true;
      parts.emplace_back();
    } else if (std::string_view("/-. ").find(text[i]) != std::string_view::npos && i > 0 &&
               i + 1 < text.size()) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const auto year = [](const std::string& p) { return p.size() == 2 || p.size() == 4; };
  const auto dayOrMonth = [](const std::string& p) { return !p.empty() && p.size() <= 2; };
  std::vector<std::string> pair = parts;
  if (parts.size() == 3) {
    if (parts[0].size() == 4)
      pair.erase(pair.begin());  // y-m-d
    else if (year(parts[2]))
      pair.pop_back();  // d/m/y or m/d/y
    else
      return std::nullopt;
  }
  int numbers[2];
  for (int k = 0; k < 2; ++k) {
    if (pair[k].empty())
      numbers[k] = month;
    else if (dayOrMonth(pair[k]))
      numbers[k] = std::stoi(pair[k]);
    else
      return std::nullopt;
  }
  const int n = std::min(numbers[0], numbers[1]);
  if (std::max(numbers[0], numbers[1]) != n + 1) return std::nullopt;
  const std::string rate = std::to_string(n) + "/" + std::to_string(n + 1);
  if (std::find(kFecTexts.begin(), kFecTexts.end(), rate) == kFecTexts.end()) return std::nullopt;
  return rate;
}

}  // namespace quill
