// The library's dialogs give each control's tip when the control asks for it
// as the mouse rests on it, and ask nothing while the program's tool-tip
// setting is off.

#include <gtest/gtest.h>

#include <string>

#include "map/database/map_state.h"
#include "map/database/sel_source_dlg.h"
#include "map_database_fixture.h"
#include "tip_asked.h"

namespace {

class MapDialogTips : public MapDatabaseTest {
protected:
    void TearDown() override {
        mapState().toolTips = 1;
        MapDatabaseTest::TearDown();
    }
};

}  // namespace

TEST_F(MapDialogTips, ControlsGetTheirTipsWhileTheSettingIsOn) {
    for (const int on : {1, 0}) {
        mapState().toolTips = on;
        CSelSourceDlg dialog(&m_frame);
        ASSERT_TRUE(dialog.Create(&m_frame));
        EXPECT_EQ(TipAsked(dialog, CSelSourceDlg::kSources),
                  "Select an existing data source to be used, or type the name of a new data source to create");
        EXPECT_EQ(TipAsked(dialog, IDOK), "");
        // Turning them on again tells whether they were on.
        EXPECT_EQ(dialog.EnableToolTips(TRUE), on != 0 ? TRUE : FALSE) << on;
        dialog.DestroyWindow();
    }
}
