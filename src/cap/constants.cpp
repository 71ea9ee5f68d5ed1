// Design constants of a problem and the section of a point.
#include <algorithm>
#include <cmath>

#include "cap/mechanics.hpp"
#include "store/bars.hpp"

namespace bent {

// Header stresses arrive in ksi and become psi here; any method other than 'S' is taken as load
// factor, and the other method's constants stay zero.
CapConstants cap_constants(const CapHeader& h, char method) {
  CapConstants k;
  k.method = method == 'S' ? 'S' : 'L';
  k.fy = h.FY * 1000.0f;
  k.fs = h.FS * 1000.0f;
  k.fpc = h.FPC * 1000.0f;
  k.fca = h.FC * 1000.0f;
  k.n = h.N;
  k.TOPCL = h.TOPCL;
  k.DINCR = h.DINCR;
  k.MINSSP = h.MINSSP;
  k.MINSZ = h.MINSZ;
  k.NMIN = h.MINNO;
  k.MAINSZ = h.MAINSZ;
  k.MAXTOP = h.MAXTOP;
  k.MAXBOT = h.MAXBOT;
  k.STRSZ = h.STRSZ;
  k.BOTCL = h.BOTCL;
  k.Z = h.Z;
  k.ES = h.ES;

  k.Ab = bar_area(h.MAINSZ);
  k.Dm = bar_diameter(h.MAINSZ);
  // Minimum steel is MINNO bars of the minimum size; Dh serves as the face to the centroid of
  // those bars.
  k.ASMIN = static_cast<float>(h.MINNO) * bar_area(h.MINSZ);
  k.Dh = bar_diameter(h.MINSZ) / 2.0f;
  k.AV = 2.0f * bar_area(h.STRSZ);
  // One stirrup diameter added to the clear cover.
  k.CTOP = h.TOPCL + bar_diameter(h.STRSZ);
  k.CBOT = h.BOTCL + bar_diameter(h.STRSZ);
  k.r = std::sqrt(k.fpc);
  // Steel that develops 1.2 times the cracking moment 7.5 r b h^2 / 6,
  // divided by 0.9, in the units of the reinforcement index equation.
  k.RMIN = (1.2f * 7.5f * k.r) / (0.9f * 6.0f * k.fpc);

  if (k.method == 'S') {
    k.n2m1 = 2.0f * k.n - 1.0f;
    k.nfs = k.n / k.fs;
    k.vc = 0.95f * k.r;
    k.vsHalve = 2.0f * k.r;
    k.vsMax = 4.0f * k.r;
  } else {
    // Only load factor design converts Z to pounds per inch.
    k.Z = k.Z * 1000.0f;
    k.EPSES = 3.0f * k.ES;
    k.nm1 = k.n - 1.0f;
    // beta1 falls 0.05 per 1000 psi above 4000: f'c 5000 gives 0.80; the min keeps it at 0.85
    // below 4000.
    k.beta1 = std::min(0.85f - (k.fpc - 4000.0f) * 0.00005f, 0.85f);
    k.half059 = 0.5f / 0.59f;
    k.half059sq = k.half059 * k.half059;
    const float b085 = 0.85f * k.beta1;
    k.RHOBAL = b085 * k.EPSES / (k.EPSES + k.fy);
    k.RHOCY = b085 * k.EPSES / (k.EPSES - k.fy);
    k.RHOMAX = 0.75f * k.RHOBAL;
    k.fcfy = k.fpc / k.fy;
    k.vc = 2.0f * k.r;
    k.vsHalve = 4.0f * k.r;
    k.vsMax = 8.0f * k.r;
  }
  k.halfVc = k.vc / 2.0f;
  return k;
}

CapSection cap_section(const CapConstants& k, float width_ft, float depth_ft) {
  CapSection sec;
  sec.b = width_ft * 12.0f;
  sec.h = depth_ft * 12.0f;
  // With b 36 in and fy 60000, AVMIN is 0.03 sq in per inch; fcfy is zero under service load.
  sec.AVMIN = 50.0f * sec.b / k.fy;
  sec.fcfyb = k.fcfy * sec.b;
  return sec;
}

}  // namespace bent
