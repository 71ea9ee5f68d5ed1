// Table sizes of the problem store.  Every table is indexed from 1 as the
// bent is numbered (column 1 is the leftmost, span 1 the left cantilever);
// element 0 of each dimension is unused.
#pragma once

namespace bent {

constexpr int kMaxCol = 8;        // columns (joints) and footings
constexpr int kMaxSpan = 9;       // cap spans: left cantilever, 7 interior, right cantilever
constexpr int kMaxPoint = 8;      // load points per span
constexpr int kMaxLive = 25;      // live load cases
constexpr int kMaxLoad = 36;      // values in one load list
constexpr int kMaxWind = 5;       // wind cases per group
constexpr int kBarGroups = 4;     // bar groups of a column card
constexpr int kListSlots = 25;    // slots of a ranked critical list

}  // namespace bent
