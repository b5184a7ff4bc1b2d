#pragma once
// What the section wizard's tests share: a road on disk whose chainage
// records hold a process section (layer 1) and a store section (layer 2),
// with the report window the walk lists into; and the wizard's sheet opened
// at one page over the frame, to be filled in and pressed as the user does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "hor_alignment_fixture.h"
#include "kept_picture.h"
#include "output/output_wnd.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/win_app.h"
#include "sections/section_wizard.h"
#include "sections/section_wizard_dlg.h"
#include "shown_pixels.h"
#include "vazuv_fixture.h"

// One chainage record of the road: its sections on the process and store
// layers (a process section without points is not stored), and whether the
// record is switched off.
struct tSectionRoadStation {
    double chainage;
    XSECTION process;
    XSECTION store;
    bool switchedOff = false;
};

// The road with the project's terrain open, a report window and the wizard's
// state cleared; after, the road window and the road closed.
class tSectionRoadTest : public HorAlignmentTerrainTest {
protected:
    void SetUp() override {
        HorAlignmentTerrainTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        // The report goes to the screen without the print manager asking.
        coreSetDefaultInt("Report", "Warn", 0);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        sectionWizardState() = SectionWizardState{};
        uiClearAnswers();
    }
    void TearDown() override {
        dbfCloseRoadWindow();
        dbfRoadClose();
        uiClearAnswers();
        HorAlignmentTerrainTest::TearDown();
        m_report.reset();
    }

    // Road 1 made anew over the range 0 to 100 with the records given, each
    // at (1000 + chainage, 5000), and closed again.
    void MakeSectionRoad(const std::vector<tSectionRoadStation>& stations) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Vazuv]\nRange=0,100\n");
        dbfRoadInit(1, 1);
        uiClearAnswers();
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const tSectionRoadStation& s : stations) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(s.chainage, &record);
            ASSERT_NE(at, 0u);
            record.x = 1000 + s.chainage;
            record.y = 5000;
            record.switchedOff = s.switchedOff ? 1 : 0;
            ASSERT_EQ(dbfStoreChg(at, &record), 1);
            XSECTION process = s.process;
            process.chainage = s.chainage;
            if (process.count > 0) {
                ASSERT_EQ(dbfStoreSect(s.chainage, 1, &process), 1);
            }
            XSECTION store = s.store;
            store.chainage = s.chainage;
            ASSERT_EQ(dbfStoreSect(s.chainage, 2, &store), 1);
        }
        dbfRoadClose();
    }
    // The store layer's section at each record, the road opened for the look.
    static std::vector<XSECTION> StoredSections(std::span<const double> chainages) {
        std::vector<XSECTION> sections;
        EXPECT_EQ(dbfRoadOpen(), 1);
        for (double c : chainages) {
            double at = c;
            dbfFindChainage(at, 1);
            XSECTION s{};
            s.capacity = kSectionCapacity;
            dbfGrabSect(at, 2, &s);
            sections.push_back(s);
        }
        dbfRoadClose();
        return sections;
    }
    std::vector<std::string> Report() const { return tReportWindowLines(*m_report); }
    // The report's lines that name the chainage a pair is listed at.
    std::vector<std::string> StationLines() const {
        std::vector<std::string> stations;
        for (const std::string& line : Report())
            if (line.rfind("  Station :- ", 0) == 0)
                stations.push_back(line);
        return stations;
    }
    static std::vector<std::string> Boxes() { return tMessageBoxTexts(); }

    std::unique_ptr<COutputWnd> m_report;
};

// "Section Wizard" opened at one page over the frame of the fixture Base,
// one sheet at a time; gone after the test.
template <class Base>
class tSectionSheetTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        uiClearAnswers();
        sectionWizardState() = SectionWizardState{};
        ResetSectionWizardState();
    }
    void TearDown() override {
        CloseSheet();
        uiClearAnswers();
        Base::TearDown();
    }

    // The sheet at the page, for the operation, by codes or offsets, over
    // the whole range or chainage by chainage.
    CPropertyPage& Open(int operation, int page, bool byCodes = false, bool wholeRange = true) {
        SectionWizardState& s = sectionWizardState();
        s.byPointCodes = byCodes ? 1 : 0;
        s.wholeRange = wholeRange ? 1 : 0;
        return OpenSheet(operation, page);
    }
    // The sheet at the page with the rest of the wizard's state as it is.
    CPropertyPage& OpenSheet(int operation, int page) {
        sectionWizardState().operation = operation;
        CloseSheet();
        m_sheet = std::make_unique<CSectionWizardDlg>("Section Wizard", this->m_frame.get(), page);
        m_sheet->SetWizardMode();
        EXPECT_TRUE(m_sheet->Create(this->m_frame.get()));
        return *m_sheet->GetActivePage();
    }
    void CloseSheet() {
        if (m_sheet)
            m_sheet->DestroyWindow();
        m_sheet.reset();
    }
    CPropertyPage& Page() const { return *m_sheet->GetActivePage(); }
    void Press(int button) { m_sheet->SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0); }
    void PressOnPage(int button) { Page().SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0); }
    // A check box clicked: its check turned over, then the page told.
    void Click(int id) {
        Page().CheckDlgButton(id, Page().IsDlgButtonChecked(id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        PressOnPage(id);
    }
    void Choose(int first, int last, int id) { Page().CheckRadioButton(first, last, id); }
    void Type(int id, const std::string& text) {
        CWnd& field = *Page().GetDlgItem(id);
        field.SetWindowText(text.c_str());
    }
    std::string Text(int id) const {
        std::string text;
        Page().GetDlgItemText(id, text);
        return text;
    }
    bool Enabled(int id) const { return Page().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool Checked(int id) const { return Page().IsDlgButtonChecked(id) == BST_CHECKED; }
    bool ButtonShown(int id) const {
        CWnd* button = m_sheet->GetDlgItem(id);
        return button != nullptr && button->IsWindowVisible() != FALSE && button->IsWindowEnabled() != FALSE;
    }
    static std::string JobKey(const char* key) {
        char text[256] = {};
        coreGetJobDefault("Vazuv", key, "<none>", text, sizeof text);
        return text;
    }
    // The sheet shown as it stands: how many of its pixels are drawn red (a
    // picture's new line), and the sheet kept as the picture of that name.
    void ShowSheet(const std::string& name, int& red) {
        red = 0;
        m_sheet->ShowWindow(SW_SHOW);
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        ShownPixels shown(*m_sheet);
        ASSERT_TRUE(shown.copied);
        for (int y = 0; y < shown.size.cy; ++y)
            for (int x = 0; x < shown.size.cx; ++x) {
                const COLORREF c = shown.At(x, y);
                red += GetRValue(c) > 150 && GetGValue(c) < 60 && GetBValue(c) < 60 ? 1 : 0;
            }
        tKeepPicture(*m_sheet, name, 0);
    }

    std::unique_ptr<CSectionWizardDlg> m_sheet;
};
