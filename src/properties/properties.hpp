// Member properties of the bent: stiffness, carry-over factors, fixed-end
// moments and weights of the cap spans and columns, slenderness properties,
// joint factors, and the MEMBER PROPERTIES report.
#pragma once

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent {

// The member-properties stage, once per accepted problem.  Resets the
// property tables, checks the member data that the properties divide by,
// computes everything and prints the report when IP is 'P'.  Returns false
// (after one error line) when the problem cannot be computed; the later
// stages must then be skipped for the problem.
bool member_properties(Store& s, Report& rep);

// Checks, before anything is computed, every input value that a property
// divides by or that would give a meaningless section.  Writes one error
// line naming the member and the value for the first failure.
bool check_member_data(const Store& s, Report& rep);

// Cap spans: left cantilever, interior spans 2 .. NCOL, right cantilever.
void cap_properties(Store& s);
void interior_span_properties(Store& s, int sp);
// side -1 for the left cantilever (span 1), +1 for the right one (span NCOL+1).
void cantilever_properties(Store& s, int sp, int side);

// One column: geometry, stiffness, carry-overs, unit-sway moments, weight
// and (column design or investigation) its slenderness properties.
void column_properties(Store& s, int c);

// Section properties of one column end for the slenderness provisions.
struct SectionProps {
  float r1 = 0, r2 = 0;    // radii of gyration, inches: in the bent plane, longitudinal
  float EI1 = 0, EI2 = 0;  // flexural rigidity, kip-square-inches
  float eD = 0, eB = 0;    // minimum eccentricities, feet
};
SectionProps section_properties(const Store& s, int c, float D, float B, int ND, int NB, int SZ);

// Effective length factors from the end restraint factors: braced kb and
// unbraced ku (alignment-chart equations).
void effective_length_factors(float psiA, float psiB, float& kb, float& ku);

// Slenderness properties of column c (after its stiffness).
void column_slenderness(Store& s, int c);

// Overturning factors, longitudinal shares, base flexibility, the two
// sweeps along the cap and the joint factors.  Returns false after an error
// line when the base flexibility leaves a column without top stiffness.
bool joint_factors(Store& s, Report& rep);

// The MEMBER PROPERTIES report.
void properties_report(const Store& s, Report& rep);

// Error line helpers shared by the checks of this stage.
namespace problem_error {
// The member is named by its text and, when index > 0, its number (I3):
// "CAP SPAN  2", "COLUMN  3", "LEFT CANTILEVER"; an empty member names the
// problem itself.
// "ERROR PROBLEM NUMBER pppp, <member> <name> = <v> <text>"
void value(const Store& s, Report& rep, std::string_view member, int index, std::string_view name, float v,
           std::string_view text);
// "ERROR PROBLEM NUMBER pppp, <member> <name> = <v1> <text> <name2> = <v2><tail>"
void compare(const Store& s, Report& rep, std::string_view member, int index, std::string_view name, float v1,
             std::string_view text, std::string_view name2, float v2, std::string_view tail = "");
// "ERROR PROBLEM NUMBER pppp, <member> BAR GROUP g <name> = <n> <text>"
void bars(const Store& s, Report& rep, int c, int group, std::string_view name, int n, std::string_view text);
// "ERROR PROBLEM NUMBER pppp, <member> <text>"
void plain(const Store& s, Report& rep, std::string_view member, int index, std::string_view text);
}  // namespace problem_error

}  // namespace bent
