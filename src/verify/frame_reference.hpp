// Independent references of the frame cases, in double precision: a
// two-column portal solved by slope-deflection (joint rotations and sway
// as the three unknowns), and a symmetric haunched span whose flexibility
// is integrated on a fine grid.
//
// Signs follow the column forces report: member-end moments clockwise on
// the member end, column shears and the lateral force H positive in the
// direction the report takes as positive (H pushes the cap towards column
// 1, so column 1 is the leeward column).
#pragma once

namespace bent::verify {

// A portal of two equal prismatic columns (height h, second moment Ic)
// joined by a prismatic cap (span L, Ib), each base fixed or pinned, under
// a uniform load w on the cap (downward) and a lateral force H at the cap.
struct Portal {
  double h = 0, L = 0, Ic = 0, Ib = 0;
  bool pinned1 = false, pinned2 = false;
  double w = 0, H = 0;
};

struct PortalForces {
  double MT[3] = {}, MB[3] = {};  // column top and bottom moments, columns 1 and 2
  double V[3] = {};               // column shears
  double PC[3] = {};              // vertical cap reactions on the column tops (compression positive)
  double Mend[3] = {};            // beam moment of the cap at joints 1 and 2 (sagging positive)
  double Mmid = 0;                // beam moment of the cap at mid-span
};

PortalForces solve_portal(const Portal& p);

// A symmetric cap span: rigid end zones of length A, haunches of length
// LH whose depth grows from DE to DE + DH towards the supports (parabolic,
// with its vertex at the inner end, or straight), a prismatic middle part;
// width BC throughout; E in ksf.  Lengths in feet.
struct HaunchedSpan {
  double L = 0, A = 0, DE = 0, BC = 0, DH = 0, LH = 0, E = 0;
  bool parabolic = true;
};

struct SpanConstants {
  double K = 0;      // end stiffness, far end fixed, kip-ft per radian
  double CO = 0;     // carry-over factor
  double FMWT = 0;   // fixed-end moment of the span's own weight (0.15 kcf), kip-ft
};

SpanConstants span_constants(const HaunchedSpan& s);

// Fixed-end moments (magnitudes) at the left and right ends for a unit
// load at the distance a from the left end.
void unit_load_moments(const HaunchedSpan& s, double a, double& left, double& right);

}  // namespace bent::verify

namespace bent::verify {

// Own-weight statics of the haunched span as a simple span: the end
// reaction (half the weight) and the shear and moment at x from the left.
struct SpanStatics {
  double R = 0, V = 0, M = 0;
};
SpanStatics span_statics(const HaunchedSpan& s, double x);

// A cap cantilever: from the column centre line, a zone of length A at the
// full depth DE + DH and width BC, a taper of length LH to depth DE and
// width BE (straight, or with the depth parabolic with its vertex at the
// taper's outer end), and the rest at DE and BE, to the tip at L.
struct Cantilever {
  double L = 0, A = 0, DE = 0, BC = 0, BE = 0, DH = 0, LH = 0;
  bool parabolic = false;
};

// Weight of the cantilever beyond x (kips) and its moment about x (kip-ft),
// concrete at 0.15 kcf.
void cantilever_statics(const Cantilever& c, double x, double& W, double& M);

// A column whose section varies linearly from DT x BT at DL below the cap
// centre line to DB x BB at its base, HT below the centre line, with the
// top A rigid (dimensions extrapolated above DL); DT lies in the plane of
// the bent.  E in ksf.
struct TaperedColumn {
  double HT = 0, A = 0, DT = 0, BT = 0, DB = 0, BB = 0, DL = 0, E = 0;
};

struct ColumnConstants {
  double KT = 0, KB = 0;      // end stiffnesses, far end fixed, kip-ft per radian
  double COTB = 0, COBT = 0;  // carry-over factors top to bottom, bottom to top
  double KL = 0;              // 1 / integral of x² / (b³ d) from A to HT (ft⁻⁵... per unit E)
};

ColumnConstants column_constants(const TaperedColumn& c);

}  // namespace bent::verify
