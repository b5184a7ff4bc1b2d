// A section readied for its run's work, its batter layer record written
// after it, and what the listings ask of the prepared section.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "earthworks/area_volume.h"
#include "earthworks/chainage_templates.h"
#include "earthworks/section_areas.h"
#include "earthworks/section_listing.h"
#include "edges/edge_design_rows.h"
#include "platform/ui/message_box.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"

namespace {

// Largest 1 in n kept for a bank; a level bank ends up here.
constexpr double kSlopeCap = 501;
// A slope of 0 would stand the batter upright for ever.
constexpr double kLeastSlope = 1e-6;

// Cancel stops the run at its next look at Escape.
void PrepareNote(const char* text) {
    if (MessageBox(nullptr, text, "Note", MB_OKCANCEL | MB_ICONINFORMATION) == IDCANCEL)
        areaVolEngine().escape = 1;
}

// Points of the section before stay in the array, so readers must go by the count.
void EmptyWorkSection(XSECTION& section) {
    section.count = 0;
    section.capacity = kSectionCapacity;
}

// The cursor on the chainage itself; false when the road has no such one.
bool FindExactChainage(double chainage) {
    double at = chainage;
    // The search can leave `at` on another chainage, so both values are rounded and compared
    // before the find counts as a match.
    return dbfFindChainage(at, 1) != 0 && dbfRoundChg(at) == dbfRoundChg(chainage);
}

// 1 in n of a bank from its outer point to its inner one, as the record
// keeps it.
double StoredBankSlope(const SECTMEM& outer, const SECTMEM& inner) {
    // The 1e-21 keeps a level bank from dividing by zero; the huge quotient is then capped at 501.
    // An outer point at -10, 5 and an inner one at -6, 3 give |4 / -2| = 2, a bank of 1 in 2.
    const double slope = std::fabs((inner.offset - outer.offset) / (inner.elevation - outer.elevation + 1e-21));
    return static_cast<float>(std::min(slope, kSlopeCap));
}

// Picks the state that steers the switch in PrepareSection and that StoreLayerRecord later writes
// to the layer record. Manual optimising and the index mode take the state stored there, so they
// repeat what the section had last; a mode not listed leaves the current state alone.
int StateOfMode(int mode, int stored, int current) {
    switch (mode) {
    case kAreaVolApplyTemplate:
    case kAreaVolAddTemplate:
        return kSectionTemplate;
    case kAreaVolSetBatters:
    case kAreaVolRecalculate:
        return kSectionBatters;
    case kAreaVolDumpArea:
        return kSectionDump;
    case kAreaVolDamArea:
        return kSectionDam;
    case kAreaVolConnectExtremities:
        return kSectionConnect;
    case kAreaVolAutoOptimise:
        return roadModules().areaVol.optimiseBatters ? kSectionBatters : kSectionTemplate;
    case kAreaVolManualOptimise:
    case kAreaVolUseIndex:
        return stored;
    case kAreaVolRecalculateAreas:
        return kSectionAreas;
    case kAreaVolFootprint:
        return kSectionFootprint;
    default:
        return current;
    }
}

// The design file's further template rows; a damaged row told once in the
// engine's life, not at every section.
void ReadTemplateRows(CAreaVolume& engine) {
    // Bound again on each access: the road may have changed since.
    engine.designFile = dbfGetDesFile();
    engine.templateRows = roadReadChainageTemplateRows(engine.designFile);
    const ChainageTemplateRows& read = engine.templateRows;
    if (read.damagedRow != 0 && !engine.templateRowTold) {
        engine.templateRowTold = true;
        edgeTellDamagedRow(engine.designFile, kEdgeTemplateSection, read.damagedRow, read.damagedText.c_str());
    }
}

}  // namespace

// Returns 1 with both sections loaded and the state, the batter record and the templates ready for
// the calculation, 0 when the section is to be passed over. A chainage the road does not have and
// an empty batter layer are passed over without a word; the later failures show a note, whose
// Cancel also ends the run.
int CAreaVolume::PrepareSection(CHGBASE* chainageRecord) {
    AreaVolEngineState& state = areaVolEngine();
    const AreaVolValues& values = roadModules().areaVol;
    EmptyWorkSection(baseSection);
    EmptyWorkSection(batterSection);
    batterRecord.applyTemplate = 0;
    batterRecord.mode = kFreshSection;
    // Starts from zeros, so that nothing of the previous section's record is carried into this
    // one.
    layerRecord = {};
    chainage = chainageRecord->chainage;
    double at = chainage;
    const unsigned number = dbfFindChainage(at, 1);
    if (number == 0 || dbfRoundChg(at) != dbfRoundChg(chainage))
        return 0;
    dbfGrabChg(number, chainageRecord);
    dbfGrabLayer(chainage, values.batterLayer, &layerRecord);
    dbfGrabSect(chainage, values.baseLayer, &baseSection);
    dbfGrabSect(chainage, values.batterLayer, &batterSection);
    const int mode = state.mode;
    // A dam run goes on without batter points, because NextDamPond below is handed the batter
    // section; its count is tested again at the end.
    if (batterSection.count == 0 && mode != kAreaVolDamArea)
        return 0;

    // Has to follow the reading of the layer record, since some modes take their state from it.
    state.state = StateOfMode(mode, layerState(layerRecord), state.state);
    if (mode == kAreaVolAddTemplate) {
        // With the mark at 0 the stripping further down leaves the section's own end points alone.
        layerBattersComputed(layerRecord) = 0;
        batterRecord.mode = kSectionAsIs;
        layerTemplateIndex(layerRecord) = dbfGetTemplateIndex(values.templateName);
    } else if (mode == kAreaVolRecalculate || mode == kAreaVolRecalculateAreas) {
        // Treats the outer points as computed ends whatever the file says. A recalculation then
        // strips them below, while recalculating the areas has the state kSectionAreas and keeps
        // them.
        layerBattersComputed(layerRecord) = 1;
        if (batterSection.count < 3) {
            PrepareNote("Three points required on batter surface");
            return 0;
        }
        const int n = batterSection.count;
        // The slopes must be measured before the stripping below, which takes away the very end
        // points they are measured from.
        const double left = StoredBankSlope(batterSection.points[0], batterSection.points[1]);
        const double right = StoredBankSlope(batterSection.points[n - 1], batterSection.points[n - 2]);
        // Cut and fill of a side get the same slope, so the bank keeps its steepness even if the
        // new end turns from one kind to the other.
        batterRecord.leftCutSlope = batterRecord.leftFillSlope = left;
        batterRecord.rightCutSlope = batterRecord.rightFillSlope = right;
        // A limit of 0 means that no minimum length is asked for.
        batterRecord.leftCutLimit = batterRecord.leftFillLimit = 0;
        batterRecord.rightCutLimit = batterRecord.rightFillLimit = 0;
    }

    const int s = state.state;
    // Old batter ends must go before new ones are worked out, or each run would add to the last
    // one's. The dump, dam, area and footprint states are left out and keep the section whole.
    if (layerBattersComputed(layerRecord) == 1 && s != kSectionDump && s != kSectionDam && s != kSectionAreas &&
        s != kSectionFootprint && !roadStripBatterEnds(batterSection)) {
        PrepareNote("Not enough points in section");
        return 0;
    }

    switch (s) {
    case kSectionTemplate: {
        batterRecord.applyTemplate = 1;
        // When a template is being added, this index was set from the chosen name a few lines up;
        // otherwise it is the one the layer record holds.
        const int index = layerTemplateIndex(layerRecord);
        if (index == 0) {
            PrepareNote("No template specified");
            return 0;
        }
        char main[kTemplateNameLength + 1] = "";
        dbfGetTemplName(index, main);
        // The rows are read once a run, not at every section: a long design
        // file is walked for each read.
        if (state.templateNames[0].empty())
            ReadTemplateRows(*this);
        ChainageTemplateNames wantedNames = roadChainageTemplatesAt(templateRows, chainage);
        // Slot 0 is the section's main template from its layer record; the further slots keep what
        // the design file's rows name for this chainage.
        wantedNames[0] = main;
        for (int slot = 0; slot < kTemplateListSize; ++slot) {
            const std::string& wanted = wantedNames[slot];
            std::string& cached = state.templateNames[slot];
            // A run starts with the names emptied but the templates still
            // loaded: an empty slot lets its template go then too.
            if (wanted == cached && (!wanted.empty() || templates[slot] == nullptr))
                continue;
            // The old template and its name go before the new one is loaded. If loading fails, the
            // slot is then empty in both places and the next section tries again instead of taking
            // the name as loaded.
            delete templates[slot];
            templates[slot] = nullptr;
            cached.clear();
            if (wanted.empty())
                continue;
            auto* loaded = new TEMPLATE{};
            if (!dbfRoadLoadTemplate(wanted, *loaded)) {
                delete loaded;
                char text[80];
                std::snprintf(text, sizeof text, "Error loading template %s", wanted.c_str());
                PrepareNote(text);
                return 0;
            }
            // From here the slot owns the template. Its name is noted after the load has worked,
            // so a cached name stands for a template in memory.
            templates[slot] = loaded;
            cached = wanted;
        }
        break;
    }
    case kSectionDump:
        // Too few batter points leave the ground as it is; the areas then
        // tell the section apart.
        roadMakeDumpBase(baseSection, batterSection);
        break;
    case kSectionConnect:
    case kSectionFootprint:
        break;
    case kSectionDam:
        state.pondIndex = 0;
        // The range starts inside out, left far above right, so it covers no pond until one is
        // found.
        state.pondLeft = 2147483647.0;
        state.pondRight = -2147483647.0;
        NextDamPond(&baseSection, &batterSection);
        break;
    case kSectionBatters:
    case kSectionAreas: {
        // The slopes and limits have three sources: the layer record in index mode, the measured
        // banks set further up when recalculating, and the settings in other modes.
        XAREA& a = batterRecord;
        if (mode == kAreaVolUseIndex) {
            // The order 0 left cut, 1 left fill, 2 right cut, 3 right fill is the one
            // StoreLayerRecord and CalcBanks write with, so it must change in all of them
            // together.
            a.leftCutSlope = layerBatterSlope(layerRecord, 0);
            a.leftFillSlope = layerBatterSlope(layerRecord, 1);
            a.rightCutSlope = layerBatterSlope(layerRecord, 2);
            a.rightFillSlope = layerBatterSlope(layerRecord, 3);
            a.leftCutLimit = layerBatterMinimum(layerRecord, 0);
            a.leftFillLimit = layerBatterMinimum(layerRecord, 1);
            a.rightCutLimit = layerBatterMinimum(layerRecord, 2);
            a.rightFillLimit = layerBatterMinimum(layerRecord, 3);
        } else if (mode != kAreaVolRecalculate && mode != kAreaVolRecalculateAreas) {
            const BatterSides& slopes = values.slopes;
            const BatterSides& lengths = values.minimumLengths;
            // Read after the stripping, so where computed ends were taken off these are the
            // shoulders and not the old batter ends.
            const double first = batterSection.count > 0 ? batterSection.points[0].offset : 0;
            const double last = batterSection.count > 0 ? batterSection.points[batterSection.count - 1].offset : 0;
            // From the shoulders, a length becomes a distance from the centre
            // line; none stays none.
            auto limit = [&](double length, bool left) {
                if (values.fromCentreLine || length == 0)
                    return length;
                // The left shoulder's offset is normally negative, so subtracting it lengthens the
                // distance. With shoulders at -5 and 5, a length of 8 becomes 8 - (-5) = 13 on the
                // left and 8 + 5 = 13 on the right.
                return left ? length - first : length + last;
            };
            a.leftCutSlope = slopes[0];
            a.leftFillSlope = slopes[1];
            a.rightCutSlope = slopes[2];
            a.rightFillSlope = slopes[3];
            a.leftCutLimit = limit(lengths[0], true);
            a.leftFillLimit = limit(lengths[1], true);
            a.rightCutLimit = limit(lengths[2], false);
            a.rightFillLimit = limit(lengths[3], false);
        }
        // Runs over the slopes of all three sources, so none reaches the batter calculation as 0.
        for (double* slope : {&a.leftCutSlope, &a.leftFillSlope, &a.rightCutSlope, &a.rightFillSlope})
            if (std::fabs(*slope) <= 1e-12)
                *slope = kLeastSlope;
        break;
    }
    default:
        PrepareNote("Indicator specifies no action");
        return 0;
    }

    // Tested after the switch because the dump and dam cases work on the sections first. The case
    // of both being empty comes before the single ones, or its note would never be shown.
    if (baseSection.count == 0 && batterSection.count == 0) {
        PrepareNote("There is no section data recorded");
        return 0;
    }
    if (baseSection.count == 0) {
        PrepareNote("There is no data for the base layer");
        return 0;
    }
    if (batterSection.count == 0) {
        PrepareNote("There is no data for the calculation layer");
        return 0;
    }
    return 1;
}

// Writes the state and the results into the layer record and returns what the store gives, or 0
// when the chainage or its layer cannot be read. A section that failed is stored too, with zero
// areas and strips.
int CAreaVolume::StoreLayerRecord(int good) {
    const AreaVolEngineState& state = areaVolEngine();
    const AreaVolValues& values = roadModules().areaVol;
    // Storing the sections may have moved the record's links: the file's
    // record is the one written back.
    if (!FindExactChainage(chainage) || !dbfGrabLayer(chainage, values.batterLayer, &layerRecord))
        return 0;
    LAYBASE& r = layerRecord;
    // This is the value that a later manual optimising or index run picks up through StateOfMode.
    layerState(r) = static_cast<std::int16_t>(state.state);
    if (!good) {
        // Marks the ends as not computed, so that a later run does not strip points from a section
        // that got no batters.
        layerBattersComputed(r) = 0;
        layerCutArea(r) = layerFillArea(r) = layerCutStrip(r) = layerFillStrip(r) = 0;
    } else {
        const SectionResult& result = state.result;
        // Recalculated batters leave the slopes and minimums in the file as they are: the re-read
        // above has dropped what CalcBanks put into the record, and nothing replaces it here.
        if (!(state.mode == kAreaVolRecalculate && state.state == kSectionBatters)) {
            // In index mode the record's slopes were the input, so the measured ones do not
            // overwrite them.
            if (state.mode != kAreaVolUseIndex) {
                // One slope was measured on each side, and it fills both the cut and the fill
                // field. The minimums are cleared with it and filled again below for templates and
                // batters.
                layerBatterSlope(r, 0) = layerBatterSlope(r, 1) = static_cast<float>(result.leftBankSlope);
                layerBatterSlope(r, 2) = layerBatterSlope(r, 3) = static_cast<float>(result.rightBankSlope);
                for (int i = 0; i < 4; ++i)
                    layerBatterMinimum(r, i) = 0;
            }
            if (state.state == kSectionTemplate || state.state == kSectionBatters) {
                // The limits the application put in force.
                layerBatterMinimum(r, 0) = static_cast<float>(batterRecord.leftCutLimit);
                layerBatterMinimum(r, 1) = static_cast<float>(batterRecord.leftFillLimit);
                layerBatterMinimum(r, 2) = static_cast<float>(batterRecord.rightCutLimit);
                layerBatterMinimum(r, 3) = static_cast<float>(batterRecord.rightFillLimit);
            }
            // With storeBatters on, the four slopes of the settings replace those set above, so
            // cut and fill of one side can differ again.
            if (state.state == kSectionBatters && values.storeBatters)
                for (int i = 0; i < 4; ++i)
                    layerBatterSlope(r, i) = static_cast<float>(values.slopes[i]);
        }
        // An added template's points are the section's own, not computed
        // ends a later run may strip.
        if (state.mode == kAreaVolAddTemplate) {
            layerTemplateIndex(r) = dbfGetTemplateIndex(values.templateName);
            layerBattersComputed(r) = 0;
        } else {
            layerBattersComputed(r) = 1;
        }
        layerCutArea(r) = static_cast<float>(result.cutArea);
        layerFillArea(r) = static_cast<float>(result.fillArea);
        layerCutStrip(r) = static_cast<float>(result.cutStrip);
        layerFillStrip(r) = static_cast<float>(result.fillStrip);
    }
    // Notes which layer the areas were measured against, for failed sections as well.
    layerAreaBase(r) = static_cast<std::uint8_t>(values.baseLayer);
    return dbfStoreLayer(chainage, values.batterLayer, &r);
}

// Gives the name of a further template at a chainage, empty for a slot out of range. Slot 0 is
// refused because the main template comes from the layer record and not from the design file's
// rows.
std::string CAreaVolume::GetChainageTemplateName(double at, int slot) {
    if (slot < 1 || slot >= kTemplateListSize)
        return {};
    // Reads the design file anew on each call and replaces the engine's rows with the result.
    ReadTemplateRows(*this);
    return roadChainageTemplatesAt(templateRows, at)[slot];
}

void CAreaVolume::ListSection() {
    AreaVolEngineState& state = areaVolEngine();
    std::string names;
    if (state.state == kSectionTemplate) {
        names = state.templateNames[0];
        // The further names run up to the first empty slot, giving for example "A,B" for two
        // filled slots.
        for (int slot = 1; slot < kTemplateListSize && !state.templateNames[slot].empty(); ++slot)
            names += "," + state.templateNames[slot];
    }
    // Outside a template run a null pointer keeps the template text out of the slope line. A stop
    // by Escape comes back through state.escape, so the returned value is not needed.
    roadListSection(roadState().output, chainage, state.result,
                    state.state == kSectionTemplate ? names.c_str() : nullptr, state.escape);
}

void CAreaVolume::WriteCsvHeader(std::FILE* file) {
    if (file != nullptr)
        std::fprintf(file, "%s\n", roadSectionCsvHeader().c_str());
}

void CAreaVolume::WriteSectionCsv(std::FILE* file) {
    if (file != nullptr)
        std::fprintf(file, "%s\n", roadSectionCsvLine(batterSection.chainage, areaVolEngine().result).c_str());
}

// Finds where the line between points i and j of the section meets the base surface at a chainage.
// It starts at the base segment by point j and moves one segment at a time, left for a negative
// direction and right for a positive one. Bad indexes, a direction of 0, a base of fewer than two
// points and a search without a hit give 0, 0.
PNT_2D_record CAreaVolume::BaseSurfaceCrossing(double at, const XSECTION& section, int i, int j, int direction) {
    const PNT_2D_record none{0, 0};
    if (i < 0 || j < 0 || i >= section.count || j >= section.count || direction == 0)
        return none;
    // The surface is read into a section of its own, so the engine's baseSection keeps its
    // contents.
    XSECTION base{};
    EmptyWorkSection(base);
    if (!FindExactChainage(at) || !dbfGrabSect(at, roadJobLayer("Vazuv", "BaseSurf", 1), &base) || base.count < 2)
        return none;
    const SECTMEM& a = section.points[i];
    const SECTMEM& b = section.points[j];
    int k = 1;
    // Stops at the first base point beyond b, or at the last point. With base offsets -10, 0 and
    // 10 and b at 4, k ends at 2 and the search starts on the segment from 0 to 10.
    while (k < base.count - 1 && !(base.points[k].offset > b.offset))
        ++k;
    for (;;) {
        const SECTMEM& p = base.points[k - 1];
        const SECTMEM& q = base.points[k];
        int onLine = 0;
        int onBase = 0;
        const PNT_2D_record x = coreIntersectionLines(a.offset, a.elevation, b.offset, b.elevation, p.offset,
                                                      p.elevation, q.offset, q.elevation, onLine, onBase);
        if (onLine && onBase)
            return x;
        // The outermost segment has been tested by now; one more step would take k - 1 or k
        // outside the points.
        if ((direction < 0 && k <= 1) || (direction > 0 && k >= base.count - 1))
            return none;
        k += direction < 0 ? -1 : 1;
    }
}

// Level of the section at an offset, 0 when the section is empty or the offset lies off it.
double CAreaVolume::ElevationAtOffset(double offset, const XSECTION& section) {
    if (section.count < 1)
        return 0;
    // A single point has no segment to interpolate on, so it answers for its own offset alone.
    if (section.count == 1)
        return coreNear(offset, section.points[0].offset) ? section.points[0].elevation : 0;
    const int segment = dbfSectTrav(offset, &section);
    if (segment > 0)
        return dbfInterpElevation(offset, segment, &section);
    // When no segment is found, the end point itself is still accepted within 0.0001.
    const SECTMEM& last = section.points[section.count - 1];
    return std::fabs(offset - last.offset) <= 0.0001 ? last.elevation : 0;
}
