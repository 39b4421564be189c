// Whole files for tests. Reading goes through the program's own reader (its
// own tests pin it down): nothing comes back for what is not a regular file
// or is larger than 64 MiB, and a FIFO or device never blocks a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quilltest {

// Empty for anything that is not a readable regular file of at most 64 MiB.
std::string readFile(const std::string& path);
std::vector<uint8_t> readFileBytes(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// True for anything at `path`, a dangling link included.
bool fileExists(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> listFolder(const std::string& dir);

}  // namespace quilltest
