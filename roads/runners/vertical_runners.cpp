#include "runners/vertical_runners.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "runners/user_lines.h"
#include "shell/module_values.h"
#include "shell/range_details_dlg.h"
#include "shell/setting_list.h"

int VerCurveDetailsEnded(INT_PTR endCode) {
    return MarkChangedUnlessCancelled(endCode, roadModules().vertical.changed);
}

int DisplayRangeDetailsDlg() {
    ChainageRange& range = roadModules().vertical.range;
    range = LoadRoadRange(100.0, true);
    return ClearPromptUnlessAccepted(RunRoadDialog<CRangeDetailsDlg>(&range.start, &range.stop));
}

int DisplayVerGroundDlg() {
    VerticalValues& v = roadModules().vertical;
    for (int n = 0; n < static_cast<int>(v.groundLines.size()); ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        const SettingList line = SettingList::Job("VertCurve", key);
        // Field 5, the height, is the vertical module's own to read.
        v.groundLines[n] = {line.Int(1, 0), line.Int(2, 0), line.Double(3, 0.0), line.Int(4, 1)};
    }
    LoadUserLines();
    const int accepted = RunnerAccepted(DialogToCome());
    dbfRoadSetVerLegend();
    return accepted;
}

int DisplaySpeedProfileWizard(UI_LIST* climbingLanes) {
    return SpeedProfileWizardEnded(DialogToCome(), climbingLanes);
}

int SpeedProfileWizardEnded(INT_PTR endCode, const UI_LIST* climbingLanes) {
    if (endCode != ID_WIZFINISH || climbingLanes == nullptr || climbingLanes->Count() == 0)
        return 0;
    CMDIFrameWnd* frame = roadState().frame;
    return MessageBox(frame != nullptr ? frame->m_hWnd : nullptr,
                      "Do you want to apply the selected climbing lanes to your edge levels?",
                      "Add climbing lanes", MB_YESNO | MB_ICONQUESTION) == IDYES
               ? 1
               : 0;
}
