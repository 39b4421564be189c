/*
 * Shows one box for the entries a load dropped: the count and what follows for the working file as
 * its text, and the messages about them as its details.
 */
#include "left_out_report.h"

#include <QCoreApplication>

#include "core_text.h"
#include "list_reader.h"
#include "message_box.h"
#include "window_text.h"

namespace quill::app {

void showLeftOutEntries(const LoadResult& load) {
  if (load.dropped == 0) return;
  QStringList details;
  for (const Message& line : leftOutEntriesMessages(load)) details << shown(line);
  showDetailBox(QCoreApplication::translate("LeftOutReport", kLeftOutCaption),
                shown(droppedEntriesNote(load.dropped)) + ' ' +
                    QCoreApplication::translate("LeftOutReport", kLeftOutConsequence),
                details, BoxButtons::Ok);
}

}  // namespace quill::app
