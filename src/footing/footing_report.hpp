// The footing report: the DESIGN LOADS and ANALYSIS/DESIGN RESULTS tables
// and the footing's messages, formatted from its record in the store.
#pragma once

#include <string>

#include "io/report.hpp"
#include "store/footing_data.hpp"
#include "store/messages.hpp"

namespace bent {

// The seven critical slots of footing `number`; odd footings start a page.
void print_design_loads(Report& rep, int number, const FootingResult& r);

// Final size, pressure ratio, and the TOP and BOT. bar rows.
void print_results(Report& rep, int number, const FootingResult& r);

// Messages number from .. r.nmsg - 1, in the order they were recorded;
// returns the index after the last one printed.  Each message line is also
// kept in msgs as the footing's failure or warning (the LOADS ARE lines
// belong to the trouble line before them and are not kept apart).
int print_messages(Report& rep, const FootingResult& r, int from, ProblemMessages& msgs);

// One recorded message as the report prints it (its line or lines, with the
// carriage control first), into any record sink.
void write_message(RecordSink& out, const FootingResult& r, const FootingMessage& m);

void print_same_as(Report& rep, int number, int same);
// The NUMBER OF PILES line of a pile footing.
void print_pile_count(Report& rep, const PileFootingResult& pile);
// These three return the words of their line.
std::string print_rotation_note(Report& rep);
std::string print_out_of_order(Report& rep, int number);
std::string print_cannot_continue(Report& rep);

}  // namespace bent
