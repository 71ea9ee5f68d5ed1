// Cap design mechanics: the design constants of a problem, the flexural
// design of one face (service load and load factor), the cracked-section
// unit stresses, the stirrups of one side, and the design of one cap point
// with its retries at a greater depth.  Nothing here knows the report.
//
// Units: inches, square inches, psi, pound-inches and pounds.  The cap deck
// carries ksi, kip-feet, kips and feet; the conversions are made where a
// value is read (cap_constants, design_point).
#pragma once

#include "designloads/deck.hpp"
#include "store/cap_data.hpp"

namespace bent {

// Outcome of a face or stirrup design.
constexpr int kRetryDeeper = -1;  // the section is too small: try a greater depth
constexpr int kDesigned = 0;
constexpr int kNotDesignable = 1;

// Design constants of one problem, from the cap header record.
struct CapConstants {
  char method = 'L';       // 'S' service load, 'L' load factor
  float fy = 0, fs = 0;    // yield and allowable steel stress, psi
  float fpc = 0, fca = 0;  // f'c and allowable concrete stress, psi
  float n = 0;             // modular ratio
  float TOPCL = 0, DINCR = 0, MINSSP = 0, BOTCL = 0;
  int MINSZ = 0, NMIN = 0, MAINSZ = 0, MAXTOP = 0, MAXBOT = 0, STRSZ = 0;
  float Z = 0;   // crack control factor, kips/in (pounds/in under load factor design)
  float ES = 0;  // ksi

  float Ab = 0, Dm = 0;     // area and diameter of one main bar
  float ASMIN = 0, Dh = 0;  // minimum steel area; half the diameter of a minimum bar
  float AV = 0;             // area of two stirrup legs
  float CTOP = 0, CBOT = 0; // face to the outer surface of the main bars
  float r = 0;              // square root of f'c
  float RMIN = 0;           // 1.2 cracking moment over 0.9 f'c b h^2
  float FF0 = 23400.0f;     // fatigue stress range allowed at zero minimum stress, psi

  float vc = 0;       // shear stress carried by the concrete
  float vsMax = 0;    // largest shear stress the stirrups may carry
  float vsHalve = 0;  // above it the stirrup spacing limit is halved
  float halfVc = 0;

  // Service load method.
  float n2m1 = 0;  // 2n - 1: transformed compression steel
  float nfs = 0;   // n / fs

  // Load factor method.
  float EPSES = 0;  // 0.003 Es, psi
  float nm1 = 0;    // n - 1
  float beta1 = 0;
  float half059 = 0, half059sq = 0;  // 0.5/0.59 and its square
  float RHOBAL = 0, RHOCY = 0, RHOMAX = 0;  // reinforcement indices As fy / (f'c b d)
  float fcfy = 0;   // f'c / fy

  // --strict: under load factor design each face gets the bars that keep its
  // service stress within the crack control allowable (capped at 0.6 fy)
  // and its stress range within the fatigue allowable.
  bool strict = false;
};

CapConstants cap_constants(const CapHeader& h, char method);

// The section of a point at its current total depth.
struct CapSection {
  float b = 0, h = 0;  // in.
  float AVMIN = 0;     // least stirrup area per inch, 50 b / fy
  float fcfyb = 0;     // (f'c / fy) b
};

CapSection cap_section(const CapConstants& k, float width_ft, float depth_ft);

// The work area of one face design: the face in tension and the steel on
// the opposite face.
struct FaceDesign {
  float M = 0;       // design moment, lb-in, not negative (load factor: divided by 0.9)
  float Asc = 0;     // compression steel area on the opposite face
  float dc = 0;      // compression face to the centroid of Asc
  float DTS = 0;     // tension face to the centroid of the tension steel (updated)
  float CVT = 0;     // tension face to the outer surface of the tension bars
  int NBMAX = 0;     // bars per layer of the tension face

  float As = 0;      // required tension steel
  float x = 0;       // service load: neutral axis depth from the compression face
  int NBR = 0;       // bars of the tension face
  float fc = 0;      // service load: extreme fibre concrete stress
  int FC = 0;        // fc rounded to whole psi
  float rho = 0;     // load factor: steel ratio
  float fsc = 0;     // load factor: compression steel stress
  int status = kRetryDeeper;
  CapFailure failure = CapFailure::None;  // why, when status is kNotDesignable
};

// Bars of area Ab needed for As: the least whole number not below As/Ab.
int bar_count(float As, float Ab);

// Tension face to the centroid of NBR bars, at most NBMAX a layer: one
// layer, or a full outer layer and a second layer in contact with it.
float steel_centroid(const CapConstants& k, int NBR, int NBMAX);

// Service load design of one face (transformed compression steel (2n-1) As').
void design_face_service(const CapConstants& k, const CapSection& sec, FaceDesign& f);

// Load factor design of one face.
void design_face_load_factor(const CapConstants& k, const CapSection& sec, FaceDesign& f);

// Stress of the concrete at the compression steel, deducted from the steel
// stress for the concrete it displaces: the parabola f'c (2r - r^2), r the
// strain there over 0.00165 (0.55 of the crushing strain), f'c beyond it.
float concrete_stress_at_steel(float c, float dc, float fpc);

// Cracked transformed section: steel stresses per lb-in of moment, psi.
struct UnitStresses {
  float tension = 0;
  float compression = 0;
};
UnitStresses cracked_unit_stresses(const CapConstants& k, const CapSection& sec, float Asc, float dc, float Ast,
                                   float dt);

// Stirrups of one side for the shear V (pounds, divided by 0.85 under load
// factor design) with the effective depth h - DTS.  Returns kDesigned or
// kRetryDeeper.
int design_stirrups(const CapConstants& k, const CapSection& sec, float DTS, float V, CapStirrups& out);

// Greatest number of depth increments tried for one point.
constexpr int kMaxDepthIncrements = 50;

// Designs one point of the cap deck: flexure, stirrups, the retries at a
// greater depth, and under load factor design the serviceability ratios.
CapPointResult design_point(const CapConstants& k, const CapPoint& p);

}  // namespace bent
