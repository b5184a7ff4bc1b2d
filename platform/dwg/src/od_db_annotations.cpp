/*
 * Fills text, dimension, leader and tolerance entities from DXF groups handed over one at a time.
 * Each ReadGroup takes the codes its class knows and passes the rest to its base class, so a
 * derived class can give a code its own meaning first. A result of true means the group was
 * consumed, and a value that can't be accepted is reported through the fault string. Dimensioned
 * entities also collect style overrides from extended data, which getDimstyleData later lays over
 * a copy of the named style.
 */
#include "platform/dwg/od_db_annotations.h"

#include <cmath>

namespace {
// Radians per degree: angles arrive in degrees and are kept in radians, so 90 becomes 1.5708.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
}

// Takes the value both as a real and as an integer, and the code decides which one counts. An
// unlisted code returns false and changes nothing.
bool OdDbDimStyleData::SetByCode(int code, double real, std::int64_t integer) {
    switch (code) {
        case 176:
            dimclrd = static_cast<int>(integer);
            return true;
        case 178:
            dimclrt = static_cast<int>(integer);
            return true;
        case 173:
            dimsah = integer != 0;
            return true;
        case 41:
            dimasz = real;
            return true;
        case 40:
            dimscale = real;
            return true;
        case 42:
            dimexo = real;
            return true;
        case 44:
            dimexe = real;
            return true;
        case 140:
            dimtxt = real;
            return true;
        case 271:
            dimdec = static_cast<int>(integer);
            return true;
        case 179:
            dimadec = static_cast<int>(integer);
            return true;
        case 277:
            dimlunit = static_cast<int>(integer);
            return true;
        default:
            return false;
    }
}

bool OdDbText::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10)) {
        // A point arrives as separate groups for x, y and z, so each call fills in one component
        // and leaves the others alone.
        Coordinate(m_position, g, 10);
        return true;
    }
    if (IsCoordinate(g.code, 11)) {
        Coordinate(m_alignment, g, 11);
        return true;
    }
    switch (g.code) {
        case 40:
            m_height = g.real;
            return true;
        case 50:
            m_rotation = g.real * kDegree;
            return true;
        case 41:
            m_widthFactor = g.real;
            return true;
        case 1:
            m_text = std::string(g.text);
            return true;
        case 7:
            m_style = std::string(g.text);
            return true;
        case 72:
            m_horizontal = static_cast<int>(g.integer);
            return true;
        case 70:
            m_flags = static_cast<int>(g.integer);
            return true;
        default:
            break;
    }
    // The code for the vertical alignment depends on the class, so it can't be a case label in the
    // switch above.
    if (g.code == VerticalCode()) {
        m_vertical = static_cast<int>(g.integer);
        return true;
    }
    // Whichever of 73 and 74 is not the vertical code is accepted and ignored: if VerticalCode()
    // gives 74, a 73 has no effect.
    return g.code == 73 || g.code == 74;
}

// Only the tag is handled here. Height, position and the value itself go on to OdDbText.
bool OdDbAttribute::ReadGroup(const tDxfGroup& g, std::string& fault) {
    if (g.code == 2) {
        m_tag = std::string(g.text);
        return true;
    }
    return OdDbText::ReadGroup(g, fault);
}

// The prompt is taken here, the tag one level down in OdDbAttribute, and the rest in OdDbText.
bool OdDbAttributeDefinition::ReadGroup(const tDxfGroup& g, std::string& fault) {
    if (g.code == 3) {
        m_prompt = std::string(g.text);
        return true;
    }
    return OdDbAttribute::ReadGroup(g, fault);
}

bool OdDbMText::ReadGroup(const tDxfGroup& g, std::string&) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_location, g, 10);
        return true;
    }
    if (IsCoordinate(g.code, 11)) {
        // Coordinate works on a point while the direction is a vector, so the vector is copied out
        // and back. Starting from the present value keeps the x of group 11 when the y of group 21
        // arrives.
        OdGePoint3d p{m_direction.x, m_direction.y, m_direction.z};
        Coordinate(p, g, 11);
        m_direction = {p.x, p.y, p.z};
        m_hasDirection = true;
        return true;
    }
    switch (g.code) {
        case 40:
            m_height = g.real;
            return true;
        case 41:
            m_width = g.real;
            return true;
        case 71:
            m_attachment = static_cast<int>(g.integer);
            return true;
        case 50:
            m_rotation = g.real * kDegree;
            return true;
        case 44:
            m_spacing = g.real;
            return true;
        case 7:
            m_style = std::string(g.text);
            return true;
        // The text comes in chunks of group 3 followed by the last one in group 1.
        case 3:
            // Chunks are appended in the order they arrive; assigning here or in group 1 would
            // lose the earlier ones.
            m_contents += g.text;
            return true;
        case 1:
            m_contents += g.text;
            return true;
        default:
            return false;
    }
}

// A direction vector wins over the angle of group 50, whichever came first in the file. Direction
// 0, 1 gives pi/2.
double OdDbMText::rotation() const {
    return m_hasDirection ? std::atan2(m_direction.y, m_direction.x) : m_rotation;
}

// Reads the overrides as a small state machine. Within ACAD's extended data, the string DSTYLE
// starts the list, then pairs of a code and a value follow until the closing brace. m_inStyle and
// m_pendingCode carry the position from one call to the next, so groups must come in file order.
bool OdDbDimensioned::ReadGroup(const tDxfGroup& g, std::string&) {
    // Group 3 names the style only outside extended data, hence the test for an empty application
    // name.
    if (g.code == 3 && XdataApp().empty()) {
        m_styleName = std::string(g.text);
        return true;
    }
    if (g.code < 1000 || XdataApp() != "ACAD")
        return false;
    if (g.code == 1000) {
        // A string other than DSTYLE also ends the list, so data of another kind is not taken for
        // overrides.
        m_inStyle = std::string_view(g.text) == "DSTYLE";
        return true;
    }
    // Other data of ACAD is consumed but not kept.
    if (!m_inStyle)
        return true;
    if (g.code == 1002) {
        if (g.text == "}")
            m_inStyle = false;
        return true;
    }
    // With no code pending, a 1070 is the code of the next override; with one pending, it is a
    // value. So 1070 = 271 followed by 1070 = 2 sets code 271 to 2.
    if (m_pendingCode < 0 && g.code == 1070) {
        m_pendingCode = static_cast<int>(g.integer);
        return true;
    }
    if (m_pendingCode >= 0) {
        // Both forms of the value are kept, because only SetByCode knows which one the code needs.
        m_overrides.push_back({m_pendingCode, g.real, g.integer});
        m_pendingCode = -1;
    }
    return true;
}

// The shared style is left as it is. Overrides are applied in file order, so the last one for a
// code wins, and codes that SetByCode does not know have no effect.
OdDbDimStyleData OdDbDimensioned::getDimstyleData(const OdDbDimStyleData& style) const {
    OdDbDimStyleData data = style;
    for (const Override& o : m_overrides)
        data.SetByCode(o.code, o.real, o.integer);
    return data;
}

// The kind sits in the low three bits and the higher bits are flags: 160 & 7 is 0, a rotated
// dimension. Both 6 and 7 give an ordinate dimension.
OdDbKind OdDbDimension::KindOfType(int type) {
    switch (type & 7) {
        case 0:
            return OdDbKind::kRotatedDimension;
        case 1:
            return OdDbKind::kAlignedDimension;
        case 2:
            return OdDbKind::k2LineAngularDimension;
        case 3:
            return OdDbKind::kDiametricDimension;
        case 4:
            return OdDbKind::kRadialDimension;
        case 5:
            return OdDbKind::k3PointAngularDimension;
        default:
            return OdDbKind::kOrdinateDimension;
    }
}

bool OdDbDimension::ReadGroup(const tDxfGroup& g, std::string& fault) {
    for (int code : {10, 11, 13, 14, 15, 16})
        if (IsCoordinate(g.code, code)) {
            // Slot turns the base code into an index of m_p, so the codes in the loop must be ones
            // it maps.
            Coordinate(m_p[Slot(code)], g, code);
            return true;
        }
    switch (g.code) {
        case 1:
            m_text = std::string(g.text);
            return true;
        case 42:
            m_measurement = g.real;
            return true;
        case 50:
            m_rotation = g.real * kDegree;
            return true;
        case 70:
            // Bit 64 matters only for ordinate dimensions. For the other kinds the cast gives null
            // and the group is just consumed: 70 is 64 + 6, an ordinate dimension with the flag
            // set.
            if (auto* ordinate = dynamic_cast<OdDbOrdinateDimension*>(this))
                ordinate->SetXType((g.integer & 64) != 0);
            return true;
        default:
            // The style name in group 3 and the extended data are handled by the base class.
            return OdDbDimensioned::ReadGroup(g, fault);
    }
}

bool OdDbLeader::ReadGroup(const tDxfGroup& g, std::string& fault) {
    switch (g.code) {
        case 71:
            m_arrow = g.integer != 0;
            return true;
        case 76:
            // The announced count is checked but not stored; the vertices grow with each group 10
            // instead.
            if (g.integer < 0 || g.integer > 100000)
                fault = "leader vertex count " + std::to_string(g.integer) + " out of range";
            return true;
        case 10:
            // Each x starts a new vertex, with y and z at 0 until their groups arrive, so a
            // missing z leaves it in the plane.
            m_vertices.push_back({g.real, 0, 0});
            return true;
        case 20:
        case 30:
            // A y or z belongs to the latest vertex. Without one, back() on the empty list would
            // be undefined, so this becomes a fault. The result is still true, because the group
            // was recognised.
            if (m_vertices.empty()) {
                fault = "leader vertex value before its x";
                return true;
            }
            (g.code == 20 ? m_vertices.back().y : m_vertices.back().z) = g.real;
            return true;
        default:
            return OdDbDimensioned::ReadGroup(g, fault);
    }
}

// Groups other than the location and the text reach OdDbDimensioned, so a tolerance frame gets its
// style name and overrides the same way a dimension does.
bool OdDbFcf::ReadGroup(const tDxfGroup& g, std::string& fault) {
    if (IsCoordinate(g.code, 10)) {
        Coordinate(m_location, g, 10);
        return true;
    }
    if (g.code == 1) {
        m_text = std::string(g.text);
        return true;
    }
    return OdDbDimensioned::ReadGroup(g, fault);
}
