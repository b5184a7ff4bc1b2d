// "Extract road data from DTM" through its runner: the [RoadRehab] settings
// shown and stored, the offsets and accuracies handed to the extraction, the
// two refusals that keep it open, and nothing chosen on Cancel.

#include <filesystem>
#include <fstream>

#include "alignment_dialog_fixture.h"
#include "core/string_functions.h"
#include "design/road_from_dtm_dlg.h"
#include "design/road_from_dtm_runner.h"

using RD = CRoadFromDTMDlg;

// Two ways into the dialog: OpenOn leaves it open so a test can look at its controls, while RunOn
// takes it through the runner to its end, with a queued answer and a script of control ids. The
// extraction and the selections belong to the fixture and keep their values from one run to the
// next within a test, so a test that runs twice must set them again if it needs a known start.
class RoadFromDTMDialog : public AlignmentDialogTest {
protected:
    // The dialog over a road whose design file holds text.
    RD& OpenOn(const std::string& text) {
        WriteDesign(1, text);
        return Open<RD>(nullptr, &m_extraction, m_selections);
    }
    // The runner answered with script on a road whose design file holds text.
    void RunOn(const std::string& text, INT_PTR answer, const char* script) {
        // The design file is written anew before each run, so settings stored by an earlier run in
        // the same test do not reach this one.
        WriteDesign(1, text);
        uiClearAnswers();
        uiQueueAnswer(answer, script);
        DisplayRoadFromDTMDlg(m_selections, m_extraction);
    }
    CRoadFromDTM m_extraction;
    RoadFromDTMSelections m_selections;
};

// One Start line is enough for the road to count as having a horizontal alignment, so OK can be
// accepted without ticking the horizontal extraction.
constexpr const char* kRoadFromDTMAlignment = "[HorizontalAlignment]\nStart,0,0,0,1000,5000,0,0\n";

TEST_F(RoadFromDTMDialog, AFreshRoadShowsTheDefaultOffsetsAndAccuraciesAsASingleCarriageway) {
    OpenOn("");
    const struct {
        int id;
        const char* text;
    } fields[] = {
        {RD::kLeftSuperOuter, "-3.000"}, {RD::kLeftSuperInner, "-1.000"},   {RD::kLeftVertical, "-0.500"},
        {RD::kVerticalOffset, "0.000"},  {RD::kRightVertical, "0.500"},     {RD::kRightSuperInner, "1.000"},
        {RD::kRightSuperOuter, "3.000"}, {RD::kVerticalTolerance, "0.200"}, {RD::kVerticalRounding, "1.000"},
        {RD::kSuperTolerance, "0.100"},  {RD::kSuperRounding, "0.200"},     {RD::kGradeTolerance, "0.000"}};
    for (const auto& f : fields)
        EXPECT_EQ(Text(f.id), f.text) << f.id;
    EXPECT_TRUE(Checked(RD::kSingle));
    for (const int id : {RD::kSingleSketch, RD::kVerticalOffset, RD::kVerticalOffsetLabel})
        EXPECT_TRUE(Visible(id)) << id;
    for (const int id : {RD::kDualSketch, RD::kLeftVertical, RD::kRightVertical, RD::kLeftVerticalLabel,
                         RD::kRightVerticalLabel, RD::kStoreTo})
        EXPECT_FALSE(Visible(id)) << id;
    // The list position is the terrain's StoreSurf number less one: nothing stored gives position
    // 0, and a stored 5 gives position 4 in the next test.
    CComboBox& from = *static_cast<CComboBox*>(m_dialog->GetDlgItem(RD::kExtractFrom));
    EXPECT_EQ(from.GetCount(), 128);
    EXPECT_EQ(from.GetCurSel(), 0);

    // A click on the other type shows its offsets at once.
    m_dialog->CheckRadioButton(RD::kSingle, RD::kDual, RD::kDual);
    // CheckRadioButton moves the mark without notifying the dialog; the offsets and sketches are
    // swapped by the handling of this click.
    Click(RD::kDual);
    EXPECT_TRUE(Visible(RD::kLeftVertical));
    EXPECT_TRUE(Visible(RD::kDualSketch));
    EXPECT_FALSE(Visible(RD::kVerticalOffset));
    EXPECT_FALSE(Visible(RD::kSingleSketch));
}

TEST_F(RoadFromDTMDialog, TheStoredSettingsAreShownAndADualRoadOpensOnItsTwoOffsets) {
    coreSetJobDefaultInt("Terrain", "StoreSurf", 5);
    // Offsets runs from left to right across the road: super outer, super inner and vertical on
    // the left, the single offset, then vertical, super inner and super outer on the right.
    // Accuracy holds vertical tolerance and rounding, super tolerance and rounding, then grade
    // tolerance.
    OpenOn("[RoadRehab]\nOffsets=-4.25,-1.5,-2,0.75,2,1.5,4.25\nAccuracy=0.3,2,0.5,0.25,1.5\nDual=1\n");
    EXPECT_EQ(Text(RD::kLeftSuperOuter), "-4.250");
    // On a dual road this field is hidden but still filled from the fourth offset, so the single
    // road's value survives a change of type.
    EXPECT_EQ(Text(RD::kVerticalOffset), "0.750");
    EXPECT_EQ(Text(RD::kRightSuperOuter), "4.250");
    EXPECT_EQ(Text(RD::kGradeTolerance), "1.500");
    EXPECT_TRUE(Checked(RD::kDual));
    EXPECT_TRUE(Visible(RD::kRightVertical));
    EXPECT_FALSE(Visible(RD::kVerticalOffset));
    EXPECT_EQ(static_cast<CComboBox*>(m_dialog->GetDlgItem(RD::kExtractFrom))->GetCurSel(), 4);
}

TEST_F(RoadFromDTMDialog, OkStoresTheSettingsAndHandsASingleRoadsOffsetsToTheExtraction) {
    // 1688 ticks the vertical extraction and 1342 the superelevation. The design has no vertical
    // alignment, so the superelevation is accepted because the vertical one is to be extracted in
    // the same run.
    RunOn(kRoadFromDTMAlignment, IDOK,
          "check 1688; check 1342; type 1684 -3.5; type 1686 -1.25; type 1645 0.4; type 1689 1.25; "
          "type 1685 3.5; type 1705 0.15; type 1706 2; type 1707 0.3; type 1708 0.5; type 1877 4; "
          "select 1701 Layer 3");
    EXPECT_FALSE(m_selections.horizontal);
    EXPECT_TRUE(m_selections.vertical);
    EXPECT_TRUE(m_selections.super);
    EXPECT_FALSE(m_selections.widths);
    // The four flags stand in the order horizontal, vertical, superelevation, widths.
    EXPECT_EQ(Design("RoadRehab", "Extract"), "0,1,1,0");
    // The third and fifth values are the untouched defaults of the dual road's offsets: the
    // settings keep all seven whatever the type.
    EXPECT_EQ(Design("RoadRehab", "Offsets"), "-3.500,-1.250,-0.500,0.400,0.500,1.250,3.500");
    EXPECT_EQ(Design("RoadRehab", "Accuracy"), "0.150,2.000,0.300,0.500,4.000");
    EXPECT_EQ(Design("RoadRehab", "Layer"), "126");
    EXPECT_EQ(Design("RoadRehab", "Dual"), "0");
    EXPECT_EQ(Job("Terrain", "StoreSurf"), "3");
    const CRoadFromDTM& e = m_extraction;
    EXPECT_EQ(e.leftSuperOuter, -3.5);
    EXPECT_EQ(e.leftSuperInner, -1.25);
    EXPECT_EQ(e.rightSuperInner, 1.25);
    EXPECT_EQ(e.rightSuperOuter, 3.5);
    EXPECT_EQ(e.verticalOffset, 0.4);
    // An offset that does not belong to the chosen type is handed over as -999, unlike in the
    // stored settings, where the same two read -0.500 and 0.500.
    EXPECT_EQ(e.leftVerticalOffset, -999.0);
    EXPECT_EQ(e.rightVerticalOffset, -999.0);
    EXPECT_EQ(e.verticalTolerance, 0.15);
    EXPECT_EQ(e.verticalRounding, 2.0);
    EXPECT_EQ(e.superTolerance, 0.3);
    EXPECT_EQ(e.superRounding, 0.5);
    EXPECT_EQ(e.gradeTolerance, 4.0);
    // The store box holds no layers: the edge sections go to the layer
    // stored, whatever [RoadRehab] Layer said before.
    EXPECT_EQ(e.storeLayer, 126);
}

TEST_F(RoadFromDTMDialog, ADualRoadGivesItsTwoOffsetsAndKeepsTheSingleOneOnlyInTheSettings) {
    // 1493 chooses the dual road and 1687 the horizontal extraction. The 0.8 typed into the single
    // offset is stored as the fourth value but reaches the extraction as -999, and the Layer of 40
    // is there to be overwritten.
    RunOn(std::string(kRoadFromDTMAlignment) + "[RoadRehab]\nLayer=40\n", IDOK,
          "check 1493; check 1687; type 1645 0.8; type 1696 -2.5; type 1697 2.75");
    EXPECT_TRUE(m_selections.horizontal);
    EXPECT_EQ(Design("RoadRehab", "Offsets"), "-3.000,-1.000,-2.500,0.800,2.750,1.000,3.000");
    EXPECT_EQ(Design("RoadRehab", "Dual"), "1");
    EXPECT_EQ(Design("RoadRehab", "Layer"), "126");
    EXPECT_EQ(m_extraction.verticalOffset, -999.0);
    EXPECT_EQ(m_extraction.leftVerticalOffset, -2.5);
    EXPECT_EQ(m_extraction.rightVerticalOffset, 2.75);
    EXPECT_EQ(m_extraction.storeLayer, 126);

    // Back to a single carriageway: the road opens as one next time.
    RunOn(std::string(kRoadFromDTMAlignment) + "[RoadRehab]\nDual=1\n", IDOK, "check 1492; check 1687");
    EXPECT_EQ(Design("RoadRehab", "Dual"), "0");
}

TEST_F(RoadFromDTMDialog, WithoutTheAlignmentsItNeedsOkIsRefusedAndTheDialogStaysOpen) {
    // An empty [HorizontalAlignment] section counts as no alignment. The last case shows that a
    // dual road needs more than its left vertical alignment, though the left one alone is enough
    // for a single road.
    const struct {
        const char* what;
        std::string design;
        const char* script;
        const char* message;
    } cases[] = {
        {"no horizontal alignment, not extracted", "[HorizontalAlignment]\n\n[Other]\n", "check 1688",
         "No Horizontal alignment exist. Check the Horizontal option or define a horizontal alignment first"},
        {"super without a vertical alignment", kRoadFromDTMAlignment, "check 1342",
         "No Vertical Alignment exist. Check the Vertical option or define a vertical alignment first"},
        {"widths on a dual road with only the left one",
         std::string(kRoadFromDTMAlignment) + "[LeftVertAlignment]\n0.000,20,0\n", "check 1493; check 1343",
         "No Vertical Alignment exist. Check the Vertical option or define a vertical alignment first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set true for each case so that the false values below prove the runner clears the
        // selections when the dialog ends without an accepted OK.
        m_selections = {true, true, true, true};
        // Refused, then cancelled: nothing chosen and nothing written.
        RunOn(c.design, IDOK, c.script);
        EXPECT_TRUE(Told(c.message));
        EXPECT_FALSE(m_selections.horizontal || m_selections.vertical || m_selections.super ||
                     m_selections.widths);
        EXPECT_EQ(Design("RoadRehab", "Layer"), "<none>");
        EXPECT_EQ(Design("RoadRehab", "Extract"), "<none>");
    }
    // A single road with its left vertical alignment takes the superelevation.
    RunOn(std::string(kRoadFromDTMAlignment) + "[LeftVertAlignment]\n0.000,20,0\n", IDOK, "check 1342");
    EXPECT_TRUE(m_selections.super);
    EXPECT_EQ(Design("RoadRehab", "Extract"), "0,0,1,0");
}

TEST_F(RoadFromDTMDialog, ANumberOutsideItsFieldsRangeIsBroughtToTheBoundAndOkRefused) {
    // The last case types into the left vertical offset while the road is a single one, so a field
    // that is hidden is held to its range as well.
    const struct {
        int id;
        const char* outside;
        const char* key;  // the [RoadRehab] setting that stores the field
        int field;        // 1-based in it
        const char* bound;
    } cases[] = {
        {1706, "0.0004", "Accuracy", 2, "0.001"},     {1706, "1000.5", "Accuracy", 2, "1000.000"},
        {1708, "0.0004", "Accuracy", 4, "0.001"},     {1705, "0.005", "Accuracy", 1, "0.010"},
        {1705, "10.5", "Accuracy", 1, "10.000"},      {1707, "1000.5", "Accuracy", 3, "1000.000"},
        {1877, "-0.5", "Accuracy", 5, "0.000"},       {1877, "100.5", "Accuracy", 5, "100.000"},
        {1684, "-1000.5", "Offsets", 1, "-1000.000"}, {1685, "1000.5", "Offsets", 7, "1000.000"},
        {1645, "1000.5", "Offsets", 4, "1000.000"},   {1696, "-1000.5", "Offsets", 3, "-1000.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.outside);
        // Only the horizontal extraction is ticked, which needs no stored vertical alignment, so
        // the refusal can come from the range alone.
        const std::string script = "check 1687; type " + std::to_string(c.id) + " " + c.outside;
        RunOn(kRoadFromDTMAlignment, IDOK, script.c_str());
        EXPECT_TRUE(Told("Value out of range"));
        EXPECT_FALSE(m_selections.horizontal);
        EXPECT_EQ(Design("RoadRehab", "Extract"), "<none>");
        // Pressed again, OK takes the bound the field was brought to.
        RunOn(kRoadFromDTMAlignment, IDOK, (script + "; press 1").c_str());
        EXPECT_TRUE(m_selections.horizontal);
        char field[32] = {};
        // For 1706 typed as 0.0004, Accuracy is stored as 0.200,0.001,0.100,0.200,0.000, and its
        // second field is the lower bound 0.001.
        coreGetField(Design("RoadRehab", c.key).c_str(), "", field, sizeof field, c.field, ',');
        EXPECT_STREQ(field, c.bound);
    }
}

TEST_F(RoadFromDTMDialog, CancelChoosesNothingAndWritesNothing) {
    m_selections = {true, true, true, true};
    // A value no field shows: had Cancel handed the fields over, this would have become the typed
    // 2 or -999. The selections are cleared all the same, so a caller can tell from them that
    // nothing was chosen.
    m_extraction.verticalOffset = 7;
    RunOn(kRoadFromDTMAlignment, IDCANCEL, "check 1687; type 1645 2");
    EXPECT_FALSE(m_selections.horizontal || m_selections.vertical || m_selections.super ||
                 m_selections.widths);
    EXPECT_EQ(m_extraction.verticalOffset, 7);
    EXPECT_EQ(Design("RoadRehab", "Offsets"), "<none>");
    EXPECT_EQ(Job("Terrain", "StoreSurf"), "<none>");
}

TEST_F(RoadFromDTMDialog, HelpOpensTheSectionOfTheRoadTypeShown) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Road_Rehabilitation_Dialog.htm") << "<html></html>";
    // Button 9 is IDHELP. The second script changes the type without storing it, so the section
    // follows the radio button as it stands and not the road's Dual setting.
    for (const auto& [script, anchor] : {std::pair{"press 9", "#Single_carriageway"},
                                         std::pair{"check 1493; press 9", "#Dual_carriageway"}}) {
        RunOn(kRoadFromDTMAlignment, IDCANCEL, script);
        EXPECT_EQ(tHelpOpened(), std::string("Vazuv/Dialogs/Road_Rehabilitation_Dialog.htm") + anchor);
    }
}

TEST_F(RoadFromDTMDialog, PictureOfTheDialogOnADualRoad) {
    OpenOn("[RoadRehab]\nDual=1\n");
    SavePicture("road_from_dtm.png");
}
