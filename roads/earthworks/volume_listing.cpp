/*
 * Walks the sections of a road between two chainages and turns their stored cut and fill areas
 * into volumes, written as report lines and, if asked, CSV text. ListRange carries the previous
 * section's measures and equated chainage from step to step, so a volume belongs to the interval
 * ending at the current section. That state lives in VolumeWalk and survives between ranges, which
 * lets a further range continue the same totals. roadListVolumes runs one range, writes the totals
 * if it finished, then saves the CSV. roadVolumeRangeNeedsAreas is a separate check on the layer
 * states over a range.
 */
#include "earthworks/volume_listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/atomic_file.h"
#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/volume_quantities.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"

namespace {

constexpr double kTiny = 1e-12;

bool EscapePressed(int& latch) { return dbfCheckEscape(latch, 1) != 0; }

// Both ends are inclusive, and all three values are rounded first. The slack grows with the size
// of the limit: at 5000 it is about 5.001e-9, while at 0 the added kTiny still leaves 1e-12.
bool InRange(double chainage, const VolumeListing& s) {
    const double c = dbfRoundChg(chainage), a = dbfRoundChg(s.start), b = dbfRoundChg(s.stop);
    return c >= a - (std::fabs(a) * kTiny + kTiny) && c <= b + (std::fabs(b) * kTiny + kTiny);
}

// Never returns null: if the read fails, the section comes back with a count of 0. Capacity has to
// be set before the read.
std::unique_ptr<XSECTION> SectionAt(double chainage, short layer) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    if (dbfGrabSect(chainage, layer, section.get()) == 0)
        section->count = 0;
    return section;
}

}  // namespace

struct VolumeWalk::State {
    COutputWnd* report = nullptr;
    bool csv = false;
    // Points at the caller's int, so that variable must outlive the walk.
    int* escape = nullptr;
    std::string csvText;
    std::function<void()> beforeFirst;
    VolumeTotals totals;
    // Areas and lengths of the last section passed, the near end of the next interval.
    VolumeSectionMeasures previous;
    double previousEquated = 0;
    bool started = false;  // the first section listed
    bool walked = false;   // a range begun: the previous chainage is the walk's
    // Area base of the first listed section; later sections must match it, also in later ranges.
    int noteBase = -1;
    VolumeWalk::ChainageCrossing crossing;
    int* notFinished = nullptr;
    // Factor and depth are copied from the latest ListRange, because WriteTotals is given no
    // listing.
    double factor = 100;
    double depth = 0;

    // Text beyond 255 characters is cut off, and without a report the line is dropped. Ready-made
    // text goes through "%s" so that a percent sign in it is not read as a format.
    template <typename... Args>
    void Line(const char* format, Args... args) {
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        if (report != nullptr)
            report->Add(text);
    }
    template <typename... Args>
    void CsvLine(const char* format, Args... args) {
        if (!csv)
            return;
        char text[400];
        std::snprintf(text, sizeof text, format, args...);
        csvText += text;
        csvText += '\n';
    }
    bool Escape() { return EscapePressed(*escape); }
    bool Heading(const VolumeListing& s);
    void Measure(double chainage, const VolumeListing& s, VolumeSectionMeasures& m);
};

// The heading; false when Escape ended it.
bool VolumeWalk::State::Heading(const VolumeListing& s) {
    char base[64] = "", batter[64] = "";
    dbfRoadLayerName(base, s.baseLayer, 0);
    dbfRoadLayerName(batter, s.batterLayer, 0);
    Line("%s", "  Earthworks Volumes");
    Line("%s", "  ==================");
    Line("%s", "");
    Line("  Base layer :- %s", base);
    Line("  Batter layer :- %s", batter);
    Line("%s", "");
    if (Escape())
        return false;
    // The sign tells the kind: -250 prints as a starting cut of 250.00, +250 as a starting fill. A
    // volume within kTiny of zero prints neither line.
    if (s.startVolume < -kTiny) {
        Line("  Starting CUT (Cu.m.) :- %7.2lf", std::fabs(s.startVolume));
        Line("%s", "");
    } else if (s.startVolume > kTiny) {
        Line("  Starting FILL (Cu.m.):- %7.2lf", std::fabs(s.startVolume));
        Line("%s", "");
    }
    if (Escape())
        return false;
    Line("  Compaction (%%)     :- %7.2lf       Stripped depth (m) :- %7.2lf", s.factor, s.depth);
    Line("%s", "");
    Line("              Cut Volumes         Fill Volumes        %s",
         s.mode == kAreaVolMassHaul ? "Mass Haul" : "Cumulative");
    if (Escape())
        return false;
    Line("%s", "         --------------------   ----------------    ----------------");
    Line("%s", "   Stn.  Basic  TS  CP  Final   Basic  TS  Final       Cut     Fill ");
    Line("%s", "   ====  =====  ==  ==  =====   =====  ==  =====      =====   ====== ");
    return true;
}

// The bank and slope finishing lengths of a section with areas.
void VolumeWalk::State::Measure(double chainage, const VolumeListing& s, VolumeSectionMeasures& m) {
    const auto batter = SectionAt(chainage, s.batterLayer);
    m.bank = SectionBankLength(*batter);
    // The empty-crossing test comes first because notFinished is still null until SlopeFinishing
    // has been called. Once the flag is non-zero, later sections skip the slope lengths but still
    // get their bank length.
    if (!crossing || *notFinished != 0)
        return;
    const auto ground = SectionAt(chainage, s.baseLayer);
    const auto meets = [&](int i, int j, int direction) { return crossing(chainage, *batter, i, j, direction); };
    if (!SlopeFinishLengths(*batter, *ground, meets, m.cutSlopeFinish, m.fillSlopeFinish))
        *notFinished = 1;
}

VolumeWalk::VolumeWalk(COutputWnd* report, bool csv, int& escape) : m_state(std::make_unique<State>()) {
    m_state->report = report;
    m_state->csv = csv;
    m_state->escape = &escape;
}

VolumeWalk::~VolumeWalk() = default;

void VolumeWalk::BeforeFirstSection(std::function<void()> call) {
    m_state->beforeFirst = std::move(call);
}

// Keeps the address of notFinished, so the caller's variable must live as long as sections are
// being listed.
void VolumeWalk::SlopeFinishing(ChainageCrossing crossing, int& notFinished) {
    m_state->crossing = std::move(crossing);
    m_state->notFinished = &notFinished;
}

bool VolumeWalk::Started() const {
    return m_state->started;
}

// The walk stores the equated value, so it is converted back here. After a range that listed
// nothing, on a fresh walk, this comes from that range's start.
double VolumeWalk::LastChainage() const {
    return dbfEquationChg(m_state->previousEquated);
}

const std::string& VolumeWalk::CsvText() const {
    return m_state->csvText;
}

// A short write returns false before Commit is reached, so incomplete text is not committed.
bool VolumeWalk::SaveCsv(std::FILE* stream, AtomicFile& file) const {
    const std::string& text = m_state->csvText;
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && file.Commit();
}

void VolumeWalk::Text(const char* text) {
    m_state->Line("%s", text);
}

void VolumeWalk::Csv(const std::string& line) {
    m_state->CsvLine("%s", line.c_str());
}

// Prints the settings of the listing passed in and leaves the stored factor and depth alone.
void VolumeWalk::WriteSettingsLine(const VolumeListing& s) {
    m_state->Line("  Compaction (%%)     :- %7.2lf       Stripped depth (m) :- %7.2lf", s.factor, s.depth);
    m_state->Line("%s", "");
}

void VolumeWalk::WriteTotals(bool notFinishedLayer) {
    State& w = *m_state;
    for (const std::string& line : VolumeTotalsLines(w.totals, w.factor, w.depth, notFinishedLayer))
        w.Line("%s", line.c_str());
}

// Returns false when Escape is pressed or the area base changes; running out of sections is a
// normal end and returns true, even if none was listed. Callers therefore check Started as well.
bool VolumeWalk::ListRange(const VolumeListing& s) {
    State& w = *m_state;
    const bool massHaul = s.mode == kAreaVolMassHaul;
    w.factor = s.factor;
    w.depth = s.depth;
    // Set for the first range only. A later range measures its first interval from the last
    // section of the one before.
    if (!w.walked)
        w.previousEquated = dbfChgEquation(s.start);
    w.walked = true;

    double at = s.start;
    unsigned number = dbfFindChainage(at, 1);
    while (number != 0 && at != kNoChainage && InRange(at, s)) {
        CHGBASE record{};
        if (dbfGrabChg(number, &record) == 0)
            break;
        if (!w.started && record.skew != 0)
            MessageBox(nullptr, "The First chainage is skewed and will not be included in volume calculations",
                       "Warning", MB_OK | MB_ICONWARNING);
        // Moves on to the next section without skew, so the interval spans the ones passed over:
        // with 100, 110 (skewed) and 120, the volume at 120 uses the length from 100. The
        // position, number and record change together, after the next record has been read. If
        // there is none, the skewed section itself is used.
        while (record.skew != 0) {
            double next = at;
            const unsigned following = dbfNextChainage(next, 1);
            CHGBASE nextRecord{};
            if (following == 0 || next == kNoChainage || dbfGrabChg(following, &nextRecord) == 0) {
                MessageBox(nullptr,
                           "The Last chainage is skewed. The calculated volume for the last section might "
                           "therefore be incorrect",
                           "Warning", MB_OK | MB_ICONWARNING);
                break;
            }
            at = next;
            number = following;
            record = nextRecord;
        }
        // Passing skew sections must not carry the listing past its range.
        if (!InRange(at, s))
            break;

        LAYBASE layer{};
        dbfGrabLayer(record.chainage, s.batterLayer, &layer);
        // Runs ahead of the first listed section, before its areas are used. The layer is read
        // again afterwards, so changes made by the call are picked up.
        if (!w.started && w.beforeFirst) {
            w.beforeFirst();
            // The call walked the road: back to this section, read afresh.
            number = dbfFindChainage(at, 1);
            if (number == 0 || dbfGrabChg(number, &record) == 0)
                break;
            layer = LAYBASE{};
            dbfGrabLayer(record.chainage, s.batterLayer, &layer);
        }
        VolumeSectionMeasures current;
        current.cutArea = layerCutArea(layer);
        current.fillArea = layerFillArea(layer);
        current.cutStrip = layerCutStrip(layer);
        current.fillStrip = layerFillStrip(layer);
        // Areas alone decide this; strip values without an area count as no data.
        const bool hasData = std::max(current.cutArea, current.fillArea) > kTiny;
        const double equated = dbfChgEquation(record.chainage);

        if (!w.started) {
            w.noteBase = layerAreaBase(layer);
            // The running mass haul begins at the starting volume, where fill is positive. The CSV
            // column flips the sign, so a starting volume of -250 (cut) is written as 250.
            w.totals.massHaul = s.startVolume;
            if (!w.Heading(s))
                return false;
            if (!hasData) {
                w.Line("  %9.3lf ....... no data available", record.chainage);
            } else {
                w.Measure(record.chainage, s, current);
                w.Line("  %-9.3lf", record.chainage);
                // Zero volumes, as no interval ends at the first section. In this mode a section
                // without data gets no row, whereas the mass haul row below is written for the
                // first section either way.
                if (!massHaul)
                    w.CsvLine("%.3lf,0,0,0,0,0,0,0,0,0", record.chainage);
            }
            if (massHaul)
                w.CsvLine("%.3lf,%.3lf,%.3lf,%.3lf", record.chainage, -w.totals.massHaul, 0.0, 0.0);
            w.started = true;
        } else {
            if (layerAreaBase(layer) != w.noteBase) {
                MessageBox(nullptr, "Base surface is not constant", "Error", MB_OK | MB_ICONERROR);
                return false;
            }
            if (!hasData) {
                w.Line("%s", "");
                w.Line("  %9.3lf ....... no data available", record.chainage);
            } else {
                w.Measure(record.chainage, s, current);
                // The length is taken between equated chainages, not the raw ones that are
                // printed.
                const double length = equated - w.previousEquated;
                const VolumeInterval v = VolumeIntervalBetween(w.previous, current, length, s.depth, s.factor);
                // Totals must be updated before the lines below, which print the running values
                // including this interval.
                w.totals.Add(v, w.previous, current, length);
                w.Line("%s", VolumeIntervalLine(v, w.totals, massHaul).c_str());
                w.Line("  %-9.3lf", record.chainage);
                if (massHaul) {
                    w.CsvLine("%.3lf,%.3lf,%.3lf,%.3lf", record.chainage, -w.totals.massHaul,
                              std::fabs(v.finalCut), std::fabs(v.finalFill));
                } else {
                    w.CsvLine("%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", record.chainage,
                              v.basicCut, v.topsoilCut, v.compaction, v.finalCut, v.basicFill, v.topsoilFill,
                              v.finalFill, w.totals.cutAvailable, w.totals.totalFill);
                }
            }
        }
        // A section without data passes zero areas on, and the earlier lengths.
        if (hasData) {
            w.previous = current;
        } else {
            w.previous.cutArea = w.previous.fillArea = w.previous.cutStrip = w.previous.fillStrip = 0;
        }
        // Moves on even past a section without data. With areas at 100 and 140 but none at 120,
        // the volume at 140 is worked from zero areas over the length from 120, and nothing is
        // added for 100 to 120.
        w.previousEquated = equated;
        if (w.Escape())
            return false;
        number = dbfNextChainage(at, 1);
    }
    return true;
}

// Returns 1 only if the range was walked to its end, at least one section was listed and any CSV
// was saved. A file that can't be opened ends the call before anything is listed.
int roadListVolumes(const VolumeListing& listing, COutputWnd* report, const std::string& csvPath) {
    std::unique_ptr<AtomicFile> file;
    std::FILE* stream = nullptr;
    if (!csvPath.empty()) {
        file = std::make_unique<AtomicFile>(csvPath);
        stream = file->Open();
        if (stream == nullptr)
            return 0;
    }
    int escape = 0;
    VolumeWalk walk(report, stream != nullptr, escape);
    if (listing.mode == kAreaVolCumulative)
        walk.Csv(kVolumeCsvHeader);
    dbfDispStatus("Calculating volumes (Esc to cancel)", 4);
    bool totals = walk.ListRange(listing) && walk.Started();
    if (totals) {
        walk.Text("");
        walk.WriteTotals(false);
    }
    walk.Text("");
    dbfDispStatus(nullptr, 5);
    // Reached after a cancelled listing too: the rows gathered so far are saved, and the result is
    // still 0.
    if (stream != nullptr && !walk.SaveCsv(stream, *file))
        return 0;
    return totals ? 1 : 0;
}

// Returns 1 when every section in the range has the layer in an accepted state, and also when the
// range is empty. The first missing layer or other state gives 0. Skewed sections are checked like
// the rest, although ListRange passes over them.
int roadVolumeRangeNeedsAreas(const VolumeListing& listing, int baseChanged) {
    int needs = 1;
    double at = listing.start;
    for (unsigned number = dbfFindChainage(at, 1); number != 0 && at != kNoChainage && InRange(at, listing);
         number = dbfNextChainage(at, 1)) {
        LAYBASE layer{};
        if (dbfGrabLayer(at, listing.batterLayer, &layer) == 0) {
            needs = 0;
            break;
        }
        const int state = layerState(layer);
        // With a changed base four states are accepted and the template index is ignored.
        // Otherwise the index must be 0 and the state never or areas, so kSectionTemplate passes
        // in the first case and fails in the second.
        const bool fits = baseChanged ? (state == kSectionNever || state == kSectionTemplate ||
                                         state == kSectionBatters || state == kSectionAreas)
                                      : (layerTemplateIndex(layer) == 0 &&
                                         (state == kSectionNever || state == kSectionAreas));
        if (!fits) {
            needs = 0;
            break;
        }
    }
    // Finds the start again on a copy, since the loop above has moved along the road.
    double start = listing.start;
    dbfFindChainage(start, 1);
    return needs;
}
