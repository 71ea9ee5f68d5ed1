// Design of one cap point: both faces in flexure, the stirrups left and
// right, a greater depth while the section is too small, and under load
// factor design the fatigue and crack control ratios at service load.
//
// A positive moment puts the bottom face in tension, a negative one the top
// face.  When the point sees moments of both signs both faces are designed:
// first the face of the smaller moment, with the minimum steel on the other
// face as compression steel, then the face of the larger moment, with the
// bars just found as its compression steel.  Otherwise one face is designed
// and the other carries the minimum steel.
#include <algorithm>
#include <cmath>

#include "cap/mechanics.hpp"

namespace bent {

namespace {

constexpr int kTop = 0;
constexpr int kBottom = 1;

// Both faces of a point at one depth.
struct Flexure {
  bool twoFaces = false;  // moments of both signs
  FaceDesign first;       // two faces: the face of the smaller moment
  FaceDesign last;        // the face designed last (the only one of a single design)
  float As[2] = {};
  int NBR[2] = {};
  int status = kRetryDeeper;
  CapFailure failure = CapFailure::None;
  int firstFace = kTop, lastFace = kBottom;  // faces of the first and the last design
};

float face_cover(const CapConstants& k, int face) { return face == kTop ? k.CTOP : k.CBOT; }

// Tension face set up for its design: compression steel Asc at dc from the
// opposite face.
FaceDesign tension_face(const CapConstants& k, int face, float M, float Asc, float dc) {
  FaceDesign f;
  f.M = M;
  f.Asc = Asc;
  f.dc = dc;
  f.CVT = face_cover(k, face);
  f.DTS = f.CVT + k.Dm;
  f.NBMAX = face == kTop ? k.MAXTOP : k.MAXBOT;
  return f;
}

void design_face(const CapConstants& k, const CapSection& sec, FaceDesign& f) {
  if (k.method == 'S') {
    design_face_service(k, sec, f);
  } else {
    design_face_load_factor(k, sec, f);
  }
}

// Status of a face design that ends the point's flexure at this depth, or
// kDesigned to go on.  Under service load design a face that has to carry
// the minimum steel of the other face as its compression steel must also
// keep the concrete within its allowable stress.
int face_outcome(const CapConstants& k, const FaceDesign& f, bool check_concrete) {
  if (f.status != kDesigned) return f.status;
  if (k.method == 'S' && check_concrete && f.fc > k.fca) return kRetryDeeper;
  return kDesigned;
}

// Moments of the point in lb-in: the design moments (load factor, divided
// by 0.9) or the unfactored group I moments (service load).
struct PointMoments {
  float positive = 0, negative = 0;  // the signed moments that choose the faces (kip-ft)
  float MA = 0, MB = 0;              // positive and negative design moment magnitudes
};

PointMoments point_moments(const CapConstants& k, const CapPoint& p) {
  PointMoments m;
  if (k.method == 'S') {
    m.positive = p.UPOS;
    m.negative = p.UNEG;
    m.MA = 12000.0f * std::fabs(p.UPOS);
    m.MB = 12000.0f * std::fabs(p.UNEG);
  } else {
    m.positive = p.MPOS;
    m.negative = p.MNEG;
    m.MA = 12000.0f * std::fabs(p.MPOS) / 0.9f;
    m.MB = 12000.0f * std::fabs(p.MNEG) / 0.9f;
  }
  return m;
}

Flexure point_flexure(const CapConstants& k, const CapSection& sec, const PointMoments& m) {
  Flexure x;
  auto fail = [&](const FaceDesign& f, int status) {
    x.status = status;
    x.failure = f.failure;
    return x;
  };
  if (m.positive > 0.0f && m.negative < 0.0f) {
    x.twoFaces = true;
    const int main = m.MB > m.MA ? kTop : kBottom;
    const int other = 1 - main;
    x.firstFace = other;
    x.lastFace = main;
    x.first = tension_face(k, other, std::min(m.MA, m.MB), k.ASMIN, face_cover(k, main) + k.Dh);
    design_face(k, sec, x.first);
    if (int st = face_outcome(k, x.first, true); st != kDesigned) return fail(x.first, st);
    x.last = tension_face(k, main, std::max(m.MA, m.MB), static_cast<float>(x.first.NBR) * k.Ab, x.first.DTS);
    design_face(k, sec, x.last);
    if (int st = face_outcome(k, x.last, false); st != kDesigned) return fail(x.last, st);
    x.As[other] = x.first.As;
    x.NBR[other] = x.first.NBR;
    x.As[main] = x.last.As;
    x.NBR[main] = x.last.NBR;
  } else {
    const int face = m.positive <= 0.0f ? kTop : kBottom;
    const int other = 1 - face;
    x.firstFace = other;
    x.lastFace = face;
    x.last = tension_face(k, face, std::max(m.MA, m.MB), k.ASMIN, face_cover(k, other) + k.Dh);
    design_face(k, sec, x.last);
    if (int st = face_outcome(k, x.last, true); st != kDesigned) return fail(x.last, st);
    x.As[face] = x.last.As;
    x.NBR[face] = x.last.NBR;
    x.As[other] = k.ASMIN;
    x.NBR[other] = k.NMIN;
  }
  x.status = kDesigned;
  return x;
}

// Crack control ratio: the service steel stress over the allowable
// Z / (dc A)^(1/3), A the concrete area around one bar.  Only steels above
// 40 ksi are checked.  Under --strict the allowable is capped at 0.6 fy.
float crack_ratio(const CapConstants& k, const CapSection& sec, float fmax, float DTS, int NBR) {
  if (!(k.fy > 40000.0f) || NBR <= 0) return 0.0f;
  const float A = 2.0f * DTS * sec.b / static_cast<float>(NBR);
  float fsa = k.Z / std::pow(DTS * A, 0.3333333f);
  if (k.strict) fsa = std::min(fsa, 0.6f * k.fy);
  return fmax / fsa;
}

// Fatigue (FS/FF) and crack control (FS/FZ) ratios at the service moments
// of the unfactored group I envelope.  With service moments of both signs
// FS/FF is the larger of R1 (the first face's bars in tension under the
// larger moment) and R2 (the main face's).
struct Serviceability {
  float FSFF = 0, FSFZ = 0;
  bool bothSigns = false;
  float R1 = 0, R2 = 0;
};

Serviceability serviceability(const CapConstants& k, const CapSection& sec, const Flexure& x, const CapPoint& p) {
  Serviceability sv;
  const float Sa = 12000.0f * std::fabs(p.UPOS);
  const float Sb = 12000.0f * std::fabs(p.UNEG);
  const float Smin = std::min(Sa, Sb);
  const float Smax = std::max(Sa, Sb);
  const FaceDesign& f = x.last;
  if (f.NBR <= 0) return sv;  // no tension bars, no steel stress
  if (!x.twoFaces) {
    const float st = cracked_unit_stresses(k, sec, k.ASMIN, f.dc, static_cast<float>(f.NBR) * k.Ab, f.DTS).tension;
    const float fmax = st * Smax;
    sv.FSFZ = crack_ratio(k, sec, fmax, f.DTS, f.NBR);
    const float fmin = st * Smin;
    const float ff = k.FF0 - fmin / 3.0f;
    sv.FSFF = (fmax - fmin) / ff;
    return sv;
  }
  const float AC = static_cast<float>(x.first.NBR) * k.Ab;
  const float AT = static_cast<float>(f.NBR) * k.Ab;
  const UnitStresses u = cracked_unit_stresses(k, sec, AC, f.dc, AT, f.DTS);
  if (p.UPOS < 0.0f || p.UNEG > 0.0f) {
    // The service moments keep one sign: the main face stays in tension.
    const float fmax = u.tension * Smax;
    sv.FSFZ = crack_ratio(k, sec, fmax, f.DTS, f.NBR);
    const float fmin = Smin * u.tension;
    const float ff = k.FF0 + fmin / 3.0f;
    sv.FSFF = (fmax - fmin) / ff;
    return sv;
  }
  // Service moments of both signs: each face's bars swing between tension
  // and compression.
  const UnitStresses u2 = cracked_unit_stresses(k, sec, AT, f.DTS, AC, f.dc);
  sv.bothSigns = true;
  sv.R1 = (Smin * u.compression + Smax * u2.tension) / (k.FF0 - Smin * u.compression / 3.0f);
  sv.R2 = (Smax * u2.compression + Smin * u.tension) / (k.FF0 - Smax * u2.compression / 3.0f);
  sv.FSFF = std::max(sv.R1, sv.R2);
  return sv;
}

// One bar more on a face, its centroid moved by the layer rule; false when
// the face already holds its two full layers.
bool one_more_bar(const CapConstants& k, FaceDesign& f) {
  if (f.NBR + 1 > 2 * f.NBMAX) return false;
  ++f.NBR;
  f.DTS = f.CVT + steel_centroid(k, f.NBR, f.NBMAX);
  return true;
}

// --strict: bars of the main bar size added one at a time until both ratios
// are at most 1.0: to the face in tension under the service moments (with
// service moments of both signs, to the face whose stress range is above
// its allowable), the other face's centroid followed as the compression
// steel it is.  False when a face would need more than its two layers: the
// point is then retried at a greater depth.  The required areas stay as the
// strength design found them.
bool add_service_bars(const CapConstants& k, const CapSection& sec, Flexure& x, const CapPoint& p,
                      Serviceability& sv, int added[2]) {
  // Each pass adds a bar; the two faces hold at most 4 NBMAX bars.
  const int passes = 4 * (k.MAXTOP + k.MAXBOT) + 4;
  for (int pass = 0; pass < passes; ++pass) {
    if (!(sv.FSFZ > 1.0f) && !(sv.FSFF > 1.0f)) return true;
    const bool toFirst = x.twoFaces && sv.bothSigns && sv.R1 > 1.0f;
    const bool toLast = !(x.twoFaces && sv.bothSigns) || sv.R2 > 1.0f;
    if (toFirst) {
      if (!one_more_bar(k, x.first)) return false;
      ++added[x.firstFace];
      x.last.Asc = static_cast<float>(x.first.NBR) * k.Ab;
      x.last.dc = x.first.DTS;
    }
    if (toLast) {
      if (!one_more_bar(k, x.last)) return false;
      ++added[x.lastFace];
    }
    sv = serviceability(k, sec, x, p);
  }
  return false;
}

char flag_char(int flag) {
  static const char chars[6] = {' ', ' ', 'M', 'V', 'B', 'S'};
  return flag >= 1 && flag <= 5 ? chars[flag] : ' ';
}

bool all_finite(const CapPointResult& r) {
  const CapStirrups& L = r.stirrups[0];
  const CapStirrups& R = r.stirrups[1];
  const float v[] = {r.As[0],       r.As[1],  r.h,       r.fc,          r.PS,   r.FSFF,   r.FSFZ,
                     L.maxSpacing, L.AVIN,   L.spacing, R.maxSpacing, R.AVIN, R.spacing};
  return std::all_of(std::begin(v), std::end(v), [](float a) { return std::isfinite(a); });
}

}  // namespace

CapPointResult design_point(const CapConstants& k, const CapPoint& p) {
  CapPointResult res;
  std::copy(p.label, p.label + 3, res.label);
  res.M1 = p.MPOS;
  res.M2 = p.MNEG;
  res.M3 = p.UPOS;
  res.M4 = p.UNEG;
  res.V1 = p.VL;
  res.V2 = p.VR;
  res.width = p.width;
  res.depth = p.depth;
  res.barSize = k.MAINSZ;
  res.stirrupSize = k.STRSZ;

  CapSection sec = cap_section(k, p.width, p.depth);
  // Shears in pounds; under load factor design divided by the capacity
  // reduction factor for shear.
  float V1 = p.VL * 1000.0f;
  float V2 = p.VR * 1000.0f;
  if (k.method != 'S') {
    V1 = V1 / 0.85f;
    V2 = V2 / 0.85f;
  }
  const PointMoments m = point_moments(k, p);

  auto finish = [&](bool designed, CapFailure why) {
    res.designed = designed;
    res.failure = why;
    res.h = sec.h;
    res.flagChar = flag_char(res.depthFlag);
    return res;
  };

  res.depthFlag = 1;
  while (true) {
    res.stirrups[0] = CapStirrups{};
    res.stirrups[1] = CapStirrups{};
    const Flexure x = point_flexure(k, sec, m);
    if (x.status == kNotDesignable) return finish(false, x.failure);
    const bool deeper_for_flexure = x.status == kRetryDeeper;
    bool deeper_for_shear = false;
    if (!deeper_for_flexure) {
      int st = design_stirrups(k, sec, x.last.DTS, V1, res.stirrups[0]);
      if (st == kDesigned) st = design_stirrups(k, sec, x.last.DTS, V2, res.stirrups[1]);
      deeper_for_shear = st != kDesigned;
    }
    bool deeper_for_service = false;
    if (!deeper_for_flexure && !deeper_for_shear) {
      Flexure bars = x;
      res.added[kTop] = res.added[kBottom] = 0;
      Serviceability sv;
      if (k.method != 'S') {
        sv = serviceability(k, sec, bars, p);
        if (k.strict) {
          // More bars move the main face's centroid: its stirrups are
          // designed again on the effective depth they leave.
          deeper_for_service = !add_service_bars(k, sec, bars, p, sv, res.added);
          if (!deeper_for_service && res.added[bars.lastFace] > 0) {
            int st = design_stirrups(k, sec, bars.last.DTS, V1, res.stirrups[0]);
            if (st == kDesigned) st = design_stirrups(k, sec, bars.last.DTS, V2, res.stirrups[1]);
            deeper_for_service = st != kDesigned;
          }
        }
      }
      if (!deeper_for_service) {
        for (int face = kTop; face <= kBottom; ++face) {
          res.As[face] = x.As[face];
          res.NBR[face] = x.NBR[face];
        }
        if (bars.twoFaces) res.NBR[bars.firstFace] = bars.first.NBR;
        res.NBR[bars.lastFace] = bars.last.NBR;
        res.fc = x.last.fc;
        res.FC = x.last.FC;
        if (k.method != 'S') {
          res.FSFF = sv.FSFF;
          res.FSFZ = sv.FSFZ;
          res.PS = 100.0f * x.last.rho;
        }
        if (!all_finite(res)) return finish(false, CapFailure::NotFinite);
        return finish(true, CapFailure::None);
      }
    }
    // The section is too small: deepen it by the depth increment.
    if (deeper_for_flexure && res.depthFlag == 1) res.depthFlag = 2;
    if (deeper_for_shear && res.depthFlag <= 2) res.depthFlag += 2;
    if (deeper_for_service && res.depthFlag == 1) res.depthFlag = 5;
    if (!(k.DINCR > 0.0f)) return finish(false, CapFailure::NoIncrement);
    if (res.increments >= kMaxDepthIncrements) return finish(false, CapFailure::DepthLimit);
    sec.h = sec.h + k.DINCR;
    ++res.increments;
  }
}

}  // namespace bent
