// The project database's index, made, deleted and given its extents through
// the hooks the database layer declares, set as the library loads.

#include "map/database/map_theme_hooks.h"
#include "map/themes/gindex.h"

namespace {

CGIndex* MakeIndex(CVLDatabase*) {
    return new CGIndex;
}

void DeleteIndex(CGIndex* index) {
    delete index;
}

CadRect IndexExtents(CGIndex* index) {
    return *index->GetExtents();
}

void SetIndexExtents(CGIndex* index, const CadRect& extents) {
    index->SetExtents(&extents);
}

[[maybe_unused]] const bool kIndexHooksSet =
    (mapSetIndexHooks({&MakeIndex, &DeleteIndex, &IndexExtents, &SetIndexExtents}), true);

}  // namespace
