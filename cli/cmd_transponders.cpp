// quill-list transponders SOURCE [--satellite POS]: what a table holds, as
// the list would hold it.
#include <cstdio>

#include "channel_table.h"
#include "commands.h"
#include "transponder_options.h"

namespace quill::cli {

// Reads SOURCE under the given options and prints a tab-separated row for each transponder that
// was not refused, its origin first and its note last. Refusals and the closing count go to
// standard error, so standard output stays a plain table.
int cmdTransponders(const Args& args) {
  TransponderChoices choices;
  std::optional<int> satellite;
  if (const std::string problem = transponderOptions(args, choices, satellite); !problem.empty())
    return usageError("transponders", problem);
  // --satellite picks from satellites.xml; a position as SOURCE is one already.
  if (satellite && isPositionSource(args[0]))
    return usageError("transponders", "--satellite is for a file; " + args[0] + " names the position");
  TransponderSet set;
  if (const int status = readSource(args[0], satellite, choices, set)) return status;

  std::fputs("Source", stdout);
  for (const char* header : kColumnHeaders) std::printf("\t%s", header);
  std::fputs("\tNote\n", stdout);
  int held = 0;
  for (const Transponder& t : set.transponders) {
    if (t.refused) {
      std::fprintf(stderr, "quill-list: %s: refused: %s\n", t.where.c_str(), t.reason.english().c_str());
      continue;
    }
    ++held;
    std::fputs(t.where.c_str(), stdout);
    for (const std::string& cell : t.cells) std::printf("\t%s", cell.c_str());
    std::printf("\t%s\n", t.note.english().c_str());
  }
  // The refused number is what remains after the printed rows: 10 transponders with 7 held gives 3
  // refused.
  std::fprintf(stderr, "quill-list: %d transponder(s), %d the list can hold, %d refused\n",
               static_cast<int>(set.transponders.size()), held,
               static_cast<int>(set.transponders.size()) - held);
  // One held transponder is enough for success; a source with none at all ends like one that was
  // wholly refused.
  return held > 0 ? kExitOk : kExitFindings;
}

}  // namespace quill::cli
