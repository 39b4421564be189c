// Drives a MeterModel by hand on a clock the test sets.
#pragma once

#include <string>
#include <vector>

#include "meter_console.h"
#include "meter_model.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {

inline const std::string kPrompt = quill::meter::kShellPrompt;

struct Driver {
  explicit Driver(const quill::sim::MeterOptions& o = {}) : model(o) {}

  // Sends bytes at the current time and returns what the meter says by then.
  std::string send(const std::string& text) {
    model.receive(reinterpret_cast<const uint8_t*>(text.data()), text.size(), now);
    return take();
  }
  std::string send(const std::vector<uint8_t>& bytes) {
    model.receive(bytes.data(), bytes.size(), now);
    return take();
  }
  std::string take() {
    const std::vector<uint8_t> out = model.takeOutput(now);
    return {out.begin(), out.end()};
  }
  std::string at(int64_t t) {
    now = t;
    return take();
  }
  std::string enterShell() { return send(quill::meter::kShellEscape); }

  quill::sim::MeterModel model;
  int64_t now = 0;
};

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace quilltest
