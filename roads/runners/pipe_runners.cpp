/*
 * Runs the pipe dialogs, which the pipe module registers as function pointers. Several runners
 * first fill the shared values in roadModules().pipe from the project's settings, since the
 * dialogs are given no arguments for them; the node and manhole dialogs receive their pipe nodes
 * as arguments instead. The volume runner also consults the design file to replace manholes that
 * have no coordinates.
 */
#include "runners/pipe_runners.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/module_values.h"
#include "shell/setting_list.h"

namespace {

constexpr int kAutoGenSize = 41;
constexpr int kVolumeSize = 81;
constexpr int kDesignRowSize = 256;
// A manhole name of 23 characters, as the pipe sheet keeps it.
constexpr int kManholeName = 24;

PipeValues& Pipes() {
    return roadModules().pipe;
}

// Indexed by the PipeDialog value, so kPipeDialogs must match the enumeration; unset entries are
// null.
std::array<PipeDialogRun, kPipeDialogs>& DialogRuns() {
    static std::array<PipeDialogRun, kPipeDialogs> runs{};
    return runs;
}

PipeNodeDialogRun& NodeDialogRun() {
    static PipeNodeDialogRun run = nullptr;
    return run;
}

PipeManholeDialogRun& ManholeDialogRun() {
    static PipeManholeDialogRun run = nullptr;
    return run;
}

int RunPipeDialog(PipeDialog dialog) {
    const PipeDialogRun run = DialogRuns()[static_cast<int>(dialog)];
    return RunnerAccepted(run != nullptr ? run() : DialogToCome());
}

// Shared by the generated and the parallel pipelines; the surface and volume runners load the
// ground layer alone.
void LoadGround() {
    PipeValues& v = Pipes();
    v.groundLayer = roadJobLayer("Pipes", "BaseSurf", 1);
    v.minDepth = coreGetJobDefaultDouble("Pipes", "MinDepth", 0.5);
}

// Rows count from 1, so n = 3 gives "MH3". Any int fits in the 16 characters.
std::string LongSectionKey(int n) {
    char key[16];
    std::snprintf(key, sizeof key, "MH%d", n);
    return key;
}

// The name of the pipe long section's n-th manhole, "MH1" without one.
std::string LongSectionManhole(int n) {
    return SettingList::Design("PipeLong", LongSectionKey(n).c_str(), "", kDesignRowSize)
        .Text(1, "MH1", kManholeName);
}

// Only tests that the manhole has a row that is not empty; the coordinates in it are not examined.
bool HasCoordinates(const std::string& manhole) {
    return !SettingList::Design("ManHoleCoord", manhole.c_str(), "", kDesignRowSize).Empty();
}

// The last manhole of the long section, looked for no further than the
// pipe module's record limit.
std::string LastManhole() {
    // Stops at the first empty row: with MH1 to MH3 filled and MH4 empty, n ends at 4 and row 3 is
    // returned, even if a later row is filled. When every row up to maxRows is filled, n ends one
    // past it and row maxRows is used. With MH1 empty, row 0 is asked for, which yields the name
    // "MH1" when it has no entry.
    int n = 1;
    while (n <= Pipes().maxRows &&
           !SettingList::Design("PipeLong", LongSectionKey(n).c_str(), "", kDesignRowSize).Empty())
        ++n;
    return LongSectionManhole(n - 1);
}

}  // namespace

void roadSetPipeDialog(PipeDialog dialog, PipeDialogRun run) {
    DialogRuns()[static_cast<int>(dialog)] = run;
}

void roadSetPipeNodeDialog(PipeNodeDialogRun run) {
    NodeDialogRun() = run;
}

int DisplayPipeNodeDlg(const PIPE_NODE& previous, const PIPE_NODE& next) {
    const PipeNodeDialogRun run = NodeDialogRun();
    return RunnerAccepted(run != nullptr ? run(previous, next) : DialogToCome());
}

void roadSetPipeManholeDialog(PipeManholeDialogRun run) {
    ManholeDialogRun() = run;
}

int DisplayPipeManholeDlg(const PIPE_NODE* manholes, int count) {
    const PipeManholeDialogRun run = ManholeDialogRun();
    return RunnerAccepted(run != nullptr ? run(manholes, count) : DialogToCome());
}

int DisplayPipeBendDlg() {
    return RunPipeDialog(PipeDialog::Bend);
}

int DisplayPipeAutogenDlg() {
    PipeValues& v = Pipes();
    // Field 1 of this list is also the start chainage of DisplayPipeParallelDlg, so the two
    // dialogs share that setting.
    const SettingList start = SettingList::Job("Pipes", "AutoGen", "", kAutoGenSize);
    v.startChainage = start.Double(1, 0.0);
    v.startElevation = start.Double(2, 0.0);
    v.pipeLength = start.Double(3, 20.0);
    LoadGround();
    return RunPipeDialog(PipeDialog::Autogen);
}

int DisplayPipeSurfaceDlg() {
    Pipes().groundLayer = roadJobLayer("Pipes", "BaseSurf", 1);
    return RunPipeDialog(PipeDialog::Surface);
}

int DisplayPipeParallelDlg() {
    Pipes().startChainage = SettingList::Job("Pipes", "AutoGen", "", kAutoGenSize).Double(1, 0.0);
    LoadGround();
    return RunPipeDialog(PipeDialog::Parallel);
}

int DisplayPipeVolumeDlg() {
    PipeValues& v = Pipes();
    const SettingList volumes = SettingList::Job("Pipes", "Volumes", "", kVolumeSize);
    v.startManhole = volumes.Text(1, "MH1", kManholeName);
    // The check uses the name just read, so a stored manhole that has since lost its coordinates
    // is replaced by the first of the long section; the stop manhole below is replaced by the
    // last.
    if (!HasCoordinates(v.startManhole))
        v.startManhole = LongSectionManhole(1);
    v.stopManhole = volumes.Text(2, "MH2", kManholeName);
    if (!HasCoordinates(v.stopManhole))
        v.stopManhole = LastManhole();
    v.trenchWidth = volumes.Double(3, 1.2);
    v.hardInUse = volumes.Int(4, 0);
    v.rockInUse = volumes.Int(5, 0);
    v.hardLayer = volumes.Short(6, 2);
    v.rockLayer = volumes.Short(7, 3);
    v.trenchLayer = volumes.Short(8, 4);
    v.groundLayer = roadJobLayer("Pipes", "BaseSurf", 1);
    const char* const categories[] = {"Cat1-5", "Cat6-10", "Cat11-15", "Cat16-20"};
    for (int key = 0; key < 4; ++key) {
        const SettingList depths = SettingList::Job("Pipes", categories[key], "", kVolumeSize);
        for (int field = 1; field <= 5; ++field) {
            // Each of the four keys holds five categories: key 2 (Cat11-15) with field 3 gives
            // index 12, the thirteenth category. Only index 0 falls back to 1.5, the others to
            // 0.5.
            const int category = key * 5 + field - 1;
            v.depthCategories[category] = depths.Double(field, category == 0 ? 1.5 : 0.5);
        }
    }
    return RunPipeDialog(PipeDialog::Volume);
}

int DisplayPipeGroundDlg() {
    PipeValues& v = Pipes();
    for (int n = 0; n < static_cast<int>(v.lines.size()); ++n) {
        char key[16];
        // Keys count from 1 and the array from 0, so lines[0] is read from Line1.
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        const SettingList line = SettingList::Job("PipeLines", key);
        v.lines[n] = {line.Int(1, 0), line.Int(2, 1), line.Short(3, 1)};
    }
    v.lines[0].pen = v.pens[1];
    v.lines[0].layer = v.groundLayer;
    const int accepted = RunPipeDialog(PipeDialog::Ground);
    // Runs after the dialog has closed, so the legend call sees the values as the dialog left
    // them.
    dbfRoadSetPipeLegend();
    return accepted;
}
