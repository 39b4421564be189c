// Which translation the editor loads: the program's .qm for the first
// language asked for that has one, Qt's own beside it, English otherwise.
#include "translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTranslator>
#include <memory>

#include "temp_folder.h"

namespace {

using quill::app::installTranslations;

// Builds small .qm files with lrelease in a temporary folder, installs them through
// installTranslations into one shared QCoreApplication, and compares the returned language and
// what translate() then gives. The application and the files are made once for the suite, so
// translators are the state that passes from one case to the next. TearDown deletes them after
// each test, and a test that installs more than once calls it in between. The "&Open" below is
// both the text looked up and the answer expected when no translation is loaded.
constexpr const char* kOpen = "&Open";

// A translation of one text, made by lrelease as the build makes them.
void makeTranslation(const QString& folder, const QString& language, const QString& open) {
  // The language in the file name is what the tests expect back: en_XA is written with an
  // underscore although it is asked for as en-XA.
  const QString ts = folder + QStringLiteral("/quill-editor_") + language + QStringLiteral(".ts");
  QFile file(ts);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Context and source must match what open() looks up: &amp;Open is "&Open" once parsed. The
  // translation is escaped for the same reason, or the bare & in "Ö&ffnen" would break the XML.
  file.write(QStringLiteral(
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                 "<TS version=\"2.1\" language=\"%1\"><context><name>TForm1</name>"
                 "<message><source>&amp;Open</source><translation>%2</translation></message>"
                 "</context></TS>\n")
                 .arg(language, open.toHtmlEscaped())
                 .toUtf8());
  // Closing writes out what is still buffered; lrelease is another process and reads the file from
  // disk.
  file.close();
  QProcess lrelease;
  lrelease.start(QStringLiteral(QUILL_LRELEASE),
                 {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                  folder + QStringLiteral("/quill-editor_") + language + QStringLiteral(".qm")});
  // False after 30 seconds, and also when lrelease could not be started. The exit code means
  // something only once the process has ended.
  ASSERT_TRUE(lrelease.waitForFinished(30000));
  ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
}

class Translations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QCoreApplication keeps a reference to argc and the argv pointer, so both must live as long
    // as it does; hence static.
    static int argc = 1;
    static char name[] = "translations_test";
    static char* argv[] = {name, nullptr};
    app_ = new QCoreApplication(argc, argv);
    folder_ = new quilltest::TempFolder("quill-translations");
    const QString folder = QString::fromStdString(folder_->path());
    makeTranslation(folder, QStringLiteral("de"), QStringLiteral("Ö&ffnen"));
    makeTranslation(folder, QStringLiteral("en_XA"), QStringLiteral("[&Ópéñ ·~]"));
  }
  static void TearDownTestSuite() {
    delete folder_;
    delete app_;
  }
  // A deleted translator leaves the application: each test starts in English.
  void TearDown() override { qDeleteAll(app_->findChildren<QTranslator*>()); }

  // The first folder does not exist, so a translation is found only if the search goes on to the
  // second.
  static QStringList folders() {
    return {QStringLiteral("/nonexistent/quill"), QString::fromStdString(folder_->path())};
  }
  // translate() returns the source text when no translator has it, which is how the tests
  // recognise English.
  static QString open() { return QCoreApplication::translate("TForm1", kOpen); }

  static inline QCoreApplication* app_ = nullptr;
  static inline quilltest::TempFolder* folder_ = nullptr;
};

TEST_F(Translations, FirstLanguageWithATranslationWins) {
  struct Case {
    QStringList languages;
    const char* loaded;
    const char* open;
  };
  // Only de and en_XA have files. "de-DE" therefore has to fall back to "de", and "xx" to the next
  // language in the list; an empty result means nothing was loaded.
  const Case cases[] = {
      {{"de-DE"}, "de", "Ö&ffnen"},
      {{"de"}, "de", "Ö&ffnen"},
      {{"xx", "de-AT"}, "de", "Ö&ffnen"},
      {{"xx"}, "", kOpen},
      {{}, "", kOpen},
      // English first: the texts' own language, though German follows.
      {{"en-US", "de"}, "", kOpen},
      {{"en-XA"}, "en_XA", "[&Ópéñ ·~]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(installTranslations(*app_, c.languages, folders()).toStdString(), c.loaded);
    EXPECT_EQ(open().toStdString(), c.open);
    // Without this the German of the first rows would still answer open() in the "xx" row.
    TearDown();
  }
}

TEST_F(Translations, QtsOwnTextsFollowTheProgramsLanguage) {
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(qtFolder + QStringLiteral("/qtbase_de.qm"))) {
    GTEST_SKIP() << "Qt's translations are not installed (Debian package qt6-translations-l10n)";
  }
  const char* cancel = "Cancel";
  installTranslations(*app_, {QStringLiteral("de-DE")}, folders());
  // The context is one of Qt's own, which the test's .qm lacks, so "Abbrechen" can only come from
  // Qt's file.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", cancel).toStdString(), "Abbrechen");
  TearDown();
  installTranslations(*app_, {QStringLiteral("xx")}, folders());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", cancel).toStdString(), cancel);
}

TEST_F(Translations, InstalledFilesAreFoundFromTheProgramsFolder) {
  // The folder need not exist: only the paths are compared, the first one after cleanPath has
  // resolved any "..".
  const QStringList found = quill::app::translationFolders(QStringLiteral("/opt/q/bin"));
  ASSERT_EQ(found.size(), 2);
  EXPECT_EQ(QDir::cleanPath(found[0]).toStdString(), "/opt/q/share/quill-editor/translations");
  EXPECT_EQ(found[1].toStdString(), "/opt/q/bin/translations");
}

// Run by ctest once per environment (LANGUAGE, LANG, the pseudo-language):
// Qt reads the user's languages once per process.
TEST_F(Translations, TheEnvironmentChoosesTheLanguage) {
  // Set but empty is a case of its own: it expects that no translation is loaded.
  if (!qEnvironmentVariableIsSet("QUILL_EXPECTED_TRANSLATION")) {
    GTEST_SKIP() << "run by ctest with an environment to choose from";
  }
  const QString loaded = installTranslations(*app_, quill::app::wantedLanguages(), folders());
  EXPECT_EQ(loaded.toStdString(), qEnvironmentVariable("QUILL_EXPECTED_TRANSLATION").toStdString())
      << quill::app::wantedLanguages().join(QLatin1Char(',')).toStdString();
}

}  // namespace
