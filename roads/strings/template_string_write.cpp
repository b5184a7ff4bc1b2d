// The template strings of one side written below its shoulder, each with a
// fresh header naming its children, the shoulder's links set to them.

#include <cstdio>
#include <string>

#include "core/string_functions.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "strings/road_strings.h"
#include "strings/template_strings.h"

namespace {

// The last intermediate string written: a slot more holds the one that
// would name it as its parent's child.
constexpr int kLastWrittenSlot = CRoadStrings::kSlotCount - 2;

bool written(const UI_LIST& vertices) {
    return vertices.Count() >= 2;
}

std::string numbered(const char* base, int number) {
    char name[sizeof STR_HEADER::name];
    std::snprintf(name, sizeof name, "%s%d", base, number);
    return name;
}

// The child goes into the side's slot.
void link(STR_HEADER& header, const tTemplateStringSide& side, const std::string& child) {
    char* slot = side.firstChild ? header.child1 : header.child2;
    coreStrncpy(slot, child.c_str(), sizeof header.child1);
}

void linkOther(STR_HEADER& header, const tTemplateStringSide& side, const std::string& child) {
    char* slot = side.firstChild ? header.child2 : header.child1;
    coreStrncpy(slot, child.c_str(), sizeof header.child1);
}

bool writeString(const std::string& name, const tTemplateStringSide& side, const std::string& child,
                 signed char kind, UI_LIST& vertices, FILE* file) {
    STR_HEADER header;
    dbfInitHeader(header);
    coreStrncpy(header.name, name.c_str(), sizeof header.name);
    if (!child.empty())
        link(header, side, child);
    header.carried2 = static_cast<std::uint8_t>(kind);
    const std::uint32_t position = dbfAddStringHeader(&header, file, "");
    return position != 0 && dbfAddStringData(position, &vertices, 0, file) != 0;
}

// Numbers 0 on, each naming the next as its child when that one is written;
// the last vertex of each ends its piece.
void writeChain(CRoadStrings::SlotLists& lists, const char* base, const tTemplateStringSide& side,
                FILE* file) {
    for (int number = 0; number <= kLastWrittenSlot; ++number) {
        if (!written(lists[number]))
            continue;
        static_cast<CVertexEle*>(lists[number].Last())->m_gap = 1;
        const bool nextWritten = number + 1 <= kLastWrittenSlot && written(lists[number + 1]);
        writeString(numbered(base, number), side, nextWritten ? numbered(base, number + 1) : std::string(), 0,
                    lists[number], file);
    }
}

// A header read back and given its other child.
void addOtherChild(const char* name, const tTemplateStringSide& side, const std::string& child, FILE* file,
                   bool visible) {
    STR_HEADER header;
    if (dbfGetStringHeader(name, &header, file) == 0)
        return;
    if (visible) {
        link(header, side, side.compulsory);
        header.master = 1;
    }
    linkOther(header, side, child);
    dbfAddStringHeader(&header, file, "");
}

}  // namespace

void roadWriteTemplateStrings(CRoadStrings& strings, int sideNumber, FILE* file) {
    const tTemplateStringSide& side = roadTemplateStringSide(sideNumber);
    const bool left = sideNumber == 0;
    CRoadStrings::SlotLists& compulsory =
        left ? strings.m_leftInterCompulsory : strings.m_rightInterCompulsory;
    CRoadStrings::SlotLists& bank = left ? strings.m_leftInterBank : strings.m_rightInterBank;

    writeChain(compulsory, side.compulsory, side, file);
    addOtherChild(side.shoulder, side, written(compulsory[0]) ? numbered(side.compulsory, 0) : std::string(),
                  file, true);
    if (written(strings.m_compulsoryEnd[sideNumber]))
        writeString(side.compulsory, side, side.bank, 0, strings.m_compulsoryEnd[sideNumber], file);
    writeChain(bank, side.bank, side, file);
    if (written(bank[0]))
        addOtherChild(side.compulsory, side, numbered(side.bank, 0), file, false);
    if (written(strings.m_bank[sideNumber]))
        writeString(side.bank, side, side.toe, 98, strings.m_bank[sideNumber], file);
    if (written(strings.m_toe[sideNumber]))
        writeString(side.toe, side, std::string(), side.toeKind, strings.m_toe[sideNumber], file);

    // The side is done: its vertices need not be held while the other is treated.
    for (UI_LIST* list :
         {&strings.m_toe[sideNumber], &strings.m_bank[sideNumber], &strings.m_compulsoryEnd[sideNumber]})
        list->Destroy();
    for (CRoadStrings::SlotLists* lists : {&compulsory, &bank})
        for (UI_LIST& list : *lists)
            list.Destroy();
}
