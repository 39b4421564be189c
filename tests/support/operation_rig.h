// One editor-side set-up for a meter operation on the virtual clock: a fresh
// current folder, the simulated meter, the link on COM1 and a recording UI.
#pragma once

#include <string>
#include <vector>

#include "meter_model.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "simulated_meter.h"
#include "temp_folder.h"
#include "virtual_event_host.h"

namespace quilltest {

struct OperationRig {
  explicit OperationRig(const quill::sim::MeterOptions& options = {})
      : meter(host, options), link(host, ui, [this] { return meter.makePort(); }) {}

  std::string file(const std::string& name) const { return dir.file(name); }

  // The meter's command lines, blank ones left out.
  std::vector<std::string> commands() {
    std::vector<std::string> out;
    for (const std::string& c : meter.model().commands())
      if (!c.empty()) out.push_back(c);
    return out;
  }

  CurrentTempFolder dir{"quill-ops"};
  quill::VirtualEventHost host;
  RecordingUi ui;
  SimulatedMeter meter;
  quill::SerialLink link;
};

}  // namespace quilltest
