/*
 * Builds one case's rows. Each run error comes first as a failing "(run)" row, then each check in
 * file order, then each outcome that no check names. A numeric check takes its reference either as
 * written in the file or from the run's closed form. It picks a rounding place from the tolerance
 * and the magnitudes, prints program value, reference and difference to that place, and only then
 * applies the tolerance. format_number sits under all the text, so console and manual show the
 * same digits.
 */
#include "verify/compare.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bent::verify {

namespace {

// Significant digits (and at most so many decimals) of the program's
// values and closed-form references, of differences and of differences in
// percent: beyond them single-precision rounding is all that shows.
constexpr int kValueDigits = 5, kValueDecimals = 6;
constexpr int kDifferenceDigits = 3, kDifferenceDecimals = 6;
constexpr int kPercentDigits = 2, kPercentDecimals = 4;

std::string signed_number(double v, int significant, int max_decimals) {
  std::string s = format_number(v, significant, max_decimals);
  if (s != "0" && s.front() != '-') s = "+" + s;
  return s;
}

// The decimal place below which a check's values are only rounding: a
// hundredth of an absolute tolerance, and the sixth significant digit of the
// larger of the two values.  Values and differences print to no finer place,
// so that the manual does not change with the last bit of a result.
int noise_place(const Tolerance& tol, double program, double reference) {
  const double scale = std::fmax(std::fabs(program), std::fabs(reference));
  // For example, a larger value of 1234.5 gives log10(0.012345) ≈ -1.9, floored to place -2
  // (hundredths). A zero or non-finite scale falls back to -9.
  int place = scale > 0.0 && std::isfinite(scale) ? static_cast<int>(std::floor(std::log10(scale * 1e-5))) : -9;
  if (tol.kind == Tolerance::Kind::Absolute && tol.a > 0.0) {
    // The coarser place wins. An absolute tolerance of 0.05 gives place -4 here, so the place of
    // -2 above is kept.
    place = std::max(place, static_cast<int>(std::floor(std::log10(tol.a / 100.0))));
  }
  return place;
}

std::string value_text(double v, int place) {
  // Only places of tens and above need explicit rounding; finer places are reached through the
  // decimal count -place, clamped to 0..6.
  if (place > 0 && std::isfinite(v)) {
    const double step = std::pow(10.0, place);
    v = std::round(v / step) * step;
  }
  return format_number(v, kValueDigits, std::clamp(-place, 0, kValueDecimals));
}

// Program minus reference at the check's place, and in percent of the
// reference.
std::string difference_text(double program, double reference, int place) {
  const double diff = program - reference;
  if (!std::isfinite(diff)) return format_number(diff, kDifferenceDigits);
  const double step = std::pow(10.0, place);
  const double rounded = std::round(diff / step) * step;
  // A difference that vanishes at the check's place prints as 0, with no percent.
  if (rounded == 0.0) return "0";
  std::string text = signed_number(rounded, kDifferenceDigits, std::clamp(-place, 0, kDifferenceDecimals));
  if (text == "0") return text;
  if (reference != 0.0) {
    // The percent is taken of |reference|, so its sign follows the difference: +0.12 against a
    // reference of -40 prints "+0.30%".
    const std::string percent = signed_number(100.0 * rounded / std::fabs(reference), kPercentDigits, kPercentDecimals);
    if (percent != "0") text += " (" + percent + "%)";
  }
  return text;
}

}  // namespace

std::string format_number(double v, int significant, int max_decimals) {
  if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
  if (v == 0.0) return "0";
  // For 12.345 with 5 significant digits the floor of log10 is 1, giving 3 decimals, "12.345". For
  // 123456 the count clamps to 0 and all six digits print; no exponent form is used.
  int decimals = significant - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
  decimals = std::clamp(decimals, 0, max_decimals);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // A value that rounds to zero prints without a sign.
  if (s.find_first_not_of("-0.") == std::string::npos) return "0";
  return s;
}

bool within(const Tolerance& tol, double program, double reference) {
  const double diff = program - reference;
  switch (tol.kind) {
    case Tolerance::Kind::Absolute: return std::fabs(diff) <= tol.a;
    case Tolerance::Kind::Relative: return std::fabs(diff) <= tol.a * std::fabs(reference);
    case Tolerance::Kind::Ratio: {
      // A zero reference has no ratio, so the check fails instead of dividing.
      if (reference == 0.0) return false;
      const double r = program / reference;
      return r >= tol.a && r <= tol.b;
    }
    case Tolerance::Kind::Exact: return program == reference;
    case Tolerance::Kind::AtLeast: return program >= reference;
    case Tolerance::Kind::AtMost: return program <= reference;
  }
  // Reached only for a kind outside the enumerators.
  return false;
}

int CaseResult::passed() const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Comparison& c) { return c.pass; }));
}

// Error rows and rows with a `why` never set pass, so they count here as failures.
int CaseResult::failed() const { return static_cast<int>(rows.size()) - passed(); }

CaseResult compare_case(const CaseFile& file, const CaseRun& run) {
  CaseResult res;
  res.file = &file;
  for (const std::string& e : run.errors()) {
    Comparison c;
    c.caseId = file.id;
    c.quantity = "(run)";
    c.why = e;
    res.rows.push_back(c);
  }
  for (const Check& k : file.checks) {
    Comparison c;
    c.caseId = file.id;
    c.quantity = k.name;
    c.unit = k.unit;
    c.kind = k.kind;
    c.tolerance = k.tol.text;
    c.reference = k.ref;
    const auto it = run.outcomes().find(k.name);
    if (it == run.outcomes().end()) {
      c.why = "no program value";
      res.rows.push_back(c);
      continue;
    }
    const Outcome& o = it->second;
    // A word passes only when both sides are words and they match exactly. A mix of word and
    // number fails with a reason.
    if (!k.numeric || !o.numeric) {
      c.program = o.numeric ? format_number(o.program, kValueDigits, kValueDecimals) : o.word;
      c.pass = !k.numeric && !o.numeric && o.word == k.ref;
      if (k.numeric != o.numeric) c.why = "a number compared with a word";
      res.rows.push_back(c);
      continue;
    }
    double reference = k.value;
    // A computed check needs the run's closed-form value, and a written check must not get one.
    // Either mismatch fails with its reason and no difference.
    if (k.computed) {
      if (!o.hasReference) {
        c.why = "no closed-form reference";
        res.rows.push_back(c);
        continue;
      }
      reference = o.reference;
    } else if (o.hasReference) {
      c.why = "a closed-form reference for a written one";
      res.rows.push_back(c);
      continue;
    }
    const int place = noise_place(k.tol, o.program, reference);
    if (k.computed) c.reference = value_text(reference, place);
    c.program = value_text(o.program, place);
    if (k.tol.kind == Tolerance::Kind::Ratio) {
      c.difference = reference != 0.0 ? "ratio " + format_number(o.program / reference, 4, 4) : "";
    } else {
      c.difference = difference_text(o.program, reference, place);
    }
    // The finiteness test matters because an infinite program value would otherwise satisfy
    // AtLeast or AtMost.
    c.pass = std::isfinite(o.program) && within(k.tol, o.program, reference);
    res.rows.push_back(c);
  }
  // Each outcome is matched by a linear scan of the checks.
  for (const auto& [name, o] : run.outcomes()) {
    const bool known =
        std::any_of(file.checks.begin(), file.checks.end(), [&](const Check& k) { return k.name == name; });
    if (known) continue;
    Comparison c;
    c.caseId = file.id;
    c.quantity = name;
    c.why = "a value for a check the case file does not have";
    res.rows.push_back(c);
  }
  return res;
}

}  // namespace bent::verify
