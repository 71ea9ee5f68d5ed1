/*
 * Thickens a footing one DELT step at a time until the beam shears, punching shear and moments of
 * the current load state fit a section at its effective depth carrying its most steel, calling
 * after() after each step so that d follows the new T.
 */
#include "footing/thickness.hpp"

#include <algorithm>

#include "footing/reinforcement.hpp"

namespace bent {

namespace {

constexpr int kMaxThicknessSteps = 50;

}  // namespace

ThicknessResult design_thickness(FootingWork& f, const FootingConstants& k, AfterThickening after) {
  const float GF = f.st.v[kGF];
  if (!k.loadFactor) {
    f.sx.FSA = GF * k.FS;
    f.sx.FCA = GF * k.FC;
    f.sx.VC17 = GF * k.VC95;
  }
  bool thickened = false;
  while (true) {
    const float d12 = 12.0f * f.d;
    float ASMX;  // the most steel the section may carry, per foot
    if (k.loadFactor) {
      f.sx.VPC = 0.85f * k.RTF * std::min(4.0f, 2.0f + 4.0f / f.BETAC);
      ASMX = k.FRHOMX * d12;
    } else {
      f.sx.VPC = GF * k.RTF * std::min(1.8f, 0.8f + 2.0f / f.BETAC);
      ASMX = k.FRMIN * f.d;
    }
    const SectionCapacity cap = section_capacity(f, k, f.d, ASMX);
    const float* v = f.st.v;
    if (std::max(v[kMaxVT], v[kMaxVL]) <= cap.VB && v[kMaxVP] <= cap.VP && std::max(v[kMaxMT], v[kMaxML]) <= cap.MT) {
      return thickened ? ThicknessResult::Thickened : ThicknessResult::Unchanged;
    }
    f.T = f.T + f.DELT;
    // The step count lives in f.thicknessSteps, which size_spread_footing resets once, so the
    // limit of 50 covers all its combinations.
    if (++f.thicknessSteps > kMaxThicknessSteps) return ThicknessResult::Trouble;
    thickened = true;
    after(f, k);
  }
}

}  // namespace bent
