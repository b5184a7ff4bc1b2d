// The kerb the edge sheets' kerb menu picks: the kerb selector, handed to
// the edges module when the library loads.

#include <string>

#include "edges/edge_control.h"
#include "templates/kerb_selector_runner.h"

namespace {

int ChooseEdgeKerb(UI_LIST* groups, int kerbIndex, std::string& name) {
    return DisplayKerbSelectorDlg(groups, kerbIndex, name, nullptr, 0);
}

[[maybe_unused]] const bool kEdgeKerbChoiceSet = (edgeSetKerbSelector(&ChooseEdgeKerb), true);

}  // namespace
