// The edge levels build a dual section's median from the template's point
// tables with this module's inserter, which they cannot include.

#include "earthworks/template_application.h"
#include "edges/edge_levels.h"

namespace {

[[maybe_unused]] const bool kMedianInserterSet = (edgeSetMedianInserter(&roadAddCompulsory), true);

}  // namespace
