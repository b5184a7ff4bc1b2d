/*
 * Shows the eight road design steps as a grid, works out from the project's lists and the road's
 * own data which are done and which come next, and turns the ticks into the end of the next run.
 * OnInitDialog combines StepsDone with the stored AutoList and AutoEdit flags to fill the grid,
 * and clicks then spread ticks to dependent steps through kDoNextClicks. OnOK writes both lists
 * back and sets the caller's end through the m_end reference; Cancel does neither. The per-step
 * tables and arrays share one index, 0 to 7, so a change of step order has to be made in all of
 * them together.
 */
#include "design/road_expert_dlg.h"

#include <array>
#include <cstdio>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/road_state.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "runners/runner_steps.h"
#include "shell/process_flags.h"
#include "shell/road_data_tests.h"

namespace {

using D = CRoadAutoDesignDlg;

constexpr const char* kHelpTopic = "Vazuv/Alignment_Menu/Auto_Design.htm";

constexpr const char* kStepNames[kRoadSteps] = {
    "Edit Horizontal Alignment",          "Coordinate Horizontal Alignment",
    "Extract ground Cross Sections",      "Edit Vertical Alignment",
    "Generate Vertical Alignment Levels", "Edit Super Elevation details",
    "Generate Edge Levels",               "Apply the Road Template"};

// Row k starts at 32 + 14 * k: step 0 at 32, step 7 at 130, which still fits inside the group box
// ending at 147. Another step would need a taller box and dialog.
constexpr int kRowTop = 32;
constexpr int kRowStep = 14;

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Road Expert", {}, 262, 186};
    t.controls = {
        {-1, DlgKind::GroupBox, "Design Procedures", nullptr, 7, 7, 248, 140},
        {-1, DlgKind::Static, "Status", nullptr, 150, 19, 30, 8},
        {-1, DlgKind::Static, "Do Next", nullptr, 185, 19, 30, 8},
        {-1, DlgKind::Static, "Edit Data", nullptr, 220, 19, 32, 8},
    };
    for (int k = 0; k < kRoadSteps; ++k) {
        const int y = kRowTop + kRowStep * k;
        t.controls.push_back({D::kLabel[k], DlgKind::Static, kStepNames[k], nullptr, 14, y + 1, 134, 8});
        t.controls.push_back({D::kStatus[k], DlgKind::Static, "", nullptr, 150, y + 1, 30, 8});
        t.controls.push_back({D::kDoNext[k], DlgKind::CheckBox, "", nullptr, 194, y, 12, 10});
        t.controls.push_back({D::kEditData[k], DlgKind::CheckBox, "", nullptr, 230, y, 12, 10});
    }
    t.controls.push_back({D::kDontInterrupt, DlgKind::CheckBox, "Don't interrupt me", nullptr, 7, 152, 110, 10});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 150, 166, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 205, 166, 50, 14});
    return t;
}

// Built on the first call and kept for the program's life, so the reference handed to the base
// class stays valid.
const DlgTemplate& Template() {
    static const DlgTemplate table = MakeTemplate();
    return table;
}

constexpr const char* kDoNextTip = "Check this option if you want the procedure to be carried out";
constexpr const char* kStatusTip =
    "Marked as \"done\" when the procedure was carried out by either the automatic or the manual design methods";
constexpr const char* kEditDataTip = "Check this option for processes that must display their input dialogs";

// Three tips a step and one for the "Don't interrupt me" box, 25 in all. Step 2 fills entries 6, 7
// and 8, and the last entry is left for back() to fill.
std::array<DbfToolTip, 3 * kRoadSteps + 1> MakeTips() {
    std::array<DbfToolTip, 3 * kRoadSteps + 1> tips{};
    for (int k = 0; k < kRoadSteps; ++k) {
        tips[3 * k] = {D::kDoNext[k], kDoNextTip};
        tips[3 * k + 1] = {D::kStatus[k], kStatusTip};
        tips[3 * k + 2] = {D::kEditData[k], kEditDataTip};
    }
    tips.back() = {D::kDontInterrupt, "Check this option to disable the Interactive Road Expert"};
    return tips;
}

const std::array<DbfToolTip, 3 * kRoadSteps + 1>& Tips() {
    static const auto tips = MakeTips();
    return tips;
}

// Ticking a step's Do Next ticks the steps that depend on it; clearing it
// clears its Edit Data, except for the ground sections, whose extraction
// settings stay as chosen.
struct DoNextClick {
    int firstTicked, lastTicked;  // none when first is past last
    bool clearsEditData;
};
// Row k belongs to step k. Ticking step 3 ticks only step 4, while ticking step 4 ticks 5 to 7.
// Step 7 has nothing after it, so its range 8 to 7 is empty and the loop in DoNextClicked never
// runs.
constexpr DoNextClick kDoNextClicks[kRoadSteps] = {{1, 7, true}, {2, 7, true}, {7, 7, false}, {4, 4, true},
                                                   {5, 7, true}, {6, 7, true}, {7, 7, true},  {8, 7, true}};

// The eight fields of a project [Vazuv] list, a missing one counting 0.
std::array<int, kRoadSteps> ProjectFlags(const char* key) {
    char text[128];
    // The fallback is an empty text, so a project without the list gives eight zeros: for AutoList
    // that means no step is marked as still to do, for AutoEdit that no dialog is asked for.
    coreGetJobDefault("Vazuv", key, "", text, sizeof text);
    std::array<int, kRoadSteps> flags{};
    for (int k = 0; k < kRoadSteps; ++k)
        flags[k] = coreGetFieldInt(text, 0, k + 1, ',');
    return flags;
}

// Writes the form ProjectFlags reads, for example "0,0,1,0,0,0,0,1" for steps 2 and 7. The format
// names eight fields one by one, so it does not follow a change of kRoadSteps by itself.
void WriteProjectFlags(const char* key, const std::array<int, kRoadSteps>& flags) {
    char text[128];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d,%d", flags[0], flags[1], flags[2], flags[3], flags[4],
                  flags[5], flags[6], flags[7]);
    coreSetJobDefault("Vazuv", key, text);
}

// Only whether the section is found matters here; the limits are asked for because the call fills
// them.
bool DesignHas(const char* section) {
    int first = 0;
    int last = 0;
    return dbfGetDesFile()->GetSectionLimits(section, &first, &last) != 0;
}

// Which steps the road shows as done: each step's flag says done and the
// road holds what the step makes.
std::array<bool, kRoadSteps> StepsDone() {
    // A 1 in AutoList means the step was ticked to be done, so 0 is the value that lets it count
    // as done. With no list stored, the result rests on the road's data and the two skew flags
    // alone.
    const std::array<int, kRoadSteps> list = ProjectFlags("AutoList");
    int edgeLevels = 0;
    int groundSections = 0;
    dbfRoadGetSkewFlags(edgeLevels, groundSections);
    const bool chainages = roadChainagesExist();
    const bool applied = roadTemplateApplied();
    // The order is the step order. The ground sections and the edge levels need their skew flag at
    // 0 as well, and steps 5 to 7 share the one test for an applied template, told apart only by
    // their flags.
    return {list[0] == 0 && roadAlignmentStored(),
            list[1] == 0 && chainages,
            groundSections == 0 && list[2] == 0 && chainages,
            list[3] == 0 && roadVerticalStored(),
            list[4] == 0 && roadVerticalLevelsExist(),
            list[5] == 0 && applied,
            edgeLevels == 0 && list[6] == 0 && applied,
            list[7] == 0 && applied};
}

}  // namespace

// Only a reference to end is kept, so the caller's variable must outlive the dialog.
CRoadAutoDesignDlg::CRoadAutoDesignDlg(CWnd* parent, int& end)
    : CRoadHelpDialog(Template(), parent, kHelpTopic, Tips()), m_end(end) {}

BOOL CRoadAutoDesignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // end counts steps from 1, while k counts from 0. With end 4 the undone steps among 0 to 2 are
    // ticked here and step 3 is ticked further down, done or not. With end 10 each undone step is
    // ticked and none is singled out.
    const int end = m_end;
    CheckDlgButton(kDontInterrupt, coreGetDefaultInt("Vazuv", "WizardPrompt", 1) == 0 ? BST_CHECKED : BST_UNCHECKED);

    const std::array<bool, kRoadSteps> done = StepsDone();
    std::array<bool, kRoadSteps> shown = done;
    std::array<bool, kRoadSteps> doNext{};
    for (int k = 0; k < kRoadSteps; ++k)
        doNext[k] = end > k + 1 && !done[k];
    // Without ground sections neither they nor the template applied on them
    // count as done.
    if (!roadGroundExtracted()) {
        shown[2] = shown[7] = false;
        doNext[2] = end > 3;
        doNext[7] = end > 8;
    }
    // A stored Edit Data flag is shown only on a step that is ticked to be done, so a 1 left from
    // an earlier run does not show on a finished step.
    const std::array<int, kRoadSteps> edit = ProjectFlags("AutoEdit");
    for (int k = 0; k < kRoadSteps; ++k) {
        SetDlgItemText(kStatus[k], shown[k] ? "done" : "");
        CheckDlgButton(kDoNext[k], doNext[k] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(kEditData[k], doNext[k] && edit[k] == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    // The step the run was asked to reach is to be done, with its dialogs.
    if (end >= 2 && end <= kRoadSteps) {
        CheckDlgButton(kDoNext[end - 1], BST_CHECKED);
        CheckDlgButton(kEditData[end - 1], BST_CHECKED);
    }
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CRoadAutoDesignDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        if (id == kDontInterrupt) {
            DontInterruptClicked();
            return TRUE;
        }
        for (int k = 0; k < kRoadSteps; ++k)
            if (id == kDoNext[k]) {
                DoNextClicked(k);
                return TRUE;
            }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

// Ticks set by CheckDlgButton send no click message, so one click does not cascade from step to
// step; the table therefore has to name the whole range to tick. Clearing a step leaves the later
// steps' ticks as they are.
void CRoadAutoDesignDlg::DoNextClicked(int step) {
    const DoNextClick& click = kDoNextClicks[step];
    if (IsDlgButtonChecked(kDoNext[step]) == BST_CHECKED) {
        for (int k = click.firstTicked; k <= click.lastTicked; ++k)
            CheckDlgButton(kDoNext[k], BST_CHECKED);
    } else if (click.clearsEditData) {
        CheckDlgButton(kEditData[step], BST_UNCHECKED);
    }
}

void CRoadAutoDesignDlg::DontInterruptClicked() {
    const bool quiet = IsDlgButtonChecked(kDontInterrupt) == BST_CHECKED;
    // The stored setting is the opposite of the tick: ticked stores 0, cleared stores 1. It is
    // saved on the click, so Cancel does not take it back.
    coreSetDefaultInt("Vazuv", "WizardPrompt", quiet ? 0 : 1);
    // On disk at once: a program ended before the next flush keeps the choice.
    coreFlushDefault();
    if (quiet)
        MessageBox(m_hWnd,
                   "The Interactive Road Expert will be disabled. \n"
                   "To enable the Interactive Expert again, \n"
                   "check the \"Use Interactive Road Expert\" option \n"
                   "in the [Vazuv] page of the Option Settings dialog.",
                   "Disable Interactive Road Expert", MB_OK | MB_ICONINFORMATION);
}

void CRoadAutoDesignDlg::OnOK() {
    std::array<int, kRoadSteps> doNext{};
    std::array<int, kRoadSteps> edit{};
    for (int k = 0; k < kRoadSteps; ++k) {
        doNext[k] = IsDlgButtonChecked(kDoNext[k]) == BST_CHECKED ? 1 : 0;
        edit[k] = IsDlgButtonChecked(kEditData[k]) == BST_CHECKED ? 1 : 0;
    }
    // A ticked step is stored as 1 and so stops counting as done when the dialog next opens, until
    // its flag is 0 again.
    WriteProjectFlags("AutoList", doNext);
    // A step whose design data is not there yet has to be entered, so it
    // shows its dialogs whatever was chosen.
    if (dbfGetDesFile()->Count() != 0) {
        // Each missing section forces the steps that rest on it: without SuperElevation_Grade,
        // steps 5 to 7 get a 1 even when they are not ticked to be done.
        const struct {
            const char* section;
            int first, last;
        } needs[] = {{"HorizontalElements", 0, 2}, {"LeftVertAlignment", 3, 4}, {"SuperElevation_Grade", 5, 7}};
        for (const auto& need : needs)
            if (!DesignHas(need.section))
                for (int k = need.first; k <= need.last; ++k)
                    edit[k] = 1;
    }
    WriteProjectFlags("AutoEdit", edit);
    // The last ticked step decides the end, gaps or not: with steps 2 and 5 ticked it is 6. With
    // nothing ticked it stays 1.
    int end = 1;
    for (int k = 0; k < kRoadSteps; ++k)
        if (doNext[k] != 0)
            end = k + 1;
    m_end = end;
    ClearCadPrompt();
    CRoadHelpDialog::OnOK();
}

void CRoadAutoDesignDlg::OnCancel() {
    ClearCadPrompt();
    CRoadHelpDialog::OnCancel();
}
