// The builder's lists and the rebuilds of the main and pivot strings.

#include "strings/road_strings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_templates.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "strings/string_steps.h"

namespace {

constexpr int kLeftPivotCode = -101;
constexpr int kRightPivotCode = 101;
constexpr int kMaxRoad = 250;

void Name(char (&field)[32], const char* name) {
    std::snprintf(field, sizeof field, "%s", name);
}

// The header of the string, or a fresh one under its name.
std::uint32_t HeaderOf(const char* name, STR_HEADER& header) {
    const std::uint32_t position = dbfGetStringHeader(name, &header, nullptr);
    if (position == 0) {
        dbfInitHeader(header);
        Name(header.name, name);
    }
    return position;
}

bool Exists(const char* name) {
    STR_HEADER header;
    return dbfGetStringHeader(name, &header, nullptr) != 0;
}

bool Write(STR_HEADER& header, UI_LIST& vertices) {
    const std::uint32_t position = dbfAddStringHeader(&header, nullptr, dbfRoadStringsPath());
    return position != 0 && dbfAddStringData(position, &vertices, 0, nullptr) != 0;
}

// The road of an InterGaps key: "Range" and a signed number of up to five
// characters; 0 for any other key.
int GapRoad(const char* key) {
    while (*key == ' ' || *key == '\t')
        ++key;
    if (std::strncmp(key, "Range", 5) != 0)
        return 0;
    std::string number(key + 5);
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
        number.pop_back();
    std::size_t digits = number.empty() || (number[0] != '-' && number[0] != '+') ? 0 : 1;
    if (number.size() > 5 || digits == number.size())
        return 0;
    for (std::size_t i = digits; i < number.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(number[i])))
            return 0;
    const int road = std::abs(std::atoi(number.c_str()));
    return road >= 1 && road <= kMaxRoad ? road : 0;
}

// The saved and work files of the current road.
struct GapRoadFiles {
    char strings[MAX_PATH] = {};
    char sections[MAX_PATH] = {};
    char stringsWork[MAX_PATH] = {};
    char sectionsWork[MAX_PATH] = {};

    GapRoadFiles() {
        dbfFileName(strings, "str", 32, 0);
        dbfFileName(sections, "sec", 32, 0);
        dbfFileName(stringsWork, "sbk", 32, 1);
        dbfFileName(sectionsWork, "rbk", 32, 1);
    }
    bool AnyWork() const { return coreFileExist(stringsWork) != 0 || coreFileExist(sectionsWork) != 0; }
    // The saved files into the work files; false, with none left, when one
    // cannot be copied.
    bool Take() const {
        for (const auto& [from, to] : {std::pair{strings, stringsWork}, std::pair{sections, sectionsWork}})
            if (coreFileExist(from) != 0 && coreFileCopy(from, to) == 0) {
                Drop();
                return false;
            }
        return true;
    }
    // The rebuilt strings saved; the work files kept when they cannot be.
    void PutBack() const {
        if (coreFileExist(stringsWork) != 0 && coreFileCopy(stringsWork, strings) == 0)
            return;
        Drop();
    }
    void Drop() const {
        for (const char* work : {stringsWork, sectionsWork})
            if (coreFileExist(work) != 0)
                coreFileDelete(work);
    }
};

}  // namespace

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

void CRoadStrings::RebuildMainString(INI_LIST& design) {
    ReadMainElements(design);
    STR_HEADER main;
    if (HeaderOf(kMainStringName, main) == 0) {
        main.carried1 = 0;  // code
        main.carried2 = 0;  // kind
    }
    // A family made now, or a road become dual, names its pivots.
    const bool dual = design.GetInt("Carriageways", "Dual", 0) != 0;
    // Hidden: nothing is derived from the main string when its family is
    // shown, and its plot line leaves it undrawn.
    main.master = 0;
    if (main.child1[0] == 0)
        Name(main.child1, kLeftPivotName);
    if (dual && main.child2[0] == 0)
        Name(main.child2, kRightPivotName);
    if (!Write(main, m_mainElements))
        return;
    roadShowString(kMainStringName, false);

    const std::string pivots[2] = {main.child1, main.child2};
    for (int side = 0; side < 2; ++side) {
        const std::string& name = pivots[side];
        if (name.empty())
            continue;
        ReadVerticalList(design, side);
        UI_LIST vertices(dbfStringCompareFunc);
        VerticesAlongElements(vertices);
        if (dual)
            ApplyPivotOffsets(design, vertices, side);
        ApplyLevels(vertices, side);
        STR_HEADER pivot;
        if (HeaderOf(name.c_str(), pivot) == 0)
            pivot.carried1 = static_cast<std::uint8_t>(static_cast<std::int8_t>(side == 1 ? kRightPivotCode
                                                                                          : kLeftPivotCode));
        pivot.master = 1;
        if (Write(pivot, vertices))
            roadShowString(name.c_str(), true);
    }

    if (Exists("R_SHOULDER"))
        RebuildShoulders();
    else if (Exists("R_TOE"))
        dbfSetApplyTemHook(RoadApplyTemplateHook);
}

void CRoadStrings::RebuildInterGapRoads(INI_LIST& design) {
    // Taken whole first: the design list is bound to each road in turn.
    std::set<int> roads;
    int header = 0, last = 0;
    if (design.GetSectionLimits("InterGaps", &header, &last))
        for (int i = header + 1; i <= last; ++i)
            if (INI_LINE* line = design.Get(i); line != nullptr && line->GetKey()[0] != '[')
                if (const int road = GapRoad(line->GetKey()); road != 0)
                    roads.insert(road);
    const int current = coreGetJobDefaultInt("Global", "RoadId", 1);
    const bool currentOpen = dbfRoadIsOpen() != 0;
    for (const int road : roads) {
        coreSetJobDefaultInt("Global", "RoadId", road);
        char path[MAX_PATH] = {};
        dbfFileName(path, "des", 32, 0);
        if (coreFileExist(path) == 0)
            continue;
        GapRoadFiles files;
        // A road not open is rebuilt in work files taken from its own and put
        // back after, or the rebuild would be lost and its half-made work files
        // offered for recovery when it is next opened. Work files a crash left
        // stay the ones worked on.
        const bool closed = !(currentOpen && road == current) && !files.AnyWork();
        if (closed && !files.Take())
            continue;
        if (dbfRoadOpen() != 0) {
            // The road's strings lie by its own chainage equations.
            dbfLoadChgEquations();
            CRoadStrings builder;
            builder.RebuildMainString(*dbfGetDesFile());
        }
        dbfRoadClose();
        if (closed)
            files.PutBack();
    }
    coreSetJobDefaultInt("Global", "RoadId", current);
    dbfGetDesFile();
    dbfLoadChgEquations();
}
