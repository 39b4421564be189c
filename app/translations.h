// The editor's texts in the user's language: the program's own translation
// and Qt's (for the texts of Qt's dialogs and buttons), English when the
// program has none for any language the user asked for.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace quill::app {

// The file name stem of the program's translations: quill-editor_de.qm ...
inline constexpr const char* kTranslationStem = "quill-editor_";
// The pseudo-language: every text longer and accented, to find texts that
// miss tr() and controls too narrow for a longer language.
inline constexpr const char* kPseudoLanguage = "en_XA";
inline constexpr const char* kPseudoLanguageVariable = "QUILL_PSEUDO_LANGUAGE";

// The languages the user asked for, most wanted first, in Qt's form
// ("de-DE"): QUILL_PSEUDO_LANGUAGE=1 asks for the pseudo-language alone,
// otherwise Qt's reading of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QStringList wantedLanguages();

// Where the program's .qm files are: where the package installs them
// relative to the program, then the build tree's folder beside it.
QStringList translationFolders(const QString& programFolder);

// Installs into app the translation for the first of languages that has one
// in folders ("de-DE" also takes quill-editor_de.qm), with Qt's own
// translation for it when Qt has one. English is the texts' own language, so
// asking for it first loads nothing. Returns the file's language ("de"), or
// an empty text when nothing was loaded.
QString installTranslations(QCoreApplication& app, const QStringList& languages,
                            const QStringList& folders);

// The same for what the user asked for and where the program's files are.
QString installTranslations(QCoreApplication& app);

}  // namespace quill::app
