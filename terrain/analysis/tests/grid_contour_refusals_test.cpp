// What the grid contour commands refuse: a missing or damaged grid file, a
// grid file cut short (the old contours and no export written), a contour
// file that is missing, not of a difference grid or cut inside a line, and
// one that cannot be written whole.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "grid_contour_fixture.h"

namespace {

constexpr double kRefusedMinX = 2050, kRefusedMaxY = 1300, kRefusedSpacing = 5;

double Ramp(double y, double x) {
    return 10.234 + 0.022 * (kRefusedMaxY - y) + 0.014 * (x - kRefusedMinX);
}

class GridContourRefusals : public GridContourTest {
protected:
    std::vector<GridTestSheet> TwoSheets() {
        return {Sheet(kRefusedMinX, kRefusedMaxY, kRefusedSpacing, Ramp),
                Sheet(kRefusedMinX + 200, kRefusedMaxY, kRefusedSpacing, Ramp)};
    }
    std::filesystem::path Output() const { return m_folder / "out.dat"; }
    void Export(void (*command)()) {
        std::filesystem::remove(Output());
        uiClearAnswers();
        uiQueueAnswer(IDOK, Output().string());
        command();
    }
    static std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const ModalRecord& box : MessageBoxesCaptioned("Error"))
            texts.push_back(box.text);
        return texts;
    }
    static const std::vector<std::string> ReadingError() { return {"Error reading grid file"}; }
};

TEST_F(GridContourRefusals, AMissingGridIsReportedByBothGridCommands) {
    ContourAt(1);
    ASSERT_EQ(Boxes("GRD file not found").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(ContourPath()));
    EXPECT_EQ(DialogsShown("DTM Contour Details"), 0);
    Export(terrainDtmAscii);
    const std::vector<ModalRecord> boxes = Boxes("GRD file not found");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type & MB_ICONERROR, MB_ICONERROR);
    EXPECT_FALSE(std::filesystem::exists(Output()));
    EXPECT_FALSE(std::filesystem::exists(GridPath()));
}

// A grid cut short, as a run stopped while it wrote would leave it: a byte
// off the last sheet, the second sheet missing, or less than a header.
TEST_F(GridContourRefusals, AGridCutShortIsRefusedWithTheOldContoursKeptAndNothingExported) {
    const std::vector<unsigned char> whole = GridBytes(0, 100, kRefusedSpacing, TwoSheets());
    for (const std::size_t kept : {whole.size() - 1, whole.size() - kGridBlockSize, kGridHeaderSize - 2}) {
        WriteGrid(0, 100, kRefusedSpacing, TwoSheets());
        ContourAt(1);
        const std::string contours = FileText(ContourPath());
        ASSERT_FALSE(contours.empty());
        std::filesystem::resize_file(GridPath(), kept);
        ContourAt(1);
        EXPECT_EQ(Errors(), ReadingError()) << kept;
        EXPECT_EQ(FileText(ContourPath()), contours) << kept;
        Export(terrainDtmAscii);
        EXPECT_EQ(Errors(), ReadingError()) << kept;
        EXPECT_FALSE(std::filesystem::exists(Output())) << kept;
    }
}

TEST_F(GridContourRefusals, CancelInTheIntervalDialogContoursNothing) {
    WriteGrid(0, 100, kRefusedSpacing, TwoSheets());
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    terrainDtmContour();
    EXPECT_EQ(DialogsShown("DTM Contour Details"), 1);
    EXPECT_FALSE(std::filesystem::exists(ContourPath()));
}

TEST_F(GridContourRefusals, TheDatumContourWantsTheContourFileOfADifferenceGrid) {
    Export(terrainDtmDatumContour);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Contour file not found"});
    WriteGrid(0, 100, kRefusedSpacing, TwoSheets());
    ContourAt(1);
    Export(terrainDtmDatumContour);
    EXPECT_EQ(Errors(), std::vector<std::string>{"This is not a difference contour file"});
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST_F(GridContourRefusals, AContourFileCutInsideALineIsReportedAfterThePointsBeforeIt) {
    WriteGrid(1, 100, kRefusedSpacing,
              {Sheet(kRefusedMinX, kRefusedMaxY, kRefusedSpacing, [](double y, double x) { return Ramp(y, x) + 987; })});
    ContourAt(1);
    Export(terrainDtmDatumContour);
    const std::string whole = FileText(Output());
    ASSERT_FALSE(whole.empty());
    ASSERT_TRUE(Errors().empty());
    std::filesystem::resize_file(ContourPath(), std::filesystem::file_size(ContourPath()) - 3);
    Export(terrainDtmDatumContour);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error reading contour file"});
    const std::string cut = FileText(Output());
    EXPECT_FALSE(cut.empty());
    EXPECT_EQ(whole.compare(0, cut.size(), cut), 0);
}

// The contour file stops taking bytes part way (a full disk): the run says so.
TEST_F(GridContourRefusals, AContourFileThatCannotBeWrittenWholeIsReported) {
    WriteGrid(0, 100, kRefusedSpacing, TwoSheets());
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 600;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ContourAt(1);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error writing to output file"});
}

}  // namespace
