/*
 * Reads the working file from disk, checks its bytes and, when the check is not clean, lets the
 * user decide whether to send it all the same. A failed read is turned into a finding, so it
 * reaches the user through the same box as the faults in the list itself.
 */
#include "send_check.h"

#include <QStringList>

#include "channel_table_model.h"
#include "core_text.h"
#include "file_io.h"
#include "list_files.h"
#include "message_box.h"

namespace quill::app {

quill::ListCheck checkWorkingFile(const std::string& path) {
  std::string bytes;
  const quill::FileResult read = quill::readWholeFile(path, bytes);
  if (read.ok) return quill::checkListBytes(bytes);
  // Without it the upload would send only the favourites and restart the meter.
  quill::ListCheck check;
  // The finding carries the read's own message as %2, so the user learns the cause and not just
  // that the check failed.
  check.notAList = true;
  quill::Message why("SendCheck",
                     QT_TRANSLATE_NOOP("SendCheck", "the working file %1 cannot be read (%2), so no channel list "
                                                    "would be sent"));
  check.findings.push_back({-1, "", why.arg(quill::kWorkingFileName).arg(read.message)});
  return check;
}

bool confirmListForSending(const std::string& workingFile) {
  const quill::ListCheck check = checkWorkingFile(workingFile);
  if (check.clean()) return true;
  QStringList lines;
  for (const quill::ListFinding& finding : check.findings)
    lines << shown(quill::findingMessage(finding));
  // The count picks between two whole sentences: 1 finding takes the first, which has no %1, while
  // 3 findings take the second with 3 filled in.
  const qsizetype n = lines.size();
  const QString text =
      n == 1 ? QCoreApplication::translate(
                   "SendCheck", "Checked before sending, the channel list has 1 finding. The meter may not take it "
                                "as intended.")
             : QCoreApplication::translate("SendCheck",
                                           "Checked before sending, the channel list has %1 findings. The meter "
                                           "may not take it as intended.")
                   .arg(n);
  return showDetailBox(QCoreApplication::translate("SendCheck", kSendCheckCaption), text, lines,
                       BoxButtons::SendAnywayCancel);
}

}  // namespace quill::app
