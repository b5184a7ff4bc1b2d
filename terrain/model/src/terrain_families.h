#pragma once
// The working state each terrain command family shares, and the routines that
// put it back to its start values and read its pens and settings when one of
// the family's commands starts. Values read here hold until the family's next
// command starts, so a pen changed in the settings applies from then on.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "core/ui_list.h"
#include "database/points/name_filter.h"
#include "platform/win/array.h"
#include "polygon_state.h"

// One intelli-line pass: its name filter (names 1 to 5 included, 6 to 10
// excluded, in the point filter's pattern form) and how far a point may be
// joined; a distance not above 0 ends the passes.
struct AutoLinePass {
    char names[10][17] = {};
    double distance = 0;
};

// Intelli-lines.
struct AutoLineFamily {
    int passPens[4] = {};
    int passes = 4;
    AutoLinePass pass[4];
    std::uint16_t surface = 1;
    int lineTypes[2] = {21, 1};  // break lines, feature lines
    int featureLines = 0;
    int useFence = 0;
    char fenceName[80] = "";
    CArray<PNT_2D_record> fence;
    int fenceLoaded = 0;
    int deleteExisting = 0;
    int escape = 0;
};

// Point editing, fences, polygons and the string definitions.
struct PointFamily {
    char autoSuffix = 0;
    char horizontalAxis = 0;
    char verticalAxis = 0;
    int perimPen = 0;
    double polySnap = 0;  // percent of the smaller side of the view
    char nextName[17] = "C1";
    double lowHeight = -9999;  // the polygon clip's height range
    double highHeight = 9999;
    unsigned selected = 0;  // the point a move picked
    PolygonInput polygon;
    FenceCommands fences;
    int escape = 0;
};

// The points of a contour run's view (tin_contour_points.h).
class ContourView;

// TIN contours; the contour file's handle is not owned here. The dam volumes
// set the surface, exclusions, stamp and file before they trace.
struct ContourFamily {
    int contPen = 0;
    int storeContours = 1;
    std::FILE* contourFile = nullptr;
    std::uint16_t surface = 1;
    double interval = 1;
    double singleHeight = 0;
    int useInterval = 1;
    int exclusions = 0;
    std::uint8_t levelStamp = 0;  // 1 to 255 while a level is traced
    int labelStart = 0;           // carried into each stored line
    int labelEnd = 0;
    std::vector<std::string> fenceNames;  // the exclusion polygons chosen
    std::unique_ptr<UI_LIST> fences;      // their FenceCheck elements, once preloaded
    // The points of viewRect, read once for the surface's levels traced
    // with the work file viewWork until its next filling.
    std::FILE* viewWork = nullptr;
    RRect viewRect;
    std::shared_ptr<ContourView> viewPoints;
    int escape = 0;
};

// The cross-section, long-section and surface families draw with the
// perimeter pen alone.
struct PerimeterPenFamily {
    int perimPen = 0;
    int escape = 0;
};

// The cross-section interval and extraction settings, kept between commands.
struct CrossSectionSettings {
    double interval = 0;
    int storeToRoadLayer = 0;
    int breakLines = 0;
    double minDistance = 0;
    std::uint16_t extractSurface = 1;
    std::uint16_t roadLayer = 1;  // receives the sections
    NAMEFILT filter{};            // its surface is the road layer's number
    int applyNameFilter = 0;      // as the last confirmed extraction dialog left it
    int sectionId = 0;            // the first value given to filtered crossings
    double leftOffset = -20;      // negative: left of the line
    double rightOffset = 20;
    double allowOffset = 5;
    double searchDistance = 100;
    double startChainage = 0;
    double stopChainage = 100;
};

// Translation of cross sections: 0 batters only, 1 by offset, 2 by point
// location code, 3 road model.
struct CrossSectionTranslation {
    int mode = 0;
    double startChainage = 0;
    double stopChainage = 0;
    int roadLayer = 1;
    std::uint16_t storageSurface = 1;
    char suffix = 0;  // 0 for none
    double leftOffset = 0;
    double rightOffset = 0;
    int leftCode = 0;
    int rightCode = 0;
    int createLines = 0;
    int featureLines = 0;  // 1 feature lines, 0 break lines
};

// Shared with the string long sections; kept between commands.
struct LongSectionSettings {
    int mode = 0;  // 0 extract, 1 fast, 2 along a string, 3 string to chainage, 4 string long extract
    int storeToRoadLayer = 0;
    int fromLines = 0;  // 1 line crossings, 0 the bend points
    int bendPointsByChainage = 0;
    int heightBendPoints = 0;
    int saveToAscii = 0;
    double minDistance = 0;
    std::uint16_t roadLayer = 1;
    std::vector<std::int32_t> bendPoints;  // point record numbers in their order
    std::uint16_t extractionSurface = 1;
    double allowableOffset = 0;  // from the bend points only
    double searchDistance = 0;
    double startChainage = 0;  // also the first bend point's
    double stopChainage = 0;
    std::uint32_t stringStart = 0;  // the picked start of a line chain
};

// Surface areas, volumes, validation and the 3D view.
struct SurfaceFamily {
    int perimPen = 0;  // not 0: the polygon tracing draws the lines it traces
    std::uint16_t currentSurface = 0;  // the surface the area, volume or check works on
    int escape = 0;
    int operation = 0;  // kSurfaceValidation, kSurfaceSlopedArea, kSurfacePlanArea, kSurfaceVolume
    int fillPen = 0;
    double area = 0;  // square metres
    double volume = 0;  // cubic metres above DatumElevation
};
constexpr int kSurfaceValidation = 0;
constexpr int kSurfaceSlopedArea = 1;
constexpr int kSurfacePlanArea = 2;
constexpr int kSurfaceVolume = 3;

// Terraces, banks and the string drag.
struct TerraceFamily {
    int cutPen = 0;
    int fillPen = 0;
    int toePen = 0;
    int perimPen = 0;
    int escape = 0;
    int lineType = 21;        // ordinary lines, as the last perimeter action read them
    int featureLineType = 1;  // feature lines
};

// The terrace commands' codes; each terrace command sets its own before its
// first dialog. The last is set by no command: the volume worked out inside
// the level optimisation, without dialog or report.
enum TerraceMode : int {
    kTerraceDeleteBanks = 0,
    kTerraceFixedSlope = 1,
    kTerraceVariableSlope = 2,
    kTerraceDynamicDrag = 3,
    kTerraceTop = 4,
    kTerraceDeleteGround = 5,
    kTerraceMerge = 6,
    kTerraceVolume = 7,
    kTerraceOptimiseVolume = 8,
};
constexpr int kDepthIntervalCount = 10;
constexpr int kPlatformNameLength = 50;

// Shared with the bank and terrace dialogs; kept between commands. Slopes are
// 1 : n, n the horizontal run per unit of height.
struct TerraceCommandState {
    char bankSuffix = 0;  // 0 for none
    int addElevation = 0;
    double elevationConstant = 0;
    int addSerial = 0;
    TerraceMode mode = kTerraceDeleteBanks;
    std::uint16_t groundSurface = 1;
    std::uint16_t terraceSurface = 2;  // the platform model and the bank points made from it
    std::uint16_t mergeSurface = 3;
    int mergeOnNewSurface = 0;  // else the merge goes into the ground surface
    int validateMerged = 1;
    double cutSlope = 1.5;  // horizontal to one vertical
    double fillSlope = 2.0;
    double spacing = 5.0;  // between successive bank sections around the terrace
    double searchDistance = 50.0;
    int optimize = 0;            // raise or lower the terrace until cut and fill balance
    int optimizeTolerance = 20;  // per cent, 1 to 20
    double platformLevel = 0;
    double gridInterval = 3.0;
    double compaction = 100.0;  // per cent of the cut
    double topsoil = 0.1;       // metres
    int bandVolumes = 1;        // else by prism, cumulative from depth zero
    int exclusions = 0;         // the chosen polygon fences' areas are left out
    std::string platformName{};  // at most kPlatformNameLength characters
    int cadOutput = 0;          // the cut and fill dots also drawn as CAD points
    int cadLayer = 0;           // their layer's place in the layer list
    double depthIntervals[kDepthIntervalCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int nameCounter = 1;          // the running number of bank point names
    unsigned perimeterCount = 0;  // references in the perimeter traced last, the first repeated
};

constexpr int kGridSingleSurface = 0;
constexpr int kGridGroundDesign = 1;
constexpr int kGridDifference = 2;
constexpr int kGridSheetTableSize = 1000;

struct GridVolumeFamily {
    int perimPen = 0;
    int basePen = 0;  // design-surface grid nodes
    int workPen = 0;  // ground-surface grid nodes
    double polySnap = 0;
    int cutPen = 0;
    int fillPen = 0;
    int gridType = kGridSingleSurface;
    bool singleSurface = true;
    std::uint16_t groundSurface = 1;
    std::uint16_t designSurface = 2;
    std::uint16_t currentSurface = 1;  // the surface of the pass in progress
    double groundHole = 30.0;
    double designHole = 100.0;
    double currentHole = 0;
    std::string description;    // at most 50 characters
    double compaction = 100.0;  // per cent
    double topsoil = 0.1;       // metres
    bool outlineShown = false;  // the sheet outlines are on the screen (XOR)
    // Totals of a two-surface grid.
    double cutVolume = 0;
    double fillVolume = 0;
    double cutArea = 0;
    double fillArea = 0;
    double neutralArea = 0;
    // Totals of a single-surface grid, and each sheet's volume above the datum.
    double datumVolume = 0;
    double perimeterBaseVolume = 0;
    std::vector<double> sheetVolumes = std::vector<double>(kGridSheetTableSize);
    // The plan area inside the ground's outline, and of it what the ground
    // hole distance leaves out of the volume.
    double insideArea = 0;
    double leftOutArea = 0;
    CArray<PNT_2D_record> perimeter;  // the ground surface's outline
    bool yesToAll = false;            // the design-beyond-ground question is not asked again
    double errorMarkerY = 0;
    double errorMarkerX = 0;
    std::string swapFolder;
    int escape = 0;
};

// Grid contours; the contour file's handle is not owned here.
struct GridContourFamily {
    double interval = 1;  // the dialog's, for the run that follows it
    int cutPen = 0;
    int fillPen = 0;
    int perimPen = 0;
    int contPen = 0;
    int storeContours = 1;
    std::FILE* contourFile = nullptr;
    int escape = 0;
};

struct IsogradeFamily {
    int perimPen = 0;
    int contPen = 0;
    int escape = 0;
};

// Shared with the grade line dialog; kept between commands.
struct GradeLineSettings {
    std::uint16_t startSurface = 2;       // receives the grade line's points
    std::uint16_t extractionSurface = 1;  // the model the line is tracked on
    char suffix = 0;                      // 0 for none
    double grade = 0;                     // a fraction: 0.02 is 2 %
    int trackToFence = 0;
    std::string fenceName;
    CArray<PNT_2D_record> fenceOutline;  // empty unless the fence is closed
};

struct LineOfSightFamily {
    int escape = 0;
};

// Shared with the line-of-sight dialog.
struct LineOfSightSettings {
    double trackElevation = 0;  // the eye's height
    char resultName[17] = "";   // of the points the tracking makes
    double sweep = 0;
    std::uint16_t trackSurface = 0;   // the observer's
    std::uint16_t resultSurface = 0;  // the target's
    double trackDistance = 0;
};

// The string commands' settings, kept between commands.
struct StringSettings {
    char name[32] = "";  // the current string
    char childName[32] = "";
    int familySlot = 0;  // 1 to 64: the [TerrainStrings] StrName of the family worked on
    int side = 0;        // of the child being made: 1 right, -1 left, 0 none set
    int heightMode = 0;  // 0 zero height, 1 fixed height, 2 interpolated on the surface
    double fixedHeight = 0;
    std::uint16_t surface = 1;
    double heightSearch = 100;
    double constant = 0;
    double chainage = 2;  // the arcs' interval, or where a child's top string is coordinated
    bool chainageStringMade = false;  // the child dialog made the family's chainage string as the parent
    double firstChildValue = 0;
    double secondChildValue = 0;
    double endFirstChildValue = 0;  // a range's values at its end
    double endSecondChildValue = 0;
    int childOperation = 0;  // an index into the child operations, "Grade, Hor Offset" first
    std::uint16_t destinationSurface = 1;
    int lineType = 0;  // 0 break lines, 1 feature lines
    int excludeTopLevel = 0;
    int recurseChildren = 1;
    double copyConstants[2] = {};
    double cutSlope = 1.5;
    double fillSlope = 2.0;
    double bankSearch = 50.0;
};

// The 3D view and fly-through surfaces and motion.
struct View3DSettings {
    int mode = 0;  // 0 view, 1 fly-through
    std::uint16_t mainSurface = 1;
    std::uint16_t secondSurface = 2;
    int dualSurface = 0;
    double eyeHeight = 10.0;
    double viewRadius = 20.0;
    double speed = 2.0;
    double acceleration = 0.1;
    // The fly-through's route from a road's chainages; not stored.
    int pathFromRoad = 0;
    int roadNumber = 1;
};

constexpr int kPlot3DPens = 6;  // horizontal, vertical, base, north, design, contours

// The 3D plot's settings and working state; each plot starts afresh.
struct Plot3DFamily {
    char quadrant = 'N';  // the view direction letter
    int plotType = 0;
    double horizontalAngle = 0;  // radians
    double verticalAngle = 0;
    double exaggeration = 0;
    int skipLines = 0;
    int lineSurface = 0;
    int hiddenLines = 0;
    int contours = 0;
    int pens[kPlot3DPens] = {};
    char layer[32] = "";
    int escape = 0;
};

// Coordinate calculations and tacheometric rays.
struct GraphicalFamily {
    std::uint16_t baseSurface = 0;  // surface of new points
    std::uint16_t workSurface = 0;
    char dmsSeparator = 0;
    char nextName[17] = "C0";      // stepped before each use, so the first new point is C1
    std::uint32_t picked[4] = {};  // references of the picks, slot n the n-th
    double directions[3] = {};     // radians: the polar direction, the resection's three
    double distances[2] = {};      // the polar distance, the two parallel offsets
    int constructionPen = 1;       // resection and tacheometric rays
    int escape = 0;
};

// The salvage of a damaged database; neither file is owned here.
struct RebuildFamily {
    std::FILE* damagedFile = nullptr;
    std::FILE* workFile = nullptr;
    long records = 0;
    int escape = 0;
};

struct TerrainFamilies {
    AutoLineFamily autoLine;
    PointFamily point;
    ContourFamily contour;
    PerimeterPenFamily crossSection;
    CrossSectionSettings crossSectionSettings;
    CrossSectionTranslation crossSectionTranslation;
    PerimeterPenFamily longSection;
    LongSectionSettings longSectionSettings;
    SurfaceFamily surface;
    TerraceFamily terrace;
    TerraceCommandState terraceState;
    GridVolumeFamily gridVolume;
    GridContourFamily gridContour;
    IsogradeFamily isograde;
    GradeLineSettings gradeLine;
    LineOfSightFamily lineOfSight;
    LineOfSightSettings lineOfSightSettings;
    StringSettings strings;
    View3DSettings view3D;
    Plot3DFamily plot3D;
    GraphicalFamily graphical;
    RebuildFamily rebuild;
};

TerrainFamilies& terrainFamilies();
// The datum the surface volume offers and the 3D view sets: metres, the
// elevation above which volumes are measured.
double& DatumElevation();

// Each forgets, without closing, any work file its family had open.
void terrainInitAutoLineCommand();
void terrainInitPointCommand();
void terrainInitContourCommand();
void terrainInitCrossSectionCommand();
void terrainInitLongSectionCommand();
void terrainInitSurfaceCommand();
void terrainInitTerraceCommand();
// What the terrace family's start resets of the terrace commands above the
// model (the drag's state), which they hand in as they load.
void terrainSetTerraceStartHook(void (*hook)());
void terrainInitGridVolumeCommand();
void terrainInitGridContourCommand();
void terrainInitIsogradeCommand();
void terrainInitLineOfSightCommand();
void terrainInitGraphicalCommand();
void terrainInitRebuildCommand();
void terrainInit3DPlotCommand();
