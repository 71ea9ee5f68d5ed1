// The runners of the verification cases, one per case file, grouped by the
// part of the program they exercise.  Each takes the case's inputs, runs
// the program's own routines (or the case's deck through the whole
// program) and hands every compared quantity to the run, with the closed
// form's reference where the case file asks for one.
#pragma once

#include "verify/case_run.hpp"

namespace bent::verify {

// Cap design (cap/mechanics.hpp).
void run_cap_service_face(CaseRun& run);          // B1
void run_cap_service_compression(CaseRun& run);   // B2
void run_cap_load_factor_face(CaseRun& run);      // B3
void run_cap_stirrups(CaseRun& run);              // B5

// Column capacity (column stage).
void run_column_tied_capacity(CaseRun& run);      // C1
void run_column_balanced_point(CaseRun& run);     // CB1

// Footings.
void run_spread_footing_sections(CaseRun& run);   // F1
void run_spread_footing_deck(CaseRun& run);       // F1D
void run_soil_pressure(CaseRun& run);             // F3
void run_four_pile_group(CaseRun& run);           // P1
void run_pile_patterns(CaseRun& run);             // PP1

// Member properties and frame analysis.
void run_portal_fixed(CaseRun& run);              // FR1
void run_portal_pinned(CaseRun& run);             // FR2
void run_propped_cantilever(CaseRun& run);        // FR3
void run_haunched_parabolic(CaseRun& run);        // MP1
void run_haunched_straight(CaseRun& run);         // MP2
void run_tapered_cantilevers(CaseRun& run);       // MP3
void run_variable_column(CaseRun& run);           // MP4
void run_equilibrium(CaseRun& run);               // EQ1

}  // namespace bent::verify
