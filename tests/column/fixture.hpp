// Column sections for the tests: a section set up directly (outline,
// materials as the column deck gives them), the same section for the fibre
// reference, a store holding the column deck and critical lists of one
// column, and a whole problem run through the stages up to column design.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "column/capacity.hpp"
#include "column/column.hpp"
#include "column/layout.hpp"
#include "column/section.hpp"
#include "column/section_design.hpp"
#include "column/reference_section.hpp"
#include "designloads/deck.hpp"
#include "designloads/designloads.hpp"
#include "frame/analysis.hpp"
#include "input/deck_fixture.hpp"
#include "properties/properties.hpp"
#include "store/store.hpp"

namespace bent::testing {

// A section of type 1 (round), 2 (spiral) or 3 (tied), B x D inches, with
// 4 ksi concrete, f''c = 0.85 f'c, EC from f'c, 60 ksi bars.
inline std::unique_ptr<column::Section> make_section(int type, float B, float D, float fpc = 4.0f,
                                                     float fy = 60.0f) {
  auto s = std::make_unique<column::Section>();
  s->option = 1;
  s->type = type;
  s->B = B;
  s->D = D;
  s->FPC = fpc;
  s->FY = fy;
  s->FPPC = 0.85f * fpc;
  s->EC = 57.619f * std::sqrt(1000.0f * fpc);
  s->ES = 29000.0f;
  s->ecu = 0.003f;
  s->phic = type == column::kTied ? 0.70f : 0.75f;
  s->phif = 0.90f;
  column::set_section_properties(*s);
  s->Asmin = 0.0f;
  s->Asmax = s->Ag;
  s->best = s->Asmax + 0.01f;
  s->clsp = 1.5f;
  return s;
}

// Core of a design layout with a clear cover on every face.
inline void set_core(column::Section& s, float cover) {
  if (s.type == column::kTied) {
    s.Bc = s.B - 2.0f * cover;
    s.Dc = s.D - 2.0f * cover;
  } else {
    s.Bc = s.Dc = std::min(s.B, s.D) - 2.0f * cover;
  }
}

inline RefMaterial ref_material(const column::Section& s) {
  RefMaterial m;
  m.fppc = s.FPPC;
  m.eps0 = s.eps0;
  m.ecu = s.ecu;
  m.ES = s.ES;
  m.FY = s.FY;
  return m;
}

inline std::vector<RefBar> ref_bars(const column::Section& s) {
  std::vector<RefBar> out;
  for (int i = 0; i < s.bars.n; ++i) out.push_back({s.bars.A[i], s.bars.x[i], s.bars.y[i]});
  return out;
}

// Nominal forces of the whole section by the fibre reference, about axis
// 1 (neutral axis along B), 2 (along D) or 3 (along the diagonal that
// leaves the corner +B/2, +D/2 compressed; for a circle the 45 degree
// direction).
inline RefForces ref_section(const column::Section& s, int axis, double c) {
  const RefMaterial m = ref_material(s);
  double nx = 0, ny = 0;
  if (axis == column::kAxisT) ny = 1;
  if (axis == column::kAxisL) nx = 1;
  if (axis == column::kAxisDiag) {
    if (s.type == column::kCircular) {
      nx = ny = std::sqrt(0.5);
    } else {
      const double dg = std::sqrt(double(s.B) * s.B + double(s.D) * s.D);
      nx = s.D / dg;
      ny = s.B / dg;
    }
  }
  RefForces conc;
  double utop;
  if (s.type == column::kCircular) {
    conc = ref_concrete_circle(s.D / 2.0, nx, ny, c, m, 400, 800);
    utop = s.D / 2.0;
  } else {
    conc = ref_concrete_rectangle(s.B, s.D, nx, ny, c, m, 500);
    utop = nx * s.B / 2.0 + ny * s.D / 2.0;
  }
  const RefForces st = ref_steel(ref_bars(s), nx, ny, utop, c, m);
  return {conc.F + st.F, conc.Mx + st.Mx, conc.My + st.My};
}

// A column deck of one column whose two sections share one record set, and
// the critical lists of both ends holding the given rows in order.
struct RowSpec {
  float P = 0, MT = 0, ML = 0;
  char group = '1';
};

struct SectionSpec {
  char option = 'D';
  char type = 'T';
  ColumnMaterial mat;
  ColumnReinf reinf;
  std::vector<RowSpec> rows;
  char method = 'L';
};

inline SectionSpec tied_spec(float B = 20.0f, float D = 24.0f) {
  SectionSpec sp;
  sp.mat.B = B;
  sp.mat.D = D;
  sp.mat.FPC = 4.0f;
  sp.mat.FY = 60.0f;
  sp.mat.PHIC = 0.70f;
  sp.mat.PHIF = 0.90f;
  sp.mat.MINP = 0.01f;
  sp.mat.MAXP = 0.08f;
  sp.mat.CLSP = 1.5f;
  sp.mat.FPPC = 3.4f;
  sp.mat.EC = 3644.0f;
  sp.mat.ES = 29000.0f;
  sp.mat.STRAIN = 0.003f;
  sp.reinf.mode = 2;
  sp.reinf.CLEAR = 2.5f;
  return sp;
}

inline std::unique_ptr<Store> store_with_section(const SectionSpec& sp, int ncol = 1) {
  auto s = std::make_unique<Store>();
  s->METHOD = sp.method;
  s->NCOL = ncol;
  s->COLOPT = sp.option;
  bent::Deck& deck = s->decks.column;
  put_column_count(deck, ncol);
  for (int c = 1; c <= ncol; ++c) {
    for (int e = 1; e <= 2; ++e) {
      put_column_option(deck, sp.option, sp.type);
      put_column_material(deck, sp.mat);
      put_column_reinf(deck, sp.reinf);
      put_column_load(deck, static_cast<int>(sp.rows.size()));
      ColumnList& list = s->fr.colList[c][e];
      for (int k = 1; k <= kListSlots; ++k) {
        list.pos[k] = k;
        list.slot[k] = ColumnSlot{};
      }
      for (size_t k = 0; k < sp.rows.size(); ++k) {
        ColumnSlot& q = list.slot[k + 1];
        q.score = 1000 - static_cast<int>(k);
        q.PM = q.PF = sp.rows[k].P;
        q.MTM = q.MTF = sp.rows[k].MT;
        q.MLM = q.MLF = sp.rows[k].ML;
        q.tag.group = sp.rows[k].group;
      }
    }
  }
  s->decks.columnWritten = true;
  return s;
}

// Designs the top section of column 1 of the store.
struct SectionRun {
  std::unique_ptr<column::Section> sec = std::make_unique<column::Section>();
  std::unique_ptr<ColumnSectionData> out = std::make_unique<ColumnSectionData>();
  int rec = 1;
};

inline std::unique_ptr<SectionRun> run_top_section(const Store& st) {
  auto r = std::make_unique<SectionRun>();
  column::design_section(st, r->rec, 1, 1, *r->sec, *r->out);
  return r;
}

// A whole problem deck read, analysed and with its decks written; the
// report kept in memory.
struct Pipeline {
  ReaderRun run;
  bool ok = false;
  explicit Pipeline(std::string text) : run(std::move(text)) {
    ok = run.next() == 0 && member_properties(*run.s, run.rep) && frame_analysis(*run.s, run.rep) &&
         design_loads(*run.s, run.rep);
  }
  Store& store() { return *run.s; }
  // The records the column stage adds to the report.
  std::vector<std::string> columns() {
    const size_t before = run.records().size();
    design_columns(*run.s, run.rep);
    std::vector<std::string> all = run.records();
    return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
  }
};

}  // namespace bent::testing
