/*
 * Finds a translation for the user's languages and installs it along with Qt's own. The search
 * goes through the languages in order of preference, the shorter forms of each and then the
 * folders, and ends at the first file that loads. The translators are children of the application
 * object, which deletes them at its end.
 */
#include "translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quill::app {

namespace {

// "de-DE" -> de_DE, de: the file names most particular first.
QStringList fileLanguages(const QString& uiLanguage) {
  QString name = uiLanguage;
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList names;
  // "zh-Hant-TW" gives zh_Hant_TW, zh_Hant and zh. Without an underscore the cut is -1, the name
  // becomes empty and the loop ends.
  while (!name.isEmpty()) {
    names << name;
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    name = cut > 0 ? name.left(cut) : QString();
  }
  return names;
}

bool isEnglish(const QString& fileLanguage) {
  return fileLanguage == QLatin1String("en") || fileLanguage == QLatin1String("C");
}

// Qt's own texts follow the program's language; a missing file leaves them English.
void installQtTranslation(QCoreApplication& app, const QString& language) {
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
}

}  // namespace

QStringList wantedLanguages() {
  const QByteArray pseudo = qgetenv(kPseudoLanguageVariable);
  if (!pseudo.isEmpty() && pseudo != "0") return {QString::fromLatin1(kPseudoLanguage)};
  return QLocale::system().uiLanguages();
}

QStringList translationFolders(const QString& programFolder) {
  return {programFolder + QStringLiteral("/" QUILL_TRANSLATIONS_FROM_PROGRAM),
          programFolder + QStringLiteral("/translations")};
}

QString installTranslations(QCoreApplication& app, const QStringList& languages,
                            const QStringList& folders) {
  for (const QString& uiLanguage : languages) {
    for (const QString& language : fileLanguages(uiLanguage)) {
      // English ends the whole search: for "en-GB" before "de-DE", en_GB is looked for, then en
      // returns and German is not tried. The pseudo-language en_XA passes, as it is tried in full
      // before being shortened.
      if (isEnglish(language)) return {};
      for (const QString& folder : folders) {
        const QString file =
            QDir(folder).filePath(QLatin1String(kTranslationStem) + language + QStringLiteral(".qm"));
        if (!QFileInfo(file).isFile()) continue;
        auto* translator = new QTranslator(&app);
        if (!translator->load(file)) {
          delete translator;
          continue;
        }
        // Qt asks the translator installed last first, so the program's own texts go before Qt's.
        installQtTranslation(app, language);
        QCoreApplication::installTranslator(translator);
        return language;
      }
    }
  }
  return {};
}

QString installTranslations(QCoreApplication& app) {
  return installTranslations(app, wantedLanguages(),
                             translationFolders(QCoreApplication::applicationDirPath()));
}

}  // namespace quill::app
