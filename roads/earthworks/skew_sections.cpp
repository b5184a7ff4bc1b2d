/*
 * Moves the points of each skew section in the range to where the road's strings cross the skewed
 * line. A string is drawn from the skew section to a square section before or after it, points
 * being paired by roadMatchPointIndex where the counts differ, and the level is interpolated along
 * it. The moved points go into a copy, which is stored, then has its ends run out to the ground
 * and is stored again. Neighbours are always square sections, so a skew section already rewritten
 * is never the source for another.
 */
#include "earthworks/skew_sections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "earthworks/area_volume.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

constexpr double kTol = 1e-12;
// The skew line's reach from the alignment point.
constexpr double kSkewReach = 9000;
// How far the string walk may step past the first neighbour.
constexpr int kStringSteps = 10;

// The section lives on the heap, so a pointer to it stays good when the Station is moved or a
// vector of them grows.
struct Station {
    CHGBASE record{};
    std::unique_ptr<XSECTION> section;
};

std::unique_ptr<XSECTION> EmptySection() {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    return section;
}

// The layer's section at the chainage; false when it cannot be read.
bool Grab(double chainage, short layer, XSECTION& section) {
    double at = chainage;
    section.capacity = kSectionCapacity;
    section.count = 0;
    // The search may land on a neighbouring chainage; more than 0.0005 away counts as not found.
    if (dbfFindChainage(at, 1) == 0 || at == kNoChainage || std::fabs(at - dbfRoundChg(chainage)) > 5e-4)
        return false;
    return dbfGrabSect(chainage, layer, &section) != 0;
}

// Every chainage record of the road in order; the pass moves the file's
// cursor for each section it reads, so it navigates by this list.
std::vector<CHGBASE> AllChainages() {
    std::vector<CHGBASE> records;
    double at = kFirstChainage;
    for (unsigned number = dbfFindChainage(at, 1); number != 0 && at != kNoChainage;
         number = dbfNextChainage(at, 1)) {
        CHGBASE record{};
        if (dbfGrabChg(number, &record) == 0)
            break;
        // The list must rise. A record that does not lie beyond the last one ends the walk, which
        // also stops a cursor that goes round in a circle.
        if (!records.empty() && record.chainage <= records.back().chainage)
            break;
        records.push_back(record);
    }
    return records;
}

// The first square chainage from index i in the step's direction, with its
// batter section; false when there is none or it cannot be read.
bool SquareFrom(const std::vector<CHGBASE>& road, long long i, int step, short layer, Station& out) {
    // The index moves before its first test, so the starting record itself is never returned. It
    // is signed so that stepping back from 0 gives -1 and ends the loop.
    for (i += step; i >= 0 && i < static_cast<long long>(road.size()); i += step) {
        if (road[i].skew != 0)
            continue;
        out.record = road[i];
        out.section = EmptySection();
        // The nearest square chainage decides: if its section cannot be read, the search does not
        // go on to the next.
        return Grab(road[i].chainage, layer, *out.section);
    }
    return false;
}

long long IndexOf(const std::vector<CHGBASE>& road, double chainage) {
    for (std::size_t i = 0; i < road.size(); ++i)
        if (std::fabs(road[i].chainage - chainage) <= 5e-4)
            return static_cast<long long>(i);
    return -1;
}

int CentreIndex(const XSECTION& s) {
    for (int i = 0; i < s.count; ++i)
        if (std::fabs(s.points[i].offset) <= kTol)
            return i;
    // The count stands for "not found". It equals no valid index, so comparing a point's index
    // with it fails as it should.
    return s.count;
}

int CodeIndex(const XSECTION& s, int code) {
    for (int i = 0; i < s.count; ++i)
        if (s.points[i].code == code)
            return i;
    return s.count;
}

// The plan point across a chainage at the offset; records keep north in x
// and east in y, the survey functions take east first.
PNT_2D_record Across(const CHGBASE& record, double direction, double offset) {
    PNT_2D_record p{};
    coreSurvPolar(record.y, record.x, direction, offset, p.x, p.y);
    return p;
}

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The new offset and level of point r of the skew section s.
PNT_2D_record SkewPoint(const std::vector<CHGBASE>& road, const SkewPass& pass, int r, const CHGBASE& skew,
                        const XSECTION& s, const Station& previous, const Station& next) {
    const SECTMEM& own = s.points[r];
    // A point on the centre line counts as right.
    const int side = own.offset >= -kTol ? 1 : -1;
    const PNT_2D_record origin = Across(skew, 0, 0);
    double skewDirection = dbfCalcXSectAngle(skew, 0);
    // Half a turn makes the line run outwards on the left too, so distances along it are positive;
    // the side puts the sign back in the returned offset.
    if (side < 0)
        skewDirection += std::numbers::pi;
    const PNT_2D_record reach = Across(skew, skewDirection, kSkewReach);
    const double m = skew.skew * side;
    // A skewed line leans back on one side of the road and forward on the other, so the two sides
    // look to opposite neighbours. A skew of 20 gives m = 20 on the right, towards the previous
    // section, and -20 on the left, towards the next.
    const int step = m > kTol ? -1 : 1;

    const Station& first = step < 0 ? previous : next;
    std::vector<Station> walked;  // sections read past the first neighbour
    CHGBASE nearRecord = skew;
    const XSECTION* nearSection = &s;
    CHGBASE farRecord = first.record;
    const XSECTION* farSection = first.section.get();
    int n = r;
    PNT_2D_record q1{}, q2{}, x{};
    int j = 0;
    for (int walk = 0;; ++walk) {
        q1 = Across(nearRecord, dbfCalcXSectAngle(nearRecord, 1), nearSection->points[n].offset);
        j = roadMatchPointIndex(*nearSection, *farSection, n, pass.dual);
        if (j < 0)
            return {own.offset, own.elevation};
        q2 = Across(farRecord, dbfCalcXSectAngle(farRecord, 1), farSection->points[j].offset);
        int onSkew = 0, onString = 0;
        x = coreIntersectionLines(origin.x, origin.y, reach.x, reach.y, q1.x, q1.y, q2.x, q2.y, onSkew, onString);
        // The crossing must lie within both the skew line and the stretch of string between the
        // two sections. After ten steps the last intersection is taken as it stands, which bounds
        // the walk.
        if ((onSkew && onString) || walk == kStringSteps)
            break;
        // The string misses the skew line: carry it on to the next square
        // section beyond, from the point it matched.
        Station further;
        const long long at = IndexOf(road, farRecord.chainage);
        if (at < 0 || !SquareFrom(road, at, step, pass.batterLayer, further) || further.section->count == 0)
            break;
        // The far end becomes the near end before it is replaced, and n becomes the matched index,
        // because the next match starts from that section.
        nearRecord = farRecord;
        nearSection = farSection;
        n = j;
        walked.push_back(std::move(further));
        farRecord = walked.back().record;
        // Points at the section on the heap, so it outlives the vector's regrowth on a later step.
        farSection = walked.back().section.get();
    }
    const double along = Distance(q1, q2);
    // Both string ends at one place give no line to follow, so the point stays unless the crossing
    // is that same place.
    if (along <= kTol && Distance(x, q1) > kTol)
        return {own.offset, own.elevation};
    const double nearLevel = nearSection->points[n].elevation;
    const double farLevel = farSection->points[j].elevation;
    // Straight-line interpolation from the near end: levels 100 and 102 with the crossing 5 along
    // a string of 20 give 100.5. The 1e-21 turns 0 / 0 into 0, which leaves the near level.
    const double level = nearLevel + (farLevel - nearLevel) * Distance(q1, x) / (along + 1e-21);
    return {side * Distance(origin, x), level};
}

// Moves the two end points to where their banks meet the ground, then stores the section. An end
// that meets nothing stays where it is; without a readable ground section nothing is changed or
// stored here.
void ExtendEnds(const SkewPass& pass, XSECTION& w) {
    auto ground = EmptySection();
    if (!Grab(w.chainage, pass.baseLayer, *ground))
        return;
    PNT_2D_record end{};
    if (w.count >= 2 && roadBatterEndOnGround(*ground, w, -1, end)) {
        w.points[0].offset = end.x;
        w.points[0].elevation = end.y;
    }
    if (w.count >= 2 && roadBatterEndOnGround(*ground, w, 1, end)) {
        w.points[w.count - 1].offset = end.x;
        w.points[w.count - 1].elevation = end.y;
    }
    dbfStoreSect(w.chainage, pass.batterLayer, &w);
}

bool OnBoth(const PNT_2D_record& a1, const PNT_2D_record& a2, const PNT_2D_record& b1, const PNT_2D_record& b2,
            PNT_2D_record& where, bool either) {
    int onFirst = 0, onSecond = 0;
    const PNT_2D_record x = coreIntersectionLines(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, onFirst, onSecond);
    // With `either` set, one of the two lines may be carried on beyond its ends to reach the
    // crossing. `where` is written on success alone.
    if (either ? (onFirst || onSecond) : (onFirst && onSecond)) {
        where = x;
        return true;
    }
    return false;
}

}  // namespace

int roadSignOf(double x) {
    if (std::fabs(x) <= kTol)
        return 0;
    return x < 0 ? -1 : 1;
}

// Gives the index in t that belongs to point n of s, or -1 when t is empty. Equal counts pair one
// to one. Otherwise the two outermost points on each side pair with each other, then the centre
// line and the coded points, and the rest by their distance in points from one of those.
int roadMatchPointIndex(const XSECTION& s, const XSECTION& t, int n, bool dual) {
    const int countS = s.count;
    const int countT = t.count;
    if (countT <= 0)
        return -1;
    const auto clampAll = [&](int i) { return std::clamp(i, 0, countT - 1); };
    // Inner points stay off the ends.
    const auto inner = [&](int i) { return countT >= 3 ? std::clamp(i, 1, countT - 2) : clampAll(i); };
    if (countS == countT || n == 0 || n == 1)
        return clampAll(n);
    if (n >= countS - 1)
        return clampAll(countT - 1);
    if (n == countS - 2)
        return clampAll(countT - 2);
    // A mark that t lacks comes back as countT, which `inner` pulls in to the last point before
    // the end.
    const int iS = CentreIndex(s), iT = CentreIndex(t);
    const int kS = CodeIndex(s, -100), kT = CodeIndex(t, -100);
    const int lS = CodeIndex(s, 100), lT = CodeIndex(t, 100);
    if (n == iS)
        return inner(iT);
    if (n == kS)
        return inner(kT);
    if (n == lS)
        return inner(lT);
    if (dual) {
        const int cS = CodeIndex(s, -101), cT = CodeIndex(t, -101);
        const int eS = CodeIndex(s, 101), eT = CodeIndex(t, 101);
        if (n == cS)
            return inner(cT);
        if (n == eS)
            return inner(eT);
        // Between the centre line and code 101, the point next to the code stays next to it, and
        // the others count from the centre without passing it. With iS 4, eS 8, iT 3 and eT 5,
        // point 6 goes to min(3 + 2, 4) = 4.
        if (n > iS && n < eS)
            return inner(n == eS - 1 ? eT - 1 : std::min(iT + (n - iS), eT - 1));
        if (n <= iS && n > cS)
            return inner(n == cS + 1 ? cT + 1 : std::max(iT - (iS - n), cT + 1));
    }
    // Right of the centre line, points are counted from code 100, backwards for those inside it.
    // With lS 6, lT 5 and countT 9, point 8 goes to min(5 + 2, 7) = 7. The left side below mirrors
    // this with code -100.
    if (n > iS)
        return inner(n == lS + 1 ? lT + 1 : std::min(lT + (n - lS), countT - 2));
    return inner(n == kS - 1 ? kT - 1 : std::max(kT - (kS - n), 1));
}

bool roadBatterEndOnGround(const XSECTION& g, const XSECTION& d, int side, PNT_2D_record& where) {
    const int n = d.count;
    if (n < 2 || g.count < 2)
        return false;
    const SECTMEM& inner = side < 0 ? d.points[1] : d.points[n - 2];
    // Horizontal distance per unit of height, with the sign arranged so that it is positive on
    // both sides when the bank falls outwards.
    const double p = side < 0
                         ? (d.points[1].offset - d.points[0].offset) / (d.points[1].elevation - d.points[0].elevation + 1e-21)
                         : (d.points[n - 1].offset - d.points[n - 2].offset) /
                               (d.points[n - 2].elevation - d.points[n - 1].elevation + 1e-21);
    const PNT_2D_record from{inner.offset, inner.elevation};
    // The rays span 200 in height, so a bank of 1 in 2 reaches 400 across. rayA carries on the
    // bank as designed and rayB has the same slope turned the other way, for ground that lies on
    // the other side of the inner point.
    const double across = inner.offset + side * 200 * std::fabs(p);
    const PNT_2D_record rayA{across, inner.elevation - 200 * roadSignOf(p)};
    const PNT_2D_record rayB{across, inner.elevation + 200 * roadSignOf(p)};
    const auto point = [&](int i) { return PNT_2D_record{g.points[i].offset, g.points[i].elevation}; };
    if (side < 0) {
        const int centre = dbfRelativePtno(0, g) - 1;
        // Goes from the centre outwards, so the crossing nearest the road is found first.
        for (int k = std::min(centre, g.count - 1); k >= 1; --k)
            if (OnBoth(from, rayA, point(k), point(k - 1), where, false) ||
                OnBoth(from, rayB, point(k), point(k - 1), where, false))
                return true;
        // With no true crossing, the outermost ground segment or the ray may be extended, so a
        // bank running past the recorded ground can still get an end.
        return OnBoth(from, rayA, point(0), point(1), where, true);
    }
    // Starting at the far left does no harm: the ray begins at the inner point and runs right, so
    // the first hit is the one nearest to it.
    for (int k = 0; k + 1 < g.count; ++k)
        if (OnBoth(from, rayA, point(k), point(k + 1), where, false) ||
            OnBoth(from, rayB, point(k), point(k + 1), where, false))
            return true;
    return OnBoth(from, rayA, point(g.count - 2), point(g.count - 1), where, true);
}

// Returns 0 as soon as a skew section has no usable square neighbour on one side; sections stored
// before that keep their new points. Skew sections without a readable batter section are passed
// over.
int roadUpdateSkewSections(const SkewPass& pass, std::vector<double>* unchanged) {
    // Holds the whole road and not just the range, because a square neighbour may lie outside it.
    const std::vector<CHGBASE> road = AllChainages();
    const double stop = pass.stop;
    char text[200];
    for (std::size_t i = 0; i < road.size(); ++i) {
        const CHGBASE& skew = road[i];
        if (skew.chainage < pass.start - 5e-4 - kTol * std::fabs(pass.start))
            continue;
        // Can end the loop here because the chainages rise.
        if (skew.chainage > stop + kTol * (1 + std::fabs(stop)) + 5e-4)
            break;
        if (skew.skew == 0)
            continue;
        auto s = EmptySection();
        if (!Grab(skew.chainage, pass.batterLayer, *s) || s->count == 0)
            continue;
        Station next, previous;
        if (!SquareFrom(road, static_cast<long long>(i), 1, pass.batterLayer, next) || next.section->count == 0) {
            std::snprintf(text, sizeof text,
                          "Could not find a square section after the skew section at chg %.3f. At least one square "
                          "section is needed after a skew section",
                          skew.chainage);
            ErrorMessage(text);
            return 0;
        }
        if (!SquareFrom(road, static_cast<long long>(i), -1, pass.batterLayer, previous) ||
            previous.section->count == 0) {
            std::snprintf(text, sizeof text,
                          "Could not find a square section before the skew section at chg %.3f. At least one square "
                          "section is needed before a skew section",
                          skew.chainage);
            ErrorMessage(text);
            return 0;
        }
        const int c = CentreIndex(*s);
        // Without a centre-line point and one right of it the right side
        // writes nothing and the count would fall to one point.
        if (c >= s->count - 1) {
            if (unchanged)
                unchanged->push_back(skew.chainage);
            if (pass.report) {
                std::snprintf(text, sizeof text, "  Skew section at chg %.3f has no centre line point: left unchanged",
                              skew.chainage);
                pass.report->Add(text);
            }
            continue;
        }
        // The original stays unchanged as the source of the strings and the matching, while the
        // copy takes the moved points. The loops go outwards from the centre point, which itself
        // is not moved.
        auto w = std::make_unique<XSECTION>(*s);
        int t = 0;
        for (int r = c - 1; r >= 0; --r) {
            const PNT_2D_record moved = SkewPoint(road, pass, r, skew, *s, previous, next);
            int at = roadMatchPointIndex(*s, *w, r, pass.dual);
            if (at < 0)
                continue;
            // A jump of more than one would leave old points between two moved ones, so these are
            // deleted and the point goes next to the last one written. As long as the copy has as
            // many points as the original, the indexes agree and each step is one.
            if (t > 0 && t - at > 1) {
                dbfDeleteOffsetElevation(at + 2, t, w.get(), 0);
                at = t - 1;
            }
            w->points[at].offset = moved.x;
            w->points[at].elevation = moved.y;
            t = at;
        }
        t = 0;
        int last = -1;
        for (int r = c + 1; r < s->count; ++r) {
            const PNT_2D_record moved = SkewPoint(road, pass, r, skew, *s, previous, next);
            int at = roadMatchPointIndex(*s, *w, r, pass.dual);
            if (at < 0)
                continue;
            if (t > 0 && at - t > 1) {
                // The same closing of a gap on the right, where the points before the new one are
                // the ones dropped.
                dbfDeleteOffsetElevation(1, at - t - 1, w.get(), 1);
                at = t + 1;
            }
            w->points[at].offset = moved.x;
            w->points[at].elevation = moved.y;
            t = at;
            last = at;
        }
        if (last < 0)
            continue;
        // The section ends at the last point written on the right, so no unmoved point is left
        // beyond it.
        w->count = static_cast<std::int16_t>(last + 1);
        w->chainage = skew.chainage;
        // Stored before the ends are extended, since ExtendEnds returns without storing when it
        // cannot read the ground.
        dbfStoreSect(skew.chainage, pass.batterLayer, w.get());
        ExtendEnds(pass, *w);
    }
    return 1;
}

int CAreaVolume::UpdateSkewSections() {
    const AreaVolValues& v = roadModules().areaVol;
    SkewPass pass;
    pass.start = v.range.start;
    pass.stop = v.range.stop;
    pass.batterLayer = v.batterLayer;
    pass.baseLayer = v.baseLayer;
    // The main template alone decides whether the codes -101 and 101 take part in the matching;
    // with none loaded they do not.
    pass.dual = templates[0] != nullptr && templates[0]->type > 1;
    // The run's listing is still open: sections left as they were go there.
    pass.report = roadState().output;
    return roadUpdateSkewSections(pass);
}
