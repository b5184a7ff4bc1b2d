/*
 * Stores the geometry of curves, faces and meshes and derives from it what callers ask for, such
 * as unit directions, ellipse points and spline points. Groups come in one by one through
 * ReadGroup. Finish, which the lightweight polyline and the spline override, belongs after the
 * last group and before the data is used. An old-style polyline gets its vertices from separate
 * VERTEX entities through AddVertex, while the lightweight one keeps simpler 2D vertices of its
 * own. Indexes into the vertex vectors are not checked.
 */
#pragma once
// The geometric entities of the DWG kit: points, lines, construction lines,
// circles, arcs, ellipses, splines, polylines of every kind, meshes, solids,
// traces, faces and multilines, with the accessors the import uses.

#include <vector>

#include "platform/dwg/od_db_entity.h"

class OdDbPoint : public OdDbEntity {
public:
    OdDbPoint() : OdDbEntity(OdDbKind::kPoint, "POINT") {}
    const OdGePoint3d& position() const { return m_position; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_position;
};

class OdDbLine : public OdDbEntity {
public:
    OdDbLine() : OdDbEntity(OdDbKind::kLine, "LINE") {}
    const OdGePoint3d& startPoint() const { return m_start; }
    const OdGePoint3d& endPoint() const { return m_end; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_start, m_end;
};

// XLINE and RAY: a base point and a direction.
class OdDbXline : public OdDbEntity {
public:
    OdDbXline(OdDbKind kind, std::string_view name) : OdDbEntity(kind, name) {}
    const OdGePoint3d& basePoint() const { return m_base; }
    // The direction is stored as given and brought to length 1 on each call: (3, 4, 0) comes out
    // as (0.6, 0.8, 0).
    OdGeVector3d unitDir() const { return m_dir.normal(); }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_base;
    // Starts as the x axis, since a zero vector would leave unitDir() without a direction.
    OdGeVector3d m_dir{1, 0, 0};
};

class OdDbCircle : public OdDbEntity {
public:
    OdDbCircle() : OdDbEntity(OdDbKind::kCircle, "CIRCLE") {}
    const OdGePoint3d& center() const { return m_center; }
    double radius() const { return m_radius; }

protected:
    // For OdDbArc, which is a circle with two angles added.
    OdDbCircle(OdDbKind kind, std::string_view name) : OdDbEntity(kind, name) {}
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_center;
    double m_radius = 0;
};

class OdDbArc : public OdDbCircle {
public:
    OdDbArc() : OdDbCircle(OdDbKind::kArc, "ARC") {}
    double startAngle() const { return m_start; }  // radians
    double endAngle() const { return m_end; }
    // The curve's parameters: the angles, the end raised past the start.
    double startParam() const { return m_start; }
    // An arc from 4.71 to 1.57 passes through angle 0, so its end becomes 1.57 + 6.28 = 7.85.
    // Parameters then grow from start to end, which endAngle() does not promise.
    double endParam() const;

protected:
    // Centre and radius are private to OdDbCircle, so their groups have to reach its ReadGroup.
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    double m_start = 0, m_end = 0;
};

class OdDbEllipse : public OdDbEntity {
public:
    OdDbEllipse() : OdDbEntity(OdDbKind::kEllipse, "ELLIPSE") {}
    const OdGePoint3d& center() const { return m_center; }
    const OdGeVector3d& majorAxis() const { return m_major; }
    OdGeVector3d minorAxis() const {
        // Normal cross major axis lies in the ellipse's plane at a right angle to the major axis.
        // It is cut to length 1 before scaling, so the normal's own length does not matter. With
        // normal (0, 0, 1), major axis (4, 0, 0) and ratio 0.5, the product (0, 4, 0) becomes (0,
        // 1, 0) and then (0, 2, 0).
        return normal().crossProduct(m_major).normal() * (m_major.length() * m_ratio);
    }
    double radiusRatio() const { return m_ratio; }
    // A parameter of the ellipse equation, not the angle seen from the centre. With half axes 4
    // and 2, parameter 0.785 (45 degrees) gives the point (2.83, 1.41), which is seen at about
    // 26.6 degrees.
    double startParam() const { return m_startParam; }
    double endParam() const { return m_endParam; }
    OdGePoint3d pointAtParam(double t) const;
    OdGePoint3d startPoint() const { return pointAtParam(m_startParam); }
    OdGePoint3d endPoint() const { return pointAtParam(m_endParam); }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_center;
    OdGeVector3d m_major{1, 0, 0};
    // The end defaults to a full turn, so an ellipse without parameter groups is a whole one.
    double m_ratio = 1, m_startParam = 0, m_endParam = 6.283185307179586;
};

// The lightweight polyline.
class OdDbPolyline : public OdDbEntity {
public:
    struct Vertex {
        OdGePoint2d point;
        // These describe the segment that leaves this vertex. The bulge is the tangent of a
        // quarter of the arc's angle: 0 is a straight line, 1 a half circle, and a negative value
        // runs clockwise.
        double startWidth = 0, endWidth = 0, bulge = 0;
    };
    OdDbPolyline() : OdDbEntity(OdDbKind::kPolyline, "LWPOLYLINE") {}
    unsigned numVerts() const { return static_cast<unsigned>(m_vertices.size()); }
    OdGePoint3d getPointAt(unsigned i) const {
        // Vertices are stored in 2D and share one elevation, which becomes z. The result is in the
        // plane set by normal(), so it still needs turning when that is not the z axis.
        return {m_vertices[i].point.x, m_vertices[i].point.y, m_elevation};
    }
    OdGePoint2d getPoint2dAt(unsigned i) const { return m_vertices[i].point; }
    double getBulgeAt(unsigned i) const { return m_vertices[i].bulge; }
    void getWidthsAt(unsigned i, double& start, double& end) const {
        start = m_vertices[i].startWidth;
        end = m_vertices[i].endWidth;
    }
    bool hasBulges() const { return m_hasBulges; }
    bool hasWidth() const { return m_hasWidth; }
    double getConstantWidth() const { return m_constantWidth; }
    // A closed polyline has one more segment, from the last vertex back to the first, without
    // repeating the first point in the list.
    bool isClosed() const { return (m_flags & 1) != 0; }
    double elevation() const { return m_elevation; }

    bool Finish(std::string& fault) override;

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::vector<Vertex> m_vertices;
    // The vertex count the file states, kept apart from the number of vertices actually read. -1
    // means none was stated, which differs from a stated 0.
    std::int64_t m_declared = -1;
    int m_flags = 0;
    double m_constantWidth = 0, m_elevation = 0;
    bool m_hasBulges = false, m_hasWidth = false;
};

// A vertex of an old-style polyline (VERTEX).
struct OdDbVertex {
    OdGePoint3d position;
    double startWidth = 0, endWidth = 0, bulge = 0;
    int flags = 0;
    int faceIndex[4] = {0, 0, 0, 0};  // face records: 1-based, negative for an invisible edge
    // 0 simple, 1 spline control vertex, 2 spline fit vertex.
    int vertexType() const { return (flags & 16) ? 1 : (flags & 8) ? 2 : 0; }
    // In a polyface mesh both points and faces are VERTEX entities. A point has bits 128 and 64
    // (192) and gives false; a face has 128 without 64 and gives true, and then faceIndex matters
    // instead of position.
    bool isFaceRecord() const { return (flags & 128) != 0 && (flags & 64) == 0; }
};

// POLYLINE with its VERTEX entities: 2D and 3D polylines, polyface and polygon meshes.
class OdDbPolylineBase : public OdDbEntity {
public:
    OdDbPolylineBase(OdDbKind kind, std::string_view name) : OdDbEntity(kind, name) {}
    const std::vector<OdDbVertex>& vertexIterator() const { return m_vertices; }
    int polylineFlags() const { return m_flags; }
    bool isClosed() const { return (m_flags & 1) != 0; }
    double defaultStartWidth() const { return m_startWidth; }
    double defaultEndWidth() const { return m_endWidth; }
    // The elevation comes as a whole point, of which only z has a meaning.
    double elevation() const { return m_elevation.z; }
    int mSize() const { return m_m; }
    int nSize() const { return m_n; }
    // The same bit as isClosed(): in a mesh it closes the M direction, in a plain polyline the
    // curve itself.
    bool isMClosed() const { return (m_flags & 1) != 0; }
    // Independent of the M direction: flags 33 (32 + 1) closes the mesh both ways.
    bool isNClosed() const { return (m_flags & 32) != 0; }
    // Vertices are added from outside because each one is an entity with groups of its own. The
    // order of the calls is the order along the curve, and faceIndex counts on it too.
    void AddVertex(const OdDbVertex& v) { m_vertices.push_back(v); }
    // Reads the POLYLINE groups into a fresh entity of the kind its flags name.
    static OdDbPolylineBase* FromFlags(int flags);

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::vector<OdDbVertex> m_vertices;
    int m_flags = 0, m_m = 0, m_n = 0;
    double m_startWidth = 0, m_endWidth = 0;
    OdGePoint3d m_elevation;
};

// This class and the three after it add nothing but their kind; all of them are POLYLINE in the
// file, so kind() tells them apart and dxfName() does not.
class OdDb2dPolyline : public OdDbPolylineBase {
public:
    OdDb2dPolyline() : OdDbPolylineBase(OdDbKind::k2dPolyline, "POLYLINE") {}
};
class OdDb3dPolyline : public OdDbPolylineBase {
public:
    OdDb3dPolyline() : OdDbPolylineBase(OdDbKind::k3dPolyline, "POLYLINE") {}
};
class OdDbPolyFaceMesh : public OdDbPolylineBase {
public:
    OdDbPolyFaceMesh() : OdDbPolylineBase(OdDbKind::kPolyFaceMesh, "POLYLINE") {}
};
class OdDbPolygonMesh : public OdDbPolylineBase {
public:
    OdDbPolygonMesh() : OdDbPolylineBase(OdDbKind::kPolygonMesh, "POLYLINE") {}
};

class OdDbSpline : public OdDbEntity {
public:
    OdDbSpline() : OdDbEntity(OdDbKind::kSpline, "SPLINE") {}
    int degree() const { return m_degree; }
    int numControlPoints() const { return static_cast<int>(m_control.size()); }
    int numFitPoints() const { return static_cast<int>(m_fit.size()); }
    bool isClosed() const { return (m_flags & 1) != 0; }
    double startParam() const;
    double endParam() const;
    OdGePoint3d evalPoint(double t) const;
    // Evaluated on the curve, not taken from the last control point, because a spline need not
    // pass through that.
    OdGePoint3d endPoint() const { return evalPoint(endParam()); }

    bool Finish(std::string& fault) override;

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    int m_flags = 0, m_degree = 3;
    std::vector<double> m_knots, m_weights;
    // Fit points lie on the curve, while control points only pull it. A spline may have either
    // list empty, so check the counts before using one.
    std::vector<OdGePoint3d> m_control, m_fit;
};

// SOLID, TRACE and 3DFACE: four corners.
class OdDbSolid : public OdDbEntity {
public:
    OdDbSolid(OdDbKind kind, std::string_view name) : OdDbEntity(kind, name) {}
    // The mask wraps the index, so a loop over edges can ask for corner i + 1 without a test: 4
    // gives corner 0 again.
    OdGePoint3d getPointAt(int i) const { return m_points[i & 3]; }
    OdGePoint3d getVertexAt(int i) const { return m_points[i & 3]; }
    // Bit i hides the edge that starts at corner i. With m_invisible 5 (1 + 4), edges 0 and 2 are
    // hidden and 1 and 3 are drawn.
    bool isEdgeVisibleAt(int i) const { return (m_invisible & (1 << (i & 3))) == 0; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_points[4];
    int m_invisible = 0;
};

// MLINE: its vertices and, per element, the offsets along the miter at each vertex.
class OdDbMline : public OdDbEntity {
public:
    struct Vertex {
        OdGePoint3d position;
        // The direction across the lines at this vertex, along which the offsets are measured; an
        // element's point is the position plus miter times offset.
        OdGeVector3d miter;
        std::vector<double> offsets;  // one per element: the first parameter of the element
    };
    OdDbMline() : OdDbEntity(OdDbKind::kMline, "MLINE") {}
    // The bits combine: flags 6 (2 + 4) is closed and also suppresses the start caps.
    bool closedMline() const { return (m_flags & 2) != 0; }
    bool suppressesStartCaps() const { return (m_flags & 4) != 0; }
    bool suppressesEndCaps() const { return (m_flags & 8) != 0; }
    // The style's handle (group 340) and name (group 2).
    const std::string& styleHandle() const { return m_styleHandle; }
    // Pass it to OdDbDatabase::findMlineStyle together with the handle, which is tried first.
    const std::string& styleName() const { return m_styleName; }
    int numElements() const { return m_elements; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::vector<Vertex> m_vertices;
    std::string m_styleHandle, m_styleName = "STANDARD";
    int m_flags = 0, m_elements = 0;
    // Reading state carried from one ReadGroup call to the next, since an element may list several
    // parameters and Vertex::offsets keeps the first.
    bool m_firstParam = false;
};
