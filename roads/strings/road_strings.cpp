// The builder's lists and the operations on the main and pivot strings.

#include "strings/road_strings.h"

#include "database/road/road_templates.h"
#include "database/strings/strings_file.h"

CRoadStrings::CRoadStrings()
    : m_mainElements(dbfStringCompareFunc),
      m_leftVertical(dbfStringCompareFunc),
      m_rightVertical(dbfStringCompareFunc),
      m_template(std::make_unique<TEMPLATE>()) {
    for (int side = 0; side < 2; ++side) {
        m_toe[side] = UI_LIST(dbfStringCompareFunc);
        m_bank[side] = UI_LIST(dbfStringCompareFunc);
        m_compulsoryEnd[side] = UI_LIST(dbfStringCompareFunc);
    }
    for (SlotLists* lists : {&m_leftInterCompulsory, &m_rightInterCompulsory, &m_leftInterBank, &m_rightInterBank,
                             &m_rightMedian, &m_leftMedian})
        for (UI_LIST& list : *lists)
            list = UI_LIST(dbfStringCompareFunc);
}

CRoadStrings::~CRoadStrings() = default;

void CRoadStrings::RebuildMainString(INI_LIST&) {}

void CRoadStrings::RebuildInterGapRoads(INI_LIST&) {}

void CRoadStrings::ReadMainElements(INI_LIST&) {}

void CRoadStrings::ReadVerticalList(INI_LIST&, int) {}

void CRoadStrings::VerticesAlongElements(UI_LIST&) const {}

void CRoadStrings::ApplyLevels(UI_LIST&, int) {}

void CRoadStrings::ApplyPivotOffsets(INI_LIST&, UI_LIST&, int) const {}

void RoadStringsAlongElements(UI_LIST*, UI_LIST*, int) {}
