// A working file that is a FIFO or a device (made in the scratch folder): the
// editor starts at once with an empty table, and a save leaves it in place.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include "Unit1.h"
#include "app_test_support.h"

namespace quilltest {

namespace {

TEST(WorkingFileKinds, AFifoOrADeviceNeitherHangsTheStartNorIsReplaced) {
  ensureApp();
  struct Case {
    const char* name;
    mode_t mode;
    dev_t device;
    const char* says;
  };
  const Case cases[] = {{"FIFO", S_IFIFO | 0644, 0, "Not a regular file: it is a FIFO (named pipe)."},
                        {"zero device", S_IFCHR | 0666, makedev(1, 5), "Not a regular file: it is a character device."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentTempFolder dir{"quill-app"};
    ASSERT_EQ(mknod(dir.file("tuning.tmp").c_str(), c.mode, c.device), 0);
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), TForm1::kStartCaption);
    EXPECT_EQ(form.table().text(0, quill::ColName), "");

    form.table().setText(0, quill::ColName, "Kept");
    form.table().setText(0, quill::ColFreq, "11000");
    BoxRecorder boxes;
    form.FileSave1Click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(c.says)) << boxes.boxes[0].text.toStdString();
    struct stat st {};
    ASSERT_EQ(stat(dir.file("tuning.tmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, c.mode & S_IFMT);
  }
}

}  // namespace

}  // namespace quilltest
