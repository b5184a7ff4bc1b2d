// The superelevation's template and width rows of a road taken from the
// terrain: one template over the whole road, and the carriageway widths the
// first template of the road gives, as the edge control's sheets read them.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "design/road_from_dtm.h"
#include "platform/ui/wnd.h"
#include "roads/road_app.h"
#include "runners/earthworks_runners.h"
#include "shell/design_section.h"

namespace {

struct ChainageSpan {
    double first = 0.0;
    double last = 0.0;
};

bool RoadSpan(ChainageSpan& span) {
    dbfRoadInit(1, 0);
    if (!dbfRoadOpen())
        return false;
    span.first = -kNoChainage;
    dbfFindChainage(span.first, 0);
    span.last = kNoChainage;
    dbfFindChainage(span.last, 0);
    dbfRoadClose();
    return true;
}

// The first template of the road and its name, the user asked for the
// template paths until one loads; false when the dialog is cancelled.
bool FirstTemplate(TEMPLATE& tpl, std::string& named) {
    char name[32] = {};
    dbfGetTemplName(1, name);
    while (!dbfRoadLoadTemplate(name, tpl)) {
        RdSetPrompt("Specify a road template to be used.");
        RdShowPrompt();
        if (!DisplayTemplatePathsDlg())
            return false;
        dbfInitTemplateList();
        dbfGetTemplName(1, name);
    }
    RdSetPrompt("");
    RdShowPrompt();
    named = name;
    return true;
}

std::string Row(const char* format, double chainage, auto... values) {
    char text[260];
    std::snprintf(text, sizeof text, format, chainage, values...);
    return text;
}

}  // namespace

bool CRoadFromDTM::WidthRows(const TEMPLATE& tpl, double first, double last,
                             std::vector<std::string>& rows) const {
    const HWND owner = m_parent ? m_parent->GetSafeHwnd() : nullptr;
    // The widths are the template's type-line values: for a dual one the
    // pivots' distances to the shoulder and median breaks, for a single
    // one the widths from the centre line.
    if (Dual()) {
        if (tpl.type != kTemplateDual) {
            ErrorMessage(
                "You have extracted 2 vertical alignments. Please specify a dual carriageway template.",
                owner);
            return false;
        }
        const double centreToPivot[] = {-leftVerticalOffset, std::fabs(leftVerticalOffset)};
        const double chainages[] = {first, last};
        for (int k = 0; k < 2; ++k)
            rows.push_back(Row("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", chainages[k], centreToPivot[k],
                               tpl.leftPivotToShoulder, tpl.leftPivotToMedian, rightVerticalOffset,
                               tpl.rightPivotToShoulder, tpl.rightPivotToMedian));
        return true;
    }
    if (tpl.type != kTemplateSingle) {
        ErrorMessage("You have extracted 1 vertical alignment. Please specify a single carriageway template.",
                     owner);
        return false;
    }
    for (const double chainage : {first, last})
        rows.push_back(Row("%.3f, %.3f, %.3f", chainage, tpl.leftCentreWidth, tpl.rightCentreWidth));
    return true;
}

bool CRoadFromDTM::WriteTemplateRows() {
    if (!dbfRoadChangeOrExit())
        return false;
    ChainageSpan span;
    if (!RoadSpan(span))
        return false;
    auto tpl = std::make_unique<TEMPLATE>();
    std::string name;
    if (!FirstTemplate(*tpl, name))
        return false;
    INI_LIST* file = dbfGetDesFile();
    if (!file)
        return true;
    std::vector<std::string> widths;
    // Checked before anything is written: a refused template leaves the
    // design file as it was, for whatever saves it next.
    if (m_selections.widths && !WidthRows(*tpl, span.first, span.last, widths))
        return false;
    // The edge control, the road strings and the template runs look the
    // template of these rows up by its name: the first template's, which
    // the widths come from too.
    roadWriteDesignSection(
        *file, "SuperElevation_Template",
        {Row("%.3f,%s", span.first, name.c_str()), Row("%.3f,%s", span.last, name.c_str())});
    if (m_selections.widths)
        roadWriteDesignSection(*file, "SuperElevation_Width", widths);
    file->Save();
    return true;
}
