/*
 * Keeps the one area and volume engine object and its shared state, and carries the engine from
 * opening a road to closing it. The constructor registers CloseAreaVolume as the current class's
 * closer, opens the road and resets the shared state; the destructor offers to store a changed
 * section before it lets the road go. Pond outlines for a water level are built one call at a
 * time, with the outer limits held in the shared state between calls. The last functions turn a
 * run's tally into a result and check the batter layer.
 */
#include "earthworks/area_volume.h"

#include <algorithm>
#include <cstdio>

#include "core/messages.h"
#include "core/ui_list.h"
#include "database/points/database_app.h"
#include "database/points/road_window_host.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "earthworks/section_areas.h"
#include "platform/ui/message_box.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_settings.h"

namespace {

// Set while the engine is being destroyed.
int g_areaVolClosing = 0;

void EmptySection(XSECTION& section) {
    section.count = 0;
    section.capacity = kSectionCapacity;
}

}  // namespace

AreaVolEngineState& areaVolEngine() {
    static AreaVolEngineState state;
    return state;
}

// Assigning a fresh value clears the state in place, so references already taken from
// areaVolEngine() stay valid.
void ResetAreaVolEngine() {
    areaVolEngine() = {};
    InitAreaVolGlobals();
}

// Returns the pointer by reference, so a caller can set or clear it as well as read it; null means
// no engine is open.
CAreaVolume*& areaVolumeObject() {
    static CAreaVolume* object = nullptr;
    return object;
}

int areaVolumeClosing() {
    return g_areaVolClosing;
}

void setAreaVolumeClosing(int closing) {
    g_areaVolClosing = closing;
}

CAreaVolume::CAreaVolume() {
    g_areaVolClosing = 0;
    dbfSetCurrentClass(&CloseAreaVolume);
    dbfRoadInit(1, 0);
    dbfRoadOpen();
    ResetAreaVolEngine();
    EmptySection(baseSection);
    EmptySection(batterSection);
    EmptySection(baseBackup);
    dbfInitTemplateList();
}

// The changed section is dealt with first, while the road is still open to store into. The closing
// flag is up for the whole teardown, so code reached from these calls can tell through
// areaVolumeClosing(). The templates and the kerb list are owned here and deleted with the object.
CAreaVolume::~CAreaVolume() {
    g_areaVolClosing = 1;
    SaveChangedSection();
    dbfCloseRoadWindow();
    char empty[1] = {'\0'};
    dbfRoadDisplayPrompt(empty);
    dbfRoadClose();
    for (TEMPLATE*& t : templates) {
        delete t;
        t = nullptr;
    }
    if (kerbList != nullptr) {
        kerbList->Destroy();
        delete kerbList;
        kerbList = nullptr;
    }
    dbfDestroyTemplList();
    g_areaVolClosing = 0;
}

void CAreaVolume::SaveChangedSection() {
    AreaVolEngineState& state = areaVolEngine();
    if (!state.sectionChanged)
        return;
    // Cleared before the question, so answering No drops the change and a later call does not ask
    // again.
    state.sectionChanged = 0;
    if (MessageBox(nullptr, "Save changes to section", "Data Changed", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const short layer = roadModules().areaVol.batterLayer;
    if (dbfStoreSect(batterSection.chainage, layer, &batterSection) == 0)
        return;
    if (state.mode == kAreaVolManualOptimise && baseSection.count > 0) {
        // Stepped or dragged since its areas were last listed, the section is
        // measured where it stands, so its record tells of what is stored.
        SectionResult& r = state.result;
        // The four totals are zeroed before measuring, so nothing listed for an earlier position
        // remains in them.
        r.cutArea = r.fillArea = r.cutStrip = r.fillStrip = 0;
        CalcBanks();
        const int good = CalcAreas(&baseSection, &batterSection);
        chainage = batterSection.chainage;
        StoreLayerRecord(good);
        return;
    }
    // Storing the section may have moved its records: the record's links
    // are the file's, its design values the engine's.
    LAYBASE stored{};
    dbfGrabLayer(batterSection.chainage, layer, &stored);
    LAYBASE record = layerRecord;
    record.type = stored.type;
    record.chainage = stored.chainage;
    record.owner = stored.owner;
    record.firstSection = stored.firstSection;
    record.pointCount = stored.pointCount;
    dbfStoreLayer(batterSection.chainage, layer, &record);
}

// The shared pointer is nulled before the delete, so anything that looks the engine up during its
// destructor finds none. With no engine open the delete does nothing and only the current class is
// cleared.
void CloseAreaVolume() {
    CAreaVolume*& object = areaVolumeObject();
    CAreaVolume* closing = object;
    object = nullptr;
    delete closing;
    dbfSetCurrentClass(nullptr);
}

// Returns 1 with a three-point water line for the pond at state.pondIndex, widening pondLeft and
// pondRight to take it in. When no crossing is found it returns 0, and water holds one outline
// over the whole span, or no points if no pond widened the limits. For level 10 and crossings at 2
// and 8, the points are (2, 9.999), (5, 10) and (8, 9.999).
int CAreaVolume::NextDamPond(XSECTION* base, XSECTION* water) {
    AreaVolEngineState& state = areaVolEngine();
    const double level = roadModules().areaVol.waterLevel;
    water->count = 0;
    double left = 0;
    double right = 0;
    if (roadFindWaterCrossings(*base, level, state.pondIndex, left, right)) {
        state.pondLeft = std::min(state.pondLeft, left);
        state.pondRight = std::max(state.pondRight, right);
        // The edges just under the level, so the pond's area closes on them.
        dbfAddOffsetElevation(left, level - 0.001, 0, 0, water);
        dbfAddOffsetElevation((left + right) / 2, level, 0, 0, water);
        dbfAddOffsetElevation(right, level - 0.001, 0, 0, water);
        return 1;
    }
    if (!(state.pondLeft < state.pondRight))
        return 0;
    dbfAddOffsetElevation(state.pondLeft, level, 0, 0, water);
    for (int i = 0; i + 1 < base->count; ++i) {
        const SECTMEM& a = base->points[i];
        const SECTMEM& b = base->points[i + 1];
        // Only segments wholly inside the span are looked at; its two ends are added separately,
        // before and after the loop.
        if (!(a.offset > state.pondLeft && b.offset < state.pondRight))
            continue;
        // A negative product means the ends lie on opposite sides of the level, so the ground
        // crosses it between them. From (4, 9) to (6, 13) at level 10, x is 4 + 1 * 2 / 4 = 4.5.
        if ((a.elevation - level) * (b.elevation - level) < 0) {
            const double x =
                a.offset + (level - a.elevation) * (b.offset - a.offset) / (b.elevation - a.elevation + 1e-21);
            dbfAddOffsetElevation(x, level, 0, 0, water);
        }
        // Ground rising out of the water between ponds stays dry.
        if (a.elevation > level)
            dbfAddOffsetElevation(a.offset, a.elevation, 0, 0, water);
    }
    dbfAddOffsetElevation(state.pondRight, level, 0, 0, water);
    return 0;
}

// The result depends on tally.lastFailed alone; the messages and the done flag are for interactive
// runs. A missing template is reported ahead of missing data, and a failed run that had some good
// result ends without a message.
int roadAreaVolRunDone(const AreaRunTally& tally, int state, int interactive) {
    const bool done = !tally.lastFailed;
    if (!interactive)
        return done ? 1 : 0;
    if (tally.noTemplate && tally.lastFailed) {
        ErrorMessage("No Templates specified. Select [Tools][Template Paths] to specify a template");
    } else if (!tally.anyGood && tally.lastFailed) {
        InfoMessage(state == kSectionTemplate ? "No Edge Level data found\n\nPlease run [Alignment] [Edge Levels] "
                                                "[Generate Levels]\nBefore Applying the template."
                                              : "Not enough data on specified Batter Layer.");
    } else if (done) {
        dbfRoadSetBusyFlag(0);
        SetProcessDone(7);
    }
    return done ? 1 : 0;
}

// Returns the layer when it lies in 1 to kRoadLayers; otherwise shows the error and returns 0,
// which no valid layer uses.
short roadAreaVolRunBatterLayer() {
    const short layer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
    if (layer >= 1 && layer <= kRoadLayers)
        return layer;
    char text[120];
    std::snprintf(text, sizeof text, "Batter layer %d is not a road layer (1 to %d)", layer, kRoadLayers);
    ErrorMessage(text);
    return 0;
}
