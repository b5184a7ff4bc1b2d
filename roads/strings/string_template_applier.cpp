// One shoulder vertex's template applied across the road, and the finished
// section turned into one vertex of each template string of its side.

#include <cmath>
#include <cstring>

#include "core/axis_transform.h"
#include "database/road/ground_sections.h"
#include "database/road/road_templates.h"
#include "database/strings/string_records.h"
#include "database/strings/xsection.h"
#include "shell/setting_list.h"
#include "strings/road_strings.h"
#include "strings/template_strings.h"

namespace {

const tTemplateStringSide kSides[2] = {
    {"L_SHOULDER", "L_COMP", "L_BANK", "L_TOE", -100, -99, true},
    {"R_SHOULDER", "R_COMP", "R_BANK", "R_TOE", 100, 99, false},
};

constexpr double kReach = 100;   // the ground section either side of the parent point
constexpr double kSearch = 200;  // reaches every line that can cross it
// An offset that comes out as 0 is stored as this, so that a string never
// lies on its parent.
constexpr float kLeastOffset = 0.0001f;

bool isZero(double value) {
    return std::fabs(value) <= 1e-12;
}

// The compulsory points the application puts in: a row of zeros (what a
// file without rows reads as) adds none.
int compulsoryPoints(const TEMPLATE& tpl, int side) {
    const TEMPDET& range = tpl.ranges[side == 0 ? kLeftCompulsoryRange : kRightCompulsoryRange];
    int points = 0;
    for (int i = range.first; i >= 0 && i < range.first + range.count && i < kTemplateTableSize; ++i)
        if (tpl.points[i].horizontal != 0 || tpl.points[i].vertical != 0)
            ++points;
    return points;
}

// The extra value holds the index; anything no index can be gives none.
int templateIndexOf(const CVertexEle& vertex) {
    const double index = std::round(vertex.m_carried);
    return std::fabs(index) < 32768 ? static_cast<int>(index) : 0;
}

double settledSlope(double slope) {
    return std::fabs(slope) <= 1e-12 ? 1e-6 : slope;
}

// A vertex of a template string at the shoulder vertex's chainage, its offset
// and height from the point before it in the section.
CVertexEle* madeVertex(const CVertexEle& shoulder, const SECTMEM& point, const SECTMEM& from,
                       float zeroOffset) {
    auto* vertex = new CVertexEle();
    vertex->m_chainage = shoulder.m_chainage;
    vertex->m_vertexRef = shoulder.m_chainage;
    const double offset = point.offset - from.offset;
    vertex->m_offset = isZero(offset) ? zeroOffset : static_cast<float>(offset);
    vertex->m_heightChange = static_cast<float>(point.elevation - from.elevation);
    return vertex;
}

}  // namespace

const tTemplateStringSide& roadTemplateStringSide(int side) {
    return kSides[side == 0 ? 0 : 1];
}

CStringTemplateApplier::CStringTemplateApplier(CRoadStrings& strings)
    : m_strings(strings), m_surface(static_cast<unsigned short>(roadJobLayer("Terrain", "StrBaseSurf", 1))) {
    m_fromCentreLine = SettingList::Job("Areas", "Batter").Int(1, 1);
    const SettingList slopes = SettingList::Job("Areas", "Slopes");
    const SettingList lengths = SettingList::Job("Areas", "MinOffs");
    const double fallback[4] = {1.5, 2.0, 1.5, 2.0};
    for (int i = 0; i < 4; ++i) {
        m_slopes[i] = slopes.Double(i + 1, fallback[i]);
        m_lengths[i] = lengths.Double(i + 1, 0.0);
    }
}

bool CStringTemplateApplier::Load(int index) {
    if (index == m_loadedIndex)
        return m_loaded;
    m_loadedIndex = index;
    char name[kTemplateNameLength + 1] = {};
    dbfGetTemplName(index, name);
    // The record is filled only with what the file holds: nothing of the
    // template before may stay in it.
    std::memset(static_cast<void*>(m_strings.m_template.get()), 0, sizeof(TEMPLATE));
    m_loaded = name[0] != '\0' && dbfRoadLoadTemplate(name, *m_strings.m_template) != 0;
    return m_loaded;
}

// The project's batter settings for the cases the template has no additions
// for, as the area runs take them: limits from the centre line, a length
// from the shoulder counted on from the design's outer point.
XAREA CStringTemplateApplier::Batters(int side, const XSECTION& design) const {
    XAREA area{};
    area.applyTemplate = 1;
    area.leftBatter = side == 0 ? 1 : 0;
    area.rightBatter = side == 0 ? 0 : 1;
    area.removeExtensions = 1;
    area.mode = kSectionAsIs;
    auto limit = [&](int i) {
        const double length = m_lengths[i];
        if (m_fromCentreLine != 0 || isZero(length))
            return length;
        return i < 2 ? length - design.points[0].offset : length + design.points[design.count - 1].offset;
    };
    area.leftCutSlope = settledSlope(m_slopes[0]);
    area.leftFillSlope = settledSlope(m_slopes[1]);
    area.rightCutSlope = settledSlope(m_slopes[2]);
    area.rightFillSlope = settledSlope(m_slopes[3]);
    area.leftCutLimit = limit(0);
    area.leftFillLimit = limit(1);
    area.rightCutLimit = limit(2);
    area.rightFillLimit = limit(3);
    return area;
}

bool CStringTemplateApplier::Apply(int side, const CVertexEle& vertex, const PNT_2D_record& previous,
                                   const PNT_2D_record& parent, const PNT_2D_record& next) {
    if (!Load(templateIndexOf(vertex)))
        return false;
    double frame[5][5] = {};
    frame[0][2] = previous.y;
    frame[0][3] = previous.x;
    frame[1][2] = parent.y;
    frame[1][3] = parent.x;
    frame[2][2] = next.y;
    frame[2][3] = next.x;
    coreTranParam(frame);
    XSECTION ground{};
    ground.capacity = kSectionCapacity;
    dbfSectionFromLines(parent.y, parent.x, kSearch, -kReach, kReach, 0, m_surface, 0, frame, &ground,
                        nullptr, 1);

    // The shoulder at its offset and level, the parent point at 0 on the
    // shoulder's crossfall.
    XSECTION design{};
    design.capacity = kSectionCapacity;
    design.chainage = vertex.m_chainage;
    const double centre = vertex.m_z - std::fabs(vertex.m_offset) * vertex.m_grade / 100.0;
    dbfAddOffsetElevation(vertex.m_offset, vertex.m_z, 0, roadTemplateStringSide(side).shoulderCode, &design);
    dbfAddOffsetElevation(0, centre, 0, 0, &design);

    XAREA area = Batters(side, design);
    PNT_2D_record ends{};
    // A failed application still leaves the section as far as it was built.
    roadCalcPricks(&area, m_strings.m_template.get(), &ground, &design, ends);
    return Convert(side, vertex, design);
}

// Points are counted from the side's outer end inwards: the toe b (0), the
// point just inside it e (1), the shoulder d and the compulsory part's end a,
// as many points outward from d as the side's compulsory table put in.
bool CStringTemplateApplier::Convert(int side, const CVertexEle& vertex, const XSECTION& design) {
    const int count = design.count;
    auto at = [&](int k) -> const SECTMEM& { return design.points[side == 0 ? k : count - 1 - k]; };
    int d = -1;
    for (int k = 0; k < count && d < 0; ++k)
        if (at(k).code == roadTemplateStringSide(side).shoulderCode)
            d = k;
    const int a = d - compulsoryPoints(*m_strings.m_template, side);
    // Without a point beyond the compulsory part there is no toe to hang.
    if (d < 0 || a < 1)
        return false;

    const float outward = side == 0 ? -kLeastOffset : kLeastOffset;
    CVertexEle* toe = madeVertex(vertex, at(0), at(1), outward);
    toe->m_code = 'z';
    toe->m_grade = static_cast<float>((at(1).elevation - at(0).elevation) * 100.0 /
                                      (std::fabs(at(0).offset - at(1).offset) + 1e-21));
    m_strings.m_toe[side].Add(nullptr, toe);
    m_strings.m_bank[side].Add(nullptr, madeVertex(vertex, at(1), at(a), outward));
    m_strings.m_compulsoryEnd[side].Add(nullptr, madeVertex(vertex, at(a), at(d), outward));

    // Intermediate points, numbered outward; a string that had no vertex in
    // the section before starts a new piece.
    auto intermediates = [&](CRoadStrings::SlotLists& lists, CRoadStrings::SlotFlags& on, int from, int to) {
        int number = 0;
        for (int k = from - 1; k > to && number < CRoadStrings::kSlotCount; --k, ++number) {
            CVertexEle* point = madeVertex(vertex, at(k), at(k + 1), -outward);
            point->m_gap = on[number] ? 0 : 1;
            on[number] = 1;
            lists[number].Add(nullptr, point);
        }
        for (; number < CRoadStrings::kSlotCount; ++number)
            on[number] = 0;
    };
    intermediates(side == 0 ? m_strings.m_leftInterCompulsory : m_strings.m_rightInterCompulsory,
                  side == 0 ? m_strings.m_leftCompulsoryOn : m_strings.m_rightCompulsoryOn, d, a);
    intermediates(side == 0 ? m_strings.m_leftInterBank : m_strings.m_rightInterBank,
                  side == 0 ? m_strings.m_leftBankOn : m_strings.m_rightBankOn, a, 1);
    return true;
}
