#pragma once
// The pavement designer on a shared data folder of the test's own, holding
// the shipped pavement symbol drawing, with libraries written in the
// project's folder and the designer's drawing read back element by element.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "kept_picture.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "templates/pavement_designer_dlg.h"
#include "vazuv_fixture.h"

// What the designer's CAD window holds: symbol inserts and texts, in order.
struct DrawnInsert {
    std::string name;
    double x, y;
};
struct DrawnText {
    std::string text;
    double x, y;
};

class PavementDesignerTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_savedData = old;
        ::setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
        coreApp().InitInstance();
        // The data folders are worked out again; the test's own defaults stay.
        coreSetDefaultPath((m_user.string() + "/").c_str(), FALSE);
        char base[MAX_PATH] = {};
        coreGetVLPath(base);
        m_symbols = std::filesystem::path(base) / "Symbols" / "PAVEMENT SYMBOLS.DRG";
        std::filesystem::create_directories(m_symbols.parent_path());
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Symbols/PAVEMENT SYMBOLS.DRG",
                                   m_symbols);
        uiClearAnswers();
    }
    void TearDown() override {
        m_dialog.reset();
        VazuvTest::TearDown();
        if (m_savedData.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", m_savedData.c_str(), 1);
        coreApp().InitInstance();
    }

    std::string Library(const std::string& name, const std::string& text) {
        const std::string path = (m_jobs / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The designer made modeless over the frame, as its modal run makes it.
    CPavemantDesignerDlg& Open(const std::string& file, int design) {
        m_dialog = std::make_unique<CPavemantDesignerDlg>(m_frame.get(), file, design);
        EXPECT_TRUE(m_dialog->Create(m_frame.get()));
        return *m_dialog;
    }
    void Press(int id) { m_dialog->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), 0); }
    void Choose(int position) {
        CComboBox* list = static_cast<CComboBox*>(m_dialog->GetDlgItem(CPavemantDesignerDlg::kPavements));
        list->SetCurSel(position);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(CPavemantDesignerDlg::kPavements, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(list->m_hWnd));
    }
    // A press in the dialog with the drawing's cursor at that height.
    void PressAt(double y) {
        m_dialog->CadWindow()->gsSetCurrCoord(100, y);
        m_dialog->SendMessage(WM_LBUTTONDOWN, 0, 0);
    }
    std::string Field(int id) const {
        std::string text;
        m_dialog->GetDlgItemText(id, text);
        return text;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    void Drawn(std::vector<DrawnInsert>& inserts, std::vector<DrawnText>& texts) const {
        CCadWindow& w = *m_dialog->CadWindow();
        inserts.clear();
        texts.clear();
        const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            double x = 0, y = 0;
            if (type == 2) {
                char parent[64] = {}, name[64] = {};
                short group = 0, state = 0, mark = 0, layer = 0;
                float sx = 0, sy = 0, angle = 0;
                long hatch = 0;
                w.gsGetObject(parent, name, group, x, y, sx, sy, angle, state, mark, layer, hatch);
                inserts.push_back({name, x, y});
            } else if (type == 6) {
                char text[520] = {};
                w.gsGetText(x, y, text, sizeof text);
                texts.push_back({text, x, y});
            }
        }
        w.gsFreeListHandle(handle);
    }

    // The dialog's picture, kept in TV_SCREENSHOT_DIR when that is set.
    void SavePicture(const char* name) const {
        tKeepShownPicture(*m_dialog, name);
    }

    std::filesystem::path m_symbols;
    std::string m_savedData;
    std::unique_ptr<CPavemantDesignerDlg> m_dialog;
};
