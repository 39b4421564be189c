// The core's texts at the window's edge: translated in their context when a
// translation is loaded, English bytes as characters when none is.
#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app_test_support.h"
#include "core_text.h"
#include "csv_commands.h"
#include "csv_list.h"
#include "file_dialogs.h"
#include "left_out_report.h"
#include "list_check.h"
#include "list_files.h"
#include "list_reader.h"
#include "message_box.h"
#include "port_holders.h"
#include "qt_link_ui.h"
#include "transponder_import.h"
#include "window_text.h"

namespace quilltest {
namespace {

using quill::Message;
using quill::app::shown;

constexpr const char* kContext = "CoreTextTest";

// Puts "<" and ">" around every text of kContext, and turns the format of the
// count round: enough to see what was translated and where the values went.
class MarkingTranslator : public QTranslator {
 public:
  // A null string tells Qt that this translator has no entry, so a text of another context ends up
  // as its English source.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String(kContext)) return {};
    if (QLatin1String(source) == QLatin1String("%1 of %2")) return QStringLiteral("von %2: %1");
    if (QLatin1String(source) == QLatin1String("ends here.")) return QStringLiteral("endet hier.");
    return '<' + QString::fromUtf8(source) + '>';
  }
  // No translation file is loaded, so the base class would call itself empty although translate
  // has answers.
  bool isEmpty() const override { return false; }
};

TEST(CoreText, WithoutTranslationTheEnglishAsCharacters) {
  ensureApp();
  // The first value is valid UTF-8, the second is Latin-1 bytes that are not; both must come out
  // as é within one text.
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
  // The count's format becomes "von %2: %1", so 3 and 10 change places although they were added in
  // the same order. The list case adds a second value with no %2 to take it, and that value leaves
  // no trace. Filling in placeholders one after another would turn "%2 and b" into "b and b"; a
  // value must not be searched for placeholders again. In the last case the full stop to drop is
  // the one in "endet hier.", not the one in the English.
  const std::vector<Case> cases = {
      {"a whole sentence", Message(kContext, "no entry in use"), "<no entry in use>"},
      {"values in the translation's order", Message(kContext, "%1 of %2").arg("3").arg("10"), "von 10: 3"},
      {"a message value is translated, words are not",
       Message(kContext, "list: %1").arg(Message(kContext, "a socket")).arg("x"), "<list: <a socket>>"},
      {"a value holding a placeholder stays", Message(kContext, "%1 and %2").arg("%2").arg("b"), "<%2 and b>"},
      {"another context is left in English", Message("Elsewhere", "%1 left").arg("1"), "1 left"},
      {"a sentence inside another loses the translation's full stop",
       Message(kContext, "(%1)").arg(Message(kContext, "ends here.").withoutEndPeriod()), "<(endet hier)>"},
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
  // QMainWindow makes an empty status bar when asked for one it lacks, so this text can only have
  // come from showOutcome.
  EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("von 10: 3"));
  QCoreApplication::removeTranslator(&translator);
}

// Puts "<" and ">" around every text of the contexts the windows show the
// core's texts in, so a test sees which reached the window untranslated.
class WindowContextsTranslator : public QTranslator {
 public:
  // A text from a context not listed here stays without marks, and a comparison below that expects
  // them then fails.
  QString translate(const char* context, const char* source, const char*, int) const override {
    static const QStringList contexts = {"CsvImport", "ListReader", "TransponderImport", "FileDialogs",
                                         "TForm1",    "EntryRules", "ListCheck",         "Columns",
                                         "ListLock",  "SerialPort"};
    if (!contexts.contains(QLatin1String(context))) return {};
    return '<' + QString::fromUtf8(source) + '>';
  }
  bool isEmpty() const override { return false; }
};

// Each nested message carries its own pair of marks, so the brackets show layer by layer what was
// translated. Numbers, paths and program names are values and stay bare inside them.
TEST(CoreText, TheWindowsShowTheCoresTextsTranslated) {
  ensureApp();
  WindowContextsTranslator translator;
  QCoreApplication::installTranslator(&translator);
  BoxRecorder boxes;

  const quill::CsvImport import = quill::importCsv(
      "Memory,Name,Freq,SR,H/V,FEC,Pos,E/W,ONID\r\n"
      "0,A,11778,27500,V,3/4,19.2,E,1\r\n"
      "1,B,500,27500,V,3/4,19.2,E,1\r\n"
      "2,C,11778,27500,X,3/4,19.2,E,1\r\n"
      "3,\"D,11778\r\n");
  const QStringList details = quill::app::importDetails(import);
  const std::string all = details.join('\n').toStdString();
  // The two leading blanks stand outside the marks: the indent is not part of the translated text.
  EXPECT_TRUE(details.contains("  <no TSID column: stored as 0 in every row>")) << all;
  // The entry rules' reasons and the record reader's errors inside the report.
  for (const char* line : {"  <line 3, Freq: <500 MHz is below 800>>",
                           "  <line 4, H/V: <'X' is no polarisation (V, H, R, L, V21, H21, R21, L21)>>",
                           "  <line 5: <a quoted field is not closed: from line 5 to the end of the file (1 line)>>"})
    EXPECT_TRUE(details.contains(QString::fromUtf8(line))) << line << "\n" << all;

  quill::ChannelTable table;
  // With Freq filled in, the empty SR is the first finding; it comes before the wrong H/V, which
  // stands in a later column.
  table.setText(0, quill::ColFreq, "11778");
  table.setText(0, quill::ColHV, "X");
  const quill::ListCheck check = quill::checkTable(table);
  ASSERT_FALSE(check.findings.empty());
  // The finding names its column as the grid's header does.
  EXPECT_EQ(shown(quill::findingMessage(check.findings.front())), "<memory 0, <SR>: <empty, stored as '0'>>");

  // The start's refusal and a port's holder: numbers and names are values.
  EXPECT_EQ(shown(quill::listOpenElsewhereText("/home/x", 42)),
            "<The channel list in /home/x is already open in another editor (process 42).>");
  // Three layers: the sentence, the holder's description, and the process with its lock file.
  EXPECT_EQ(shown(quill::portHeldText("/dev/ttyUSB0", quill::PortHolder{4711, "picocom", "/run/lock/LCK..ttyUSB0"})),
            "</dev/ttyUSB0 is in use by another program (<picocom, <process 4711, lock file "
            "/run/lock/LCK..ttyUSB0>>).>");

  quill::AddOutcome full;
  full.kind = quill::AddKind::Full;
  full.reason = quill::transponderText(quill::kListFullText);
  EXPECT_EQ(shown(quill::outcomeMessage(full)), "<refused: <the list is full>>");

  const QString caption = '<' + QString(quill::app::kListCaption) + '>';
  // Only the fixed caption in front is translated; the list's description "Sat" follows unchanged,
  // and a text without that caption comes back as it is.
  EXPECT_EQ(quill::app::captionText(std::string(quill::app::kListCaption) + "Sat"), caption + "Sat");
  EXPECT_EQ(quill::app::captionText("Sat"), "Sat");

  quill::LoadResult load;
  load.dropped = 1;
  // The memory comes first, then the line in the file. Memories count from 0, so 300 is the first
  // one past the 300 entries that were loaded.
  load.leftOut = {{300, 302, "X"}};
  quill::app::showLeftOutEntries(load);
  quill::app::showFileError("Not written to", "/tmp/tuning.tmp", quill::app::workingFileChosenReason());
  // Both boxes must be there before they are indexed; the recorder keeps them in the order they
  // were shown.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_TRUE(boxes.boxes[0].text.startsWith("<Only the first 300 entries were loaded; 1 more were left out.>"))
      << boxes.boxes[0].text.toStdString();
  EXPECT_TRUE(boxes.boxes[0].text.endsWith("\n<line 302, memory 300: \"X\">")) << boxes.boxes[0].text.toStdString();
  EXPECT_TRUE(boxes.boxes[1].text.endsWith(":\n<" + QString(quill::app::kWorkingFileChosenReason) + '>'))
      << boxes.boxes[1].text.toStdString();
  QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace quilltest
