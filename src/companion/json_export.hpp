// The problem as data: the input as read (defaults applied), the member
// properties, the column forces of every load case with its equilibrium,
// the cap envelopes and design values, and the design results, as JSON
// objects the companion file collects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/store.hpp"

namespace bent::data {

// JSON values whose reals are single precision, written as the shortest
// decimal that reads back to the same float (0.3, not 0.30000001192...).
using json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// A single-precision value; null when it is not finite.
json number(float v);

// An object of named reals, in the order given (the extra room for the
// keys a caller adds is reserved as well).
json fields(std::initializer_list<std::pair<const char*, float>> list, size_t more = 8);

// Whether span sp of the cap exists: a cantilever only when the bent has it.
bool span_exists(const Store& s, int sp);

// Text of a fixed-width character field, trailing blanks dropped.
std::string text(const char* chars, int width);

// The input of the problem just read, before any stage has changed units.
json problem_input(const Store& s);

// What the stages left for the problem; only the parts the problem reached.
json member_properties(const Store& s);
json load_cases(const Store& s);
json cap_results(const Store& s);

// x position along the cap (feet from the centre line of column 1) of a cap
// point (span sp, point j) and of the centre line of column c.
float point_x(const Store& s, int sp, int j);
float column_x(const Store& s, int c);

}  // namespace bent::data
