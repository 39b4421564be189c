/*
 * Checks how a port name turns into a device path and how a failed open is put into words. The
 * name cases run with three environment variables pinned, so settings of the machine for those
 * ports cannot change the outcome. The permission case needs a real file, because the sentence
 * names the group that owns the path.
 */
#include <gtest/gtest.h>
#include <grp.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "port_names.h"
#include "scoped_env.h"
#include "serial_port_posix.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(PortNames, ComNamesPathsAndTheEnvironment) {
  ScopedEnv com3("QUILL_COM3", std::nullopt);
  ScopedEnv com4("QUILL_COM4", "/dev/ttyUSB0");
  ScopedEnv com5("QUILL_COM5", "");
  struct Case {
    const char* name;
    const char* device;
  } cases[] = {
      {"COM1", "/dev/ttyS0"}, {"COM3", "/dev/ttyS2"},   {"COM8", "/dev/ttyS7"},
      {"COM4", "/dev/ttyUSB0"}, {"COM5", "/dev/ttyS4"}, {"/tmp/x/tty", "/tmp/x/tty"},
      {"COM0", "COM0"},       {"COMx", "COMx"},         {"ttyS1", "ttyS1"},
  };
  for (const Case& c : cases) EXPECT_EQ(portDevicePath(c.name), c.device) << c.name;
}

TEST(OpenFailureText, SaysWhatWentWrongInPlainWords) {
  EXPECT_EQ(describeOpenFailure(ENOENT, "/dev/ttyS7").english(), "There is no device /dev/ttyS7.");
  EXPECT_EQ(describeOpenFailure(EBUSY, "/dev/ttyUSB0").english(), "/dev/ttyUSB0 is in use by another program.");
  EXPECT_EQ(classifyOpenErrno(EWOULDBLOCK), OpenError::InUse);
}

TEST(OpenFailureText, PermissionProblemNamesTheDevicesGroup) {
  char path[] = "/tmp/quill-fake-ttyXXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const struct group* dialout = ::getgrnam("dialout");
  // Handing a file to a group works only for root or a member of it, so otherwise the test expects
  // the effective group, which a new file in /tmp normally gets. The uid of -1 leaves the owner
  // unchanged.
  const std::string expectedGroup = dialout && ::chown(path, static_cast<uid_t>(-1), dialout->gr_gid) == 0
                                        ? "dialout"
                                        : ::getgrgid(::getegid())->gr_name;
  EXPECT_EQ(describeOpenFailure(EACCES, path).english(), std::string("Permission denied on ") + path +
                                                   ": join the group '" + expectedGroup + "' and log in again.");
  ::unlink(path);
}

}  // namespace
}  // namespace quilltest
