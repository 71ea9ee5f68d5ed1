#include "companion/drawings.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "companion/json_export.hpp"
#include "companion/svg.hpp"
#include "designloads/designloads.hpp"
#include "io/fields.hpp"

namespace bent::draw {

namespace {

using svg::Point;

using data::span_exists;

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
      x = data::column_x(s, s.NCOL) + f * L;
      depth = haunched_depth(s, sp, x - data::column_x(s, s.NCOL));
    } else {
      const float u = f * L;
      x = data::column_x(s, sp - 1) + u;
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
  float width = 0.0f, T = 0.0f;
  bool pile = false;
  std::vector<float> piles;  // offsets of the pile rows from the footing centre, ft
};

constexpr float kPileLength = 6.0f;  // length of the piles drawn below a pile cap, ft (schematic)

FootingView footing_view(const Store& s, int c) {
  FootingView v;
  if (s.FTGOPT == ' ') return v;
  v.width = s.ftg.D[c];
  v.T = s.ftg.T[c];
  v.pile = s.ftg.FTYPE[c] == 'P';
  if (s.reached != Store::Reached::Designs || !s.decks.footingWritten || c > s.footing.nftg) return v;
  const FootingResult* r = &s.footing.ftg[c];
  if (r->status == FootingStatus::SameAs && r->FSAME >= 1 && r->FSAME <= kMaxCol) r = &s.footing.ftg[r->FSAME];
  if (r->status != FootingStatus::Designed) return v;
  // A footing turned for the design has its B in the bent's plane.
  const bool turned = r->SYM == 2;
  v.width = turned ? r->B : r->D;
  v.T = r->T;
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

std::string bent_elevation(const Store& s) {
  const int ncol = s.NCOL;
  // World window: cap ends, column bases and footings.
  float x0 = s.NCAN >= 1 ? -s.cap.L[1] : -s.col.DT[1];
  float x1 = data::column_x(s, ncol) + (s.NCAN == 2 ? s.cap.L[ncol + 1] : s.col.DT[ncol]);
  float ytop = 0.0f, ybot = 0.0f;
  for (int sp = 1; sp <= s.NSP; ++sp)
    if (span_exists(s, sp)) ytop = std::max(ytop, s.cap.DE[sp] / 2.0f);
  for (int c = 1; c <= ncol; ++c) {
    const float base = data::column_x(s, c) + s.colp.HX[c];
    const FootingView f = footing_view(s, c);
    const float half = std::max(f.width, column_bottom_depth(s, c)) / 2.0f;
    x0 = std::min(x0, base - half);
    x1 = std::max(x1, base + half);
    ybot = std::min(ybot, -s.colp.HV[c] - f.T - (f.piles.empty() ? 0.0f : kPileLength));
  }
  const float margin = 0.06f * (x1 - x0) + 1.0f;
  const float W = 900.0f, H = 460.0f;
  svg::Drawing d(W, H, "Bent elevation");
  svg::Mapping m(x0 - margin, x1 + margin, ybot - 2.0f, ytop + 6.0f, 10.0f, 10.0f, W - 20.0f, H - 30.0f, true);

  // Footings and soil.
  for (int c = 1; c <= ncol && s.FTGOPT != ' '; ++c) {
    const float bx = data::column_x(s, c) + s.colp.HX[c];
    const float top = -s.colp.HV[c];
    const FootingView f = footing_view(s, c);
    const float D = f.width, T = f.T;
    for (float q : f.piles)
      d.rect(m.x(bx + q - 0.5f), m.y(top - T), m.length(1.0f), m.height(kPileLength), "pile");
    if (D > 0.0f && T > 0.0f) {
      d.rect(m.x(bx - D / 2.0f), m.y(top), m.length(D), m.height(T), f.pile ? "ftg pilecap" : "ftg");
      if (s.ftg.SHT[c] > 0.0f)
        d.line(m.at(bx - D / 2.0f - 1.0f, top + s.ftg.SHT[c]), m.at(bx + D / 2.0f + 1.0f, top + s.ftg.SHT[c]),
               "soil");
    }
  }
  // Columns: the top section at the cap centre line, the bottom one at the
  // footing, the base offset by the batter.
  for (int c = 1; c <= ncol; ++c) {
    const float xt = data::column_x(s, c), xb = xt + s.colp.HX[c];
    const float dt = s.col.DT[c] / 2.0f, db = column_bottom_depth(s, c) / 2.0f;
    const float yb = -s.colp.HV[c];
    d.polygon({m.at(xt - dt, 0.0f), m.at(xt + dt, 0.0f), m.at(xb + db, yb), m.at(xb - db, yb)}, "col");
    d.text(m.at((xt + xb) / 2.0f, yb / 2.0f), format_record("('C',I1)", {c}), "label", "middle");
  }
  // The cap: one top level, half the deepest prismatic depth above the
  // centre line.
  const float top = ytop;
  for (int sp = 1; sp <= s.NSP; ++sp) {
    if (!span_exists(s, sp)) continue;
    std::vector<Point> outline;
    const std::vector<Point> prof = span_profile(s, sp);
    for (const Point& p : prof) outline.push_back(m.at(p.x, top));
    for (auto it = prof.rbegin(); it != prof.rend(); ++it) outline.push_back(m.at(it->x, top - it->y));
    d.polygon(outline, "cap");
  }
  // Load points on the cap top, and the span dimensions above them.
  CapRow rows[kMaxCapRows];
  const int n = cap_rows(s, rows);
  for (int k = 0; k < n; ++k) {
    if (rows[k].kind != CapRow::Point) continue;
    const float x = data::point_x(s, rows[k].sp, rows[k].j);
    const Point tip = m.at(x, top);
    d.arrow_down(tip, 16.0f, "load");
    d.text({tip.x, tip.y - 19.0f}, format_record("('P',I2)", {rows[k].number}), "small", "middle");
  }
  const float ydim = m.y(ytop) - 34.0f;
  auto dim = [&](float a, float b) {
    d.dimension({m.x(a), ydim}, {m.x(b), ydim}, svg::num(b - a, 2) + " ft");
  };
  if (s.NCAN >= 1) dim(-s.cap.L[1], 0.0f);
  for (int sp = 2; sp <= ncol; ++sp) dim(data::column_x(s, sp - 1), data::column_x(s, sp));
  if (s.NCAN == 2) dim(data::column_x(s, ncol), data::column_x(s, ncol) + s.cap.L[ncol + 1]);
  // Column heights beside the first column.
  const float xh = m.x(data::column_x(s, 1) + s.colp.HX[1]) - m.length(column_bottom_depth(s, 1)) / 2.0f - 14.0f;
  d.dimension({xh, m.y(0.0f)}, {xh, m.y(-s.colp.HV[1])}, "");
  d.text({xh - 4.0f, (m.y(0.0f) + m.y(-s.colp.HV[1])) / 2.0f}, "HT " + svg::num(s.col.HT[1], 2) + " ft", "dimtext",
         "end");
  return d.str();
}

namespace {

struct Series {
  const char* name;
  const char* cls;
  std::vector<Point> pts;
};

std::string envelope_plot(const Store& s, bool moments) {
  const FrameData& fr = s.fr;
  CapRow rows[kMaxCapRows];
  const int n = cap_rows(s, rows);
  std::vector<Series> series;
  if (moments) {
    series = {{"D.L. total", "dl", {}}, {"G1 max", "g1", {}}, {"G1 min", "g1", {}}, {"G2 max", "g2", {}},
              {"G2 min", "g2", {}},     {"G3 max", "g3", {}}, {"G3 min", "g3", {}}};
  } else {
    series = {{"D.L. total", "dl", {}}, {"G1 max", "g1", {}}, {"G1 min", "g1", {}}};
  }
  for (int k = 0; k < n; ++k) {
    const CapRow& r = rows[k];
    const bool point = r.kind == CapRow::Point;
    const float x = point ? data::point_x(s, r.sp, r.j) : data::column_x(s, r.c);
    const int c = r.c, sp = r.sp, j = r.j;
    const bool left = r.kind == CapRow::LeftFace;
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
  float xmin = 0.0f, xmax = 1.0f, ymin = 0.0f, ymax = 0.0f;
  bool first = true;
  for (const Series& se : series)
    for (const Point& p : se.pts) {
      if (first) {
        xmin = xmax = p.x;
        first = false;
      }
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
  for (int c = 1; c <= s.NCOL; ++c) {
    xmin = std::min(xmin, data::column_x(s, c) - s.col.DT[c] / 2.0f);
    xmax = std::max(xmax, data::column_x(s, c) + s.col.DT[c] / 2.0f);
  }
  const float W = 900.0f, H = 340.0f;
  svg::Drawing d(W, H, moments ? "Cap moment envelopes" : "Cap shear envelopes");
  svg::Axes axes{xmin, xmax, ymin, ymax, "distance along the cap from column 1 (ft)",
                 moments ? "moment (kip-ft), sagging +" : "shear (kips)"};
  svg::Mapping m = svg::draw_axes(d, axes, 70.0f, 14.0f, W - 200.0f, H - 60.0f);
  for (int c = 1; c <= s.NCOL; ++c) {
    for (float side : {-1.0f, 1.0f}) {
      const float xf = data::column_x(s, c) + side * s.col.DT[c] / 2.0f;
      d.line(m.at(xf, axes.y0), m.at(xf, axes.y1), "face");
    }
    d.text({m.x(data::column_x(s, c)), 12.0f + 14.0f}, format_record("('C',I1)", {c}), "small", "middle");
  }
  for (const Series& se : series) {
    std::vector<Point> px;
    for (const Point& p : se.pts) px.push_back(m.at(p.x, p.y));
    d.polyline(px, se.cls);
  }
  // Legend.
  float ly = 24.0f;
  const char* seen = "";
  for (const Series& se : series) {
    if (std::string_view(seen) == se.cls) continue;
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
  return d.str();
}

}  // namespace

std::string cap_moment_envelopes(const Store& s) { return envelope_plot(s, true); }
std::string cap_shear_envelopes(const Store& s) { return envelope_plot(s, false); }

}  // namespace bent::draw
