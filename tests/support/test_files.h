// Whole files for tests, read through the program's own reader: like it,
// they give nothing for what is not a regular file and never block on one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quilltest {

// Empty for anything that is not a readable regular file.
std::string readFile(const std::string& path);
std::vector<uint8_t> readFileBytes(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// True for anything at `path`, a dangling link included.
bool fileExists(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> listFolder(const std::string& dir);

}  // namespace quilltest
