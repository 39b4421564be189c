// One editor-side set-up for a meter operation on the virtual clock: a fresh
// current folder, the simulated meter, the link on COM1 and a recording UI.
#pragma once

#include <string>
#include <vector>

#include "meter_model.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "simulated_meter.h"
#include "temp_dir.h"
#include "virtual_event_host.h"

namespace quill {

struct OperationRig {
  explicit OperationRig(const sim::MeterOptions& options = {})
      : meter(host, options), link(host, ui, [this] { return meter.makePort(); }) {}

  std::string file(const std::string& name) const { return dir.path() + "/" + name; }

  // The meter's command lines, blank ones left out.
  std::vector<std::string> commands() {
    std::vector<std::string> out;
    for (const std::string& c : meter.model().commands())
      if (!c.empty()) out.push_back(c);
    return out;
  }

  TempDir dir;
  InFolder inDir{dir.path()};
  VirtualEventHost host;
  RecordingUi ui;
  SimulatedMeter meter;
  SerialLink link;
};

// What an XMODEM receiver keeps of `data`: the data, one 0x1A and zeros up to
// the block end, or a whole 0x1A block after data that fills its last block.
inline std::vector<uint8_t> WithXmodemPadding(const std::string& data) {
  std::vector<uint8_t> out(data.begin(), data.end());
  out.push_back(0x1A);
  while (out.size() % 128 != 0) out.push_back(0);
  return out;
}

}  // namespace quill
