/*
 * Turns each command into one ListEdit, which the host applies. A command fetches the table and
 * the selection from the host, asks its question if it has one, lets a list function compute the
 * change and passes the result to applyListEdit. A cancelled question returns before that call.
 * copy() is the exception, since it changes only the clipboard; cut() builds on it, and paste()
 * feeds the clipboard to pasteText().
 */
#include "list_edit_commands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "core_text.h"
#include "csv_commands.h"
#include "list_edit_dialogs.h"
#include "message_box.h"
#include "window_text.h"

namespace quill::app {

namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and the English text shows.
QString commandText(const char* text) { return QCoreApplication::translate("ListEditCommands", text); }
}  // namespace

QString deleteSeveralQuestion(int count) {
  return commandText(QT_TRANSLATE_NOOP("ListEditCommands", "Delete %1 entries, Are you sure?")).arg(count);
}

void ListEditCommands::moveUp() {
  host_.applyListEdit(quill::moveUp(host_.tableToEdit(), host_.selectedMemories()));
}

void ListEditCommands::moveDown() {
  host_.applyListEdit(quill::moveDown(host_.tableToEdit(), host_.selectedMemories()));
}

void ListEditCommands::moveToMemory() {
  const quill::ChannelTable& table = host_.tableToEdit();
  const quill::Selection selection = host_.selectedMemories();
  if (selection.empty()) return;
  // front() needs the check for an empty selection above.
  const auto memory = askMoveToMemory(selection.front(), host_.dialogParent());
  if (memory) host_.applyListEdit(quill::moveToMemory(table, selection, *memory));
}

void ListEditCommands::moveToGap(int gap) {
  host_.applyListEdit(quill::moveToGap(host_.tableToEdit(), host_.selectedMemories(), gap));
}

void ListEditCommands::sort() {
  const quill::ChannelTable& table = host_.tableToEdit();
  const quill::Selection selection = host_.selectedMemories();
  // One selected memory gives 0, which the dialog words as a sort of every entry in use; 3
  // selected give 3.
  const int several = selection.size() > 1 ? static_cast<int>(selection.size()) : 0;
  const auto choice = askSort(several, host_.dialogParent());
  if (choice) host_.applyListEdit(quill::sortEntries(table, selection, choice->key, choice->descending));
}

void ListEditCommands::setForSelected() {
  const quill::ChannelTable& table = host_.tableToEdit();
  const quill::Selection selection = host_.selectedMemories();
  if (selection.empty()) return;
  const auto choice = askSetField(static_cast<int>(selection.size()), host_.dialogParent());
  if (!choice) return;
  const quill::TypedValue typed = quill::typedValue(choice->field, choice->value.text);
  // When the selected memories hold no entry in use, there is nothing to warn about and the
  // question is skipped.
  const int entries = quill::selectedInUse(table, selection);
  if (typed.changed && entries > 0) {
    // Every field but Position takes the ColSR heading, so a further typed field needs its own
    // case here.
    const int column = choice->field == quill::EntryField::Position ? quill::ColPos : quill::ColSR;
    // One arg() call with all the texts fills the places in a single pass, so a typed "%3" is
    // shown as typed.
    const QString text =
        commandText(kStoredAsText)
            .arg(columnHeader(column),
                 cellText(choice->value.text).trimmed(), cellText(typed.stored),
                 // Its own count texts: a language may inflect the count for "in".
                 entries == 1 ? commandText(QT_TRANSLATE_NOOP("ListEditCommands", "1 entry"))
                              : commandText(QT_TRANSLATE_NOOP("ListEditCommands", "%1 entries")).arg(entries));
    if (!showMessageBox(SetFieldDialog::kTitle, text, BoxButtons::OkCancel)) return;
  }
  // setField gets the value as typed, not typed.stored, so the question above is right only while
  // both follow the same rules.
  host_.applyListEdit(quill::setField(table, selection, choice->field, choice->value));
}

void ListEditCommands::deleteSelected() {
  const quill::ChannelTable& table = host_.tableToEdit();
  const quill::Selection selection = host_.selectedMemories();
  if (selection.empty()) return;
  if (!showMessageBox("", deleteSeveralQuestion(static_cast<int>(selection.size())),
                      BoxButtons::OkCancel))
    return;
  host_.applyListEdit(quill::deleteEntries(table, selection));
}

void ListEditCommands::copy() {
  const std::string text = quill::copyEntries(host_.tableToEdit(), host_.selectedMemories());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void ListEditCommands::cut() {
  // The copy has to come first, while the entries are still in the table.
  copy();
  host_.applyListEdit(quill::deleteEntries(host_.tableToEdit(), host_.selectedMemories()));
}

void ListEditCommands::paste() { pasteText(QGuiApplication::clipboard()->text()); }

void ListEditCommands::pasteText(const QString& text) {
  if (text.trimmed().isEmpty()) return;
  // toStdString() yields UTF-8, which is why the encoding is fixed here.
  const quill::PasteEdit paste = quill::pasteEntries(host_.tableToEdit(), text.toStdString(),
                                                     host_.currentMemory(), quill::CsvEncoding::Utf8);
  if (!paste.rows.readable()) {
    showMessageBox(commandText(kPasteCaption),
                   commandText(QT_TRANSLATE_NOOP("ListEditCommands", "Nothing was pasted: %1."))
                       .arg(shown(paste.rows.refused)));
    return;
  }
  if (!paste.clean()) {
    // With no entry left the box has only OK, and its answer must not lead on to applyListEdit,
    // hence the second test of nothingLeft.
    const bool nothingLeft = paste.rows.entries == 0;
    if (!showDetailBox(commandText(kPasteCaption), pasteSummary(paste), importDetails(paste.rows),
                       nothingLeft ? BoxButtons::Ok : BoxButtons::OkCancel) ||
        nothingLeft)
      return;
  }
  // This edit was computed before the box opened, so what is applied is what the box described.
  host_.applyListEdit(paste.edit);
}

}  // namespace quill::app
