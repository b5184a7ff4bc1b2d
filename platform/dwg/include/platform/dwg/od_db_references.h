#pragma once
// The entities of the DWG kit that refer to other content: block references
// and their grids (MInsert) with attributes, hatches with their boundary
// loops, raster images, viewports and proxy entities.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dwg/od_db_annotations.h"
#include "platform/dwg/od_db_entity.h"

class OdDbDatabase;

class OdDbBlockReference : public OdDbEntity {
public:
    explicit OdDbBlockReference(OdDbKind kind = OdDbKind::kBlockReference, std::string_view dxfName = "INSERT")
        : OdDbEntity(kind, dxfName) {}
    const std::string& blockName() const { return m_name; }
    const OdGePoint3d& position() const { return m_position; }
    double rotation() const { return m_rotation; }
    OdGeVector3d scaleFactors() const { return m_scale; }
    const std::vector<std::unique_ptr<OdDbAttribute>>& attributeIterator() const { return m_attributes; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    double columnSpacing() const { return m_columnSpacing; }
    double rowSpacing() const { return m_rowSpacing; }
    void AddAttribute(std::unique_ptr<OdDbAttribute> a) { m_attributes.push_back(std::move(a)); }
    bool HasAttributesFollowing() const { return m_attributesFollow; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;
    void SetRotation(double radians) { m_rotation = radians; }

private:
    std::string m_name;
    OdGePoint3d m_position;
    OdGeVector3d m_scale{1, 1, 1};
    double m_rotation = 0, m_columnSpacing = 0, m_rowSpacing = 0;
    int m_columns = 1, m_rows = 1;
    bool m_attributesFollow = false;
    std::vector<std::unique_ptr<OdDbAttribute>> m_attributes;
};

// A block reference with more than one row or column is an MInsert (kind kMInsertBlock).
class OdDbMInsertBlock : public OdDbBlockReference {
public:
    OdDbMInsertBlock() : OdDbBlockReference(OdDbKind::kMInsertBlock) {}
};

// ACAD_TABLE: a reference of the anonymous block that draws the table,
// turned to the table's direction; its cells are that block's.
class OdDbTable : public OdDbBlockReference {
public:
    OdDbTable() : OdDbBlockReference(OdDbKind::kBlockReference, "ACAD_TABLE") {}

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_direction{1, 0, 0};
};

// The curves of hatch edge loops.
struct OdGeCurve2d {
    enum Type { kLineSeg2d, kCircArc2d, kEllipArc2d, kSplineEnt2d };
    Type type = kLineSeg2d;
    OdGePoint2d start, end, center;                   // lines: start and end; arcs: centre
    double radius = 0, startAngle = 0, endAngle = 0;  // arcs (radians)
    OdGeVector2d majorAxis;                           // ellipses: the major axis from the centre
    double minorRatio = 1;                            // ellipses: minor / major
    bool clockWise = false;
    int degree = 3;
    std::vector<double> knots, weights;
    std::vector<OdGePoint2d> controlPoints;

    double startParam() const;
    double endParam() const;
    OdGePoint2d evalPoint(double t) const;
    OdGePoint2d startPoint() const { return evalPoint(startParam()); }
    OdGePoint2d endPoint() const { return evalPoint(endParam()); }
    double majorRadius() const { return majorAxis.length(); }
    double minorRadius() const { return majorAxis.length() * minorRatio; }
    int numControlPoints() const { return static_cast<int>(controlPoints.size()); }
};

// One line family of a hatch pattern as the file holds it, the pattern's
// angle and scale already applied: lines through the base point and its
// offsets, dashes measured from each line's own origin.
struct OdHatchPatternLine {
    double lineAngle = 0;  // radians
    OdGePoint2d basePoint;
    OdGeVector2d patternOffset;  // from one line's origin to the next
    std::vector<double> dashes;  // a dash > 0, a gap < 0, a dot 0
};

class OdDbHatch : public OdDbEntity {
public:
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    enum LoopFlags { kExternal = 1, kPolyline = 2, kOutermost = 16 };
    struct Loop {
        int type = 0;  // LoopFlags
        std::vector<OdGePoint2d> vertices;
        std::vector<double> bulges;
        std::vector<OdGeCurve2d> edges;
    };
    OdDbHatch() : OdDbEntity(OdDbKind::kHatch, "HATCH") {}
    const std::string& patternName() const { return m_pattern; }
    bool isSolidFill() const { return m_solid; }
    double patternScale() const { return m_scale; }
    double patternAngle() const { return m_angle; }  // radians
    double elevation() const { return m_elevation; }
    int numLoops() const { return static_cast<int>(m_loops.size()); }
    int loopTypeAt(int i) const { return m_loops[static_cast<std::size_t>(i)].type; }
    const Loop& getLoopAt(int i) const { return m_loops[static_cast<std::size_t>(i)]; }
    int hatchStyle() const { return m_style; }
    // The pattern's own lines; none when the file gives none or their counts
    // disagree with them.
    const std::vector<OdHatchPatternLine>& patternLines() const { return m_patternLines; }
    // The dashes (a dot as a dash of no length) of the pattern lines clipped to
    // the loops the hatch style takes (normal: all, an island's island hatched
    // again; outer: the external and outermost ones; ignore: the external
    // ones), in the hatch's own plane, each from start to end along its line.
    // False, nothing given, when there are no pattern lines, a value is not
    // finite or more than `limit` dashes would come out.
    bool getHatchLinesData(std::vector<OdGePoint2d>& starts, std::vector<OdGePoint2d>& ends,
                           std::size_t limit) const;

    bool Finish(std::string& fault) override;

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    enum class Stage {
        kHeader,
        kLoopType,
        kPolylineHead,
        kVertices,
        kEdgeCount,
        kEdgeType,
        kEdge,
        kSources,
        kTail
    };
    bool ReadEdgeGroup(const tDxfGroup& g, std::string& fault);
    void ReadPatternGroup(const tDxfGroup& g);
    void NextEdgeOrLoop();
    std::string m_pattern;
    bool m_solid = false;
    int m_style = kNormal;
    double m_scale = 1, m_angle = 0, m_elevation = 0;
    std::vector<Loop> m_loops;
    std::vector<OdHatchPatternLine> m_patternLines;
    std::int64_t m_patternLinesLeft = 0, m_dashesLeft = 0;
    bool m_patternDamaged = false;
    // Reading state of the boundary: counts still to come.
    Stage m_stage = Stage::kHeader;
    std::int64_t m_loopsLeft = 0, m_itemsLeft = 0, m_sourcesLeft = 0;
    std::int64_t m_knotsLeft = 0, m_controlLeft = 0, m_fitLeft = 0;
    bool m_hasBulge = false, m_edgeComplete = false;
    int m_splinePhase = 0;
};

class OdDbRasterImage : public OdDbEntity {
public:
    OdDbRasterImage() : OdDbEntity(OdDbKind::kRasterImage, "IMAGE") {}
    const std::string& imageDefId() const { return m_definition; }  // handle of the IMAGEDEF object
    void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;
    const OdGePoint2d& imageSize() const { return m_size; }  // pixels
    bool isClipped() const { return (m_display & 4) != 0 && m_clipping != 0; }
    const std::vector<OdGePoint2d>& clipVertices() const { return m_clip; }  // pixel coordinates
    // The clip boundary in world coordinates, closed (the last vertex is the
    // first again); two vertices are the corners of a rectangle.
    std::vector<OdGePoint3d> getVertices() const;

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_origin;
    OdGeVector3d m_u, m_v;  // one pixel along and up
    OdGePoint2d m_size;
    std::string m_definition;
    int m_display = 0, m_clipping = 0;
    std::vector<OdGePoint2d> m_clip;
};

class OdDbViewport : public OdDbEntity {
public:
    OdDbViewport() : OdDbEntity(OdDbKind::kViewport, "VIEWPORT") {}
    const OdGePoint3d& centerPoint() const { return m_center; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    const OdGePoint2d& viewCenter() const { return m_viewCenter; }
    double viewHeight() const { return m_viewHeight; }
    int number() const { return m_id; }
    bool isNonRectClipOn() const { return (m_status & 0x10000) != 0; }
    const std::string& nonRectClipEntityId() const { return m_clipEntity; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_center;
    OdGePoint2d m_viewCenter;
    double m_width = 0, m_height = 0, m_viewHeight = 0;
    int m_id = 0;
    std::int64_t m_status = 0;
    std::string m_clipEntity;
};

// An entity of a class the kit does not know (ACAD_PROXY_ENTITY, or one
// kept under its own class name), with the graphics it draws: groups 92
// (or 160) and 310 of its AcDbEntity part, or of its AcDbProxyEntity part
// in files of R14.
class OdDbProxyEntity : public OdDbEntity {
public:
    explicit OdDbProxyEntity(std::string_view dxfName = "ACAD_PROXY_ENTITY")
        : OdDbEntity(OdDbKind::kProxyEntity, dxfName) {}
    const std::vector<std::uint8_t>& graphics() const { return m_graphics; }
    // The entities its graphics draw, appended in order; false (nothing
    // appended) when the graphics break their own sizes.
    bool explode(const OdDbDatabase& db, std::vector<std::unique_ptr<OdDbEntity>>& pieces,
                 std::string& fault) const;
    bool Finish(std::string& fault) override;

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::vector<std::uint8_t> m_graphics;
    std::int64_t m_declared = -1;    // the graphics' size in bytes
    std::string m_graphicsSubclass;  // the part whose 310 groups are the graphics
};
