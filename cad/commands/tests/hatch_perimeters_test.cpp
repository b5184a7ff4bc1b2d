/*
 * Squares drawn as hatch objects are turned into groups of plain lines, once through the typed
 * command, once through a direct call with a box, and once by verb name on a command line. The
 * tests first store squares in the drawing, then give a box that takes in the centres of some of
 * them, and run the conversion. Afterwards a walk over the drawing reduces the stored objects to
 * small summaries, and the checks count groups, hatches and lines in those.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/view_port.h"
#include "cad/draw/perimeters_to_lines.h"
#include "cad/input/point_sets.h"
#include "cad/render/hatch_object.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "hatch_fixture.h"

namespace {

// The typeOneLines count is a subset of lines, so equal counts mean that no line in the object has
// another line type.
struct ObjectSummary {
    std::int32_t hatch;
    std::uint8_t type;
    bool group;
    int lines;
    int typeOneLines;
};

// Only perimeters in the view are hatched: the fixture's view, a metre wide,
// holds every one of these.
class HatchPerimeters : public HatchTest {
public:
    // A closed square of lines made a hatch object of its own.
    void Perimeter(double x0, double y0, double size, std::int32_t hatch) {
        // The first addpat starts an object for the four sides; the last one closes it, so that
        // later lines do not join this square.
        Drawing().addpat("_");
        AddLine(x0, y0, x0 + size, y0);
        AddLine(x0 + size, y0, x0 + size, y0 + size);
        AddLine(x0 + size, y0 + size, x0, y0 + size);
        AddLine(x0, y0 + size, x0, y0);
        tPatternHeader h(Drawing().CurrentObject());
        h.SetHatch(hatch);
        cadPut(h.Bytes(), PatternLayout::kScaleX, 1.0f);
        Drawing().addpat("_");
    }
    // A typed box "[x,y] [#x,y]" in world units about two drawing points.
    std::string Box(double x1, double y1, double x2, double y2) {
        // The parameters are copies, so converting them in place leaves the caller's drawing
        // coordinates alone.
        Engine().DrawingToWorld(x1, y1);
        Engine().DrawingToWorld(x2, y2);
        char text[200];
        std::snprintf(text, sizeof text, "[%.6f,%.6f] [#%.6f,%.6f]", x1, y1, x2, y2);
        return text;
    }
    std::vector<ObjectSummary> Objects() {
        std::vector<ObjectSummary> objects;
        tPatternWalk walk;
        // The callback captures nothing; the vector reaches it through walk.data and must be cast
        // back to this same type.
        walk.data = &objects;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                ObjectSummary s{h.GetHatch(), h.GetObjectType(), h.Flags().IsGroup(), 0, 0};
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (tRecordHeader(e).GetType() == kRecLine) {
                        ++s.lines;
                        s.typeOneLines += e[LineLayout::kLineType] == 1;
                    }
                    return true;
                });
                // Objects without lines, such as an empty one left by addpat, are dropped here, so
                // the tests can count what remains.
                if (s.lines > 0)
                    static_cast<std::vector<ObjectSummary>*>(w->data)->push_back(s);
            },
            &walk);
        return objects;
    }
};

TEST_F(HatchPerimeters, PerimetersInTheBoxBecomeGroupsOfLines) {
    Perimeter(0, 0, 10 * kMm, 0x0F000001);             // converted
    Perimeter(0, 0, 10 * kMm, 0x10000000 | 0x0000FF);  // a solid fill gives no lines: kept
    // Its centre lies at x = 55 mm, while the box ends at 20 mm.
    Perimeter(50 * kMm, 0, 10 * kMm, 0x0F000001);      // centre outside the box: kept
    Type(Box(-1 * kMm, -1 * kMm, 20 * kMm, 20 * kMm));
    EXPECT_EQ(1, cadHatchToLinesCommand(Engine()));

    int groups = 0, patterns = 0, fills = 0;
    for (const ObjectSummary& s : Objects()) {
        EXPECT_NE(kObjDeleted, s.type);
        if (s.group) {
            ++groups;
            EXPECT_EQ(0, s.hatch);
            EXPECT_EQ(10, s.lines);
            EXPECT_EQ(10, s.typeOneLines);
        } else if (s.hatch == 0x0F000001) {
            ++patterns;
        } else if (s.hatch == (0x10000000 | 0xFF)) {
            ++fills;
        }
    }
    EXPECT_EQ(1, groups);
    // Just the square at 50 mm still has this hatch; a source perimeter left behind by the
    // conversion would make it 2.
    EXPECT_EQ(1, patterns);
    EXPECT_EQ(1, fills);
}

TEST_F(HatchPerimeters, CancelledBoxConvertsNothing) {
    Perimeter(0, 0, 10 * kMm, 0x0F000001);
    Type("[#]");
    EXPECT_EQ(0, cadHatchToLinesCommand(Engine()));
    const std::vector<ObjectSummary> objects = Objects();
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ(0x0F000001, objects[0].hatch);
}

TEST_F(HatchPerimeters, BufferExtentsAreTheBoxInModeZeroAndTheVerbIsLive) {
    Perimeter(0, 0, 10 * kMm, 0x0F000001);
    Perimeter(30 * kMm, 0, 10 * kMm, 0x0F000001);
    tPolygon box;
    box.minX = 25 * kMm;
    box.minY = -5 * kMm;
    box.maxX = 45 * kMm;
    box.maxY = 15 * kMm;
    // The box runs from 25 to 45 mm, so the centre at x = 35 mm is inside and the one at 5 mm is
    // not: one conversion.
    EXPECT_EQ(1, cadPerimetersToLines(Engine(), 0, box));

    // The rest through the command line.
    Engine().ExecuteCommandLine(("HATCHTOL " + Box(-1 * kMm, -1 * kMm, 12 * kMm, 12 * kMm)).c_str());
    int groups = 0;
    for (const ObjectSummary& s : Objects()) {
        EXPECT_EQ(0, s.hatch);
        groups += s.group;
    }
    EXPECT_EQ(2, groups);
}

}  // namespace
