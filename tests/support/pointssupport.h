#pragma once

#include "points/pointstable.h"

#include <string>
#include <utility>
#include <vector>

// Points tables in tests: rows as label/points pairs, for comparisons with readable failure
// output, and tables built from such pairs.
using RowList = std::vector<std::pair<std::string, std::string>>;

inline RowList Pairs(const std::vector<PointsRow>& rows) {
    RowList result;
    for (const PointsRow& row : rows) {
        result.emplace_back(row.PositionLabel, row.PointsText);
    }
    return result;
}

inline PointsTable TableWith(const RowList& rows, int pole, int fastestLap) {
    PointsTable table;
    for (const auto& [label, points] : rows) {
        table.Rows.push_back({label, points});
    }
    table.SetPolePositionPoints(pole);
    table.SetFastestLapPoints(fastestLap);
    return table;
}
