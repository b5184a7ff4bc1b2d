// The template strings hung below the shoulders, vertex by vertex along each
// shoulder, and the template indexes of the shoulder's vertices.

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "shell/design_section.h"
#include "strings/road_strings.h"
#include "strings/template_strings.h"

namespace {

constexpr const char* kProgressText = "Applying the Road Template...please wait";

// The point a shoulder vertex hangs from: its place moved back across the
// string by its offset.
PNT_2D_record parentPoint(CVertexEle& vertex) {
    return dbfOffsetCoord(&vertex, vertex.m_chainage, -vertex.m_offset, vertex.m_chainage, -vertex.m_offset,
                          vertex.m_code, vertex.m_angle, false);
}

// A vertex never placed gives no direction.
bool placed(const CVertexEle& vertex) {
    return std::fabs(vertex.m_x) > 1e-12 || std::fabs(vertex.m_y) > 1e-12;
}

PNT_2D_record mirrored(const PNT_2D_record& through, const PNT_2D_record& other) {
    return {2 * through.x - other.x, 2 * through.y - other.y};
}

// A shoulder's vertices one storage block at a time, each vertex once: a
// block read alone also brings the lone vertex of the block after it.
class tShoulderBlocks {
public:
    tShoulderBlocks(std::uint32_t position, FILE* file) : m_position(position), m_file(file) {}

    // The next block's vertices appended to the window; false at the string's end.
    bool ReadInto(UI_LIST& window) {
        for (;;) {
            UI_LIST block(dbfStringCompareFunc);
            if (dbfGetStringData(m_position, &block, 0, ++m_block, m_file) == 0)
                return false;
            bool any = false;
            while (auto* vertex = static_cast<CVertexEle*>(block.First())) {
                block.Subtract(vertex);
                if (m_any && dbfCompareChainages(vertex->m_chainage, m_last) <= 0) {
                    delete vertex;
                    continue;
                }
                m_last = vertex->m_chainage;
                m_any = any = true;
                window.Add(nullptr, vertex);
            }
            if (any)
                return true;
        }
    }

private:
    std::uint32_t m_position;
    FILE* m_file;
    int m_block = 0;
    double m_last = 0;
    bool m_any = false;
};

// A vertex of the window and the point it hangs from, once its neighbours
// on both sides are known.
struct tHung {
    CVertexEle* vertex;
    PNT_2D_record parent{};
    bool known = false;
};

// Every vertex of the shoulder gets its template, its section square to the
// chord between its real neighbours' parent points, whichever block they are
// stored in. Held: a block and the two vertices before it; a vertex is
// treated once the parent point after it is known, a parent point once the
// vertices either side of it are read.
void applyAlongShoulder(CStringTemplateApplier& applier, int side, std::uint32_t position, int total,
                        FILE* file) {
    // Only read meanwhile: the blocks read once are kept from block to block.
    const CStringsFilePass pass(file);
    tShoulderBlocks blocks(position, file);
    UI_LIST window(dbfStringCompareFunc);
    bool ended = !blocks.ReadInto(window);
    if (window.Count() == 0) {
        ErrorMessage("Cannot Apply the Template because no Shoulder strings exists");
        return;
    }
    std::vector<tHung> hung;  // the window's vertices, the first ones carried with their parent points
    PNT_2D_record before{};   // the parent point of the vertex before the window
    bool beforePlaced = false;
    int done = 0;
    for (;;) {
        std::size_t carried = hung.size();
        std::vector<tHung> kept = std::move(hung);
        hung.clear();
        for (auto* v = static_cast<CVertexEle*>(window.First()); v != nullptr; v = v->Next(false))
            hung.push_back({v});
        for (std::size_t i = 0; i < carried && i < hung.size(); ++i)
            if (kept[i].vertex == hung[i].vertex)
                hung[i] = kept[i];
        for (std::size_t i = 0; i < hung.size(); ++i)
            if (!hung[i].known && (i + 1 < hung.size() || ended)) {
                hung[i].parent = parentPoint(*hung[i].vertex);
                hung[i].known = true;
            }

        std::size_t i = 0;
        bool skipped = false;  // the rest of the block after a vertex without neighbours
        for (; i < hung.size() && (i + 1 < hung.size() ? hung[i + 1].known : ended); ++i, ++done) {
            const bool hasBefore = i > 0 ? placed(*hung[i - 1].vertex) : beforePlaced;
            const bool hasAfter = i + 1 < hung.size() && placed(*hung[i + 1].vertex);
            if (!skipped && !hasBefore && !hasAfter) {
                char text[64];
                std::snprintf(text, sizeof text, "No connections for %.lf", hung[i].vertex->m_chainage);
                ErrorMessage(text);
                skipped = true;
            }
            if (skipped)
                continue;
            const PNT_2D_record& parent = hung[i].parent;
            const PNT_2D_record previous = i > 0 ? hung[i - 1].parent : before;
            const PNT_2D_record next = hasAfter ? hung[i + 1].parent : mirrored(parent, previous);
            applier.Apply(side, *hung[i].vertex, hasBefore ? previous : mirrored(parent, next), parent, next);
        }
        dbfDispGraph(done, total, kProgressText);
        if (ended)
            break;

        // The treated vertices let go of, the parent point of the last one kept.
        if (i > 0) {
            before = hung[i - 1].parent;
            beforePlaced = placed(*hung[i - 1].vertex);
        }
        UI_ELEMENT* keepFrom = i < hung.size() ? hung[i].vertex : nullptr;
        while (UI_ELEMENT* first = window.First()) {
            if (first == keepFrom)
                break;
            window.Subtract(first);
            delete first;
        }
        hung.erase(hung.begin(), hung.begin() + static_cast<std::ptrdiff_t>(i));
        ended = !blocks.ReadInto(window);
    }
    dbfDispGraph(0, 0, "");
}

}  // namespace

void roadAssignTemplateIndexes(INI_LIST& design, UI_LIST& vertices) {
    struct Row {
        double chainage;
        int index;
    };
    std::vector<Row> rows;
    roadReadDesignSection(&design, "SuperElevation_Template", INT_MAX, [&](int, const char* text) {
        char field[64];
        coreGetField(text, "", field, sizeof field, 1, ',');
        char* end = nullptr;
        const double chainage = std::strtod(field, &end);
        if (end == field || !std::isfinite(chainage))
            return;  // a row without its chainage places no template
        char name[kTemplateNameLength + 1];
        coreGetField(text, "", name, sizeof name, 2, ',');
        rows.push_back({dbfRoundChg(chainage), dbfGetTemplateIndex(name)});
    });
    if (rows.empty())
        return;
    std::size_t row = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
        const double chainage = dbfRoundChg(v->m_chainage);
        while (row + 1 < rows.size() && chainage >= rows[row + 1].chainage)
            ++row;
        if (chainage < rows[0].chainage)
            v->m_carried = v->m_code == 'i' ? rows[0].index : 0;
        else
            v->m_carried = rows[row].index;
    }
}

void CRoadStrings::ApplyStringTemplate(INI_LIST& design, FILE* file) {
    for (int side = 0; side < 2; ++side) {
        m_toe[side].Destroy();
        m_bank[side].Destroy();
        m_compulsoryEnd[side].Destroy();
    }
    for (SlotLists* lists :
         {&m_leftInterCompulsory, &m_rightInterCompulsory, &m_leftInterBank, &m_rightInterBank})
        for (UI_LIST& list : *lists)
            list.Destroy();
    m_leftCompulsoryOn = m_rightCompulsoryOn = m_leftBankOn = m_rightBankOn = {};
    CStringTemplateApplier applier(*this);

    for (int side = 0; side < 2; ++side) {
        const tTemplateStringSide& names = roadTemplateStringSide(side);
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(names.shoulder, &header, file);
        if (position == 0)
            continue;
        coreStrncpy(names.firstChild ? header.child1 : header.child2, names.compulsory, sizeof header.child1);
        dbfAddStringHeader(&header, file, "");
        int total = 0;
        {
            UI_LIST vertices(dbfStringCompareFunc);
            if (dbfGetStringData(position, &vertices, 0, 0, file) == 0 || vertices.Count() == 0)
                continue;
            dbfDeleteChildren(&header, file, "");
            roadAssignTemplateIndexes(design, vertices);
            if (dbfAddStringData(position, &vertices, 0, file) == 0)
                continue;
            total = vertices.Count();
        }
        applyAlongShoulder(applier, side, position, total, file);
        roadWriteTemplateStrings(*this, side, file);
    }
}

void RoadApplyTemplateHook(FILE* file) {
    char path[512] = {};
    dbfFileName(path, "des", 32, 0);
    if (path[0] == '\0' || !coreFileExist(path))
        return;
    CRoadStrings strings;
    strings.ApplyStringTemplate(*dbfGetDesFile(), file);
}
