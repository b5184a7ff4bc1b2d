// The design sequence: which steps run, in what order, which show their
// input dialogs, and where a run stops to let the user edit a spreadsheet.

#include "design/road_expert.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/road/road_state.h"
#include "design/road_expert_runner.h"
#include "edges/edge_commands.h"
#include "horizontal/alignment_commands.h"
#include "roads/alignment_services.h"
#include "roads/road_app.h"
#include "roads/road_coordination.h"
#include "roads/road_earthworks.h"
#include "roads/road_edges.h"
#include "roads/road_template_paths.h"
#include "shell/process_flags.h"
#include "shell/road_data_tests.h"
#include "vertical/vertical_commands.h"

namespace {

constexpr int kStop = 99;
// The whole sequence runs to here; steps 8 and 9 do nothing.
constexpr int kSequenceEnd = 10;

// The wizard flag: what the sequence waits for.
constexpr int kNothingWaits = -1;
constexpr int kWaitsForHorizontal = 0;
constexpr int kWaitsForVertical = 3;
constexpr int kWaitsForEdges = 5;

struct Sequence {
    int mode = 1;
    int toDo[kRoadSteps] = {};
    int editData[kRoadSteps] = {};
    int prompting = 1;
};

Sequence& sequence() {
    static Sequence s;
    return s;
}

// Both lists read afresh; a missing field counts as 1 in either.
void LoadFlags() {
    Sequence& s = sequence();
    char list[128];
    char edit[128];
    coreGetJobDefault("Vazuv", "AutoList", "", list, sizeof list);
    coreGetJobDefault("Vazuv", "AutoEdit", "", edit, sizeof edit);
    for (int k = 0; k < kRoadSteps; ++k) {
        s.toDo[k] = coreGetFieldInt(list, 1, k + 1, ',');
        s.editData[k] = coreGetFieldInt(edit, 1, k + 1, ',') == 1 ? 1 : 0;
    }
}

void Prompt(const char* text) {
    RdSetPrompt(text);
    RdShowPrompt();
}

bool Single() {
    return sequence().mode == 1;
}

// A menu command's prerequisites are checked only while the interactive
// expert is on.
bool Checking() {
    return Single() && sequence().prompting != 0;
}

bool ToDo(int k) {
    return sequence().toDo[k] == 1;
}

// The step shows its input dialogs: always alone, in the sequence as chosen.
int Show(int k) {
    return Single() || sequence().editData[k] ? 1 : 0;
}

// The sequence's own spreadsheet of an editing step already open is not
// opened again.
bool Selected(int k) {
    if (k >= kRoadSteps)
        return false;
    if (Single())
        return true;
    if (!ToDo(k))
        return false;
    const char sheet = dbfGetSpreadType();
    return !((k == 0 && sheet == 'h') || (k == 3 && sheet == 'v') || (k == 5 && sheet == 'e'));
}

// Prerequisites missing: the sequence up to and with step k instead.
int SwitchToSequence(int k, const char* message) {
    if (message)
        Prompt(message);
    sequence().mode = 0;
    return k + 1;
}

// The superelevation and edge steps need the road's templates named; the
// template paths dialog is offered when they are not.
bool TemplateChosen() {
    if (roadTemplateChosen())
        return true;
    Prompt("No Template has been specified.");
    if (!roadTemplatePathsStep())
        return false;
    Prompt("");
    return true;
}

// An editing step: its spreadsheet opened, the run stopping there. In the
// sequence the wizard flag names the window whose closing resumes it.
int Edit(int wizard, const char* prompt, void (*open)(int)) {
    if (!Single()) {
        dbfRoadSetWizardFlag(wizard);
        Prompt(prompt);
    }
    open(1);
    LoadFlags();
    return kStop;
}

// A step that does its work: the run stops when it fails.
template <class Work>
bool Done(const char* prompt, Work work) {
    Prompt(prompt);
    if (!work())
        return false;
    LoadFlags();
    return true;
}

}  // namespace

RoadExpertState& roadExpertState() {
    static RoadExpertState state;
    return state;
}

int RoadExpert::Run(int mode, int step, int showDialog, int start) {
    Sequence& s = sequence();
    RoadExpertState& state = roadExpertState();
    s.mode = mode;
    state.lastStep = step;
    int end = step;
    int i = start;
    LoadFlags();
    s.prompting = coreGetDefaultInt("Vazuv", "WizardPrompt", 1);
    if (s.mode == 1)
        end = Step(step);
    if (s.mode == 0 && (showDialog == 0 || DisplayRoadAutoDesignDlg(end))) {
        state.lastStep = end - 1;
        LoadFlags();
        while (i < end && Step(i) != kStop)
            ++i;
    }
    if (i == kSequenceEnd || i == end)
        dbfRoadSetWizardFlag(kWaitsForHorizontal);
    return i;
}

int RoadExpert::Step(int k) {
    Sequence& s = sequence();
    dbfRoadSetWizardFlag(kNothingWaits);
    if (!Selected(k)) {
        Prompt("");
        return k;
    }
    switch (k) {
        case 0:
            if (Single() || s.editData[0])
                return Edit(kWaitsForHorizontal, "Edit the Horizontal Alignment - Close Window to continue",
                            roadHorizontalEditStep);
            SetProcessDone(0);
            break;
        case 1:
            if (Checking() && !roadDesignSections(0))
                return SwitchToSequence(1, nullptr);
            if (!Done("Coordinate Horizontal Alignment.", [] { return roadHorizontalCoordinateStep(Show(1)); }))
                return kStop;
            break;
        case 2:
            // The extraction shows its settings only when this says so.
            coreSetJobDefaultInt("Vazuv", "Display", Show(2));
            if (Checking() && (!roadChainagesExist() || ToDo(1)))
                return SwitchToSequence(2, "The following must be done before you Extract ground cross sections.");
            if (!Done("Extract ground cross sections.", [] { return roadExpertState().extracted = ExtractCrossSections(); }))
                return kStop;
            break;
        case 3:
            if (Checking() && (ToDo(1) || ToDo(2)))
                return SwitchToSequence(3, "The following must be done before you Enter/Edit the Vertical levels.");
            if (s.editData[3] || Single()) {
                RdSetPrompt("");
                return Edit(kWaitsForVertical, "Edit the Vertical Alignment - Close Window to continue",
                            roadVerticalEditStep);
            }
            SetProcessDone(3);
            break;
        case 4:
            if (Checking() && (!roadChainagesExist() || !roadDesignSections(3) || ToDo(1)))
                return SwitchToSequence(4, "The following must be done before you Generate Vertical Levels.");
            if (!Done("Generate Vertical levels.", [] { return CreateVerticalAlignment(Show(4)); }))
                return kStop;
            break;
        case 5:
            if (Checking() && ToDo(1))
                return SwitchToSequence(5, "The following must be done before you Enter/Edit the Edge levels.");
            if (!TemplateChosen())
                return kStop;
            if (s.editData[5] || Single()) {
                RdSetPrompt("");
                return Edit(kWaitsForEdges, "Edit the Edge Levels - Close Window to continue", roadEdgeEditStep);
            }
            SetProcessDone(5);
            break;
        case 6:
            if (Checking() && (!roadVerticalLevelsExist() || ToDo(4)))
                return SwitchToSequence(6, "The following must be done before you generate Edge levels.");
            if (!TemplateChosen())
                return kStop;
            if (!Done("Generate edge levels.", [] { return roadEdgeGenerateStep(Show(6)); }))
                return kStop;
            break;
        case 7:
            if (Checking() && (!roadTemplateApplied() || ToDo(6) || !roadGroundExtracted() || ToDo(2)))
                return SwitchToSequence(7, "The following must be done before you Apply the template.");
            if (!Done("Apply template.", [] { return roadApplyTemplateStep(Show(7)); }))
                return kStop;
            break;
        default:
            break;
    }
    Prompt("");
    return k;
}
