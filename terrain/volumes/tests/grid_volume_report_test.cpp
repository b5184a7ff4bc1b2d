// The volume report of a grid and the adjusted volumes "Volume Details"
// asks for.

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "dtm_volume_dlg.h"
#include "grid_volume_compute.h"
#include "grid_volume_site.h"

namespace {

// Drives the grid volume report and its "Volume Details" question with queued answers, then
// compares the printed lines, or the values left in the command family and the job defaults, with
// the expected ones. The report tests call Wizard and then put finished volumes straight into the
// family, so no grid is computed here. Answers are used up in the order they were queued, so the
// queue has to follow the order in which the boxes appear.
class GridVolumeReport : public GridVolumeSiteTest {
protected:
    // Returning a std::string lets the expected lines join the name to a literal with +.
    static std::string Surface(unsigned short s) { return dbfSurfaceName(s); }
};

TEST_F(GridVolumeReport, TwoSurfacesRepeatTheAdjustedVolumesUntilFinish) {
    // Wizard has to come first: it replaces m_header with an empty one, so a spacing set earlier
    // would be lost. Its default hole distances, 30 and 100, are the ones the report prints.
    Wizard(kGridGroundDesign);
    GridVolumeFamily& f = Family();
    f.cutVolume = 17600;
    f.fillVolume = 16000;
    f.cutArea = 26880;
    f.fillArea = 25600;
    f.neutralArea = 2.5;
    m_header.spacing = 8;
    uiQueueAnswer(IDOK);  // the Print Manager
    // Control 1083 takes the topsoil depth and 1084 the compaction. Each IDOK adds a block of
    // adjusted volumes and brings the question up again, until IDCANCEL ends it; hence three
    // dialogs but two blocks.
    uiQueueAnswer(IDOK, "type 1083 0.1; type 1084 90");
    uiQueueAnswer(IDOK, "type 1083 0; type 1084 100");
    uiQueueAnswer(IDCANCEL);
    terrainGridVolumeReport(m_header);
    EXPECT_EQ(DialogsShown("Volume Details"), 3);
    // For 0.1 m and 90%, the cut loses its topsoil and is then compacted: (17600 - 26880 * 0.1) *
    // 0.9 = 13420.80. The fill must also replace its stripped topsoil: 16000 + 25600 * 0.1 =
    // 18560. The shortfall is the difference, 5139.20, and the topsoil is (26880 + 25600) * 0.1 =
    // 5248. With 0 and 100 the volumes stay as they were and the cut exceeds the fill by 1600.
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "  DTM  Volume  Derivation",
                                 "  =======================",
                                 "",
                                 "  Description          : Test grid",
                                 "  Ground Surface       : " + Surface(1),
                                 "  Design Surface       : " + Surface(2),
                                 "  Ground Hole Distance : 30.000",
                                 "  Design Hole Distance : 100.000",
                                 "  Grid Interval        : 8.000",
                                 "  The unadjusted volumes are :-",
                                 "     17600.00 cu.m. total Cut.",
                                 "     16000.00 cu.m. total Fill.",
                                 "     26880.00 sq.m. total area in Cut.",
                                 "     25600.00 sq.m. total area in Fill.",
                                 "        2.50 sq.m. total area that is neutral",
                                 "",
                                 "  Volumes adjusted for 90.00% compaction and 0.10m Topsoil stripping :-",
                                 "     13420.80 cu.m. Cut available for Fill",
                                 "     18560.00 cu.m. of Fill is required giving:-",
                                 "     5139.20 cu.m. of Fill shortfall and:-",
                                 "     5248.00 cu.m. of Topsoil to be stripped",
                                 "",
                                 "  Volumes adjusted for 100.00% compaction and 0.00m Topsoil stripping :-",
                                 "     17600.00 cu.m. Cut available for Fill",
                                 "     16000.00 cu.m. of Fill is required giving:-",
                                 "     1600.00 cu.m. of excess Cut and:-",
                                 "        0.00 cu.m. of Topsoil to be stripped",
                                 "",
                             }));
    // The last values entered are the job's.
    EXPECT_EQ(coreGetJobDefaultDouble("DTM", "Compact", 0), 100);
    // The fallback of 1 differs from the expected 0, so a value that was never stored would fail
    // here.
    EXPECT_EQ(coreGetJobDefaultDouble("DTM", "Topsoil", 1), 0);
}

TEST_F(GridVolumeReport, ASingleSurfaceGivesItsTwoVolumesAndASmallNeutralAreaIsNotListed) {
    Wizard(kGridSingleSurface);
    Family().datumVolume = 119720;
    Family().perimeterBaseVolume = 4520;
    m_header.baseLevel = 9;
    m_header.spacing = 8;
    // One answer is enough, because a single surface has no cut and fill to adjust and the
    // question is not asked.
    uiQueueAnswer(IDOK);  // the Print Manager
    terrainGridVolumeReport(m_header);
    EXPECT_EQ(DialogsShown("Volume Details"), 0);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "  DTM  Volume  Derivation",
                                 "  =======================",
                                 "",
                                 "  Description       : Test grid",
                                 "  Surface           : " + Surface(1),
                                 "  Hole Distance     : 30.000",
                                 "  Datum for Volumes : 9.000",
                                 "  Grid Interval     : 8.000",
                                 "  The unadjusted volumes are :-",
                                 "     4520.00 cu.m. to perimeter base.",
                                 "     119720.00 cu.m. to elevation datum.",
                                 "",
                             }));
    // The lines of the first report have to go, or the search below would run over them as well.
    m_report.Clear();
    Wizard(kGridGroundDesign);
    // An area of 1.0 is left out, while the 2.5 of the two-surface test is listed.
    Family().neutralArea = 1.0;
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    terrainGridVolumeReport(m_header);
    for (const std::string& line : ReportLines())
        EXPECT_EQ(line.find("neutral"), std::string::npos);
}

TEST_F(GridVolumeReport, VolumeDetailsKeepsItsValuesInRangeAndFinishChangesNothing) {
    coreSetJobDefaultDouble("DTM", "Compact", 80, 3);
    coreSetJobDefaultDouble("DTM", "Topsoil", 0.2, 3);
    // The question starts from the job's values. Cancelling returns 0 and drops the typed 5 and
    // 50, so the family and the job hold 80 and 0.2 afterwards.
    uiQueueAnswer(IDCANCEL, "type 1083 5; type 1084 50");
    EXPECT_EQ(terrainDTMVolumeDialog(), 0);
    EXPECT_EQ(Family().compaction, 80);
    EXPECT_EQ(Family().topsoil, 0.2);
    EXPECT_EQ(coreGetJobDefaultDouble("DTM", "Compact", 0), 80);

    // Both values are out of range: 150 is brought down to 100 and -300 up to -100. The corrected
    // values are shown once more before an IDOK takes them, which is why four answers are queued
    // for one call.
    uiQueueAnswer(IDOK, "type 1083 150; type 1084 -300");
    uiQueueAnswer(IDOK);      // the topsoil put back to 100
    uiQueueAnswer(IDOK);      // the compaction put back to -100
    uiQueueAnswer(IDOK, "");  // seen, and taken
    EXPECT_EQ(terrainDTMVolumeDialog(), 1);
    EXPECT_EQ(Family().topsoil, 100);
    EXPECT_EQ(Family().compaction, -100);
    EXPECT_EQ(coreGetJobDefaultDouble("DTM", "Topsoil", 0), 100);

    // The dialog is built directly here, since the help page is asked of the dialog object itself.
    double topsoil = 0.1, compaction = 100;
    CDTMVolumeDlg dialog(m_frame.get(), topsoil, compaction);
    EXPECT_EQ(HelpPageOpened(dialog, "Volume_Details_Dialog.htm"),
              "Terrain/Dialogs/Volume_Details_Dialog.htm");
}

}  // namespace
