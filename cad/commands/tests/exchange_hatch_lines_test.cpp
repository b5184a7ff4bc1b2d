// Pattern hatches whose pattern the hatch table lacks, drawn from their own
// pattern lines: the imported lines, in world units, against ezdxf's
// hatching of the same file (ezdxf.render.hatching), dash by dash.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/ui/modal_answers.h"
#include "../../../testing/missing_tools.h"

namespace {

struct tDash {
    double x1, y1, x2, y2;
};

class HatchOwnLines : public ShippedHatchesTest {
protected:
    // ezdxf's dashes of the file's model-space hatches in world units. ezdxf
    // keys the hatch lines by their distance rounded to 4 digits and places
    // each line at its key: 12 digits keep the lines where they are. Its
    // hatch_entity misplaces hatches off the world's plane, so the plane's
    // points go to the world here.
    static std::vector<tDash> EzdxfDashes(const std::string& path) {
        std::vector<tDash> dashes;
        for (const std::string& line : dwgtest::CommandLines(
                 "/usr/bin/python3 -c \"import ezdxf\nfrom ezdxf.math import Vec3\nfrom ezdxf.render import hatching\n"
                 "hatching.KEY_NDIGITS = 12\n"
                 "for h in ezdxf.readfile('" +
                 path +
                 "').modelspace().query('HATCH'):\n"
                 " ocs, z = h.ocs(), h.dxf.elevation.z\n"
                 " paths = hatching.hatch_boundary_paths(h, False)\n"
                 " for b in hatching.pattern_baselines(h):\n"
                 "  for l in hatching.hatch_paths(b, paths):\n"
                 "   for s, e in b.pattern_renderer(l.distance).render(l.start, l.end):\n"
                 "    s, e = ocs.to_wcs(Vec3(s.x, s.y, z)), ocs.to_wcs(Vec3(e.x, e.y, z))\n"
                 "    print(repr(s.x), repr(s.y), repr(e.x), repr(e.y))\"")) {
            std::istringstream in(line);
            tDash d{};
            if (!(in >> d.x1 >> d.y1 >> d.x2 >> d.y2))
                ADD_FAILURE() << "ezdxf: " << line;
            dashes.push_back(d);
        }
        return dashes;
    }

    // The lines of the drawing's unhatched groups (the hatches drawn from their lines) in world units.
    std::vector<tDash> DrawnLines() {
        struct Walk {
            tCadEngine* engine;
            std::vector<tDash> lines;
        } found{&Engine(), {}};
        tPatternWalk walk;
        walk.data = &found;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& f = *static_cast<Walk*>(w->data);
                tPatternHeader h(w->object);
                if (!h.Flags().IsGroup() || h.GetHatch() != 0)
                    return;
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) != kRecLine)
                        return true;
                    tDash d{cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                            cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)};
                    f.engine->DrawingToWorld(d.x1, d.y1);
                    f.engine->DrawingToWorld(d.x2, d.y2);
                    f.lines.push_back(d);
                    return true;
                });
            },
            &walk);
        return found.lines;
    }

    // Each of ezdxf's dashes drawn once as a line (either way round), no line left over.
    static void ExpectSameDashes(const std::vector<tDash>& theirs, std::vector<tDash> mine,
                                 const std::string& what = "") {
        constexpr double kTolerance = 1e-6;
        EXPECT_EQ(mine.size(), theirs.size()) << what;
        for (const tDash& d : theirs) {
            const auto near = [&](const tDash& m) {
                const auto at = [&](double x1, double y1, double x2, double y2) {
                    return std::fabs(m.x1 - x1) <= kTolerance && std::fabs(m.y1 - y1) <= kTolerance &&
                           std::fabs(m.x2 - x2) <= kTolerance && std::fabs(m.y2 - y2) <= kTolerance;
                };
                return at(d.x1, d.y1, d.x2, d.y2) || at(d.x2, d.y2, d.x1, d.y1);
            };
            const auto found = std::find_if(mine.begin(), mine.end(), near);
            if (found == mine.end()) {
                ADD_FAILURE() << what << " ezdxf's dash " << d.x1 << "," << d.y1 << " - " << d.x2 << "," << d.y2
                              << " is not drawn";
                continue;
            }
            mine.erase(found);
        }
        for (const tDash& m : mine)
            ADD_FAILURE() << what << " the line " << m.x1 << "," << m.y1 << " - " << m.x2 << "," << m.y2 << " is not ezdxf's";
    }
};

// An oblong with an island, two families at odd angles (dashes, gaps and a
// dot; base points and offsets of both signs), once in the world's plane and
// once seen from below at an elevation (its plane's x the world's -x): every
// dash is a line of the drawing where ezdxf puts it, the hatch's object a
// group of them with no fill, and nothing is reported; stored and opened
// again, the lines are the same.
TEST_F(HatchOwnLines, APatternTheTableLacksIsDrawnFromItsOwnLinesAsEzdxfHatchesIt) {
    const std::string path = Write("own", R"(
families = [[31.7, (0.31, -0.77), (-1.13, 0.93), [1.57, -0.41, 0, -0.33]],
            [-21.4, (5.3, -4.1), (0.73, 1.21), [0.9, -0.6]]]
for normal, x in (((0, 0, 1), 100.3), ((0, 0, -1), -60.7)):
    h = msp.add_hatch(dxfattribs={'extrusion': normal, 'elevation': (0, 0, 2.5)})
    h.set_pattern_fill('OWNPAT', definition=families, style=0)
    h.paths.add_polyline_path([(x, 0.07), (x + 17.12, 0.07), (x + 17.12, 9.41), (x, 9.41)], flags=1)
    h.paths.add_polyline_path([(x + 4.2, 2.2), (x + 11.6, 3.1), (x + 9.7, 7.6), (x + 5, 6.9)], flags=16)
)");
    ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1);
    const std::vector<tDash> theirs = EzdxfDashes(path);
    ASSERT_GT(theirs.size(), 100u);
    ExpectSameDashes(theirs, DrawnLines());
    int groups = 0;
    tPatternWalk walk;
    walk.data = &groups;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            if (h.HasElements()) {
                EXPECT_EQ(h.GetHatch(), 0);
                *static_cast<int*>(w->data) += h.Flags().IsGroup();
            }
        },
        &walk);
    EXPECT_EQ(groups, 2);
    EXPECT_TRUE(cadDwgImportState().patternsFilled.empty());
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_EQ(r.text.find("hatch patterns"), std::string::npos) << r.text;
    // Stored, the drawing opens with the same lines where there is no hatch table at all.
    const std::string stored = PathOf("own.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), stored, 0, 0, 0), 0);
    cadFreeHatchTable();
    auto loaded = FreshEngine();
    tDrgLoadRequest request;
    request.path = stored;
    ASSERT_EQ(cadLoadDrawing(*loaded, request), 1);
    auto before = LinesOf(Engine()), after = LinesOf(*loaded);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

// The sample drawings' hatch of ANGLE, a pattern the table lacks (two
// dashed families at a pattern scale of 2), read from the DXF file and from
// its DWG twin through the helper: drawn dash by dash as ezdxf hatches the
// DXF file, with no solid fill named.
TEST_F(HatchOwnLines, TheSamplesHatchIsDrawnFromItsLinesFromTheDxfAndTheDwgAlike) {
    const auto twins = dwgtest::SampleTwins();
    if (twins.empty())
        TV_SKIP_MISSING() << "no samples at " << dwgtest::Samples();
    int compared = 0;
    for (const auto& [dwg, dxf] : twins) {
        const std::vector<tDash> theirs = EzdxfDashes(dxf.string());
        if (theirs.empty())
            continue;  // a sample without a pattern hatch
        for (const auto& file : {dxf, dwg}) {
            if (file == dwg && !dwgtest::HaveHelper())
                TV_SKIP_MISSING() << "the DWG helper's node package is missing: run scripts/setup.sh";
            m_engine.reset();
            uiClearAnswers();
            uiQueueAnswer(IDNO);  // model space, not a layout
            ASSERT_EQ(cadImportDwg(Engine(), file.string(), 1), 1) << file;
            ExpectSameDashes(theirs, DrawnLines(), file.filename().string());
            EXPECT_TRUE(cadDwgImportState().patternsFilled.empty()) << file;
            ++compared;
        }
    }
    EXPECT_GE(compared, 2);
}

}  // namespace
