// Streaming a main firmware image (*.bin) to the meter's loader.
#pragma once

#include "meter_operation.h"

namespace quill {

class LinkUi;
class SerialLink;

// Called right after link.OpenPort(...); ok when the whole image went out and
// the meter greeted afterwards.
FirmwareReport UpdateMainFirmware(SerialLink& link, LinkUi& ui);

}  // namespace quill
