#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/volume_quantities.h"
#include "output/output_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "runners/earthworks_runners.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_settings.h"
#include "shell/road_state.h"

namespace {

constexpr double kTolerance = 1e-12;

// Whether the chainage lies in the range; a range end that is no number
// holds none.
bool InRange(double chainage, double start, double stop) {
    const auto atMost = [](double a, double b) { return a <= b + (kTolerance * std::fabs(b) + kTolerance); };
    return atMost(start, chainage) && atMost(chainage, stop);
}

template <typename... Args>
void Say(COutputWnd* report, const char* format, Args... args) {
    if (report == nullptr)
        return;
    char text[200];
    std::snprintf(text, sizeof text, format, args...);
    report->Add(text);
}

// The footprint of a run: each section's plan widths and lengths along the
// ground, the interval areas between listed sections and their totals.
class FootprintListing {
public:
    explicit FootprintListing(COutputWnd* report) : m_report(report) {}

    void Section(double chainage, const FootprintMeasures& m) {
        if (!m_listed) {
            Say(m_report, "  Road Footprint Area");
            Say(m_report, "  ===================");
            Say(m_report, "");
            Say(m_report, "    Chg           Slope Areas         Plan Areas ");
            Say(m_report, "                Cut       Fill      Cut       Fill");
            Say(m_report, "  ----------------------------------------------------");
        } else {
            // Along the road, as the volumes measure their intervals: a
            // chainage equation's jump holds no footprint.
            const double length = dbfChgEquation(chainage) - dbfChgEquation(m_chainage);
            const double cutSlope = length * (m_last.cutGroundLength + m.cutGroundLength) / 2;
            const double fillSlope = length * (m_last.fillGroundLength + m.fillGroundLength) / 2;
            const double cutPlan = length * (m_last.cutPlanWidth + m.cutPlanWidth) / 2;
            const double fillPlan = length * (m_last.fillPlanWidth + m.fillPlanWidth) / 2;
            Say(m_report, "               %7.3lf   %7.3lf   %7.3lf   %7.3lf", cutSlope, fillSlope, cutPlan, fillPlan);
            m_cutSlope += cutSlope;
            m_fillSlope += fillSlope;
            m_cutPlan += cutPlan;
            m_fillPlan += fillPlan;
        }
        Say(m_report, "  %7.1lf", chainage);
        m_listed = true;
        m_chainage = chainage;
        m_last = m;
    }

    void Totals() {
        Say(m_report, "");
        Say(m_report, "   Total Footprint Area in Cut  - Plan Area : %.3f", m_cutPlan);
        Say(m_report, "                                - Slope Area: %.3f", m_cutSlope);
        Say(m_report, "   Total Footprint Area in Fill - Plan Area : %.3f", m_fillPlan);
        Say(m_report, "                                - Slope Area: %.3f", m_fillSlope);
    }

private:
    COutputWnd* m_report;
    bool m_listed = false;
    double m_chainage = 0;
    FootprintMeasures m_last;
    double m_cutSlope = 0, m_fillSlope = 0, m_cutPlan = 0, m_fillPlan = 0;
};

// The run's comma-separated file: chosen, written as the run goes and put in
// place whole when it ends, however it ended.
class RunCsvFile {
public:
    // false when the choice was cancelled or the file cannot be made (told).
    bool Choose() {
        char path[MAX_PATH] = {};
        if (!dbfSelectSaveFile(path, "Select ASCII file to write to", "List", "lst", 0))
            return false;
        m_path = path;
        // The file the dialog found, whatever the case the name was typed in.
        m_file = std::make_unique<AtomicFile>(winLocalPath(m_path));
        m_stream = m_file->Open();
        if (m_stream != nullptr)
            return true;
        Tell("Unable to open ");
        m_file.reset();
        return false;
    }
    std::FILE* Stream() const { return m_stream; }
    void Commit() {
        if (!m_file)
            return;
        m_stream = nullptr;
        if (!m_file->Commit())
            Tell("Unable to write ");
        m_file.reset();
    }

private:
    void Tell(const char* what) const {
        ErrorMessage((what + m_path + ":\n" + std::strerror(errno)).c_str());
    }

    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
    std::FILE* m_stream = nullptr;
};

// The dam's ponds one by one, their fill summed; the batter section ends as
// the whole dam's surface.
void WorkDam(CAreaVolume& engine, int& good) {
    XSECTION& base = engine.baseSection;
    XSECTION& water = engine.batterSection;
    SectionResult& r = areaVolEngine().result;
    double fill = 0;
    double strip = 0;
    // PrepareSection left the first pond's water in the batter section.
    for (;;) {
        r.fillArea = 0;
        r.fillStrip = 0;
        engine.CalcBanks();
        if (!engine.CalcAreas(&base, &water)) {
            good = 0;
            break;
        }
        fill += r.fillArea;
        strip += r.fillStrip;
        if (!engine.NextDamPond(&base, &water))
            break;
    }
    r.fillArea = fill;
    r.fillStrip = strip;
    if (water.count > 0) {
        r.leftPrick.x = water.points[0].offset;
        r.rightPrick.x = water.points[water.count - 1].offset;
    }
    r.leftBankLength = r.rightBankLength = 0;
    r.leftBankSlope = r.rightBankSlope = 0;
}

}  // namespace

int CAreaVolume::RunRange(int interactive) {
    AreaVolEngineState& state = areaVolEngine();
    AreaVolValues& v = roadModules().areaVol;
    state.runDone = 0;
    if (interactive) {
        // The range dialog's further step is the current mode's, not the
        // one an earlier word left.
        v.process = state.mode;
        if (!DisplayAVRangeDetailsDlg(state.mode == kAreaVolApplyTemplate ? 1 : 0))
            return 0;
    } else {
        v.range = LoadRoadRange(1000.0, true);
    }
    COutputWnd* report = roadState().output;
    if ((interactive || GetDialogDisplayFlag(1)) && report != nullptr)
        report->Setup(1);

    // A file cancelled or not made: the run does not start.
    RunCsvFile csv;
    if (v.spreadsheet) {
        if (!csv.Choose())
            return 0;
        WriteCsvHeader(csv.Stream());
    }

    state.sectionChanged = 0;
    state.sectionDrag = 0;
    state.manualActive = 0;
    state.escape = 0;
    batterRecord.leftBatter = 1;
    batterRecord.rightBatter = 1;
    batterRecord.removeExtensions = 1;

    dbfDispStatus("Calculating areas", 4);
    char baseName[32];
    char batterName[32];
    dbfRoadLayerName(baseName, v.baseLayer, 0);
    dbfRoadLayerName(batterName, v.batterLayer, 0);
    Say(report, "  Area Calculation");
    Say(report, "  ================");
    Say(report, "");
    Say(report, "  Base Layer :- %s", baseName);
    Say(report, "  Batter Layer :- %s", batterName);
    Say(report, "");
    for (std::string& name : state.templateNames)
        name.clear();

    FootprintListing footprint(report);
    AreaRunTally tally;
    const double start = dbfRoundChg(v.range.start);
    const double stop = dbfRoundChg(v.range.stop);
    // The run's many small writes reach the file as a few large ones, and
    // its polls let messages run only every few milliseconds.
    dbfRoadHoldWrites();
    const CPacedMessagePolls paced;
    double at = v.range.start;
    // Escape is looked at before the first section and after each one.
    dbfCheckEscape(state.escape, 1);
    for (unsigned number = dbfFindChainage(at, 1); number != 0 && at != kNoChainage; number = dbfNextChainage(at, 1)) {
        const double chainage = dbfRoundChg(at);
        if (!InRange(chainage, start, stop) || state.escape)
            break;
        CHGBASE record{};
        dbfGrabChg(number, &record);
        int good = 0;
        if (state.state != kSectionFootprint) {
            SectionResult& r = state.result;
            r.cutArea = r.fillArea = r.cutStrip = r.fillStrip = 0;
        }
        if (PrepareSection(&record)) {
            if (state.mode == kAreaVolApplyTemplate && templates[0] == nullptr) {
                tally.noTemplate = true;
                tally.lastFailed = true;
                break;
            }
            good = 1;
            baseBackup = baseSection;
            if (state.mode == kAreaVolAutoOptimise) {
                good = AutoOptimise();
            } else {
                switch (state.state) {
                    case kSectionTemplate:
                    case kSectionBatters:
                        if (!roadCalcPricks(&batterRecord, templates, &baseSection, &batterSection, referencePoint)) {
                            good = 0;
                            break;
                        }
                        [[fallthrough]];
                    case kSectionDump:
                    case kSectionAreas:
                        CalcBanks();
                        good = CalcAreas(&baseSection, &batterSection);
                        break;
                    case kSectionConnect:
                        good = ConnectExtremities();
                        break;
                    case kSectionDam:
                        WorkDam(*this, good);
                        break;
                    case kSectionFootprint:
                        footprint.Section(chainage, SectionFootprint(batterSection, baseSection));
                        break;
                    default:
                        break;
                }
            }
        }
        if (good) {
            if (state.state != kSectionConnect)
                baseSection = baseBackup;
            if (state.state != kSectionFootprint) {
                ShowSectionView(0);
                ListSection();
            }
            if (csv.Stream() != nullptr)
                WriteSectionCsv(csv.Stream());
            // Stored before Escape is looked at, so what is listed is held.
            if (state.state == kSectionConnect) {
                dbfStoreSect(chainage, v.baseLayer, &baseSection);
                dbfStoreSect(chainage, v.batterLayer, &batterSection);
            } else if (state.state == kSectionDump) {
                dbfStoreSect(chainage, v.baseLayer, &baseSection);
            } else {
                dbfStoreSect(chainage, v.batterLayer, &batterSection);
            }
        }
        if (state.state != kSectionFootprint)
            StoreLayerRecord(good);
        tally.lastFailed = !good;
        if (good)
            tally.anyGood = true;
        // A run stays where the cursor was left by the section's own reads.
        at = chainage;
        dbfFindChainage(at, 1);
        if (state.escape || dbfCheckEscape(state.escape, 1))
            break;
    }
    dbfRoadReleaseWrites();
    if (state.state == kSectionFootprint)
        footprint.Totals();

    csv.Commit();
    Say(report, "");
    dbfDispStatus(nullptr, 5);
    dbfCloseRoadWindow();
    state.runDone = roadAreaVolRunDone(tally, state.state, interactive);
    return 1;
}
