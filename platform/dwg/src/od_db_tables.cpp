/*
 * Fills table records, multiline styles and layouts from DXF groups handed over one at a time, in
 * file order. What a code means depends on the groups before it: m_xdataApp, m_subclass and the
 * last multiline element carry that state between calls. The derived table records take the codes
 * they know and pass the rest to the symbol table record's reader.
 */
#include "platform/dwg/od_db_tables.h"

#include <strings.h>

#include <cmath>

// Once a 1001 has named an application, codes 2 and 70 no longer reach the name and flags. The
// first non-empty handle wins, so a later 5 or 105 cannot replace it.
void OdDbSymbolTableRecord::ReadGroup(const tDxfGroup& g) {
    if (g.code == 1001)
        m_xdataApp = std::string(g.text);
    else if (g.code == 2 && m_xdataApp.empty())
        m_name = std::string(g.text);
    else if (g.code == 70 && m_xdataApp.empty())
        m_flags = static_cast<int>(g.integer);
    else if ((g.code == 5 || g.code == 105) && m_handle.empty())
        m_handle = std::string(g.text);
}

void OdDbLinetypeTableRecord::ReadGroup(const tDxfGroup& g) {
    if (g.code == 3)
        m_description = std::string(g.text);
    else
        OdDbSymbolTableRecord::ReadGroup(g);
}

void OdDbLayerTableRecord::ReadGroup(const tDxfGroup& g) {
    if (g.code == 62)
        m_color = static_cast<int>(g.integer);
    else if (g.code == 6)
        m_linetype = std::string(g.text);
    else if (g.code == 370)
        m_lineWeight = static_cast<std::int16_t>(g.integer);
    else
        OdDbSymbolTableRecord::ReadGroup(g);
}

// Codes 1000 and 1071 count only after a 1001 of "ACAD"; under another application they fall
// through to the base reader, which ignores them.
void OdDbTextStyleTableRecord::ReadGroup(const tDxfGroup& g) {
    if (g.code == 3 && m_xdataApp.empty())
        m_file = std::string(g.text);
    else if (g.code == 1000 && m_xdataApp == "ACAD")
        m_typeface = std::string(g.text);
    else if (g.code == 1071 && m_xdataApp == "ACAD")
        m_fontFlags = g.integer;
    else
        OdDbSymbolTableRecord::ReadGroup(g);
}

void OdDbViewportTableRecord::ReadGroup(const tDxfGroup& g) {
    // The file holds degrees and m_twist holds radians: 90 becomes about 1.5708.
    if (g.code == 51)
        m_twist = g.real * 3.14159265358979323846 / 180.0;
    else
        OdDbSymbolTableRecord::ReadGroup(g);
}

void OdDbDimStyleTableRecord::ReadGroup(const tDxfGroup& g) {
    // 70 and 2 are held back from m_data because the base reader takes them as flags and name.
    // Codes from 1000 up skip it too, so a 1001 reaches the base and closes this branch.
    if (g.code < 1000 && m_xdataApp.empty() && g.code != 70 && g.code != 2 &&
        m_data.SetByCode(g.code, g.real, g.integer))
        return;
    OdDbSymbolTableRecord::ReadGroup(g);
}

bool OdDbBlockTableRecord::isLayout() const {
    // Compares the first 12 characters without regard to case, so "*PAPER_SPACE0" counts as a
    // layout as well as "*Paper_Space".
    return strncasecmp(m_name.c_str(), "*Model_Space", 12) == 0 ||
           strncasecmp(m_name.c_str(), "*Paper_Space", 12) == 0;
}

void OdDbMlineStyle::ReadGroup(const tDxfGroup& g) {
    // A multiline has at most 16 elements; a 62 before the first element is the fill's.
    constexpr std::size_t kMostElements = 16;
    switch (g.code) {
        case 5:
            handle = std::string(g.text);
            break;
        case 2:
            name = std::string(g.text);
            break;
        case 70:
            flags = static_cast<int>(g.integer);
            break;
        case 49:
            // A 49 opens an element at that offset; the 62 and 6 that follow it change the newest
            // element, so the order of groups matters.
            if (elements.size() < kMostElements)
                elements.push_back({g.real, {}, "BYLAYER"});
            break;
        case 62:
            if (!elements.empty())
                elements.back().color.setColorIndex(static_cast<int>(g.integer));
            break;
        case 6:
            if (!elements.empty())
                elements.back().linetype = std::string(g.text);
            break;
        default:
            break;
    }
}

void OdDbLayout::ReadGroup(const tDxfGroup& g) {
    // Plot settings and layout use the same codes for different things, so the last 100 decides
    // how a group is read. Groups before the first marker are dropped.
    if (g.code == 100) {
        m_subclass = std::string(g.text);
        return;
    }
    if (m_subclass == "AcDbPlotSettings") {
        if (g.code == 44)
            m_paperWidth = g.real;
        else if (g.code == 45)
            m_paperHeight = g.real;
        return;
    }
    if (m_subclass != "AcDbLayout")
        return;
    switch (g.code) {
        case 1:
            m_name = std::string(g.text);
            break;
        case 10:
            m_limMin.x = g.real;
            break;
        case 20:
            m_limMin.y = g.real;
            break;
        case 11:
            m_limMax.x = g.real;
            break;
        case 21:
            m_limMax.y = g.real;
            break;
        case 14:
            m_extMin.x = g.real;
            break;
        case 24:
            m_extMin.y = g.real;
            break;
        case 34:
            m_extMin.z = g.real;
            break;
        case 15:
            m_extMax.x = g.real;
            break;
        case 25:
            m_extMax.y = g.real;
            break;
        case 35:
            m_extMax.z = g.real;
            break;
        case 330:
            m_block = std::string(g.text);
            break;
        default:
            break;
    }
}
