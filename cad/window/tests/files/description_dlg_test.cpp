// The drawing description: its dialog over the header, EDDRINFO by typed
// answers or the dialog, and the store's question for new drawings whose
// answers reach the stored file and the drawing office register.
#include "cad/window/description_dlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_register.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "window_fixture.h"

namespace {

class DescriptionDlgTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::uint8_t* h = Header();
        cadPutTextField(h, DrgLayout::kDescription, DrgLayout::kDescriptionSize, "OLD PLAN");
        cadPutTextField(h, DrgLayout::kDepartment, DrgLayout::kPersonSize, "ROADS");
        cadPutTextField(h, DrgLayout::kDraftsperson, DrgLayout::kPersonSize, "SMITH");
        cadPutTextField(h, DrgLayout::kDateStarted, DrgLayout::kDateSize, "20240115");
        cadPutTextField(h, DrgLayout::kDatePlotted, DrgLayout::kDateSize, "20240301");
    }
    void TearDown() override {
        cadFreeMacroState();
        cadAutoSaveSettings() = tAutoSaveSettings();
        WindowTest::TearDown();
    }
    std::uint8_t* Header() { return Window().Engine().GetDrawingState().GetHeader(); }
    std::string Field(std::int32_t offset) { return cadTextField(Header(), offset); }
};

TEST_F(DescriptionDlgTest, OkTakesTheThreeTextsWithinTheirLimitsAndDropsTheDates) {
    const std::string hundred(100, 'D');
    uiQueueAnswer(IDOK, "type 101 " + hundred +
                            ";type 102 Jane Doe;type 103 Bridges and structures;"
                            "type 104 19990101;type 105 19990202");
    EXPECT_EQ(CDescriptionDlg(Header()).DoModal(), IDOK);
    EXPECT_EQ(Field(DrgLayout::kDescription), std::string(79, 'D'));
    EXPECT_EQ(Field(DrgLayout::kDraftsperson), "Jane Doe");
    EXPECT_EQ(Field(DrgLayout::kDepartment), "Bridges and structu");  // 19 characters
    EXPECT_EQ(Field(DrgLayout::kDateStarted), "20240115");
    EXPECT_EQ(Field(DrgLayout::kDatePlotted), "20240301");

    uiQueueAnswer(IDCANCEL, "type 101 Changed;type 102 Other");
    EXPECT_EQ(CDescriptionDlg(Header()).DoModal(), IDCANCEL);
    EXPECT_EQ(Field(DrgLayout::kDescription), std::string(79, 'D'));
    EXPECT_EQ(Field(DrgLayout::kDraftsperson), "Jane Doe");
}

TEST_F(DescriptionDlgTest, OpensFilledFromTheHeader) {
    struct Probe : CDescriptionDlg {
        using CDescriptionDlg::CDescriptionDlg;
        BOOL OnInitDialog() override {
            CDescriptionDlg::OnInitDialog();
            for (int id = kDescription; id <= kDatePlotted; ++id) {
                std::string text;
                GetDlgItemText(id, text);
                shown.push_back(text);
            }
            return TRUE;
        }
        std::vector<std::string> shown;
    };
    uiQueueAnswer(IDCANCEL, "press 9");  // Help, before closing
    Probe probe(Header());
    probe.DoModal();
    EXPECT_EQ(probe.shown, (std::vector<std::string>{"OLD PLAN", "SMITH", "ROADS", "20240115", "20240301"}));
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text.rfind("Unable to open help file " + cadHelpFile + "\n", 0),
              0u);  // no help file here
}

TEST_F(DescriptionDlgTest, StatisticsButtonsOpenTheStatisticsDialog) {
    Window();
    for (const char* script : {"press 106", "press 107"}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the statistics dialog
        EXPECT_EQ(CDescriptionDlg(Header(), &Window()).DoModal(), IDOK) << script;
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            shown.push_back(r.text);
        EXPECT_EQ(shown, (std::vector<std::string>{"150", "149"})) << script;  // statistics, then description
    }
}

TEST_F(DescriptionDlgTest, EddrinfoAsksUnderMacroInputAndMarksTheDrawingModifiedEitherWay) {
    CCadWindow& w = Window();
    const std::string hundred(100, 'x');
    w.Engine().SetDataDirty(false);
    const std::string line = "EDDRINFO " + hundred + " Planning Wilson";
    EXPECT_EQ(w.Engine().ExecuteCommandLine(line.c_str()), 0);
    EXPECT_EQ(Field(DrgLayout::kDescription), std::string(79, 'x'));  // cut to the 80-character field
    EXPECT_EQ(Field(DrgLayout::kDepartment), "Planning");
    EXPECT_EQ(Field(DrgLayout::kDraftsperson), "Wilson");
    EXPECT_TRUE(w.Engine().IsDataDirty());

    // Without macro input the dialog; cancelled, nothing changes but the drawing is still marked.
    w.Engine().SetDataDirty(false);
    w.Engine().GetVirtualDrawing().SetChanged(false);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadEditDrawingInfo(w.Engine()), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].caption, "Drawing Description");
    EXPECT_EQ(Field(DrgLayout::kDepartment), "Planning");
    EXPECT_TRUE(w.Engine().IsDataDirty());
    EXPECT_TRUE(w.Engine().GetVirtualDrawing().IsChanged());
}

TEST_F(DescriptionDlgTest, DescripWithoutMacroInputRunsTheDialog) {
    CCadWindow& w = Window();
    uiQueueAnswer(IDOK, "type 101 Drainage layout");
    EXPECT_EQ(w.Engine().ExecuteCommandLine("DESCRIP"), 0);
    EXPECT_EQ(Field(DrgLayout::kDescription), "Drainage layout");
    EXPECT_TRUE(w.Engine().IsDataDirty());
}

TEST_F(DescriptionDlgTest, ANewDrawingStoredForTheDrawingOfficeIsDescribedAndRegistered) {
    CCadWindow& w = Window();
    cadAutoSaveSettings().useDom = 1;
    w.Engine().GetVirtualDrawing().addpat("A");
    const std::string path = (m_folder / "office.drg").string();
    uiQueueAnswer(IDOK, "type 101 Junction 4 widening;type 102 Ann Lee;type 103 Highways");
    ASSERT_EQ(cadStoreDrawing(w.Engine(), path, 0, 0, 0), 0);

    std::ifstream in(GetAllPaths()->userFolder + "/" + kRegisterFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const tRegisterRecord record = cadSplitRegisterLine(line);
    EXPECT_EQ(record[0], "office.drg");
    EXPECT_EQ(record[4], "Junction 4 widening");
    EXPECT_EQ(record[12], "Highways");
    EXPECT_EQ(record[24], "Ann Lee");

    auto fresh = std::make_unique<tCadEngine>();
    tDrgLoadRequest request{path};
    ASSERT_EQ(cadLoadDrawing(*fresh, request), 1);
    const std::uint8_t* h = fresh->GetDrawingState().GetHeader();
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDescription), "Junction 4 widening");
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDraftsperson), "Ann Lee");
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDepartment), "Highways");
}

}  // namespace
