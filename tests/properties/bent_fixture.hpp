// Small bents for the member-properties tests, set up directly in the
// problem store as the reader would leave them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent::test {

// A problem with the given counts, EC of f'c = 3000 psi, N = 8, 1.5 in cover,
// KL coefficient 2, no column design, no intermediate print.
inline std::unique_ptr<Store> make_bent(int ncol, int ncan) {
  auto s = std::make_unique<Store>();
  s->PROBNO[0] = ' ';
  s->PROBNO[1] = ' ';
  s->PROBNO[2] = ' ';
  s->PROBNO[3] = '1';
  s->NCOL = ncol;
  s->NCAN = ncan;
  s->NSP = ncan > 0 ? ncol + ncan - 1 : ncol;
  s->EC = 3156.0f;
  s->N = 8.0f;
  s->CLEAR = 1.5f;
  s->KLCOEF = 2.0f;
  s->COLOPT = ' ';
  s->IP = ' ';
  s->cap.DE[1] = 0.0f;
  s->cap.NLP[1] = 0;
  s->cap.DE[ncol + 1] = 0.0f;
  return s;
}

// One cap span; xb are the load point offsets (first from the column).
inline void set_span(Store& s, int sp, char C, float L, float A, float DE, float BC, float BE, float DH, float LH,
                     std::initializer_list<float> xb) {
  s.cap.C[sp] = C;
  s.cap.L[sp] = L;
  s.cap.A[sp] = A;
  s.cap.DE[sp] = DE;
  s.cap.BC[sp] = BC;
  s.cap.BE[sp] = BE;
  s.cap.DH[sp] = DH;
  s.cap.LH[sp] = LH;
  int j = 0;
  for (float v : xb) s.cap.XB[sp][++j] = v;
  s.cap.NLP[sp] = j;
}

inline void set_column(Store& s, int c, char I, char T, float HT, float A, float DT, float BT, float DB, float BB,
                       float DL, float FLEX = 0.0f, float SLOPE = 0.0f) {
  s.col.I[c] = I;
  s.col.T[c] = T;
  s.col.HT[c] = HT;
  s.col.A[c] = A;
  s.col.DT[c] = DT;
  s.col.BT[c] = BT;
  s.col.DB[c] = DB;
  s.col.BB[c] = BB;
  s.col.DL[c] = DL;
  s.col.FLEX[c] = FLEX;
  s.col.SLOPE[c] = SLOPE;
}

inline void set_bars(Store& s, int c, int g, int ND, int NB, int SZ) {
  s.col.ND[c][g] = ND;
  s.col.NB[c][g] = NB;
  s.col.SZ[c][g] = SZ;
}

// The report's records with their carriage control restored ('1', '0' or
// blank first), from the stored line-printer text.
inline std::vector<std::string> records_of(const Report& rep) {
  std::vector<std::string> out;
  const std::string& t = rep.stored();
  size_t i = 0;
  bool first = true;
  while (i < t.size()) {
    char control = ' ';
    if (t[i] == '\f') {
      control = '1';
      ++i;
    } else {
      int feeds = 0;
      while (i < t.size() && t[i] == '\n') {
        ++feeds;
        ++i;
      }
      if (feeds >= 2 || (first && feeds == 1)) control = '0';
    }
    const size_t end = t.find('\r', i);
    if (end == std::string::npos) break;
    std::string rec(1, control);
    rec.append(t, i, end - i);
    out.push_back(rec);
    i = end + 1;
    first = false;
  }
  return out;
}

}  // namespace bent::test
