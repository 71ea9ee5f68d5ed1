// The data file's problem objects (layout bentdesign-results/2, described
// with every unit in schema/bentdesign-results-2.schema.json): the input as
// read, taken when the problem has been read (before any stage changes its
// units), and the results the problem reached, written when it is finished.
// Units throughout: forces kip, moments kip-ft, lengths of the bent, its
// members, sections and footings ft, reinforcement detailing (bar positions,
// covers, clear distances, bar and stirrup spacings, effective depths,
// depth increments) in, stresses and moduli ksi, soil pressures ksf, steel
// areas sq in (per ft of width for footing layers and stirrups), angles
// degrees.
#pragma once

#include <string_view>
#include <vector>

#include "companion/json_writer.hpp"
#include "companion/problem_results.hpp"
#include "store/store.hpp"

namespace bent::data {

// The problem number: a whole number when columns 5-8 hold one, else their
// text.
void write_number(JsonWriter& w, std::string_view number);

// The input object of the problem just read.
void write_input(JsonWriter& w, const Store& s);

// The messages array.
void write_messages(JsonWriter& w, const std::vector<Message>& messages);

// The results the problem reached, as keys of the open problem object.
void write_results(JsonWriter& w, const Store& s, const ProblemResults& r);

}  // namespace bent::data
