#include "frame/groups.hpp"

#include "frame/case_log.hpp"
#include "frame/critical.hpp"
#include "frame/forces_report.hpp"
#include "frame/solve.hpp"
#include "frame/toolkit.hpp"

namespace bent {

namespace {

constexpr int kTransverse = 6;   // rows V .. RF
constexpr int kAllColumn = 10;   // rows V .. VL

// The combination being formed and the factors that travel with it.
struct Combiner {
  Store& s;
  Combo cb;
  int nd;  // beta-D variants: 1, or 2 when BD2 is given

  explicit Combiner(Store& st) : s(st), cb(frame_combo(st)), nd(st.BD2 != 0.0f ? 2 : 1) {}

  bool lfd() const { return s.METHOD == 'L'; }
  const ColumnSet& dead(int d) const { return d == 1 ? s.fr.DEADBD1 : s.fr.DEADBD2; }
  auto& rows() { return s.fr.st.r; }

  // The combination now in the frame state goes to the column processor
  // (column design asked for) and, for the first beta-D variant only, to the
  // footing processor (footing design asked for).
  void process(int d) {
    cb.dead = &dead(d);
    cb.betaD = d == 1 ? s.BD1 : s.BD2;
    if (s.COLOPT != ' ') process_column_loads(s, cb);
    if (s.FTGOPT != ' ' && d == 1) process_footing_loads(s, cb);
  }

  void set_live_id(const char* id) {
    for (int k = 0; k < 4; ++k) cb.tag.LLID[k] = id ? id[k] : ' ';
  }
  void no_wind() {
    cb.n = 0;
    cb.m = 0;
  }
};

// Groups II and V: every stored group II wind case, direct and reversed, in
// both directions, on the dead load; group V adds expansion or shrinkage.
void groups_2_and_5(Combiner& k) {
  Store& s = k.s;
  FrameData& fr = s.fr;
  auto& r = k.rows();
  k.cb.betaL = 1.0f;
  k.cb.tag.CF = ' ';
  k.set_live_id(nullptr);
  for (int d = 1; d <= k.nd; ++d) {
    for (int n = 1; n <= s.NW2; ++n) {
      for (int rev = 1; rev <= 2; ++rev) {
        for (int m = 1; m <= 2; ++m) {
          if (rev == 1) {
            load_wind(s, n, m);
          } else {
            load_reversed_wind(s, n, m);
          }
          add_rows(s, k.dead(d).r, r, V, kTransverse);
          k.cb.n = n;
          k.cb.m = m;
          k.cb.tag.R = rev == 1 ? ' ' : 'R';

          k.cb.tag.group = '2';
          k.cb.ftgDiv = 1.25f;
          k.cb.gamma = k.lfd() ? 1.3f : 1.0f;
          k.cb.colDiv = k.lfd() ? 1.0f : 1.25f;
          if (fr.SF == 1 && rev == 1) {
            k.cb.tag.SF = 'S';
            add_rows(s, fr.STREAM.r, r, V, kAllColumn);
          } else {
            k.cb.tag.SF = ' ';
          }
          copy_rows(s, r, fr.G2WORK.r, V, kAllColumn);
          k.cb.tag.ES = ' ';
          k.process(d);

          k.cb.tag.group = '5';
          k.cb.ftgDiv = 1.4f;
          k.cb.gamma = k.lfd() ? 1.25f : 1.0f;
          k.cb.colDiv = k.lfd() ? 1.0f : 1.4f;
          if (s.EXP != 0.0f) {
            add_rows(s, fr.EXPANSION.r, r, V, kTransverse);
            k.cb.tag.ES = 'E';
            k.process(d);
          }
          if (s.SHR != 0.0f) {
            k.cb.tag.ES = 'S';
            copy_rows(s, fr.G2WORK.r, r, V, kAllColumn);
            add_rows(s, fr.SHRINKAGE.r, r, V, kTransverse);
            k.process(d);
          }
        }
      }
    }
  }
}

// The group III wind cases: 30 percent of the superstructure wind, the
// wind on the live load and 30 percent of the wind on the substructure,
// stored in place of the group II cases.  Returns the largest transverse
// group III force plus 30 percent of the wind on the pier (0 without
// group III wind).
float group3_wind(Store& s, Report& rep) {
  if (s.NW3 <= 0) return 0.0f;
  FrameData& fr = s.fr;
  FrameState& st = fr.st;
  scale_rows(s, fr.WINDSUB.r, fr.WINDSUB.r, ML, 12, 0.3f);
  float hmax = 0.0f;
  for (int n = 1; n <= s.NW3; ++n) {
    const float a = s.AL * s.FL3[n];
    const float b = s.LLL * s.FLL[n];
    const float c3 = s.AT * s.FT3[n];
    const float e = s.LLT * s.FTL[n];
    for (int m = 1; m <= 2; ++m) {
      float H = 0.0f, HL = 0.0f;
      skewed_wind(s, c3, a, m, H, HL);
      lateral_forces(s, H, HL, s.APT, s.APL);
      copy_rows(s, st.r, fr.G3WORK.r, ML, 12);
      const float hs = st.H;
      const float hls = st.HL;

      skewed_wind(s, e, b, m, H, HL);
      lateral_forces(s, H, HL, s.APTL, s.APLL);

      add_rows(s, fr.G3WORK.r, st.r, ML, 12);
      add_rows(s, fr.WINDSUB.r, st.r, ML, 8);
      add_substructure_wind(s, m);
      st.H = hs + st.H;
      // Superstructure and live load wind, and 30 percent of the wind on
      // the pier.
      st.load = {0.0f, st.H + 0.3f * s.PT, hls + HL + (m == 1 ? -0.3f : 0.3f) * s.PL};
      print_forces(s, rep, ForcesBlock::Wind, {}, 3, n, m);
      store_wind(s, n, m);
      if (st.H > hmax) hmax = st.H;
    }
  }
  return hmax + 0.3f * s.PT;
}

// Widens the cap envelopes with live load case c, whose completed cap
// results (one lane set times the lane reduction) are in the frame state.
void live_envelopes(Combiner& k, int nl, float nlr) {
  Store& s = k.s;
  FrameData& fr = s.fr;
  auto& r = k.rows();
  const bool service = s.METHOD == 'S';

  if (!service) {
    k.cb.betaL = 1.67f;
    if (nl == 0) {
      k.cb.betaL = 2.2f;
      k.cb.tag.group = 'A';
    }
    scale_rows(s, r, r, V, kTransverse, k.cb.betaL);
    save_shears(s, fr.liveV);
    load_shears_scaled(s, fr.liveV, k.cb.betaL);
    save_moments(s, fr.liveM);
    add_moments(s, fr.deadM);
    envelope_dead_live(s);
    if (nl != 0) {
      envelope_wind(s, fr.G3);
      if (fr.SF == 1) add_moments(s, fr.streamM);
      if (fr.CF == 1) add_moments_scaled_interior(s, fr.centM, nlr);
      envelope_dead_live(s);
      envelope_wind(s, fr.G3);
    }
    load_moments_scaled(s, fr.liveM, k.cb.betaL);
  }

  add_shears(s, fr.deadV);
  add_moments(s, fr.deadM);
  envelope_group1(s);

  if (nl != 0) {
    if (service) {
      envelope_wind(s, fr.G3);
      envelope_dead_live(s);
    }
    if (fr.SF == 1) {
      add_shears(s, fr.streamV);
      add_moments(s, fr.streamM);
    }
    if (fr.CF == 1) {
      add_shears_scaled_interior(s, fr.centV, nlr);
      add_moments_scaled_interior(s, fr.centM, nlr);
    }
    envelope_group1(s);
    if (service) {
      envelope_dead_live(s);
      envelope_wind(s, fr.G3);
    }
  }
}

// Group I (IA without lanes): the live load with stream flow and
// centrifugal force of the loaded lanes, on the dead load.
void group_1(Combiner& k, int nl, float nlr) {
  Store& s = k.s;
  FrameData& fr = s.fr;
  auto& r = k.rows();
  k.no_wind();
  k.cb.tag.R = ' ';
  k.cb.tag.ES = ' ';
  k.cb.tag.CF = ' ';
  k.cb.tag.SF = ' ';
  if (nl != 0) {
    if (fr.SF == 1) {
      k.cb.tag.SF = 'S';
      add_rows(s, fr.STREAM.r, r, V, kAllColumn);
    }
    if (fr.CF == 1) {
      k.cb.tag.CF = 'C';
      scale_rows(s, fr.CENTRIF.r, fr.CFN.r, V, kAllColumn, nlr);
      add_rows(s, fr.CFN.r, r, V, kAllColumn);
    }
  }
  copy_rows(s, r, fr.LIVEBASE.r, V, kAllColumn);
  for (int d = 1; d <= k.nd; ++d) {
    if (d == 1) {
      add_rows(s, fr.DEADBD1.r, r, V, kTransverse);
    } else {
      copy_rows(s, fr.LIVEBASE.r, r, V, kAllColumn);
      add_rows(s, fr.DEADBD2.r, r, V, kTransverse);
    }
    k.process(d);
  }
}

// Group IV: the unfactored live load with centrifugal force and stream
// flow on the dead load, with expansion or shrinkage.  Also keeps the
// partial sums group III starts from.
void group_4(Combiner& k) {
  Store& s = k.s;
  FrameData& fr = s.fr;
  auto& r = k.rows();
  k.cb.tag.group = '4';
  k.cb.ftgDiv = 1.25f;
  if (k.lfd()) {
    k.cb.betaL = 1.0f;
  } else {
    k.cb.colDiv = 1.25f;
  }
  copy_rows(s, fr.LIVE.r, r, V, kAllColumn);
  scale_rows(s, r, r, V, kTransverse, k.cb.betaL);
  copy_rows(s, r, fr.G4A.r, V, kAllColumn);
  copy_rows(s, r, fr.G4B.r, V, kAllColumn);
  if (fr.CF == 1) add_rows(s, fr.CFN.r, r, V, kAllColumn);
  if (fr.SF == 1) add_rows(s, fr.STREAM.r, r, V, kAllColumn);
  copy_rows(s, r, fr.G4C.r, V, kAllColumn);
  for (int d = 1; d <= k.nd; ++d) {
    if (d == 1) {
      add_rows(s, fr.DEADBD1.r, r, V, kTransverse);
      copy_rows(s, r, fr.G4D1.r, V, kAllColumn);
      add_rows(s, fr.DEADBD1.r, fr.G4A.r, V, kTransverse);
    } else {
      copy_rows(s, fr.G4C.r, r, V, kAllColumn);
      add_rows(s, fr.DEADBD2.r, r, V, kTransverse);
      copy_rows(s, r, fr.G4D2.r, V, kAllColumn);
      add_rows(s, fr.DEADBD2.r, fr.G4B.r, V, kTransverse);
    }
    copy_rows(s, r, fr.G4BASE.r, V, kAllColumn);
    if (s.EXP != 0.0f) {
      add_rows(s, fr.EXPANSION.r, r, V, kTransverse);
      k.cb.tag.ES = 'E';
      k.process(d);
    }
    if (s.SHR != 0.0f) {
      copy_rows(s, fr.G4BASE.r, r, V, kAllColumn);
      add_rows(s, fr.SHRINKAGE.r, r, V, kTransverse);
      k.cb.tag.ES = 'S';
      k.process(d);
    }
  }
}

// Group III: the group III wind cases with the traction of the loaded
// lanes on group IV's live and dead load; reversed wind leaves out stream
// flow and centrifugal force.
void group_3(Combiner& k, float nlr) {
  Store& s = k.s;
  FrameData& fr = s.fr;
  auto& r = k.rows();
  k.cb.tag.group = '3';
  k.cb.ftgDiv = 1.25f;
  if (!k.lfd()) k.cb.colDiv = 1.25f;
  const char sf1 = k.cb.tag.SF;
  const char cf1 = k.cb.tag.CF;
  k.cb.tag.ES = ' ';
  scale_rows(s, fr.TRACTION.r, fr.TRN.r, V, kAllColumn, nlr);
  for (int d = 1; d <= k.nd; ++d) {
    for (int n = 1; n <= s.NW3; ++n) {
      for (int rev = 1; rev <= 2; ++rev) {
        for (int m = 1; m <= 2; ++m) {
          // Direct wind takes the traction of the loaded lanes with direction
          // 1 and against direction 2; reversed wind the other way round.
          const bool direct = rev == 1;
          if (direct) {
            load_wind(s, n, m);
          } else {
            load_reversed_wind(s, n, m);
          }
          if (direct == (m == 1)) {
            add_rows(s, fr.TRN.r, r, V, kAllColumn);
          } else {
            subtract_rows(s, fr.TRN.r, r, V, kAllColumn);
          }
          const ColumnSet& base = direct ? (d == 1 ? fr.G4D1 : fr.G4D2) : (d == 1 ? fr.G4A : fr.G4B);
          add_rows(s, base.r, r, V, kAllColumn);
          k.cb.tag.R = direct ? ' ' : 'R';
          k.cb.tag.SF = direct ? sf1 : ' ';
          k.cb.tag.CF = direct ? cf1 : ' ';
          k.cb.n = n;
          k.cb.m = m;
          k.process(d);
        }
      }
    }
  }
}

}  // namespace

void load_groups(Store& s, Report& rep) {
  FrameData& fr = s.fr;
  Combiner k(s);
  k.cb.gamma = 1.0f;
  k.cb.colDiv = 1.0f;
  fr.NCOMBC = 0;
  fr.NCOMBF = 0;
  scale_rows(s, fr.DEAD.r, fr.DEADBD1.r, V, kTransverse, s.BD1);
  scale_rows(s, fr.DEAD.r, fr.DEADBD2.r, V, kTransverse, s.BD2);
  fr.LIVE = ColumnSet{};

  if (s.NW2 > 0) groups_2_and_5(k);
  const float hw3 = group3_wind(s, rep);
  if (fr.failed) return;

  k.cb.gamma = k.lfd() ? 1.3f : 1.0f;
  k.cb.betaL = 1.0f;
  FrameState& st = fr.st;
  for (int c = 1; c <= s.NLLC; ++c) {
    const int nl = s.NL[c];
    float rho = 1.0f;
    if (nl == 3) rho = 0.9f;
    if (nl > 3) rho = 0.75f;
    const float nlr = rho * static_cast<float>(nl);

    clear_state(s);
    apply_cap_loads(s, s.PLIST[c], rho);
    solve_no_sway(s);
    if (s.NCOL > 1) correct_sway(s);
    st.load = {list_total(s, s.PLIST[c], rho), 0.0f, 0.0f};
    print_forces(s, rep, ForcesBlock::Live, std::string_view(s.LLID[c], 4));
    if (fr.failed) return;
    copy_rows(s, st.r, fr.LIVE.r, V, kAllColumn);
    complete_cap(s);

    k.cb.tag.group = '1';
    k.cb.ftgDiv = 1.0f;
    k.cb.colDiv = 1.0f;
    k.set_live_id(s.LLID[c]);
    st.H = hw3 + nlr * fr.Htr;

    live_envelopes(k, nl, nlr);
    group_1(k, nl, nlr);
    if (nl != 0) {
      group_4(k);
      if (s.NW3 > 0) group_3(k, nlr);
    }
  }
}

}  // namespace bent
