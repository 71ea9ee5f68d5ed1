/*
 * Describes every card of a bent deck as constant tables: for each card kind, its fields with
 * their edit descriptors, units, default wording, meanings and code lists, and one sentence for
 * each input rule with the field it checks. The reader's error and warning sentences draw field
 * names, units, card numbers and column spans from here, and all_cards and all_rules hand out the
 * whole tables. card() and rule() index kCards and kRuleTexts directly, so compile-time checks
 * hold both tables to the order of CardKind and Rule. The comma-joined layout of each card and its
 * field spans are built once, on the first call that needs them, and shared by every later call.
 */
#include "input/deck_cards.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace bent::deck {

namespace {

// ---------------------------------------------------------------------------
// Codes.

constexpr FieldCode kCapOption[] = {
    {"blank", "the cap is not designed"},
    {"D", "design the cap: bars of both faces, stirrups, deepening where needed"},
};
// Codes of COLOPT on card 1; the blank code also means the column cards' bar groups go unchecked.
constexpr FieldCode kColumnOption[] = {
    {"blank", "the columns are not designed (their bar groups are not checked)"},
    {"D", "design the column bars"},
    {"I", "investigate the bars punched on the column cards"},
};
// Codes of FTGOPT on card 1; with a blank code the deck carries no footing cards (31, 32, ...).
constexpr FieldCode kFootingOption[] = {
    {"blank", "the footings are not designed, and the deck has no footing cards"},
    {"D", "design the footings: plan, thickness, bars, piles"},
    {"I", "investigate the footings as punched"},
};
// METHOD on card 1: a blank reads as L, which matches the "L" default text of that field.
constexpr FieldCode kMethod[] = {
    {"S", "service load design"},
    {"L", "load factor design"},
    {"blank", "load factor design"},
};
// NO. CAN on card 1: 1 means a left cantilever only, so a single cantilever is always the first
// cap card.
constexpr FieldCode kCantilevers[] = {
    {"0", "no cantilever"},
    {"1", "a left cantilever only"},
    {"2", "both cantilevers"},
};
// R MODE on card 2: mode 0 depends on the column type T of each column card, so it resolves per
// column rather than once per deck.
constexpr FieldCode kReinforcementMode[] = {
    {"0", "as 2 for tied columns, as 1 for the others"},
    {"1", "bars counted around the section"},
    {"2", "bars counted face by face"},
};
// "I P" on card 2: only P asks for the MEMBER PROPERTIES tables.
constexpr FieldCode kPrint[] = {
    {"P", "print the MEMBER PROPERTIES tables"},
    {"blank", "do not print them"},
};
// Span type C on a cap card. The codes 1 and 2-7 copy an earlier span mirrored and leave the
// punched values unused; the SameAsSpan and RightSameAs rules limit which of them each span may
// use.
constexpr FieldCode kSpanType[] = {
    {"C", "constant section"},
    {"L", "straight haunches (interior span) or taper (cantilever)"},
    {"P", "parabolic haunches or taper"},
    {"1", "right cantilever: same as the left cantilever, mirrored; the values punched are not used"},
    {"2-7", "interior span: same as that earlier interior span, mirrored; the values punched are not used"},
};
constexpr FieldCode kColumnSection[] = {
    {"C", "constant section"},
    {"V", "variable section: DT, BT at the top, DB, BB at the bottom (rectangular columns)"},
    {"1-7", "same as that earlier column with the batter mirrored; only P of this card is used"},
};
// Column type T; for R the DT and BT fields hold two diameters, not a depth and a width.
constexpr FieldCode kColumnType[] = {
    {"R", "round: DT the outer diameter, BT the inner one (0 for a solid column)"},
    {"S", "spiral, rectangular"},
    {"T", "tied, rectangular"},
};
// S/P of a footing card; a copy code 1-7 takes the whole earlier footing.
constexpr FieldCode kFootingType[] = {
    {"S", "spread footing"},
    {"P", "pile footing"},
    {"1-7", "same as that earlier footing; the values punched are not used"},
};
// SYM. on a footing card; codes 1 and 3 affect only pile design.
constexpr FieldCode kSymmetry[] = {
    {"0", "none"},
    {"1", "pile design: both pile spacings grow together"},
    {"2", "the footing is turned 90 degrees for the design (the report says so)"},
    {"3", "pile design: spacings adjusted so that the pile group reaches equally far both ways"},
};
// STD. WIND on cards 41 and 42: 1 replaces the punched superstructure intensities with the
// standard ones listed.
constexpr FieldCode kStandardWind[] = {
    {"0", "the intensities punched"},
    {"1", "the standard intensities: 50/0, 44/6, 41/12, 33/16, 17/19 psf"},
};
// LL STD. WIND on card 42: the same choice for the wind on the live load, in lb/ft.
constexpr FieldCode kStandardLiveWind[] = {
    {"0", "the intensities punched"},
    {"1", "the standard intensities: 100/0, 88/12, 82/24, 66/32, 34/38 lb/ft"},
};

// ---------------------------------------------------------------------------
// Cards.

constexpr CardField kHeader[] = {
    {"deck mark", "A4", "", "", "*B03: this card starts a problem"},
    {"PROB. NO.", "A4", "", "", "problem number, as text: printed in the banner and the error lines"},
    {"TITLE", "A72", "", "", "title, centred in the banner"},
};

// Card 1. Each entry holds the name, the edit descriptor, the units, the default in words (text
// only, applied nowhere in this file), the meaning and, where present, the code table. Units of
// "#" or "bars" are counts, so the reader writes no unit after their values.
constexpr CardField kDesignData[] = {
    {"CN", "I2", "", "not allowed", "card number: 1"},
    {"CAPOPT", "A1", "", "", "cap design option (first letter under DESIGN OPTIONS)", kCapOption},
    {"COLOPT", "A1", "", "", "column design option", kColumnOption},
    {"FTGOPT", "A1", "", "", "footing design option", kFootingOption},
    {"METHOD", "A1", "", "L", "design method", kMethod},
    {"NO. CAN", "I1", "", "", "number of cantilevers of the cap", kCantilevers},
    {"NO. COL", "I2", "", "", "number of columns, 1 to 8"},
    {"NO. LLC", "I2", "", "", "number of live load cases, 1 to 25"},
    {"SKEW D", "I2", "deg", "", "skew angle: degrees, at most 90"},
    {"SKEW M", "I2", "min", "", "skew angle: minutes, at most 59"},
    {"SKEW S", "I2", "sec", "", "skew angle: seconds, at most 59"},
    {"F'C", "F4.0", "psi", "3000.", "concrete strength"},
    {"FC", "F4.0", "psi", "0.4 F'C", "allowable concrete stress"},
    {"N", "F2.0", "", "ES/EC", "modular ratio"},
    {"FY", "F5.0", "psi", "40000.", "yield strength of the bars"},
    {"FS", "F5.0", "psi", "20000.", "allowable steel stress"},
    {"EC", "F4.0", "ksi", "57.619 times the square root of F'C in psi", "modulus of the concrete"},
    {"ES", "F5.0", "ksi", "29000.", "modulus of the steel"},
    {"CONC. STRAIN", "F4.4", "", "0.003", "ultimate concrete strain"},
    {"Z FACT", "F3.0", "kips/in", "170.", "crack control factor z"},
    {"MAIN SIZE", "I2", "#", "11 (also for 1 or less)", "cap main bar size: 2 to 11, 14 or 18"},
    {"STR SIZ", "I2", "#", "5 (also for 1 or less)", "cap stirrup size, at most 11"},
    {"MAX TOP", "I2", "bars", "6", "most bars in the top layer of the cap"},
    {"MAX BOT", "I2", "bars", "6", "most bars in the bottom layer of the cap"},
    {"MIN SIZE", "I2", "#", "MAIN SIZE (also for 1 or less)", "smallest cap bar: 2 to 11, 14 or 18"},
    {"MIN NO.", "I2", "bars", "2 (also for 1 or less); stays 0 when MIN SIZE is punched above 1",
     "fewest bars in a layer of the cap"},
    {"TOP CL.", "F3.2", "in", "2.0", "clear cover of the top bars of the cap"},
    {"MIN S.SP", "F3.2", "in", "3.0", "smallest stirrup spacing"},
    {"DEPTH INCR.", "F3.2", "in", "3.0 when the cap is designed", "step by which the cap deepens where a section is too small"},
    {"BOT CL.", "F3.2", "in", "TOP CL.", "clear cover of the bottom bars of the cap"},
};

// Card 2. ALL.S.P. and ALL.PILE CAPACITY sit here but are checked by footing rules, so a broken
// footing rule quotes this card's text, read as "ALL.S.P. of card 2, in columns ...".
constexpr CardField kSteel[] = {
    {"CN", "I2", "", "not allowed", "card number: 2"},
    {"MIN.P", "F3.2", "%", "1.0", "least steel ratio of a column"},
    {"MAX.P", "F3.2", "%", "8.0", "greatest steel ratio of a column"},
    {"CL.SP.", "F3.2", "in", "2.25", "least clear spacing of column bars (and never less than 1.5 bar diameters)"},
    {"CLEAR", "F4.3", "in", "4.0", "clear cover of the column bars"},
    {"R MODE", "I1", "", "", "how the bar groups of the column cards count bars", kReinforcementMode},
    {"KL COEF", "F3.2", "", "2.0", "effective length coefficient of the columns along the bridge"},
    {"OC", "F3.2", "", "0.35 under service load design; 0 (by column type) under load factor design",
     "capacity reduction factor of the columns, at most 1"},
    {"OF", "F3.2", "", "0.9 under load factor design, 0.35 under service load design",
     "capacity reduction factor in flexure, at most 1"},
    {"CM", "F3.2", "", "1.0 for a single column when exactly 0", "moment gradient factor Cm, at most 1"},
    {"BD1", "F3.2", "", "1.0", "first creep factor beta-d, at most 1"},
    {"BD2", "F3.2", "", "none: only BD1 is used", "second creep factor beta-d, at most 1"},
    {"IMPACT", "F4.2", "%", "", "impact of the live load cases, more than -100"},
    {"SOIL WT", "F3.3", "kcf", "0.11", "unit weight of the soil over the footings"},
    {"ALL.S.P.", "F5.3", "ksf", "", "allowable soil pressure; needed to design spread footings"},
    {"MIN PL SP", "F3.2", "ft", "2.5", "least pile spacing"},
    {"MAX PL SP", "F3.2", "ft", "5.0", "greatest pile spacing"},
    {"EDGE DIST", "F4.3", "ft", "1.25", "distance from the outer piles to the edge of the pile cap"},
    {"PILE DEPTH", "F5.3", "ft", "1.0", "embedment of the piles in the pile cap"},
    {"REBAR CLEAR", "F4.3", "in", "3.0", "clear cover of the footing bars"},
    {"ALL.PILE CAPACITY", "F6.3", "kips", "", "allowable pile load; needed to design pile footings"},
    {"ALL.PILE UPLIFT", "F5.3", "kips", "", "smallest pile load allowed, tension negative: -10. allows 10 kips of tension"},
    {"I P", "A1", "", "", "intermediate printing", kPrint},
};

// Cap span card: CN (I2), C (A1) and fifteen F5.3 fields, 78 columns in all. XB2 to XB8 are
// spacings from the previous point, so a blank or zero XB2 leaves a span with one load point.
constexpr CardField kCap[] = {
    {"CN", "I2", "", "not allowed", "card number: 11, 12, ... in span order"},
    {"C", "A1", "", "", "type of the span; the left cantilever takes any other letter but a blank as C", kSpanType},
    {"L", "F5.3", "ft", "", "interior span: column centre to column centre; cantilever: column centre to the tip"},
    {"A", "F5.3", "ft", "", "rigid end zone (haunched span); full-depth zone next to the column (cantilever)"},
    {"DE", "F5.3", "ft", "", "depth of the prismatic part; of a cantilever, of its outer part"},
    {"BC", "F5.3", "ft", "", "width; of a cantilever, next to the column"},
    {"BE", "F5.3", "ft", "BC, for a cantilever", "width of the outer part of a cantilever; not used by an interior span"},
    {"DH", "F5.3", "ft", "", "depth added at the deep end of each haunch, or of a cantilever next to the column"},
    {"LH", "F5.3", "ft", "", "length of a haunch or taper; needed when C is L or P"},
    {"XB1", "F5.3", "ft", "", "first load point: from the column centre line (the left column of an interior span)"},
    {"XB2", "F5.3", "ft", "", "spacing from the previous load point; a blank or zero ends the points"},
    {"XB3", "F5.3", "ft", "", "spacing from the previous load point"},
    {"XB4", "F5.3", "ft", "", "spacing from the previous load point"},
    {"XB5", "F5.3", "ft", "", "spacing from the previous load point"},
    {"XB6", "F5.3", "ft", "", "spacing from the previous load point"},
    {"XB7", "F5.3", "ft", "", "spacing from the previous load point"},
    {"XB8", "F5.3", "ft", "", "spacing from the previous load point"},
};

// Column card. The names ND, NB and SZ occur four times, so a lookup by name finds only bar group
// 1; a rule on another group passes the field index itself. The widths add to 80 columns.
constexpr CardField kColumn[] = {
    {"CN", "I2", "", "not allowed", "card number: 21, 22, ... from the left"},
    {"P", "I1", "", "", "number of load list values at the top of this column, 0 to 9"},
    {"I", "A1", "", "", "section", kColumnSection},
    {"T", "A1", "", "", "column type", kColumnType},
    {"S", "A1", "", "", "echoed; not used by the analysis or the design"},
    {"HT", "F5.3", "ft", "", "height from the top of the footing to the cap centre line"},
    {"A", "F5.3", "ft", "", "rigid zone below the cap centre line (variable section)"},
    {"DT", "F5.3", "ft", "", "depth at the top, in the plane of the bent"},
    {"BT", "F5.3", "ft", "", "width at the top, across the bent"},
    {"DB", "F5.3", "ft", "DT", "depth at the bottom"},
    {"BB", "F5.3", "ft", "BT", "width at the bottom"},
    {"DL", "F4.3", "ft", "", "depth from the cap centre line to where the column leaves the cap"},
    {"FLEX", "F4.3", "", "", "base fixity: 0 fixed, 1 pinned, partial between"},
    {"ND", "I2", "bars", "", "bar group 1 (top section): bars on the D faces"},
    {"NB", "I2", "bars", "", "bar group 1: bars on the B faces"},
    {"SZ", "I2", "#", "", "bar group 1: bar size, 5 to 11, 14 or 18"},
    {"ND", "I2", "bars", "group 1", "bar group 2 (bottom section): bars on the D faces"},
    {"NB", "I2", "bars", "group 1", "bar group 2: bars on the B faces"},
    {"SZ", "I2", "#", "group 1", "bar group 2: bar size"},
    {"ND", "I2", "bars", "group 1 when R MODE is 2 or T is T", "bar group 3 (top section): bars on the D faces"},
    {"NB", "I2", "bars", "group 1 when R MODE is 2 or T is T", "bar group 3: bars on the B faces"},
    {"SZ", "I2", "#", "group 1 when R MODE is 2 or T is T", "bar group 3: bar size; 0 for none"},
    {"ND", "I2", "bars", "group 3", "bar group 4 (bottom section): bars on the D faces"},
    {"NB", "I2", "bars", "group 3", "bar group 4: bars on the B faces"},
    {"SZ", "I2", "#", "group 3", "bar group 4: bar size"},
    {"SLOPE", "F4.3", "", "", "batter, horizontal per vertical"},
    {"EP", "F4.2", "", "", "echoed; not used by the analysis or the design"},
    {"AP", "F4.2", "", "", "echoed; not used by the analysis or the design"},
};

// Footing card, one for each column. B, D and T are first trials when designing and final values
// when investigating.
constexpr CardField kFooting[] = {
    {"CN", "I2", "", "not allowed", "card number: 31, 32, ... one per column"},
    {"S/P", "A1", "", "", "footing type", kFootingType},
    {"B", "F5.3", "ft", "", "width across the bent (design: the first trial)"},
    {"D", "F5.3", "ft", "", "length in the plane of the bent (design: the first trial)"},
    {"T", "F5.3", "ft", "", "thickness (design: the first trial)"},
    {"DEL.B", "F5.3", "ft", "", "step by which B grows (spread footing design)"},
    {"DEL.D", "F5.3", "ft", "", "step by which D grows (spread footing design)"},
    {"DEL.T", "F5.3", "ft", "", "step by which T grows"},
    {"R.B/D", "F4.3", "", "", "largest ratio of B to D"},
    {"R.D/B", "F4.3", "", "", "largest ratio of D to B"},
    {"S.HT.", "F5.3", "ft", "", "height of the soil above the footing"},
    {"NP", "I2", "piles", "4 (also for fewer)", "number of piles of a pile footing, at most 25"},
    {"SYM.", "I1", "", "", "symmetry digit", kSymmetry},
    {"BP", "F5.3", "ft", "", "pile spacing parameter along B (investigation)"},
    {"DP", "F5.3", "ft", "", "pile spacing parameter along D (investigation)"},
    {"SET.", "F5.3", "ft", "", "settlement of the footing"},
};

// Card 41, group II wind. The intensities are I2 fields, so each is a whole number from the card.
constexpr CardField kWind2[] = {
    {"CN", "I2", "", "not allowed", "card number: 41"},
    {"AREA TRANS.", "F6.0", "sq ft", "", "superstructure area under transverse wind"},
    {"AREA LONG.", "F6.0", "sq ft", "", "superstructure area under longitudinal wind"},
    {"STD. WIND", "I1", "", "", "wind intensities on the superstructure", kStandardWind},
    {"FT1", "I2", "psf", "", "wind direction 1: transverse intensity"},
    {"FL1", "I2", "psf", "", "wind direction 1: longitudinal intensity"},
    {"FT2", "I2", "psf", "", "direction 2: transverse"},
    {"FL2", "I2", "psf", "", "direction 2: longitudinal"},
    {"FT3", "I2", "psf", "", "direction 3: transverse"},
    {"FL3", "I2", "psf", "", "direction 3: longitudinal"},
    {"FT4", "I2", "psf", "", "direction 4: transverse"},
    {"FL4", "I2", "psf", "", "direction 4: longitudinal"},
    {"FT5", "I2", "psf", "", "direction 5: transverse"},
    {"FL5", "I2", "psf", "", "direction 5: longitudinal"},
    {"APT", "F5.3", "ft", "", "arm of the transverse wind force"},
    {"APL", "F5.3", "ft", "", "arm of the longitudinal wind force"},
    {"PT", "F5.3", "kips", "", "wind on the pier, transverse"},
    {"PL", "F5.3", "kips", "", "wind on the pier, longitudinal"},
};

// Card 42, group III wind. LL FT1 is I3 while the other intensities are I2, so direction 1
// transverse on the live load takes three columns.
constexpr CardField kWind3[] = {
    {"CN", "I2", "", "not allowed", "card number: 42"},
    {"STD. WIND", "I1", "", "", "wind intensities on the superstructure (30 % of them act)", kStandardWind},
    {"FT1", "I2", "psf", "", "superstructure, direction 1: transverse"},
    {"FL1", "I2", "psf", "", "superstructure, direction 1: longitudinal"},
    {"FT2", "I2", "psf", "", "direction 2: transverse"},
    {"FL2", "I2", "psf", "", "direction 2: longitudinal"},
    {"FT3", "I2", "psf", "", "direction 3: transverse"},
    {"FL3", "I2", "psf", "", "direction 3: longitudinal"},
    {"FT4", "I2", "psf", "", "direction 4: transverse"},
    {"FL4", "I2", "psf", "", "direction 4: longitudinal"},
    {"FT5", "I2", "psf", "", "direction 5: transverse"},
    {"FL5", "I2", "psf", "", "direction 5: longitudinal"},
    {"LL STD. WIND", "I1", "", "", "wind intensities on the live load", kStandardLiveWind},
    {"LL FT1", "I3", "lb/ft", "", "live load, direction 1: transverse"},
    {"LL FL1", "I2", "lb/ft", "", "live load, direction 1: longitudinal"},
    {"LL FT2", "I2", "lb/ft", "", "direction 2: transverse"},
    {"LL FL2", "I2", "lb/ft", "", "direction 2: longitudinal"},
    {"LL FT3", "I2", "lb/ft", "", "direction 3: transverse"},
    {"LL FL3", "I2", "lb/ft", "", "direction 3: longitudinal"},
    {"LL FT4", "I2", "lb/ft", "", "direction 4: transverse"},
    {"LL FL4", "I2", "lb/ft", "", "direction 4: longitudinal"},
    {"LL FT5", "I2", "lb/ft", "", "direction 5: transverse"},
    {"LL FL5", "I2", "lb/ft", "", "direction 5: longitudinal"},
    {"LL TRANS.", "F5.1", "ft", "", "length of live load under transverse wind"},
    {"LL LONGI.", "F5.1", "ft", "", "length of live load under longitudinal wind"},
    {"APT", "F5.3", "ft", "", "arm of the transverse wind on the live load"},
    {"APL", "F5.3", "ft", "", "arm of the longitudinal wind on the live load"},
};

// Card 43. EXPANSION and SHRINKAGE are F8.8, so a strain punched without a point reads as all
// decimals: "     300" is 0.000003.
constexpr CardField kMisc[] = {
    {"CN", "I2", "", "not allowed", "card number: 43"},
    {"FT", "F6.3", "kips", "", "centrifugal force of one lane, transverse"},
    {"FL", "F6.3", "kips", "", "traction force of one lane, longitudinal"},
    {"APT", "F5.3", "ft", "", "arm of the centrifugal and traction forces, transverse"},
    {"APL", "F5.3", "ft", "", "arm of the centrifugal and traction forces, longitudinal"},
    {"EXPANSION", "F8.8", "", "", "expansion strain of the cap"},
    {"SHRINKAGE", "F8.8", "", "", "shrinkage strain of the cap"},
    {"PT", "F5.3", "kips", "", "stream flow force, transverse"},
    {"PL", "F5.3", "kips", "", "stream flow force, longitudinal"},
};

// First load list card of a case. CN, I.D., NL and twelve F6.3 values fill 2 + 4 + 2 + 72 = 80
// columns, with P1 at column 9.
constexpr CardField kLoadFirst[] = {
    {"CN", "I2", "", "not allowed", "card number: 51 for the dead load; 61 for every live load case"},
    {"I.D.", "A4", "", "", "identification of the case, printed with its results"},
    {"NL", "I2", "lanes", "", "lanes loaded; 3 lanes take 90 %, 4 or more 75 %; 0 makes the case group IA"},
    {"P1", "F6.3", "kips", "", "load list value 1"},
    {"P2", "F6.3", "kips", "", "load list value 2"},
    {"P3", "F6.3", "kips", "", "load list value 3"},
    {"P4", "F6.3", "kips", "", "load list value 4"},
    {"P5", "F6.3", "kips", "", "load list value 5"},
    {"P6", "F6.3", "kips", "", "load list value 6"},
    {"P7", "F6.3", "kips", "", "load list value 7"},
    {"P8", "F6.3", "kips", "", "load list value 8"},
    {"P9", "F6.3", "kips", "", "load list value 9"},
    {"P10", "F6.3", "kips", "", "load list value 10"},
    {"P11", "F6.3", "kips", "", "load list value 11"},
    {"P12", "F6.3", "kips", "", "load list value 12"},
};

// Further load list cards. The unread A6 field takes the place of I.D. and NL, so P1 to P12 fill
// columns 9-80 as on the first card. With at most 36 values allowed, a case uses at most three
// cards.
constexpr CardField kLoadNext[] = {
    {"CN", "I2", "", "not allowed", "card number: 52, 53, ... (62, 63, ... for a live load case)"},
    {"(not read)", "A6", "", "", "ignored"},
    {"P1", "F6.3", "kips", "", "load list value 12 (i - 1) + 1 on the i-th card of the case"},
    {"P2", "F6.3", "kips", "", "value 12 (i - 1) + 2"},
    {"P3", "F6.3", "kips", "", "value 12 (i - 1) + 3"},
    {"P4", "F6.3", "kips", "", "value 12 (i - 1) + 4"},
    {"P5", "F6.3", "kips", "", "value 12 (i - 1) + 5"},
    {"P6", "F6.3", "kips", "", "value 12 (i - 1) + 6"},
    {"P7", "F6.3", "kips", "", "value 12 (i - 1) + 7"},
    {"P8", "F6.3", "kips", "", "value 12 (i - 1) + 8"},
    {"P9", "F6.3", "kips", "", "value 12 (i - 1) + 9"},
    {"P10", "F6.3", "kips", "", "value 12 (i - 1) + 10"},
    {"P11", "F6.3", "kips", "", "value 12 (i - 1) + 11"},
    {"P12", "F6.3", "kips", "", "value 12 (i - 1) + 12"},
};

// Indexed by CardKind. The second string is the card number as it appears in sentences, and
// read_field writes it after a field of another card, for example "of card 2,".
constexpr CardDescription kCards[kCardKinds] = {
    {CardKind::Header, "*B03", "problem header", kHeader},
    {CardKind::DesignData, "1", "design data", kDesignData},
    {CardKind::Steel, "2", "column reinforcing steel, slenderness, soil and piles", kSteel},
    {CardKind::Cap, "11, 12, ...", "cap span", kCap},
    {CardKind::Column, "21, 22, ...", "column", kColumn},
    {CardKind::Footing, "31, 32, ...", "footing", kFooting},
    {CardKind::Wind2, "41", "group II wind", kWind2},
    {CardKind::Wind3, "42", "group III wind", kWind3},
    {CardKind::Misc, "43", "miscellaneous forces", kMisc},
    {CardKind::LoadFirst, "51; 61", "load list, first card", kLoadFirst},
    {CardKind::LoadNext, "52, 53, ...; 62, 63, ...", "load list, further cards", kLoadNext},
};

// ---------------------------------------------------------------------------
// Rules, in the order of the Rule enumeration.

using K = CardKind;
// One sentence for each Rule. The second kind is the card the rule belongs to; the third is the
// card whose field is quoted, which differs only for PileCapacity and SoilPressure. Field names
// must match a name in that card's table exactly, or field_index returns -1 and the sentence loses
// its field reading. LoadValues names no field, so it never quotes one unless the caller passes an
// index.
constexpr RuleText kRuleTexts[] = {
    {Rule::CardNumber, K::Header, K::Header, "CN", "each card carries the number the deck order gives it"},
    {Rule::NotHeader, K::Header, K::Header, "deck mark", "every problem starts with its header card, *B03 in columns 1-4"},
    {Rule::Cantilevers, K::DesignData, K::DesignData, "NO. CAN", "a cap has 0, 1 or 2 cantilevers"},
    {Rule::Columns, K::DesignData, K::DesignData, "NO. COL", "a bent has 1 to 8 columns"},
    {Rule::LiveCases, K::DesignData, K::DesignData, "NO. LLC", "a problem has 1 to 25 live load cases"},
    {Rule::SkewDegrees, K::DesignData, K::DesignData, "SKEW D", "the skew angle has at most 90 degrees"},
    {Rule::SkewMinutes, K::DesignData, K::DesignData, "SKEW M", "the skew angle's minutes are at most 59"},
    {Rule::SkewSeconds, K::DesignData, K::DesignData, "SKEW S", "the skew angle's seconds are at most 59"},
    {Rule::MainSize, K::DesignData, K::DesignData, "MAIN SIZE", "the cap main bar is a size 2 to 11, 14 or 18"},
    {Rule::StirrupSize, K::DesignData, K::DesignData, "STR SIZ", "the stirrup is a size 11 at most"},
    {Rule::MinimumSize, K::DesignData, K::DesignData, "MIN SIZE", "the smallest cap bar is a size 2 to 11, 14 or 18"},
    {Rule::ColumnPhi, K::Steel, K::Steel, "OC", "a capacity reduction factor is at most 1 (checked before the card is echoed)"},
    {Rule::FlexurePhi, K::Steel, K::Steel, "OF", "a capacity reduction factor is at most 1 (checked before the card is echoed)"},
    {Rule::Cm, K::Steel, K::Steel, "CM", "CM is at most 1 (checked before the card is echoed)"},
    {Rule::BetaD1, K::Steel, K::Steel, "BD1", "a creep factor is at most 1 (checked before the card is echoed)"},
    {Rule::BetaD2, K::Steel, K::Steel, "BD2", "a creep factor is at most 1 (checked before the card is echoed)"},
    {Rule::ReinforcementMode, K::Steel, K::Steel, "R MODE", "the reinforcement mode is 0, 1 or 2"},
    {Rule::Impact, K::Steel, K::Steel, "IMPACT", "the impact is more than -100 %"},
    {Rule::LeftType, K::Cap, K::Cap, "C", "the left cantilever's type is not blank"},
    {Rule::CantileverLength, K::Cap, K::Cap, "L", "a cantilever is longer than 0"},
    {Rule::FirstPoint, K::Cap, K::Cap, "XB1", "every span and cantilever has a first load point, XB1 greater than 0"},
    {Rule::LeftFirstPoint, K::Cap, K::Cap, "XB1",
     "the first load point of the left cantilever lies at least 1 ft inside its tip: XB1 at most L - 1"},
    {Rule::LeftPointOrder, K::Cap, K::Cap, "XB2",
     "the left cantilever's points run from the tip towards the column: XB2 + ... + XB8 less than XB1"},
    {Rule::CapDepth, K::Cap, K::Cap, "DE", "the depth DE is greater than 0"},
    {Rule::CapWidth, K::Cap, K::Cap, "BC", "the width BC is greater than 0"},
    {Rule::HaunchLength, K::Cap, K::Cap, "LH", "a haunched span or tapered cantilever (C is L or P) has LH greater than 0"},
    {Rule::SpanLength, K::Cap, K::Cap, "L", "an interior span is longer than 0"},
    {Rule::SpanReach, K::Cap, K::Cap, "L", "an interior span is longer than the reach of its load points, XB1 + ... + XB8"},
    {Rule::SameAsSpan, K::Cap, K::Cap, "C",
     "an interior span's type is C, L, P or the number of an earlier interior span (2 up to the span before)"},
    {Rule::RightSameAs, K::Cap, K::Cap, "C", "the right cantilever's type is C, L, P or 1 (the left cantilever mirrored)"},
    {Rule::RightReach, K::Cap, K::Cap, "L",
     "the last load point of the right cantilever lies at least 1 ft inside its tip: XB1 + ... + XB8 at most L - 1"},
    {Rule::ColumnHeightDepth, K::Column, K::Column, "HT", "a column has a height HT and a depth DT, their product greater than 0"},
    {Rule::ColumnType, K::Column, K::Column, "T", "the column type is R, S or T"},
    {Rule::ColumnWidth, K::Column, K::Column, "BT", "a rectangular column (T is S or T) has a width BT greater than 0"},
    {Rule::Fixity, K::Column, K::Column, "FLEX", "the base fixity is from 0 to 1"},
    {Rule::BarSize, K::Column, K::Column, "SZ",
     "when columns are designed or investigated, every bar group used has a size 5 to 11, 14 or 18 (group 3 may be 0)"},
    {Rule::TiedBars, K::Column, K::Column, "NB",
     "when columns are designed or investigated, a tied column has at least 2 bars on the B faces in every group"},
    {Rule::SameAsColumn, K::Column, K::Column, "I", "the section is C, V or the number of an earlier column"},
    {Rule::FootingThickness, K::Footing, K::Footing, "T", "a footing is thicker than 0"},
    {Rule::PileCount, K::Footing, K::Footing, "NP", "a pile footing has at most 25 piles"},
    {Rule::PileCapacity, K::Footing, K::Steel, "ALL.PILE CAPACITY",
     "a pile footing to be designed needs the allowable pile load, greater than 0, on card 2"},
    {Rule::PiledPlan, K::Footing, K::Footing, "BP",
     "a pile footing to be investigated has its plan B, D and pile spacings BP, DP, each product greater than 0"},
    {Rule::SpreadPlan, K::Footing, K::Footing, "B", "a spread footing has a plan B times D greater than 0"},
    {Rule::PlanIncrement, K::Footing, K::Footing, "DEL.B",
     "a spread footing to be designed grows by DEL.B or DEL.D, at least one greater than 0"},
    {Rule::ThicknessIncrement, K::Footing, K::Footing, "DEL.T", "a spread footing to be designed grows by DEL.T, greater than 0"},
    {Rule::PlanRatio, K::Footing, K::Footing, "R.B/D", "a spread footing to be designed has R.B/D and R.D/B greater than 0"},
    {Rule::PlanRatioSum, K::Footing, K::Footing, "R.B/D", "a spread footing to be designed has R.B/D + R.D/B at least 2"},
    {Rule::SoilPressure, K::Footing, K::Steel, "ALL.S.P.",
     "a spread footing to be designed needs the allowable soil pressure, greater than 0, on card 2"},
    {Rule::SameAsFooting, K::Footing, K::Footing, "S/P", "the footing type is S, P or the number of an earlier footing"},
    {Rule::LoadValues, K::LoadFirst, K::LoadFirst, "",
     "a load list holds at most 36 values: the load points of all spans and the P values of all columns"},
};

// The table above is indexed by the rule.
constexpr bool rules_in_order() {
  // Counts the entries as it checks them. The final comparison with kRuleCount also requires that
  // the table lists exactly every rule.
  int k = 0;
  for (const RuleText& r : kRuleTexts) {
    if (static_cast<int>(r.rule) != k++) return false;
  }
  return k == kRuleCount;
}
// Without this check, a reordered or missing entry would make rule() return the sentence of
// another rule.
static_assert(rules_in_order(), "kRuleTexts must list every rule in the order of the enumeration");

// The cards above are indexed by their kind.
constexpr bool cards_in_order() {
  // kCards has kCardKinds as its bound, so only the order is left to check here.
  int k = 0;
  for (const CardDescription& c : kCards) {
    if (static_cast<int>(c.kind) != k++) return false;
  }
  return true;
}
static_assert(cards_in_order(), "kCards must list every card in the order of CardKind");

// Cached form of one card: its edit descriptors joined by commas, such as "A4,A4,A72" for the
// header, and the field spans parsed from that string.
struct Built {
  std::string layout;
  std::vector<FieldSpan> columns;
};

// The table is built on the first call from any caller; C++ runs the initializer of a
// function-local static once, even when threads call at the same time.
const Built& built(CardKind kind) {
  static const std::array<Built, kCardKinds> all = [] {
    std::array<Built, kCardKinds> b;
    for (const CardDescription& c : kCards) {
      // Stored by kind, not by loop position, which gives the same result here because
      // cards_in_order holds.
      Built& x = b[static_cast<size_t>(c.kind)];
      for (const CardField& f : c.fields) {
        if (!x.layout.empty()) x.layout += ',';
        x.layout += f.edit;
      }
      // read_field indexes this vector with the same index as the card's fields array, so the
      // parse has to yield one span per edit descriptor, in field order.
      x.columns = layout_fields(x.layout);
    }
    return b;
  }();
  return all[static_cast<size_t>(kind)];
}

}  // namespace

// Direct index with no range check; kind must be a value of CardKind.
const CardDescription& card(CardKind kind) { return kCards[static_cast<size_t>(kind)]; }

std::span<const CardDescription> all_cards() { return kCards; }

const std::string& layout(CardKind kind) { return built(kind).layout; }

const std::vector<FieldSpan>& columns(CardKind kind) { return built(kind).columns; }

// Linear scan with exact, case-sensitive matching. The first match wins, which matters for the
// repeated column card names, and an unknown or empty name gives -1.
int field_index(CardKind kind, std::string_view name) {
  const CardDescription& c = card(kind);
  for (size_t k = 0; k < c.fields.size(); ++k) {
    if (name == c.fields[k].name) return static_cast<int>(k);
  }
  return -1;
}

// A span of width 1 reads "column 3"; column 4 with width 5 reads "columns 4-8".
std::string columns_text(const FieldSpan& f) {
  if (f.w <= 1) return "column " + std::to_string(f.column);
  return "columns " + std::to_string(f.column) + "-" + std::to_string(f.column + f.w - 1);
}

// Correct only because rules_in_order holds; r must be a Rule value.
const RuleText& rule(Rule r) { return kRuleTexts[static_cast<size_t>(r)]; }

std::span<const RuleText> all_rules() { return kRuleTexts; }

// Shortest fixed-point text that reads back as the same float. For v = 0.018f, "0", "0.0" and
// "0.02" fail and "0.018" succeeds; for 3000.0f, zero decimals already succeed and give "3000".
std::string number_text(float v) {
  char buf[64];
  for (int d = 0; d <= 9; ++d) {
    std::snprintf(buf, sizeof buf, "%.*f", d, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  // Values that need more than 9 decimals, such as 1e-12, or whose fixed text runs past 24
  // characters, such as 1e30, fall back to %.9g, which gives nine significant digits. A NaN never
  // compares equal, so it always takes this path.
  if (std::strtof(buf, nullptr) != v || std::string_view(buf).size() > 24) {
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  }
  std::string t(buf);
  // Negative zero prints as "-0" with zero decimals and reads back equal, so it is shown as "0"
  // here.
  if (t == "-0") t = "0";
  return t;
}

}  // namespace bent::deck
