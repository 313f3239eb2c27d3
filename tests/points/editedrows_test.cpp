/*
 * Checks how a grid's parallel lists of keys and values become points rows when keys repeat. Small
 * grids are compared whole, with labels and points flattened into string pairs, and a grid of
 * 50000 distinct keys is sampled.
 */
#include "points/editedrows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs AsPairs(const std::vector<PointsRow>& rows) {
    Pairs pairs;
    for (const PointsRow& row : rows) {
        pairs.emplace_back(row.PositionLabel, row.PointsText);
    }
    return pairs;
}

TEST(RowsFromEditedGrid, EachKeyTakesTheValueOfItsFirstRowIgnoringCase) {
    const struct {
        Pairs Grid;
        // In the locale case the third key "X" matches "x" and takes its "1" in place of "3", yet
        // its label stays "X": only the value is shared.
        Pairs Rows;
    } cases[] = {
        {{}, {}},
        {{{"1", "10"}, {"2", "8"}, {"3", "6"}}, {{"1", "10"}, {"2", "8"}, {"3", "6"}}},
        {{{"1", "10"}, {"1", "8"}}, {{"1", "10"}, {"1", "10"}}},
        // Case as the locale sees it, a-umlaut and A-umlaut in code page 1252 included.
        {{{"x", "1"}, {"\xE4", "2"}, {"X", "3"}, {"\xC4", "4"}},
         {{"x", "1"}, {"\xE4", "2"}, {"X", "1"}, {"\xC4", "2"}}},
        // Empty keys are keys too; blanks count.
        {{{"", "5"}, {"", "7"}, {" 1", "9"}, {"1", "4"}},
         {{"", "5"}, {"", "5"}, {" 1", "9"}, {"1", "4"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> keys;
        std::vector<std::string> values;
        for (const auto& [key, value] : c.Grid) {
            keys.push_back(key);
            values.push_back(value);
        }
        EXPECT_EQ(AsPairs(RowsFromEditedGrid(keys, values)), c.Rows);
    }
}

TEST(RowsFromEditedGrid, ManyDistinctKeysKeepTheirOwnValues) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (int i = 0; i < 50000; ++i) {
        keys.push_back(std::to_string(i + 1));
        values.push_back(std::to_string(50000 - i));
    }
    const std::vector<PointsRow> rows = RowsFromEditedGrid(keys, values);
    ASSERT_EQ(rows.size(), keys.size());
    // The size check above keeps both indexes in range. Steps of 997 visit 51 rows, from 0 to
    // 49850; row 997 must hold "998" and "49003".
    for (std::size_t i = 0; i < rows.size(); i += 997) {
        EXPECT_EQ(rows[i].PositionLabel, keys[i]);
        EXPECT_EQ(rows[i].PointsText, values[i]);
    }
}

} // namespace
