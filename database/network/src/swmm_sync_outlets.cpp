// Outlets written before SWMM named the depth or head their curve relates to
// are given the current kind names, which SWMM needs to read them.

#include <string>

#include "core/swmm_list.h"
#include "database/network/swmm_sync.h"
#include "database/points/database_app.h"
#include "swmm_sync_lines.h"
#include "swmm_sync_outlets.h"
#include "swmm_sync_sections.h"

using swmmsync::LineFields;
using swmmsync::Printed;

namespace {

// The current text of an old-style outlet line, "" for any other.
std::string CurrentOutletText(const SWMM_LINE& line) {
    const LineFields fields(line);
    const std::string kind = fields.Text(5, 17).empty() ? "FUNCTIONAL/DEPTH" : fields.Text(5, 17);
    const std::string name = fields.Text(1, 25);
    if (kind == "FUNCTIONAL")
        return Printed("  %-16s  %-16s %-16s %-10.3f %-18s %-10.3f %-10.3f %-5s", name.c_str(),
                       fields.Text(2).c_str(), fields.Text(3).c_str(), fields.Number(4), "FUNCTIONAL/DEPTH",
                       fields.Number(6), fields.Number(7), fields.Text(8, 15).c_str());
    if (kind == "TABULAR") {
        const std::string curve = fields.Text(6).empty() ? "None" : fields.Text(6, 25);
        return Printed("  %-16s  %-16s %-16s %-10.3f %-18s %-21s %-5s", name.c_str(), fields.Text(2).c_str(),
                       fields.Text(3).c_str(), fields.Number(4), "TABULAR/DEPTH", curve.c_str(),
                       fields.Text(7).c_str());
    }
    return "";
}

}  // namespace

namespace swmmsync {

void CurrentOutletSyntax(ListSections& sections) {
    SWMM_LINE* header = sections.Header("OUTLETS");
    if (!header)
        return;
    bool changed = false;
    for (SWMM_LINE* line = NextInSection(header); line; line = NextInSection(line)) {
        if (Trimmed(line->GetKey()).starts_with(';'))
            continue;
        const std::string text = CurrentOutletText(*line);
        if (!text.empty()) {
            line->Assign(text);
            changed = true;
        }
    }
    if (changed)
        sections.List().SetModified(TRUE);
}

}  // namespace swmmsync

void dbfSwmmCheckOutletType() {
    if (SWMM_LIST* list = dbfSwmmList()) {
        swmmsync::ListSections sections(*list);
        swmmsync::CurrentOutletSyntax(sections);
    }
}
