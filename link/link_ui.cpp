#include "link_ui.h"

#include <cstdio>

namespace quill {
namespace {

std::string minutesSeconds(int64_t ms) {
  int64_t s = (ms + 999) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(s / 60),
                static_cast<long long>(s % 60));
  return text;
}

}  // namespace

std::string progressLabel(const Progress& p) {
  if (p.total == 0) return p.step;
  std::string text = p.step.empty() ? "" : p.step + " ";
  text += std::to_string(p.done) + " of " + std::to_string(p.total) + " bytes";
  text += " (" + std::to_string(p.done * 100 / p.total) + "%)";
  if (p.done > 0 && p.elapsedMs > 0) {
    auto leftMs = static_cast<int64_t>(static_cast<double>(p.total - p.done) * p.elapsedMs / p.done);
    text += ", about " + minutesSeconds(leftMs) + " left";
  }
  return text;
}

}  // namespace quill
