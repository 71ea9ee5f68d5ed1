// What the design-load stage lays out along the cap for the readers after
// it: the rows of the CAP MOMENTS AND SHEARS table (every load point and the
// faces of the columns between them, left to right) and where each record
// of the cap deck stands, one per cap point and column in the deck's order
// (the cap design's points capd.pt[1 .. npoints] follow the same order).
// Positions along the cap are in capp.X and colp.X.
//
// The rows belong to the current problem once the stage has run
// (Store::reached at DesignLoads or beyond); the deck points only when it
// wrote the cap deck (decks.capWritten).
#pragma once

#include "store/cap_data.hpp"
#include "store/limits.hpp"

namespace bent {

constexpr int kMaxCapRows = kMaxSpan * kMaxPoint + 2 * kMaxCol;

// One row of the cap moments table.  A point's number skips the column-top
// values of the load list.
struct CapStation {
  enum Kind : unsigned char { Point, LeftFace, RightFace };
  Kind kind = Point;
  int number = 0;     // point number (points)
  int sp = 0, j = 0;  // span and point (points)
  int c = 0;          // column (faces)
};

// Where one cap deck record stands: at load point (sp, j), or at column c
// over both its faces (sp = j = 0).  Its design values are those the cap
// design read (capd.pt, same index).
struct CapDesignPoint {
  char label[3] = {' ', ' ', ' '};  // "P 7", "C 2"
  int sp = 0, j = 0, c = 0;
};

struct CapStations {
  int nrows = 0;
  CapStation row[kMaxCapRows];
  int npoints = 0;
  CapDesignPoint pt[kMaxCapPoints + 1];  // pt[1 .. npoints], deck order
};

}  // namespace bent
