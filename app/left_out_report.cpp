#include "left_out_report.h"

#include <QCoreApplication>

#include "list_reader.h"
#include "message_box.h"
#include "window_text.h"

namespace quill::app {

void showLeftOutEntries(const LoadResult& load) {
  if (load.dropped == 0) return;
  QStringList details;
  for (const std::string& line : leftOutEntriesLines(load)) details << messageText(line);
  showDetailBox(QCoreApplication::translate("LeftOutReport", kLeftOutCaption),
                messageText(droppedEntriesMessage(load.dropped)) + ' ' +
                    QCoreApplication::translate("LeftOutReport", kLeftOutConsequence),
                details, BoxButtons::Ok);
}

}  // namespace quill::app
