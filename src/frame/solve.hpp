// The bent as a plane frame: joints at the column tops on the cap centre
// line, each free to rotate, and one sway freedom shared by all joints.
// Cap spans and columns act through the stiffnesses, carry-overs and joint
// factors of the member properties; cantilevers carry load but no stiffness.
// Every operation works on the frame state s.fr.st in place.
#pragma once

#include "store/store.hpp"

namespace bent {

// Places a load list (1-based, NPT values in the cap's left-to-right order;
// every value taken times `factor`) on the cap: simple-span shears and point
// moments, fixed-end moments added into ML/MR, the joint loads VJ.  Of the
// values listed at a column top only the last one reaches the joint.
void apply_cap_loads(Store& s, const float* list, float factor = 1.0f);

// Balances every joint with the sway held: member-end moments, span end
// shears SE, column shears V, axial forces PC/PB and reactions RF.  Leaves
// in H the horizontal restraint force (the sum of the column shears).
void solve_no_sway(Store& s);

// Releases the sway restraint: rows ML..RF and SE less H times the unit
// transverse force case, and the span end shears added into the joint
// shears VJL/VJR.  Only for bents of more than one column.
void correct_sway(Store& s);

// The unit transverse force case UV (more than one column): the state for
// a horizontal force at the cap centre line under which the column shears
// sum to 1.  Leaves the unit case in the state as well.
void unit_force_case(Store& s);

// Rows ML..RF, SE, VJL and VJR for the horizontal force H at the height
// ARMT above the cap centre line.
void transverse_force(Store& s);

// Rows MTL..VL for the longitudinal force HL at the height ARML.
void longitudinal_force(Store& s);

// Sets the transverse force H at the height armT and the longitudinal force
// HL at armL above the cap centre line, and solves for both.
void lateral_forces(Store& s, float H, float HL, float armT, float armL);

// Components in the plane of the skewed bent (H) and along it (HL) of a
// wind whose intensities give the force trans across the bridge and lng
// along it, for wind direction m (1 or 2).
void skewed_wind(const Store& s, float trans, float lng, int m, float& H, float& HL);

// Turns ML into a beam moment (sagging positive) and adds the effect of the
// interior spans' end moments to their point moments and shears.
void complete_cap(Store& s);

}  // namespace bent
