#pragma once
// The intersection object: one T-intersection's layout, its curve layouts,
// the edges calculated from them, and the work lists of the string
// intersections of a road's design file. At most one is the module's
// current intersection, which the intersection commands work on; the
// string refit makes a detached one of its own that leaves the current
// intersection and the module state alone.

#include <array>
#include <memory>
#include <string>

#include "intersections/intersection_records.h"

class ArcRuns;
class CCadWindow;
class INI_LIST;
class IntersectionFileText;
class UI_LIST;

inline constexpr int kArcBufferPoints = 200;

// Chooses the object of a string refit: no module reset, no registration
// as the current class, no save offer on deletion.
struct DetachedIntersection {};

class CRoadIntersection {
public:
    // The module's object: registers CloseRoadIntersection as the current
    // class, opens the current road and resets the module state.
    CRoadIntersection();
    explicit CRoadIntersection(DetachedIntersection);
    // Offers unsaved changes of the module's object for saving first, then
    // lets the string lists go.
    ~CRoadIntersection();
    CRoadIntersection(const CRoadIntersection&) = delete;
    CRoadIntersection& operator=(const CRoadIntersection&) = delete;

    bool Detached() const { return m_detached; }

    // --- the ".int" file ---
    // Asks for a file and reads it; 1 when it was read.
    int LoadFile();
    // The file read as LoadFile reads the one chosen.
    int LoadFrom(const std::string& path);
    // Writes the file whole (asking for a name while untitled); the changed
    // flag is cleared only when the whole file replaced the old one. False
    // when the file could not be written (told).
    bool SaveFile();
    // Asks "Save changes to intersection" while the data changed; Yes saves.
    // False when that save failed: the changes stay offered, and the caller
    // keeps the intersection rather than replace it.
    bool PromptSaveChanges();
    // A curve layout from a section of a settings list (the design file's
    // layouts of the string intersections); 1 on success.
    int ReadCurveLayoutSection(const char* section, CURVELAYOUT& layout, INI_LIST& list);
    void ListLayout();
    void ListCurveLayout(const CURVELAYOUT& layout);

    // --- edge calculation ---
    // 1 when it ran to the end, 0 when Escape stopped it.
    int Calculate();
    int CalculateLeftEdge();
    int CalculateRightEdge();
    int FitEdgeTransitions(EDGEGEOMETRY& edge);
    void EdgeChainages(EDGEGEOMETRY& edge);
    static double EdgeLevel(double chainage, const EDGEPROFILE& profile);
    // The points where the line a-c meets the circle, the one nearer to a
    // first; false, all zero, when they do not meet.
    static bool LineCircleIntersect(const PlanPoint& a, const PlanPoint& c, const PlanPoint& centre,
                                    double radius, PlanPoint& nearer, PlanPoint& farther);
    static PlanPoint OffsetLinesIntersect(const PlanPoint& p0, const PlanPoint& p1, const PlanPoint& p2,
                                          double firstDistance, double secondDistance);
    // False, all zero, when the circles do not meet.
    static bool CircleCircleIntersect(const PlanPoint& firstCentre, const PlanPoint& secondCentre,
                                      double firstRadius, double secondRadius, PlanPoint& first,
                                      PlanPoint& second);
    static double PartLength(const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre);
    // a - b in [0, 2 pi).
    static double AngleDifference(double a, double b);

    // --- listings, drawing and coordination ---
    void ListEdge(const char* name, const EDGEGEOMETRY& edge);
    void Draw();
    void DrawEdge(const EDGEGEOMETRY& edge, int left);
    void DrawPart(int pen, const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre,
                  int direction);
    // Fills the point buffer with the arc's next run; the number of points,
    // 0 once the arc has been walked.
    int ArcPoints(ArcRuns& arc);
    // -1 without a CAD window.
    short IntersectLayerIndex(const char* layer);
    void StoreLayoutPoints();
    void CoordinateEdge(const char* name, const char* letter, const EDGEGEOMETRY& edge);
    void CoordinatePart(char letter, const PlanPoint& start, double startChainage, const char* endName,
                        const PlanPoint& end, double endChainage, const PlanPoint& centre,
                        const EDGEPROFILE& profile);
    void ListCoordinatePoint(const char* name, const PlanPoint& point, double level, double chainage,
                             double direction);

    // --- string intersections of a side road's design file ---
    void RefitStringIntersections(INI_LIST& design);
    // The refit as the road strings' features hook names it.
    void RelayStringIntersections(INI_LIST& design);
    void FitStringIntersection(UI_LIST& leftMain, UI_LIST& leftSide, UI_LIST& rightMain, UI_LIST& rightSide,
                               UI_LIST& tieString, long tieHeader, INI_LIST& design, int direction,
                               int sideRoad, int mainRoad);
    // One bell-mouth's element list (sign +1 left, -1 right) and its end point.
    int FitBellMouth(PlanPoint& endPoint, UI_LIST& elements, UI_LIST& mainPart, UI_LIST& sidePart,
                     CURVELAYOUT& layout, int sign);
    static LineFillet FilletLines(const LevelPoint& p1, const LevelPoint& p2, const LevelPoint& p4,
                                  const LevelPoint& p3, double radius);
    // |a - b| below pi, else 2 pi - |a - b|.
    static double AngleBetween(double a, double b);
    void ProfileBellMouth(UI_LIST& points, const CURVELAYOUT& layout);
    // Whether the side road's strings file holds "L_TOE".
    bool MergeBellMouths(UI_LIST& left, UI_LIST& right, INI_LIST& design, int direction, int sideRoad);
    void JoinBellMouth(UI_LIST& shoulder, UI_LIST& bellMouth, int direction, unsigned short surface);
    // The strings file to work on for a road; false with a message when it
    // does not exist.
    bool RoadStringsFile(int road, std::string& path);

    // --- the intersection ---
    IntersectionLayout layout{};
    CURVELAYOUT leftCurve;
    CURVELAYOUT rightCurve;
    EDGEGEOMETRY leftEdge;
    EDGEGEOMETRY rightEdge;

    // The main-road arc of the last calculation: +1 when its centre lies
    // right of the direction from the intersection point to the main road
    // left point, else -1; its centre, its radius at the intersection point,
    // and the far edge opposite the main road left, intersection and main
    // road right points.
    int side = 0;
    PlanPoint centre;
    double radiusAtIntersection = 0.0;
    std::array<PlanPoint, 3> farEdge{};

    // Where drawing goes: CAD primitives in this window while the dump flag
    // is set, else the road window.
    CCadWindow* cad = nullptr;
    int cadDump = 0;

    std::array<PlanPoint, kArcBufferPoints> points{};

    // The string intersections' parts: the main road's tie string and the
    // side road's shoulder on either bell-mouth's side, chainage 0 at the
    // crossing.
    std::unique_ptr<UI_LIST> leftMainPart;
    std::unique_ptr<UI_LIST> leftSidePart;
    std::unique_ptr<UI_LIST> rightMainPart;
    std::unique_ptr<UI_LIST> rightSidePart;

private:
    // The ".int" file's sections, from its lines read whole.
    int ReadRoadLayout(const IntersectionFileText& file);
    int ReadCurveLayout(const char* section, CURVELAYOUT& layout, const IntersectionFileText& file);
    int ReadBellmouthLayout(const IntersectionFileText& file);

    bool m_detached = false;
};

// The module's current intersection, or null.
CRoadIntersection* currentIntersection();
// Deletes the current intersection, if any (offering its changes for
// saving), then makes a new one current.
CRoadIntersection& makeCurrentIntersection();
// Called when another command window becomes current: deletes the current
// intersection and clears the registration.
void CloseRoadIntersection();
