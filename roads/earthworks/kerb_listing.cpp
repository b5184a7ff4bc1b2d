/*
 * Measures the kerbs along a chainage range and totals their quantities for a report.
 * roadListKerbQuantities walks the square chainages; for each, roadAddKerbQuantities pairs the
 * section with the next square one, measures the run between matching hinges and adds length times
 * factor to the kerb's entries. Those entries are made by roadFindKerbQuantities when a kerb is
 * first met. Both walks share the database's chainage cursor, so the outer one has to restore its
 * place after each section.
 */
#include "earthworks/kerb_listing.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/road/kerb_group.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "earthworks/area_volume.h"
#include "templates/kerb_quantity.h"
#include "output/output_wnd.h"

namespace {

// The hinge codes in the order the runs are added, with the layer record's
// kerb position of each.
constexpr struct {
    // Positions follow layerKerbIndex: -100 and 100 are the left and right shoulders, at 0 and 2,
    // and -101 and 101 the left and right medians, at 1 and 3.
    int code;
    int position;
} kHinges[] = {{-100, 0}, {100, 2}, {-101, 1}, {101, 3}};

bool WithinStop(double chainage, double stop) {
    return chainage <= stop + coreTolerance(stop);
}

std::unique_ptr<XSECTION> EmptySection() {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    return section;
}

// The next square chainage after the one given (the ordinary walk, skew ones
// passed over), within stop; its record, or false.
bool NextSquare(double chainage, double stop, CHGBASE& record) {
    double at = chainage;
    // The walk goes on from the cursor, so the cursor is first put on the given chainage. This
    // moves it for the caller too.
    if (dbfFindChainage(at, 1) == 0 || at == kNoChainage)
        return false;
    for (;;) {
        const unsigned number = dbfNextChainage(at, 0);
        // A run stops at the range end even after skew sections.
        if (number == 0 || at == kNoChainage || !WithinStop(at, stop))
            return false;
        if (dbfGrabChg(number, &record) == 0)
            return false;
        if (record.skew == 0)
            return true;
    }
}

}  // namespace

// The length is the straight line between the two offset points, so a run on a curve is measured
// as its chord. On a straight road with sections 20 apart, offsets 5 and 5 give 20, and offsets 5
// and 8 give the root of 409, about 20.224.
double roadKerbRunLength(const CHGBASE& first, const CHGBASE& second, double offset1, double offset2) {
    // Records hold north in x and east in y; the survey functions take east first.
    double e1 = 0, n1 = 0, e2 = 0, n2 = 0;
    coreSurvPolar(first.y, first.x, dbfCalcXSectAngle(first, 0), offset1, e1, n1);
    coreSurvPolar(second.y, second.x, dbfCalcXSectAngle(second, 0), offset2, e2, n2);
    double distance = 0, direction = 0;
    coreSurvJoin(e1, n1, e2, n2, distance, direction);
    return distance;
}

// Returns the first of the kerb's entries, making them all on first use, or null when the kerb has
// no group or no quantity lines. One kerb's entries are added together, and roadAddKerbQuantities
// needs them side by side because it stops at the first entry of another kerb.
CKerbQuantity* roadFindKerbQuantities(UI_LIST& kerbLibraries, UI_LIST& quantities, int kerbIndex) {
    for (UI_ELEMENT* e = quantities.First(); e != nullptr; e = e->Next())
        if (static_cast<CKerbQuantity*>(e)->m_kerbIndex == kerbIndex)
            return static_cast<CKerbQuantity*>(e);
    CKerbGroup* group = dbfGetKerbGroup(&kerbLibraries, kerbIndex);
    if (group == nullptr)
        return nullptr;
    CKerbQuantity* first = nullptr;
    std::string line;
    for (int n = 0; group->GetKerbQuantity(kerbIndex, n, line); ++n) {
        auto* quantity = new CKerbQuantity(kerbIndex, line);
        quantities.Add(quantity);
        if (first == nullptr)
            first = quantity;
    }
    return first;
}

void roadAddKerbQuantities(UI_LIST& kerbLibraries, const CHGBASE& chainage, const LAYBASE& layer,
                           const XSECTION& section, double stop, short batterLayer, UI_LIST& quantities) {
    if (section.count <= 0)
        return;
    // A layer without kerbs is left here, before the costlier search for the next section.
    bool anyKerb = false;
    for (int position = 0; position < 4; ++position)
        anyKerb = anyKerb || layerKerbIndex(layer, position) != 0;
    if (!anyKerb)
        return;
    CHGBASE next{};
    // The last square chainage in the range has no partner and adds nothing, so chainages 0, 20
    // and 40 give two runs, 0 to 20 and 20 to 40.
    if (!NextSquare(chainage.chainage, stop, next))
        return;
    auto nextSection = EmptySection();
    if (dbfGrabSect(next.chainage, batterLayer, nextSection.get()) == 0)
        return;
    for (const auto& hinge : kHinges) {
        // The kerb is taken from the section where the run starts; the kerb indexes at its far end
        // are not looked at.
        const int kerb = layerKerbIndex(layer, hinge.position);
        if (kerb == 0)
            continue;
        const int here = dbfRelativePtno(hinge.code, section);
        const int there = dbfRelativePtno(hinge.code, *nextSection);
        // Point numbers count from 1, so 0 or less means that the hinge is missing. A run needs
        // the hinge in both sections, and the subscripts below take off 1.
        if (here <= 0 || there <= 0)
            continue;
        const double length = roadKerbRunLength(chainage, next, section.points[here - 1].offset,
                                                nextSection->points[there - 1].offset);
        for (UI_ELEMENT* e = roadFindKerbQuantities(kerbLibraries, quantities, kerb); e != nullptr; e = e->Next()) {
            auto* quantity = static_cast<CKerbQuantity*>(e);
            if (quantity->m_kerbIndex != kerb)
                break;
            // A run of 20 with a factor of 0.15 adds 3 to the total.
            quantity->m_total += length * quantity->m_factor;
        }
    }
}

int roadListKerbQuantities(UI_LIST& kerbLibraries, double start, double stop, short batterLayer,
                           COutputWnd* report) {
    UI_LIST quantities;
    // The list may still hold the kerbs of an earlier listing, so it is emptied before the files
    // are read again.
    kerbLibraries.Destroy();
    // A road listing no kerb files has no kerbs to list.
    if (dbfReadKerbs(&kerbLibraries) == 0 || kerbLibraries.Count() == 0)
        return 0;

    auto section = EmptySection();
    double at = start;
    unsigned number = dbfFindChainage(at, 1);
    while (number != 0 && at != kNoChainage && WithinStop(at, stop)) {
        CHGBASE record{};
        // The last record stands for a start beyond the road: nothing in range.
        if (at < start - coreTolerance(start))
            break;
        if (dbfGrabChg(number, &record) != 0 && record.skew == 0) {
            LAYBASE layer{};
            // One section buffer serves the whole walk, so the points of the chainage before are
            // dropped first.
            section->count = 0;
            if (dbfGrabLayer(record.chainage, batterLayer, &layer) != 0 &&
                dbfGrabSect(record.chainage, batterLayer, section.get()) != 0)
                roadAddKerbQuantities(kerbLibraries, record, layer, *section, stop, batterLayer, quantities);
            // The run's own walk moved the cursor: back to this chainage.
            double here = record.chainage;
            dbfFindChainage(here, 1);
            at = here;
        }
        number = dbfNextChainage(at, 1);
    }

    if (report != nullptr) {
        char name[32] = "";
        dbfRoadLayerName(name, batterLayer, 0);
        char text[160];
        report->Add("  Kerb Quantities");
        report->Add("  ===============");
        std::snprintf(text, sizeof text, "  Batter layer :- %s", name);
        report->Add(text);
        // Kerb index 0 means no kerb and never gets an entry, so starting from 0 makes the first
        // entry print its heading.
        int previous = 0;
        for (UI_ELEMENT* e = quantities.First(); e != nullptr; e = e->Next()) {
            const auto* quantity = static_cast<const CKerbQuantity*>(e);
            if (quantity->m_kerbIndex != previous) {
                report->Add("");
                const std::string kerb = dbfGetKerbString(&kerbLibraries, quantity->m_kerbIndex);
                std::snprintf(text, sizeof text, "  Kerb: %s", kerb.c_str());
                report->Add(text);
                report->Add("  ----------------");
                previous = quantity->m_kerbIndex;
            }
            // The description is joined as a string, so a long one is not cut to the size of the
            // text buffer, which holds only the number here.
            const std::string line = "    " + quantity->m_description + " = ";
            std::snprintf(text, sizeof text, "%.3f", quantity->m_total);
            report->Add((line + text).c_str());
        }
    }
    return 1;
}
