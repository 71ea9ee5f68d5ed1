#include "footing/reinforcement.hpp"

#include <algorithm>
#include <cmath>

#include "store/bars.hpp"

namespace bent {

namespace {

constexpr int kMaxNewton = 50;      // steps of the neutral axis iteration
constexpr int kMaxBarRepeats = 10;  // designs with a corrected bar diameter
constexpr float kMaxBars = 1.0e6f;  // a bar count beyond this is no design

// Neutral axis depth x of a cracked 12-inch strip whose steel works at FSA
// under the moment M (kip-ft): the root in (0, d) of
// 2 FSA x^3 - 6 FSA d x^2 - 12 n M x + 12 n M d = 0 by Newton's method from
// 0.375 d.  Returns false when it does not settle.
bool neutral_axis(float FSA, float n, float M, float d, float& x) {
  x = 0.375f * d;
  for (int i = 0; i < kMaxNewton; ++i) {
    const float f = 2.0f * FSA * x * x * x - 6.0f * FSA * d * x * x - 12.0f * n * M * x + 12.0f * n * M * d;
    const float df = 6.0f * FSA * x * x - 12.0f * FSA * d * x - 12.0f * n * M;
    const float step = f / df;
    if (!std::isfinite(step)) return false;
    x = x - step;
    if (std::fabs(step) <= 0.01f) return true;
  }
  return false;
}

}  // namespace

BarChoice choose_bars(float As, float W) {
  const float Wi = 12.0f * W;
  BarChoice b;
  for (int k = 4; k <= 11; ++k) {
    b.size = k;
    b.count = static_cast<int>(std::ceil(As * W / bar_area(k)));
    b.spacing = b.count >= 2 ? Wi / static_cast<float>(b.count) : 0.0f;
    b.spacing = static_cast<float>(static_cast<int>(8.0f * b.spacing)) / 8.0f;
    if (b.spacing > 18.0f) {
      b.count = static_cast<int>(Wi / 18.0f + 0.5f);
      b.spacing = Wi / static_cast<float>(b.count);
      return b;
    }
    if (b.spacing >= static_cast<float>(k)) return b;
  }
  return b;
}

BandSteel band_steel(float B, float D, int count) {
  BandSteel b;
  const float longSide = std::max(B, D), shortSide = std::min(B, D);
  if (!(longSide > shortSide) || !(shortSide > 0.0f) || count < 2) return b;
  b.banded = true;
  b.beta = longSide / shortSide;
  b.bandWidth = shortSide;
  b.inBand = static_cast<int>(std::ceil(2.0f / (b.beta + 1.0f) * static_cast<float>(count)));
  b.inBand = std::min(b.inBand, count);
  const int outside = count - b.inBand;
  b.perSide = (outside + 1) / 2;
  // No bars farther apart than the 18 in the bar choice allows.
  const float side = 12.0f * (longSide - shortSide) / 2.0f;
  b.inBand = std::max(b.inBand, static_cast<int>(std::ceil(12.0f * shortSide / 18.0f)));
  b.perSide = std::max(b.perSide, static_cast<int>(std::ceil(side / 18.0f)));
  b.bandSpacing = 12.0f * shortSide / static_cast<float>(b.inBand);
  if (b.perSide > 0) b.sideSpacing = 12.0f * (longSide - shortSide) / 2.0f / static_cast<float>(b.perSide);
  return b;
}

bool bars_fit(int count, int size, float spacing) {
  if (count < 2) return true;
  const float db = bar_diameter(size);
  return spacing - db >= std::max(1.5f * db, 1.5f);
}

SectionCapacity service_capacity(const SectionStresses& sx, float n, float d, float ASMX) {
  SectionCapacity c;
  const float np = n * ASMX / 12.0f;
  const float kd = std::sqrt(2.0f * d * np + np * np) - np;
  const float jd = d - kd / 3.0f;
  const float Mc = sx.FCA * 12.0f * kd * jd / 24.0f;
  const float Ms = sx.FSA * ASMX * jd / 12.0f;
  c.MT = std::min(Mc, Ms);
  const float d12 = 12.0f * d;
  c.VB = sx.VC17 * d12;
  c.VP = sx.VPC * d12;
  return c;
}

SectionCapacity factored_capacity(const SectionStresses& sx, float fy, float fpc, float d, float ASMX) {
  SectionCapacity c;
  const float a = ASMX * fy / (0.85f * fpc * 12.0f);
  c.MT = ASMX * sx.FSA * (d - a / 2.0f) / 12.0f;
  const float d12 = 12.0f * d;
  c.VB = sx.VC17 * d12;
  c.VP = sx.VPC * d12;
  return c;
}

SectionCapacity section_capacity(const FootingWork& f, const FootingConstants& k, float d, float ASMX) {
  return k.loadFactor ? factored_capacity(f.sx, k.FY, k.FPC, d, ASMX) : service_capacity(f.sx, k.N, d, ASMX);
}

BarStatus design_bars(FootingWork& f, const FootingConstants& k, float M, float W, FootingBarRow& row) {
  char label[4];
  for (int i = 0; i < 4; ++i) label[i] = row.label[i];
  row = FootingBarRow{};
  for (int i = 0; i < 4; ++i) row.label[i] = label[i];
  if (!(M > 0.0f)) {
    row.noSteel = true;
    return BarStatus::NoMoment;
  }

  float r = 0.375f;  // half the bar diameter assumed
  float d = 0, As = 0, FC = 0, ASMX = 0;
  int size = 0, count = 0;
  float spacing = 0;
  for (int repeat = 0;; ++repeat) {
    if (repeat >= kMaxBarRepeats) return BarStatus::NoConvergence;
    d = f.TEFF - r;
    if (!(d > 0.0f)) return BarStatus::ExceedsSection;
    if (k.loadFactor) {
      const float arg = 0.7225f - 1.7f * 12.0f * M / (0.9f * 12.0f * k.FPC * d * d);
      if (!(arg >= 0.0f)) return BarStatus::ExceedsSection;
      As = k.FPC * d * (0.85f - std::sqrt(arg)) * 12.0f / k.FY;
      // Steel for 1.2 times the cracking moment, but not more than a third
      // above the steel the moment needs (all of that when the section
      // cannot develop the cracking moment at all).
      const float argMin = 0.7225f - 1.7f * f.T2 * k.FRMIN / (d * d);
      float Amin = 1.333333f * As;
      if (argMin >= 0.0f) Amin = std::min(k.FPC * d * (0.85f - std::sqrt(argMin)) * 12.0f / k.FY, Amin);
      As = std::max(As, Amin);
      FC = 0.0f;
    } else {
      float x = 0;
      if (!neutral_axis(f.sx.FSA, k.N, M, d, x)) return BarStatus::NoConvergence;
      const float jd = d - x / 3.0f;
      As = 12.0f * M / (f.sx.FSA * jd);
      FC = 24.0f * M / (12.0f * x * jd);
    }
    if (!std::isfinite(As) || !std::isfinite(FC) || !(As * W < kMaxBars * bar_area(4))) {
      return BarStatus::ExceedsSection;
    }
    ASMX = As;

    const BarChoice bars = choose_bars(As, W);
    size = bars.size;
    count = bars.count;
    spacing = bars.spacing;
    ASMX = bar_area(size) * static_cast<float>(count) / W;
    const float half = bar_diameter(size) / 2.0f;
    if (half == r) break;
    r = half;
  }

  const SectionCapacity cap = section_capacity(f, k, d, ASMX);
  row.AS = As;
  row.count = count;
  row.size = size;
  row.spacing = spacing;
  row.MT = cap.MT;
  row.VB = cap.VB;
  row.VP = cap.VP;
  row.DS = d;
  row.FC = FC;
  row.fits = bars_fit(count, size, spacing);
  return BarStatus::Designed;
}

bool design_reinforcement(FootingWork& f, const FootingConstants& k) {
  const FootingCriticalSlot* s = f.out.slot;
  const float MTs = s[2].state.v[kMaxMT];  // critical transverse section moment
  const float MLs = s[5].state.v[kMaxML];  // critical longitudinal section moment
  auto gf = [&](int slot) { return s[slot].state.v[kGF]; };
  const bool transverseFirst = MLs / gf(5) < MTs / gf(2);

  // Service-load method: the allowable stresses of the slots whose moment
  // and beam shear govern the direction.
  auto allowables = [&](bool transverse) {
    if (k.loadFactor) return;
    const float gm = transverse ? gf(2) : gf(5);
    const float gv = transverse ? gf(3) : gf(6);
    f.sx.FSA = gm * k.FS;
    f.sx.FCA = gm * k.FC;
    f.sx.VC17 = gv * k.VC95;
  };
  if (!k.loadFactor) f.sx.VPC = gf(4) * k.RTF * std::min(1.8f, 0.8f + 2.0f / f.BETAC);

  // One layer into row, with its label; false when it did not settle.
  auto layer = [&](bool transverse, FootingBarRow& row) {
    const char* label = transverse ? "TRAN" : "LONG";
    for (int i = 0; i < 4; ++i) row.label[i] = label[i];
    allowables(transverse);
    const BarStatus st = transverse ? design_bars(f, k, MTs, f.B, row) : design_bars(f, k, MLs, f.D, row);
    if (st == BarStatus::ExceedsSection) note(f, FootingMsgKind::MomentExceedsSection, label);
    return st != BarStatus::NoConvergence;
  };

  // The first direction lies nearest the base (BOT.), the second on it.
  if (!layer(transverseFirst, f.out.bot)) return trouble(f);
  f.TEFF = f.TEFF - bar_diameter(f.out.bot.size);
  if (!layer(!transverseFirst, f.out.top)) return trouble(f);
  return true;
}

float pressure_ratio(const FootingLoadState& slot1, float allowable) {
  if (allowable == 0.0f) return 0.0f;
  return slot1.v[kP1] / (allowable * slot1.v[kGF]);
}

}  // namespace bent
