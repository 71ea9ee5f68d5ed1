// The largest bent the input allows, read from bench/largest_bent.dat: 8
// columns (tied, designed), both cantilevers, a haunched span, 4 load points
// on every span (36 load values), 25 live load cases, 5 group II and 5 group
// III wind cases, spread and pile footings, cap, columns and footings
// designed by load factor design.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "designloads/designloads.hpp"
#include "frame/analysis.hpp"
#include "input/read_problem.hpp"
#include "io/cards.hpp"
#include "io/report.hpp"
#include "properties/properties.hpp"
#include "store/store.hpp"

// Allocations counted by the bench program's replacement operator new.
long allocation_count();

namespace bent::bench {

// The deck read.
inline std::unique_ptr<Store> largest_bent_read() {
  std::ifstream in(BENT_BENCH_DECK, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto s = std::make_unique<Store>();
  Report rep(nullptr);
  CardInput cards(text, BENT_BENCH_DECK);
  int end = 1;
  read_problem(*s, rep, cards, "01-JAN-99", "12:00:00", end);
  if (end != 0) std::abort();
  return s;
}

// The deck read and its member properties computed.
inline std::unique_ptr<Store> largest_bent() {
  auto s = largest_bent_read();
  Report rep(nullptr);
  if (!member_properties(*s, rep)) std::abort();
  return s;
}

// The same, analysed and with its design decks written: what the design
// stages start from.
inline std::unique_ptr<Store> largest_bent_with_decks() {
  auto s = largest_bent();
  Report rep(nullptr);
  if (!frame_analysis(*s, rep) || !design_loads(*s, rep)) std::abort();
  return s;
}

}  // namespace bent::bench
