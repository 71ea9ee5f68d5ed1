#include "frame/analysis.hpp"

#include "frame/cases.hpp"
#include "frame/critical.hpp"
#include "frame/groups.hpp"

namespace bent {

void frame_analysis(Store& s, Report& rep) {
  // The critical lists start empty for the design options the problem asks
  // for; a list the problem does not ask for keeps the previous problem's
  // content and is not read.
  if (s.COLOPT != ' ') init_column_lists(s);
  if (s.FTGOPT != ' ') init_footing_lists(s);
  load_cases(s, rep);
  load_groups(s, rep);
}

}  // namespace bent
