// The COMn choices of "Serial ports…", read from the user's settings file.
// Beside the operations, since it reads the file with the table's file rules.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_io.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "serial_port_texts.h"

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

// The bytes of "@ByteArray(...)": Qt keeps each byte as the character of
// that code, which the value's escapes and UTF-8 gave here; a character past
// 255 is no byte, and the value then no path.
std::optional<std::string> byteArrayValue(std::string_view text) {
  text = text.substr(11, text.size() - 12);
  std::string bytes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    uint32_t code = lead;
    size_t length = 1;
    if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
      code = lead & 0x1F;
    }
    if (length == 3 || i + length > text.size()) return std::nullopt;
    if (length == 2) code = code << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
    if (code > 0xFF) return std::nullopt;
    bytes += static_cast<char>(code);
    i += length;
  }
  return bytes;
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
  // a value of another type, of which only a byte array is a path.
  if (out.compare(0, 2, "@@") == 0) out.erase(0, 1);
  else if (out.compare(0, 11, "@ByteArray(") == 0 && out.back() == ')') return byteArrayValue(out);
  else if (!out.empty() && out[0] == '@' && out.back() == ')') return std::nullopt;
  return out;
}

struct IniValue {
  std::string value;   // empty: the default
  std::string unread;  // the value as the file has it, when it is no path
};

// The value of `key` in `[group]` as Qt's settings class reads it; the last
// one counts, as it does there. Names are compared as they are.
IniValue qtIniValue(std::string_view text, std::string_view group, std::string_view key) {
  IniValue value;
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
    const std::string_view raw = trimmed(line.substr(equals + 1));
    const std::optional<std::string> read = unescapedValue(raw);
    value.value = read ? *read : std::string();
    value.unread = read ? std::string() : std::string(raw);
  }
  return value;
}

// "COM3=@Variant(...)", cut short: the value may run long and hold control codes.
std::string unreadEntry(int port, const std::string& raw) {
  constexpr size_t kShown = 40;
  std::string shown;
  for (char c : raw.substr(0, kShown)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (raw.size() > kShown) shown += "...";
  return portName(port) + "=" + shown;
}

// "A", "A and B", "A, B and C".
Message listed(const std::vector<std::string>& items) {
  if (items.size() < 2) return Message::verbatim(items.empty() ? "" : items.front());
  std::string first;
  for (size_t i = 0; i + 1 < items.size(); ++i) first += (i == 0 ? "" : ", ") + items[i];
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1 and %2")).arg(first).arg(items.back());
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

Message readPortSettings(const std::string& settingsPath, std::string& text) {
  text.clear();
  if (pathIsAbsent(settingsPath)) return {};
  // Never waits: a FIFO or a device is refused before anything is read.
  const FileResult read = readWholeFile(settingsPath, text, kMaxPortSettingsBytes);
  if (read.ok) return {};
  text.clear();
  std::error_code error;
  const auto size = std::filesystem::file_size(settingsPath, error);
  if (!error && size > kMaxPortSettingsBytes)
    return portText(QUILL_TRANSLATE_NOOP("SerialPort", "it is larger than %1 MiB"))
        .arg(std::to_string(kMaxPortSettingsBytes >> 20));
  // The words may end in a full stop; the sentence goes on after them.
  return Message(read.message).withoutEndPeriod();
}

Message portSettingsNotReadText(const std::string& settingsPath, const Message& why) {
  return portText(QUILL_TRANSLATE_NOOP("SerialPort",
                                       "the settings file %1 is not read (%2); COM1 to COM%3 open their default "
                                       "devices"))
      .arg(settingsPath)
      .arg(why)
      .arg(std::to_string(kPortCount));
}

Message portValuesNotReadText(const std::string& settingsPath, const std::vector<std::string>& entries) {
  std::vector<std::string> ports;
  for (const std::string& entry : entries) ports.push_back(entry.substr(0, entry.find('=')));
  return portText(entries.size() == 1
                      ? QUILL_TRANSLATE_NOOP("SerialPort",
                                             "in the settings file %1, %2 is not a device path; %3 opens its "
                                             "default device")
                      : QUILL_TRANSLATE_NOOP("SerialPort",
                                             "in the settings file %1, %2 are not device paths; %3 open their "
                                             "default devices"))
      .arg(settingsPath)
      .arg(listed(entries))
      .arg(listed(ports));
}

Message loadPortChoices(const std::string& settingsPath) {
  std::string text;
  const Message why = readPortSettings(settingsPath, text);
  std::vector<std::string> unread;
  for (int port = 1; port <= kPortCount; ++port) {
    const IniValue read = qtIniValue(text, kPortSettingsGroup, portName(port));
    setPortChoice(port, read.value);
    if (!read.unread.empty()) unread.push_back(unreadEntry(port, read.unread));
  }
  if (!why.empty()) return portSettingsNotReadText(settingsPath, why);
  return unread.empty() ? Message() : portValuesNotReadText(settingsPath, unread);
}

}  // namespace quill
