// Drives a MeterModel by hand on a clock the test sets.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "meter_console.h"
#include "meter_model.h"

namespace quill::sim::test {

inline const std::string kPrompt = meter::kShellPrompt;

struct Driver {
  explicit Driver(const MeterOptions& o = {}) : model(o) {}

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
  std::string enterShell() { return send(meter::kShellEscape); }

  MeterModel model;
  int64_t now = 0;
};

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under the build tree, removed with the object.
struct TempDir {
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("quill-sim-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path;
};

}  // namespace quill::sim::test
