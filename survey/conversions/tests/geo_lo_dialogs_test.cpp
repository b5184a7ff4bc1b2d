// The geographical and LO dialogs: F1 opens each one's own help page, the
// tips are the dialog's own, and Cancel hands nothing back.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "asked_tool_tip.h"
#include "geo_lo_fixture.h"
#include "survey/conversions/geo_lo_dialog_runners.h"
#include "survey/conversions/lo_lo_detail_dlg.h"

namespace {

// The field number does double duty: the script types 99 into that control and then presses F1 in
// it, so it must name a control that takes text. Each run returns the dialog's own result.
struct GeoLoHelpCase {
    const char* page;
    int field;  // where F1 is pressed
    std::function<int(CONVDETAIL&)> run;
};

bool GeoLoNoStore(CONVDETAIL&, const char*, std::uint16_t) {
    return false;
}

TEST_F(GeoLoTest, F1OpensEachDialogsOwnPageAndCancelHandsNothingBack) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    const GeoLoHelpCase cases[] = {
        {"LO_Details_Dialog.htm", 1001, [](CONVDETAIL&) { return surveyLoDestinationDialog(); }},
        {"Geo_to_LO_Details_Dialog.htm", 1002, surveyGeoLoDetailDialog},
        {"Geo_to_LO_Conversion_Dialog.htm", 1004,
         [](CONVDETAIL& detail) { return surveyLatitudeDetailDialog(detail, GeoLoNoStore); }},
        {"LO_to_Geo_Details_Dialog.htm", 1002, surveyLoGeoDetailDialog},
        {"LO_to_LO_Details_Dialog.htm", 1003, surveyLoLoDetailDialog},
    };
    for (const GeoLoHelpCase& c : cases) {
        SCOPED_TRACE(c.page);
        std::ofstream(pages / c.page) << "<html></html>";
        uiClearAnswers();
        // The destination dialog is given no detail, so what it could hand back is watched in the
        // conversion state and the others' in detail. None of the preset values is 99, so a typed
        // value that got through Cancel would show.
        conversionState().destinationLo = 27;
        CONVDETAIL detail;
        detail.sourceLo = 25;
        detail.destinationLo = 23;
        detail.oldYConstant = 4.5;
        uiQueueAnswer(IDCANCEL, "type " + std::to_string(c.field) + " 99; key " + std::to_string(c.field) + " F1");
        EXPECT_EQ(c.run(detail), 0);
        // Record 0 is compared with this pass's page, so no record of the pass before may still
        // stand in front of it.
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
        EXPECT_EQ(conversionState().destinationLo, 27);
        EXPECT_EQ(detail.destinationLo, 23);
        EXPECT_EQ(detail.oldYConstant, 4.5);
    }
}

TEST_F(GeoLoTest, TheLoToLoTipsAreTheDialogsOwn) {
    CONVDETAIL detail;
    // The dialog is created without being run, so it needs no queued answer. It is given detail,
    // which is declared first and so outlives it.
    CLoLoDetailDlg dialog(&Frame(), detail);
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(dialog, CLoLoDetailDlg::kOldLo), "Read-onlt display of the current project prime longitude");
    EXPECT_EQ(AskedToolTip(dialog, CLoLoDetailDlg::kNewLo),
              "Central meridian of the destination degree panel central meridian");
    EXPECT_EQ(AskedToolTip(dialog, CLoLoDetailDlg::kAll), "Convert multiple points by point filter");
    dialog.DestroyWindow();
}

}  // namespace
