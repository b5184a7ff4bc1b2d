// The range picked in the CAD window: the vertices, the way round a ring in
// "Ambiguous range", the refusals in boxes.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_dialog_runners.h"
#include "string_range.h"
#include "string_range_select.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

constexpr const char* kFirstPrompt = "Indicate first vertex (Escape to cancel)";
constexpr const char* kSecondPrompt = "Indicate second vertex (Escape to cancel)";
// The size includes the terminating null; snprintf cuts longer prompts to fit.
constexpr std::size_t kPromptSize = 129;  // 128 characters

void MoveCursorTo(const CVertexEle& vertex) {
    // The CAD window's x runs east, the strings' x north.
    if (CCadWindow* cad = terrainState().cad)
        cad->gsSetCurrCoord(vertex.m_y, vertex.m_x);
}

// The choosing with the family file open; the caller closes it.
int ChooseRange(int operation, StringRange& range, int minimum, const char* second, UI_LIST& vertices) {
    FILE* file = stringsOpenFamilyFile(range.path);
    if (file == nullptr)
        return 0;
    stringsReadPlotStyle(range.name, file);
    STR_HEADER header{};
    // Position 0 means that the file has no such string.
    const std::uint32_t position = dbfGetStringHeader(range.name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return 0;
    const int count = vertices.Count();
    if (range.first < 0 || range.first >= count)
        return 0;
    // The pick reads the string block by block, where a vertex at a block's
    // end cannot be told to double back: read whole, it may be inactive.
    if (const auto* picked = static_cast<const CVertexEle*>(vertices.Get(range.first)); picked->m_active == 0)
        range.first = stringsNearestActiveVertex(vertices, picked->m_y, picked->m_x);
    // The search gives -1 when no vertex is active, which must not reach Get below.
    if (range.first < 0)
        return 0;
    const auto* first = static_cast<const CVertexEle*>(vertices.Get(range.first));
    MoveCursorTo(*first);
    // The kind is checked before the second pick, so the user is not asked for a vertex in vain.
    if (stringsCheckApplicable(*first, operation) == 0)
        return 0;
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return 0;
    for (;;) {
        double east = 0, north = 0;
        // Any result other than 0 ends the choice without a range.
        if (cad->gsGetPointFromUser(second, &east, &north) != 0)
            return 0;
        range.second = stringsNearestActiveVertex(vertices, east, north);
        if (range.second < 0)
            return 0;
        // Compared after both picks were brought to a vertex, so two different points near one
        // vertex count as the same and the question is repeated.
        if (range.second != range.first)
            break;
        MessageBox(terrainMainWindow(), "You've clicked on the same vertex as before. This is not allowed.",
                   "Same vertex", MB_OK);
    }
    MoveCursorTo(*static_cast<const CVertexEle*>(vertices.Get(range.second)));
    // On an open string the order of the indices settles the way: from 7 to 3 is not forward and
    // runs down the list.
    range.forward = range.first < range.second;
    range.ring = dbfIsStringClosed(file) != 0;
    if (range.ring) {
        // Option 1 keeps the way that stays within the list, option 0 takes the one across its
        // end. From 2 to 8, option 1 runs forward through 3 to 7, while option 0 runs backward
        // through 1 and 0 and on from the list's end down to 8.
        int option = 1;
        if (terrainStringRangeChoiceDialog(range.first, range.second, count, range.name, range.path,
                                           option) == 0)
            return 0;
        if (option == 0)
            range.forward = range.second < range.first;
    } else {
        dbfHighlightString(file, range.name, range.first, range.second, range.forward ? 1 : 0, 0);
    }
    // Counted once the way is settled, since on a ring the two ways differ in length. With a
    // minimum of 1 two neighbouring vertices are enough.
    const int segments = stringsRangeSegments(range.ring, range.forward, count, range.first, range.second);
    if (segments < minimum || segments >= count) {
        MessageBox(terrainMainWindow(), "The selected range does not contain sufficient vertices.",
                   "Insufficient range", MB_OK | MB_ICONERROR);
        return 0;
    }
    return 1;
}

}  // namespace

int stringsSelectRange(int operation, StringRange& range, int minimum, const char* firstPrompt,
                       const char* secondPrompt) {
    char first[kPromptSize], second[kPromptSize];
    std::snprintf(first, sizeof first, "%s", firstPrompt != nullptr ? firstPrompt : kFirstPrompt);
    std::snprintf(second, sizeof second, "%s", secondPrompt != nullptr ? secondPrompt : kSecondPrompt);
    // Clears what an earlier choice left in the caller's range before the pick fills in the name
    // and the first index.
    range = StringRange{};
    char path[kStringRangePathSize] = "";
    double distance = 0;
    if (dbfGetClosestString(first, true, false, range.name, path, range.first, distance) == 0)
        return 0;
    std::snprintf(range.path, sizeof range.path, "%s", path);
    UI_LIST vertices(dbfStringCompareFunc);
    const int chosen = ChooseRange(operation, range, minimum, second, vertices);
    // Closes the file whichever way ChooseRange ended. The vertices go too, so the range keeps
    // indices and no pointers, and a later step has to load the string again.
    stringsCloseFamilyFile();
    vertices.Destroy();
    return chosen;
}

int stringsCheckApplicable(const CVertexEle& first, int operation) {
    // An empty text is the sign that the operation may run; otherwise the box is shown and the
    // caller has to stop on 0.
    const std::string refusal = stringsApplicabilityRefusal(first, operation);
    if (refusal.empty())
        return 1;
    MessageBox(terrainMainWindow(), refusal.c_str(), "Inapplicable string", MB_OK | MB_ICONERROR);
    return 0;
}
