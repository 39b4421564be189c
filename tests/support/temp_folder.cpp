/*
 * Gives each test its own folder under the system's temporary folder and removes it again, and
 * lets a test change the current folder and get it back. Both guards work through their
 * constructors and destructors, so the order of destruction matters: the current folder must be
 * restored before the scratch folder is removed.
 */
#include "temp_folder.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "test_files.h"

namespace quilltest {

namespace fs = std::filesystem;

namespace {

// Folders a test locked are opened up again first, so nothing is left behind.
void removeTree(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link to a folder is removed itself and its target
  // is left alone.
  if (fs::is_directory(fs::symlink_status(path, error))) {
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    for (const std::string& name : listFolder(path)) removeTree(path + "/" + name);
  }
  fs::remove(path, error);
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path base = fs::temp_directory_path();
  // create_directory returns false without an error when the name is taken, and the loop then
  // draws another number. A real error throws.
  for (;;) {
    const fs::path candidate = base / (prefix + "-" + std::to_string(random() % 1000000000));
    std::error_code error;
    if (fs::create_directory(candidate, error)) {
      path_ = candidate.generic_string();
      break;
    }
    if (error) throw fs::filesystem_error("scratch folder", candidate, error);
  }
  // Lets a child that gave up root in.
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
}

TempFolder::~TempFolder() { removeTree(path_); }

InFolder::InFolder(const std::string& dir) : previous_(fs::current_path().string()) {
  fs::current_path(dir);
}

InFolder::~InFolder() {
  // The overload with an error code keeps a failed return from throwing out of a destructor.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

}  // namespace quilltest
