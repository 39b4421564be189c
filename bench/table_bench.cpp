// Figures for a full list of 300 entries. The write-and-reload cycle is what
// every Ok of the entry dialog costs, minus the disk.
#include <benchmark/benchmark.h>

#include <string>

#include "channel_table.h"
#include "csv_list.h"
#include "full_table.h"
#include "list_check.h"
#include "list_reader.h"
#include "list_writer.h"
#include "text_export.h"

namespace {

void BM_LoadFullList(benchmark::State& state) {
  const std::string bytes = quill::serializeList(quillbench::fullTable());
  quill::ChannelTable table;
  for (auto _ : state) {
    quill::LoadResult result = quill::loadListFromBytes(bytes, table);
    benchmark::DoNotOptimize(result.entries);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadFullList)->Unit(benchmark::kMicrosecond);

void BM_WriteAndReloadFullList(benchmark::State& state) {
  quill::ChannelTable table = quillbench::fullTable();
  for (auto _ : state) {
    const std::string bytes = quill::serializeList(table);
    quill::LoadResult result = quill::loadListFromBytes(bytes, table);
    benchmark::DoNotOptimize(result.entries);
  }
}
BENCHMARK(BM_WriteAndReloadFullList)->Unit(benchmark::kMicrosecond);

void BM_ExportFullList(benchmark::State& state) {
  const quill::ChannelTable table = quillbench::fullTable();
  for (auto _ : state) {
    std::string text = quill::exportText(table);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ExportFullList)->Unit(benchmark::kMicrosecond);

// Every row of an import goes through the entry dialog's commit and the
// writer twice over (the change report), so it costs more than a load.
void BM_CsvExportFullList(benchmark::State& state) {
  const quill::ChannelTable table = quillbench::fullTable();
  for (auto _ : state) {
    std::string csv = quill::exportCsv(table);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_CsvExportFullList)->Unit(benchmark::kMicrosecond);

void BM_CsvImportFullList(benchmark::State& state) {
  const std::string csv = quill::exportCsv(quillbench::fullTable());
  for (auto _ : state) {
    quill::CsvImport result = quill::importCsv(csv);
    benchmark::DoNotOptimize(result.entries);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_CsvImportFullList)->Unit(benchmark::kMicrosecond);

void BM_CheckFullList(benchmark::State& state) {
  const std::string bytes = quill::serializeList(quillbench::fullTable());
  for (auto _ : state) {
    quill::ListCheck check = quill::checkListBytes(bytes);
    benchmark::DoNotOptimize(check.findings.size());
  }
}
BENCHMARK(BM_CheckFullList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
