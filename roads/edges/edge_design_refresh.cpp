// The design file taken again by the open edge control after the template
// paths were confirmed: their dialog writes the template index anew, which
// the Templates sheet's drop lists show.

#include "edges/edge_control.h"
#include "roads/road_edges.h"
#include "runners/earthworks_runners.h"

namespace {

[[maybe_unused]] const bool kRefreshSet = (roadSetTemplatePathsAccepted(&RefreshEdgeDesignFile), true);

}  // namespace

void RefreshEdgeDesignFile() {
    CEdgeControl* control = edgeState().current;
    if (!control)
        return;
    control->RefreshDesignFile();
    control->SetTemplateDropLists();
}
