// Shared pieces of the window tests: the application object, a clean list,
// and recorders for the boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "message_box.h"
#include "temp_folder.h"
#include "test_files.h"

class QWidget;

namespace quilltest {

// The one application object of the test process (offscreen when unset).
void ensureApp();

// A channel list of `count` entries the list check finds nothing in.
std::string cleanListBytes(const std::string& description, int count);

struct Box {
  QString caption;
  QString text;
  quill::app::BoxButtons buttons;
};

// Answers every box with `answer` and keeps what it would have shown.
class BoxRecorder {
 public:
  explicit BoxRecorder(bool answer = true);
  ~BoxRecorder();
  std::vector<Box> boxes;
  bool answer;
};

// Answers every Yes/No/Cancel question with `answer` and keeps its texts.
class QuestionRecorder {
 public:
  explicit QuestionRecorder(quill::app::BoxAnswer answer);
  ~QuestionRecorder();
  QStringList texts;
  quill::app::BoxAnswer answer;
};

// Runs `action` on the modal window once one is up (a real dialog or box).
void whenModalShows(std::function<void(QWidget*)> action);

}  // namespace quilltest
