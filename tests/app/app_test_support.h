// Shared pieces of the window tests: the application object, a scratch
// folder that is the current directory, and recorders for the boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "message_box.h"

class QWidget;

namespace apptest {

// The one application object of the test process (offscreen when unset).
void ensureApp();

// A fresh folder that is the current directory while the object lives.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string previous_;
};

// A channel list of `count` entries the list check finds nothing in.
std::string cleanListBytes(const std::string& description, int count);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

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

}  // namespace apptest
