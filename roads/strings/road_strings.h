#pragma once
// The road as a family of terrain strings in the road's strings file: the
// hidden main string along the horizontal alignment, the carriageway pivots
// with the vertical levels, and below them the shoulder, median and template
// strings. One builder per operation, made on the stack and let go after it.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/ui_list.h"

class INI_LIST;
struct TEMPLATE;
struct CrossfallBreak;

// The family's string names.
inline constexpr const char* kMainStringName = "M_STRING";
inline constexpr const char* kLeftPivotName = "M_LPIVOT";
inline constexpr const char* kRightPivotName = "M_RPIVOT";

class CRoadStrings {
public:
    // Strings of each intermediate kind a side holds.
    static constexpr int kSlotCount = 99;
    using SlotLists = std::array<UI_LIST, kSlotCount>;
    using SlotFlags = std::array<std::uint8_t, kSlotCount>;

    CRoadStrings();
    ~CRoadStrings();
    CRoadStrings(const CRoadStrings&) = delete;
    CRoadStrings& operator=(const CRoadStrings&) = delete;

    // The main string and the pivots written afresh from the design file;
    // the shoulders after them when the road has some.
    void RebuildMainString(INI_LIST& design);
    // The main strings of the roads the design file's gaps name, each road
    // made current for its rebuild (a road not open saved straight away);
    // the current road given back after.
    void RebuildInterGapRoads(INI_LIST& design);

    // The shoulder and median strings from the edge data: elements the edge
    // control's list, records its crossfall breaks (recordCount of them).
    void BuildShoulderStrings(INI_LIST& design, UI_LIST* elements, CrossfallBreak* records, int recordCount,
                              int showPivots);
    // The shoulders built again from a fresh edge control; 1 when the road's
    // design file exists.
    int RebuildShoulders();

    // The template strings of both shoulders, down to the batter toe.
    void ApplyStringTemplate(INI_LIST& design, FILE* file);

    // The steps the three share.
    // The main element list from HorizontalElements and the PI lines.
    void ReadMainElements(INI_LIST& design);
    // side 0 left (LeftVertAlignment), 1 right (RightVertAlignment).
    void ReadVerticalList(INI_LIST& design, int side);
    // Vertices along the main element list into target, at the builder's
    // straight and curve intervals.
    void VerticesAlongElements(UI_LIST& target) const;
    // Levels of target's vertices from side's vertical list, also as their
    // height changes from the main string.
    void ApplyLevels(UI_LIST& target, int side);
    // A dual road's pivot offsets of side from SuperElevation_Width, and the
    // vertices moved across the string to them.
    void ApplyPivotOffsets(INI_LIST& design, UI_LIST& target, int side) const;

    // Owned lists, all kept in chainage order.
    UI_LIST m_mainElements;
    UI_LIST m_leftVertical;
    UI_LIST m_rightVertical;
    UI_LIST m_toe[2];
    UI_LIST m_bank[2];
    UI_LIST m_compulsoryEnd[2];
    SlotLists m_leftInterCompulsory;
    SlotLists m_rightInterCompulsory;
    SlotLists m_leftInterBank;
    SlotLists m_rightInterBank;
    SlotLists m_rightMedian;
    SlotLists m_leftMedian;
    // Whether each slot's string took a vertex in the section before.
    SlotFlags m_leftBankOn{};
    SlotFlags m_rightBankOn{};
    SlotFlags m_leftCompulsoryOn{};
    SlotFlags m_rightCompulsoryOn{};
    SlotFlags m_leftMedianOn{};
    SlotFlags m_rightMedianOn{};
    std::int32_t m_straightInterval = 10;
    std::int32_t m_curveInterval = 5;
    // Held apart: a template's tables are too large for the stack the
    // builder lives on.
    std::unique_ptr<TEMPLATE> m_template;
};

// Vertices along elements into target at one interval for straights and
// curves alike; nothing unless both lists exist and elements has two.
void RoadStringsAlongElements(UI_LIST* target, UI_LIST* elements, int interval);

// The apply-template and features hooks of the strings file's recalculation.
void RoadApplyTemplateHook(FILE* file);
void RoadFeaturesHook(FILE* file);
// What the features hook relays the road's string intersections to, to be
// fitted again on the road's design file; set at load by the intersections,
// which come after this module.
using tStringIntersectionRelay = void (*)(INI_LIST& design);
void roadSetStringIntersectionRelay(tStringIntersectionRelay relay);
