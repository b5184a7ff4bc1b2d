// The chainage equation dialog through its runner with queued answers, and
// on its own for the list's editing: what OK stores in [LongShort] is what
// the road's chainage conversions then apply.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/window_font.h"
#include "runners/long_short_runner.h"
#include "shell/long_short_dlg.h"
#include "vazuv_fixture.h"

class LongShortDialog : public VazuvTest {
protected:
    using D = CLongShortDlg;
    static constexpr const char* kTwoEquations =
        "[Vazuv]\nRange=0,900\n[LongShort]\n100,200,50\n500,600,-20\n[Global]\nVersion=6\n";

    void TearDown() override {
        m_dialog.reset();
        VazuvTest::TearDown();
    }
    // The design file's lines that hold text.
    std::vector<std::string> DesignLines() const {
        std::istringstream in(Contents(RoadFile(1, "des")));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const ChainageEquation& e : roadReadChainageEquations(dbfGetDesFile()))
            rows.push_back(roadChainageEquationRow(e));
        return rows;
    }
    static std::vector<std::string> MessagesShown() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    // The dialog open without its modal loop, for the list's editing.
    D& Open() {
        m_dialog = std::make_unique<D>(m_frame.get());
        EXPECT_TRUE(m_dialog->Create(m_frame.get()));
        return *m_dialog;
    }
    CListBox& List() const { return *static_cast<CListBox*>(m_dialog->GetDlgItem(D::kList)); }
    std::string Line(int index) const {
        std::string text;
        List().GetText(index, text);
        return text;
    }
    std::string Field(int id) const {
        std::string text;
        m_dialog->GetDlgItemText(id, text);
        return text;
    }
    void Enter(double start, double stop, double constant) const {
        for (const auto& [id, value] :
             {std::pair{D::kStart, start}, {D::kStop, stop}, {D::kConstant, constant}})
            m_dialog->SetDlgItemText(id, std::to_string(value).c_str());
    }
    void Press(int id) const { m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    void SelectLine(int index) const {
        List().SetCurSel(index);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(D::kList, LBN_SELCHANGE), 0);
    }

    std::unique_ptr<D> m_dialog;
};

TEST_F(LongShortDialog, OkStoresTheListInItsOrderAndTheConversionsApplyIt) {
    WriteDesign(1, kTwoEquations);
    dbfLoadChgEquations();
    // Inserted before the first line, which opens selected; a constant wider
    // than its column is stored whole.
    uiQueueAnswer(IDOK, "type 1462 300; type 1463 400; type 1464 1234.567; press 1466");
    EXPECT_TRUE(DisplayLongShortDlg());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"300.000,400.000,1234.567", "100.000,200.000,50.000",
                                                "500.000,600.000,-20.000"}));
    // The other sections stay, the equations come last.
    const std::vector<std::string> lines = DesignLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "Range=0,900");
    EXPECT_EQ(lines[3], "Version=6");
    EXPECT_EQ(lines[4], "[LongShort]");
    // Above start up to and including stop, at once and after the road is read again.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_DOUBLE_EQ(dbfChgEquation(300.0), 300.0);
        EXPECT_NEAR(dbfChgEquation(350.0), 1584.567, 1e-9);
        EXPECT_NEAR(dbfChgEquation(400.0), 1634.567, 1e-9);
        EXPECT_DOUBLE_EQ(dbfChgEquation(150.0), 200.0);
        EXPECT_DOUBLE_EQ(dbfChgEquation(550.0), 530.0);
        dbfResetDesFile();
        dbfLoadChgEquations();
    }
}

TEST_F(LongShortDialog, CancelStoresNothing) {
    WriteDesign(1, kTwoEquations);
    dbfLoadChgEquations();
    uiQueueAnswer(IDCANCEL, "type 1462 300; type 1463 400; type 1464 7; press 1466; press 1465; press 1465");
    EXPECT_FALSE(DisplayLongShortDlg());
    EXPECT_EQ(Contents(RoadFile(1, "des")), kTwoEquations);
    EXPECT_DOUBLE_EQ(dbfChgEquation(150.0), 200.0);
    EXPECT_DOUBLE_EQ(dbfChgEquation(350.0), 350.0);
}

TEST_F(LongShortDialog, EquationsTheConversionsCannotHonourAreRefusedWithAMessage) {
    const char* const fiveEquations = "[LongShort]\n0,100,1\n100,200,2\n200,300,3\n300,400,4\n400,500,5\n";
    const std::vector<std::string> twoRows{"100.000,200.000,50.000", "500.000,600.000,-20.000"};
    const struct {
        const char* name;
        const char* design;
        const char* script;
        const char* message;  // null: taken
        std::vector<std::string> stored;
    } cases[] = {
        {"start above stop", kTwoEquations, "type 1462 400; type 1463 300; press 1466",
         "The start chainage must lie below the stop chainage", twoRows},
        {"start at stop", kTwoEquations, "type 1462 300; type 1463 300; press 1467",
         "The start chainage must lie below the stop chainage", twoRows},
        {"overlapping the next", kTwoEquations, "type 1462 150; type 1463 250; press 1466",
         "The chainage range overlaps the range of another chainage equation", twoRows},
        {"holding another", kTwoEquations, "type 1462 400; type 1463 700; press 1466",
         "The chainage range overlaps the range of another chainage equation", twoRows},
        {"updated onto another", kTwoEquations, "type 1462 450; type 1463 550; press 1467",
         "The chainage range overlaps the range of another chainage equation", twoRows},
        {"a sixth",
         fiveEquations,
         "type 1462 600; type 1463 700; press 1466",
         "No more than 5 chainage equations can be applied to a road",
         {"0.000,100.000,1.000", "100.000,200.000,2.000", "200.000,300.000,3.000", "300.000,400.000,4.000",
          "400.000,500.000,5.000"}},
        {"touching ends",
         kTwoEquations,
         "type 1462 200; type 1463 500; type 1464 9; press 1466",
         nullptr,
         {"200.000,500.000,9.000", "100.000,200.000,50.000", "500.000,600.000,-20.000"}},
        {"its own range narrowed",
         kTwoEquations,
         "type 1462 120; type 1463 180; type 1464 5; press 1467",
         nullptr,
         {"120.000,180.000,5.000", "500.000,600.000,-20.000"}},
        {"a fifth kept when one is replaced",
         fiveEquations,
         "type 1462 -50; type 1463 100; press 1467",
         nullptr,
         {"-50.000,100.000,1.000", "100.000,200.000,2.000", "200.000,300.000,3.000", "300.000,400.000,4.000",
          "400.000,500.000,5.000"}},
    };
    for (const auto& c : cases) {
        WriteDesign(1, c.design);
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_TRUE(DisplayLongShortDlg()) << c.name;
        EXPECT_EQ(MessagesShown(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(Rows(), c.stored) << c.name;
    }
}

TEST_F(LongShortDialog, AHandEditedListTheConversionsCannotHonourIsNotStored) {
    const struct {
        const char* design;
        const char* message;
    } cases[] = {
        {"[LongShort]\n0,100,1\n100,200,2\n200,300,3\n300,400,4\n400,500,5\n500,600,6\n",
         "No more than 5 chainage equations can be applied to a road"},
        {"[LongShort]\n0,100,1\n50,150,2\n",
         "The chainage range overlaps the range of another chainage equation"},
        {"[LongShort]\n100,50,1\n", "The start chainage must lie below the stop chainage"},
    };
    for (const auto& c : cases) {
        WriteDesign(1, c.design);
        uiClearAnswers();
        // OK refused, the dialog is left with Cancel.
        uiQueueAnswer(IDOK, "type 1464 3");
        EXPECT_FALSE(DisplayLongShortDlg()) << c.design;
        EXPECT_EQ(MessagesShown(), std::vector<std::string>{c.message}) << c.design;
        EXPECT_EQ(Contents(RoadFile(1, "des")), c.design);
    }
}

TEST_F(LongShortDialog, DeletingTheOnlyEquationRemovesTheSection) {
    WriteDesign(1, "[LongShort]\n100,200,50\n[Vazuv]\nRange=0,900\n");
    uiQueueAnswer(IDOK, "press 1465");
    EXPECT_TRUE(DisplayLongShortDlg());
    EXPECT_EQ(DesignLines(), (std::vector<std::string>{"[Vazuv]", "Range=0,900"}));
    dbfLoadChgEquations();
    EXPECT_DOUBLE_EQ(dbfChgEquation(150.0), 150.0);
}

TEST_F(LongShortDialog, ARoadWithoutEquationsOpensEmptyAndOkWritesNoFile) {
    uiQueueAnswer(IDOK, "");
    EXPECT_TRUE(DisplayLongShortDlg());
    EXPECT_FALSE(std::filesystem::exists(RoadFile(1, "des")));
}

TEST_F(LongShortDialog, TheListShowsEachEquationInColumnsInAFixedPitchFont) {
    WriteDesign(1, "[LongShort]\n100,200,50\n  \n-250.5,-10,1234.567\n");
    Open();
    ASSERT_EQ(List().GetCount(), 2);
    EXPECT_EQ(Line(0), "   100.000    200.000  50.000");
    EXPECT_EQ(Line(1), "  -250.500    -10.000 1234.567");
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Field(D::kStart), "100.000");
    SelectLine(1);
    EXPECT_EQ(Field(D::kStart), "-250.500");
    EXPECT_EQ(Field(D::kStop), "-10.000");
    EXPECT_EQ(Field(D::kConstant), "1234.567");
    LOGFONT font;
    ASSERT_TRUE(GetWindowFont(&List(), font));
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(font.lfHeight, -12);
}

TEST_F(LongShortDialog, DeleteKeepsTheSelectionsPlaceOrMovesToTheLineBefore) {
    WriteDesign(1, "[LongShort]\n0,10,1\n10,20,2\n20,30,3\n");
    Open();
    SelectLine(2);
    Press(D::kDelete);
    EXPECT_EQ(List().GetCount(), 2);
    EXPECT_EQ(List().GetCurSel(), 1);
    EXPECT_EQ(Field(D::kConstant), "2.000");
    SelectLine(0);
    Press(D::kDelete);
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Field(D::kStart), "10.000");
    Press(D::kDelete);
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_EQ(List().GetCurSel(), LB_ERR);
    EXPECT_TRUE(m_dialog->Equations().empty());
}

TEST_F(LongShortDialog, InsertGoesBeforeTheSelectionAndUpdateWithoutOneGoesToTheTop) {
    WriteDesign(1, "[LongShort]\n0,10,1\n10,20,2\n");
    Open();
    SelectLine(1);
    Enter(50, 60, 4);
    Press(D::kInsert);
    EXPECT_EQ(List().GetCurSel(), 1);
    EXPECT_EQ(Line(1), "    50.000     60.000   4.000");
    List().SetCurSel(-1);
    Enter(70, 80, 5);
    Press(D::kUpdate);
    const std::vector<double> starts{70, 0, 50, 10};
    ASSERT_EQ(m_dialog->Equations().size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_DOUBLE_EQ(m_dialog->Equations()[i].start, starts[i]) << i;
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Line(0), "    70.000     80.000   5.000");
}

TEST_F(LongShortDialog, HelpOpensTheDialogsPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Chainage_Equation_Dialog.htm") << "<html></html>";
    // F1 in the list.
    uiQueueAnswer(IDCANCEL, "key 1461 F1");
    DisplayLongShortDlg();
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Chainage_Equation_Dialog.htm");
}
