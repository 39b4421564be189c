// Figures for a full list of 300 entries. The write-and-reload cycle is what
// every Ok of the entry dialog costs, minus the disk.
#include <benchmark/benchmark.h>

#include <string>

#include "channel_table.h"
#include "list_reader.h"
#include "list_writer.h"
#include "text_export.h"

namespace {

quill::ChannelTable fullTable() {
  using namespace quill;
  ChannelTable table;
  table.setDescription("Benchmark list");
  for (int row = 1; row <= kEntryCount; ++row) {
    const char* cells[] = {"Channel name 16ch", "11778", "27500", "V21", "3/4", "1051", "1",
                           "19.2", "E", "2", "On", "12", "DVB"};
    for (int col = 0; col < kColumnCount; ++col) table.setCell(col, row, cells[col]);
    table.setCell(ColFreq, row, std::to_string(10700 + row));
  }
  return table;
}

void BM_LoadFullList(benchmark::State& state) {
  const std::string bytes = quill::serializeList(fullTable());
  quill::ChannelTable table;
  for (auto _ : state) {
    quill::LoadResult result = quill::loadListFromBytes(bytes, table);
    benchmark::DoNotOptimize(result.entries);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadFullList)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReloadFullList(benchmark::State& state) {
  quill::ChannelTable table = fullTable();
  for (auto _ : state) {
    const std::string bytes = quill::serializeList(table);
    quill::LoadResult result = quill::loadListFromBytes(bytes, table);
    benchmark::DoNotOptimize(result.entries);
  }
}
BENCHMARK(BM_WriteAndReloadFullList)->Unit(benchmark::kMicrosecond);

void BM_ExportFullList(benchmark::State& state) {
  const quill::ChannelTable table = fullTable();
  for (auto _ : state) {
    std::string text = quill::exportText(table);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ExportFullList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
