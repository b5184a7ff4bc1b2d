// A number typed beyond its field's range in either point dialog is put back
// into the range, with a message, as OK is pressed: the dialog stays open to
// show the value it would store, and only a second OK stores it.

#include <cmath>
#include <string>

#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditFieldRange : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Point("A1", 1100, 2100, 12.5);
        m_cad->gsSetSnapMode(0);
    }
};

}  // namespace

TEST_F(PointEditFieldRange, AValuePutBackKeepsTheDialogOpenUntilOkOrClose) {
    // In this order each case finds the database as the one before left it.
    const struct {
        const char* what;
        void (*command)();
        double h, v;        // the click
        const char* typed;  // beyond the range
        int second;         // the answer once the value is put back
        const char* name;   // the point the dialog edits or adds
        double SURVCOORD::*field;
        double held;  // that field's value afterwards; NAN: no such point
        const char* message;
    } cases[] = {
        {"edit, closed", terrainEditPoint, 1103, 2098, "type 1004 20000", IDCANCEL, "A1", &SURVCOORD::z, 12.5,
         "Value out of range\nSetting to maximum allowable"},
        {"edit, OK", terrainEditPoint, 1103, 2098, "type 1004 20000", IDOK, "A1", &SURVCOORD::z, 10000,
         "Value out of range\nSetting to maximum allowable"},
        {"insert, closed", terrainInsertPoint, 1300, 2050, "type 1002 -20000000", IDCANCEL, "C1", &SURVCOORD::y, NAN,
         "Value out of range\nSetting to minimum allowable"},
        {"insert, OK", terrainInsertPoint, 1300, 2050, "type 1002 -20000000", IDOK, "C1", &SURVCOORD::y, -10000000,
         "Value out of range\nSetting to minimum allowable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.command);
        uiClearAnswers();
        m_report.Clear();
        uiQueueAnswer(IDOK, c.typed);
        uiQueueAnswer(IDOK);  // the range message
        uiQueueAnswer(c.second, "");
        Click(c.h, c.v);
        EXPECT_EQ(DialogsShown("Point Details"), 1);
        const std::vector<ModalRecord> told = Boxes("Error");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, c.message);
        SURVCOORD rec{};
        ASSERT_EQ(Named(c.name, rec), !std::isnan(c.held));
        if (!std::isnan(c.held)) {
            EXPECT_EQ(rec.*c.field, c.held);
        }
        // Only what is stored is listed.
        EXPECT_EQ(ReportLines().empty(), c.second != IDOK);
        End();
    }
}
