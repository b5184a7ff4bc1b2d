// The ground under the edited string and the family's cross section at the
// cursor, from the point database's surfaces.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/strings/cross_section_from_strings.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "string_cross_wnd.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"

namespace {

// The search value handed to dbfLongExtract, the same for the long section and the cross section.
constexpr double kSearch = 100;
// How far the cross section reaches from the reference vertex to a side; a section with both sides
// is 400 across.
constexpr double kHalfWidth = 200;

// Half a unit is left above and below the string: elevations from 10 to 14 give a range of 9.5 to
// 14.5. An empty list leaves the maximum below the minimum, for which AxisLabels returns nothing.
void ResetRange(UI_LIST* working, double& maximum, double& minimum) {
    maximum = -2147483647.0;
    minimum = 2147483647.0;
    for (auto* v = static_cast<CVertexEle*>(working->First()); v != nullptr; v = v->Next(true)) {
        maximum = std::max(maximum, v->m_z + 0.5);
        minimum = std::min(minimum, v->m_z - 0.5);
    }
}

// Asked without a message on every cursor move: the extraction has already
// told about a set's surface that is not valid, or offered to activate it.
bool SurfaceReady(int surface) {
    // The range is tested before the cast, because a number such as 65537 would wrap to surface 1
    // in an unsigned short.
    return surface >= 1 && surface <= kHighestSurface &&
           dbfActiveSurface(static_cast<unsigned short>(surface)) != 0;
}

}  // namespace

// Rebuilds every enabled set's ground line by extracting a profile under each pair of neighbouring
// working vertices and joining the profiles into one list per set. The elevation range is rebuilt
// on the way, so UpdateLayout has to run after this for its label interval and scroll size to
// match.
void CStringLSFrame::ExtractGroundLines() {
    m_extracting = true;
    for (int n = 0; n < kStringLSSets; ++n) {
        m_groundPens[n] = m_settings.ground[n].pen;
    }
    if (m_working) {
        // The range starts again from the string alone; otherwise ground from an earlier
        // extraction would go on stretching it.
        ResetRange(m_working.get(), m_maxElevation, m_minElevation);
    }
    dbfDispStatus("Displaying String Long Section: Please Wait", 4);
    // A set that finds no ground keeps a null line, which OnDraw skips.
    for (auto& line : m_groundLines) {
        line.reset();
    }
    // A set switched off leaves the cross section too; only enabled sets
    // are refilled there.
    for (int n = 0; n < kStringLSSets; ++n) {
        if (m_settings.ground[n].enabled == 0 && m_groundSections[n]) {
            m_groundSections[n]->Destroy();
        }
    }
    if (m_crossWnd != nullptr && m_crossWnd->m_hWnd != nullptr) {
        m_crossWnd->Invalidate();
    }
    // Each enabled set's surface is asked about once, not at every pair of
    // vertices: a set on a surface that is not valid, or that the user left
    // inactive, draws no ground line.
    bool usable[kStringLSSets] = {};
    if (m_working && m_working->First() != nullptr && m_working->First()->Next() != nullptr) {
        for (int n = 0; n < kStringLSSets; ++n) {
            const StringGroundLineSet& set = m_settings.ground[n];
            usable[n] = set.enabled != 0 && dbfValidSurface(static_cast<unsigned short>(set.surface)) != 0;
        }
    }
    CVertexEle* v = m_working ? static_cast<CVertexEle*>(m_working->First()) : nullptr;
    for (; v != nullptr && v->Next(true) != nullptr; v = v->Next(true)) {
        CVertexEle* w = v->Next(true);
        char prompt[64];
        std::snprintf(prompt, sizeof prompt, "Extracting from DTM: %.1f m", v->m_chainage);
        SetPrompt(prompt);
        // Two vertices at one place in plan have no length to take a profile along.
        if (tg_samepnt(v->m_x, v->m_y, w->m_x, w->m_y) != 0) {
            continue;
        }
        for (int n = 0; n < kStringLSSets; ++n) {
            const StringGroundLineSet& set = m_settings.ground[n];
            if (!usable[n]) {
                continue;
            }
            PNT_3D_record from{v->m_x, v->m_y, v->m_z};
            PNT_3D_record to{w->m_x, w->m_y, w->m_z};
            LongSection profile;
            dbfLongExtract(from, to, static_cast<unsigned short>(set.surface), kSearch, &profile);
            // The list is made at the first profile and then shared by all later pairs of
            // vertices.
            if (!m_groundLines[n]) {
                m_groundLines[n] = std::make_unique<UI_LIST>(dbfStringCompareFunc);
            }
            UI_LIST& line = *m_groundLines[n];
            // Counts the profile's points, including those skipped, so that 0 always means the
            // point under vertex v. For vertices at 0, 10 and 25 the second profile starts at
            // chainage 10, where the first one ended, and that repeated point is left out once the
            // line has points.
            int k = 0;
            for (LSECTION* p = profile.First(); p != nullptr; p = static_cast<LSECTION*>(p->Next()), ++k) {
                // Where the surface has no ground the profile says so; a
                // ground at datum 0 is ground like any other.
                if (p->code == kNoGroundCode || (k == 0 && line.Count() > 0)) {
                    continue;
                }
                auto* point = new CVertexEle;
                // Profile chainages count from v, so a point 4 along from a vertex at 10 lies at
                // 14.
                point->m_chainage = v->m_chainage + p->chainage;
                // The plan position is that of vertex v for every point of the profile; only the
                // chainage and elevation belong to the ground point itself.
                point->m_x = v->m_x;
                point->m_y = v->m_y;
                point->m_z = p->elevation + set.raise;
                line.Add(point);
                // The raise is already in m_z, so the range holds the line where it is drawn:
                // ground at 12.4 raised by 0.3 needs a maximum of at least 13.2.
                m_maxElevation = std::max(m_maxElevation, point->m_z + 0.5);
                m_minElevation = std::min(m_minElevation, point->m_z - 0.5);
            }
        }
    }
    SetPrompt("");
    dbfDispStatus(nullptr, 5);
    m_extracting = false;
}

// Returns a list the caller owns, or null when the file has no string of that name.
std::unique_ptr<UI_LIST> CStringLSFrame::ReadFamilyString(const char* name) const {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, m_file);
    if (position == 0) {
        return nullptr;
    }
    auto list = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    dbfGetStringData(position, list.get(), 1, 0, m_file);
    CVertexEle* previous = nullptr;
    for (auto* v = static_cast<CVertexEle*>(list->First()); v != nullptr; v = v->Next(true)) {
        if (previous != nullptr) {
            // Chainages are rebuilt from plan distances, each on the rebuilt one before it; the
            // first vertex keeps its own. From 100, a step of 3 by 4 gives 105.
            v->m_chainage = previous->m_chainage + std::hypot(v->m_x - previous->m_x, v->m_y - previous->m_y);
        }
        previous = v;
    }
    return list;
}

// Read from the file once and kept in m_family. An incomplete result is kept as well, so callers
// must test found, and the child names, before using the rest.
const StringLSFamily& CStringLSFrame::Family() {
    if (m_family) {
        return *m_family;
    }
    m_family = std::make_unique<StringLSFamily>();
    StringLSFamily& family = *m_family;
    STR_HEADER header{};
    family.mString = dbfGetStringHeader("M_STRING", &header, m_file) != 0;
    // Up the parent links to the master; a file whose links turn back on
    // themselves ends where they return.
    std::string master = m_name;
    // The set starts with the edited string's own name. With A below B and B below A, the climb
    // goes from A to B, meets A again, fails to insert it and stops with B as master.
    std::set<std::string> met{master};
    while (dbfGetParentHeader(master.c_str(), &header, m_file) != 0 && met.insert(header.name).second) {
        master = header.name;
    }
    // The header is read again by name, because the loop leaves in header whatever its last lookup
    // put there.
    family.found = dbfGetStringHeader(master.c_str(), &family.master, m_file) != 0;
    if (!family.found || family.master.child1[0] == '\0') {
        return family;
    }
    dbfGetStringHeader(family.master.child1, &family.firstChild, m_file);
    family.firstChildVertices = ReadFamilyString(family.master.child1);
    // When the first child has a string on one side only, the section is drawn to that side alone,
    // and the side has to be found from the data.
    const bool first = family.firstChild.child1[0] != '\0';
    const bool second = family.firstChild.child2[0] != '\0';
    if (first && !second) {
        std::unique_ptr<UI_LIST> below = ReadFamilyString(family.firstChild.child1);
        if (auto* v = below ? static_cast<CVertexEle*>(below->First()) : nullptr) {
            // The sign of the first vertex's offset decides: -3.5 gives the side -1, while zero or
            // more gives 1.
            family.side = v->m_offset < 0 ? -1 : 1;
        }
    }
    // The family's strings are loaded here so that UpdateCrossSection can pass them on at every
    // cursor move without loading them again.
    dbfReadStringFamily(family.mString ? "M_STRING" : family.master.child1, m_file, family.strings);
    return family;
}

void CStringLSFrame::UpdateCrossSection(double chainage) {
    // The flag stops a call that arrives while another is still filling m_cross, so every way out
    // below has to clear it.
    if (m_crossBusy || m_closing) {
        return;
    }
    m_crossBusy = true;
    const StringLSFamily& family = Family();
    if (!family.found) {
        m_crossBusy = false;
        return;
    }
    m_cross.count = 0;
    m_cross.capacity = kSectionCapacity;
    if (family.master.child1[0] != '\0') {
        // When the edited string is itself the first child, its working list is used, so the
        // section stands on the vertices as edited and not on the file's copy.
        UI_LIST* reference = std::strcmp(family.master.child1, m_name) == 0 ? m_working.get()
                                                                           : family.firstChildVertices.get();
        int found = 0;
        // An index below 0 means no vertex was found; the section then stays at the count of 0 set
        // above.
        const int index = reference != nullptr ? dbfBinarySearch(reference, chainage, found) : -1;
        auto* vertex = index >= 0 ? static_cast<CVertexEle*>(reference->Get(index)) : nullptr;
        if (vertex != nullptr) {
            PNT_2D_record left{};
            PNT_2D_record right{};
            const bool first = family.firstChild.child1[0] != '\0';
            const bool second = family.firstChild.child2[0] != '\0';
            // With children on both sides, or on neither, the section runs the full half width
            // each way.
            if (first == second) {
                left = dbfOffsetCoord(vertex, 0, -kHalfWidth, 0, -kHalfWidth, 0, 0, false);
                right = dbfOffsetCoord(vertex, 0, kHalfWidth, 0, kHalfWidth, 0, 0, false);
            } else {
                // With one side only, the section runs from the far end on that side to the vertex
                // itself.
                left = dbfOffsetCoord(vertex, 0, family.side * kHalfWidth, 0, family.side * kHalfWidth, 0, 0, true);
                right = PNT_2D_record{vertex->m_x, vertex->m_y};
            }
            PNT_3D_record start{left.x, left.y, 0};
            PNT_3D_record end{right.x, right.y, 0};
            dbfCrossFromFamily(&m_cross, chainage, family.mString ? "M_STRING" : family.master.child1, start,
                               PNT_2D_record{vertex->m_x, vertex->m_y}, end, family.strings, m_name,
                               m_working.get());
            // The extraction finds the heights of both ends itself.
            for (int n = 0; n < kStringLSSets; ++n) {
                GroundSectionLine& line = m_groundSectionLines[n];
                // A set turned off, or on a surface not in use, shows no
                // ground here, not the ground of the last section it was on for.
                if (m_settings.ground[n].enabled == 0 || !SurfaceReady(m_settings.ground[n].surface)) {
                    m_groundSections[n]->Destroy();
                    // Forgetting the line forces a new extraction when the set comes back, even if
                    // the section has not moved.
                    line.known = false;
                    continue;
                }
                const int surface = m_settings.ground[n].surface;
                // While the cursor stays with the same vertex the ends come out identical, so the
                // ground already extracted is kept and the slow step is skipped.
                if (line.known && line.surface == surface && line.x1 == start.x && line.y1 == start.y &&
                    line.x2 == end.x && line.y2 == end.y) {
                    continue;
                }
                m_groundSections[n]->Destroy();
                // Copies are passed, so start and end keep their values for the comparison and for
                // the next set.
                PNT_3D_record from = start;
                PNT_3D_record to = end;
                dbfLongExtract(from, to, static_cast<unsigned short>(surface), kSearch, m_groundSections[n].get());
                line = GroundSectionLine{true, start.x, start.y, end.x, end.y, surface};
            }
        }
    }
    m_crossBusy = false;
}

// The returned list belongs to the slot in m_overlays and is replaced when the slot's name
// changes, so callers must not hold on to it.
const UI_LIST* CStringLSFrame::OverlayString(int slot) {
    if (slot < 0 || slot >= kStringLSSets || !m_stored || !m_working || m_file == nullptr) {
        return nullptr;
    }
    const StringOverlaySlot& wanted = m_settings.overlay[slot];
    if (wanted.enabled == 0 || wanted.name.empty()) {
        return nullptr;
    }
    OverlayCopy& copy = m_overlays[slot];
    if (!copy.read || copy.name != wanted.name) {
        // Marked as read before the lookup, so a name that is not in the file is not searched for
        // again at each paint.
        copy.read = true;
        copy.name = wanted.name;
        copy.vertices.reset();
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader(wanted.name.c_str(), &header, m_file);
        if (position != 0) {
            auto overlay = std::make_unique<UI_LIST>(dbfStringCompareFunc);
            dbfGetStringData(position, overlay.get(), 1, 0, m_file);
            // Aligned once, against the lists as they are now; later calls return the same copy
            // for as long as read stays set and the name is unchanged.
            CLongSectionGraph::AlignOverlayString(*overlay, *m_stored, *m_working);
            copy.vertices = std::move(overlay);
        }
    }
    // An overlay left without vertices by the alignment is reported as none.
    return copy.vertices && copy.vertices->Count() > 0 ? copy.vertices.get() : nullptr;
}
