#pragma once

#include "points/pointstable.h"

#include <ostream>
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

// What a loaded table holds, compared in one go: the rows, the pole position and the fastest
// lap points.
struct TableValues {
    RowList Rows;
    int Pole = 0;
    int FastestLap = 0;
    bool operator==(const TableValues&) const = default;
};

inline TableValues ValuesOf(const PointsTable& table) {
    return {Pairs(table.Rows), table.PolePositionPoints(), table.FastestLapPoints()};
}

inline void PrintTo(const TableValues& values, std::ostream* os) {
    *os << "rows {";
    for (const auto& [label, points] : values.Rows) {
        *os << " \"" << label << "\" = \"" << points << "\"";
    }
    *os << " }, pole " << values.Pole << ", fastest lap " << values.FastestLap;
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
