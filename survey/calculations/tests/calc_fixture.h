#pragma once
// The calculations' world: the survey library started on the project's
// point database, the calculation state reset before each test and emptied
// after it; what a listing shows, worked here from degrees; and what the
// tests of the calculation dialogs look at (texts, tips, help, Process and
// the field it selects).

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

class CalcTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        NorthEast(false);
        surveyInitCalcCommand();
    }
    // The answers a command takes before its dialog: the print manager the
    // listing's window shows.
    static void QueueCommandStart() { uiQueueAnswer(IDOK); }

    // The help page the dialog's F1 opens, made where the help file's pages are.
    void MakeHelpPage(const char* page) const {
        const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
        std::filesystem::create_directories(pages);
        std::ofstream(pages / page) << "<html></html>";
    }

    // F1 on the field of the dialog command shows opens page.
    void ExpectCommandHelp(void (*command)(), int field, const char* page) const {
        uiClearAnswers();
        MakeHelpPage(page);
        QueueCommandStart();
        uiQueueAnswer(IDCANCEL, "key " + std::to_string(field) + " F1");
        command();
        ASSERT_GE(uiModalRecords().size(), 2u);
        EXPECT_EQ(uiModalRecords()[1].kind, "Help");
        EXPECT_EQ(uiModalRecords()[1].text, std::string("Survey/Dialogs/") + page);
    }

    // Process pressed as a user presses it: the focus taken from the field
    // first, so that the field's check on losing it runs.
    static void PressProcess(CDialog& dialog) {
        dialog.GetDlgItem(IDOK)->SetFocus();
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        PeekAndPump();
    }

    // The focus on the field id, its whole text of length characters selected.
    static void ExpectSelectedField(CDialog& dialog, int id, int length) {
        auto* field = static_cast<CEdit*>(dialog.GetDlgItem(id));
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->m_hWnd, field->m_hWnd);
        int start = -1, end = -1;
        field->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, length);
    }

    void TearDown() override {
        surveyCalcState() = SurveyCalcState{};
        tSurveyDialogTest::TearDown();
    }
};

inline double CalcRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Degrees as a listing shows them: whole seconds rounded half up, a full turn
// taken off, minutes and seconds of two digits after a blank.
inline std::string CalcListed(double degrees) {
    long seconds = std::lround(degrees * 3600.0) % (360L * 3600L);
    if (seconds < 0)
        seconds += 360L * 3600L;
    char text[32];
    std::snprintf(text, sizeof text, "%3ld %02ld %02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

inline std::string CalcDlgText(const CWnd& dialog, int id) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// Each field's text, or each control's tip, as the pairs of id and text say.
template <typename Texts>
void ExpectCalcTexts(const CWnd& dialog, const Texts& texts) {
    for (const auto& [id, text] : texts)
        EXPECT_EQ(CalcDlgText(dialog, id), text) << id;
}
template <typename Tips>
void ExpectCalcTips(CWnd& dialog, const Tips& tips) {
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(AskedToolTip(dialog, id), tip) << id;
}
