/*
 * Builds the rows in one pass, looking up each key's value through a map of upper-cased keys.
 */
#include "points/editedrows.h"

#include "platform/compare.h"

#include <cstddef>
#include <unordered_map>

std::vector<PointsRow> RowsFromEditedGrid(const std::vector<std::string>& keys,
                                          const std::vector<std::string>& values) {
    std::vector<PointsRow> rows;
    rows.reserve(keys.size());
    // The first row of each key, by the key's case-blind form.
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An existing entry stays as it is: with keys "a", "b", "A" the third row gets owner 0.
        const std::size_t owner = first.try_emplace(UpperLocale(keys[i]), i).first->second;
        // An owner past the end of a shorter values list gives empty text.
        rows.push_back({keys[i], owner < values.size() ? values[owner] : std::string()});
    }
    return rows;
}
