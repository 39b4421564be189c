// The core's texts at the window's edge: translated in their context when a
// translation is loaded, English bytes as characters when none is.
#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app_test_support.h"
#include "core_text.h"
#include "qt_link_ui.h"

namespace quilltest {
namespace {

using quill::Message;
using quill::app::shown;

constexpr const char* kContext = "CoreTextTest";

// Puts "<" and ">" around every text of kContext, and turns the format of the
// count round: enough to see what was translated and where the values went.
class MarkingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String(kContext)) return {};
    if (QLatin1String(source) == QLatin1String("%1 of %2")) return QStringLiteral("von %2: %1");
    return '<' + QString::fromUtf8(source) + '>';
  }
  bool isEmpty() const override { return false; }
};

TEST(CoreText, WithoutTranslationTheEnglishAsCharacters) {
  ensureApp();
  const Message m = Message(kContext, "%1 of %2").arg("caf\xC3\xA9").arg("\xE9t\xE9");
  EXPECT_EQ(shown(m), QString::fromUtf8("caf\xC3\xA9 of \xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(shown(Message::verbatim("50% of %1")), QStringLiteral("50% of %1"));
}

TEST(CoreText, TranslatesTheFormatAndEveryValueThatIsAMessage) {
  ensureApp();
  MarkingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  struct Case {
    const char* what;
    Message message;
    QString text;
  };
  const std::vector<Case> cases = {
      {"a whole sentence", Message(kContext, "no entry in use"), "<no entry in use>"},
      {"values in the translation's order", Message(kContext, "%1 of %2").arg("3").arg("10"), "von 10: 3"},
      {"a message value is translated, words are not",
       Message(kContext, "list: %1").arg(Message(kContext, "a socket")).arg("x"), "<list: <a socket>>"},
      {"a value holding a placeholder stays", Message(kContext, "%1 and %2").arg("%2").arg("b"), "<%2 and b>"},
      {"another context is left in English", Message("Elsewhere", "%1 left").arg("1"), "1 left"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.message), c.text) << c.what;
  QCoreApplication::removeTranslator(&translator);
}

// The meter operations' outcomes reach the status bar through the same edge.
TEST(CoreText, AnOperationsOutcomeIsShownTranslated) {
  ensureApp();
  MarkingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  QMainWindow window;
  window.show();
  quill::app::QtLinkUi ui({&window, nullptr, nullptr, {}});
  ui.showOutcome(Message(kContext, "%1 of %2").arg("3").arg("10"));
  EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("von 10: 3"));
  QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace quilltest
