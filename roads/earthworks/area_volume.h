#pragma once
// The area and volume engine: one object walks a chainage range of the
// current road and, section by section, works the batter layer's section
// against the base layer's, measures cut and fill and keeps the results in
// the batter layer's record. Its module state outlasts a command.

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/road/road_records.h"
#include "database/road/road_templates.h"
#include "database/strings/xsection.h"
#include "earthworks/chainage_templates.h"
#include "earthworks/template_application.h"

class INI_LIST;
class UI_LIST;

// The command code of an area or volume run.
enum AreaVolMode : int {
    kAreaVolNone = 0,
    kAreaVolApplyTemplate = 100,
    kAreaVolSetBatters = 101,
    kAreaVolDumpArea = 102,
    kAreaVolDamArea = 103,
    kAreaVolConnectExtremities = 104,
    kAreaVolAddTemplate = 105,
    kAreaVolAutoOptimise = 106,
    kAreaVolManualOptimise = 107,
    kAreaVolUseIndex = 108,
    kAreaVolRecalculate = 109,
    kAreaVolRecalculateAreas = 111,
    kAreaVolMassHaul = 112,
    kAreaVolCumulative = 113,
    kAreaVolLayerwork = 114,
    kAreaVolFootprint = 115,
};

// What a section has done to it; stored in its batter layer record.
enum AreaVolState : int {
    kSectionNever = 0,
    kSectionTemplate = 1,
    kSectionBatters = 2,
    kSectionDump = 3,
    kSectionConnect = 4,
    kSectionDam = 5,
    kSectionAreas = 6,
    kSectionFootprint = 7,
};

// The batter layer record's fields as the engine names them. The four
// kerb indexes sit in the record's kept data, little-endian as on disk.
inline std::int16_t& layerState(LAYBASE& r) { return r.areaIndicator; }
inline std::int16_t& layerTemplateIndex(LAYBASE& r) { return r.templateNumber; }
inline std::int16_t& layerBattersComputed(LAYBASE& r) { return r.batterFlag; }
// Slopes and minimums: left cut, left fill, right cut, right fill.
inline float& layerBatterSlope(LAYBASE& r, int i) { return r.batterSlopes[i]; }
inline float& layerBatterMinimum(LAYBASE& r, int i) { return r.minBatterOffsets[i]; }
inline float& layerCutArea(LAYBASE& r) { return r.results[0]; }
inline float& layerFillArea(LAYBASE& r) { return r.results[1]; }
inline float& layerCutStrip(LAYBASE& r) { return r.results[2]; }
inline float& layerFillStrip(LAYBASE& r) { return r.results[3]; }
inline std::uint8_t& layerAreaBase(LAYBASE& r) { return r.resultByte; }
// 0 left shoulder, 1 left median, 2 right shoulder, 3 right median.
inline std::int16_t layerKerbIndex(const LAYBASE& r, int i) {
    return static_cast<std::int16_t>(r.data[2 * i] | (r.data[2 * i + 1] << 8));
}
inline void setLayerKerbIndex(LAYBASE& r, int i, std::int16_t kerb) {
    r.data[2 * i] = static_cast<std::uint8_t>(kerb & 0xff);
    r.data[2 * i + 1] = static_cast<std::uint8_t>((kerb >> 8) & 0xff);
}

// A bank's kind: its prick above its inner neighbour is cut.
enum : int { kBankFill = 0, kBankCut = 1 };

// The current section's measures.
struct SectionResult {
    double cutArea = 0;
    double fillArea = 0;
    double cutStrip = 0;
    double fillStrip = 0;
    double cutPlanWidth = 0;
    double fillPlanWidth = 0;
    double leftBankLength = 0;
    double rightBankLength = 0;
    PNT_2D_record leftPrick{0, 0};   // offset, elevation
    PNT_2D_record rightPrick{0, 0};
    double leftBankSlope = 0;   // 1 in n, at most 501
    double rightBankSlope = 0;
    int leftBankKind = 0;  // kBankCut or kBankFill
    int rightBankKind = 0;
};

// The engine's module state, kept between commands.
struct AreaVolEngineState {
    int mode = kAreaVolNone;
    int state = kSectionNever;
    int escape = 0;  // once set, stays set for the run
    int manualActive = 0;
    int sectionChanged = 0;
    int sectionDrag = 0;
    std::array<std::string, kTemplateListSize> templateNames;
    int pondIndex = 0;
    double pondLeft = 0;
    double pondRight = 0;
    SectionResult result;
    // The last range run counted as done (roadAreaVolRunDone).
    int runDone = 0;
};

AreaVolEngineState& areaVolEngine();
// The engine state and the area/volume settings back to their start.
void ResetAreaVolEngine();

class CAreaVolume {
public:
    // Opens the road and registers the engine as the road's current user.
    CAreaVolume();
    // Offers a changed section for saving, then closes the road window and
    // the road.
    ~CAreaVolume();
    CAreaVolume(const CAreaVolume&) = delete;
    CAreaVolume& operator=(const CAreaVolume&) = delete;

    // The range run of the current mode. 0 when it did not start (the range
    // refused, the comma-separated file cancelled or not made); whether it
    // counts as done is left in the module state's runDone.
    int RunRange(int interactive);
    void StepSection(int key);
    // The next pond under the dam's water level from the pond index on:
    // water becomes its surface (edges a millimetre under the level), 1.
    // None left: water the whole dam's surface from the first pond's left
    // edge to the last's right one, ground above the level kept, or empty
    // when no pond was found; 0.
    int NextDamPond(XSECTION* base, XSECTION* water);
    // A section edited by hand is stored on Yes; asked once either way.
    void SaveChangedSection();

    // Manual optimisation (manual_optimise.cpp): the command's body, the
    // road window's view of the current pair (with the hook, or as a run
    // shows each section), its picture, the design's distance from the
    // road's design levels (0 when there are none to compare with, or no
    // template) and the chainage in the status field.
    void StartManualOptimise();
    void ShowSectionView(int withHook);
    void DrawSections();
    int CheckDesignLevel(XSECTION* batter);
    void ShowChainageStatus();

    // One section's work.
    // Reads the chainage's record (into chainage), both sections and the
    // batter layer's record, sets the state from the mode and readies the
    // state's work: templates loaded, batter slopes and limits set, a dump's
    // base, a dam's first pond. 1 when both sections hold points; otherwise
    // 0, told in a "Note" box whose Cancel stops the run, except for an empty
    // batter section outside a dam run.
    int PrepareSection(CHGBASE* chainage);
    int CalcBanks();
    int CalcAreas(XSECTION* base, XSECTION* design);
    int ConnectExtremities();
    int AutoOptimise();
    // The prepared section's block in the report window.
    void ListSection();
    void WriteCsvHeader(std::FILE* file);
    void WriteSectionCsv(std::FILE* file);
    // The batter layer's record of the prepared section written again from
    // the file with the state and, good, the section's results; failed, its
    // areas and strips cleared. The store's result.
    int StoreLayerRecord(int good);
    // Further template slot (1 to 9) in force at the chainage; slot 0 none.
    std::string GetChainageTemplateName(double chainage, int slot);
    // Where the line through points i and j of the section meets the base
    // surface layer's section at the chainage, searched from the base point
    // beyond point j in the direction given (-1, 1); (0, 0) when it meets
    // no segment.
    PNT_2D_record BaseSurfaceCrossing(double chainage, const XSECTION& section, int i, int j, int direction);
    // The section's level at the offset; 0 off the section.
    static double ElevationAtOffset(double offset, const XSECTION& section);

    // Skew sections rebuilt from their square neighbours over the range.
    int UpdateSkewSections();

    // The volume mode's listing (mass haul or cumulative) over the ranges
    // the volume dialog gives, closed by the totals unless it is cancelled.
    void RunVolumes();
    // The same with the dialog's step given: it loads and shows the volume
    // settings; 1 on OK or "Results to Output" (the finish request set), 0 on
    // Cancel; the base layer's change told.
    using VolumeDetailsStep = std::function<int(int* baseLayerChanged)>;
    void RunVolumes(const VolumeDetailsStep& details);

    XSECTION baseSection{};
    XSECTION batterSection{};
    XSECTION baseBackup{};
    TEMPLATE* templates[kTemplateListSize]{};
    LAYBASE layerRecord{};
    // Grows as the walk needs; (offset, elevation).
    std::vector<PNT_2D_record> areaPolygon;
    XAREA batterRecord{};
    PNT_2D_record referencePoint{0, 0};
    INI_LIST* designFile = nullptr;  // not owned
    double chainage = 0;  // of the section prepared last
    bool templateRowTold = false;  // a damaged template row is told once
    // The design file's further template rows, read again whenever a
    // section's main template is to be loaded afresh (a run's start).
    ChainageTemplateRows templateRows;
    UI_LIST* kerbList = nullptr;     // owned
};

// How a range run's sections went.
struct AreaRunTally {
    bool anyGood = false;     // some section was stored with its results
    bool lastFailed = false;  // the last section reached failed
    bool noTemplate = false;  // templates were to be applied and none was named
};
// Whether the run counts as done: its last section reached (if any) was
// stored. Interactive, it says why not (a missing template before a lack of
// data, since that is what stopped the run), or frees the road and marks the
// template step done. Whoever goes on with the road's later steps after a
// run asks this, not whether the run started.
int roadAreaVolRunDone(const AreaRunTally& tally, int state, int interactive);

// The batter layer a template run without dialog builds: the project's
// [Vazuv] ApplyWorkSurf, else WorkSurf, else 2. A value that names no road
// layer is refused with a message, 0, so that no run looks in a layer that
// cannot hold sections and leaves skew sections with stale batters unsaid.
short roadAreaVolRunBatterLayer();

// The one engine, built by the first area or volume command.
CAreaVolume*& areaVolumeObject();
// 1 while the engine is being destroyed.
int areaVolumeClosing();
// Set by the road window's close before it ends the engine, so that the
// window's own close events are not taken twice.
void setAreaVolumeClosing(int closing);
// The Database library's call when another function takes the road: the
// engine destroyed (a changed section offered for saving) and unregistered.
void CloseAreaVolume();
