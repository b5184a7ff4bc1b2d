// Object commands that take their points by clicks in a real window: LINK
// moves each clicked element into the current object until the point entry
// ends, SETCUROBJ takes the clicked object out of the drawing.
#include <string>
#include <utility>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "command_click_test.h"

namespace {

class ObjectCommandsClickTest : public CommandClickTest {
public:
    // Runs a verb with typed-ahead answers, its points given by the clicks.
    int Run(const char* verb, const char* typed, std::vector<CPoint> clicks) {
        ClickFeeder feed(Window(), std::move(clicks));
        return Window().Engine().Commands().InvokeVerb(verb, typed, false);
    }
    // A line between world points.
    void Line(double x1, double y1, double x2, double y2) {
        Window().Engine().WorldToDrawing(x1, y1);
        Window().Engine().WorldToDrawing(x2, y2);
        Window().gsAddLine(x1, y1, x2, y2);
    }
    tVirtualDrawing& Drawing() { return Window().Engine().GetVirtualDrawing(); }
    // The names of the stored objects that hold elements, with their element counts.
    std::vector<std::pair<std::string, int>> Stored() {
        std::vector<std::pair<std::string, int>> stored;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (tPatternHeader(p).HasElements())
                stored.emplace_back(tPatternHeader(p).GetName(), Count(p));
        return stored;
    }
    static int Count(std::uint8_t* object) {
        int count = 0;
        cadForEachElement(object, [&](std::uint8_t*) { return ++count, true; });
        return count;
    }
};

TEST_F(ObjectCommandsClickTest, LinkMovesEachClickedElementUntilThePointEntryEnds) {
    CCadWindow& w = Window();
    w.gsStartPat("SOURCE");
    Line(0, 0, 50, 0);
    Line(0, 40, 50, 40);
    Line(0, -40, 50, -40);
    w.gsStartPat("TARGET");
    Line(0, 80, 50, 80);
    // The click on the current object's own line is passed over.
    EXPECT_EQ(Run("LINK", "N", {At(25, 2), At(25, 78), At(25, 42)}), 2);
    EXPECT_STREQ(tPatternHeader(Drawing().CurrentObject()).GetName(), "TARGET");
    EXPECT_EQ(Count(Drawing().CurrentObject()), 3);
    EXPECT_EQ(Stored(), (std::vector<std::pair<std::string, int>>{{"SOURCE", 1}}));
    EXPECT_TRUE(frame.Shown("Select element to go to current object"));
}

TEST_F(ObjectCommandsClickTest, SetCurrentObjectTakesTheClickedObject) {
    CCadWindow& w = Window();
    w.gsStartPat("KERB");
    Line(0, 0, 50, 0);
    w.gsStartPat("FENCE");
    Line(0, 40, 50, 40);
    w.gsStartPat("OPEN");
    Line(0, 80, 50, 80);
    EXPECT_EQ(Run("SETCUROBJ", "Cursor", {At(25, 38)}), 0);
    EXPECT_STREQ(tPatternHeader(Drawing().CurrentObject()).GetName(), "FENCE");
    EXPECT_EQ(Stored(), (std::vector<std::pair<std::string, int>>{{"KERB", 1}, {"OPEN", 1}}));
    EXPECT_TRUE(frame.Shown("Select object to become current object"));
}

}  // namespace
