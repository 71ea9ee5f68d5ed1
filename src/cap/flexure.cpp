// Flexural design of one cap face, by the service load method (transformed
// cracked section, steel at its allowable stress) and by the load factor
// method (rectangular stress block with compression steel), and the unit
// stresses of a cracked section.
//
// Both face designs count the bars for the required area and place them in
// one layer or two; the second layer moves the steel centroid away from
// the face, which lessens the effective depth and may need more steel, so
// the design is repeated until the bar count settles.
#include <cmath>
#include <limits>

#include "cap/mechanics.hpp"

namespace bent {

namespace {

// Passes of a face design over its bar count: the count rises by at least
// one a pass until it reaches two full layers, so this is never reached by
// a sound section.
constexpr int kMaxBarPasses = 200;
// Steps of the neutral axis iteration and passes of the compression steel
// stress iteration.
constexpr int kMaxAxisSteps = 100;
constexpr int kMaxSteelPasses = 100;

bool finite(float v) { return std::isfinite(v); }

void not_designable(FaceDesign& f, CapFailure why) {
  f.status = kNotDesignable;
  f.failure = why;
}

// The concrete stress rounded to whole psi (an absurd stress still prints
// as a too-wide field rather than overflowing).
int whole_psi(float fc) {
  const float v = fc + 0.5f;
  if (!(v < 2.0e9f)) return std::numeric_limits<int>::max();
  if (!(v > -2.0e9f)) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

int bar_count(float As, float Ab) {
  const float q = As / Ab;
  if (!(q < 1.0e9f)) return 1000000000;  // far beyond two layers of any face
  if (!(q > 0.0f)) return 0;
  int nb = static_cast<int>(q);
  if (static_cast<float>(nb) < q) ++nb;
  return nb;
}

float steel_centroid(const CapConstants& k, int NBR, int NBMAX) {
  if (NBR <= NBMAX) return k.Dh;
  return k.Dm - k.Dh * static_cast<float>(2 * NBMAX - NBR) / static_cast<float>(NBR);
}

void design_face_service(const CapConstants& k, const CapSection& sec, FaceDesign& f) {
  const float b = sec.b;
  const float Ap = k.n2m1 * f.Asc;  // transformed compression steel
  const float dc = f.dc;
  const float Mn = f.M * k.nfs;
  const int NBR2 = 2 * f.NBMAX;
  int previous = 0;
  f.failure = CapFailure::None;

  for (int pass = 0; pass < kMaxBarPasses; ++pass) {
    const float d = sec.h - f.DTS;
    if (d <= 0.0f) {  // no room for the steel: the section must be deeper
      f.status = kRetryDeeper;
      return;
    }
    float x = 0.0f;
    bool quadratic = true;
    if (f.M > 0.0f) {
      // Neutral axis at which the tension steel works exactly at fs: the
      // root between 0 and d of the moment equilibrium cubic.
      const float K = Ap * (d - dc) + Mn;
      const float C0 = Ap * dc * (d - dc) + Mn * d;
      x = 0.375f * d;
      bool settled = false;
      for (int step = 0; step < kMaxAxisSteps; ++step) {
        const float fx = (b / 6.0f) * x * x * x - (b * d / 2.0f) * x * x - K * x + C0;
        const float dfx = (b / 2.0f) * x * x - b * d * x - K;
        const float dx = fx / dfx;
        if (!finite(dx)) break;
        x = x - dx;
        if (std::fabs(dx) <= 0.01f) {
          settled = true;
          break;
        }
      }
      if (!settled) {
        not_designable(f, CapFailure::NeutralAxis);
        return;
      }
      f.As = (x * (b * x / 2.0f + Ap) - Ap * dc) / (k.n * (d - x));
      if (!finite(f.As)) {
        not_designable(f, CapFailure::NotFinite);
        return;
      }
      quadratic = f.As < k.ASMIN;
    }
    if (quadratic) {
      // Minimum steel: the neutral axis of the cracked section it gives.
      f.As = k.ASMIN;
      const float S = Ap + k.n * f.As;
      const float rad = S * S + 2.0f * b * (k.n * f.As * d + Ap * dc);
      if (rad < 0.0f) {
        not_designable(f, CapFailure::Section);
        return;
      }
      x = (std::sqrt(rad) - S) / b;
    }
    const float I = b * x * x * x / 3.0f + Ap * (x - dc) * (x - dc) + k.n * f.As * (d - x) * (d - x);
    // A section without steel under no moment carries no stress.
    f.fc = f.M == 0.0f ? 0.0f : f.M * x / I;
    if (!finite(f.fc) || !finite(x)) {
      not_designable(f, CapFailure::NotFinite);
      return;
    }
    f.x = x;
    f.FC = whole_psi(f.fc);
    f.NBR = bar_count(f.As, k.Ab);
    if (f.NBR > NBR2) {  // more than two full layers
      f.status = kRetryDeeper;
      return;
    }
    f.status = kDesigned;
    if (f.NBR == NBR2 || f.NBR == previous) return;
    f.DTS = f.CVT + steel_centroid(k, f.NBR, f.NBMAX);
    previous = f.NBR;
  }
  not_designable(f, CapFailure::BarCount);
}

float concrete_stress_at_steel(float c, float dc, float fpc) {
  if (c <= dc) return 0.0f;
  const float r = (c - dc) / (0.55f * c);
  if (r >= 1.0f) return fpc;
  const float u = 1.0f - r;
  return fpc * (1.0f - u * u);
}

void design_face_load_factor(const CapConstants& k, const CapSection& sec, FaceDesign& f) {
  const float b = sec.b;
  const float dc = f.dc;
  const int NBR2 = 2 * f.NBMAX;
  int previous = 0;
  f.failure = CapFailure::None;

  for (int pass = 0; pass < kMaxBarPasses; ++pass) {
    const float d = sec.h - f.DTS;
    f.status = kRetryDeeper;
    if (d <= 0.0f) return;  // no room for the steel: the section must be deeper
    const float wcy = k.RHOCY * dc / d;  // least index at which the compression steel yields

    // Compression steel at an assumed stress fsp, less the concrete it
    // displaces (fcs), until the strain of the stress block confirms it.
    // One trial gives the block's index w and its neutral axis depth c.
    enum class Trial { Block, Couple, NoIndex, Deeper };
    float w = 0.0f, As2 = 0.0f, c = 0.0f;
    auto trial = [&](float fsp, float fcs) {
      As2 = f.Asc * (fsp - fcs) / k.fy;
      const float Mc = f.M - As2 * k.fy * (d - dc);
      if (Mc <= 0.0f) {
        // The steel couple alone carries the moment.
        As2 = f.M / (k.fy * (d - dc));
        w = 0.0f;
        f.fsc = f.Asc != 0.0f ? f.M / (f.Asc * (d - dc)) : 0.0f;
        return Trial::Couple;
      }
      const float R = Mc / (k.fpc * b * d * d);
      const float X = k.half059sq - R / 0.59f;
      if (X < 0.0f) return Trial::NoIndex;
      w = k.half059 - std::sqrt(X);
      if (w > k.RHOMAX) return Trial::Deeper;
      c = w * d / (0.85f * k.beta1);
      f.fsc = c <= dc ? 0.0f : std::fmin(k.EPSES * (c - dc) / c, k.fy);
      return Trial::Block;
    };
    auto finish = [&](Trial t) {
      if (t == Trial::NoIndex) not_designable(f, CapFailure::Section);
      return t == Trial::Block || t == Trial::Couple;  // false: the face ends here (deeper or not designable)
    };

    float fsp = k.fy;
    float fcs = k.fpc;
    bool stop = false;
    bool settled = false;
    for (int it = 0; it < kMaxSteelPasses; ++it) {
      const Trial t = trial(fsp, fcs);
      if (t != Trial::Block) {
        if (!finish(t)) return;
        settled = true;
        break;
      }
      if (w >= wcy || stop || std::fabs(f.fsc - fsp) < 100.0f) {
        settled = true;
        break;
      }
      fsp = f.fsc;
      fcs = concrete_stress_at_steel(c, dc, k.fpc);
      if (c <= dc) stop = true;
    }
    if (!settled) {
      // The substitution can swing between two stresses for ever (steel
      // close to the neutral axis).  The stress it looks for is where the
      // block's depth reproduces the depth the steel stress was taken at;
      // the block gets shallower as the assumed depth (and with it the
      // steel stress) grows, so that depth is found by halving.
      float lo = 0.0f, hi = d;
      for (int it = 0; it < kMaxSteelPasses && hi - lo > 1.0e-6f * d; ++it) {
        const float mid = 0.5f * (lo + hi);
        const float fs_mid = mid <= dc ? 0.0f : std::fmin(k.EPSES * (mid - dc) / mid, k.fy);
        const Trial t = trial(fs_mid, concrete_stress_at_steel(mid, dc, k.fpc));
        // A couple needs no block (its depth is below any trial); no index
        // or an over-reinforced block needs a deeper one.
        const float reached = t == Trial::Couple ? 0.0f : (t == Trial::Block ? c : d);
        if (reached > mid)
          lo = mid;
        else
          hi = mid;
      }
      const float root = 0.5f * (lo + hi);
      const float fs_root = root <= dc ? 0.0f : std::fmin(k.EPSES * (root - dc) / root, k.fy);
      if (!finish(trial(fs_root, concrete_stress_at_steel(root, dc, k.fpc)))) return;
    }
    f.As = w * sec.fcfyb * d + As2;

    // Minimum steel: enough to develop 1.2 times the cracking moment, or a
    // third more than the strength needs, whichever is less.
    const float R2 = k.RMIN * sec.h * sec.h / (d * d);
    const float X2 = k.half059sq - R2 / 0.59f;
    if (X2 < 0.0f) {
      not_designable(f, CapFailure::Section);
      return;
    }
    const float w2 = k.half059 - std::sqrt(X2);
    const float Acr = std::fmin(w2 * sec.fcfyb * d, 1.333333f * f.As);
    f.As = std::fmax(std::fmax(f.As, k.ASMIN), Acr);
    f.rho = f.As / (b * d) + (f.Asc / k.fy) * f.fsc / (b * d);
    if (!finite(f.As) || !finite(f.rho) || !finite(f.fsc)) {
      not_designable(f, CapFailure::NotFinite);
      return;
    }

    f.NBR = bar_count(f.As, k.Ab);
    if (f.NBR > NBR2) return;  // more than two full layers: deeper
    f.status = kDesigned;
    if (f.NBR == NBR2 || f.NBR <= previous) return;
    if (f.NBR < k.NMIN) {
      f.NBR = k.NMIN;
      return;
    }
    f.DTS = f.CVT + steel_centroid(k, f.NBR, f.NBMAX);
    previous = f.NBR;
  }
  not_designable(f, CapFailure::BarCount);
}

UnitStresses cracked_unit_stresses(const CapConstants& k, const CapSection& sec, float Asc, float dc, float Ast,
                                   float dt) {
  const float b = sec.b;
  const float d = sec.h - dt;
  const float S = k.nm1 * Asc + k.n * Ast;
  const float x = (std::sqrt(S * S + 2.0f * b * (k.nm1 * Asc * dc + k.n * Ast * d)) - S) / b;
  const float I = b * x * x * x / 3.0f + k.nm1 * Asc * (x - dc) * (x - dc) + k.n * Ast * (d - x) * (d - x);
  UnitStresses u;
  if (!(I > 0.0f)) return u;  // no steel and no concrete in compression: no stress
  u.tension = k.n * (d - x) / I;
  u.compression = k.n * (x - dc) / I;
  return u;
}

}  // namespace bent
