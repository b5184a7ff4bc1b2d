// The ground long section's driver: the mode's dialog and bend points, the
// road and the ASCII file made ready, then segment by segment the profile
// between consecutive bend points written out, or gathered into the bend
// table when the bend points take their heights from the model's points.

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "analysis_dialog_runners.h"
#include "bend_points.h"
#include "core/atomic_file.h"
#include "core/axis_transform.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "platform/win/paths.h"
#include "long_extract.h"
#include "long_extract_road.h"
#include "long_extract_screen.h"
#include "paced_section_display.h"
#include "section_dialog_runners.h"
#include "section_frame.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

enum class SegmentsEnd { kComplete, kEscaped, kTableFull };

LongSectionSettings& Settings() {
    return terrainFamilies().longSectionSettings;
}

bool EscapePressed() {
    return dbfCheckEscape(terrainFamilies().longSection.escape, 1) != 0;
}

void Report(const char* line) {
    terrainLongSectionReport(line);
}

void RemoveTemporaryBendPoints() {
    if (terrainBendPointsAreTemporary())
        terrainRemoveBendPoints();
}

// The mode's dialog and, where the mode has them by now, its bend points;
// false when the user cancelled.
bool ChooseBendPoints() {
    LongSectionSettings& s = Settings();
    switch (s.mode) {
        case kLongByBendPoints:
            if (terrainLongSectionDialog() == 0)
                return false;
            if (s.bendPointsByChainage != 0) {
                terrainBendPointsFromChainages();
            } else {
                if (terrainBendPointDialog(s.bendPoints) == 0)
                    return false;
                terrainLongSectionRun().chainage = s.startChainage;
            }
            return true;
        case kLongFast:
            if (terrainLongSectionDialog() == 0) {
                terrainRemoveBendPoints();
                return false;
            }
            return true;
        case kLongAlongChain:
            s.bendPointsByChainage = 0;
            if (terrainStringLongSectionDialog() == 0)
                return false;
            terrainBendPointsFromLine(s.stringStart);
            return true;
        case kLongChainChainages:
            s.bendPointsByChainage = 0;
            s.storeToRoadLayer = 1;
            return terrainStringChainageDialog() != 0;
        case kLongChainToString:
            if (terrainStringLongExtractDialog() == 0)
                return false;
            s.storeToRoadLayer = 0;
            s.heightBendPoints = 0;
            return true;
        default:
            return false;
    }
}

// The ASCII file the user names, open for writing; null when cancelled or it
// cannot be written.
std::unique_ptr<AtomicFile> OpenAsciiFile() {
    char path[PATH_MAX] = "";
    if (dbfSelectSaveFile(path, "Store long section to ...", "ASCII", "dat", 0) == 0)
        return nullptr;
    // The file the dialog found, whatever the case the name was typed in.
    auto file = std::make_unique<AtomicFile>(winLocalPath(path));
    terrainLongSectionRun().ascii = file->Open();
    if (terrainLongSectionRun().ascii == nullptr) {
        std::string message = std::string("Error opening :- ") + path;
        ErrorMessage(message.c_str(), terrainMainWindow());
        return nullptr;
    }
    return file;
}

// The segment's entries, thinned by the minimum distance from the last entry
// before them, into the table, its end bend point at endChainage; false, the
// table as it was, when they would not all fit.
bool GatherSegment(std::vector<BendEntry>& table, LongSection& profile, std::size_t k, double endChainage) {
    const LongSectionSettings& s = Settings();
    double& chainage = terrainLongSectionRun().chainage;
    std::vector<BendEntry> entries;
    if (k == 0)
        entries.push_back({chainage, static_cast<double>(s.bendPoints[0]), true});
    double last = entries.empty() ? table.back().chainage : entries.back().chainage;
    for (LSECTION* p = profile.First(); p != nullptr; p = static_cast<LSECTION*>(p->Next())) {
        const double at = chainage + p->chainage;
        if (terrainLongExceeds(std::fabs(at - last), s.minDistance)) {
            entries.push_back({at, p->elevation, false});
            last = at;
        }
    }
    entries.push_back({endChainage, static_cast<double>(s.bendPoints[k + 1]), true});
    if (table.size() + entries.size() > static_cast<std::size_t>(kMostBendPoints))
        return false;
    table.insert(table.end(), entries.begin(), entries.end());
    chainage = endChainage;
    return true;
}

// The segment's profile between its ends, its own ends' heights added, each
// point farther than the minimum distance from the one before it written out;
// false when Escape ended the run. An end without ground leaves the profile
// again, so that the road window draws no drop to 0 there.
bool WriteSegment(LongSection& profile, const SURVCOORD& from, bool fromGround, const SURVCOORD& to,
                  bool toGround, double length, double endChainage) {
    const double minDistance = Settings().minDistance;
    double& chainage = terrainLongSectionRun().chainage;
    LSECTION* first = profile.AddOffsetElevation(0, from.z, fromGround ? 0 : kNoGroundCode);
    LSECTION* end = profile.AddOffsetElevation(length, to.z, toGround ? 0 : kNoGroundCode);
    const auto dropGroundless = [&] {
        for (LSECTION* p : {first, end})
            if (p->code == kNoGroundCode) {
                profile.Subtract(p);
                delete p;
            }
    };
    const LSECTION* last = profile.Last();
    for (LSECTION* p = static_cast<LSECTION*>(profile.First()->Next()); p != last;
         p = static_cast<LSECTION*>(p->Next())) {
        const LSECTION* before = static_cast<LSECTION*>(p->Previous());
        if (!terrainLongExceeds(p->chainage - before->chainage, minDistance))
            continue;
        terrainWriteProfilePoint(chainage + p->chainage, p->elevation);
        if (EscapePressed()) {
            dropGroundless();
            return false;
        }
    }
    dropGroundless();
    chainage = endChainage;
    return true;
}

// The profile from the extraction surface along the segment's frame; false
// when Escape stopped the collection.
bool CollectProfile(LongSection& profile, const SURVCOORD& from, tSectionFrame frame, double length) {
    const LongSectionSettings& s = Settings();
    const double search = length + s.searchDistance;
    if (s.fromLines != 0)
        return dbfLongSectionFromLines(from.y, from.x, search, 0, length, 0, s.extractionSurface,
                                       s.minDistance, frame, &profile) != 0;
    return dbfLongSectionFromCoords(from.y, from.x, search, 0, length - s.minDistance, s.allowableOffset, 0,
                                    s.extractionSurface, s.minDistance, frame, &profile) != 0;
}

void DrawSegment(const tSectionFrame frame, double length) {
    if (Settings().mode == kLongFast)
        return;
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0;
    coreConback(y1, x1, 0, 0, frame);
    coreConback(y2, x2, length, 0, frame);
    terrainLongSectionDrawLine(y1, x1, y2, x2);
}

std::string TrimmedName(const SURVCOORD& point) {
    char name[sizeof point.name];
    std::memcpy(name, point.name, sizeof name);
    name[sizeof name - 1] = 0;
    return coreTrimStr(name);
}

// The road's records of a segment reach its file together when the segment
// ends, not one small write each. When the disk fills part way, the
// segment's points go again one at a time, so the road keeps every record
// that fitted, and no later record is written after the lost ones.
class SegmentWrites {
public:
    SegmentWrites() : m_run(terrainLongSectionRun()) { Hold(); }
    ~SegmentWrites() {
        if (m_run.storing && !Release())
            terrainLongSectionStoreHeldAgain();
    }
    SegmentWrites(const SegmentWrites&) = delete;
    SegmentWrites& operator=(const SegmentWrites&) = delete;
    void SegmentDone() const {
        if (!m_run.storing)
            return;
        if (dbfRoadWriteHeld() != 0) {
            m_run.held.clear();
            return;
        }
        Release();
        terrainLongSectionStoreHeldAgain();
        Hold();
    }

private:
    void Hold() const {
        if (!m_run.storing)
            return;
        dbfRoadHoldWrites();
        m_run.holding = true;
    }
    bool Release() const {
        m_run.holding = false;
        return dbfRoadReleaseWrites() != 0;
    }

    LongSectionRun& m_run;
};

using LongSectionDisplay = tPacedSectionDisplay<LongSection, terrainShowLongSection>;

SegmentsEnd WalkSegments(LongSection& profile, std::vector<BendEntry>& table, bool heighted,
                         LongSectionDisplay& display) {
    const LongSectionSettings& s = Settings();
    LongSectionRun& run = terrainLongSectionRun();
    const SegmentWrites writes;
    for (std::size_t k = 0; k < s.bendPoints.size(); ++k) {
        profile.Destroy();
        SURVCOORD from{};
        dbfGrabCoord(from, static_cast<unsigned>(s.bendPoints[k]));
        const bool fromGround = terrainBendPointHasGround(s.bendPoints[k]);
        if (!heighted)
            terrainWriteBendPoint(run.chainage, from, from.z, nullptr, fromGround);
        if (k + 1 == s.bendPoints.size())
            break;
        SURVCOORD to{};
        dbfGrabCoord(to, static_cast<unsigned>(s.bendPoints[k + 1]));
        const std::string status = "Scanning " + TrimmedName(from) + " to " + TrimmedName(to);
        dbfDispStatus(status.c_str(), 4);

        tSectionFrame frame = {};
        const double length = std::hypot(to.y - from.y, to.x - from.x);
        frame[0][2] = from.y;
        frame[0][3] = from.x;
        frame[1][1] = length;
        frame[1][2] = from.y + (from.x - to.x);
        frame[1][3] = from.x - (from.y - to.y);
        terrainTwoPointTransform(frame);
        if (!CollectProfile(profile, from, frame, length))
            return SegmentsEnd::kEscaped;
        // Chainage bend points are named by their road chainage, which the
        // bend table's entry keeps too.
        const double endChainage = s.bendPointsByChainage != 0 ? std::atof(to.name) : run.chainage + length;
        if (heighted) {
            if (!GatherSegment(table, profile, k, endChainage))
                return SegmentsEnd::kTableFull;
        } else if (!WriteSegment(profile, from, fromGround, to, terrainBendPointHasGround(s.bendPoints[k + 1]),
                                 length, endChainage)) {
            return SegmentsEnd::kEscaped;
        }
        writes.SegmentDone();
        DrawSegment(frame, length);
        display.Show(profile);
        dbfDispStatus(nullptr, 5);
        if (EscapePressed())
            return SegmentsEnd::kEscaped;
    }
    return SegmentsEnd::kComplete;
}

// The road window shows a segment when a screen could show it, and ends on
// the last segment done, however the run ends.
SegmentsEnd RunSegments(LongSection& profile, std::vector<BendEntry>& table, bool heighted) {
    LongSectionDisplay display;
    const SegmentsEnd end = WalkSegments(profile, table, heighted, display);
    display.Finish();
    return end;
}

void TellTableFull() {
    char message[120];
    std::snprintf(message, sizeof message,
                  "Long section will be truncated at chainage %.3lf due to bend point overflow",
                  terrainLongSectionRun().chainage);
    InfoMessage(message, terrainMainWindow());
}

void ExtractAlongBendPoints() {
    const LongSectionSettings& s = Settings();
    LongSection profile;
    char heading[80];
    std::snprintf(heading, sizeof heading, "  Long Section - %s", dbfSurfaceName(s.extractionSurface));
    Report(heading);
    Report("  ============");
    Report("");
    bool heighted = false;
    if (s.heightBendPoints != 0) {
        if (s.fromLines != 0) {
            terrainBendHeightsFromLines(static_cast<int>(s.bendPoints.size()));
            // Escape there ends the run before a bend point not yet heighted
            // is written with the level it had.
            if (EscapePressed())
                return;
        } else {
            heighted = true;
        }
    }
    std::vector<BendEntry> table;
    SegmentsEnd end;
    {
        // The sampling polls Escape at every point that meets the section line.
        const CPacedMessagePolls paced;
        end = RunSegments(profile, table, heighted);
    }
    // An escaped heighted run has written nothing and drops its table.
    if (end == SegmentsEnd::kTableFull)
        TellTableFull();
    if (heighted && end != SegmentsEnd::kEscaped)
        terrainWriteBendTable(table);
}

// Everything the run holds closes, also after Escape; what was written stays.
void EndRun(std::unique_ptr<AtomicFile> ascii) {
    LongSectionRun& run = terrainLongSectionRun();
    dbfCloseRoadWindow();
    run.ascii = nullptr;
    if (ascii && !ascii->Commit())
        ErrorMessage("The long section's ASCII file could not be written", terrainMainWindow());
    if (run.storing)
        dbfRoadClose();
    run.storing = false;
    Report("");
    dbfDispStatus(nullptr, 5);
    RemoveTemporaryBendPoints();
}

}  // namespace

LongSectionRun& terrainLongSectionRun() {
    static LongSectionRun run;
    return run;
}

void terrainExtractLongSection() {
    terrainLongSectionReadyWindows();
    LongSectionRun& run = terrainLongSectionRun();
    run = {};
    LongSectionSettings& s = Settings();
    if (!ChooseBendPoints())
        return;
    if (s.mode <= kLongAlongChain && s.bendPoints.size() < 2) {
        RemoveTemporaryBendPoints();
        return;
    }
    if (s.storeToRoadLayer != 0) {
        if (!terrainLongSectionOpenRoad(terrainLongSectionAgrees)) {
            RemoveTemporaryBendPoints();
            return;
        }
        run.storing = true;
    }
    std::unique_ptr<AtomicFile> ascii;
    if (s.saveToAscii != 0) {
        ascii = OpenAsciiFile();
        if (!ascii) {
            if (run.storing)
                dbfRoadClose();
            run.storing = false;
            RemoveTemporaryBendPoints();
            return;
        }
    }
    // The road's records are written as they are made, not held for the
    // run's end: when the disk fills part way, held records would all be
    // lost, while these keep what was written before.
    // Escape is polled after every point and segment: messages run only
    // every few milliseconds.
    const CPacedMessagePolls paced;
    if (s.mode == kLongChainChainages) {
        Report("  Long Section");
        Report("  ============");
        Report("");
        terrainListStringChainages(s.stringStart);
    } else if (s.mode == kLongChainToString) {
        terrainBendPointsFromLine(s.stringStart);
        terrainCreateStringFromBends();
    } else {
        ExtractAlongBendPoints();
    }
    EndRun(std::move(ascii));
}
