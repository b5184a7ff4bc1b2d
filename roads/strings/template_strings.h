#pragma once
// The template strings below a shoulder string: the names of each side's
// strings, the template indexes of the shoulder's vertices, one vertex's
// template applied across the road and turned into a vertex of each of the
// side's strings, and the strings written below the shoulder.

#include <cstdint>
#include <cstdio>

#include "core/geometry_records.h"
#include "earthworks/template_application.h"

class CRoadStrings;
class CVertexEle;
class INI_LIST;
class UI_LIST;

struct tTemplateStringSide {
    const char* shoulder;
    const char* compulsory;  // the end of the compulsory part; numbered: its intermediate points
    const char* bank;        // the point just inside the toe; numbered: the points before it
    const char* toe;
    signed char shoulderCode;  // the shoulder point's code in a design section
    signed char toeKind;       // the toe string's kind byte
    bool firstChild;           // the side's strings hang in the first child slot
};
// side 0 left, 1 right.
const tTemplateStringSide& roadTemplateStringSide(int side);

// Template indexes into the vertices' extra values from the design file's
// SuperElevation_Template rows (chainage and template name, in chainage
// order); nothing changes without the section.
void roadAssignTemplateIndexes(INI_LIST& design, UI_LIST& vertices);

// One run's settings and the template it read last: a template is read again
// only when the vertex's index differs from the one before, and a template
// that could not be read is not asked for again until then.
class CStringTemplateApplier {
public:
    explicit CStringTemplateApplier(CRoadStrings& strings);

    // The vertex's template applied on a ground section through parent,
    // square to the chord between the neighbours' parent points; the
    // finished section added to the side's lists. False when the vertex gives
    // no vertices (no template, or a section without its shoulder or toe).
    bool Apply(int side, const CVertexEle& vertex, const PNT_2D_record& previous, const PNT_2D_record& parent,
               const PNT_2D_record& next);

private:
    bool Load(int index);
    XAREA Batters(int side, const XSECTION& design) const;
    bool Convert(int side, const CVertexEle& vertex, const XSECTION& design);

    CRoadStrings& m_strings;
    unsigned short m_surface;
    int m_fromCentreLine;
    double m_slopes[4];   // left cut, left fill, right cut, right fill
    double m_lengths[4];  // minimum bank lengths, in the same order
    int m_loadedIndex = -1;
    bool m_loaded = false;
};

// The side's strings from its lists, below its shoulder: intermediate
// compulsory strings, the compulsory end, intermediate bank strings, the
// bank and the toe; a list of fewer than two vertices is not written.
void roadWriteTemplateStrings(CRoadStrings& strings, int side, FILE* file);
