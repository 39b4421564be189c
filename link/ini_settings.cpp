/*
 * Edits and reads INI text held in memory, with one function on top that does the edit on a file.
 * The text is cut into lines that keep their own line ends, find() locates the section and key by
 * line index, and setIniValue copies the lines out again with one replaced or added. Because
 * reading and writing share find(), they agree on which of several duplicates counts. The lines
 * are views into the text, so it must outlive them unchanged.
 */
#include "ini_settings.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <string_view>
#include <vector>

#include "file_io.h"

namespace quill {
namespace {

struct Line {
  std::string_view body;  // without its line end
  std::string_view end;   // "\r\n", "\n" or "" for a last line without one
};

// Bodies and ends put together again give the text exactly: "a\r\nb" becomes "a" with "\r\n" and
// "b" with no end. A final line end does not produce an extra empty line.
std::vector<Line> splitLines(const std::string& text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back({std::string_view(text).substr(pos), {}});
      break;
    }
    // The test against pos keeps nl - 1 from wrapping when the text starts with '\n'. A '\r'
    // elsewhere in a line stays in its body.
    size_t bodyEnd = (nl > pos && text[nl - 1] == '\r') ? nl - 1 : nl;
    lines.push_back({std::string_view(text).substr(pos, bodyEnd - pos),
                     std::string_view(text).substr(bodyEnd, nl + 1 - bodyEnd)});
    pos = nl + 1;
  }
  return lines;
}

std::string_view trim(std::string_view s) {
  const char* blanks = " \t\r\v\f";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

// Folds only A to Z, whatever the locale; letters outside ASCII must match byte for byte.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A UTF-8 byte order mark in front of the first line is not part of it.
std::string_view withoutBom(std::string_view body, size_t index) {
  if (index == 0 && body.substr(0, 3) == "\xEF\xBB\xBF") return body.substr(3);
  return body;
}

// The section name of a "[name]" line.
bool sectionName(std::string_view body, std::string_view* name) {
  std::string_view t = trim(body);
  if (t.empty() || t.front() != '[') return false;
  // Text after the ']' is ignored, and without a ']' the rest of the line is the name: "[ Main ]
  // x" and "[Main" both give "Main".
  size_t close = t.find(']');
  *name = trim(close == std::string_view::npos ? t.substr(1) : t.substr(1, close - 1));
  return true;
}

// The key of a "key=value" line; comment and blank lines have none.
bool keyName(std::string_view body, std::string_view* name) {
  // A line without '=' counts as a key as a whole, so "Port" alone matches the key Port.
  std::string_view t = trim(body);
  if (t.empty() || t.front() == ';') return false;
  *name = trim(t.substr(0, t.find('=')));
  return true;
}

struct Found {
  bool section = false;
  size_t sectionLine = 0;
  size_t lastContentLine = 0;  // last non-blank line of the section (or its header)
  bool key = false;
  size_t keyLine = 0;
};

// In "[A]", "x=1", "", "[B]" a search for y in A ends at "[B]" with lastContentLine 1, so the new
// key lands above the blank line. It starts at the header, which serves a section with no content.
// Comment lines count as content.
Found find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Found f;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view body = withoutBom(lines[i].body, i);
    std::string_view name;
    if (sectionName(body, &name)) {
      if (inside) break;  // only the first matching section counts
      if (sameName(name, trim(section))) {
        inside = true;
        f.section = true;
        f.sectionLine = f.lastContentLine = i;
      }
      continue;
    }
    if (!inside) continue;
    if (!trim(body).empty()) f.lastContentLine = i;
    if (keyName(body, &name) && sameName(name, trim(key))) {
      f.key = true;
      f.keyLine = i;
      break;
    }
  }
  return f;
}

}  // namespace

std::string setIniValue(const std::string& text, const std::string& section,
                        const std::string& key, const std::string& value) {
  std::vector<Line> lines = splitLines(text);
  std::string_view eol = "\r\n";
  // The first line decides for the whole text, even if later lines end differently.
  if (!lines.empty() && !lines.front().end.empty()) eol = lines.front().end;

  Found f = find(lines, section, key);
  std::string out;
  out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  auto put = [&](size_t i) {
    out.append(lines[i].body);
    out.append(lines[i].end);
  };
  auto putNewLine = [&](const std::string& s) {
    // A last line without an end gets one first, or the new text would be glued to it: adding y=2
    // to "[A]\nx=1" gives "[A]\nx=1\ny=2\n".
    if (!out.empty() && out.back() != '\n') out.append(eol);
    out.append(s);
    out.append(eol);
  };

  const std::string keyLine = std::string(trim(key)) + "=" + value;
  if (!f.section) {
    for (size_t i = 0; i < lines.size(); ++i) put(i);
    putNewLine("[" + std::string(trim(section)) + "]");
    putNewLine(keyLine);
    return out;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (f.key && i == f.keyLine) {
      // The key keeps the spelling it has in the file.
      std::string_view body = withoutBom(lines[i].body, i);
      std::string_view name;
      keyName(body, &name);
      out.append(lines[i].body.substr(0, lines[i].body.size() - body.size()));  // the BOM
      // name is a view into body, so the distance between the two is the indent. Blanks around '='
      // are not kept: "  Key = 1" set to 2 becomes "  Key=2".
      out.append(body.substr(0, static_cast<size_t>(name.data() - body.data())));  // indent
      out.append(name);
      out.append("=");
      out.append(value);
      out.append(lines[i].end.empty() && i + 1 < lines.size() ? eol : lines[i].end);
      continue;
    }
    put(i);
    if (!f.key && i == f.lastContentLine) putNewLine(keyLine);
  }
  return out;
}

bool getIniValue(const std::string& text, const std::string& section, const std::string& key,
                 std::string* value) {
  std::vector<Line> lines = splitLines(text);
  Found f = find(lines, section, key);
  // *value is left untouched when the key is not found.
  if (!f.key) return false;
  std::string_view body = lines[f.keyLine].body;
  // The first '=' splits the line, so "a=b=c" gives "b=c". A key line without '=' is found with an
  // empty value.
  size_t eq = body.find('=');
  *value = eq == std::string_view::npos ? std::string() : std::string(trim(body.substr(eq + 1)));
  return true;
}

bool writeIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value, Message* error) {
  // A file that exists but cannot be read must not be replaced by one key.
  // Read without waiting: a FIFO in its place is refused, not waited on.
  std::string old;
  if (!pathIsAbsent(path)) {
    const FileResult read = readWholeFile(path, old);
    if (!read.ok) {
      if (error) *error = read.message;
      return false;
    }
  }
  // For an absent file `old` is still empty, and the result is just the section header and the
  // key, with CR LF ends.
  FileResult written = replaceFileContents(path, setIniValue(old, section, key, value));
  if (!written.ok && error) *error = written.message;
  return written.ok;
}

}  // namespace quill
