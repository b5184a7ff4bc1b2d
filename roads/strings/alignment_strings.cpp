// The alignment's save and sheet close rebuild the road strings through the
// hooks of the horizontal folder, set here as the library loads.

#include "horizontal/alignment_strings_hook.h"
#include "strings/road_strings.h"

namespace {

void RebuildAfterSave(INI_LIST& design) {
    CRoadStrings builder;
    builder.RebuildMainString(design);
}

void RebuildAfterSheetClose(INI_LIST& design) {
    CRoadStrings builder;
    builder.RebuildInterGapRoads(design);
}

[[maybe_unused]] const bool kAlignmentStringsSet =
    (horSetStringsRebuilds(&RebuildAfterSave, &RebuildAfterSheetClose), true);

}  // namespace
