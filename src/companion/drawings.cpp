#include "companion/drawings.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cmath>
#include <string_view>
#include <vector>

#include "companion/problem_results.hpp"
#include "companion/svg.hpp"

namespace bent::draw {

namespace {

using svg::num;
using svg::Point;

bool span_exists(const Store& s, int sp) {
  if (sp == 1) return s.NCAN >= 1;
  if (sp == s.NCOL + 1) return s.NCAN == 2;
  return sp >= 2 && sp <= s.NCOL;
}

// "C3", "P12": a letter and a number.
std::string tag(char letter, int n) { return std::string(1, letter) + (letter == 'P' && n < 10 ? " " : "") + std::to_string(n); }

// The ends of the cap along it (feet from column 1): the cantilever tips,
// or the outer faces of the end columns where there is no cantilever.
struct CapEnds {
  float left = 0.0f, right = 0.0f;
};
CapEnds cap_ends(const Store& s) {
  const int n = s.NCOL;
  CapEnds e;
  e.left = s.NCAN >= 1 ? -s.cap.L[1] : s.colp.X[1] - s.col.DT[1] / 2.0f;
  e.right = s.NCAN == 2 ? s.colp.X[n] + s.cap.L[n + 1] : s.colp.X[n] + s.col.DT[n] / 2.0f;
  return e;
}

float station_x(const Store& s, const CapStation& r) {
  return r.kind == CapStation::Point ? s.capp.X[r.sp][r.j] : s.colp.X[r.c];
}

// Depth of the cap at distance u from the column end of a cantilever, or
// from the nearer support of a haunched interior span.
float haunched_depth(const Store& s, int sp, float u) {
  const CapTable& t = s.cap;
  const float A = t.A[sp], DE = t.DE[sp], DH = t.DH[sp];
  float LH = t.LH[sp];
  const bool interior = sp >= 2 && sp <= s.NCOL;
  if (interior && t.C[sp] != 'L' && t.C[sp] != 'P') return DE;
  if (interior && LH == 0.0f) LH = t.L[sp] / 2.0f - A;
  if (u < A) return DE + DH;
  if (LH <= 0.0f || u >= A + LH) return DE;
  const float r = (A + LH - u) / LH;  // 1 at the deep end, 0 at the shallow end
  return DE + DH * (t.C[sp] == 'P' ? r * r : r);
}

// Outline of span sp as (x, depth) samples from its left end to its right.
std::vector<Point> span_profile(const Store& s, int sp) {
  std::vector<Point> pts;
  const float L = s.cap.L[sp];
  const int n = 24;
  for (int k = 0; k <= n; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(n);
    float x = 0.0f, depth = 0.0f;
    if (sp == 1) {
      x = -L + f * L;
      depth = haunched_depth(s, sp, -x);
    } else if (sp == s.NCOL + 1) {
      x = s.colp.X[s.NCOL] + f * L;
      depth = haunched_depth(s, sp, x - s.colp.X[s.NCOL]);
    } else {
      const float u = f * L;
      x = s.colp.X[sp - 1] + u;
      depth = haunched_depth(s, sp, std::min(u, L - u));
    }
    pts.push_back({x, depth});
  }
  return pts;
}

float column_bottom_depth(const Store& s, int c) { return s.col.I[c] == 'V' ? s.col.DB[c] : s.col.DT[c]; }

// A footing as the elevation shows it: its width in the bent's plane, its
// thickness and, for a pile cap, the distinct pile positions across that
// width.  The designed size where the footing design ran (a footing designed
// the same as another takes that one's), else the footing card's.
struct FootingView {
  float width = 0.0f, T = 0.0f, B = 0.0f;
  bool pile = false, designed = false;
  std::vector<float> piles;  // offsets of the pile rows from the footing centre, ft
};

constexpr float kPileLength = 6.0f;  // length of the piles drawn below a pile cap, ft (schematic)

FootingView footing_view(const Store& s, int c) {
  FootingView v;
  if (s.FTGOPT == ' ') return v;
  v.width = s.ftg.D[c];
  v.B = s.ftg.B[c];
  v.T = s.ftg.T[c];
  v.pile = s.ftg.FTYPE[c] == 'P';
  if (!footings_designed(s) || c > s.footing.nftg) return v;
  const FootingResult* r = &s.footing.ftg[c];
  if (r->status == FootingStatus::SameAs && r->FSAME >= 1 && r->FSAME <= kMaxCol) r = &s.footing.ftg[r->FSAME];
  if (r->status != FootingStatus::Designed) return v;
  // A footing turned for the design has its B in the bent's plane.
  const bool turned = r->SYM == 2;
  v.width = turned ? r->B : r->D;
  v.B = turned ? r->D : r->B;
  v.T = r->T;
  v.designed = true;
  if (r->FTYPE == 'P' && r->pile.laidOut) {
    for (int k = 0; k < r->pile.NP && k < kMaxPiles; ++k) {
      const float at = turned ? r->pile.x[k] : r->pile.y[k];
      bool seen = false;
      for (float q : v.piles) seen = seen || std::fabs(q - at) < 0.01f;
      if (!seen) v.piles.push_back(at);
    }
  }
  return v;
}

}  // namespace

void bent_elevation(std::string& out, const Store& s) {
  const int ncol = s.NCOL;
  const bool hasCap = ncol > 1 || s.NCAN > 0;
  const CapEnds ends = cap_ends(s);
  // World window: cap ends, column bases and footings.
  float x0 = ends.left, x1 = ends.right;
  float ytop = 0.0f, ybot = 0.0f;
  for (int sp = 1; sp <= s.NSP; ++sp)
    if (span_exists(s, sp)) ytop = std::max(ytop, (s.cap.DE[sp] + s.cap.DH[sp]) / 2.0f);
  std::vector<FootingView> views(static_cast<size_t>(ncol) + 1);
  for (int c = 1; c <= ncol; ++c) {
    const float base = s.colp.X[c] + s.colp.HX[c];
    views[static_cast<size_t>(c)] = footing_view(s, c);
    const FootingView& f = views[static_cast<size_t>(c)];
    const float half = std::max(f.width, column_bottom_depth(s, c)) / 2.0f;
    x0 = std::min(x0, base - half);
    x1 = std::max(x1, base + half);
    ybot = std::min(ybot, -s.colp.HV[c] - f.T - (f.piles.empty() ? 0.0f : kPileLength));
  }
  const float margin = 0.08f * (x1 - x0) + 2.0f;
  const float W = 900.0f, H = 480.0f;
  svg::Drawing d(out, W, H, "Bent elevation");
  svg::Mapping m(x0 - margin, x1 + margin, ybot - 3.0f, ytop + 6.0f, 10.0f, 10.0f, W - 20.0f, H - 30.0f, true);

  // Footings and soil.
  for (int c = 1; c <= ncol && s.FTGOPT != ' '; ++c) {
    const float bx = s.colp.X[c] + s.colp.HX[c];
    const float top = -s.colp.HV[c];
    const FootingView& f = views[static_cast<size_t>(c)];
    const float D = f.width, T = f.T;
    for (float q : f.piles)
      d.rect(m.x(bx + q - 0.5f), m.y(top - T), m.length(1.0f), m.height(kPileLength), "pile");
    if (D > 0.0f && T > 0.0f) {
      d.rect(m.x(bx - D / 2.0f), m.y(top), m.length(D), m.height(T), f.pile ? "ftg pilecap" : "ftg");
      const float below = m.y(top - T) + (f.piles.empty() ? 12.0f : m.height(kPileLength) + 12.0f);
      d.text({m.x(bx), below}, "B " + num(f.B, 2) + " x D " + num(D, 2) + " x T " + num(T, 2) + " ft", "dimtext",
             "middle");
      if (s.ftg.SHT[c] > 0.0f) {
        const float gy = top + s.ftg.SHT[c];
        d.line(m.at(bx - D / 2.0f - 1.0f, gy), m.at(bx + D / 2.0f + 1.0f, gy), "soil");
        d.text({m.x(bx + D / 2.0f + 1.0f) + 3.0f, m.y(gy) + 3.0f}, "ground", "dimtext");
      }
    }
  }
  // Columns: the top section at the cap centre line, the bottom one at the
  // footing, the base offset by the batter; each with its height beside it.
  for (int c = 1; c <= ncol; ++c) {
    const float xt = s.colp.X[c], xb = xt + s.colp.HX[c];
    const float dt = s.col.DT[c] / 2.0f, db = column_bottom_depth(s, c) / 2.0f;
    const float yb = -s.colp.HV[c];
    d.polygon({m.at(xt - dt, 0.0f), m.at(xt + dt, 0.0f), m.at(xb + db, yb), m.at(xb - db, yb)}, "col");
    d.text(m.at((xt + xb) / 2.0f, yb / 2.0f), tag('C', c), "label", "middle");
    // Right of the column, clear of the cap depth at the bent's left end.
    const float xh = std::max(m.x(xt + dt), m.x(xb + db)) + 8.0f;
    d.dimension({xh, m.y(0.0f)}, {xh, m.y(yb)}, "HT " + num(s.col.HT[c], 2) + " ft", true);
  }
  const float top = ytop;
  if (hasCap) {
    // The cap: one top level, half the deepest depth above the centre line;
    // without a cantilever the cap runs over the end column to its face.
    for (int sp = 1; sp <= s.NSP; ++sp) {
      if (!span_exists(s, sp)) continue;
      std::vector<Point> outline;
      const std::vector<Point> prof = span_profile(s, sp);
      for (const Point& p : prof) outline.push_back(m.at(p.x, top));
      for (auto it = prof.rbegin(); it != prof.rend(); ++it) outline.push_back(m.at(it->x, top - it->y));
      d.polygon(outline, "cap");
    }
    if (s.NCAN == 0 && ncol > 1) {
      const float depth = haunched_depth(s, 2, 0.0f);
      d.rect(m.x(ends.left), m.y(top), m.length(s.colp.X[1] - ends.left), m.height(depth), "cap");
    }
    if (s.NCAN < 2 && ncol > 1) {
      const float depth = haunched_depth(s, ncol, 0.0f);
      d.rect(m.x(s.colp.X[ncol]), m.y(top), m.length(ends.right - s.colp.X[ncol]), m.height(depth), "cap");
    }
    // The cap depth at its left end and at the middle of the first span.
    const int first = s.NCAN >= 1 ? 1 : 2;
    const float endDepth = first == 1 ? haunched_depth(s, 1, s.cap.L[1]) : haunched_depth(s, 2, 0.0f);
    const float xd = m.x(ends.left) - 8.0f;
    d.dimension({xd, m.y(top)}, {xd, m.y(top - endDepth)}, "depth " + num(endDepth, 2) + " ft");
    if (ncol > 1) {
      const float mid = (s.colp.X[1] + s.colp.X[2]) / 2.0f;
      const float depth = haunched_depth(s, 2, s.cap.L[2] / 2.0f);
      d.text({m.x(mid), m.y(top - depth) + 12.0f}, "cap depth " + num(depth, 2) + " ft", "dimtext", "middle");
    }
  }
  // Load points on the cap top, and the span dimensions above them.
  for (int k = 0; k < s.stations.nrows && s.reached >= Store::Reached::DesignLoads; ++k) {
    const CapStation& r = s.stations.row[k];
    if (r.kind != CapStation::Point) continue;
    const Point tip = m.at(s.capp.X[r.sp][r.j], top);
    d.arrow_down(tip, 16.0f, "load");
    d.text({tip.x, tip.y - 19.0f}, tag('P', r.number), "small", "middle");
  }
  const float ydim = m.y(ytop) - 34.0f;
  auto dim = [&](float a, float b) { d.dimension({m.x(a), ydim}, {m.x(b), ydim}, num(b - a, 2) + " ft"); };
  if (s.NCAN >= 1) dim(-s.cap.L[1], 0.0f);
  for (int sp = 2; sp <= ncol; ++sp) dim(s.colp.X[sp - 1], s.colp.X[sp]);
  if (s.NCAN == 2) dim(s.colp.X[ncol], s.colp.X[ncol] + s.cap.L[ncol + 1]);
  // The skew of the bent's plane to the direction of the supports.
  std::string skew = "skew ";
  if (s.SKDEG == 0 && s.SKMIN == 0 && s.SKSEC == 0) {
    skew += "none";
  } else {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d (degrees-minutes-seconds)", s.SKDEG, s.SKMIN, s.SKSEC);
    skew += buf;
  }
  d.text({14.0f, 22.0f}, skew, "label");
}

namespace {

struct Series {
  const char* name;
  const char* cls;
  std::vector<Point> pts;
};

void envelope_plot(std::string& out, const Store& s, bool moments) {
  const FrameData& fr = s.fr;
  std::vector<Series> series;
  if (moments) {
    series = {{"D.L. total", "dl", {}}, {"G1 max", "g1", {}}, {"G1 min", "g1", {}}, {"G2 max", "g2", {}},
              {"G2 min", "g2", {}},     {"G3 max", "g3", {}}, {"G3 min", "g3", {}}};
  } else {
    series = {{"D.L. total", "dl", {}}, {"G1 max", "g1", {}}, {"G1 min", "g1", {}}};
  }
  for (int k = 0; k < s.stations.nrows; ++k) {
    const CapStation& r = s.stations.row[k];
    const bool point = r.kind == CapStation::Point;
    const float x = station_x(s, r);
    const int c = r.c, sp = r.sp, j = r.j;
    const bool left = r.kind == CapStation::LeftFace;
    auto mom = [&](const CapMoments& cm) { return point ? cm.MP[sp][j] : (left ? cm.ML[c] : cm.MR[c]); };
    if (moments) {
      const CapMoments* sets[] = {&fr.deadM, &fr.G1M.max, &fr.G1M.min, &fr.G2.max, &fr.G2.min, &fr.G3.max, &fr.G3.min};
      for (size_t i = 0; i < series.size(); ++i) series[i].pts.push_back({x, mom(*sets[i])});
    } else {
      // A point has a shear on each side; a face one on its own side.
      const CapShears* sets[] = {&fr.deadV, &fr.G1V.max, &fr.G1V.min};
      for (size_t i = 0; i < series.size(); ++i) {
        const CapShears& v = *sets[i];
        if (point) {
          series[i].pts.push_back({x, v.VPL[sp][j]});
          series[i].pts.push_back({x, v.VPR[sp][j]});
        } else {
          series[i].pts.push_back({x, left ? v.VJL[c] : v.VJR[c]});
        }
      }
    }
  }
  // The plot spans the cap from end to end: the tips of the cantilevers
  // carry no moment or shear.
  const CapEnds ends = cap_ends(s);
  if (s.NCAN >= 1)
    for (Series& se : series) se.pts.insert(se.pts.begin(), {ends.left, 0.0f});
  if (s.NCAN == 2)
    for (Series& se : series) se.pts.push_back({ends.right, 0.0f});
  float ymin = 0.0f, ymax = 0.0f;
  for (const Series& se : series)
    for (const Point& p : se.pts) {
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
  const float W = 900.0f, H = 340.0f;
  svg::Drawing d(out, W, H, moments ? "Cap moment envelopes" : "Cap shear envelopes");
  svg::Axes axes{ends.left, ends.right, ymin, ymax, "distance along the cap from column 1 (ft)",
                 moments ? "moment (kip-ft), sagging +" : "shear (kips)"};
  svg::Mapping m = svg::draw_axes(d, axes, 70.0f, 14.0f, W - 200.0f, H - 60.0f);
  for (int c = 1; c <= s.NCOL; ++c) {
    for (float side : {-1.0f, 1.0f}) {
      const float xf = s.colp.X[c] + side * s.col.DT[c] / 2.0f;
      d.line(m.at(xf, axes.y0), m.at(xf, axes.y1), "face");
    }
    d.text({m.x(s.colp.X[c]), 12.0f + 14.0f}, tag('C', c), "small", "middle");
  }
  for (const Series& se : series) {
    std::vector<Point> px;
    px.reserve(se.pts.size());
    for (const Point& p : se.pts) px.push_back(m.at(p.x, p.y));
    d.polyline(px, se.cls);
  }
  // Legend.
  float ly = 24.0f;
  std::string_view seen;
  for (const Series& se : series) {
    if (seen == se.cls) continue;
    seen = se.cls;
    const float lx = W - 120.0f;
    d.line({lx, ly}, {lx + 26.0f, ly}, se.cls);
    std::string name = se.name;
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "max") == 0) name = name.substr(0, name.size() - 4);
    d.text({lx + 32.0f, ly + 4.0f}, name, "small");
    ly += 16.0f;
  }
  d.line({W - 120.0f, ly}, {W - 94.0f, ly}, "face");
  d.text({W - 88.0f, ly + 4.0f}, "column face", "small");
}

}  // namespace

void cap_moment_envelopes(std::string& out, const Store& s) { envelope_plot(out, s, true); }
void cap_shear_envelopes(std::string& out, const Store& s) { envelope_plot(out, s, false); }

void cap_design_strip(std::string& out, const Store& s) {
  const CapData& cd = s.capd;
  const CapEnds ends = cap_ends(s);
  float amax = 1.0f, smax = 1.0f;
  std::vector<float> xs(static_cast<size_t>(cd.npoints) + 1, 0.0f);
  for (int i = 1; i <= cd.npoints; ++i) {
    const CapPointResult& p = cd.pt[i];
    if (i <= s.stations.npoints) {
      const CapDesignPoint& at = s.stations.pt[i];
      xs[static_cast<size_t>(i)] = at.c > 0 ? s.colp.X[at.c] : s.capp.X[at.sp][at.j];
    }
    if (!p.designed) continue;
    amax = std::max({amax, cap_steel_provided(p, 0), cap_steel_provided(p, 1)});
    smax = std::max({smax, p.stirrups[0].spacing, p.stirrups[1].spacing});
  }
  int over = 0;
  for (int i = 1; i <= cd.npoints; ++i)
    over += (cd.method == 'L' && cd.pt[i].designed && cd.pt[i].FSFF > 1.0f) +
            (cd.method == 'L' && cd.pt[i].designed && cd.pt[i].FSFZ > 1.0f);
  const float W = 900.0f, H = 540.0f + 14.0f * static_cast<float>((over + 7) / 8 + 1);
  svg::Drawing d(out, W, H, "Cap design along the cap");
  // Upper chart: steel provided, top face up, bottom face down.
  svg::Axes a{ends.left, ends.right, -amax * 1.25f, amax * 1.25f, "distance along the cap from column 1 (ft)",
              "steel provided (sq in): top +, bottom -"};
  svg::Mapping m = svg::draw_axes(d, a, 70.0f, 34.0f, W - 100.0f, 250.0f);
  // Lower chart: stirrup spacing left and right of each point.
  svg::Axes b{a.x0, a.x1, 0.0f, smax * 1.2f, "distance along the cap from column 1 (ft)", "stirrup spacing (in)"};
  svg::Mapping n = svg::draw_axes(d, b, 70.0f, 350.0f, W - 100.0f, 140.0f);
  for (int c = 1; c <= s.NCOL; ++c)
    for (float side : {-1.0f, 1.0f}) {
      const float xf = s.colp.X[c] + side * s.col.DT[c] / 2.0f;
      d.line(m.at(xf, a.y0), m.at(xf, a.y1), "face");
      d.line(n.at(xf, b.y0), n.at(xf, b.y1), "face");
    }
  std::vector<std::string> overFF, overFZ;
  for (int i = 1; i <= cd.npoints; ++i) {
    const CapPointResult& p = cd.pt[i];
    const float px = m.x(xs[static_cast<size_t>(i)]);
    d.text({px, m.y(a.y1) - 4.0f}, std::string_view(p.label, 3), "small", "middle");
    if (!p.designed) {
      // A cross at the point, the words up the lower half of the chart.
      d.line({px - 5.0f, m.y(0.0f) - 5.0f}, {px + 5.0f, m.y(0.0f) + 5.0f}, "failmark");
      d.line({px - 5.0f, m.y(0.0f) + 5.0f}, {px + 5.0f, m.y(0.0f) - 5.0f}, "failmark");
      d.text({px + 13.0f, m.y(a.y0) - 4.0f}, "CANNOT BE DESIGNED", "failtext", "start", -90.0f);
      continue;
    }
    const float top = cap_steel_provided(p, 0), bot = cap_steel_provided(p, 1);
    d.rect(px - 4.0f, m.y(top), 8.0f, m.y(0.0f) - m.y(top), "steel");
    d.rect(px - 4.0f, m.y(0.0f), 8.0f, m.y(-bot) - m.y(0.0f), "steel");
    const std::string size = std::to_string(p.barSize);
    d.text({px, m.y(top) - 3.0f}, std::to_string(p.NBR[0]) + "#" + size, "small", "middle");
    d.text({px, m.y(-bot) + 11.0f}, std::to_string(p.NBR[1]) + "#" + size, "small", "middle");
    if (p.flagChar != ' ')
      d.text({px + 6.0f, m.y(a.y1) + 12.0f}, std::string(1, p.flagChar) + " " + num(p.h, 1) + " in", "flag");
    // Ratios above 1 that the report notes under its table: a dashed line
    // through the point, the values listed under the chart.
    const bool ff = cd.method == 'L' && p.FSFF > 1.0f, fz = cd.method == 'L' && p.FSFZ > 1.0f;
    if (ff || fz) d.line({px, m.y(a.y1)}, {px, m.y(a.y0)}, "limit");
    if (ff) overFF.push_back(std::string(p.label, 3) + " " + num(p.FSFF, 3));
    if (fz) overFZ.push_back(std::string(p.label, 3) + " " + num(p.FSFZ, 3));
    for (int k = 0; k < 2; ++k) {
      const float sp = p.stirrups[k].spacing;
      if (!(sp > 0.0f)) continue;
      const float sx = px + (k == 0 ? -3.0f : 3.0f);
      d.line({sx, n.y(0.0f)}, {sx, n.y(sp)}, k == 0 ? "stirrup" : "stirrup2");
      if (p.stirrups[k].mark == 'D') d.text({sx, n.y(sp) - 3.0f}, "D", "small", "middle");
    }
  }
  d.text({W - 30.0f, 365.0f}, "left | right of each point", "small", "end");
  d.text({70.0f, 14.0f},
         "M, V or B: the point needed a greater depth (total depth D reached); dashed red: FS/FF or FS/FZ above 1",
         "small");
  // The ratios above 1, eight to a line.
  float ty = 538.0f;
  for (const auto& [name, list] : {std::pair<const char*, const std::vector<std::string>*>{"FS/FF", &overFF},
                                   std::pair<const char*, const std::vector<std::string>*>{"FS/FZ", &overFZ}}) {
    for (size_t k = 0; k < list->size(); k += 8) {
      std::string line = k == 0 ? std::string(name) + " above 1: " : "    ";
      for (size_t j = k; j < list->size() && j < k + 8; ++j) line += (j > k ? ", " : "") + (*list)[j];
      d.text({70.0f, ty}, line, "warntext");
      ty += 14.0f;
    }
  }
}

namespace {

bool same_section(const ColumnSectionData& a, const ColumnSectionData& b) {
  if (a.option != b.option || a.type != b.type || a.mode != b.mode || a.B != b.B || a.D != b.D ||
      a.FPC != b.FPC || a.FY != b.FY || a.FPPC != b.FPPC || a.EC != b.EC || a.ES != b.ES ||
      a.STRAIN != b.STRAIN || a.PHIC != b.PHIC || a.PHIF != b.PHIF || a.nbar != b.nbar || a.AS != b.AS ||
      a.phiP0 != b.phiP0)
    return false;
  for (int i = 0; i < a.nbar && i < kMaxColumnBars; ++i)
    if (a.bar[i].A != b.bar[i].A || a.bar[i].x != b.bar[i].x || a.bar[i].y != b.bar[i].y) return false;
  return true;
}

// The section outline and its bars, to scale (inches).
void draw_section(svg::Drawing& d, const ColumnSectionData& sec, float left, float top, float size) {
  const float B = sec.B, D = sec.D;
  const bool round = sec.type == 'R' || sec.type == 'S';
  svg::Mapping m(-B / 2.0f, B / 2.0f, -D / 2.0f, D / 2.0f, left, top, size, size, true);
  if (round)
    d.circle(m.at(0.0f, 0.0f), m.length(D / 2.0f), "colsec");
  else
    d.rect(m.x(-B / 2.0f), m.y(D / 2.0f), m.length(B), m.height(D), "colsec");
  for (int b = 0; b < sec.nbar; ++b) {
    const float r = std::sqrt(sec.bar[b].A / 3.14159265f);
    d.circle(m.at(sec.bar[b].x, sec.bar[b].y), std::max(1.5f, m.length(r)), "bar");
  }
  d.text({left + size / 2.0f, top + size + 14.0f},
         (round ? "diameter " + num(D, 1) + " in" : num(B, 1) + " x " + num(D, 1) + " in (B x D)"), "small",
         "middle");
}

// One interaction curve (axis 1: P against MT, axis 2: P against ML) with
// the section's loads and the governing one.
void draw_curve(svg::Drawing& d, const ColumnSectionData& sec, const ColumnCurvePoint* pts, int count, int axis,
                float left, float top, float w, float h) {
  std::vector<Point> curve;
  curve.reserve(static_cast<size_t>(count));
  float mmax = 1.0f;
  for (int k = 0; k < count; ++k) {
    const ColumnCurvePoint& cp = pts[k];
    const float M = std::fabs(axis == 1 ? cp.MT : cp.ML);
    if (!std::isfinite(M) || !std::isfinite(cp.P)) continue;
    curve.push_back({M, cp.P});
    mmax = std::max(mmax, M);
  }
  float pmax = std::max(1.0f, sec.phiP0);
  for (int r = 1; r <= sec.nrows; ++r) {
    mmax = std::max(mmax, std::fabs(axis == 1 ? sec.row[r].MT : sec.row[r].ML));
    pmax = std::max(pmax, sec.row[r].P);
  }
  svg::Axes ax{0.0f, mmax * 1.1f, 0.0f, pmax * 1.05f,
               axis == 1 ? "MT, about the axis across the bent (kip-ft)" : "ML, about the axis along the bent (kip-ft)",
               "axial load P (kips)"};
  svg::Mapping m = svg::draw_axes(d, ax, left, top, w, h);
  // Under --strict the capacities stop at the plateau: the curve is cut there.
  const bool cut = sec.cut && sec.PMAX > 0.0f && std::isfinite(sec.PMAX);
  for (Point& p : curve) p = m.at(p.x, cut ? std::min(p.y, sec.PMAX) : p.y);
  d.polyline(curve, "g1");
  // The code's maximum axial strength, which the classic capacity does not
  // cut: loads above the line are warned about.
  if (sec.PMAX > 0.0f && std::isfinite(sec.PMAX)) {
    d.line(m.at(0.0f, sec.PMAX), m.at(ax.x1, sec.PMAX), "limit");
    const Point end = m.at(ax.x1, sec.PMAX);
    d.text({end.x - 2.0f, end.y - 3.0f},
           std::string(cut ? "capacity cut at " : "maximum axial strength ") + num(sec.type == 'T' ? 0.80f : 0.85f, 2) +
               " phi P0 = " + num(sec.PMAX, 1) + " kips",
           "small", "end");
  }
  for (int r = 1; r <= sec.nrows; ++r) {
    if (r == sec.govRow) continue;
    d.circle(m.at(std::fabs(axis == 1 ? sec.row[r].MT : sec.row[r].ML), sec.row[r].P), 2.5f, "loadpt");
  }
  if (sec.govRow >= 1 && sec.govRow <= sec.nrows) {
    const ColumnLoadRow& g = sec.row[sec.govRow];
    const Point at = m.at(std::fabs(axis == 1 ? g.MT : g.ML), g.P);
    d.rect(at.x - 4.0f, at.y - 4.0f, 8.0f, 8.0f, "governing");
  }
}

}  // namespace

const CurveCache::Curves& CurveCache::curves(const ColumnSectionData& sec) {
  for (int i = 0; i < n_; ++i)
    if (same_section(*key_[i], sec)) return curves_[i];
  const int i = n_ < kMax ? n_++ : kMax - 1;
  key_[i] = &sec;
  for (int axis = 1; axis <= 2; ++axis)
    curves_[i].count[axis] = column_capacity_curve(sec, axis, kSegments, curves_[i].pts[axis]);
  return curves_[i];
}

void column_section(std::string& out, const Store& s, int c, int e, CurveCache& cache) {
  const ColumnSectionData& sec = s.columns.sec[c][e];
  const std::string title = "Column " + std::to_string(c) + (e == 1 ? " top" : " bottom") + " section";
  if (sec.status != ColumnStatus::Done) {
    svg::Drawing d(out, 900.0f, 40.0f, title);
    std::string t = title + ": " +
                    (sec.status == ColumnStatus::Unstable ? "UNSTABLE OR NO DESIGN POSSIBLE" : "ERROR IN INPUT");
    if (sec.reason != ColumnReason::None) t += std::string(": ") + column_reason_text(sec.reason);
    d.text({10.0f, 24.0f}, t, "failtext");
    return;
  }
  const CurveCache::Curves& curves = cache.curves(sec);
  svg::Drawing d(out, 900.0f, 340.0f, title);
  d.text({10.0f, 14.0f},
         title + ": AS " + num(sec.AS, 2) + " sq in, PS " + num(sec.PS, 3) + " %, PU/PM " + num(sec.PUPM, 3) +
             " (capacity over load)",
         "label");
  if (sec.govRow >= 1 && sec.govRow <= sec.nrows) {
    const ColumnLoadRow& g = sec.row[sec.govRow];
    d.rect(300.0f, 24.0f, 8.0f, 8.0f, "governing");
    d.text({312.0f, 32.0f},
           "governing: " + combination_name(g.tag) + " (PM " + num(g.P, 1) + " kips, MTM " + num(g.MT, 1) +
               ", MLM " + num(g.ML, 1) + " kip-ft)",
           "small");
    d.circle({304.0f, 46.0f}, 2.5f, "loadpt");
    d.text({312.0f, 49.0f}, "the other critical loads of the section", "small");
  }
  draw_section(d, sec, 10.0f, 60.0f, 220.0f);
  draw_curve(d, sec, curves.pts[1], curves.count[1], 1, 300.0f, 62.0f, 250.0f, 230.0f);
  draw_curve(d, sec, curves.pts[2], curves.count[2], 2, 630.0f, 62.0f, 250.0f, 230.0f);
}

void footing_plan(std::string& out, const Store& s, int c) {
  const FootingResult& r = s.footing.ftg[c];
  const std::string title = "Footing " + std::to_string(c) + " plan";
  if (r.status != FootingStatus::Designed) {
    svg::Drawing d(out, 900.0f, 40.0f, title);
    std::string t = "FOOTING " + std::to_string(c) + ": ";
    switch (r.status) {
      case FootingStatus::SameAs: t += "designed the same as footing " + std::to_string(r.FSAME); break;
      case FootingStatus::Failed: t += "failed"; break;
      case FootingStatus::OutOfOrder: t += "data out of order"; break;
      default: t += "not reached";
    }
    for (int i = 0; i < s.msgs.count; ++i) {
      const ProblemMessage& m = s.msgs.m[i];
      if (m.member == MessageMember::Footing && m.number == c && m.printed) {
        t += "; ";
        t += m.words();
      }
    }
    d.text({10.0f, 24.0f}, t, r.status == FootingStatus::Failed ? "failtext" : "label");
    return;
  }
  // Plan with the bent's plane across: D horizontal, B vertical.
  const float B = r.B, D = r.D;
  svg::Drawing d(out, 900.0f, 440.0f, title);
  d.text({10.0f, 14.0f}, title, "label");
  svg::Mapping m(-D / 2.0f - 1.5f, D / 2.0f + 1.5f, -B / 2.0f - 1.5f, B / 2.0f + 1.5f, 10.0f, 30.0f, 540.0f, 400.0f,
                 true);
  d.rect(m.x(-D / 2.0f), m.y(B / 2.0f), m.length(D), m.height(B), "ftgplan");
  // The column at its bottom (a round column has no width).
  const float CD = s.col.DB[c] > 0.0f ? s.col.DB[c] : s.col.DT[c];
  const float CB = s.col.BB[c];
  if (CB > 0.0f)
    d.rect(m.x(-CD / 2.0f), m.y(CB / 2.0f), m.length(CD), m.height(CB), "col");
  else
    d.circle(m.at(0.0f, 0.0f), m.length(CD / 2.0f), "col");
  // LONG bars run along B, TRAN bars along D.
  for (const FootingBarRow* row : {&r.bot, &r.top}) {
    if (row->count <= 0) continue;
    const bool longBars = std::string_view(row->label, 4) == "LONG";
    const int n = std::min(row->count, 60);
    for (int k = 0; k < n; ++k) {
      const float f = n == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(n - 1);
      if (longBars) {
        const float h = -D / 2.0f + 0.25f + f * (D - 0.5f);
        d.line(m.at(h, -B / 2.0f + 0.25f), m.at(h, B / 2.0f - 0.25f), "rebar");
      } else {
        const float v = -B / 2.0f + 0.25f + f * (B - 0.5f);
        d.line(m.at(-D / 2.0f + 0.25f, v), m.at(D / 2.0f - 0.25f, v), "rebar");
      }
    }
  }
  const float* v = r.slot[1].state.v;
  const float GF = v[kGF];
  const bool piles = r.FTYPE == 'P' && r.pile.laidOut;
  if (piles) {
    // Piles at x along B, y along D from the cap centre, with their loads
    // under the combination with the largest P1.
    for (int k = 0; k < r.pile.NP && k < kMaxPiles; ++k) {
      const Point at = m.at(r.pile.y[k], r.pile.x[k]);
      d.circle(at, std::max(4.0f, m.length(0.5f)), "pile");
      d.text({at.x, at.y + 3.5f}, num(r.pile.load[k], 1), "pileload", "middle");
    }
  } else {
    // Corner pressures of the combination with the largest P1 (slot 1):
    // P1 at (+B/2, +D/2), P2 at (-B/2, +D/2), P3 at (-B/2, -D/2), P4 at (+B/2, -D/2).
    const struct {
      const char* name;
      float value, b, dd;
    } corners[] = {{"P1", v[kP1], 1.0f, 1.0f}, {"P2", v[kP2], -1.0f, 1.0f}, {"P3", v[kP3], -1.0f, -1.0f},
                   {"P4", v[kP4], 1.0f, -1.0f}};
    for (const auto& k : corners) {
      const Point at = m.at(k.dd * D / 2.0f, k.b * B / 2.0f);
      d.circle(at, 3.0f, "loadpt");
      d.text({at.x + (k.dd > 0 ? 6.0f : -6.0f), at.y + (k.b > 0 ? -6.0f : 14.0f)},
             std::string(k.name) + " " + num(k.value, 3) + " ksf", "small", k.dd > 0 ? "start" : "end");
    }
  }
  const float tx = 580.0f;
  float ty = 30.0f;
  auto line = [&](const std::string& t, std::string_view cls = "small") {
    d.text({tx, ty}, t, cls);
    ty += 15.0f;
  };
  line("B " + num(B, 3) + " ft (vertical), D " + num(D, 3) + " ft, T " + num(r.T, 3) + " ft");
  const FootingCombo& t = r.slot[1].tag;
  ComboTag combo;
  combo.group = t.group;
  std::copy_n(t.LLID, 4, combo.LLID);
  combo.wind = static_cast<int>(t.wind * 10.0f + 0.5f);
  combo.R = t.R;
  combo.ES = t.ES;
  combo.CF = t.CF;
  combo.SF = t.SF;
  line(std::string(piles ? "pile loads (kips)" : "corner pressures") + " of the MAX.P1 combination:");
  line("  " + combination_name(combo));
  // The allowable P1/PA divides by: the allowable times the group allowance.
  if (piles) {
    line("P1 " + num(v[kP1], 3) + " kips, the largest pile load");
    line("PA = PILCAP " + num(r.pile.PILCAP, 3) + " kips x GF " + num(GF, 3) + " = " + num(r.pile.PILCAP * GF, 3) +
         " kips");
  } else {
    line("P1 " + num(v[kP1], 3) + " ksf, the largest corner pressure");
    line("PA = ALLSP " + num(s.ALLSP, 3) + " ksf x GF " + num(GF, 3) + " = " + num(s.ALLSP * GF, 3) + " ksf");
  }
  line("(GF: the group allowance of the combination's load group)");
  line("P1/PA " + num(r.P1PA, 3) + (r.P1PA > 1.0f ? ": EXCEEDS 1" : ""), r.P1PA > 1.0f ? "failtext" : "small");
  if (piles) {
    // The pile rows' offsets from the centre, which BP and DP scale.
    std::vector<float> rowsB, rowsD;
    for (int k = 0; k < r.pile.NP && k < kMaxPiles; ++k) {
      auto add = [](std::vector<float>& list, float at) {
        at = std::fabs(at);
        for (float q : list)
          if (std::fabs(q - at) < 0.01f) return;
        list.push_back(at);
      };
      add(rowsB, r.pile.x[k]);
      add(rowsD, r.pile.y[k]);
    }
    auto offsets = [](std::vector<float> list) {
      std::sort(list.begin(), list.end(), std::greater<float>());
      std::string t;
      for (float q : list) t += (t.empty() ? "" : ", ") + (q > 0.0f ? "+/-" + num(q, 3) : std::string("0"));
      return t;
    };
    line(std::to_string(r.pile.NP) + " piles; spacing parameters BP " + num(r.pile.BP, 3) + " ft, DP " +
         num(r.pile.DP, 3) + " ft");
    line("pile rows across B at " + offsets(rowsB) + " ft from the centre");
    line("pile rows across D at " + offsets(rowsD) + " ft from the centre");
  }
  for (const FootingBarRow* row : {&r.top, &r.bot})
    if (row->count > 0)
      line(std::string(row == &r.top ? "TOP " : "BOT. ") + std::to_string(row->count) + " #" +
           std::to_string(row->size) + " @ " + num(row->spacing, 3) + " in " +
           std::string(trimmed(row->label, 4)));
  if (r.SYM == 2) line("turned 90 degrees for the design");
}

}  // namespace bent::draw
