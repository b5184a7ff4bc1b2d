#pragma once
// The common part of every drawing entity of the DWG kit: its kind, layer,
// line type, colour, line weight and normal, and the DXF name it was read
// under. Each kind of entity reads its own groups (ReadGroup); what a kind
// does not know falls to the common part.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dwg/dxf_group.h"
#include "platform/dwg/od_cm_color.h"
#include "platform/dwg/od_ge.h"

enum class OdDbKind : std::uint8_t {
    kOther,  // read and counted, not converted
    kPoint,
    kLine,
    kXline,
    kRay,
    kCircle,
    kArc,
    kEllipse,
    kPolyline,
    k2dPolyline,
    k3dPolyline,
    kPolyFaceMesh,
    kPolygonMesh,
    kMline,
    kText,
    kMText,
    kAttribute,
    kAttributeDefinition,
    kSpline,
    kLeader,
    kRasterImage,
    kSolid,
    kTrace,
    kFace,
    kBody,
    k3dSolid,
    kRegion,
    kFcf,
    kAlignedDimension,
    kRotatedDimension,
    kRadialDimension,
    kDiametricDimension,
    k2LineAngularDimension,
    k3PointAngularDimension,
    kOrdinateDimension,
    kBlockReference,
    kMInsertBlock,
    kViewport,
    kHatch,
    kProxyEntity
};

class OdDbEntity {
public:
    explicit OdDbEntity(OdDbKind kind, std::string_view dxfName) : m_kind(kind), m_dxfName(dxfName) {}
    virtual ~OdDbEntity() = default;

    OdDbKind kind() const { return m_kind; }
    const std::string& dxfName() const { return m_dxfName; }
    const std::string& layer() const { return m_layer; }
    const std::string& linetype() const { return m_linetype; }  // "BYLAYER" when none is given
    const OdCmColor& color() const { return m_color; }
    int colorIndex() const { return m_color.colorIndex(); }
    // Hundredths of a millimetre; -1 by layer, -2 by block, -3 default.
    std::int16_t lineWeight() const { return m_lineWeight; }
    const OdGeVector3d& normal() const { return m_normal; }
    bool inPaperSpace() const { return m_paperSpace; }
    const std::string& handle() const { return m_handle; }
    const std::string& ownerHandle() const { return m_owner; }
    std::int64_t sourceLine() const { return m_line; }

    // Takes one group of the entity; false when it breaks the entity's
    // structure (the message then says why).
    bool Read(const tDxfGroup& group, std::string& fault);
    void SetSourceLine(std::int64_t line) { m_line = line; }
    // The layer as the layer table spells it.
    void SetLayer(std::string layer) { m_layer = std::move(layer); }
    // Called once all groups are read: checks counts and completes derived values.
    virtual bool Finish(std::string& /*fault*/) { return true; }

protected:
    // A kind's own groups; true when it took the group.
    virtual bool ReadGroup(const tDxfGroup& /*group*/, std::string& /*fault*/) { return false; }
    // The subclass marker (group 100) last met.
    const std::string& Subclass() const { return m_subclass; }
    // The application of extended data being read (after group 1001), empty outside.
    const std::string& XdataApp() const { return m_xdataApp; }
    static OdGePoint3d& Coordinate(OdGePoint3d& p, const tDxfGroup& g, int base);
    static bool IsCoordinate(int code, int base) {
        return code == base || code == base + 10 || code == base + 20;
    }

private:
    OdDbKind m_kind;
    std::string m_dxfName;
    std::string m_layer = "0";
    std::string m_linetype = "BYLAYER";
    OdCmColor m_color;
    std::int16_t m_lineWeight = -1;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis();
    bool m_paperSpace = false;
    std::string m_handle, m_owner;
    std::string m_subclass;
    std::string m_xdataApp;
    bool m_embedded = false;  // after group 101: an embedded object's groups
    std::int64_t m_line = 0;
};

// Point coordinate groups: base (10..18), base + 10 (y), base + 20 (z).
inline OdGePoint3d& OdDbEntity::Coordinate(OdGePoint3d& p, const tDxfGroup& g, int base) {
    if (g.code == base)
        p.x = g.real;
    else if (g.code == base + 10)
        p.y = g.real;
    else
        p.z = g.real;
    return p;
}
