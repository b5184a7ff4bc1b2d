// Multilines: each element in its style's pen and line type, the ends of an
// open one closed by lines where the style asks for them (unless the
// multiline suppresses them), as ezdxf's explosion of the same file has them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_import.h"
#include "cad/store/element_records.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/dwg/od_cm_color.h"
#include "../../../testing/missing_tools.h"

namespace {

// Compares two lists of segments for the same ezdxf statements: the elements the import leaves in
// the engine, and the lines ezdxf's own explosion yields. Segment turns a piece of either list
// into text, and both lists are sorted, so the order of drawing and the direction of a line do not
// matter, while a segment drawn twice still counts twice. The import has to run before
// DrawingSegments, which reads the engine as it stands.
class DwgMultiline : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // EzdxfSegments runs Python with ezdxf, so without it there is no reference to compare
        // with.
        if (!dwgtest::HaveEzdxf())
            TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
    }
    // "x1 y1 x2 y2 pen line-type", the ends in order, world units to four decimals.
    static std::string Segment(double x1, double y1, double x2, double y2, int pen, int lineType) {
        // The end with the smaller x, then the smaller y, goes first: a line from (10, 0) to (0,
        // 0) gives the same text as one from (0, 0) to (10, 0).
        if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        char line[160];
        // Values that round to zero become plain zero. Otherwise -0.00001 would print as "-0.0000"
        // and differ from "0.0000".
        const auto r = [](double v) { return std::fabs(v) < 5e-5 ? 0.0 : v; };
        std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f %d %d", r(x1), r(y1), r(x2), r(y2), pen, lineType);
        return line;
    }
    std::vector<std::string> DrawingSegments() {
        std::vector<std::string> found;
        // Only line and polyline records give segments. An element of another type adds nothing
        // here, so it shows in the comparison only by the segments it lacks.
        ForEachElement([&](std::uint8_t* e) {
            if (cadRecordType(e) == kRecLine) {
                double x1 = cadGet<double>(e, LineLayout::kX1), y1 = cadGet<double>(e, LineLayout::kY1);
                double x2 = cadGet<double>(e, LineLayout::kX2), y2 = cadGet<double>(e, LineLayout::kY2);
                // The conversion writes back into its arguments. The reference is in world units,
                // so both ends must be converted before they become text.
                Engine().DrawingToWorld(x1, y1);
                Engine().DrawingToWorld(x2, y2);
                found.push_back(Segment(x1, y1, x2, y2, cadGet<std::int32_t>(e, LineLayout::kPen),
                                        cadGet<std::uint8_t>(e, LineLayout::kLineType)));
            } else if (cadRecordType(e) == kRecPolyline) {
                const int n = cadGet<std::int16_t>(e, PolylineLayout::kCount);
                // The closed mark is bit 20 of the flags word; the shift binds tighter than the
                // mask, so this reads (flags >> 20) & 1.
                const bool closed = (cadGet<std::int32_t>(e, PolylineLayout::kFlags32) >> 20 & 1) != 0;
                std::vector<std::pair<double, double>> p;
                for (int i = 0; i < n; ++i) {
                    double x = cadGet<double>(e, cadPolylineVertex(i) + PolylineLayout::kVx);
                    double y = cadGet<double>(e, cadPolylineVertex(i) + PolylineLayout::kVy);
                    Engine().DrawingToWorld(x, y);
                    p.emplace_back(x, y);
                }
                // Four vertices give three segments when open and four when closed, the last from
                // p[3] back to p[0] through the remainder. An open polyline of one vertex gives
                // none.
                for (int i = 0; i + (closed ? 0 : 1) < n; ++i)
                    found.push_back(Segment(p[i].first, p[i].second, p[(i + 1) % n].first, p[(i + 1) % n].second,
                                            cadGet<std::int32_t>(e, PolylineLayout::kPen),
                                            cadGet<std::uint8_t>(e, PolylineLayout::kLineType)));
            }
        });
        // The order is that of text, not of numbers, which is enough as EzdxfSegments sorts the
        // same way.
        std::sort(found.begin(), found.end());
        return found;
    }
    // ezdxf's lines of the multilines, pens and line types as the import maps them.
    std::vector<std::string> EzdxfSegments(const std::string& path) {
        std::vector<std::string> expected;
        // The script prints six fields a line, separated by blanks. Its line breaks and leading
        // blanks are the Python block structure and must stay. The path stands inside single
        // quotes, so it must not hold one.
        for (const std::string& line : dwgtest::CommandLines(
                 "/usr/bin/python3 -c \"import ezdxf\nfor m in ezdxf.readfile('" + path +
                 "').modelspace().query('MLINE'):\n for v in m.virtual_entities():\n"
                 "  print(v.dxf.start.x, v.dxf.start.y, v.dxf.end.x, v.dxf.end.y, v.dxf.color, v.dxf.linetype)\"")) {
            // Reading stops a field at white space, so a line type name must not contain a blank;
            // the two that Style uses have none.
            std::istringstream in(line);
            double x1, y1, x2, y2;
            int colour;
            std::string lineType;
            in >> x1 >> y1 >> x2 >> y2 >> colour >> lineType;
            OdCmColor c;
            c.setColorIndex(colour);
            // The call needs this variable, but its value is not part of the comparison.
            std::int16_t symbol = 0;
            expected.push_back(Segment(x1, y1, x2, y2, cadPenFromDwgColor(c), cadLineTypeFromDwg(lineType, symbol)));
        }
        std::sort(expected.begin(), expected.end());
        return expected;
    }
};

std::string Style(int flags) {
    // The line type is added before the style that names it. The two elements differ in offset,
    // colour and line type, and the offsets are not symmetrical, so elements swapped or mirrored
    // give other segments.
    return "doc.linetypes.add('DASHED', pattern=[0.6, 0.5, -0.1])\n"
           "s = doc.mline_styles.new('TWO')\n"
           "s.elements.append(1.0, 1, 'DASHED')\n"
           "s.elements.append(-1.5, 5, 'BYLAYER')\n"
           "s.dxf.flags = " +
           std::to_string(flags) + "\n";
}

TEST_F(DwgMultiline, ElementsTakeTheirStylesPensAndLineTypesAndCapsCloseTheEnds) {
    // The two bits, 272 together, with which the style asks for a line across the ends.
    constexpr int kCaps = 16 | 256;
    struct Case {
        const char* what;
        const char* statements;
        int referenceStyle;  // ezdxf draws caps that a multiline suppresses: its reference has none
    } cases[] = {
        {"open, both caps", "msp.add_mline([(0, 0), (10, 0), (10, 10)], dxfattribs={'style_name': 'TWO'})", kCaps},
        {"caps suppressed",
         "m = msp.add_mline([(0, 0), (-10, 5)], dxfattribs={'style_name': 'TWO'})\nm.dxf.flags = m.dxf.flags | 4 | 8",
         0},
        {"closed", "msp.add_mline([(0, 0), (10, 0), (5, 8)], close=True, dxfattribs={'style_name': 'TWO'})", kCaps},
    };
    for (const Case& c : cases) {
        // Drops the engine of the case before, so that its elements are not counted among this
        // one's.
        m_engine.reset();
        const std::string path = Write("multiline", Style(kCaps) + c.statements);
        ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1) << c.what;
        // The same statements are written again over the reference style. For the suppressed case
        // that style has flags 0, so ezdxf draws no caps, while the imported file still asks for
        // them in its style and forbids them in the multiline.
        const std::vector<std::string> expected = EzdxfSegments(Write("reference", Style(c.referenceStyle) + c.statements));
        // Two empty lists would compare equal, so a Python run that printed nothing must fail
        // here.
        ASSERT_FALSE(expected.empty()) << c.what;
        EXPECT_EQ(DrawingSegments(), expected) << c.what;
    }
}

}  // namespace
