#pragma once

#include "points/pointstable.h"

#include <string>
#include <vector>

// The table rows of an edited grid of keys and values, in grid order. Each row keeps its key; a
// key that repeats an earlier one (ignoring case as the locale sees it) takes the value of the
// first row with that key. Runs in time linear in the rows.
std::vector<PointsRow> RowsFromEditedGrid(const std::vector<std::string>& keys,
                                          const std::vector<std::string>& values);
