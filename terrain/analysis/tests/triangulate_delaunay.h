#pragma once
// The triangulation command on a site beside CGAL's Delaunay triangulation
// of the same points: CGAL's edges by the points' references and its faces
// by their corners, and the checks of the stored model against them.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hub_ring.h"
#include "surface_pass.h"
#include "triangulate_fixture.h"

// A face by its corners' survey places, sorted.
using DelaunayFace = std::array<RingPlace, 3>;

inline DelaunayFace SortedDelaunayFace(RingPlace a, RingPlace b, RingPlace c) {
    DelaunayFace face{a, b, c};
    std::sort(face.begin(), face.end());
    return face;
}

inline double DelaunayFaceArea(const DelaunayFace& f) {
    return std::fabs((f[1].first - f[0].first) * (f[2].second - f[0].second) -
                     (f[2].first - f[0].first) * (f[1].second - f[0].second)) /
           2;
}

struct DelaunaySite {
    std::vector<unsigned> refs;  // in the order of the places given
    std::set<TriLine> delaunay;  // CGAL's edges, by the points' references
    std::set<DelaunayFace> faces;
    double planArea = 0;  // of all its faces
};

class TriangulateDelaunayTest : public TriangulateTest {
protected:
    using NamedLine = std::pair<std::string, std::string>;

    // Points at the offsets given, and CGAL's triangulation of them.
    DelaunaySite Site(const std::vector<RingPlace>& at) {
        using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
        using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;
        DelaunaySite site;
        std::map<RingPlace, unsigned> byPlace;
        Delaunay delaunay;
        for (const auto& [dy, dx] : at) {
            site.refs.push_back(Point(dy, dx));
            byPlace[{kY + dy, kX + dx}] = site.refs.back();
            delaunay.insert(Kernel::Point_2(kY + dy, kX + dx));
        }
        for (auto e = delaunay.finite_edges_begin(); e != delaunay.finite_edges_end(); ++e) {
            const auto& p = e->first->vertex(Delaunay::cw(e->second))->point();
            const auto& q = e->first->vertex(Delaunay::ccw(e->second))->point();
            site.delaunay.insert(MakeTriLine(byPlace.at({p.x(), p.y()}), byPlace.at({q.x(), q.y()})));
        }
        for (auto f = delaunay.finite_faces_begin(); f != delaunay.finite_faces_end(); ++f) {
            const auto corner = [&](int i) {
                return RingPlace{f->vertex(i)->point().x(), f->vertex(i)->point().y()};
            };
            const DelaunayFace face = SortedDelaunayFace(corner(0), corner(1), corner(2));
            site.faces.insert(face);
            site.planArea += DelaunayFaceArea(face);
        }
        return site;
    }

    static int LinesAt(const std::set<TriLine>& lines, unsigned ref) {
        int count = 0;
        for (const auto& [a, b] : lines)
            count += a == ref || b == ref ? 1 : 0;
        return count;
    }

    // CGAL's edges the model did not store; every line it stored is CGAL's.
    static std::set<TriLine> ExpectDelaunayLeftOut(const DelaunaySite& site,
                                                   const std::set<TriLine>& stored) {
        std::set<TriLine> missing;
        for (const TriLine& line : site.delaunay)
            if (stored.count(line) == 0)
                missing.insert(line);
        for (const TriLine& line : stored)
            EXPECT_EQ(site.delaunay.count(line), 1u) << line.first << "-" << line.second;
        return missing;
    }

    // Every line of the surface given (every surface's when none is) by the
    // names of its ends, the smaller first.
    static std::set<NamedLine> NamedLines(int surface = -1) {
        std::set<NamedLine> lines;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if (surface >= 0 && (rec.surface & 0xFF) != surface)
                continue;
            for (const std::uint32_t partner : rec.lines) {
                SURVCOORD other{};
                if (partner != 0 && dbfGrabCoord(other, partner))
                    lines.insert(std::min<std::string>(rec.name, other.name) == rec.name
                                     ? NamedLine{rec.name, other.name}
                                     : NamedLine{other.name, rec.name});
            }
        }
        return lines;
    }

    // Each own line listed back once among the other end's back references,
    // each back reference owned once by its point, no line both ways.
    static void ExpectBothEndsList() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            for (const std::uint32_t partner : rec.lines) {
                SURVCOORD other{};
                if (partner == 0)
                    continue;
                ASSERT_TRUE(dbfGrabCoord(other, partner)) << rec.name;
                EXPECT_EQ(std::count(std::begin(other.shadows), std::end(other.shadows), ref), 1)
                    << rec.name << " owns " << other.name;
                EXPECT_EQ(std::count(std::begin(other.lines), std::end(other.lines), ref), 0)
                    << rec.name << " and " << other.name << " both own";
                EXPECT_EQ(std::count(std::begin(rec.lines), std::end(rec.lines), partner), 1) << rec.name;
            }
            for (const std::uint32_t partner : rec.shadows) {
                SURVCOORD other{};
                if (partner == 0)
                    continue;
                ASSERT_TRUE(dbfGrabCoord(other, partner)) << rec.name;
                EXPECT_EQ(std::count(std::begin(other.lines), std::end(other.lines), ref), 1)
                    << rec.name << " listed back by " << other.name;
            }
        }
    }

    // The surface pass's triangles over the whole site: their plan area is
    // CGAL's, and each of CGAL's faces whose sides were all stored is found
    // once (the faces round lines left out are covered by others). whole
    // counts those faces.
    void ExpectPassCovers(const DelaunaySite& site, int* whole = nullptr) {
        m_cad->gsZoomRect(kY - 300, kX - 300, kY + 300, kX + 300);
        std::multiset<DelaunayFace> found;
        double planArea = 0;
        SurfacePassStyle style;
        style.askOnOpen = false;
        style.errorMarker = false;
        SurfacePassWork work;
        work.triangle = [&](const TRIAG_3D_record& t) {
            const DelaunayFace face =
                SortedDelaunayFace({t.first.y, t.first.x}, {t.second.y, t.second.x}, {t.third.y, t.third.x});
            found.insert(face);
            planArea += DelaunayFaceArea(face);
            return true;
        };
        uiClearAnswers();
        const int passed = terrainSurfacePass(1, style, work);
        for (const ModalRecord& box : uiModalRecords())
            ADD_FAILURE() << box.caption << ": " << box.text;
        ASSERT_EQ(passed, 1);
        const std::set<TriLine> stored = PlainLines();
        std::map<RingPlace, unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            refs[{rec.y, rec.x}] = ref;
        int sidesStored = 0;
        for (const DelaunayFace& face : site.faces) {
            bool sides = true;
            for (int k = 0; k < 3; ++k)
                sides = sides && stored.count(MakeTriLine(refs.at(face[k]), refs.at(face[(k + 1) % 3]))) == 1;
            if (!sides)
                continue;
            ++sidesStored;
            EXPECT_EQ(found.count(face), 1u) << face[0].first << "," << face[0].second;
        }
        if (whole != nullptr)
            *whole = sidesStored;
        EXPECT_NEAR(planArea, site.planArea, 1e-9 * site.planArea);
    }
};
