// The acceptance check of a design trial (and its answer whatever row and
// axis it starts from, the capacities it hands to the rating), the design
// searches (adequate and minimal, the first of equal areas, the As,max
// bound), and the section design driver: load table, overstress factors,
// governing row and the statuses of its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "column/fixture.hpp"
#include "column/search.hpp"
#include "store/bars.hpp"

namespace bent {
namespace {

using column::Section;
using testing::make_section;
using testing::RowSpec;
using testing::SectionSpec;

void set_rows(Section& s, const std::vector<column::LoadRow>& rows) {
  s.nrows = static_cast<int>(rows.size());
  for (int k = 1; k <= s.nrows; ++k) s.rows[k] = rows[static_cast<size_t>(k - 1)];
}

column::LoadRow row(float P, float MT, float ML, float AOS = 1.0f) {
  column::LoadRow r;
  r.P = P;
  r.MT = MT;
  r.ML = ML;
  r.AOS = AOS;
  return r;
}

// Moment capacity of a tied trial (NB, ND bars of one size) in a 20 x 24
// section with 2.5 in cover, at P in the direction (MT, ML).
float tied_capacity(int NB, int ND, int size, float P, float MT, float ML) {
  auto sp = make_section(column::kTied, 20.0f, 24.0f);
  testing::set_core(*sp, 2.5f);
  EXPECT_GT(column::lay_out_tied(*sp, NB, ND, size), 0.0f);
  column::points_for_case(*sp, 3);
  const column::Moments m = column::moment_capacity(*sp, P, MT, ML);
  return std::hypot(m.MT, m.ML);
}

TEST(CheckTrial, NinetyNinePercentOfEveryRow) {
  const float P = 300.0f;
  const float Mu = tied_capacity(3, 2, 8, P, 2.0f, 1.0f);
  struct Case {
    float AOS, capacityOverLoad;
    bool accepted;
  };
  const Case cases[] = {
      {1.0f, 1.0f, true},   {1.0f, 0.995f, true},   {1.0f, 0.985f, false}, {1.25f, 0.80f, true},
      {1.25f, 0.78f, false}, {1.4f, 0.71f, true},   {1.4f, 0.70f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "AOS " << c.AOS << " Mu/M " << c.capacityOverLoad);
    auto sp = make_section(column::kTied, 20.0f, 24.0f);
    Section& s = *sp;
    testing::set_core(s, 2.5f);
    ASSERT_GT(column::lay_out_tied(s, 3, 2, 8), 0.0f);
    s.bend = 3;
    const float M = Mu / c.capacityOverLoad;
    // A light first row, the tested one second.
    set_rows(s, {row(100.0f, 10.0f, 10.0f), row(P, M * 2.0f / std::sqrt(5.0f), M / std::sqrt(5.0f), c.AOS)});
    EXPECT_EQ(column::check_trial(s), c.accepted);
    EXPECT_EQ(s.best == s.bars.As, c.accepted);
  }
}

// Loads far beyond any section (a force of 1E36 kips punched on a card)
// square to infinity in the moment's length; the capacity on such a line is
// not a number, and a comparison with it must reject, not pass.
TEST(CheckTrial, CapacityThatIsNotANumberRejects) {
  auto sp = make_section(column::kTied, 20.0f, 24.0f);
  Section& s = *sp;
  testing::set_core(s, 2.5f);
  ASSERT_GT(column::lay_out_tied(s, 3, 2, 8), 0.0f);
  s.bend = 3;
  set_rows(s, {row(240.0f, 2.4e36f, 6.72e36f)});
  EXPECT_FALSE(column::check_trial(s));
  column::investigate(s);
  EXPECT_FALSE(column::rows_finite(s));
}

TEST(CheckTrial, PureCompressionLimit) {
  auto sp = make_section(column::kTied, 20.0f, 24.0f);
  Section& s = *sp;
  testing::set_core(s, 2.5f);
  ASSERT_GT(column::lay_out_tied(s, 3, 2, 8), 0.0f);
  s.bend = 1;
  const float phiP0 = s.bars.phiP0;
  // A row without moment passes below phi P0 and fails at it.
  set_rows(s, {row(0.999f * phiP0, 0.0f, 0.0f)});
  EXPECT_TRUE(column::check_trial(s));
  s.best = 1000.0f;
  set_rows(s, {row(phiP0, 0.0f, 0.0f)});
  EXPECT_FALSE(column::check_trial(s));
  set_rows(s, {row(10.0f, 1.0f, 0.0f), row(phiP0 * 1.0001f, 0.1f, 0.0f)});
  EXPECT_FALSE(column::check_trial(s));
}

// The acceptance check as the design rules state it: the characteristic
// points of the bending case, then every row in order against
// AOS x Mu / M >= 0.99.  check_trial starts from the row and the single-axis
// capacity that rejected the last trial and rejects on a bound of the
// contour before completing it; its answer must be this one whatever it
// starts from.
bool plain_check(Section& s) {
  for (int k = 1; k <= s.nrows; ++k)
    if (s.rows[k].P >= s.bars.phiP0) return false;
  s.searchLimit = false;
  column::points_for_case(s, s.bend);
  if (s.searchLimit) return false;
  for (int k = 1; k <= s.nrows; ++k) {
    const column::LoadRow& r = s.rows[k];
    const float M = column::root_sum_square(r.MT, r.ML);
    if (!(M > 0.0f)) continue;
    const column::Moments mu = column::moment_capacity(s, r.P, r.MT, r.ML);
    if (r.AOS * column::root_sum_square(mu.MT, mu.ML) / M < 0.99f) return false;
  }
  return !s.searchLimit;
}

// A row at axial load P in the direction angle (radians from the MT axis)
// whose capacity ratio AOS x Mu / M is about `ratio` for the arrangement in s.
column::LoadRow row_at_ratio(Section& s, float P, float angle, float ratio, float AOS = 1.0f) {
  const float ct = std::cos(angle) < 1e-6f ? 0.0f : std::cos(angle);
  const float st = std::sin(angle) < 1e-6f ? 0.0f : std::sin(angle);
  column::points_for_case(s, 3);
  const column::Moments mu = column::moment_capacity(s, P, ct, st);
  const float M = AOS * std::hypot(mu.MT, mu.ML) / ratio;
  return row(P, M * ct, M * st, AOS);
}

TEST(CheckTrial, SameAnswerFromEveryStartingRowAndAxis) {
  struct Trial {
    int type;
    float B, D;
    int NB, ND, size;  // tied; round and spiral: NB bars on a circle
  };
  const Trial trials[] = {{column::kTied, 20.0f, 24.0f, 3, 0, 8},    {column::kTied, 20.0f, 24.0f, 4, 2, 9},
                          {column::kTied, 16.0f, 40.0f, 2, 6, 11},   {column::kCircular, 36.0f, 36.0f, 10, 9, 0},
                          {column::kSpiral, 30.0f, 30.0f, 6, 5, 0}};
  // Rows of each set: (fraction of phi P0, direction, capacity ratio, AOS).
  struct RowPlan {
    float fp, angle, ratio, AOS;
  };
  const std::vector<std::vector<RowPlan>> sets = {
      // Carried with room, every kind of row: both moments, MT or ML alone.
      {{0.3f, 0.4f, 1.2f, 1.0f}, {0.1f, 0.0f, 1.1f, 1.0f}, {0.5f, 1.5707964f, 1.3f, 1.25f}, {0.05f, 1.2f, 1.05f, 1.4f}},
      // One row just short of 0.99 (first, middle or last), the others carried.
      {{0.2f, 0.7f, 0.985f, 1.0f}, {0.3f, 0.3f, 1.2f, 1.0f}, {0.4f, 1.0f, 1.1f, 1.0f}},
      {{0.3f, 0.3f, 1.2f, 1.0f}, {0.2f, 0.7f, 0.9899f, 1.0f}, {0.4f, 1.0f, 1.1f, 1.0f}},
      {{0.3f, 0.3f, 1.2f, 1.0f}, {0.4f, 1.0f, 1.1f, 1.0f}, {0.6f, 0.1f, 0.98f, 1.25f}},
      // Rows at the limit itself and just above it.
      {{0.25f, 0.8f, 0.99f, 1.0f}, {0.35f, 0.2f, 0.9901f, 1.0f}, {0.15f, 1.3f, 0.991f, 1.4f}},
      // Far beyond one axis only (the single-axis bound rejects), or both.
      {{0.3f, 0.05f, 1.5f, 1.0f}, {0.2f, 1.52f, 0.5f, 1.0f}},
      {{0.3f, 0.05f, 0.4f, 1.0f}, {0.2f, 1.52f, 1.5f, 1.0f}},
      {{0.3f, 0.785f, 0.3f, 1.0f}},
  };
  int accepted = 0, rejected = 0;
  for (const Trial& t : trials) {
    auto sp = make_section(t.type, t.B, t.D);
    Section& s = *sp;
    testing::set_core(s, 2.5f);
    const float As = t.type == column::kTied ? column::lay_out_tied(s, t.NB, t.ND, t.size)
                                             : column::lay_out_circle(s, t.NB, t.ND);
    ASSERT_GT(As, 0.0f);
    s.bend = 3;
    for (size_t j = 0; j < sets.size(); ++j) {
      std::vector<column::LoadRow> rows;
      for (const RowPlan& r : sets[j])
        rows.push_back(row_at_ratio(s, r.fp * s.bars.phiP0, r.angle, r.ratio, r.AOS));
      set_rows(s, rows);
      const bool want = plain_check(s);
      want ? ++accepted : ++rejected;
      for (int first = 1; first <= s.nrows; ++first) {
        for (int axis : {column::kAxisT, column::kAxisL}) {
          SCOPED_TRACE(::testing::Message() << "type " << t.type << " set " << j << " first row " << first
                                            << " first axis " << axis);
          s.best = s.Asmax + 0.01f;
          s.rejectRow = first;
          s.rejectAxis = axis;
          ASSERT_EQ(column::check_trial(s), want);
          if (!want) continue;
          // The capacities kept for the rating are those of the plain check.
          for (int k = 1; k <= s.nrows; ++k) {
            const column::LoadRow& r = s.rows[k];
            ASSERT_TRUE(s.kept.known[k]) << "row " << k;
            const column::Moments mu = column::moment_capacity(s, r.P, r.MT, r.ML);
            EXPECT_EQ(s.kept.atLoad[k].MT, mu.MT) << "row " << k;
            EXPECT_EQ(s.kept.atLoad[k].ML, mu.ML) << "row " << k;
          }
        }
      }
    }
  }
  EXPECT_GT(accepted, 5);
  EXPECT_GT(rejected, 15);
}

// The rating of the accepted trial takes the moment capacities its check
// found; every row's capacity is that of a rating from scratch.
TEST(CheckTrial, RatingOfTheAcceptedTrialAsFromScratch) {
  for (int type : {column::kTied, column::kCircular}) {
    auto sp = make_section(type, 24.0f, 30.0f);
    Section& s = *sp;
    testing::set_core(s, 2.5f);
    ASSERT_GT(type == column::kTied ? column::lay_out_tied(s, 4, 3, 9) : column::lay_out_circle(s, 12, 9), 0.0f);
    s.bend = 3;
    set_rows(s, {row_at_ratio(s, 0.3f * s.bars.phiP0, 0.4f, 1.3f), row_at_ratio(s, 0.05f * s.bars.phiP0, 1.1f, 1.0f),
                 row_at_ratio(s, 0.6f * s.bars.phiP0, 0.0f, 1.6f), row(0.2f * s.bars.phiP0, 0.0f, 0.0f),
                 row_at_ratio(s, 0.1f * s.bars.phiP0, 1.5707964f, 0.999f, 1.25f)});
    ASSERT_TRUE(column::check_trial(s)) << type;
    auto fresh = std::make_unique<Section>(s);
    column::restore_and_rate(s);
    fresh->bars = s.kept.bars;
    column::points_for_case(*fresh, 3);
    column::rate_rows(*fresh);
    for (int k = 1; k <= s.nrows; ++k) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " row " << k);
      EXPECT_EQ(s.rows[k].Pu, fresh->rows[k].Pu);
      EXPECT_EQ(s.rows[k].MTu, fresh->rows[k].MTu);
      EXPECT_EQ(s.rows[k].MLu, fresh->rows[k].MLu);
      EXPECT_EQ(s.rows[k].ratio, fresh->rows[k].ratio);
      EXPECT_GT(s.rows[k].ratio, 0.0f);
    }
  }
}

// A 20 x 24 tied section ready for a mode-2 search over the given ranges.
std::unique_ptr<Section> tied_search(int nbmin, int nbmax, int ndmin, int ndmax, int smin, int smax) {
  auto sp = make_section(column::kTied, 20.0f, 24.0f);
  Section& s = *sp;
  testing::set_core(s, 2.5f);
  s.mode = 2;
  s.Asmin = 0.01f * s.Ag;
  s.Asmax = 0.08f * s.Ag;
  s.best = s.Asmax + 0.01f;
  s.nbars[1] = nbmin;
  s.nbars[2] = nbmax;
  s.nbars[3] = ndmin;
  s.nbars[4] = ndmax;
  s.sizes[1] = smin;
  s.sizes[2] = smax;
  return sp;
}

TEST(DesignSearch, FirstOfEqualAreas) {
  // (NB 3, ND 1) has 8 bars; (NB 4, ND 1) and (NB 3, ND 2) have 10 bars
  // each and come in that order.  A load that 8 bars cannot carry and both
  // 10-bar trials can.
  const float P = 250.0f;
  const float m8 = tied_capacity(3, 1, 8, P, 1.0f, 0.0f);
  const float m10a = tied_capacity(4, 1, 8, P, 1.0f, 0.0f);
  const float m10b = tied_capacity(3, 2, 8, P, 1.0f, 0.0f);
  const float M = (m8 + std::min(m10a, m10b)) / 2.0f / 0.99f;
  ASSERT_LT(m8, 0.99f * M);
  ASSERT_GE(std::min(m10a, m10b), 0.99f * M);
  auto sp = tied_search(3, 4, 1, 2, 8, 8);
  Section& s = *sp;
  s.bend = 1;
  set_rows(s, {row(P, M, 0.0f)});
  column::design_tied(s);
  EXPECT_FLOAT_EQ(s.best, 10 * 0.79f);
  EXPECT_EQ(s.kept.NB, 4);
  EXPECT_EQ(s.kept.ND, 1);
}

// Every trial of a search, in its order, as (layout function) calls.
using TrialFn = std::function<float(Section&)>;

// The design in s is adequate (its kept arrangement, laid out afresh,
// carries every row) and minimal (every admissible trial lighter than it
// fails a row).
void expect_adequate_and_minimal(Section& s, const std::function<std::unique_ptr<Section>()>& fresh,
                                 const std::vector<TrialFn>& trials) {
  ASSERT_LE(s.best, s.Asmax);
  const float best = s.best;
  // Adequacy: the kept arrangement against every row.
  {
    auto f = fresh();
    f->bars = s.kept.bars;
    column::points_for_case(*f, s.bend);
    for (int k = 1; k <= s.nrows; ++k) {
      const column::LoadRow& r = s.rows[k];
      EXPECT_LT(r.P, f->bars.phiP0) << "row " << k;
      const column::Moments m = column::moment_capacity(*f, r.P, r.MT, r.ML);
      EXPECT_GE(r.AOS * std::hypot(m.MT, m.ML), 0.99f * std::hypot(r.MT, r.ML)) << "row " << k;
    }
  }
  // Minimality: every lighter trial that lays out fails.
  int lighter = 0;
  for (const TrialFn& t : trials) {
    auto f = fresh();
    f->best = best;  // admits only lighter trials
    if (!(t(*f) > 0.0f)) continue;
    ++lighter;
    EXPECT_FALSE(column::check_trial(*f)) << "a lighter trial of " << f->bars.As << " in2 carries every row";
  }
  EXPECT_GT(lighter, 0);
}

TEST(DesignSearch, TiedDesignIsAdequateAndMinimal) {
  const std::vector<column::LoadRow> rows = {row(600.0f, 450.0f, 150.0f), row(200.0f, 300.0f, 300.0f, 1.25f),
                                             row(1200.0f, 100.0f, 100.0f), row(350.0f, 480.0f, 1.0f)};
  auto fresh = [&] {
    auto f = tied_search(2, 6, 0, 5, 5, 11);
    f->bend = 3;
    set_rows(*f, rows);
    return f;
  };
  auto sp = fresh();
  Section& s = *sp;
  column::design_tied(s);
  std::vector<TrialFn> trials;
  for (int ND = 0; ND <= 5; ++ND)
    for (int NB = 2; NB <= 6; ++NB)
      for (int sz = 5; sz <= 11; ++sz)
        trials.push_back([=](Section& f) { return column::lay_out_tied(f, NB, ND, sz); });
  expect_adequate_and_minimal(s, fresh, trials);
  EXPECT_GT(s.best, s.Asmin);  // the loads, not the minimum steel, govern
}

TEST(DesignSearch, RoundDesignIsAdequateAndMinimal) {
  const std::vector<column::LoadRow> rows = {row(900.0f, 1300.0f, 400.0f), row(400.0f, 1500.0f, 10.0f),
                                             row(2000.0f, 300.0f, 600.0f)};
  auto fresh = [&] {
    auto f = make_section(column::kCircular, 36.0f, 36.0f);
    testing::set_core(*f, 2.5f);
    f->Asmin = 0.01f * f->Ag;
    f->Asmax = 0.08f * f->Ag;
    f->best = f->Asmax + 0.01f;
    f->nbars[1] = 6;
    f->nbars[2] = 40;
    f->sizes[1] = 8;
    f->sizes[2] = 11;
    f->bend = 3;
    set_rows(*f, rows);
    return f;
  };
  auto sp = fresh();
  Section& s = *sp;
  column::design_round(s);
  std::vector<TrialFn> trials;
  for (int n = 6; n <= 40; ++n)
    for (int sz = 8; sz <= 11; ++sz) trials.push_back([=](Section& f) { return column::lay_out_circle(f, n, sz); });
  expect_adequate_and_minimal(s, fresh, trials);
  EXPECT_GT(s.best, s.Asmin);
}

// ---------------------------------------------------------------------------
// The section design driver through the column deck.

SectionSpec round_spec() {
  SectionSpec sp = testing::tied_spec(36.0f, 36.0f);
  sp.type = 'R';
  sp.mat.PHIC = 0.75f;
  sp.reinf.mode = 1;
  return sp;
}

TEST(SectionDesign, NoDesignAboveTheMaximumSteel) {
  // Ten to twelve #8 bars on a 36 in circle (core 31 in); a moment that
  // eleven bars cannot carry and twelve (9.48 in2) can.
  auto cap = [](int n, float P) {
    auto s = make_section(column::kCircular, 36.0f, 36.0f);
    testing::set_core(*s, 2.5f);
    EXPECT_GT(column::lay_out_circle(*s, n, 8), 0.0f);
    column::points_for_case(*s, 1);
    return column::moment_capacity(*s, P, 1.0f, 0.0f).MT;
  };
  const float P = 400.0f;
  const float M = (cap(11, P) + cap(12, P)) / 2.0f / 0.99f;
  SectionSpec sp = round_spec();
  sp.reinf.nbars[1] = 10;
  sp.reinf.sizes[1] = 8;
  sp.reinf.nbars[2] = 12;
  sp.reinf.sizes[2] = 8;
  sp.mat.MINP = 0.005f;
  sp.rows = {{P, M, 0.0f}};
  // As,max = 0.0093 Ag = 9.466 in2: twelve bars lie between As,max and
  // As,max + 0.01.  They are no design: the section is reported unstable.
  sp.mat.MAXP = 0.0093f;
  auto low = testing::run_top_section(*testing::store_with_section(sp));
  EXPECT_EQ(low->out->status, ColumnStatus::Unstable);
  EXPECT_EQ(low->out->reason, ColumnReason::NoTrialAccepted);
  EXPECT_GT(low->sec->best, low->sec->Asmax);
  // As,max = 0.0094 Ag = 9.568 in2 admits them.
  sp.mat.MAXP = 0.0094f;
  auto high = testing::run_top_section(*testing::store_with_section(sp));
  EXPECT_EQ(high->out->status, ColumnStatus::Done);
  EXPECT_EQ(high->out->faceBars[1], 12);
  EXPECT_EQ(high->out->faceSize[1], 8);
  EXPECT_FLOAT_EQ(high->out->AS, 12 * 0.79f);
  EXPECT_NEAR(high->out->PS, 100.0f * 9.48f / (3.141593f * 18 * 18), 1e-4f);
}

TEST(SectionDesign, TiedModeOneTakesFaceOneAsBarsPerBFace) {
  // The column deck of a mode-1 design carries NB + ND of the card's bar
  // group (4 + 2) in face 1; the section design starts its search at that
  // many bars per B face.  A lighter arrangement (four per B face) would
  // have carried the loads.
  SectionSpec sp = testing::tied_spec(20.0f, 20.0f);
  sp.reinf.mode = 1;
  sp.reinf.nbars[1] = 6;
  sp.reinf.sizes[1] = 5;
  sp.reinf.nbars[2] = 8;
  sp.reinf.sizes[2] = 8;
  sp.rows = {{100.0f, 20.0f, 10.0f}};
  auto r = testing::run_top_section(*testing::store_with_section(sp));
  ASSERT_EQ(r->out->status, ColumnStatus::Done);
  const int expected[5][2] = {{0, 0}, {6, 5}, {6, 5}, {4, 5}, {4, 5}};
  for (int f = 1; f <= 4; ++f) {
    EXPECT_EQ(r->out->faceBars[f], expected[f][0]) << f;
    EXPECT_EQ(r->out->faceSize[f], expected[f][1]) << f;
  }
  EXPECT_FLOAT_EQ(r->out->AS, 20 * 0.31f);
  // The lighter arrangement the reading leaves out.
  Section& s = *r->sec;
  s.best = s.Asmax + 0.01f;
  ASSERT_GT(column::lay_out_tied(s, 4, 2, 6), 0.0f);
  EXPECT_LT(s.bars.As, r->out->AS);
  EXPECT_TRUE(column::check_trial(s));
}

TEST(SectionDesign, LoadTable) {
  struct Case {
    char option, type;
    float B, D;
    RowSpec row;
    ColumnStatus status;
    ColumnReason reason;
    float MT, ML;  // the row as entered
  };
  const Case cases[] = {
      // Design: no moment gets the minimum eccentricities, 0.1 D and 0.1 B
      // (tied) or 0.05 (round) in inches, not below one inch.
      {'D', 'T', 20.0f, 24.0f, {100.0f, 0.0f, 0.0f}, ColumnStatus::Done, ColumnReason::None, 20.0f, 100.0f / 6.0f},
      {'D', 'T', 9.0f, 24.0f, {100.0f, 0.0f, 0.0f}, ColumnStatus::Done, ColumnReason::None, 20.0f, 8.3333f},
      {'D', 'R', 36.0f, 36.0f, {100.0f, 0.0f, 0.0f}, ColumnStatus::Done, ColumnReason::None, 15.0f, 15.0f},
      // Investigation keeps the zero moments.
      {'I', 'T', 20.0f, 24.0f, {100.0f, 0.0f, 0.0f}, ColumnStatus::Done, ColumnReason::None, 0.0f, 0.0f},
      // A negative load or moment: the load beyond its critical value.
      {'D', 'T', 20.0f, 24.0f, {100.0f, -5.0f, 3.0f}, ColumnStatus::Unstable, ColumnReason::NegativeLoad, -5.0f,
       3.0f},
      {'I', 'T', 20.0f, 24.0f, {-10.0f, 5.0f, 3.0f}, ColumnStatus::Unstable, ColumnReason::NegativeLoad, 5.0f, 3.0f},
      // No axial load and no moment.
      {'D', 'T', 20.0f, 24.0f, {0.0f, 0.0f, 0.0f}, ColumnStatus::Unstable, ColumnReason::ZeroLoad, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.option << c.type << " " << c.row.P << " " << c.row.MT << " " << c.row.ML);
    SectionSpec sp = c.type == 'R' ? round_spec() : testing::tied_spec(c.B, c.D);
    sp.option = c.option;
    // Investigation: four #8 on faces 1 and 2; design: #6 to #10.
    sp.reinf.nbars[1] = c.option == 'I' ? 4 : 2;
    sp.reinf.sizes[1] = c.option == 'I' ? 8 : 6;
    sp.reinf.nbars[2] = c.option == 'I' ? 4 : 20;
    sp.reinf.sizes[2] = c.option == 'I' ? 8 : 10;
    sp.rows = {{200.0f, 30.0f, 30.0f}, c.row, {300.0f, 10.0f, 40.0f}};
    auto r = testing::run_top_section(*testing::store_with_section(sp));
    EXPECT_EQ(r->out->status, c.status);
    EXPECT_EQ(r->out->reason, c.reason);
    ASSERT_EQ(r->out->nrows, 3);  // an unstable row does not stop the table
    EXPECT_NEAR(r->out->row[2].MT, c.MT, 1e-3f);
    EXPECT_NEAR(r->out->row[2].ML, c.ML, 1e-3f);
    EXPECT_FLOAT_EQ(r->out->row[3].ML, 40.0f);
    if (c.option == 'I' && c.status == ColumnStatus::Done) {
      // The pure axial capacity, and its ratio to the load.
      EXPECT_EQ(r->out->row[2].Pu, r->out->phiP0);
      EXPECT_FLOAT_EQ(r->out->row[2].ratio, r->out->phiP0 / 100.0f);
    }
  }
}

TEST(SectionDesign, OverstressFactorsAndTheGoverningRow) {
  const char groups[] = {'1', '2', '3', '4', '5', 'A'};
  const float service[] = {1.0f, 1.25f, 1.25f, 1.25f, 1.4f, 1.0f};
  for (char method : {'S', 'L'}) {
    SCOPED_TRACE(method);
    SectionSpec sp = testing::tied_spec();
    sp.option = 'I';
    sp.method = method;
    sp.reinf.nbars[1] = sp.reinf.nbars[2] = 4;
    sp.reinf.sizes[1] = sp.reinf.sizes[2] = 9;
    // The same load in every group: under service load design the groups
    // with the smallest factor govern, the first of them (group 1).
    for (char g : groups) sp.rows.push_back({400.0f, 150.0f, 60.0f, g});
    auto r = testing::run_top_section(*testing::store_with_section(sp));
    ASSERT_EQ(r->out->status, ColumnStatus::Done);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_FLOAT_EQ(r->out->row[k].AOS, method == 'S' ? service[k - 1] : 1.0f) << groups[k - 1];
      EXPECT_FLOAT_EQ(r->out->row[k].ratio, r->out->row[1].ratio);
    }
    EXPECT_EQ(r->out->govRow, 1);
    EXPECT_EQ(r->out->slot, 1);
  }
  // Group 3 alone under service load design: its capacity times 1.25.
  SectionSpec sp = testing::tied_spec();
  sp.option = 'I';
  sp.method = 'S';
  sp.reinf.nbars[1] = sp.reinf.nbars[2] = 4;
  sp.reinf.sizes[1] = sp.reinf.sizes[2] = 9;
  sp.rows = {{300.0f, 60.0f, 20.0f, '1'}, {400.0f, 180.0f, 60.0f, '3'}};
  auto r = testing::run_top_section(*testing::store_with_section(sp));
  ASSERT_EQ(r->out->status, ColumnStatus::Done);
  const ColumnLoadRow& g3 = r->out->row[2];
  ASSERT_LT(1.25f * g3.ratio, r->out->row[1].ratio);
  EXPECT_EQ(r->out->govRow, 2);
  EXPECT_FLOAT_EQ(r->out->PM, 400.0f);
  EXPECT_FLOAT_EQ(r->out->PU, 1.25f * g3.Pu);
  EXPECT_FLOAT_EQ(r->out->MTU, 1.25f * g3.MTu);
  EXPECT_FLOAT_EQ(r->out->MLU, 1.25f * g3.MLu);
  EXPECT_FLOAT_EQ(r->out->PUPM, 1.25f * g3.ratio);
  // Loads a thousand times below the capacity: no product under 999.9, the
  // first row stands.
  sp.rows = {{0.5f, 0.01f, 0.01f}, {0.4f, 0.01f, 0.01f}};
  auto tiny = testing::run_top_section(*testing::store_with_section(sp));
  ASSERT_EQ(tiny->out->status, ColumnStatus::Done);
  EXPECT_GE(tiny->out->row[1].ratio, 999.9f);
  EXPECT_EQ(tiny->out->govRow, 1);
  EXPECT_FLOAT_EQ(tiny->out->PM, 0.5f);
}

// With loads beyond any real section no arrangement is accepted in design,
// and given bars are not rated: both sections are reported unstable, never
// designed under a capacity that is not a number.
TEST(SectionDesign, LoadsBeyondAnySectionAreNoDesign) {
  SectionSpec sp = testing::tied_spec();
  sp.reinf.nbars[1] = 2;
  sp.reinf.sizes[1] = 6;
  sp.reinf.nbars[2] = 6;
  sp.reinf.sizes[2] = 10;
  sp.rows = {{200.0f, 30.0f, 30.0f}, {240.0f, 2.4e36f, 6.72e36f}};
  auto design = testing::run_top_section(*testing::store_with_section(sp));
  EXPECT_EQ(design->out->status, ColumnStatus::Unstable);
  EXPECT_EQ(design->out->reason, ColumnReason::NoTrialAccepted);

  sp.option = 'I';
  sp.reinf.nbars[1] = 3;
  sp.reinf.sizes[1] = 8;
  sp.reinf.nbars[2] = 2;
  auto investigation = testing::run_top_section(*testing::store_with_section(sp));
  EXPECT_EQ(investigation->out->status, ColumnStatus::Unstable);
  EXPECT_EQ(investigation->out->reason, ColumnReason::NotFinite);
  for (int k = 1; k <= investigation->out->nrows; ++k) {
    const ColumnLoadRow& r = investigation->out->row[k];
    EXPECT_TRUE(r.Pu == 0.0f && r.MTu == 0.0f && r.MLu == 0.0f && r.ratio == 0.0f) << k;
  }
}

// --strict cuts every capacity at the code's plateau, 0.80 phiP0 for a tied
// and 0.85 phiP0 for a spiral section.  Given bars investigated under a
// concentric load of half phiP0 and a load at 0.9 phiP0 with a little
// moment: the classic rating carries both (capacity over load 2 and about
// 1.1); under --strict the concentric capacity is the plateau itself
// (ratio 2 x 0.80 or 2 x 0.85), and the second load, above the plateau,
// fails.  A design under --strict keeps every load below the plateau.
TEST(SectionDesignStrict, CapacityCutAtThePlateau) {
  struct Case {
    const char* name;
    char type;
    float factor;
  };
  const Case cases[] = {{"tied", 'T', 0.80f}, {"spiral", 'S', 0.85f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SectionSpec sp = testing::tied_spec();
    sp.option = 'I';
    sp.type = c.type;
    if (c.type == 'T') {
      sp.reinf.nbars[1] = 3;
      sp.reinf.sizes[1] = 8;
      sp.reinf.nbars[2] = 2;
      sp.reinf.sizes[2] = 8;
    } else {
      sp.mat.PHIC = 0.75f;
      sp.reinf.mode = 1;
      sp.reinf.total = 8;
      sp.reinf.size = 8;
    }
    sp.rows = {{100.0f, 0.0f, 0.0f}};
    const float phiP0 = testing::run_top_section(*testing::store_with_section(sp))->out->phiP0;
    ASSERT_GT(phiP0, 0.0f);
    sp.rows = {{0.5f * phiP0, 0.0f, 0.0f}, {0.9f * phiP0, 5.0f, 5.0f}};
    auto classicStore = testing::store_with_section(sp);
    auto strictStore = testing::store_with_section(sp);
    strictStore->strict = true;
    const auto classic = testing::run_top_section(*classicStore);
    const auto strict = testing::run_top_section(*strictStore);
    ASSERT_EQ(classic->out->status, ColumnStatus::Done);
    ASSERT_EQ(strict->out->status, ColumnStatus::Done);
    EXPECT_NEAR(classic->out->row[1].ratio, 2.0f, 1e-5f);
    EXPECT_GT(classic->out->row[2].ratio, 1.0f);
    EXPECT_NEAR(strict->out->row[1].Pu, c.factor * phiP0, 1e-3f);
    EXPECT_NEAR(strict->out->row[1].ratio, 2.0f * c.factor, 1e-5f);
    EXPECT_LT(strict->out->row[2].ratio, 1.0f);
    EXPECT_LE(strict->out->row[2].Pu, c.factor * phiP0 * 1.00001f);
  }
  // Design: 1300 kips on the 20 x 24 in tied section.  Without --strict
  // the minimum steel (1 %, phiP0 = 0.70 (4.8 x 60 + 475.2 x 3.4) = 1332
  // kips) carries it; under --strict 0.80 phiP0 must exceed 1300, which
  // takes about 12.2 sq in.
  SectionSpec sp = testing::tied_spec();
  sp.reinf.nbars[1] = 2;
  sp.reinf.sizes[1] = 6;
  sp.reinf.nbars[2] = 10;
  sp.reinf.sizes[2] = 11;
  sp.rows = {{1300.0f, 10.0f, 10.0f}};
  auto st = testing::store_with_section(sp);
  const auto classic = testing::run_top_section(*st);
  st->strict = true;
  const auto strict = testing::run_top_section(*st);
  ASSERT_EQ(classic->out->status, ColumnStatus::Done);
  ASSERT_EQ(strict->out->status, ColumnStatus::Done) << static_cast<int>(strict->out->reason);
  EXPECT_LT(0.80f * classic->out->phiP0, 1300.0f);
  EXPECT_GT(0.80f * strict->out->phiP0, 1300.0f);
  EXPECT_GT(strict->out->AS, 12.2f);
  EXPECT_GT(strict->out->AS, classic->out->AS);
}

TEST(SectionDesign, InputErrors) {
  struct Case {
    const char* what;
    std::function<void(SectionSpec&)> change;
    ColumnReason reason;
    int records;  // records read before the stop
  };
  const Case cases[] = {
      {"option", [](SectionSpec& s) { s.option = 'X'; }, ColumnReason::BadOption, 1},
      {"type", [](SectionSpec& s) { s.type = 'Q'; }, ColumnReason::BadType, 1},
      {"depth", [](SectionSpec& s) { s.mat.D = 0.0f; }, ColumnReason::BadSection, 2},
      {"bars",
       [](SectionSpec& s) {
         s.option = 'I';
         s.reinf.nbars[1] = 1;
         s.reinf.sizes[1] = 8;
         s.reinf.nbars[2] = 4;
       },
       ColumnReason::BadBars, 3},
      {"no rows", [](SectionSpec& s) { s.rows.clear(); }, ColumnReason::NoMoment, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionSpec sp = testing::tied_spec();
    sp.reinf.nbars[1] = 2;
    sp.reinf.sizes[1] = 6;
    sp.reinf.nbars[2] = 6;
    sp.reinf.sizes[2] = 10;
    sp.rows = {{200.0f, 30.0f, 30.0f}};
    c.change(sp);
    auto r = testing::run_top_section(*testing::store_with_section(sp));
    EXPECT_EQ(r->out->status, ColumnStatus::InputError);
    EXPECT_EQ(r->out->reason, c.reason);
    EXPECT_EQ(r->rec, 1 + c.records);
  }
  // A load source above 3.
  SectionSpec sp = testing::tied_spec();
  sp.rows = {{200.0f, 30.0f, 30.0f}};
  auto st = testing::store_with_section(sp);
  st->decks.column[4].text[0] = '4';
  auto r = testing::run_top_section(*st);
  EXPECT_EQ(r->out->status, ColumnStatus::InputError);
  EXPECT_EQ(r->out->reason, ColumnReason::BadLoadSource);
}

}  // namespace
}  // namespace bent

namespace bent {
namespace {

// The interaction curve of a kept section, as a companion report draws it:
// points at axial loads about either axis, against the fibre reference of
// the kept bars.
TEST(KeptSection, CapacityAtAnAxialLoad) {
  SectionSpec sp = testing::tied_spec();
  sp.option = 'I';
  sp.reinf.nbars[1] = sp.reinf.nbars[2] = 4;
  sp.reinf.sizes[1] = sp.reinf.sizes[2] = 9;
  sp.reinf.nbars[3] = sp.reinf.nbars[4] = 1;
  sp.reinf.sizes[3] = sp.reinf.sizes[4] = 9;
  sp.rows = {{300.0f, 80.0f, 40.0f}};
  auto r = testing::run_top_section(*testing::store_with_section(sp));
  ASSERT_EQ(r->out->status, ColumnStatus::Done);
  const ColumnSectionData& rec = *r->out;
  ASSERT_EQ(rec.nbar, 10);
  // The same section for the reference: outline, materials and kept bars.
  auto s = make_section(column::kTied, rec.B, rec.D);
  s->EC = rec.EC;
  column::set_section_properties(*s);
  s->bars.n = rec.nbar;
  for (int i = 0; i < rec.nbar; ++i) {
    s->bars.A[i] = rec.bar[i].A;
    s->bars.x[i] = rec.bar[i].x;
    s->bars.y[i] = rec.bar[i].y;
  }
  for (int axis : {1, 2}) {
    for (float P : {0.0f, 250.0f, 700.0f}) {
      SCOPED_TRACE(::testing::Message() << "axis " << axis << " P " << P);
      const ColumnCurvePoint pt = column_capacity_at(rec, axis, P);
      const double h = axis == 1 ? rec.D : rec.B;
      auto design_P = [&](double c) {
        const testing::RefForces f = testing::ref_section(*s, axis, c);
        return testing::ref_phi(f.F, s->phic, s->phif, s->FPC, s->Ag) * f.F;
      };
      const double c = testing::ref_solve(design_P, P, 0.05 * h, 3.0 * h);
      const testing::RefForces f = testing::ref_section(*s, axis, c);
      const double phi = testing::ref_phi(f.F, s->phic, s->phif, s->FPC, s->Ag);
      EXPECT_NEAR(pt.P, P, 0.5);
      const double M = phi * (axis == 1 ? f.Mx : f.My) / 12.0;
      EXPECT_NEAR(axis == 1 ? pt.MT : pt.ML, M, 2e-3 * M);
      EXPECT_EQ(axis == 1 ? pt.ML : pt.MT, 0.0f);
    }
  }
  // Above the curve: its pure-compression end.
  EXPECT_NEAR(column_capacity_at(rec, 1, 1e6f).P, rec.phiP0, 1e-4f * rec.phiP0);
}

}  // namespace
}  // namespace bent
