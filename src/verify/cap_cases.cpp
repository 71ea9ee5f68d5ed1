// Cap design cases: one face designed by the service load and by the load
// factor method, the cracked-section steel stress, a whole cap point, the
// stirrups of one side, and a face designed for crack control (--strict).  Each case feeds the cap mechanics the design
// constants a cap deck would give, in the stage's units (inches, psi,
// pound-inches, pounds).
#include <cmath>
#include <string>

#include "cap/mechanics.hpp"
#include "store/bars.hpp"
#include "verify/cases.hpp"

namespace bent::verify {

namespace {

// Cap deck header for the case: materials in ksi; the minimum bars (their
// size sets the depth of a single layer of tension bars, the face cover
// plus half a minimum bar) and the main bar.
CapHeader header(CaseRun& run) {
  CapHeader h;
  h.FY = static_cast<float>(run.in("fy") / 1000.0);
  h.FS = static_cast<float>(run.in("fs") / 1000.0);
  h.FPC = static_cast<float>(run.in("fpc") / 1000.0);
  h.FC = static_cast<float>(run.in("fca") / 1000.0);
  h.N = static_cast<float>(run.in("n"));
  h.MINSZ = static_cast<int>(run.in("MINSZ"));
  h.MINNO = static_cast<int>(run.in("MINNO"));
  h.MAINSZ = static_cast<int>(run.in("MAINSZ"));
  h.MAXTOP = 6;
  h.MAXBOT = 6;
  h.STRSZ = static_cast<int>(run.in("STRSZ"));
  h.TOPCL = static_cast<float>(run.in("TOPCL"));
  h.BOTCL = static_cast<float>(run.in("BOTCL"));
  h.MINSSP = 3.0f;
  h.DINCR = 3.0f;
  h.Z = 170.0f;
  h.ES = 29000.0f;
  return h;
}

CapSection section(CaseRun& run, const CapConstants& k) {
  CapSection sec = cap_section(k, static_cast<float>(run.in("b") / 12.0), static_cast<float>(run.in("h") / 12.0));
  sec.b = static_cast<float>(run.in("b"));
  sec.h = static_cast<float>(run.in("h"));
  return sec;
}

// A face whose tension steel lies one layer deep at dt from the tension
// face: the cover to the bars is dt less half a minimum bar, so the depth
// the design ends with is the depth it starts from.
FaceDesign face(CaseRun& run, const CapConstants& k, double M, double Asc, double dc) {
  FaceDesign f;
  f.M = static_cast<float>(M);
  f.Asc = static_cast<float>(Asc);
  f.dc = static_cast<float>(dc);
  f.DTS = static_cast<float>(run.in("dt"));
  f.CVT = f.DTS - k.Dh;
  f.NBMAX = 6;
  return f;
}

void expect_designed(CaseRun& run, const FaceDesign& f) {
  if (f.status != kDesigned) run.error("the face design ended with status " + std::to_string(f.status));
}

// Designs the book's face by the service load method (with the compression
// steel Asc at dc, none when zero) and compares its steel area, neutral axis
// depth and concrete stress.
void compare_service_design(CaseRun& run, const CapHeader& h, const CapSection& sec, double Asc, double dc) {
  const CapConstants k = cap_constants(h, 'S');
  FaceDesign f = face(run, k, run.in("M"), Asc, dc);
  design_face_service(k, sec, f);
  expect_designed(run, f);
  run.program("As", f.As);
  run.program("x", f.x);
  run.program("fc", f.fc);
}

}  // namespace

void run_cap_service_face(CaseRun& run) {
  const CapHeader h = header(run);
  const CapSection sec = section(run, cap_constants(h, 'S'));
  compare_service_design(run, h, sec, 0.0, 0.0);

  // The book's section (three #9) analysed: the tension unit stress of
  // the cracked section gives the steel stress under M and the moment the
  // steel allows; the unit stress of a compression bar at the compressed
  // face (no compression steel) is n times the concrete fibre stress.
  const CapConstants kc = cap_constants(h, 'L');
  const float As = static_cast<float>(run.in("As_book"));
  const float dt = static_cast<float>(run.in("dt"));
  const UnitStresses u = cracked_unit_stresses(kc, sec, 0.0f, 0.0f, As, dt);
  run.program("fs", u.tension * static_cast<float>(run.in("M")));
  const double fc_unit = u.compression / kc.n;
  run.program("Mr_concrete", run.in("fca_book") / fc_unit / 12000.0);
  run.program("Mr_steel", run.in("fs_book") / u.tension / 12000.0);
}

void run_cap_service_compression(CaseRun& run) {
  const CapHeader h = header(run);
  const CapSection sec = section(run, cap_constants(h, 'S'));
  compare_service_design(run, h, sec, run.in("Asc"), run.in("dc"));

  // The serviceability stress of the load factor method on the book's
  // section: compression steel transformed with n - 1.
  const CapConstants kc = cap_constants(h, 'L');
  const UnitStresses u = cracked_unit_stresses(kc, sec, static_cast<float>(run.in("Asc")),
                                               static_cast<float>(run.in("dc")),
                                               static_cast<float>(run.in("As_book")), static_cast<float>(run.in("dt")));
  run.program("fs_crack", u.tension * static_cast<float>(run.in("M")));
}

void run_cap_load_factor_face(CaseRun& run) {
  const CapHeader h = header(run);
  const CapConstants k = cap_constants(h, 'L');
  const CapSection sec = section(run, k);
  FaceDesign f = face(run, k, run.in("M"), 0.0, 0.0);
  design_face_load_factor(k, sec, f);
  expect_designed(run, f);
  run.program("As", f.As);

  // A whole cap point under the factored moment phi Mn: the point design
  // divides by 0.9 itself and supplies the minimum bars on the top face.
  CapPoint p;
  p.label[0] = 'P';
  p.label[2] = '1';
  p.MPOS = static_cast<float>(run.in("Mu_point"));
  p.UPOS = static_cast<float>(run.in("Ms_point"));
  p.width = static_cast<float>(run.in("b") / 12.0);
  p.depth = static_cast<float>(run.in("h") / 12.0);
  const CapPointResult r = design_point(k, p);
  if (!r.designed) run.error("the cap point could not be designed");
  if (r.increments != 0) run.error("the cap point needed a greater depth");
  run.program("As_point", r.As[1]);
}

void run_cap_stirrups(CaseRun& run) {
  const CapHeader h = header(run);
  const CapConstants k = cap_constants(h, 'L');
  const double b = run.in("b");
  const double d = run.in("d");
  const float DTS = 3.0f;
  CapSection sec = cap_section(k, static_cast<float>(b / 12.0), static_cast<float>((d + DTS) / 12.0));
  sec.b = static_cast<float>(b);
  sec.h = static_cast<float>(d) + DTS;
  const double fy = run.in("fy");

  // The book's factored shear over its phi = 0.75, handed to the stirrup
  // design as the nominal shear.
  auto stirrups = [&](const char* Vu, CapStirrups& out) {
    return design_stirrups(k, sec, DTS, static_cast<float>(run.in(Vu) / 0.75), out);
  };
  CapStirrups a, sb, sc, sd;
  const int st_a = stirrups("Vu_a", a);
  run.program_word("a.stirrups",
                   st_a == kDesigned && a.AVIN == 0.0f && a.spacing == 0.0f ? "none" : "required");
  run.program("a.halfphiVc", 0.75 * k.halfVc * b * d);

  if (stirrups("Vu_b", sb) != kDesigned) run.error("case (b) was not designed");
  run.program("b.s_min", k.AV / sb.AVIN);
  run.program("b.maxsp", sb.maxSpacing);
  run.program("b.s", sb.spacing);

  if (stirrups("Vu_c", sc) != kDesigned) run.error("case (c) was not designed");
  run.program("c.Vs", sc.AVIN * fy * d);
  run.program("c.s", sc.spacing);

  const int st_d = stirrups("Vu_d", sd);
  run.program_word("d.status", st_d == kRetryDeeper ? "too-small" : std::to_string(st_d));
  run.program("d.Vs_max", k.vsMax * b * d);
}

namespace {

// Crack control and fatigue ratios of a face with N bars of area Ab and
// diameter db in one layer (at most six), worked in double precision: the
// cracked transformed section with the compression steel Asc at dc (n - 1)
// and the bars at DTS from the tension face (n), under the service moments
// Smax and Smin (lb-in); the allowable Z / (DTS A)^(1/3), A = 2 DTS b / N,
// at most 0.6 fy.
struct Ratios {
  double FSFZ = 0, FSFF = 0;
};
Ratios service_ratios(double b, double h, double n, double Asc, double dc, int N, double Ab, double DTS, double Smax,
                      double Smin, double Z, double fy) {
  const double d = h - DTS, As = N * Ab;
  const double S = (n - 1) * Asc + n * As;
  const double x = (std::sqrt(S * S + 2 * b * ((n - 1) * Asc * dc + n * As * d)) - S) / b;
  const double I = b * x * x * x / 3 + (n - 1) * Asc * (x - dc) * (x - dc) + n * As * (d - x) * (d - x);
  const double st = n * (d - x) / I;
  const double fmax = st * Smax, fmin = st * Smin;
  const double fsa = std::fmin(Z / std::cbrt(DTS * 2 * DTS * b / N), 0.6 * fy);
  return {fmax / fsa, (fmax - fmin) / (23400 - fmin / 3)};
}

}  // namespace

void run_cap_crack_control(CaseRun& run) {
  CapHeader h = header(run);
  h.Z = static_cast<float>(run.in("Z"));
  CapConstants k = cap_constants(h, 'L');
  k.strict = true;
  CapPoint p;
  p.label[0] = 'P';
  p.label[2] = '1';
  p.MNEG = static_cast<float>(run.in("Mu"));
  p.UNEG = static_cast<float>(run.in("Ms"));
  p.UPOS = p.UNEG / 3.0f;
  p.width = static_cast<float>(run.in("b") / 12.0);
  p.depth = static_cast<float>(run.in("h") / 12.0);
  const CapPointResult r = design_point(k, p);
  if (!r.designed || r.increments != 0) run.error("the cap point was not designed at its depth");

  // The reference: the least count of one layer whose ratios are both at
  // most 1.0, from the case's own figures.
  const double b = run.in("b"), hh = run.in("h"), n = run.in("n"), fy = run.in("fy");
  const double Ab = bar_area(static_cast<int>(run.in("MAINSZ")));
  const double Asc = run.in("MINNO") * bar_area(static_cast<int>(run.in("MINSZ")));
  const double cover = run.in("TOPCL") + bar_diameter(static_cast<int>(run.in("STRSZ")));
  const double DTS = cover + bar_diameter(static_cast<int>(run.in("MINSZ"))) / 2;
  const double dc = run.in("BOTCL") + bar_diameter(static_cast<int>(run.in("STRSZ"))) +
                    bar_diameter(static_cast<int>(run.in("MINSZ"))) / 2;
  const double Smax = 12000 * std::fabs(run.in("Ms")), Smin = Smax / 3;
  int N = 1;
  Ratios at;
  for (; N <= 6; ++N) {
    at = service_ratios(b, hh, n, Asc, dc, N, Ab, DTS, Smax, Smin, 1000 * run.in("Z"), fy);
    if (at.FSFZ <= 1 && at.FSFF <= 1) break;
  }
  run.program("bars", r.NBR[0], N);
  run.program("FSFZ", r.FSFZ, at.FSFZ);
  run.program("FSFF", r.FSFF, at.FSFF);

  // A larger moment and Z: four bars, whose allowable by the formula
  // exceeds 0.6 fy, which governs.
  h.Z = static_cast<float>(run.in("Z_cap"));
  k = cap_constants(h, 'L');
  k.strict = true;
  p.MNEG = static_cast<float>(run.in("Mu_cap"));
  p.UNEG = static_cast<float>(run.in("Ms_cap"));
  p.UPOS = p.UNEG / 3.0f;
  const CapPointResult c = design_point(k, p);
  if (!c.designed) run.error("the cap point with the larger Z was not designed");
  const double Scap = 12000 * std::fabs(run.in("Ms_cap"));
  const Ratios capped =
      service_ratios(b, hh, n, Asc, dc, c.NBR[0], Ab, DTS, Scap, Scap / 3, 1000 * run.in("Z_cap"), fy);
  run.program("FSFZ_cap", c.FSFZ, capped.FSFZ);
}

}  // namespace bent::verify
