/*
 * Flattens the drawing's stored records into a plain vector that a test can compare. Drawn() has
 * the engine walk its objects and passes each one to Read(), which appends one DrawnElement per
 * line or text to the vector behind m_out; the current object is read in a separate step
 * afterwards. Points are converted to world units on the way, while pens, heights and styles stay
 * as stored. SetDrawingFlags() prepares the drawing defaults, and OfType() narrows a result
 * without changing its order.
 */
#pragma once
// A CAD window whose drawn elements are read back with the object they lie
// in, in world units, for the coordinate table's tests.

#include <string>
#include <vector>

#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "window_fixture.h"

// Holds copies, so an entry outlives the record it came from. Fields that the element's type does
// not fill keep their defaults: a text leaves x2 and y2 at 0, a line leaves text and face empty.
struct DrawnElement {
    int type = 0;
    std::string object;
    bool group = false;
    int layer = 0;
    long pen = 0;
    int lineType = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends, a text's point
    std::string text;
    std::string face;
    int justification = 0;
    float height = 0;
    int style = 0;
};

class CoordTableWindowTest : public WindowTest {
public:
    // The drawing defaults' paper-mode, north-east and negate flags.
    void SetDrawingFlags(long paperMode, long northEast, long negate) {
        // The setter takes the whole set at once, so the current values are read first and written
        // back with the three flags replaced.
        CCadWindow& w = Window();
        double scale = 0, factor = 0, ox = 0, oy = 0;
        long units = 0, paperUnits = 0, cartesian = 0, north = 0, reversed = 0;
        char paper[32] = {};
        w.gsGetDrawingParms(&scale, &units, &factor, paper, &paperUnits, &cartesian, &north, &ox, &oy,
                            &reversed);
        w.gsSetDrawingParms(scale, units, factor, paper, paperUnits, paperMode, northEast, ox, oy, negate);
    }
    // The lines and texts of every object, the current one last.
    std::vector<DrawnElement> Drawn() {
        tCadEngine& engine = Window().Engine();
        std::vector<DrawnElement> out;
        tPatternWalk walk;
        // The callback captures nothing, so it finds the fixture through the walk's data pointer
        // and the result through m_out; both must be set before the walk starts.
        walk.data = this;
        m_out = &out;
        engine.ForEachPattern(
            [](tPatternWalk* w) { static_cast<CoordTableWindowTest*>(w->data)->Read(w->object); }, &walk);
        Read(engine.GetVirtualDrawing().CurrentObject());
        return out;
    }
    static std::vector<DrawnElement> OfType(const std::vector<DrawnElement>& all, int type) {
        std::vector<DrawnElement> found;
        for (const DrawnElement& e : all)
            if (e.type == type)
                found.push_back(e);
        return found;
    }

private:
    void Read(std::uint8_t* object) {
        tCadEngine& engine = Window().Engine();
        tPatternHeader header(object);
        // Elements of a deleted object must not count as drawn.
        if (header.GetObjectType() == kObjDeleted)
            return;
        cadForEachElement(object, [&](std::uint8_t* e) {
            DrawnElement d;
            d.type = tRecordHeader(e).GetType();
            d.object = header.GetName();
            d.group = header.Flags().IsGroup();
            d.layer = header.GetLayer();
            if (d.type == kRecLine) {
                d.x1 = cadGet<double>(e, LineLayout::kX1);
                d.y1 = cadGet<double>(e, LineLayout::kY1);
                d.x2 = cadGet<double>(e, LineLayout::kX2);
                d.y2 = cadGet<double>(e, LineLayout::kY2);
                // The second end exists for lines alone and is converted here; the first point is
                // converted below for both types.
                engine.DrawingToWorld(d.x2, d.y2);
                d.pen = cadGet<std::int32_t>(e, LineLayout::kPen);
                d.lineType = e[LineLayout::kLineType];
            } else if (d.type == kRecText) {
                d.x1 = cadGet<double>(e, TextLayout::kX);
                d.y1 = cadGet<double>(e, TextLayout::kY);
                d.pen = cadGet<std::int32_t>(e, TextLayout::kPen);
                d.justification = e[TextLayout::kLorg];
                d.height = cadGet<float>(e, TextLayout::kHeight);
                d.style = cadGet<std::int16_t>(e, TextLayout::kStyle);
                d.face = reinterpret_cast<const char*>(e + TextLayout::kFont);
                d.text = reinterpret_cast<const char*>(e + TextLayout::kText);
            } else {
                return true;
            }
            engine.DrawingToWorld(d.x1, d.y1);
            m_out->push_back(d);
            return true;
        });
    }

    std::vector<DrawnElement>* m_out = nullptr;
};
