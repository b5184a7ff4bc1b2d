#include "strings_to_dtm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "core/file_functions.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "settings_runners.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kPointNameLength = static_cast<int>(sizeof SURVCOORD::name) - 1;

std::string NameOf(const char (&field)[32]) {
    return {field, strnlen(field, sizeof field)};
}

int Digits(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// The vertex of the parent a child vertex hangs on, by the chainage match of
// dbfBinarySearch (three decimals, truncated; active vertices only), the
// positions taken once so that each look-up bisects instead of walking the
// list.
class CParentVertices {
public:
    explicit CParentVertices(const UI_LIST* parent) {
        if (parent == nullptr)
            return;
        m_vertices.reserve(static_cast<std::size_t>(parent->Count()));
        m_keys.reserve(static_cast<std::size_t>(parent->Count()));
        for (UI_ELEMENT* e = parent->First(); e != nullptr; e = e->Next()) {
            m_vertices.push_back(static_cast<CVertexEle*>(e));
            m_keys.push_back(Truncated(m_vertices.back()->m_chainage));
        }
    }
    const CVertexEle* First() const { return m_vertices.empty() ? nullptr : m_vertices.front(); }
    // The active vertex at the chainage, null when none.
    const CVertexEle* At(double chainage) const {
        // dbfBinarySearch finds nothing in a list of fewer than two.
        if (m_vertices.size() < 2)
            return nullptr;
        const double key = Truncated(chainage);
        const auto before = [](double value, double k) { return value < k - Tol(value); };
        for (auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key, before); it != m_keys.end(); ++it) {
            if (key < *it - Tol(*it))
                break;
            const CVertexEle* v = m_vertices[static_cast<std::size_t>(it - m_keys.begin())];
            if (v->m_active != 0)
                return v;
        }
        return nullptr;
    }

private:
    static double Truncated(double chainage) { return std::floor(chainage * 1000.0) / 1000.0; }
    static double Tol(double value) { return std::fabs(value) * 1e-12 + 1e-12; }

    std::vector<CVertexEle*> m_vertices;
    std::vector<double> m_keys;  // their chainages truncated
};

void Join(std::uint32_t a, std::uint32_t b, int lineKind) {
    if (a != 0 && b != 0)
        dbfAddLine(a, b, lineKind, 0);
}

// One string converted; its children follow with recurse. met holds the
// strings converted so far, so that a damaged file whose children lead back
// to a string already converted ends there.
void AddString(const char* name, UI_LIST* parent, FILE* file, int recurse, std::set<std::string>& met) {
    if (!met.insert(name).second)
        return;
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return;
    // References are only those this conversion makes.
    int count = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
        v->m_pointRef = 0;
        count += v->m_active != 0 ? 1 : 0;
    }
    auto* first = static_cast<CVertexEle*>(vertices.First());
    if (first == nullptr)
        return;
    const StringSettings& s = terrainFamilies().strings;
    STR_HEADER above{};
    // Whether it is the master matters only when the master is left out.
    const bool excluded = s.excludeTopLevel != 0 && dbfGetParentHeader(name, &above, file) == 0;
    if (!excluded) {
        const CParentVertices parents(parent);
        const std::string head = NameOf(header.name);
        first->m_pointRef =
            first->MakeDTMPoint(stringsDtmPointName(head.c_str(), 1, count).c_str(), s.destinationSurface);
        // A string starting part-way along its parent is joined where it
        // hangs; one without parent chainages to the parent's start.
        if (const CVertexEle* p =
                first->m_vertexRef == kNoVertexRef ? parents.First() : parents.At(first->m_vertexRef))
            Join(first->m_pointRef, p->m_pointRef, s.lineType);
        int number = 1;
        CVertexEle* previous = first;
        for (CVertexEle* v = first->Next(false); v != nullptr; v = v->Next(false)) {
            v->m_pointRef = v->MakeDTMPoint(stringsDtmPointName(head.c_str(), ++number, count).c_str(),
                                            s.destinationSurface);
            Join(v->m_pointRef, previous->m_pointRef, s.lineType);
            if (parent != nullptr)
                if (const CVertexEle* p = parents.At(v->m_vertexRef))
                    Join(v->m_pointRef, p->m_pointRef, s.lineType);
            previous = v;
        }
        if (dbfIsStringClosed(file) != 0 && previous != first)
            Join(previous->m_pointRef, first->m_pointRef, s.lineType);
    }
    if (recurse == 0)
        return;
    for (const std::string& child : {NameOf(header.child1), NameOf(header.child2)})
        if (!child.empty())
            AddString(child.c_str(), &vertices, file, recurse, met);
}

int Warn(const char* text, const char* caption) {
    MessageBox(terrainMainWindow(), text, caption, MB_OK | MB_ICONWARNING);
    return 0;
}

}  // namespace

std::string stringsDtmPointName(const char* name, int number, int count) {
    const int digits = Digits(std::max(number, count));
    const std::size_t room = static_cast<std::size_t>(std::max(0, kPointNameLength - digits));
    std::string made(name, strnlen(name, room));
    made += std::to_string(number);
    return made.substr(0, static_cast<std::size_t>(kPointNameLength));
}

bool stringsClearSurface(std::uint16_t surface) {
    // Removals go bucket after bucket over the whole database.
    const CBulkBucketWrites bulk;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, nullptr);
    bool asked = false;
    while (ref != 0) {
        if (dbfCheckSurface(rec.surface, surface) == 0) {
            ref = dbfNextCoord(rec, ref);
            continue;
        }
        if (!asked) {
            asked = true;
            if (MessageBox(
                    terrainMainWindow(),
                    "The destination surface already contains points.\nDo you want to clear the surface?",
                    "Clear surface", MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
        }
        // The removal hands on the point that now stands where the removed one was.
        ref = dbfRemCoordGrabNext(ref, rec);
    }
    return asked;
}

int stringsAddToDtm(const char* name, UI_LIST* parent, FILE* file, int recurse) {
    // Each line stores both its ends, which turns back and forth between the
    // buckets of a string and of its parent.
    const CBulkBucketWrites bulk;
    // Only read here: the family's blocks are read once, not at every string.
    const CStringsFilePass pass(file);
    std::set<std::string> met;
    AddString(name, parent, file, recurse, met);
    return 1;
}

int stringsToDtm() {
    char name[kStringNameSize] = {};
    char path[MAX_PATH] = {};
    int index = 0;
    if (dbfGetWorkString("Indicate near vertex of string to convert (Escape to cancel)", name, path, index,
                         1) == 0)
        return Warn("No nearby string was found.", "No strings");
    if (terrainConvStrDtmDialog(name) == 0 || coreFileExist(path) == 0)
        return 0;
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return 0;
    const StringSettings& s = terrainFamilies().strings;
    STR_HEADER parent{}, own{};
    // An excluded master without children to go on to leaves nothing to
    // convert: its surface is not offered for clearing either.
    const bool childless =
        dbfGetStringHeader(name, &own, file) == 0 || (own.child1[0] == '\0' && own.child2[0] == '\0');
    if (dbfGetParentHeader(name, &parent, file) == 0 && s.excludeTopLevel != 0 &&
        (s.recurseChildren == 0 || childless)) {
        stringsCloseFamilyFile();
        return Warn("No strings pass the set requirements.", "Nothing to do!");
    }
    stringsClearSurface(s.destinationSurface);
    // The wait cursor while the points are made.
    dbfDispStatus(nullptr, 4);
    const int result = stringsAddToDtm(name, nullptr, file, s.recurseChildren);
    dbfDispStatus(nullptr, 5);
    stringsCloseFamilyFile();
    return result;
}
