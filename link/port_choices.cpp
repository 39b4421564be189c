// The COMn choices of "Serial ports…", read from the user's settings file.
// Beside the operations, since it reads the file with the table's file rules.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "file_io.h"
#include "port_names.h"
#include "port_settings_file.h"

namespace quill {
namespace {

void appendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// One logical line of the file, as Qt's settings class splits them: a line
// end inside double quotes or after a backslash does not end it, and a ';'
// outside quotes ends what counts.
std::string_view nextLine(std::string_view text, size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
    ++pos;
  const size_t start = pos;
  bool quoted = false;
  size_t end = std::string_view::npos;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c == '\\') {
      if (pos >= text.size()) break;
      const char e = text[pos++];
      // CR LF and LF CR after a backslash are one line end.
      if ((e == '\n' || e == '\r') && pos < text.size() && (text[pos] == '\n' || text[pos] == '\r') && text[pos] != e)
        ++pos;
    } else if (c == '"') {
      quoted = !quoted;
    } else if ((c == '\n' || c == '\r') && !quoted) {
      end = pos - 1;
      break;
    } else if (c == ';' && !quoted) {
      end = pos - 1;  // a comment to the line's end, quotes and all
      while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') ++pos;
      break;
    }
  }
  return text.substr(start, (end == std::string_view::npos ? pos : end) - start);
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// A value as Qt's settings class reads it back: quotes, the C escapes, \x
// and octal codes, and a backslash before a line end joins the lines. A
// comma outside quotes would make it a list of texts, which no device path
// is: nullopt then.
std::optional<std::string> unescapedValue(std::string_view raw) {
  std::string out;
  bool quoted = false, list = false, wasQuoted = false;
  size_t keep = 0;  // blanks at the end of an unquoted value go
  size_t i = 0;
  while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
  while (i < raw.size()) {
    const char c = raw[i++];
    if (c == '\\') {
      if (i >= raw.size()) break;
      const char e = raw[i++];
      static const char kFrom[] = "abfnrtv\"?'\\";
      static const char kTo[] = "\a\b\f\n\r\t\v\"?'\\";
      if (const char* at = std::char_traits<char>::find(kFrom, sizeof kFrom - 1, e)) {
        out += kTo[at - kFrom];
      } else if (e == 'x') {
        uint32_t code = 0;
        while (i < raw.size() && isHex(raw[i])) code = (code << 4 | hexValue(raw[i++])) & 0xFFFF;
        appendUtf8(out, code);
      } else if (e >= '0' && e <= '7') {
        uint32_t code = static_cast<uint32_t>(e - '0');
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7') code = (code << 3 | (raw[i++] - '0')) & 0xFFFF;
        appendUtf8(out, code);
      } else if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
        ++i;
      }
      keep = out.size();
    } else if (c == '"') {
      quoted = !quoted;
      wasQuoted = true;
      if (!quoted)
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
      keep = out.size();
    } else if (c == ',' && !quoted) {
      list = true;
      break;
    } else {
      out += c;
      if (quoted || (c != ' ' && c != '\t')) keep = out.size();
    }
  }
  if (list) return std::nullopt;
  if (!wasQuoted) out.resize(keep);
  // Qt marks a text that begins with '@' by doubling it; "@Type(...)" holds
  // a value of another type.
  if (out.compare(0, 2, "@@") == 0) out.erase(0, 1);
  else if (!out.empty() && out[0] == '@' && out.back() == ')') return std::nullopt;
  return out;
}

// The value of `key` in `[group]` as Qt's settings class reads it; the last
// one counts, as it does there. Names are compared as they are.
std::string qtIniValue(std::string_view text, std::string_view group, std::string_view key) {
  std::string value;
  std::string_view section;
  size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos < text.size()) {
    const std::string_view line = nextLine(text, pos);
    if (line.empty()) continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      section = trimmed(line.substr(1, (close == std::string_view::npos ? line.size() : close) - 1));
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || section != group || trimmed(line.substr(0, equals)) != key) continue;
    const std::optional<std::string> read = unescapedValue(line.substr(equals + 1));
    value = read ? *read : std::string();
  }
  return value;
}

std::string withoutEndPeriod(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string portSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  if (config && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home ? home : "") + "/.config";
  }
  return folder + "/quill-editor/quill-editor.conf";
}

std::string readPortSettings(const std::string& settingsPath, std::string& text) {
  text.clear();
  if (pathIsAbsent(settingsPath)) return "";
  // Never waits: a FIFO or a device is refused before anything is read.
  const FileResult read = readWholeFile(settingsPath, text, kMaxPortSettingsBytes);
  if (read.ok) return "";
  text.clear();
  std::error_code error;
  const auto size = std::filesystem::file_size(settingsPath, error);
  if (!error && size > kMaxPortSettingsBytes)
    return "it is larger than " + std::to_string(kMaxPortSettingsBytes >> 20) + " MiB";
  return withoutEndPeriod(read.reason);
}

std::string portSettingsNotReadText(const std::string& settingsPath, const std::string& why) {
  return "the settings file " + settingsPath + " is not read (" + why + "); COM1 to COM" +
         std::to_string(kPortCount) + " open their default devices";
}

std::string loadPortChoices(const std::string& settingsPath) {
  std::string text;
  const std::string why = readPortSettings(settingsPath, text);
  for (int port = 1; port <= kPortCount; ++port)
    setPortChoice(port, qtIniValue(text, kPortSettingsGroup, "COM" + std::to_string(port)));
  return why.empty() ? why : portSettingsNotReadText(settingsPath, why);
}

}  // namespace quill
