#pragma once
// The working values of each road module: what its dialogs show and its
// commands work from, kept for the whole program run. A module's reset
// (module_resets.h) starts them again; its runners reload them from the
// settings before each dialog. Values not named here start at zero when a
// module adds them.

#include <array>
#include <string>

#include "shell/name_suffix.h"
#include "shell/road_settings.h"

// One of the cross-section display's lines.
struct SectionLine {
    short layer = 1;
    int pen = 1;
    int shown = 0;
    std::string name;
};

inline constexpr int kSectionLines = 10;

// The graphical section editor.
struct SectionEditValues {
    double openChainage = 0.0;
    // One of the ten section lines, 0 to 9.
    int liveLine = 0;
    std::array<SectionLine, kSectionLines> lines{};
    int showLayers = 0;
    int showKerbs = 0;
    int showCrossingPipes = 0;
    int crossingPipePen = 1;
};

// The section-wizard commands.
struct SectionValues {
    short surface = 4;
    double deductionDepth = 0.2;
    // The point-line limits of the process, left and right.
    int plcLeft = -1;
    int plcRight = 1;
    // 1 adds the value as a constant, 0 sets it.
    int changeType = 1;
    // The section tools' layer and second layer over the range; the layer
    // extracted ground is stored to and the batter layer of a chainage
    // inserted on the drawing.
    short layer = 1;
    short secondLayer = 2;
    ChainageRange range{0.0, 100.0};
    // The section listing's layout: 0 one point a line, 1 the two layers
    // side by side, 2 four points a line.
    int listType = 0;
    short storeLayer = 1;
    short batterLayer = 0;
};

// A ground line of the long section: an offset from the centre line, or
// the number of a point line when its layer is negative; the height is
// added to its levels.
struct GroundLine {
    int shown = 0;
    int pen = 0;
    double offset = 0.0;
    int layer = 1;
    double height = 0.0;
};

// A line the user draws on the long section.
struct UserLine {
    int plot = 0;
    double fromChainage = 0.0;
    double fromElevation = 0.0;
    double toChainage = 0.0;
    double toElevation = 0.0;
    int pen = 1;
};

// Where an intersecting road meets this one on the long section.
struct IntersectLine {
    double fromChainage = 0.0;
    double fromLevel = 0.0;
    double toChainage = 0.0;
    double toLevel = 0.0;
};

inline constexpr int kUserLines = 20;
inline constexpr int kIntersectLines = 50;

struct HorizontalValues {
    int maxRows = 200;
    AxisLetters axes;
    char delimiter = ',';
    // 0 the PI method, 1 the element method.
    int elementMode = 0;
    int centreLinePen = 14;
    char dmsSeparator = ' ';
    int edited = 0;
    // The horizontal design speed the vertical design dialog shows; the
    // horizontal commands read the criteria themselves as they start.
    int designSpeed = 0;
};

struct VerticalValues {
    int display = 0;
    std::array<int, 3> pens{1, 4, 1};
    int showVpi = 0;
    int maxRows = 200;
    int spreadFocus = 0;
    int changed = 0;
    ChainageRange range{0.0, 100.0};
    // The K fit and the pass-through fit work on the same curve.
    int fitCurve = 1;
    double kValue = 0.0;
    double fitChainage = 0.0;
    double fitElevation = 0.0;
    std::array<GroundLine, 4> groundLines{};
    std::array<UserLine, kUserLines> userLines{};
    std::array<IntersectLine, kIntersectLines> leftIntersections{};
    std::array<IntersectLine, kIntersectLines> rightIntersections{};
    // The design criteria: used at all, the envelopes of the grade limit
    // shown, the design speed and terrain, and the vertical row of that
    // speed (least K of crests and sags, least curve length, the terrain's
    // largest grade), all as the criteria dialog last took them.
    int designCriteria = 0;
    int showEnvelopes = 0;
    int curveCircular = 0;
    int designSpeed = 0;
    int terrainType = 0;
    int minKCrest = 0;
    int minKSag = 0;
    int minLength = 0;
    int maxGrade = 0;
    int gradePen = 1;
};

struct EdgeValues {
    // Crossfall on straights, percent.
    double straightLeft = -2.0;
    double straightRight = -2.0;
    int trhFormat = 1;
    int maxRows = 200;
    int spreadFocus = 0;
    // An accepted edit makes the edge commands save and redraw the edges;
    // the edges were edited since levels were last generated.
    int changed = 0;
    // The road window's edge mode: 0 edit, 1 delete, 2 insert, 8 move.
    int editMode = 0;
    // Escape pressed during an edge run.
    int escape = 0;
    // The layer the edge levels go to, the depth below the vertical
    // alignment, the kerbs subtracted, over the range: set before an edge
    // object is made (its reset keeps them).
    short levelLayer = 2;
    double layerWorkDepth = 0.0;
    int subtractKerbs = 1;
    ChainageRange range{0.0, 100.0};
};

// Four values of the batters: left cut, left fill, right cut, right fill.
using BatterSides = std::array<double, 4>;

// The road reserve: its chainages and the offsets at each end.
struct RoadReserve {
    double startChainage = 0.0;
    double startLeft = -20.0;
    double startRight = 20.0;
    double stopChainage = 100.0;
    double stopLeft = -20.0;
    double stopRight = 20.0;
};

struct AreaVolValues {
    short firstSurface = 4;
    short secondSurface = 5;
    // The layerworks, area and volume dialogs share the range and the base
    // and batter layers, so a range entered in one shows in the others.
    ChainageRange range{0.0, 100.0};
    short baseLayer = 1;
    short batterLayer = 2;
    int autoSolidify = 0;
    // The area/volume process its command runs (101 set batters, 102 dump
    // area, 103 dam area, 106 automatic optimisation, 100 templates).
    int process = 0;
    // Minimum bank lengths from the centre line (1) or the shoulders (0).
    int fromCentreLine = 1;
    int storeBatters = 0;
    // Slopes as 1 in n.
    BatterSides slopes{1.5, 2.0, 1.5, 2.0};
    BatterSides minimumLengths{};
    // Optimisation applied to the batters (nonzero) or the template (0).
    int optimiseBatters = 1;
    double stripDepth = 0.2;
    double areaTolerance = 20.0;
    double waterLevel = 75.0;
    RoadReserve reserve;
    // A run's comma-separated output asked for in the range dialog.
    int spreadsheet = 0;
    // Manual optimisation's mouse moves shift elevations (1) or offsets (0);
    // the range dialog's OK sets it vertical.
    int verticalMove = 1;
    // Manual optimisation's paging keeps the plan view on the section shown;
    // the automatic optimisation and the section editor clear it as they start.
    int follow = 0;
    // The template "Add Template Details" chose for the run.
    std::string templateName;
};

struct VolumeValues {
    int volumeRun = 0;
    double topsoil = 0.2;
    // Bulking or compaction, percent.
    double bulking = 100.0;
    // 112 mass haul, 113 cumulative, 114 layerworks.
    int mode = 0;
    // "Results to Output" ended the volume dialog: the totals follow.
    int finish = 0;
    // The listing has begun: its dialog then asks only for the next stop.
    int continuing = 0;
    // Positive fill, negative cut.
    double startVolume = 0.0;
    int spreadsheet = 0;
    // Set once Escape is seen in a volume run.
    int escape = 0;
    // A batter layer section without a left shoulder: slope finishing needs
    // the finished road layer.
    int notFinishedLayer = 0;
};

// The chainage index commands' settings, shared with their dialogs and the
// record editors, batter and insertion commands: given their values as the
// index's work object is made, kept while it lives.
struct ChainageIndexSettings {
    // The work layer and the destination layer of a transfer.
    short workLayer = 1;
    short destinationLayer = 2;
    ChainageRange range{0.0, 100.0};
    AxisLetters axes;
    // The layer transfer's twelve fields: area indicator, template number,
    // user code, batter flag, four batter slopes, four minimum offsets; the
    // four slope flags are also the batter adjustment's slope choice.
    std::array<int, 12> transferFields{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The value a field is set to, or the slopes adjusted by.
    double fieldValue = 0.0;
    // The batch tools' chainage interval.
    double interval = 10.0;
    // 1 switches the batch's chainages off, 0 on.
    int switchOff = 0;
    // The index command running (its code, 100 to 114): the dialogs enable
    // their controls by it.
    int functionCode = 0;
    // The chainage field (0 to 3) and the layer field (0 to 11) to set.
    int chainageField = 0;
    int surfaceField = 0;
    int escapeFlag = 0;
    int interpolateLevels = 0;
    int saveLimitsAsMinimum = 0;
    int addMode = 0;
};

// A value for each side of the road.
struct LeftRight {
    double left = 1.0;
    double right = 1.0;
};

inline constexpr int kSetOutOffsets = 10;
inline constexpr int kSetOutLayers = 6;
inline constexpr int kSetOutHeadingSize = 10;

struct ConstructionValues {
    AxisLetters axes;
    // The setting-out command running (100 profile boards to 105 the
    // tolerance check): the range dialog enables its controls by it.
    int command = 0;
    int escape = 0;
    // The check-level table's offsets and layers as its dialog left them;
    // the tolerance check reuses the offset count.
    int offsetCount = 0;
    int layerCount = 0;
    std::array<std::string, kSetOutLayers> headings{};
    // Not a setting: kept as the range dialog last left it.
    int spreadsheet = 0;
    short checkLayer = 1;
    short compareLayer = 2;
    ChainageRange range{0.0, 100.0};
    // The profile board's offset from the batter, the boning distance.
    double batterBoard = 2.0;
    double boneDistance = 0.5;
    // The layer deduction, which is also the designed layer depth the
    // tolerance check compares with.
    double layerDepth = 0.2;
    // 0 list, 1 level 1, 2 level 2.
    int listType = 1;
    // The poles' distance from the centre line or the edges, and the
    // distance for slope interpolation.
    LeftRight poleOffsets;
    LeftRight poleTargets;
    // The origin's distance from the centre line and the points each side.
    double originOffset = 0.0;
    int pointsLeft = 0;
    int pointsRight = 0;
    double levelNominal = 0.025;
    double levelMaximum = 0.033;
    int checkDepth = 0;
    short depthLayer = 1;
    double layerNominal = 0.03;
    double layerMaximum = 0.04;
};

struct IntersectionValues {
    // Centre-line, construction and edge pens.
    std::array<int, 3> pens{2, 3, 4};
    std::string fileName = "untitled";
    int layoutValid = 0;
    int calculated = 0;
    int dataChanged = 0;
    // The file gave the edges' bell-mouth points.
    int bellmouth = 0;
    int escape = 0;
    char dmsSeparator = ' ';
    AxisLetters axes;
    // The surface the intersection's points go to, the suffix of their
    // names and the interval of their coordinates.
    short pointSurface = 1;
    char suffix[kNameSuffixSize] = "a";
    double interval = 5.0;
    int writePoints = 0;
    int includeLayoutPoints = 0;
    // The point the next stored edge point is joined to; 0 for none.
    unsigned previousStoredPoint = 0;
    // The coordination's walk along an edge: the chainage of the next
    // intermediate point, and the chainage and level of the row before.
    double runningChainage = 0.0;
    double previousChainage = 0.0;
    double previousLevel = 0.0;
};

// The first and last column of a field of a fixed-column file.
struct ColumnSpan {
    int first = 0;
    int last = 0;
};

// The ASCII cross-section and long-section exchange.
struct ExchangeValues {
    // Chainage, section counter, offsets, elevations, indicator: their
    // columns in a fixed-column file and their field numbers in a delimited
    // one.
    std::array<ColumnSpan, 5> columns{{{1, 8}, {18, 20}, {1, 10}, {11, 20}, {23, 26}}};
    std::array<int, 5> fields{2, 4, 1, 2, 3};
    // 1 fixed columns, 0 delimited fields.
    int fixedColumns = 0;
    char delimiter = ',';
    int counter = 0;
    // Constants added to the sections imported or exported.
    int addConstants = 0;
    double chainageConstant = 0.0;
    double elevationConstant = 0.0;
    short layer = 1;
    ChainageRange range{0.0, 100.0};
    // The long section's chainage and elevation, by column and by field.
    ColumnSpan longChainage{1, 8};
    ColumnSpan longElevation{11, 20};
    int longChainageField = 1;
    int longElevationField = 2;
};

// One of the pipe module's four long-section lines.
struct PipeLine {
    int shown = 0;
    int pen = 1;
    short layer = 1;
};

struct PipeValues {
    std::array<PipeLine, 4> lines{};
    std::string designFile;
    std::array<int, 3> pens{1, 3, 4};
    int maxRows = 500;
    short groundLayer = 1;
    double minDepth = 0.5;
    int spreadFocus = 0;
    // A bend's invert below ground, and whether the bend invert dialog takes
    // the invert as that depth.
    double bendDepth = 2.0;
    int invertByDepth = 0;
    // The manhole the bend invert dialog shows, and the invert it gave.
    std::string bendName;
    double bendChainage = 0.0;
    double bendGround = 0.0;
    double bendInvert = 0.0;
    // 1 generates from a chainage, 0 goes on from the last point.
    int generateFromChainage = 1;
    // Where generated pipes start and how long each is.
    double startChainage = 0.0;
    double startElevation = 0.0;
    double pipeLength = 20.0;
    // The trench volumes between two manholes.
    std::string startManhole = "MH1";
    std::string stopManhole = "MH2";
    double trenchWidth = 1.2;
    int hardInUse = 0;
    int rockInUse = 0;
    short hardLayer = 2;
    short rockLayer = 3;
    short trenchLayer = 4;
    std::array<double, 20> depthCategories{1.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                                           0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
};

struct SolidifyValues {
    short firstSurface = 4;
    short secondSurface = 5;
    ChainageRange range{0.0, 100.0};
    short baseLayer = 1;
    short batterLayer = 2;
    short startLayer = 3;
    // Which outside points of the batter layer are taken, and whether to
    // intersect with the right and the left batter.
    int outsidePoints = 0;
    int rightIntersect = 0;
    int leftIntersect = 0;
    int escape = 0;  // the run was stopped by Escape
};

struct TemplateValues {
    std::string fileName = "untitled";
    std::array<int, 2> pens{5, 6};  // ground line, template
    bool present = false;      // a template is loaded or new: the preview may draw it
    bool groundEntry = false;  // a test ground line is being digitised
    int viewMode = 0;          // 0 template only, 1 ground line shown or entered, 2 tested
    int escape = 0;            // the listing was stopped by Escape
};

struct RoadModuleValues {
    SectionEditValues sectionEdit;
    SectionValues section;
    HorizontalValues horizontal;
    VerticalValues vertical;
    EdgeValues edge;
    AreaVolValues areaVol;
    VolumeValues volume;
    ChainageIndexSettings index;
    ConstructionValues construction;
    IntersectionValues intersection;
    ExchangeValues exchange;
    PipeValues pipe;
    SolidifyValues solidify;
    TemplateValues templates;
};

RoadModuleValues& roadModules();
