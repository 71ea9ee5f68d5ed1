// Small bents for the design-load tests: the store filled directly, as the
// frame analysis would leave it, and the report split back into records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/store.hpp"
#include "io/report.hpp"

namespace bent::testing {

// A bent of ncol columns and ncan cantilevers; nlp[s - 1] load points on
// span s (span 1 first, missing spans given as 0); p[c - 1] the column-top
// load flag of column c.  Design data in psi as the reader leaves them.
inline std::unique_ptr<Store> make_bent(int ncol, int ncan, const std::vector<int>& nlp, const std::vector<int>& p,
                                        char method = 'S') {
  auto s = std::make_unique<Store>();
  s->NCOL = ncol;
  s->NCAN = ncan;
  s->NSP = ncan > 0 ? ncol + ncan - 1 : ncol;
  s->METHOD = method;
  s->CAPOPT = 'D';
  for (size_t k = 0; k < nlp.size(); ++k) s->cap.NLP[k + 1] = nlp[k];
  for (size_t k = 0; k < p.size(); ++k) s->col.P[k + 1] = p[k];
  s->FPC = 4000.0f;
  s->FC = 1600.0f;
  s->FY = 60000.0f;
  s->FS = 24000.0f;
  s->N = 8.0f;
  s->EC = 3644.0f;
  s->ES = 29000.0f;
  s->STRAIN = 0.003f;
  s->Z = 170.0f;
  s->MAINSZ = 11;
  s->STRSZ = 5;
  s->MAXTOP = 6;
  s->MAXBOT = 7;
  s->MINSZ = 8;
  s->MINNO = 2;
  s->TOPCL = 2.0f;
  s->MINSSP = 3.0f;
  s->DINCR = 3.0f;
  s->BOTCL = 2.5f;
  return s;
}

// The report's records with their carriage control restored.
inline std::vector<std::string> records_of(const std::string& stored) {
  std::vector<std::string> out;
  size_t p = 0;
  bool first = true;
  while (p < stored.size()) {
    int feeds = 0;
    bool page = false;
    while (p < stored.size() && (stored[p] == '\n' || stored[p] == '\f')) {
      if (stored[p] == '\f') page = true;
      if (stored[p] == '\n') ++feeds;
      ++p;
    }
    size_t end = stored.find('\r', p);
    if (end == std::string::npos) break;
    char control = page ? '1' : (feeds >= 2 || (first && feeds == 1)) ? '0' : ' ';
    out.push_back(control + stored.substr(p, end - p));
    p = end + 1;
    first = false;
  }
  return out;
}

}  // namespace bent::testing
