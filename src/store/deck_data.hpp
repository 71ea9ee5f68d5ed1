// The design card deck: the records the design-load stage writes for the
// cap, column and footing design stages, which read them back with the same
// layouts (deck.hpp holds the layouts, the writers and the readers).
#pragma once

#include <string>
#include <vector>

namespace bent {

// One fixed-column record.  Every value that fits its field sits in the
// record's own columns.  A value too large for its field would be written
// as asterisks, which no reader can take back; such a field is left as
// asterisks in `text` and the value is kept beside it, written with the same
// edit descriptor in as many positions as it needs (same decimals, so the
// design stage receives exactly what a wide enough field would give).
struct DeckRecord {
  struct Wide {
    int column = 0;     // first column of the field in the record (1-based)
    int width = 0;      // width of the field in the record
    std::string field;  // the value written wide enough
  };
  std::string text;        // the record, blank-filled to the deck's record length
  std::vector<Wide> wide;  // fields whose value did not fit (usually none)
};

using Deck = std::vector<DeckRecord>;  // record r of the deck is deck[r - 1]

struct DesignDecks {
  Deck cap;      // 75-character records; header first, then one per cap point and column
  Deck column;   // 70-character records; column count, then 4 per section
  Deck footing;  // 104-character records; header, then per footing its record and loads
  // Every footing's own load combinations (footing deck layout, ownLoads
  // records per footing, footings in order), written when a footing is
  // designed once for others: each of them is investigated under its own.
  Deck footingOwn;
  int ownLoads = 0;
  // Which decks the current problem wrote.  A deck the problem does not write
  // keeps the previous problem's records; its flag says not to read them.
  // capWritten stays false for a cap design request on a bent without a cap
  // (one column, no cantilever): the cap design is then skipped.
  bool capWritten = false;
  bool columnWritten = false;
  bool footingWritten = false;
};

}  // namespace bent
