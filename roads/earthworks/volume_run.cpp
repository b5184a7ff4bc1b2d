/*
 * Runs the volume listing from the dialog to the finished report. The dialog leaves its choices in
 * the shared module values, which are copied into a listing record and handed to a walk that lists
 * one range at a time. After each range the dialog is shown again, to continue from the last
 * section or to finish with totals. Areas may be recalculated just before the first section, and
 * the comma-separated lines are written once, after the last range.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "earthworks/area_volume.h"
#include "earthworks/volume_listing.h"
#include "output/output_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "roads/road_app.h"
#include "runners/earthworks_runners.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// The listing's settings as the volume dialog leaves them.
VolumeListing VolumeSettings() {
    // Takes a copy, so it must be called again after each showing of the dialog for new choices to
    // reach the listing.
    const AreaVolValues& area = roadModules().areaVol;
    const VolumeValues& volume = roadModules().volume;
    VolumeListing s;
    s.mode = volume.mode;
    s.batterLayer = area.batterLayer;
    s.baseLayer = area.baseLayer;
    s.start = area.range.start;
    s.stop = area.range.stop;
    s.depth = volume.topsoil;
    s.factor = volume.bulking;
    s.startVolume = volume.startVolume;
    return s;
}

void Prompt(const char* text) {
    RdSetPrompt(text);
    RdShowPrompt();
}

}  // namespace

void CAreaVolume::RunVolumes() {
    RunVolumes(&DisplayAVVolumeDetailsDlg);
}

void CAreaVolume::RunVolumes(const VolumeDetailsStep& details) {
    VolumeValues& volume = roadModules().volume;
    AreaVolValues& area = roadModules().areaVol;
    // Cleared before the dialog opens, so it starts as a new run and not as the continuation of an
    // earlier one.
    volume.notFinishedLayer = 0;
    volume.startVolume = 0;
    volume.continuing = volume.volumeRun = 0;
    int baseChanged = 0;
    if (!details(&baseChanged))
        return;

    std::unique_ptr<AtomicFile> file;
    std::FILE* stream = nullptr;
    std::string path;
    if (volume.spreadsheet) {
        char chosen[MAX_PATH] = {};
        if (!dbfSelectSaveFile(chosen, "Save volume calculation as", "List", "lst", 0))
            return;
        path = chosen;
        // The file the dialog found, whatever the case the name was typed in.
        file = std::make_unique<AtomicFile>(winLocalPath(path));
        // Opened before anything is listed, so a file that cannot be created ends the run before
        // any calculation.
        stream = file->Open();
        if (stream == nullptr) {
            ErrorMessage(("Unable to create the listing file " + path).c_str());
            return;
        }
    }
    COutputWnd* report = roadState().output;
    if (report != nullptr)
        report->Setup(1);
    VolumeWalk walk(report, stream != nullptr, volume.escape);
    walk.SlopeFinishing(
        [this](double chainage, const XSECTION& batter, int i, int j, int direction) {
            return BaseSurfaceCrossing(chainage, batter, i, j, direction);
        },
        volume.notFinishedLayer);
    if (volume.mode == kAreaVolCumulative)
        walk.Csv(kVolumeCsvHeader);

    dbfDispStatus("Calculating volumes (Esc to cancel)", 4);
    // Must outlive the callback below, which holds it by reference and reads it when the first
    // section is reached.
    VolumeListing settings = VolumeSettings();
    // Records that let their areas be worked out again get them afresh
    // before the first section is listed.
    walk.BeforeFirstSection([&] {
        if (!roadVolumeRangeNeedsAreas(settings, baseChanged))
            return;
        Prompt("Recalculate Areas");
        AreaVolEngineState& engine = areaVolEngine();
        // The recalculation works through the same shared range and engine state, so these are
        // saved here and put back once it is done.
        const ChainageRange range = area.range;
        const int mode = engine.mode;
        const int state = engine.state;
        engine.mode = kAreaVolRecalculateAreas;
        engine.state = kSectionAreas;
        area.baseLayer = settings.baseLayer;
        area.batterLayer = settings.batterLayer;
        RunRange(0);
        engine.mode = mode;
        engine.state = state;
        // The run takes its range from the design file; the listing keeps its own.
        area.range = range;
        Prompt("Calculate Volumes");
        if (report != nullptr)
            report->Setup(1);
    });
    bool totals = false;
    // A false result ends the loop with totals still unset, so the closing lines are skipped.
    while (walk.ListRange(settings)) {
        // The dialog locks what the listing began with; its runner keeps
        // the values loaded.
        volume.continuing = volume.volumeRun = walk.Started() ? 1 : 0;
        // The next range from the last section taken, which is listed again.
        area.range.start = walk.LastChainage();
        // Proposes the next 100 of chainage: a last section at 1250 offers 1250 to 1350, which the
        // dialog may change.
        area.range.stop = area.range.start + 100;
        int changedAgain = 0;
        if (!details(&changedAgain))
            break;
        // Cancelling the dialog above leaves without totals; only finishing asks for them.
        if (volume.finish) {
            totals = true;
            break;
        }
        // Read again before the settings line, so that line and the next range both use the depth
        // and factor just chosen.
        settings = VolumeSettings();
        walk.Text("");
        walk.WriteSettingsLine(settings);
    }
    if (totals) {
        walk.Text("");
        if (report != nullptr)
            report->Setup(1);
        walk.WriteTotals(volume.notFinishedLayer != 0);
    }

    Prompt("");
    walk.Text("");
    dbfDispStatus(nullptr, 5);
    // Reached after totals, Escape or a cancelled continuation alike, so the lines gathered so far
    // are saved in each case. A stream exists only when file does.
    if (stream != nullptr && !walk.SaveCsv(stream, *file))
        ErrorMessage(("Unable to write the listing file " + path).c_str());
}
