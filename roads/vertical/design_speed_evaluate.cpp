/*
 * Rates the chainage ranges already in m_ranges: one sight checker is prepared once, then gives
 * each range its visibility, which with the bendiness makes the alignment constraint. Results go
 * by index into the per-range vectors, so these must be as long as m_ranges before the call.
 */
#include <cstddef>

#include "database/road/road_state.h"
#include "output/output_wnd.h"
#include "roads/road_app.h"
#include "shell/road_state.h"
#include "vertical/design_speed_dlg.h"
#include "vertical/sight_distance.h"

namespace {

void EvaluationLine(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

}  // namespace

int CCalcDesignSpeedDlg::Evaluate() {
    CSightDistance sight;
    if (sight.PrepareProfile() == 0)
        return 0;
    dbfRoadSetBusyFlag(1);
    RdSetPrompt("Calculating VISI.");
    if (COutputWnd* report = roadState().output)
        report->Setup(1);
    EvaluationLine("  Calculate VISI");
    EvaluationLine("  ==============");
    EvaluationLine("");
    sight.ReportSettings();
    EvaluationLine("  Sight distances:");
    EvaluationLine("  ----------------");
    EvaluationLine("");
    int evaluated = 1;
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const SpeedRange& range = m_ranges[i];
        m_visi[i] = sight.SightProfile(range.from, range.to);
        if (m_visi[i] < 0) {
            evaluated = 0;
            break;
        }
        bool beyond = false;
        m_bendiness[i] = Bendiness(range.from, range.to, &beyond);
        m_beyond[i] = beyond;
        // A dual road ignores visibility: bendiness 30 gives 6.6 + 3 = 9.6. Otherwise visibility
        // 300 and bendiness 45 give 12 - 5 + 2 = 9.
        m_constraint[i] = m_dual ? 6.6 + m_bendiness[i] / 10 : 12 - m_visi[i] / 60 + 2 * m_bendiness[i] / 45;
    }
    dbfRoadSetBusyFlag(0);
    return evaluated;
}
