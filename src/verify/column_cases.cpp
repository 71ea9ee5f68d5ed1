// Column capacity cases: a tied rectangular section laid out from the bars
// an investigation gives, its capacity at given axial loads through the
// column stage's capacity function, and its balanced point by strain
// compatibility.  The closed-form references integrate the same concrete
// law in double precision, independently of the program's resultants.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "column/capacity.hpp"
#include "column/column.hpp"
#include "column/layout.hpp"
#include "column/section.hpp"
#include "store/bars.hpp"
#include "verify/cases.hpp"

namespace bent::verify {

namespace {

// A tied rectangle bent about its axis 1: width b across the bending,
// depth h along it, bars at distances y from the centroid (positive
// towards the compressed face), parabola-rectangle concrete (f''c, e0,
// ecu) and elastic-perfectly-plastic bars less the concrete they displace.
struct ReferenceSection {
  double b = 0, h = 0, fppc = 0, eps0 = 0, ecu = 0.003, Es = 0, fy = 0;
  std::vector<double> area, y;

  double concrete(double eps) const {
    if (eps <= 0) return 0;
    if (eps >= eps0) return fppc;
    const double r = eps / eps0;
    return fppc * (2 * r - r * r);
  }
  double steel(double eps) const {
    double f = std::fmax(-fy, std::fmin(fy, Es * eps));
    return f - concrete(eps);
  }
  // Nominal axial force (kips) and moment about the centroid (inch-kips)
  // at the neutral-axis depth c.  The concrete is integrated by Simpson's
  // rule over the compressed depth, split where the strain passes e0.
  void nominal(double c, double& Pn, double& Mn) const {
    const double top = h / 2;
    auto strain = [&](double u) { return ecu * (u - (top - c)) / c; };  // u from the centroid
    const double bottom = std::fmax(-top, top - c);
    auto integrate = [&](double u0, double u1, double& F, double& M) {
      const int n = 2000;
      const double du = (u1 - u0) / n;
      for (int i = 0; i <= n; ++i) {
        const double u = u0 + i * du;
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        const double f = concrete(strain(u)) * b * w * du / 3;
        F += f;
        M += f * u;
      }
    };
    double F = 0, M = 0;
    const double u0 = top - c + eps0 / ecu * c;  // where the strain is e0
    if (u0 > bottom && u0 < top) {
      integrate(bottom, u0, F, M);
      integrate(u0, top, F, M);
    } else {
      integrate(bottom, top, F, M);
    }
    for (size_t i = 0; i < area.size(); ++i) {
      const double f = steel(strain(y[i])) * area[i];
      F += f;
      M += f * y[i];
    }
    Pn = F;
    Mn = M;
  }
  // The depth at which the nominal axial force is Pn (bisection).
  double depth_at(double Pn) const {
    double lo = 1e-3, hi = 100 * h;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      double P, M;
      nominal(mid, P, M);
      (P < Pn ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
};

// The case's tied section: B faces (across the bending) with nB bars each,
// D faces with nD bars each between them, all of one size, their centres
// `centre` from the faces.
struct TiedCase {
  std::unique_ptr<column::Section> sec = std::make_unique<column::Section>();
  std::unique_ptr<ColumnSectionData> rec = std::make_unique<ColumnSectionData>();
  ReferenceSection ref;
};

std::unique_ptr<TiedCase> tied_case(CaseRun& run) {
  auto t = std::make_unique<TiedCase>();
  column::Section& s = *t->sec;
  const double fpc = run.in("fpc");
  s.option = 2;
  s.type = column::kTied;
  s.B = static_cast<float>(run.in("b"));
  s.D = static_cast<float>(run.in("h"));
  s.FPC = static_cast<float>(fpc);
  s.FY = static_cast<float>(run.in("fy"));
  s.ES = static_cast<float>(run.in("Es"));
  s.FPPC = 0.85f * s.FPC;
  s.EC = 57.619f * std::sqrt(1000.0f * s.FPC);
  s.ecu = 0.003f;
  s.phic = static_cast<float>(run.in("phic"));
  s.phif = static_cast<float>(run.in("phif"));
  column::set_section_properties(s);

  const int size = static_cast<int>(run.in("size"));
  const int nB = static_cast<int>(run.in("nB"));
  const int nD = static_cast<int>(run.in("nD"));
  const float clear = static_cast<float>(run.in("centre")) - bar_diameter(size) / 2.0f;
  s.mode = 2;
  for (int f = 1; f <= 4; ++f) {
    s.nbars[f] = f <= 2 ? nB : nD;
    s.sizes[f] = size;
    s.cover[f] = clear;
  }
  if (!(column::lay_out_given_bars(s) > 0.0f)) run.error("the given bars were not accepted");

  ColumnSectionData& r = *t->rec;
  r.status = ColumnStatus::Done;
  r.option = 'I';
  r.type = 'T';
  r.mode = 2;
  r.B = s.B;
  r.D = s.D;
  r.FPC = s.FPC;
  r.FY = s.FY;
  r.FPPC = s.FPPC;
  r.EC = s.EC;
  r.ES = s.ES;
  r.STRAIN = s.ecu;
  r.PHIC = s.phic;
  r.PHIF = s.phif;
  r.nbar = s.bars.n;
  for (int i = 0; i < s.bars.n; ++i) r.bar[i] = {s.bars.A[i], s.bars.x[i], s.bars.y[i]};
  r.AS = s.bars.As;
  r.phiP0 = s.bars.phiP0;

  // The reference from the case's own figures: bars at +-(h/2 - centre) on
  // the B faces and evenly between them on the D faces.
  ReferenceSection& ref = t->ref;
  ref.b = run.in("b");
  ref.h = run.in("h");
  ref.fppc = 0.85 * fpc;
  ref.eps0 = 2 * ref.fppc / (57.619 * std::sqrt(1000.0 * fpc));
  ref.Es = run.in("Es");
  ref.fy = run.in("fy");
  const double ab = bar_area(size);
  const double yB = ref.h / 2 - run.in("centre");
  ref.area = {nB * ab, nB * ab};
  ref.y = {yB, -yB};
  for (int k = 1; k <= nD; ++k) {
    ref.area.push_back(2 * ab);
    ref.y.push_back(yB - 2 * yB * k / (nD + 1));
  }
  return t;
}

}  // namespace

void run_column_tied_capacity(CaseRun& run) {
  auto t = tied_case(run);
  const ColumnSectionData& rec = *t->rec;
  const double phic = run.in("phic"), phif = run.in("phif");

  // Pure compression: the point at a load above every capacity.
  const ColumnCurvePoint top = column_capacity_at(rec, column::kAxisT, 1.0e6f);
  run.program("P0", top.P / phic);
  run.program("phiP0", top.P);

  // The nominal moment at a nominal axial load: the design point at phi Pn,
  // divided by phi (tied phi above 0.1 f'c Ag / phi, the flexure phi at
  // zero load).
  struct At {
    const char* book;
    const char* ref;
    const char* load;
  };
  for (const At& a : {At{"Mn_6237", "Mn_6237_law", "Pn_1"}, At{"Mn_5044", "Mn_5044_law", "Pn_2"}}) {
    const double Pn = run.in(a.load);
    const ColumnCurvePoint p = column_capacity_at(rec, column::kAxisT, static_cast<float>(phic * Pn));
    const double Mn = p.MT / phic;
    run.program(a.book, Mn);
    double P, M;
    t->ref.nominal(t->ref.depth_at(Pn), P, M);
    run.program(a.ref, Mn, M / 12.0);
  }
  const ColumnCurvePoint bend = column_capacity_at(rec, column::kAxisT, 0.0f);
  run.program("Mn_0", bend.MT / phif);
  double P, M;
  t->ref.nominal(t->ref.depth_at(0.0), P, M);
  run.program("Mn_0_law", bend.MT / phif, M / 12.0);
}

void run_column_balanced_point(CaseRun& run) {
  auto t = tied_case(run);
  const column::Section& s = *t->sec;
  const ReferenceSection& ref = t->ref;
  const double phic = run.in("phic");

  // Balanced: the extreme tension bar at the yield strain fy/Es.
  const double d = ref.h - run.in("centre");
  const double cb = d * ref.ecu / (ref.ecu + ref.fy / ref.Es);
  double Pn, Mn;
  ref.nominal(cb, Pn, Mn);
  // The design point at that depth (strain compatibility, no search), and
  // the stage's capacity at the balanced design load (found by its search).
  const column::Point p = column::point_at_depth(s, column::kAxisT, static_cast<float>(cb), s.phif);
  run.program("Pb", p.P, phic * Pn);
  run.program("Mb", p.MX, phic * Mn / 12.0);
  const ColumnCurvePoint q = column_capacity_at(*t->rec, column::kAxisT, static_cast<float>(phic * Pn));
  run.program("Mb_at_load", q.MT, phic * Mn / 12.0);
}

}  // namespace bent::verify
