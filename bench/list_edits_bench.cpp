// The commands on several entries of a full list of 300, each as one edit:
// an undo step, the change applied to the table, and the working file
// written and read back through the list writer and reader. The goal is one
// frame (16 ms) per command and 50 ms for the paste of 300 rows.
//
// The working file lies in $TMPDIR (else /tmp). The save waits for the disk
// twice (file and folder), as every Ok of the entry dialog does: BM_SaveAlone
// is that share, and the CPU column what the commands themselves cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "channel_table.h"
#include "edit_history.h"
#include "list_codes.h"
#include "list_edits.h"
#include "list_writer.h"

namespace {

using namespace quill;

ChannelTable fullTable() {
  ChannelTable table;
  table.setDescription("Benchmark list");
  for (int i = 0; i < kEntryCount; ++i) {
    const std::string cells[] = {"Channel " + std::to_string(i * 7919 % 1000),
                                 std::to_string(10700 + i * 7 % 2000),
                                 std::to_string(22000 + i % 7 * 1000),
                                 kPolarisationTexts[i % 8],
                                 kFecTexts[i % 6],
                                 std::to_string(i),
                                 "1",
                                 std::to_string(i % 45) + ".0",
                                 kEastWestTexts[i % 2],
                                 kDiseqcTexts[i % 5],
                                 kToneTexts[i % 3],
                                 std::to_string(i % 20),
                                 kSystemTexts[i % 2]};
    for (int col = 0; col < kColumnCount; ++col) table.setText(i, col, cells[col]);
  }
  return table;
}

// The working file in a folder of its own, removed at the end.
class WorkingFile {
 public:
  WorkingFile() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/quill-bench-XXXXXX";
    if (!::mkdtemp(folder.data())) std::abort();
    folder_ = folder;
    path_ = folder_ + "/tuning.tmp";
  }
  ~WorkingFile() {
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_, path_;
};

Selection block(int from, int count) {
  Selection s;
  for (int m = from; m < from + count; ++m) s.push_back(m);
  return s;
}

// One command as the editor runs it; `reset` puts the list back, untimed.
void runCommand(benchmark::State& state, const std::function<ListEdit(const ChannelTable&)>& command,
                bool reset = false) {
  WorkingFile file;
  const ChannelTable start = fullTable();
  ChannelTable table = start;
  EditHistory history;
  for (auto _ : state) {
    if (reset) {
      state.PauseTiming();
      applyListEdit(ListEdit{start, {}, true}, table);
      state.ResumeTiming();
    }
    history.begin(table);
    const ListEdit edit = command(table);
    applyListEdit(edit, table);
    const SaveResult saved = saveList(file.path(), table);
    if (!saved.ok()) state.SkipWithError("the working file could not be written");
    history.end(table);
    benchmark::DoNotOptimize(compactedSelection(edit.table, edit.selection));
  }
}

const Selection kTen = block(140, 10);

void BM_SaveAlone(benchmark::State& s) {
  runCommand(s, [](auto& t) { return ListEdit{t, {}, false}; });
}
void BM_MoveUp(benchmark::State& s) { runCommand(s, [](auto& t) { return moveUp(t, kTen); }); }
void BM_MoveDown(benchmark::State& s) { runCommand(s, [](auto& t) { return moveDown(t, kTen); }); }
void BM_MoveToMemory(benchmark::State& s) {
  runCommand(s, [](auto& t) { return moveToMemory(t, kTen, 7); });
}
void BM_DropBetweenRows(benchmark::State& s) {
  runCommand(s, [](auto& t) { return moveToGap(t, {3, 77, 150, 299}, 200); });
}
void BM_SortAllByName(benchmark::State& s) {
  runCommand(s, [](auto& t) { return sortEntries(t, {}, SortKey::Name, false); }, true);
}
void BM_SortAllByPosition(benchmark::State& s) {
  runCommand(s, [](auto& t) { return sortEntries(t, {}, SortKey::Position, true); }, true);
}
void BM_SetFieldOnAll(benchmark::State& s) {
  int input = 0;
  runCommand(s, [&](auto& t) {
    return setField(t, block(0, kEntryCount), EntryField::DiSEqC, FieldValue::chosen(++input % 5));
  });
}
void BM_DeleteTen(benchmark::State& s) {
  runCommand(s, [](auto& t) { return deleteEntries(t, kTen); }, true);
}
void BM_CopyAll(benchmark::State& s) {
  const ChannelTable table = fullTable();
  for (auto _ : s) benchmark::DoNotOptimize(copyEntries(table, block(0, kEntryCount)));
}
void BM_FindAll(benchmark::State& s) {
  const ChannelTable table = fullTable();
  for (auto _ : s) benchmark::DoNotOptimize(findEntries(table, "nnel 1"));
}
// 300 rows copied from a full list into an empty one: read, checked by the
// entry rules, inserted, saved.
void BM_Paste300Rows(benchmark::State& s) {
  const std::string text = copyEntries(fullTable(), block(0, kEntryCount));
  const ChannelTable empty;
  runCommand(s, [&](auto&) { return pasteEntries(empty, text, 0).edit; });
}

BENCHMARK(BM_SaveAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropBetweenRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortAllByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortAllByPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetFieldOnAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste300Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
