/*
 * Looks after the stored strings of a family: it recalculates a picked family from its master,
 * hides vertices at a chainage and cuts a family back at its start or end. Hiding and cutting walk
 * the chain of first children from a named string, clear m_active on the vertices concerned and
 * write the lists back, so hidden vertices stay in the data. Those two work on a file the caller
 * has opened, while stringsRecalcFamily opens and closes its own.
 */
#include "string_family_upkeep.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_vertex_utils.h"
#include "strings_chain.h"
#include "strings_family_file.h"

namespace {

constexpr char kPrompt[] = "Indicate near string to recalculate (Escape to cancel)";

bool IsChainageString(const STR_HEADER& header) {
    return std::strncmp(header.name, "CHG_", 4) == 0;
}

// Cuts one string of the family back to its new start (end 0) or end
// (end 1); true when a vertex was made inactive.
bool CutString(const STR_HEADER& header, UI_LIST& vertices, double a, double b, int end) {
    const bool chainageString = IsChainageString(header);
    bool hidden = false;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false)) {
        // A vertex that hangs from no parent vertex goes by its own chainage:
        // its unset parent chainage would lie before every start.
        const bool hangs = std::fabs(v->m_vertexRef - kNoVertexRef) > coreTolerance(kNoVertexRef);
        const double along = hangs ? v->m_vertexRef : v->m_chainage;
        bool cut = false;
        // End 0 cuts what lies before b, end 1 what lies after a. A chainage string keeps a vertex
        // on the limit and the others lose it: with b at 50, a chainage string's vertex at 50
        // stays, while an offset string's is hidden and a new one is added at 50 below.
        if (end == 0)
            cut = chainageString ? v->m_chainage < b - coreTolerance(b) : along <= b + coreTolerance(b);
        else
            cut = chainageString ? v->m_chainage > a + coreTolerance(a) : along >= a - coreTolerance(a);
        if (cut) {
            v->m_active = 0;
            hidden = true;
        }
    }
    if (chainageString)
        return hidden;
    // The others get a vertex at the new end, which the recalculation places.
    if (end == 0) {
        auto* first = static_cast<CVertexEle*>(vertices.First());
        if (first != nullptr && !first->m_active)
            first = first->Next(false);
        auto* added = first != nullptr ? new CVertexEle(first) : new CVertexEle;
        // The vertex copied from may have been hidden just above, so the flag is set again.
        added->m_active = 1;
        added->m_chainage = b;
        // The new vertex hangs from the parent at the same chainage as its own.
        added->m_vertexRef = b;
        vertices.Add(added);
    } else {
        auto* last = static_cast<CVertexEle*>(vertices.Last());
        if (last != nullptr && !last->m_active)
            last = last->Previous();
        // Added only when the new end lies beyond the last vertex taken here: with that one at 40
        // and a at 45, a copy goes in at 45. An empty list gets no vertex at this end, whereas the
        // start case makes one from nothing.
        if (last != nullptr && a > last->m_chainage + coreTolerance(last->m_chainage)) {
            auto* added = new CVertexEle(last);
            added->m_chainage = a;
            added->m_vertexRef = a;
            vertices.Add(added);
        }
    }
    return hidden;
}

}  // namespace

// Gives 1 only when the master was found and its header written back; a pick that yields nothing,
// a file that does not open or a missing master gives 0.
int stringsRecalcFamily() {
    char name[kStringNameSize + 1] = "";
    char path[PATH_MAX] = "";
    int index = 0;
    if (dbfGetWorkString(kPrompt, name, path, index, 0) == 0)
        return 0;
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return 0;
    dbfResetStringFile(file, path);
    // The climb to the master ends where a damaged file links back.
    const std::string master = stringsMasterName(name, file);
    STR_HEADER header{};
    int result = 0;
    if (!master.empty() && dbfGetStringHeader(master.c_str(), &header, file) != 0) {
        // The header goes back with master set before the banks are refreshed, the same order in
        // which stringsMoveFamilyBy works.
        header.master = 1;
        dbfAddStringHeader(&header, file, path);
        stringsRefreshBanks(file, master.c_str());
        result = 1;
    }
    stringsCloseFamilyFile();
    return result;
}

int stringsHideAtChainage(FILE* file, const char* name, double chainage) {
    stringsWalkChain(file, name, StringLink::FirstChild, [&](const STR_HEADER&, std::uint32_t position) {
        UI_LIST vertices(dbfStringCompareFunc);
        if (!dbfGetStringData(position, &vertices, 0, 0, file))
            return true;
        // Either chainage counts, so hiding at 25 takes the vertex at 25 and also child vertices
        // hung from 25 on their parent. The comparison is exact, so the chainage has to be passed
        // just as it is stored.
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            if (v->m_vertexRef == chainage || v->m_chainage == chainage)
                v->m_active = 0;
        dbfAddStringData(position, &vertices, 0, file);
        return true;
    });
    // The result is 1 whether or not a vertex matched.
    return 1;
}

bool stringsTruncateFamily(FILE* file, const char* name, double a, double b, int end) {
    // An unset range (both 0) and an empty or reversed one are turned away before any string is
    // read: a and b both at 50 change nothing.
    if ((std::fabs(a) <= 1e-12 && std::fabs(b) <= 1e-12) || a >= b - coreTolerance(b))
        return false;
    bool hidden = false;
    stringsWalkChain(file, name, StringLink::FirstChild,
                     [&](const STR_HEADER& header, std::uint32_t position) {
                         UI_LIST vertices(dbfStringCompareFunc);
                         if (!dbfGetStringData(position, &vertices, 0, 0, file))
                             return true;
                         // CutString stands first so that it runs for each string read; the other
                         // way round, the || would skip it once hidden was true.
                         hidden = CutString(header, vertices, a, b, end) || hidden;
                         if (hidden)
                             dbfAddStringData(position, &vertices, 0, file);
                         return true;
                     });
    return hidden;
}
