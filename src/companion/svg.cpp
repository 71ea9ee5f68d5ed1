#include "companion/svg.hpp"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <system_error>

namespace bent::svg {

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += (ch >= ' ' && ch <= '~') ? ch : '?';
    }
  }
  return out;
}

std::string num(float v, int decimals) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

Mapping::Mapping(float x0, float x1, float y0, float y1, float left, float top, float width, float height,
                 bool same_scale)
    : x0_(x0), y1_(y1), left_(left), top_(top) {
  const float dx = x1 > x0 ? x1 - x0 : 1.0f;
  const float dy = y1 > y0 ? y1 - y0 : 1.0f;
  sx_ = width / dx;
  sy_ = height / dy;
  if (same_scale) {
    const float s = std::min(sx_, sy_);
    // Centre the smaller extent in its box.
    left_ = left + (width - dx * s) / 2.0f;
    top_ = top + (height - dy * s) / 2.0f;
    sx_ = sy_ = s;
  }
}

Drawing::Drawing(float width, float height, std::string_view title) : width_(width), height_(height), title_(title) {}

void Drawing::line(Point a, Point b, std::string_view cls) {
  body_ += "<line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) +
           "\" class=\"" + escape(cls) + "\"/>\n";
}

void Drawing::rect(float x, float y, float w, float h, std::string_view cls) {
  body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(std::max(w, 0.0f)) + "\" height=\"" +
           num(std::max(h, 0.0f)) + "\" class=\"" + escape(cls) + "\"/>\n";
}

namespace {
std::string points(const std::vector<Point>& pts) {
  std::string s;
  for (const Point& p : pts) {
    if (!s.empty()) s += ' ';
    s += num(p.x) + "," + num(p.y);
  }
  return s;
}
}  // namespace

void Drawing::polyline(const std::vector<Point>& pts, std::string_view cls) {
  if (pts.size() < 2) return;
  body_ += "<polyline points=\"" + points(pts) + "\" class=\"" + escape(cls) + "\"/>\n";
}

void Drawing::polygon(const std::vector<Point>& pts, std::string_view cls) {
  if (pts.size() < 3) return;
  body_ += "<polygon points=\"" + points(pts) + "\" class=\"" + escape(cls) + "\"/>\n";
}

void Drawing::circle(Point c, float r, std::string_view cls) {
  body_ += "<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) + "\" class=\"" + escape(cls) +
           "\"/>\n";
}

void Drawing::text(Point at, std::string_view text, std::string_view cls, std::string_view anchor, float rotate) {
  body_ += "<text x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" class=\"" + escape(cls) + "\" text-anchor=\"" +
           escape(anchor) + "\"";
  if (rotate != 0.0f) {
    body_ += " transform=\"rotate(";
    body_ += num(rotate) + " " + num(at.x) + " " + num(at.y);
    body_ += ")\"";
  }
  body_ += '>';
  body_ += escape(text);
  body_ += "</text>\n";
}

void Drawing::dimension(Point a, Point b, std::string_view label) {
  line(a, b, "dim");
  // Short ticks across the ends.
  line({a.x, a.y - 4.0f}, {a.x, a.y + 4.0f}, "dim");
  line({b.x, b.y - 4.0f}, {b.x, b.y + 4.0f}, "dim");
  text({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f - 3.0f}, label, "dimtext", "middle");
}

void Drawing::arrow_down(Point tip, float length, std::string_view cls) {
  line({tip.x, tip.y - length}, tip, cls);
  polygon({{tip.x, tip.y}, {tip.x - 3.0f, tip.y - 6.0f}, {tip.x + 3.0f, tip.y - 6.0f}}, cls);
}

std::string Drawing::str() const {
  std::string out;
  out.reserve(body_.size() + 256 + 2 * title_.size());
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
  out += num(width_) + " " + num(height_);
  out += "\" width=\"";
  out += num(width_);
  out += "\" height=\"";
  out += num(height_);
  out += "\" role=\"img\" aria-label=\"";
  out += escape(title_);
  out += "\">\n<title>";
  out += escape(title_);
  out += "</title>\n";
  out += body_;
  out += "</svg>\n";
  return out;
}

std::vector<float> nice_ticks(float lo, float hi, int count) {
  std::vector<float> ticks;
  if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || count < 1) {
    ticks.push_back(lo);
    return ticks;
  }
  const float raw = (hi - lo) / static_cast<float>(count);
  const float mag = std::pow(10.0f, std::floor(std::log10(raw)));
  float step = mag;
  for (float m : {1.0f, 2.0f, 5.0f, 10.0f}) {
    step = m * mag;
    if (step >= raw) break;
  }
  const float first = std::floor(lo / step) * step;
  for (int k = 0; k <= 2 * count + 2; ++k) {
    const float t = first + static_cast<float>(k) * step;
    if (t > hi + step * 0.5f) break;
    ticks.push_back(std::fabs(t) < step * 1e-4f ? 0.0f : t);
  }
  if (ticks.back() < hi) ticks.push_back(ticks.back() + step);
  return ticks;
}

Mapping draw_axes(Drawing& d, Axes& axes, float left, float top, float width, float height) {
  if (!(axes.x1 > axes.x0)) axes.x1 = axes.x0 + 1.0f;
  if (!(axes.y1 > axes.y0)) {
    axes.y0 -= 1.0f;
    axes.y1 += 1.0f;
  }
  const std::vector<float> yt = nice_ticks(axes.y0, axes.y1, 6);
  axes.y0 = yt.front();
  axes.y1 = yt.back();
  const std::vector<float> xt = nice_ticks(axes.x0, axes.x1, 8);
  Mapping m(axes.x0, axes.x1, axes.y0, axes.y1, left, top, width, height, false);
  for (float t : yt) {
    d.line(m.at(axes.x0, t), m.at(axes.x1, t), t == 0.0f ? "axis" : "grid");
    d.text({left - 4.0f, m.y(t) + 3.0f}, num(t, 1), "tick", "end");
  }
  for (float t : xt) {
    if (t < axes.x0 - 1e-3f || t > axes.x1 + 1e-3f) continue;
    d.line(m.at(t, axes.y0), m.at(t, axes.y1), "grid");
    d.text({m.x(t), top + height + 12.0f}, num(t, 1), "tick", "middle");
  }
  d.rect(left, top, width, height, "frame");
  d.text({left + width / 2.0f, top + height + 26.0f}, axes.xTitle, "axistitle", "middle");
  d.text({left - 40.0f, top + height / 2.0f}, axes.yTitle, "axistitle", "middle", -90.0f);
  return m;
}

}  // namespace bent::svg
