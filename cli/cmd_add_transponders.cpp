// quill-list add-transponders LIST SOURCE [options]: a table's transponders
// into a list, after its last entry in use.
#include <cstdio>

#include "channel_table.h"
#include "commands.h"
#include "editor_lock.h"
#include "file_io.h"
#include "list_check.h"
#include "list_reader.h"
#include "list_writer.h"
#include "orbital_position.h"
#include "transponder_import.h"
#include "transponder_options.h"

namespace quill::cli {

namespace {

// The list as it stands, or empty when LIST is missing. kExitOk, or the
// status once it has said why LIST is not to be written.
int loadTarget(const std::string& list, ChannelTable& table) {
  if (pathIsAbsent(list)) return kExitOk;
  std::string bytes;
  const FileResult read = readWholeFile(list, bytes);
  if (!read.ok) return fileError(list, read.reason);
  // Two operands swapped must not turn a table into a list.
  if (!bytes.empty())
    if (const std::vector<std::string> why = notAListReasons(bytes); !why.empty())
      return fileError(list, "no channel list (" + why.front() + "); nothing written");
  const LoadResult load = loadListFromBytes(bytes, table);
  if (load.dropped > 0)
    return fileError(list, std::to_string(load.dropped) +
                               " entries beyond the 300th, which a write would lose; nothing written");
  return kExitOk;
}

// satellites.xml of several satellites: adding them all at once is never meant.
std::string severalSatellitesProblem(const std::string& source, const TransponderSet& set) {
  std::string positions;
  int count = 0;
  for (const XmlSatellite& s : set.xmlSatellites) {
    if (count++ < 12) positions += (positions.empty() ? "" : ", ") +
                                   (s.positionTenths ? positionText(*s.positionTenths) : std::string("?"));
  }
  if (count > 12) positions += ", ...";
  return source + " holds " + std::to_string(count) + " satellites (" + positions +
         "); --satellite POS picks one";
}

}  // namespace

int cmdAddTransponders(const Args& args) {
  const std::string& list = args[0];
  const std::string& source = args[1];
  TransponderChoices choices;
  std::optional<int> satellite;
  if (const std::string problem = transponderOptions(args, choices, satellite); !problem.empty())
    return usageError("add-transponders", problem);
  if (list == kStandardStream) return usageError("add-transponders", "LIST must be a file");
  if (satellite && isPositionSource(source))
    return usageError("add-transponders", "--satellite is for a file; " + source + " names the position");

  // Held from the read to the write: another writer's additions are not lost.
  if (const int status = holdListForWriting(list)) return status;
  ChannelTable table;
  if (const int status = loadTarget(list, table)) return status;
  TransponderSet set;
  if (const int status = readSource(source, satellite, choices, set)) return status;
  if (!satellite && set.xmlSatellites.size() > 1)
    return usageError("add-transponders", severalSatellitesProblem(source, set));

  const std::vector<AddOutcome> outcomes = addTransponders(table, set.transponders);
  const AddSummary sum = summarize(outcomes);
  // Written first, so no line says "added" for a list that was not written.
  if (sum.added > 0)
    if (const int status = writeOutput(list, serializeList(table))) return status;
  for (size_t i = 0; i < outcomes.size(); ++i) {
    const Transponder& t = set.transponders[i];
    std::string line = t.where + ": ";
    if (!t.refused) line += t.cells[ColName] + ": ";
    line += describeOutcome(outcomes[i]);
    if (outcomes[i].kind == AddKind::Added && !t.note.empty()) line += " (" + t.note.english() + ")";
    std::printf("%s\n", line.c_str());
  }
  // Repeats within SOURCE are counted apart from what the list held before.
  std::printf("%s: %d added, %d skipped, %d repeated, %d refused", list.c_str(), sum.added, sum.skipped,
              sum.repeated, sum.refused + sum.full);
  if (sum.full > 0) std::printf(" (%d of them: %s)", sum.full, kListFullText);
  std::putchar('\n');
  if (sum.added + sum.skipped + sum.full == 0) {
    std::fprintf(stderr, "quill-list: %s: not one transponder the list can hold\n", source.c_str());
    return kExitFindings;
  }
  return sum.complete() ? kExitOk : kExitFindings;
}

}  // namespace quill::cli
