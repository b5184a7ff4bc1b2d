/*
 * Sorts each group of an entity to the derived class or to the common properties. The derived
 * ReadGroup is asked first, and what it refuses is matched against layer, colour, handle and the
 * like. Subclass, application name and the embedded flag carry over between groups, so file order
 * matters.
 */
#include "platform/dwg/od_db_entity.h"

bool OdDbEntity::Read(const tDxfGroup& g, std::string& fault) {
    // From here groups are swallowed until a 1001 starts the extended data.
    if (g.code == 101) {
        m_embedded = true;
        return true;
    }
    if (g.code == 1001) {
        m_xdataApp = std::string(g.text);
        m_embedded = false;
    }
    if (m_embedded)
        return true;
    if (g.code == 100 && m_xdataApp.empty()) {
        m_subclass = std::string(g.text);
        return true;
    }
    if (g.code < 1000 && ReadGroup(g, fault))
        return fault.empty();
    if (!fault.empty())
        return false;
    if (g.code >= 1000) {
        // Extended data is offered to the derived class, but its refusal is no fault.
        ReadGroup(g, fault);
        return fault.empty();
    }
    switch (g.code) {
        case 8:
            m_layer = std::string(g.text);
            break;
        case 6:
            m_linetype = std::string(g.text);
            break;
        case 62:
            m_color.setColorIndex(static_cast<int>(g.integer));
            break;
        case 420:
            m_color.setTrueColor(static_cast<std::uint32_t>(g.integer));
            break;
        case 370:
            m_lineWeight = static_cast<std::int16_t>(g.integer);
            break;
        case 210:
        case 220:
        case 230: {
            OdGePoint3d p{m_normal.x, m_normal.y, m_normal.z};
            Coordinate(p, g, 210);
            m_normal = {p.x, p.y, p.z};
            break;
        }
        case 67:
            m_paperSpace = g.integer != 0;
            break;
        case 5:
            m_handle = std::string(g.text);
            break;
        case 330:
            // The first 330 wins; later ones do not replace the owner.
            if (m_owner.empty())
                m_owner = std::string(g.text);
            break;
        default:
            break;
    }
    return true;
}
