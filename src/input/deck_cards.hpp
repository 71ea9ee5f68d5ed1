// The cards of a problem deck, described once: every field with its name (as
// the input echo shows it), its edit descriptor, units, the value a blank
// stands for, its meaning and the codes it takes; and every rule whose
// failure rejects a problem.  The reader reads each card through the layout
// built from these fields, --explain lists a deck field by field from them,
// and the tables of the deck reference (docs/deck.md) are generated from
// them, so that the three cannot tell different stories.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/fields.hpp"

namespace bent::deck {

enum class CardKind : unsigned char {
  Header,      // *B03, problem number and title
  DesignData,  // card 1
  Steel,       // card 2: column steel, slenderness, soil and piles
  Cap,         // cards 11, 12, ...: one per cap span
  Column,      // cards 21, 22, ...
  Footing,     // cards 31, 32, ... (only when footings are designed or investigated)
  Wind2,       // card 41: group II wind
  Wind3,       // card 42: group III wind
  Misc,        // card 43: miscellaneous forces
  LoadFirst,   // first card of a load list (51, or 61 of every live load case)
  LoadNext,    // further cards of a load list (52, 53, ... and 62, 63, ...)
};
constexpr int kCardKinds = 11;

// A code a field takes and what it means.  A code is one character or
// number ("D", "2"), a range of them ("1-7"), or "blank".
struct FieldCode {
  const char* code;
  const char* means;
};

struct CardField {
  const char* name;   // as the input echo shows it
  const char* edit;   // I2, F5.3, A1, ...
  const char* units;  // "" when the value has none
  const char* blank;  // what a blank field (or a value the reader replaces) stands for; "" when it is simply 0
  const char* means;  // what the field says
  std::span<const FieldCode> codes = {};
};

struct CardDescription {
  CardKind kind;
  const char* numbers;  // the card numbers in columns 1-2 ("*B03" for the header)
  const char* title;
  std::span<const CardField> fields;
};

const CardDescription& card(CardKind kind);
std::span<const CardDescription> all_cards();

// The layout the reader reads the card with: the edit descriptors of its
// fields in order.
const std::string& layout(CardKind kind);

// The columns of every field of the card (first column, width, decimals).
const std::vector<FieldSpan>& columns(CardKind kind);

// Index of the field of that name on the card (the first one), -1 if none.
int field_index(CardKind kind, std::string_view name);

// "columns 4-8" or "column 3".
std::string columns_text(const FieldSpan& f);

// ---------------------------------------------------------------------------
// The rules of the deck.  A card that breaks one rejects its problem.

enum class Rule : unsigned char {
  CardNumber,
  NotHeader,
  Cantilevers,
  Columns,
  LiveCases,
  SkewDegrees,
  SkewMinutes,
  SkewSeconds,
  MainSize,
  StirrupSize,
  MinimumSize,
  ColumnPhi,
  FlexurePhi,
  Cm,
  BetaD1,
  BetaD2,
  ReinforcementMode,
  Impact,
  LeftType,
  CantileverLength,
  FirstPoint,
  LeftFirstPoint,
  LeftPointOrder,
  CapDepth,
  CapWidth,
  HaunchLength,
  SpanLength,
  SpanReach,
  SameAsSpan,
  RightSameAs,
  RightReach,
  ColumnHeightDepth,
  ColumnType,
  ColumnWidth,
  Fixity,
  BarSize,
  TiedBars,
  SameAsColumn,
  FootingThickness,
  PileCount,
  PileCapacity,
  PiledPlan,
  SpreadPlan,
  PlanIncrement,
  ThicknessIncrement,
  PlanRatio,
  PlanRatioSum,
  SoilPressure,
  SameAsFooting,
  LoadValues,
};
constexpr int kRuleCount = static_cast<int>(Rule::LoadValues) + 1;

struct RuleText {
  Rule rule;
  CardKind card;      // the card the rule belongs to
  CardKind fieldCard; // the card of the field it names (card 2 for the footing's soil pressure)
  const char* field;  // the field it names, "" for the card as a whole
  const char* words;  // the rule, as a clause that can follow the field's value
};

const RuleText& rule(Rule r);
std::span<const RuleText> all_rules();

// Text of a value for messages and listings: integers as they are, reals as
// the shortest plain decimal that reads back to the same single-precision
// value (0.018, 4000, 0.0000065).
std::string number_text(float v);

}  // namespace bent::deck
