#pragma once
// The crossing-pipe finder: the pipes of the project's services (sewer and
// storm links, water pipes, a road's pipe design, pipe databases, erf
// connections) that cross or run along an alignment, as CrossEle elements
// with their offsets along it and their levels there. The alignment is a
// road's horizontal alignment, a sewer or storm route, the water long
// section's route, a road pipe design's pipe line, or one straight line
// across a road. A finder serves one collection and its post-processing;
// the list belongs to the caller.
//
// Each service is read once per collection and its pipes found through a
// plan index, so a long alignment does not re-read the tables per element.

#include <memory>

#include "database/crossings/alignment_element.h"

class CWnd;
class INI_LIST;
class TINIFile;
class UI_LIST;
class CrossEle;
class PipeEle;
class RoadEle;

namespace crossings {
struct tSources;
struct tPreparedElement;
}  // namespace crossings

class CPipeCrossing {
public:
    // Services of the flags word ([LongSection] CrossingPipes).
    static constexpr long kSewer = 0x1, kStorm = 0x2, kWater = 0x4, kRoadPipes = 0x8;
    static constexpr long kFirstPipeDatabase = 0x10;  // database n: kFirstPipeDatabase << (n - 1)
    static constexpr int kPipeDatabases = 20;
    static constexpr long kErfConnections = 0x1000000;
    // Modes of the alignment.
    static constexpr int kRoad = 0, kSewerRoute = 1, kStormRoute = 2, kWaterRoute = 3, kRoadPipeLine = 4;

    // lines: the loaded road file (not owned; null for network modes).
    CPipeCrossing(INI_LIST* lines, const char* path, CWnd* owner, int mode);
    ~CPipeCrossing();
    CPipeCrossing(const CPipeCrossing&) = delete;
    CPipeCrossing& operator=(const CPipeCrossing&) = delete;

    // Another road file, for a walk over several roads with one finder.
    void SetAlignmentFile(const char* path, INI_LIST* lines);

    // Walks the mode's alignment and appends the crossings of every element.
    // 0 for a null list, and in mode 0 when the road file has no
    // [HorizontalElements]; else 1.
    int CollectAlignment(UI_LIST* list, int mode, long flags, int roadNumber, int alongTest);
    // The straight (y1, x1)-(y2, x2) starting at the chainage as one element;
    // 0 only for a null list.
    int CollectLine(UI_LIST* list, long flags, int roadNumber, double x1, double y1, double x2, double y2,
                    double startChainage, int alongTest);
    // The searches of the flags for one element, in service order; 0 when the
    // road pipe design is missing (the road walk then stops).
    int CrossElement(UI_LIST* list, const horele& element, const horele& next, long flags, int roadNumber,
                     const char* name, double startOffset);

    // The chainage of a point on the element.
    static double OffsetOnElement(char type, const horele& element, const horele& next, double pointX,
                                  double pointY);
    // The transition's polyline: its start, points every 5 units of chainage
    // along the spiral and the next element's start, appended as CoordPnt.
    // 0 (nothing appended) for a span that is not finite or over 1,000 km.
    static int TransitionPoints(const horele& element, const horele& next, UI_LIST* points);

    // Orders the crossings from index first to last (0 or beyond the list:
    // to its end) by offset, equal offsets keeping their order. Elements
    // stay in place; their values move.
    static void SortByOffset(UI_LIST* list, int first, int last);
    // Crossings of one reference together, behind the first of them, each
    // group in offset order, groups in the order they first appear.
    static void GroupByNode(UI_LIST* list);
    // Offsets from the other end of each crossing's link, reference the
    // link's next node, for a long section run against the flow.
    static void ReverseSewerOffsets(UI_LIST* list);
    static void ReverseStormOffsets(UI_LIST* list);
    static void ReverseWaterOffsets(UI_LIST* list);

    // A crossing point's ground levels between its neighbours.
    static void InterpolateLevels(PipeEle* previous, PipeEle* next, PipeEle* point);
    // A crossing row's line levels between the previous row and its
    // successor, at the crossing's offset.
    static void InterpolateLongLines(RoadEle* previous, RoadEle* point, CrossEle* crossing);

    // The crossing's shape and outside sizes from a network's link types.
    static void LookupLinkType(CrossEle* crossing, TINIFile* settings);

private:
    void CrossNetwork(UI_LIST* list, int kind, const crossings::tPreparedElement& element, const char* name,
                      double startOffset);
    void CrossWater(UI_LIST* list, const crossings::tPreparedElement& element, const char* name,
                    double startOffset);
    // 0 when the road has no pipe design (said so); sound: whether the
    // element can be searched.
    int CrossRoadPipes(UI_LIST* list, const crossings::tPreparedElement& element, bool sound, int roadNumber,
                       const char* name, double startOffset);
    void CrossPipeDatabase(UI_LIST* list, const crossings::tPreparedElement& element, int number,
                           const char* name, double startOffset);
    void AddErfConnections(UI_LIST* list, const char* nodeName);

    int CollectRoad(UI_LIST* list, long flags, int roadNumber);
    void CollectNetworkRoute(UI_LIST* list, int kind, long flags, int roadNumber);
    void CollectWaterRoute(UI_LIST* list, long flags, int roadNumber);
    void CollectRoadPipeLine(UI_LIST* list, long flags, int roadNumber);
    // The message a curve of an old road file brings, once per finder.
    void WarnOfOldRoad();
    // An element the searches refuse, named by its file and line.
    void ReportDamagedElement(const horele& element);
    void ShowError(const char* text) const;

    int m_mode;
    INI_LIST* m_lines;
    char m_path[260] = "";
    TINIFile* m_sewerSettings = nullptr;
    TINIFile* m_stormSettings = nullptr;
    int m_warn = 1;
    CWnd* m_owner;
    int m_alongTest = 0;
    int m_elementLine = 0;  // of the element the road walk searches, from 1
    // The services read for the current collection and the elements
    // prepared for searching.
    std::unique_ptr<crossings::tSources> m_sources;
};
