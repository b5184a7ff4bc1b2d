// A coordinate table laid out from the dialog's list and drawn into a window.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cad/window/coord_table_drawing.h"
#include "coord_table_fixture.h"
#include "platform/gdi/gdi_defs.h"

namespace {

// Lays out a table from columns and coordinates, draws it into the fixture's window and compares
// the recorded elements with positions worked out here. Layout builds the table without drawing;
// SetOrigin places it and Draw then adds the texts and, if there is a frame, the lines. The window
// supplies text defaults, pen, layer and the flags that set the scale, so a test sets those it
// depends on before the layout or the drawing. Drawn returns the elements in drawing order, which
// the checks by index rely on.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

class CoordTableDrawing : public CoordTableWindowTest {
public:
    // Two decimals are fixed here, so 1.5 is expected as "1.50" and -3 as "-3.00".
    std::unique_ptr<CCoordTable2> Layout(std::vector<tCoordTableColumn> columns, std::vector<CoordEl> entries,
                                         bool frame = true) {
        return cadLayoutCoordTable(Window(), columns, entries, 2, frame);
    }
    // The text defaults: height, width (half the height when 0), face and colour.
    void TextDefaults(double& h, double& w, std::string& face, long& colour) {
        char buffer[64] = {};
        Window().gsGetTextDefaultParams(&h, &w, buffer, &colour);
        face = buffer;
        if (w == 0)
            w = 0.5 * h;
    }
    // Works the scale out separately from the table. It turns negative only if negate is set
    // outside paper mode, and rows then run up from the origin instead of down.
    double ExpectedScale() {
        const tCoordTableDrawing d = cadCoordTableDrawingOf(Window());
        const double s = d.scale * 100000 / d.unitFactor;
        return !d.paperMode && d.negate ? -s : s;
    }
};

TEST_F(CoordTableDrawing, TwoCoordinatesMakeAHeadingAboveTheOriginAndARowOfTextsBelowItPerEntry) {
    double h = 0, w = 0;
    std::string face;
    long colour = 0;
    TextDefaults(h, w, face, colour);
    ASSERT_GT(h, 0);
    // Pen 5 shows on the frame lines only; the texts take their pen from the text defaults. The
    // layer applies to both.
    Window().gsSetCurrPen(5);
    const int layer = Window().gsAddLayer("TABLES");
    ASSERT_GT(layer, 0);
    Window().gsSetCurrentLayer(layer);
    auto table = Layout({{"ID", kCentred, 100}, {"East", kCentred, 75}, {"North", DT_RIGHT, 50}},
                        {{"P1", 1.5, 2.25, 0, ""}, {"P2", -3, 4, 0, ""}});
    ASSERT_EQ(table->GetRowCount(), 3);
    ASSERT_EQ(table->GetColumnCount(), 3);
    // Column widths follow the text width: 100 gives 2w and 75 gives 1.5w. Row heights follow the
    // text height, 0.2h for the heading and 0.15h for an entry.
    EXPECT_DOUBLE_EQ(table->GetColumnWidth(0), 100 * w / 50);
    EXPECT_DOUBLE_EQ(table->GetRowHeight(0), 2 * h / 10);
    EXPECT_DOUBLE_EQ(table->GetRowHeight(2), 1.5 * h / 10);
    table->SetOrigin(1000, 2000);
    table->Draw();
    const double s = ExpectedScale();
    EXPECT_DOUBLE_EQ(table->GetScale(), s);

    const std::vector<DrawnElement> all = Drawn();
    const auto texts = OfType(all, kRecText);
    const auto lines = OfType(all, kRecLine);
    ASSERT_EQ(texts.size(), 9u);
    ASSERT_EQ(lines.size(), 8u);  // 4 verticals, a line above each row and one below the last
    const double left0 = 1000, left1 = left0 + table->GetColumnWidth(0) * s,
                 left2 = left1 + table->GetColumnWidth(1) * s, right = left2 + table->GetColumnWidth(2) * s;
    const double dataStep = table->GetRowHeight(1) * s;
    // Texts stand on the bottom edge of their row, so the heading lies at y 2000 and P1 one data
    // step below. Justification 1 is left, 4 centred and 7 right, with side-aligned texts set in
    // by one scaled unit. The column's format governs the heading alone: identifiers stay left and
    // numbers right even under a centred title.
    const struct {
        const char* text;
        double x, y;
        int justification;
        bool heading;
    } expected[] = {
        {"ID", (left0 + left1) / 2, 2000, 4, true},
        {"East", (left1 + left2) / 2, 2000, 4, true},
        {"North", right - s, 2000, 7, true},
        {"P1", left0 + s, 2000 - dataStep, 1, false},
        {"1.50", left2 - s, 2000 - dataStep, 7, false},
        {"2.25", right - s, 2000 - dataStep, 7, false},
        {"P2", left0 + s, 2000 - 2 * dataStep, 1, false},
        {"-3.00", left2 - s, 2000 - 2 * dataStep, 7, false},
        {"4.00", right - s, 2000 - 2 * dataStep, 7, false},
    };
    // Texts come row by row from left to right. The earlier assertion of nine keeps the index
    // inside expected.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_NEAR(texts[i].x1, expected[i].x, 1e-6);
        EXPECT_NEAR(texts[i].y1, expected[i].y, 1e-6);
        EXPECT_EQ(texts[i].justification, expected[i].justification);
        EXPECT_EQ(texts[i].pen, colour);
        EXPECT_EQ(texts[i].face, face);
        EXPECT_FLOAT_EQ(texts[i].height, static_cast<float>(expected[i].heading ? 1.5 * h : h));
        EXPECT_EQ(texts[i].style, expected[i].heading ? 0x4000 : 0);
        EXPECT_EQ(texts[i].layer, layer);
    }
    const double top = 2000 + table->GetRowHeight(0) * s, bottom = 2000 - 2 * dataStep;
    // The verticals come first, indexes 0 to 3 from left to right, then the horizontals, 4 to 7
    // from top to bottom.
    for (const DrawnElement& line : lines) {
        EXPECT_EQ(line.pen, 5);
        EXPECT_EQ(line.lineType, 1);
        EXPECT_EQ(line.object, "COORD_TABLE");
        EXPECT_TRUE(line.group);
        EXPECT_EQ(line.layer, layer);
    }
    EXPECT_NEAR(lines[0].y1, top, 1e-6);
    EXPECT_NEAR(lines[0].y2, bottom, 1e-6);
    EXPECT_NEAR(lines[3].x1, right, 1e-6);
    EXPECT_NEAR(lines[4].y1, top, 1e-6);     // above the heading
    EXPECT_NEAR(lines[5].y1, 2000, 1e-6);    // between heading and first entry: the origin
    EXPECT_NEAR(lines[7].y1, bottom, 1e-6);  // below the last row
    EXPECT_NEAR(lines[7].x2, right, 1e-6);
    // Later elements go to a new object; the table is one undo step.
    EXPECT_STRNE(tPatternHeader(Window().Engine().GetVirtualDrawing().CurrentObject()).GetName(),
                 "COORD_TABLE");
    EXPECT_EQ(Window().Engine().GetUndo().size(), 1u);
}

TEST_F(CoordTableDrawing, TheNegateFlagMirrorsTheTableOutsidePaperModeOnly) {
    const struct {
        long paperMode, negate;
        bool mirrored;
    } cases[] = {{0, 0, false}, {0, 1, true}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.negate * 10 + c.paperMode);
        // The old window goes first, so the six texts counted below belong to this case alone.
        m_window.reset();
        SetDrawingFlags(c.paperMode, 0, c.negate);
        auto table = Layout({{"ID", kCentred, 75}, {"X", kCentred, 75}, {"Y", kCentred, 75}},
                            {{"P1", 1, 2, 0, ""}}, false);
        table->SetOrigin(0, 0);
        table->Draw();
        EXPECT_EQ(table->GetScale() < 0, c.mirrored);
        const auto texts = OfType(Drawn(), kRecText);
        ASSERT_EQ(texts.size(), 6u);
        // Three headings come before it, so index 3 is the identifier of the entry. Its row lies
        // below the origin, at negative y, unless the scale is negative.
        EXPECT_EQ(texts[3].y1 > 0, c.mirrored);  // the entry's row
        EXPECT_TRUE(OfType(Drawn(), kRecLine).empty());
    }
}

TEST_F(CoordTableDrawing, AnExtraColumnHoldsFormattedDiametersOrCommentTextsAndEmptyCellsDrawNothing) {
    auto diameters =
        Layout({{"ID", kCentred, 75}, {"X", kCentred, 75}, {"Y", kCentred, 75}, {"dia", kCentred, 75}},
               {{"", 1, 2, 0.3, "not shown"}});
    // The title "dia" makes this a diameter column: 0.3 is formatted and set to the right, and the
    // entry's comment is ignored.
    EXPECT_EQ(diameters->GetCell(1, 3).text, "0.30");
    EXPECT_EQ(diameters->GetCell(1, 3).font.justification, 7);
    auto comments = Layout({{"ID", kCentred, 75}, {"X", kCentred, 75}, {"Y", kCentred, 75}, {"Note", 0, 75}},
                           {{"", 1, 2, 0.3, "a, b"}});
    EXPECT_EQ(comments->GetCell(1, 3).text, "a, b");
    EXPECT_EQ(comments->GetCell(1, 3).font.justification, 1);
    // A heading format of 0 means left, which gives justification 1.
    EXPECT_EQ(comments->GetCell(0, 3).font.justification, 1);
    comments->SetOrigin(0, 0);
    comments->Draw();
    const auto texts = OfType(Drawn(), kRecText);
    ASSERT_EQ(texts.size(), 7u);  // the empty identifier draws nothing
    // Four headings take indexes 0 to 3. With the identifier skipped, the next text is x, and the
    // total is 4 + 3.
    EXPECT_EQ(texts[4].text, "1.00");

    // This table has no window. Its cells can be set and read, a cell outside its 2 by 2 size is
    // ignored, and Draw adds nothing, so the count stays at seven.
    CCoordTable2 unattached(2, 2);
    unattached.SetCell(1, 1, "lost", tCellFont{});
    unattached.SetCell(5, 5, "outside", tCellFont{});
    unattached.Draw();
    EXPECT_EQ(OfType(Drawn(), kRecText).size(), 7u);
    EXPECT_EQ(unattached.GetCell(1, 1).font.fontName, "Arial");
    EXPECT_EQ(unattached.GetCell(1, 1).font.justification, 15);
}

}  // namespace
