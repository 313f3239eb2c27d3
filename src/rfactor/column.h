#pragma once

#include <string>
#include <vector>

// One text member of each record, in the records' order: the names of the mods, the scenes of
// the tracks, the files of the pace cars.
template <typename Record>
std::vector<std::string> Column(const std::vector<Record>& records, std::string Record::*member) {
    std::vector<std::string> column;
    column.reserve(records.size());
    for (const Record& record : records) {
        column.push_back(record.*member);
    }
    return column;
}
