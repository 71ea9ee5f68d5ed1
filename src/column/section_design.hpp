// Design or investigation of one column section (the top or the bottom of
// one column) under its critical load combinations.
#pragma once

#include "column/section.hpp"
#include "store/store.hpp"

namespace bent::column {

// Reads the section's four records of the column deck (option, material,
// reinforcement, load), advancing `rec` by one before each read, sets up
// the section, enters its load table from the critical list of column c,
// end e (1 top, 2 bottom), then designs the lightest acceptable bars or
// rates the given ones and finds the governing row.  The working state is
// left in s; the section's results, status and reason go to out.  After an
// input error (status InputError) the later records are not read.
void design_section(const Store& st, int& rec, int c, int e, Section& s, ColumnSectionData& out);

}  // namespace bent::column
