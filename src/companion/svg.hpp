// A small writer of SVG drawings straight into the page's text: shapes in
// drawing units (pixels), text escaped as real, selectable text, and a
// linear mapping from engineering coordinates (feet, kips, kip-feet) to the
// drawing with y upwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bent::svg {

// Escapes &, <, >, " and ' for XML text and attributes; bytes outside
// printable ASCII become '?'.
void append_escaped(std::string& out, std::string_view text);
std::string escape(std::string_view text);

// A number with at most `decimals` decimals, trailing zeros dropped ("12.5",
// "-3", "0"); a value that is not finite as "0".
void append_num(std::string& out, float v, int decimals = 2);
std::string num(float v, int decimals = 2);


struct Point {
  float x = 0, y = 0;
};

// Maps a world window [x0, x1] x [y0, y1] onto a drawing box whose
// top-left corner is (left, top), keeping one scale for both axes when
// `same_scale` (an elevation or a plan) or scaling each axis to fill the box
// (a plot).
class Mapping {
 public:
  Mapping(float x0, float x1, float y0, float y1, float left, float top, float width, float height,
          bool same_scale);
  float x(float wx) const { return left_ + (wx - x0_) * sx_; }
  float y(float wy) const { return top_ + (y1_ - wy) * sy_; }
  Point at(float wx, float wy) const { return {x(wx), y(wy)}; }
  float length(float w) const { return w * sx_; }  // a horizontal world length in pixels
  float height(float w) const { return w * sy_; }  // a vertical one

 private:
  float x0_, y1_, left_, top_, sx_, sy_;
};

// An <svg> element written into `out`: opened by the constructor, each
// shape appended as it is drawn (gathered in a block of the drawing's own
// that goes to `out` whenever it fills), closed by the destructor.
class Drawing {
 public:
  Drawing(std::string& out, float width, float height, std::string_view title);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  float width() const { return width_; }

  // `cls` names a class of the page's style sheet (stroke, fill, dashes).
  void line(Point a, Point b, std::string_view cls);
  void rect(float x, float y, float w, float h, std::string_view cls);
  void polyline(const std::vector<Point>& pts, std::string_view cls);
  void polygon(const std::vector<Point>& pts, std::string_view cls);
  void circle(Point c, float r, std::string_view cls);
  // anchor: "start", "middle" or "end"; rotate in degrees about the anchor.
  void text(Point at, std::string_view text, std::string_view cls, std::string_view anchor = "start",
            float rotate = 0.0f);
  // A dimension line between two points with end ticks across it and its
  // text at mid-length (above a horizontal line; left of a vertical one, or
  // right of it with `right`).
  void dimension(Point a, Point b, std::string_view label, bool right = false);
  // A downward arrow ending at `tip`, `length` pixels long.
  void arrow_down(Point tip, float length, std::string_view cls);

 private:
  void points(const std::vector<Point>& pts);
  void attr(std::string_view name, float v);
  void cls_end(std::string_view cls);  // ' class="cls"/>' and the line end
  char* room(size_t k) {
    if (n_ + k > sizeof buf_) flush();
    return buf_ + n_;
  }
  void put(std::string_view t) {
    if (t.size() > sizeof buf_) return put_long(t);
    char* p = room(t.size());
    for (char ch : t) *p++ = ch;
    n_ += t.size();
  }
  void put_long(std::string_view t);
  void put_escaped(std::string_view t);
  void put_coordinate(float v);
  void flush() {
    out_.append(buf_, n_);
    n_ = 0;
  }
  std::string& out_;
  float width_, height_;
  char buf_[8192];
  size_t n_ = 0;
};

// Plot axes for a chart: frame, grid lines, tick labels from "nice" steps,
// axis titles with units.  Returns the mapping of the data window.
struct Axes {
  float x0, x1, y0, y1;  // data window (widened to nice ticks)
  std::string_view xTitle, yTitle;
};
Mapping draw_axes(Drawing& d, Axes& axes, float left, float top, float width, float height);

// Tick values covering [lo, hi] with about `count` steps of 1, 2 or 5 x 10^k.
std::vector<float> nice_ticks(float lo, float hi, int count);

}  // namespace bent::svg
