// The Linux DVB initial-scan tables: the dvbv5 form, sections "[NAME]" of
// "KEY = VALUE" lines, and the legacy one-line form "S 10719000 V 27500000 3/4".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "transponder.h"

namespace quill {

// Every transponder of the table in file order, and every line that is none
// (with its problem). `fileName` names them in `where`; the table gives no
// position, so the caller does.
std::vector<SourceTransponder> readDvbv5Table(std::string_view bytes, const std::string& fileName,
                                              const std::string& satellite, int positionTenths);

// The same, with at most `limit` transponders (limit > 0); `cut` tells
// whether the table holds more.
std::vector<SourceTransponder> readDvbv5Table(std::string_view bytes, const std::string& fileName,
                                              const std::string& satellite, int positionTenths, size_t limit,
                                              bool& cut);

}  // namespace quill
