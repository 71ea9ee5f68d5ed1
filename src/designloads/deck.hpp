// The three design decks: record layouts, the writers the design-load stage
// uses and the readers the cap, column and footing design stages use.
//
// A record is written through its write layout and read back through its
// read layout.  Where the writer puts a literal digit the reader takes a
// number (record type digits, the column load source and axis flags), and
// where the writer puts two fields the reader may take one (the cap point
// label: letter and two-digit number read as one three-character label), or
// read an integer with implied decimals (the footing wind code 10n + m, read
// as n.m; the column number read as a real).
//
// Every reader takes the deck and a 1-based record number and returns false
// when the record does not exist or a field cannot be read; the fields read
// before a faulty one are filled, the others keep their values.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "store/deck_data.hpp"
#include "store/frame_data.hpp"
#include "io/fields.hpp"

namespace bent {

// Record lengths.
constexpr int kCapRecLen = 75;
constexpr int kColumnRecLen = 70;
constexpr int kFootingRecLen = 104;

// ---------------------------------------------------------------------------
// Layouts.

inline constexpr std::string_view kCapHeaderLayout = "(I2,2F6.3,2F5.3,F4.1,3F4.2,6I2,F4.2,F4.0,F6.0,I2)";
inline constexpr std::string_view kCapPointWrite = "(A1,I2,4F10.3,2F9.3,2F7.3)";
inline constexpr std::string_view kCapPointRead = "(A3,4F10.3,2F9.3,2F7.3)";

inline constexpr std::string_view kColumnCountLayout = "(I2)";
inline constexpr std::string_view kColumnOptionLayout = "(A1,1X,A1)";
inline constexpr std::string_view kColumnMaterialLayout = "(2F6.2,2F6.3,2F4.2,2F5.4,F5.2,F6.3,2F6.0,F5.4)";
inline constexpr std::string_view kColumnReinfWrite = "(I1,I3,I2,F5.3,4(I3,I2,5X))";
inline constexpr std::string_view kColumnReinfRead = "(I1,I3,I2,F5.3,4(I3,I2,F5.3))";
inline constexpr std::string_view kColumnLoadWrite = "('3',I2,'11')";
inline constexpr std::string_view kColumnLoadRead = "(I1,I2,I1,I1)";

inline constexpr std::string_view kFootingHeaderWrite =
    "('1',F4.1,2(F5.3,F6.3),I2,F4.3,F6.3,F5.3,2F4.2,F5.3,F6.3,F7.3,F7.3)";
inline constexpr std::string_view kFootingHeaderRead =
    "(I1,F4.1,2(F5.3,F6.3),I2,F4.3,F6.3,F5.3,2F4.2,F5.3,F6.3,F7.3,F7.3)";
inline constexpr std::string_view kFootingWrite = "('2',A1,6F6.3,I2,I1,7F6.3,I3,I2)";
inline constexpr std::string_view kFootingRead = "(I1,A1,6F6.3,I2,I1,7F6.3,I3,I2)";
inline constexpr std::string_view kFootingLoadWrite = "('3',A1,A4,I2,4A1,2(F9.3,F10.3,F8.3,F10.3,F8.3),I2)";
inline constexpr std::string_view kFootingLoadRead = "(I1,A1,A4,F2.1,4A1,2(F9.3,F10.3,F8.3,F10.3,F8.3),F2.0)";

// ---------------------------------------------------------------------------
// Record contents.  Stresses in ksi, moments in kip-feet, forces in kips,
// cap dimensions in feet, column section dimensions in inches.

// Cap deck, record 1.
struct CapHeader {
  int NREC = 0;  // point records that follow (cap points plus columns)
  float FY = 0, FS = 0, FPC = 0, FC = 0;
  float N = 0;   // modular ratio
  float TOPCL = 0, DINCR = 0, MINSSP = 0;
  int MINSZ = 0, MINNO = 0, MAINSZ = 0, MAXTOP = 0, MAXBOT = 0, STRSZ = 0;
  float BOTCL = 0, Z = 0, ES = 0;
  int lines = 0;  // report lines already used on the page by the cap moments table
};

// Cap deck, records 2 .. NREC+1: one cap point ("P") or the cap at a column ("C").
struct CapPoint {
  char label[3] = {' ', ' ', ' '};  // letter and right-justified number, e.g. "P 7", "C 2"
  float MPOS = 0, MNEG = 0;         // design positive and negative moments
  float UPOS = 0, UNEG = 0;         // unfactored group I moments
  float VL = 0, VR = 0;             // design shears left and right
  float width = 0, depth = 0;       // cap width and depth at the point, feet
};

// Column deck, per section (top, then bottom, of every column): four records.
struct ColumnOption {
  char option = ' ';  // 'D' design, 'I' investigate
  char type = ' ';    // 'R' circular, 'S' spiral, 'T' tied
};

struct ColumnMaterial {
  float B = 0, D = 0;        // section width and depth, inches
  float FPC = 0, FY = 0;
  float PHIC = 0, PHIF = 0;  // capacity reduction factors, compression and flexure
  float MINP = 0, MAXP = 0;  // steel ratios
  float CLSP = 0;            // minimum clear spacing of bars
  float FPPC = 0;            // intensity of the stress block, 0.85 F'C
  float EC = 0, ES = 0, STRAIN = 0;
};

struct ColumnReinf {
  int mode = 0;    // 1 or 2
  int total = 0;   // bars of the section (investigation, mode 1)
  int size = 0;    // their bar size
  float CLEAR = 0;
  int nbars[5] = {};    // faces 1 .. 4 (element 0 unused)
  int sizes[5] = {};
  float cover[5] = {};  // read only; the writer leaves these columns blank
};

struct ColumnLoad {
  int source = 0;  // 3: the section's critical column load list
  int count = 0;   // load combinations of the section
  int axis1 = 0;   // moments about the first axis present
  int axis2 = 0;   // moments about the second axis present
};

// Footing deck, record type 1.
struct FootingHeader {
  int type = 0;
  float N = 0, FPC = 0, FY = 0, FC = 0, FS = 0;
  int nftg = 0;  // number of footings (columns)
  float SOILWT = 0, ALLSP = 0, EDGE = 0, MINPSP = 0, MAXPSP = 0, RBCLR = 0, PDEPTH = 0, PILCAP = 0, PILUPL = 0;
};

// Footing deck, record type 2, one per footing.
struct FootingRec {
  int type = 0;
  char FTYPE = ' ';      // 'S' spread, 'P' pile
  float B = 0, D = 0, T = 0;
  float CB = 0, CD = 0;  // column width (0 for a circular column) and depth at its bottom
  float SHT = 0;
  int NP = 0, SYM = 0;
  float BP = 0, DP = 0, DELB = 0, DELD = 0, DELT = 0, RBD = 0, RDB = 0;
  int nloads = 0;  // type-3 records that follow (none when FSAME is not 0)
  int FSAME = 0;
};

// Footing deck, record type 3, one per load combination of a footing.
struct FootingLoad {
  int type = 0;
  char group = ' ';
  char LLID[4] = {' ', ' ', ' ', ' '};
  float wind = 0;  // wind case n and direction m as n.m
  char R = ' ', ES = ' ', CF = ' ', SF = ' ';
  float PS = 0, MTS = 0, VTS = 0, MLS = 0, VLS = 0;  // service loads
  float PF = 0, MTF = 0, VTF = 0, MLF = 0, VLF = 0;  // factored loads
  float column = 0;  // column whose combination this is
};

// ---------------------------------------------------------------------------
// Generic record writing and reading (values that overflow their field are
// carried wide, see DeckRecord).

DeckRecord make_record(std::string_view layout, std::span<const Val> vals, int length);
bool read_record(const DeckRecord& rec, std::string_view layout, std::span<const Target> targets);
inline bool read_record(const DeckRecord& rec, std::string_view layout, std::initializer_list<Target> targets) {
  return read_record(rec, layout, std::span<const Target>(targets.begin(), targets.size()));
}

// Record r (1-based) of a deck, or nullptr when the deck has no such record.
const DeckRecord* deck_record(const Deck& deck, int r);

// ---------------------------------------------------------------------------
// Writers (append one record).

void put_cap_header(Deck& deck, const CapHeader& h);
void put_cap_point(Deck& deck, char letter, int number, const CapPoint& p);  // p.label not used

void put_column_count(Deck& deck, int ncol);
void put_column_option(Deck& deck, char option, char type);
void put_column_material(Deck& deck, const ColumnMaterial& m);
void put_column_reinf(Deck& deck, const ColumnReinf& r);  // covers not written
void put_column_load(Deck& deck, int count);

void put_footing_header(Deck& deck, const FootingHeader& h);  // h.type not used
void put_footing(Deck& deck, const FootingRec& f);            // f.type not used
void put_footing_load(Deck& deck, const ComboTag& tag, const FootingSlot& s, int column);

// ---------------------------------------------------------------------------
// Readers.

bool read_cap_header(const Deck& deck, int r, CapHeader& h);
bool read_cap_point(const Deck& deck, int r, CapPoint& p);

bool read_column_count(const Deck& deck, int r, int& ncol);
bool read_column_option(const Deck& deck, int r, ColumnOption& o);
bool read_column_material(const Deck& deck, int r, ColumnMaterial& m);
bool read_column_reinf(const Deck& deck, int r, ColumnReinf& x);
bool read_column_load(const Deck& deck, int r, ColumnLoad& l);

bool read_footing_header(const Deck& deck, int r, FootingHeader& h);
bool read_footing(const Deck& deck, int r, FootingRec& f);
bool read_footing_load(const Deck& deck, int r, FootingLoad& l);

}  // namespace bent
