// Entries shared by the tests of the entry form and of its dialog: a sample,
// and entries made only of texts the program itself writes.
#pragma once

#include <string>
#include <vector>

namespace quilltest {

// The cells of one entry in grid column order.
using Cells = std::vector<std::string>;

inline const Cells kSampleEntry = {"Astra 1", "11778", "27500", "V",  "2/3", "1051", "1",
                                   "19.2",    "E",     "2",     "On", "6",   "DSS"};

inline const std::vector<Cells> kProgramWrittenEntries = {
    kSampleEntry,
    {"B", "10714", "22000", "V21", "7/8", "0", "65536", "-12.5", "W", "No", "Off", "19", "DVB"},
    {"C", "3800", "30000", "L21", "1/2", "9", "9", "200.0", "E", "4", "LNB", "0", "DVB"},
    {"D", "12000", "1", "H21", "5/6", "1", "2", "0.0", "W", "1", "On", "-1", "DSS"},
    {"E", "800", "0", "R21", "6/7", "1", "2", "0.0", "W", "3", "Off", "12", "DVB"},
    {"F", "11000", "5", "R", "3/4", "1", "2", "5.0", "E", "No", "On", "3", "DVB"},
    {"G", "11000", "5", "L", "2/3", "1", "2", "5.0", "E", "No", "On", "3", "DVB"},
    {"H", "11000", "5", "H", "2/3", "1", "2", "5.0", "E", "No", "On", "3", "DVB"},
};

}  // namespace quilltest
