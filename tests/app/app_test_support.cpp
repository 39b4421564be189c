/*
 * Lets window tests run unattended: one application, offscreen by default, serves the whole
 * process, and recorders answer message boxes through the program's hooks. whenModalShows is for
 * real dialogs and is armed before the call that opens one, since a modal dialog blocks its
 * caller.
 */
#include "app_test_support.h"

#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "editor_application.h"
#include "list_writer.h"

namespace quilltest {

void ensureApp() {
  if (QApplication::instance()) return;
  // The 0 keeps a platform already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt keeps using argc and argv as long as the application lives, so they are static.
  static int argc = 1;
  static char name[] = "app_test";
  static char* argv[] = {name, nullptr};
  new quill::app::EditorApplication(argc, argv);
}

std::string cleanListBytes(const std::string& description, int count) {
  quill::ChannelTable table;
  table.setDescription(description);
  // Entries count from 1 in their names: memory 0 holds "Mux 1".
  for (int m = 0; m < count; ++m) {
    const int n = m + 1;
    const std::string cells[quill::kColumnCount] = {
        "Mux " + std::to_string(n), std::to_string(11000 + n), "27500", "V", "3/4", "1051", "1",
        "19.2", "E", "2", "On", "0", "DVB"};
    for (int c = 0; c < quill::kColumnCount; ++c) table.setText(m, c, cells[c]);
  }
  return quill::serializeList(table);
}

BoxRecorder::BoxRecorder(bool a) : answer(a) {
  quill::app::setMessageBoxHook(
      [this](const QString& caption, const QString& text, quill::app::BoxButtons buttons) {
        boxes.push_back({caption, text, buttons});
        return answer;
      });
}

// The hook holds this recorder's address, so it is cleared here; an earlier recorder is not put
// back.
BoxRecorder::~BoxRecorder() { quill::app::setMessageBoxHook({}); }

QuestionRecorder::QuestionRecorder(quill::app::BoxAnswer a) : answer(a) {
  quill::app::setQuestionBoxHook([this](const QString&, const QString& text) {
    texts << text;
    return answer;
  });
}

QuestionRecorder::~QuestionRecorder() { quill::app::setQuestionBoxHook({}); }

void whenModalShows(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Stopped before the action runs, since an event loop inside it would let the timer fire
    // again.
    poll->stop();
    poll->deleteLater();
    action(modal);
  });
  poll->start();
}

}  // namespace quilltest
