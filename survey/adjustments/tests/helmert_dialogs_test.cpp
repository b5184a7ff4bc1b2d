// "Helmert Transform Parameters" and "Scale & Swing" through their runners,
// and what the three Helmert dialogs share with the library's others: each
// F1 opens its own page, each control answers with its tip.

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "core/helmert.h"
#include "database/points/database_utilities.h"
#include "helmert_fixture.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/helmert_common_dlg.h"
#include "survey/adjustments/helmert_dialog_runners.h"
#include "survey/adjustments/helmert_param_dlg.h"
#include "survey/adjustments/helmert_swing_dlg.h"
#include "survey/entry/survey_runner_keys.h"

namespace {

using TP = CTranParamDlg;

// The tests type into the parameter and swing dialogs by queueing answers before the runner is
// called, then check the returned transform, the shared command settings and the stored defaults.
// Shown instead opens a dialog modeless and reads its fields as they first appear. The last two
// tests go through all three Helmert dialogs for help pages and tool tips. HelmertKey returns the
// stored parameters as raw text, so that their number of places is checked too, and "(none)" if
// nothing is stored.
std::string HelmertKey() {
    char line[256] = "";
    coreGetDefault("Helmert", "Parameters", "(none)", line, sizeof line);
    return line;
}

class HelmertDialogs : public HelmertTest {
protected:
    // The dialog's fields as it opens.
    template <class Dialog, class... Arguments>
    std::vector<std::string> Shown(std::initializer_list<int> ids, Arguments&&... arguments) {
        // The dialog gets the frame first and then the caller's own arguments. It is created
        // modeless and destroyed after reading, so no queued answer is used up. The texts come
        // back in the order of ids.
        Dialog dialog(&Frame(), std::forward<Arguments>(arguments)...);
        EXPECT_TRUE(dialog.Create(&Frame()));
        std::vector<std::string> texts;
        for (const int id : ids) {
            std::string text;
            dialog.GetDlgItemText(id, text);
            texts.push_back(text);
        }
        dialog.DestroyWindow();
        return texts;
    }
};

TEST_F(HelmertDialogs, TypedParametersAreKeptAndMoveThePoints) {
    // Other parameters are stored first, so the comparison below proves that OK replaced them.
    coreSetDefault("Helmert", "Parameters", "10,20,1000,2000,0.5,0.5");
    // The ids follow the order of the stored text: source y, source x, target y, target x, a, b.
    // The origins are stored with six places and the two constants with ten, so the values typed
    // here lose nothing.
    uiQueueAnswer(IDOK, "type 1434 -45123.25; type 1379 120876.5; type 1380 -12250.125; type 1381 48700.75; "
                        "type 1382 0.9993994388; type 1383 -0.0388129390");
    void* transform = nullptr;
    ASSERT_EQ(surveyTranParamDialog(&transform), 1);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(HelmertKey(),
              "-45123.250000,120876.500000,-12250.125000,48700.750000,0.9993994388,-0.0388129390");
    // A point of the old system lands where the typed model puts it, y first.
    const HelmertModel model{-45123.25, 120876.5, -12250.125, 48700.75, 0.9993994388, -0.0388129390};
    // The point lies 1122.75 in y and 1023.75 in x from the source origin, so both constants
    // affect both of its new coordinates.
    double expectedY = 0, expectedX = 0, movedY = 0, movedX = 0;
    model.Move(-44000.5, 121900.25, expectedY, expectedX);
    ASSERT_EQ(helmertTransformPoint(transform, -44000.5, 121900.25, movedY, movedX), 1);
    EXPECT_NEAR(movedY, expectedY, 1e-9);
    EXPECT_NEAR(movedX, expectedX, 1e-9);
    // The runner made this transform, and after OK it is the caller's to free.
    helmertFreeTransform(transform);
}

TEST_F(HelmertDialogs, TheParametersOpenAsKeptAndCancelKeepsThem) {
    const std::initializer_list<int> fields = {TP::kSourceY, TP::kSourceX, TP::kTargetY,
                                               TP::kTargetX, TP::kA,       TP::kB};
    // Nothing is stored yet at this point, and the fields open with zeros.
    EXPECT_EQ(Shown<TP>(fields, surveyReadHelmertParameters()),
              (std::vector<std::string>{"0.000000", "0.000000", "0.000000", "0.000000", "0.0000000000",
                                        "0.0000000000"}));
    coreSetDefault("Helmert", "Parameters", "1.5,-2.25,3,4,1.0000012345,-0.0000054321");
    EXPECT_EQ(Shown<TP>(fields, surveyReadHelmertParameters()),
              (std::vector<std::string>{"1.500000", "-2.250000", "3.000000", "4.000000", "1.0000012345",
                                        "-0.0000054321"}));
    // The column heads must follow the program's axis names and not a fixed text.
    EXPECT_EQ(Shown<TP>({TP::kYHead, TP::kXHead}, HelmertParameters{}),
              (std::vector<std::string>{dbfAxisName(0), dbfAxisName(1)}));

    uiQueueAnswer(IDCANCEL, "type 1382 7");
    // A pointer that is not null and must never be followed. It shows that Cancel sets the
    // caller's handle to null instead of leaving it alone.
    void* transform = reinterpret_cast<void*>(1);
    EXPECT_EQ(surveyTranParamDialog(&transform), 0);
    EXPECT_EQ(transform, nullptr);
    // The text is the same to the character. Had Cancel written the values back, 1.5 would now
    // read 1.500000.
    EXPECT_EQ(HelmertKey(), "1.5,-2.25,3,4,1.0000012345,-0.0000054321");
}

TEST_F(HelmertDialogs, AnOriginOutOfRangeIsShownAtItsLimitBeforeItIsTaken) {
    // Three answers are needed: this OK is held back by the range check, the next closes the
    // message and the third accepts the corrected value. The 200000000 typed has by then become
    // 100000000.
    uiQueueAnswer(IDOK, "type 1379 200000000");
    uiQueueAnswer(IDOK);  // the range message
    uiQueueAnswer(IDOK);  // then accepted as shown
    void* transform = nullptr;
    ASSERT_EQ(surveyTranParamDialog(&transform), 1);
    EXPECT_EQ(surveyReadHelmertParameters().sourceX, 100000000.0);
    helmertFreeTransform(transform);
}

TEST_F(HelmertDialogs, ScaleAndSwingShowsTheFitAsLastRead) {
    TransformCommandSettings& state = transformCommandSettings();
    // The seventh decimal is there to be lost on display: the field shows 0.999712. The swing
    // shows as degrees, minutes and seconds in d.mmss form.
    state.scale = 0.9997121;
    state.swing = -HelmertRadians(37, 41, 12);
    EXPECT_EQ(Shown<CTransformSwingDlg>({CTransformSwingDlg::kScale, CTransformSwingDlg::kSwing}, state.scale,
                                        state.swing),
              (std::vector<std::string>{"0.999712", "-37.4112"}));
    uiQueueAnswer(IDOK, "type 1271 5");
    EXPECT_EQ(surveyTransformSwingDialog(), 1);
    // Compared exactly on purpose. If the dialog read its own field back, the scale would come out
    // as 0.999712 or 5.
    EXPECT_EQ(state.scale, 0.9997121) << "nothing typed there counts";
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(surveyTransformSwingDialog(), 0);
}

TEST_F(HelmertDialogs, F1OpensEachDialogsOwnPage) {
    void* transform = nullptr;
    helmertInitTransform(&transform);
    std::array<unsigned, 100> points{};
    void* made = nullptr;
    // Each row has the help page, the control that has the focus when F1 is pressed, and a call
    // that runs the dialog. All three runners return 0 on Cancel, so one check serves them all.
    const struct {
        const char* page;
        int field;
        std::function<int()> run;
    } cases[] = {
        {"Helmert_Transform_Parameters_Dialog.htm", TP::kA, [&] { return surveyTranParamDialog(&made); }},
        {"Common_Points_Dialog.htm", CTransformCommonDlg::kOldName,
         [&] { return surveyTransformCommonPointsDialog(transform, points.data(), 100); }},
        {"Scale_and_Swing_Dialog.htm", CTransformSwingDlg::kScale, [] { return surveyTransformSwingDialog(); }},
    };
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& c : cases) {
        // The stream is a temporary, closed at the end of the statement, so the page is on disk
        // before the dialog looks for it.
        std::ofstream(pages / c.page) << "<html></html>";
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "key " + std::to_string(c.field) + " F1");
        EXPECT_EQ(c.run(), 0) << c.page;
        // Guards the index below. The help page has to be the first record, since it is opened
        // while the dialog is still up.
        ASSERT_GE(uiModalRecords().size(), 2u) << c.page;
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
    }
    helmertFreeTransform(transform);
}

TEST_F(HelmertDialogs, ControlsAnswerWithTheirTips) {
    // All three dialogs are open at the same time, so one table can cover them. The table holds
    // references, so the dialogs have to outlive it.
    CTranParamDlg parameters(&Frame(), HelmertParameters{});
    ASSERT_TRUE(parameters.Create(&Frame()));
    void* transform = nullptr;
    helmertInitTransform(&transform);
    // The transform has no pairs, so Remove is disabled here. Its tip is expected all the same.
    CTransformCommonDlg common(&Frame(), transform, 100);
    ASSERT_TRUE(common.Create(&Frame()));
    CTransformSwingDlg swing(&Frame(), 1, 0);
    ASSERT_TRUE(swing.Create(&Frame()));
    using C = CTransformCommonDlg;
    const struct {
        CWnd& dialog;
        int id;
        const char* tip;
    } cases[] = {
        {parameters, TP::kSourceY, "Source origin"},
        {parameters, TP::kSourceX, "Source origin"},
        {parameters, TP::kTargetY, "Destination origin"},
        {parameters, TP::kTargetX, "Destination origin"},
        {parameters, TP::kA, "Transformation parameters"},
        {parameters, TP::kB, "Transformation parameters"},
        {common, C::kOldName, "Name of a point with coordinates in the system to be transformed from"},
        {common, C::kNewName, "Name of a point with coordinates in the system to be transferred to"},
        {common, C::kAdd, "Incorporate the current entries into the transformation parameters"},
        {common, C::kRemove, "Remove the selected point pair from the transformation parameters"},
        {common, C::kCount, "Transformation parameters thus far"},
        {common, C::kPercentage, "Transformation parameters thus far"},
        {common, C::kList, "List of point pairs defining the transformation parameters"},
        {swing, CTransformSwingDlg::kScale, "Read-only display for information purposes only"},
        {swing, CTransformSwingDlg::kSwing, "Read-only display for information purposes only"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AskedToolTip(c.dialog, c.id), c.tip) << c.id;
    // The windows go before the transform, which the common points dialog was given and doesn't
    // own.
    parameters.DestroyWindow();
    common.DestroyWindow();
    swing.DestroyWindow();
    helmertFreeTransform(transform);
}

}  // namespace
