#pragma once
// The horizontal alignment's dialogs on the Vazuv fixture: the settings they
// store read back as text, and a dialog made modeless to look at the state
// it opens in.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "horizontal/hor_state.h"
#include "kept_picture.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "vazuv_fixture.h"

class AlignmentDialogTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        uiClearAnswers();
        m_savedState = horState();
    }
    void TearDown() override {
        m_dialog.reset();
        horState() = m_savedState;
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    static std::string Job(const char* section, const char* key) {
        char text[256] = {};
        coreGetJobDefault(section, key, "<none>", text, sizeof text);
        return text;
    }
    static std::string Design(const char* section, const char* key) {
        char text[256] = {};
        dbfGetRoadDefault(section, key, "<none>", text, sizeof text);
        return text;
    }
    // A message box with the text, or the text and lines below it, was shown.
    static bool Told(const std::string& text) {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" &&
                (record.text == text || record.text.rfind(text + "\n", 0) == 0))
                return true;
        return false;
    }
    static std::string PromptLine() { return cadLibrary().prompt; }

    // The dialog made modeless over the main frame; gone after the test.
    template <class Dialog, class... Arguments>
    Dialog& Open(Arguments&&... arguments) {
        auto dialog = std::make_unique<Dialog>(&Frame(), std::forward<Arguments>(arguments)...);
        Dialog& shown = *dialog;
        m_dialog = std::move(dialog);
        EXPECT_TRUE(shown.Create(&Frame()));
        return shown;
    }
    void Click(int id) const { m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool Visible(int id) const { return m_dialog->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Checked(int id) const { return m_dialog->IsDlgButtonChecked(id) == BST_CHECKED; }
    std::string Text(int id) const {
        std::string text;
        m_dialog->GetDlgItemText(id, text);
        return text;
    }
    void SetText(int id, const char* text) const { m_dialog->SetDlgItemText(id, text); }
    // The dialog shown as it stands saved as a picture of that name, and
    // copied to the folder TV_SCREENSHOT_DIR names when it is set.
    void SavePicture(const char* name) const {
        tKeepShownPicture(*m_dialog, name);
    }

    std::unique_ptr<CDialog> m_dialog;

private:
    HorizontalState m_savedState;
};
