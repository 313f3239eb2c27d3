#pragma once

#include <functional>
#include <string>
#include <vector>

// One text of each record, in the records' order: the names of the mods, the scenes of the
// tracks, the files of the pace cars. member is a text member or an accessor of the record.
template <typename Record, typename Member>
std::vector<std::string> Column(const std::vector<Record>& records, Member member) {
    std::vector<std::string> column;
    column.reserve(records.size());
    for (const Record& record : records) {
        column.emplace_back(std::invoke(member, record));
    }
    return column;
}
