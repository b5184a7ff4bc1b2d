#include "survey/points/point_duplicates.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "core/messages.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/name_filter.h"
#include "database/points/point_bulk.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/points/line_transfer.h"
#include "survey/points/point_screen_runners.h"

namespace {

// The filter sheet without its fence page: the dialog chose the fence.
constexpr unsigned kWithoutFencePage = 8;

// A duplicate names the point it repeats by the reference that point had
// when the duplicates were found. Removals move points about in their
// buckets, so those references are followed to where the points are now.
class tFollowedRefs {
public:
    void Moved(unsigned from, unsigned to) {
        const auto known = m_original.find(from);
        const unsigned original = known != m_original.end() ? known->second : from;
        if (known != m_original.end())
            m_original.erase(known);
        m_now[original] = to;
        m_original[to] = original;
    }
    unsigned Now(unsigned original) const {
        const auto known = m_now.find(original);
        return known != m_now.end() ? known->second : original;
    }

private:
    std::unordered_map<unsigned, unsigned> m_now;       // original -> where it is now
    std::unordered_map<unsigned, unsigned> m_original;  // where it is now -> original
};

// The marked points listed and removed; how many.
int RemovalPass(SurveyPointParams& params) {
    surveyShowScanStatus("Removing points (Esc to cancel)");
    const CBulkBucketWrites bulk;
    tFollowedRefs followed;
    int removed = 0;
    surveyScanPoints(
        params.escapeFlag,
        [&](SURVCOORD& rec, unsigned ref) {
            const unsigned repeated = dbfWorkRef(rec);
            if (repeated == 0)
                return tScanStep::kKept;
            surveyReportPoint(rec);
            if (params.retainLines != 0)
                surveyMoveLines(rec, ref, followed.Now(repeated));
            ++removed;
            return tScanStep::kRemoved;
        },
        [&](unsigned from, unsigned to) { followed.Moved(from, to); });
    return removed;
}

}  // namespace

void surveyPointRemoveDuplicates() {
    if (!surveyBeginPointCommand() || surveyRemoveDupDialog() == 0)
        return;
    SurveyPointParams& params = surveyPointParams();
    SurveyWork& work = surveyWork();
    if (params.optionFlag != 0 && dbfFilterDetails(&work.filter, kWithoutFencePage, surveyState().frame) == 0)
        return;
    CMDIFrameWnd* frame = surveyState().frame;
    HWND owner = frame != nullptr ? frame->m_hWnd : nullptr;
    // A fence that cannot be read encloses nothing, and the database would
    // take it for no fence: the removal would reach the whole site.
    if (params.useFence != 0 && work.fence.GetSize() < 3) {
        ErrorMessage((std::string("The fence ") + params.fenceName +
                      " could not be read: it is not closed or has fewer than three nodes.\nNo points have been "
                      "removed.")
                         .c_str(),
                     owner);
        return;
    }
    surveyOpenPointReport("Remove Duplicate Points");
    surveyShowScanStatus("Scanning for duplicate points (Esc to cancel)");
    if (params.useFence == 0)
        work.fence.RemoveAll();
    NAMEFILT* filter = params.optionFlag != 0 ? &work.filter : nullptr;
    if (dbfRemoveDuplicates(params.action, filter, params.optionFlag, work.fence) != 0) {
        const int removed = RemovalPass(params);
        char* line = work.reportLine;
        std::snprintf(line, kSurveyLineSize, "  %d points removed.", removed);
        surveyOutputLine("%s", line);
        InfoMessage(line, owner);
    }
    surveyClosePointReport();
}
