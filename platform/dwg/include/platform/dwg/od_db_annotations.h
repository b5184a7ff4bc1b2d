/*
 * Keeps what the groups of annotation entities said and hands it out through accessors. Groups
 * arrive one at a time from OdDbEntity::Read; a ReadGroup returns true for a group it took, and
 * the rest fall to the common part. Text, attribute and attribute definition form one inheritance
 * chain. Dimensions, leaders and tolerances share a base that keeps the style name and the
 * overrides; the caller looks the style up in the database and passes its data to getDimstyleData.
 * Dimension points lie in one array, and each kind gives the group codes its own names.
 */
#pragma once
// The annotation entities of the DWG kit: single-line text, attributes and
// their definitions, multi-line text, the seven kinds of dimension, leaders
// and geometric tolerances.

#include <string>
#include <vector>

#include "platform/dwg/od_db_dim_style.h"
#include "platform/dwg/od_db_entity.h"

class OdDbText : public OdDbEntity {
public:
    OdDbText() : OdDbEntity(OdDbKind::kText, "TEXT") {}
    const OdGePoint3d& position() const { return m_position; }
    const OdGePoint3d& alignmentPoint() const { return m_alignment; }
    double height() const { return m_height; }
    double rotation() const { return m_rotation; }  // radians
    double widthFactor() const { return m_widthFactor; }
    const std::string& textString() const { return m_text; }
    const std::string& textStyle() const { return m_style; }
    int horizontalMode() const { return m_horizontal; }
    int verticalMode() const { return m_vertical; }
    // With both modes 0 (left, baseline) the text hangs on position(); with any other pair DXF
    // places it by the alignment point. A centred text, modes 1 and 0, gives false.
    bool isDefaultAlignment() const { return m_horizontal == 0 && m_vertical == 0; }

protected:
    // Lets derived classes pass their own kind and DXF name, which OdDbEntity takes at
    // construction and has no setter for.
    OdDbText(OdDbKind kind, std::string_view name) : OdDbEntity(kind, name) {}
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;
    // The group of the vertical mode: 73 for texts, 74 for attributes.
    virtual int VerticalCode() const { return 73; }

    // Protected, unlike the fields below, because OdDbAttribute::isInvisible tests it.
    int m_flags = 0;

private:
    OdGePoint3d m_position, m_alignment;
    // The width factor starts at 1, so a text without that group keeps its natural width.
    double m_height = 0, m_rotation = 0, m_widthFactor = 1;
    // The style's upper-case default still finds a style spelled "Standard", as the database looks
    // names up without regard to case.
    std::string m_text, m_style = "STANDARD";
    int m_horizontal = 0, m_vertical = 0;
};

class OdDbAttribute : public OdDbText {
public:
    OdDbAttribute() : OdDbText(OdDbKind::kAttribute, "ATTRIB") {}
    const std::string& tag() const { return m_tag; }
    // Bit 1 hides the attribute whatever else is set: flags 9 (8 + 1) is invisible, flags 8 is
    // not.
    bool isInvisible() const { return (m_flags & 1) != 0; }

protected:
    OdDbAttribute(OdDbKind kind, std::string_view name) : OdDbText(kind, name) {}
    // The fields of OdDbText are private, so its own ReadGroup has to see the groups that are not
    // taken here.
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;
    // In an attribute, DXF uses 73 for the field length, so taking it as the vertical mode would
    // misplace the text. Attribute definitions inherit this override.
    int VerticalCode() const override { return 74; }

    std::string m_tag;
};

class OdDbAttributeDefinition : public OdDbAttribute {
public:
    OdDbAttributeDefinition() : OdDbAttribute(OdDbKind::kAttributeDefinition, "ATTDEF") {}
    const std::string& prompt() const { return m_prompt; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::string m_prompt;
};

class OdDbMText : public OdDbEntity {
public:
    OdDbMText() : OdDbEntity(OdDbKind::kMText, "MTEXT") {}
    const OdGePoint3d& location() const { return m_location; }
    double textHeight() const { return m_height; }
    double width() const { return m_width; }
    int attachment() const { return m_attachment; }
    double rotation() const;  // radians, from the angle or the x direction
    double lineSpacingFactor() const { return m_spacing; }
    const std::string& contents() const { return m_contents; }
    const std::string& textStyle() const { return m_style; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_location;
    OdGeVector3d m_direction{1, 0, 0};
    // Tells a direction that was read from the default (1, 0, 0), which is a valid direction
    // itself; rotation() has both this vector and m_rotation to draw on.
    bool m_hasDirection = false;
    double m_height = 0, m_width = 0, m_rotation = 0, m_spacing = 1;
    // DXF numbers attachments 1 to 9 in rows of three from the top: 1 is top left, 5 the centre, 9
    // bottom right.
    int m_attachment = 1;
    std::string m_contents, m_tail, m_style = "STANDARD";
};

// The dimension settings of a dimension, leader or tolerance: its style's,
// then the overrides of its extended data ("ACAD" "DSTYLE").
class OdDbDimensioned : public OdDbEntity {
public:
    OdDbDimensioned(OdDbKind kind, std::string_view name) : OdDbEntity(kind, name) {}
    // The key for OdDbDatabase::dimStyleData, whose result is what getDimstyleData expects.
    const std::string& dimensionStyle() const { return m_styleName; }
    // The style's data with this entity's overrides applied.
    OdDbDimStyleData getDimstyleData(const OdDbDimStyleData& style) const;

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::string m_styleName = "STANDARD";
    // One overridden variable. The members match the parameters of OdDbDimStyleData::SetByCode, so
    // an override can be applied like a group of the style itself.
    struct Override {
        int code;
        double real;
        std::int64_t integer;
    };
    std::vector<Override> m_overrides;
    // Extended data gives a variable's code and its value as two groups, and ReadGroup sees one
    // group per call, so the code waits here for its value. -1 means that none is waiting.
    int m_pendingCode = -1;
    bool m_inStyle = false;
};

// The dimension entity: its points as the groups give them; each kind names them.
class OdDbDimension : public OdDbDimensioned {
public:
    // The kind cannot change later, so KindOfType has to be asked before the object is created.
    OdDbDimension(OdDbKind kind) : OdDbDimensioned(kind, "DIMENSION") {}
    // Slot 1 is group 11, the same in all kinds.
    const OdGePoint3d& textPosition() const { return m_p[1]; }
    const std::string& dimensionText() const { return m_text; }
    double getMeasurement() const { return m_measurement; }
    double rotation() const { return m_rotation; }
    // The kind named by a dimension-type group (70).
    static OdDbKind KindOfType(int type);
    // Points of groups 10, 11, 13, 14, 15, 16.
    const OdGePoint3d& Point(int code) const { return m_p[Slot(code)]; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    // Packs the codes into six slots: 10 gives 0, 11 gives 1, and 13 to 16 give 2 to 5 (14 - 11 =
    // 3). Pass only the codes listed at Point, because the result indexes m_p directly.
    static int Slot(int code) { return code == 10 ? 0 : code == 11 ? 1 : code - 11; }
    OdGePoint3d m_p[6];
    std::string m_text;
    // The measurement stays -1 until one is read, so test for that before showing it as a value.
    double m_measurement = -1, m_rotation = 0;
};

class OdDbAlignedDimension : public OdDbDimension {
public:
    // The kind is a parameter so that the rotated dimension can reuse these point names.
    OdDbAlignedDimension(OdDbKind kind = OdDbKind::kAlignedDimension) : OdDbDimension(kind) {}
    const OdGePoint3d& xLine1Point() const { return Point(13); }
    const OdGePoint3d& xLine2Point() const { return Point(14); }
    const OdGePoint3d& dimLinePoint() const { return Point(10); }
};
// Has the same points as the aligned kind, but measures along rotation() instead of along the line
// between the two extension points.
class OdDbRotatedDimension : public OdDbAlignedDimension {
public:
    OdDbRotatedDimension() : OdDbAlignedDimension(OdDbKind::kRotatedDimension) {}
};
class OdDbRadialDimension : public OdDbDimension {
public:
    OdDbRadialDimension() : OdDbDimension(OdDbKind::kRadialDimension) {}
    const OdGePoint3d& center() const { return Point(10); }
    const OdGePoint3d& chordPoint() const { return Point(15); }
};
// Group 10 is the far end of the diameter here, not the centre as in the radial kind.
class OdDbDiametricDimension : public OdDbDimension {
public:
    OdDbDiametricDimension() : OdDbDimension(OdDbKind::kDiametricDimension) {}
    const OdGePoint3d& chordPoint() const { return Point(15); }
    const OdGePoint3d& farChordPoint() const { return Point(10); }
};
class OdDb2LineAngularDimension : public OdDbDimension {
public:
    OdDb2LineAngularDimension() : OdDbDimension(OdDbKind::k2LineAngularDimension) {}
    const OdGePoint3d& xLine1Start() const { return Point(13); }
    const OdGePoint3d& xLine1End() const { return Point(14); }
    const OdGePoint3d& xLine2Start() const { return Point(15); }
    // The second line's end is in group 10, out of sequence with its start in 15.
    const OdGePoint3d& xLine2End() const { return Point(10); }
    const OdGePoint3d& arcPoint() const { return Point(16); }
};
class OdDb3PointAngularDimension : public OdDbDimension {
public:
    OdDb3PointAngularDimension() : OdDbDimension(OdDbKind::k3PointAngularDimension) {}
    const OdGePoint3d& xLine1Point() const { return Point(13); }
    const OdGePoint3d& xLine2Point() const { return Point(14); }
    const OdGePoint3d& centerPoint() const { return Point(15); }
    // Here group 10 is the arc point and 15 the centre; the two-line kind has its arc point in 16.
    const OdGePoint3d& arcPoint() const { return Point(10); }
};
class OdDbOrdinateDimension : public OdDbDimension {
public:
    OdDbOrdinateDimension() : OdDbDimension(OdDbKind::kOrdinateDimension) {}
    const OdGePoint3d& origin() const { return Point(10); }
    const OdGePoint3d& definingPoint() const { return Point(13); }
    const OdGePoint3d& leaderEndPoint() const { return Point(14); }
    bool isUsingYAxis() const { return !m_xType; }
    // The kind alone does not tell X from Y. Without this call the dimension counts as a Y one.
    void SetXType(bool x) { m_xType = x; }

private:
    bool m_xType = false;
};

class OdDbLeader : public OdDbDimensioned {
public:
    OdDbLeader() : OdDbDimensioned(OdDbKind::kLeader, "LEADER") {}
    int numVertices() const { return static_cast<int>(m_vertices.size()); }
    // The index must lie in 0 to numVertices() - 1; it is not checked, and a negative one turns
    // into a huge unsigned value.
    const OdGePoint3d& vertexAt(int i) const { return m_vertices[static_cast<std::size_t>(i)]; }
    bool hasArrowHead() const { return m_arrow; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    std::vector<OdGePoint3d> m_vertices;
    bool m_arrow = true;
};

// TOLERANCE: a feature control frame.
class OdDbFcf : public OdDbDimensioned {
public:
    OdDbFcf() : OdDbDimensioned(OdDbKind::kFcf, "TOLERANCE") {}
    const OdGePoint3d& location() const { return m_location; }
    const std::string& text() const { return m_text; }

protected:
    bool ReadGroup(const tDxfGroup& g, std::string& fault) override;

private:
    OdGePoint3d m_location;
    std::string m_text;
};
