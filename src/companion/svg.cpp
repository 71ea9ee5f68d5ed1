/*
 * Writes SVG markup and number text for drawings. The free helpers escape text and format numbers
 * into a std::string. Drawing streams one <svg> element into a caller's string through its own
 * fixed buffer, building each shape from put, attr, put_coordinate and cls_end, so coordinates
 * come out with at most two decimals. Mapping turns world coordinates into pixels with y pointing
 * up. draw_axes picks nice ticks, settles the data window, draws grid, labels and frame, and
 * returns the Mapping that later plot shapes must use.
 */
#include "companion/svg.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace bent::svg {

void append_escaped(std::string& out, std::string_view text) {
  // Runs of plain characters go in whole.
  size_t plain = 0;
  // Finds the longest leading run that needs no escaping so it can be appended in one call; the
  // loop below handles the rest one character at a time, including any later plain characters.
  while (plain < text.size()) {
    const char ch = text[plain];
    if (ch == '&' || ch == '<' || ch == '>' || ch == '"' || ch == '\'' || ch < ' ' || ch > '~') break;
    ++plain;
  }
  out.append(text.data(), plain);
  text.remove_prefix(plain);
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      // Any byte outside space through tilde, control characters included, becomes a single '?'.
      default: out += (ch >= ' ' && ch <= '~') ? ch : '?';
    }
  }
}

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_escaped(out, text);
  return out;
}

void append_num(std::string& out, float v, int decimals) {
  // Infinity and NaN are written as "0" rather than as to_chars text.
  if (!std::isfinite(v)) {
    out += '0';
    return;
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  // If to_chars fails the range is empty and nothing is appended.
  char* end = res.ec == std::errc() ? res.ptr : buf;
  // Zeros are trimmed only after a decimal point, so an integer such as 100 keeps its zeros; at 2
  // decimals 12.50 becomes "12.5" and 3.00 becomes "3".
  if (std::find(buf, end, '.') != end) {
    while (end > buf && end[-1] == '0') --end;
    if (end > buf && end[-1] == '.') --end;
  }
  // A small negative value that rounds away, such as -0.001 at 2 decimals, leaves "-0" here and is
  // written as "0".
  if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') {
    out += '0';
    return;
  }
  out.append(buf, end);
}

std::string num(float v, int decimals) {
  std::string s;
  append_num(s, v, decimals);
  return s;
}

Mapping::Mapping(float x0, float x1, float y0, float y1, float left, float top, float width, float height,
                 bool same_scale)
    : x0_(x0), y1_(y1), left_(left), top_(top) {
  // An empty or reversed window counts as one unit wide, so the scale stays finite.
  const float dx = x1 > x0 ? x1 - x0 : 1.0f;
  const float dy = y1 > y0 ? y1 - y0 : 1.0f;
  sx_ = width / dx;
  sy_ = height / dy;
  // Example: a 400 by 200 box over a window 20 wide and 5 high gives sx 20 and sy 40; the common
  // scale 20 fills the width and uses 100 of the 200 pixels of height, so top moves down 50.
  if (same_scale) {
    const float s = std::min(sx_, sy_);
    // Centre the smaller extent in its box.
    left_ = left + (width - dx * s) / 2.0f;
    top_ = top + (height - dy * s) / 2.0f;
    sx_ = sy_ = s;
  }
}

void Drawing::put_long(std::string_view t) {
  // Flushes the buffer first so the long text lands after everything already put.
  flush();
  out_ += t;
}

void Drawing::put_escaped(std::string_view t) {
  for (char ch : t) {
    // Six bytes is the longest entity, so one reservation covers every case below.
    char* p = room(6);
    switch (ch) {
      case '&': std::memcpy(p, "&amp;", 5), n_ += 5; break;
      case '<': std::memcpy(p, "&lt;", 4), n_ += 4; break;
      case '>': std::memcpy(p, "&gt;", 4), n_ += 4; break;
      case '"': std::memcpy(p, "&quot;", 6), n_ += 6; break;
      case '\'': std::memcpy(p, "&#39;", 5), n_ += 5; break;
      default: *p = (ch >= ' ' && ch <= '~') ? ch : '?', ++n_;
    }
  }
}

void Drawing::put_coordinate(float v) {
  // Whole hundredths of a pixel (the last one may round either way, which
  // no drawing shows).
  if (!(v > -1.0e7f && v < 1.0e7f)) v = 0.0f;
  const bool negative = v < 0.0f;
  const uint32_t h = static_cast<uint32_t>((negative ? -v : v) * 100.0f + 0.5f);
  char digits[16];
  char* q = digits + sizeof digits;
  // h / 100 and h % 100 by a multiplication (exact for every 32-bit h).
  uint32_t w = static_cast<uint32_t>((static_cast<uint64_t>(h) * 0x51EB851Fu) >> 37);
  const uint32_t frac = h - 100u * w;
  // Example: -3.05 gives h 305, w 3 and frac 5, written as ".05" and then "-3.05"; 2.5 gives frac
  // 50 and only ".5"; a whole number gets no point.
  if (frac != 0u) {
    if (frac % 10u != 0u) *--q = static_cast<char>('0' + frac % 10u);
    *--q = static_cast<char>('0' + frac / 10u);
    *--q = '.';
  }
  do {
    *--q = static_cast<char>('0' + w % 10u);
    w /= 10u;
  } while (w > 0u);
  // A value that rounds to zero is written without a sign.
  if (negative && h != 0u) *--q = '-';
  const size_t n = static_cast<size_t>(digits + sizeof digits - q);
  // At most 12 characters come out (sign, 8 digits, point, 2 decimals), inside the 16-byte
  // scratch.
  std::memcpy(room(n), q, n);
  n_ += n;
}

// The title goes in twice, escaped, as the aria-label and as the <title> element; width and height
// serve both as the viewBox and as the pixel size.
Drawing::Drawing(std::string& out, float width, float height, std::string_view title)
    : out_(out), width_(width), height_(height) {
  put("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ");
  put_coordinate(width_);
  put(" ");
  put_coordinate(height_);
  put("\" width=\"");
  put_coordinate(width_);
  put("\" height=\"");
  put_coordinate(height_);
  put("\" role=\"img\" aria-label=\"");
  put_escaped(title);
  put("\">\n<title>");
  put_escaped(title);
  put("</title>\n");
}

Drawing::~Drawing() {
  // The closing tag and last flush happen only here, so the caller's string holds a complete
  // element only after the Drawing is destroyed.
  put("</svg>\n");
  flush();
}

void Drawing::attr(std::string_view name, float v) {
  put(" ");
  put(name);
  put("=\"");
  put_coordinate(v);
  put("\"");
}

void Drawing::cls_end(std::string_view cls) {
  put(" class=\"");
  put(cls);
  put("\"/>\n");
}

void Drawing::line(Point a, Point b, std::string_view cls) {
  put("<line");
  attr("x1", a.x);
  attr("y1", a.y);
  attr("x2", b.x);
  attr("y2", b.y);
  cls_end(cls);
}

void Drawing::rect(float x, float y, float w, float h, std::string_view cls) {
  put("<rect");
  attr("x", x);
  attr("y", y);
  // Negative sizes are clamped to 0, so a reversed box writes an empty rectangle.
  attr("width", std::max(w, 0.0f));
  attr("height", std::max(h, 0.0f));
  cls_end(cls);
}

void Drawing::points(const std::vector<Point>& pts) {
  put(" points=\"");
  bool first = true;
  for (const Point& p : pts) {
    if (!first) put(" ");
    first = false;
    put_coordinate(p.x);
    put(",");
    put_coordinate(p.y);
  }
  put("\"");
}

void Drawing::polyline(const std::vector<Point>& pts, std::string_view cls) {
  // Fewer than two points write nothing at all; polygon below needs three.
  if (pts.size() < 2) return;
  put("<polyline");
  points(pts);
  cls_end(cls);
}

void Drawing::polygon(const std::vector<Point>& pts, std::string_view cls) {
  if (pts.size() < 3) return;
  put("<polygon");
  points(pts);
  cls_end(cls);
}

void Drawing::circle(Point c, float r, std::string_view cls) {
  put("<circle");
  attr("cx", c.x);
  attr("cy", c.y);
  attr("r", r);
  cls_end(cls);
}

void Drawing::text(Point at, std::string_view text, std::string_view cls, std::string_view anchor, float rotate) {
  put("<text");
  attr("x", at.x);
  attr("y", at.y);
  put(" class=\"");
  put(cls);
  put("\" text-anchor=\"");
  put(anchor);
  put("\"");
  // The rotation pivots on the text's own anchor point, so rotated text keeps its place.
  if (rotate != 0.0f) {
    put(" transform=\"rotate(");
    put_coordinate(rotate);
    put(" ");
    put_coordinate(at.x);
    put(" ");
    put_coordinate(at.y);
    put(")\"");
  }
  put(">");
  put_escaped(text);
  put("</text>\n");
}

void Drawing::dimension(Point a, Point b, std::string_view label, bool right) {
  line(a, b, "dim");
  // Short ticks across the ends.
  const bool vertical = std::fabs(b.x - a.x) < std::fabs(b.y - a.y);
  for (const Point& p : {a, b}) {
    if (vertical)
      line({p.x - 4.0f, p.y}, {p.x + 4.0f, p.y}, "dim");
    else
      line({p.x, p.y - 4.0f}, {p.x, p.y + 4.0f}, "dim");
  }
  if (label.empty()) return;
  // A vertical label sits 5 pixels off the line, anchored on the side nearer it, and 3 pixels
  // lower than mid-length; a horizontal one is centred 3 pixels above.
  if (vertical)
    text({a.x + (right ? 5.0f : -5.0f), (a.y + b.y) / 2.0f + 3.0f}, label, "dimtext", right ? "start" : "end");
  else
    text({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f - 3.0f}, label, "dimtext", "middle");
}

void Drawing::arrow_down(Point tip, float length, std::string_view cls) {
  // The shaft runs up from the tip; the head is a triangle 6 pixels high and 6 wide in the same
  // class.
  line({tip.x, tip.y - length}, tip, cls);
  polygon({{tip.x, tip.y}, {tip.x - 3.0f, tip.y - 6.0f}, {tip.x + 3.0f, tip.y - 6.0f}}, cls);
}

std::vector<float> nice_ticks(float lo, float hi, int count) {
  std::vector<float> ticks;
  // Empty, reversed or infinite ranges and a count below 1 give the single tick lo.
  if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || count < 1) {
    ticks.push_back(lo);
    return ticks;
  }
  const float raw = (hi - lo) / static_cast<float>(count);
  const float mag = std::pow(10.0f, std::floor(std::log10(raw)));
  float step = mag;
  // Takes the first of 1, 2, 5 or 10 times the power of ten that reaches the raw step; 0 to 37 in
  // 6 steps gives raw 6.17, mag 1 and step 10.
  for (float m : {1.0f, 2.0f, 5.0f, 10.0f}) {
    step = m * mag;
    if (step >= raw) break;
  }
  const float first = std::floor(lo / step) * step;
  // Ticks stop once past hi by more than half a step, so 0 to 37 gives 0 through 40.
  for (int k = 0; k <= 2 * count + 2; ++k) {
    const float t = first + static_cast<float>(k) * step;
    if (t > hi + step * 0.5f) break;
    // Values within a ten-thousandth of a step of zero become exactly 0, which lets draw_axes test
    // t == 0 for the axis line.
    ticks.push_back(std::fabs(t) < step * 1e-4f ? 0.0f : t);
  }
  // When the last tick is still below hi one more step is added: 0 to 44 stops at 40 (50 exceeds
  // 49) and then gets 50.
  if (ticks.back() < hi) ticks.push_back(ticks.back() + step);
  return ticks;
}

Mapping draw_axes(Drawing& d, Axes& axes, float left, float top, float width, float height) {
  // Degenerate windows are widened in place: x gains one unit on the right, y one unit each way.
  if (!(axes.x1 > axes.x0)) axes.x1 = axes.x0 + 1.0f;
  if (!(axes.y1 > axes.y0)) {
    axes.y0 -= 1.0f;
    axes.y1 += 1.0f;
  }
  const std::vector<float> yt = nice_ticks(axes.y0, axes.y1, 6);
  // The y window is snapped to the outer ticks and the caller's Axes sees the change; x keeps its
  // window, so x ticks outside it are skipped below within a small tolerance.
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
  // The y title is rotated -90 degrees about a point 40 pixels left of the frame, beyond the tick
  // labels that end 4 pixels left of it.
  d.text({left - 40.0f, top + height / 2.0f}, axes.yTitle, "axistitle", "middle", -90.0f);
  return m;
}

}  // namespace bent::svg
