// SURVEYEXPORTMOSS and SURVEYEXPORTMOSSSTR on the real point database and
// real strings files through their dialogs, each file compared with the one
// genio_reference.py builds from the record layout for the strings the
// test expects: chains walked both ways from their first point, a closed
// loop, filters one after another, both column layouts, a string longer
// than any fixed chain, the string tree with short strings and hidden
// vertices, and the ways out.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "escape_press_window.h"
#include "import_frame_fixture.h"
#include "platform/ui/controls.h"
#include "script_output.h"
#include "terrain_string_writer.h"
#include "survey/exchange/export_str_to_moss_dlg.h"
#include "survey/exchange/moss_export.h"

namespace {

struct Point3 {
    double y, x, z;
};

struct GenioString {
    std::string name;
    std::vector<Point3> points;
};

using Vertex = TestVertex;

class MossExport : public ImportTest {
protected:
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        ImportTest::TearDown();
    }

    std::filesystem::path Output() const { return m_folder / "strings.dtl"; }
    // The file dialog's answer, and Yes to replacing the file it names.
    void ChooseOutput() const {
        const bool exists = std::filesystem::exists(Output());
        uiQueueAnswer(IDOK, Output().string());
        if (exists)
            uiQueueAnswer(IDYES);
    }

    std::string Written() const {
        std::ifstream in(Output(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The file genio_reference.py builds for the strings.
    std::string Expected(const std::vector<GenioString>& strings, int columns = 3) const {
        std::string description = "columns " + std::to_string(columns) + "\n";
        char line[160];
        for (const GenioString& s : strings) {
            description += "string " + s.name + "\n";
            for (const Point3& p : s.points) {
                std::snprintf(line, sizeof line, "point %.17g %.17g %.17g\n", p.y, p.x, p.z);
                description += line;
            }
        }
        const std::string path = WriteFile("genio_description.txt", description);
        return CommandOutput("/usr/bin/python3 " TV_TEST_DATA_DIR "/genio_reference.py '" + path + "'");
    }

    static Point3 At(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        return {rec.y, rec.x, rec.z};
    }
    static std::vector<Point3> At(const std::vector<unsigned>& refs) {
        std::vector<Point3> points;
        for (const unsigned ref : refs)
            points.push_back(At(ref));
        return points;
    }
    static unsigned FirstInWalk() {
        SURVCOORD rec{};
        return dbfStartCoord(rec, nullptr);
    }

    // SURVEYEXPORTMOSS with the filter sheet answered by each script in
    // turn (empty: as the project has it), then cancelled.
    void ExportPoints(const std::vector<std::string>& sheets) {
        ChooseOutput();
        for (const std::string& sheet : sheets)
            uiQueueAnswer(IDOK, sheet);
        uiQueueAnswer(IDCANCEL);
        surveyExportMoss();
    }

    static void AddString(const std::string& path, const char* name, const std::vector<Vertex>& vertices,
                          const char* child1 = "", const char* child2 = "") {
        AddTestString(path, name, vertices, child1, child2);
    }
    static std::string NewFamily(const char* head) { return NewStringFamily(head); }
    static std::vector<Point3> Plan(const std::vector<Vertex>& vertices) {
        std::vector<Point3> points;
        for (const Vertex& v : vertices)
            points.push_back({v.y, v.x, v.z});
        return points;
    }

    // SURVEYEXPORTMOSSSTR with the string chosen in the tree.
    void ExportStrings(const std::string& chosen) {
        ChooseOutput();
        uiQueueAnswer(IDOK, "select " + std::to_string(CExportStrToMossTree) + " " + chosen);
        surveyExportMossStr();
    }
    static constexpr int CExportStrToMossTree = 1001;
};

TEST_F(MossExport, AClosedLoopIsWrittenOnceFromAndBackToItsFirstPoint) {
    const unsigned p1 = AddPoint("LOOP", 10, 20, 1.5);
    const unsigned p2 = AddPoint("LOOP", 14, 20.5, 1.75);
    const unsigned p3 = AddPoint("LOOP", 14.5, 26, 2);
    const unsigned p4 = AddPoint("LOOP", -9.25, 25, 2.25);
    const unsigned lone = AddPoint("LOOP", 30, 30, 3);
    const unsigned other = AddPoint("loop", 12, 22, 4);
    ASSERT_EQ(FirstInWalk(), p1);
    // Around the loop over own lines and back references alike.
    ASSERT_EQ(dbfAddLine(p1, p2, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p3, p2, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p4, p3, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p1, p4, 0, 0), 1);
    // Another name, even one differing only in case, is no part of it.
    ASSERT_EQ(dbfAddLine(p2, other, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(lone, other, 0, 0), 1);
    ExportPoints({""});

    EXPECT_EQ(Written(), Expected({{"LOOP", At({p1, p2, p3, p4, p1})}}));
    EXPECT_TRUE(Told().empty());
}

TEST_F(MossExport, TwoFiltersWriteTwoGroupsIntoOneFileAndNoStringTwice) {
    // The kerb comes first in the walk, so that only the filters put the
    // road before it. The road's first point in the walk lies inside it: the
    // chain runs from the far end of the second walk through it to the end
    // of the first.
    const unsigned k1 = AddPoint("KERB", 5, 3, 7.25);
    const unsigned k2 = AddPoint("KERB", 4.5, 3.1, 6.75);
    const unsigned m = AddPoint("ROAD", 5, 6, 7);
    const unsigned l1 = AddPoint("ROAD", 4.5, 6.1, 6.5);
    const unsigned l2 = AddPoint("ROAD", 4, 5.8, -6);
    const unsigned r = AddPoint("ROAD", 5.5, 5.95, 7.125);
    ASSERT_EQ(FirstInWalk(), k1);
    ASSERT_EQ(dbfAddLine(m, r, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(l1, m, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(l2, l1, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(k2, k1, 0, 0), 1);
    ExportPoints({"select 12320 Names; type 9001 R*; press 1", "select 12320 Names; type 9001 ALL; press 1"});

    EXPECT_EQ(Written(), Expected({{"ROAD", At({l2, l1, m, r})}, {"KERB", At({k1, k2})}}));
}

class MossColumns : public MossExport, public testing::WithParamInterface<int> {};

TEST_P(MossColumns, AnyColumnSettingBut3WritesTwoPointsALine) {
    coreSetDefault("SurveyImport", "MossCols", std::to_string(GetParam()).c_str());
    std::vector<unsigned> three, two;
    for (int i = 0; i < 3; ++i)
        three.push_back(AddPoint("THREE", 1 + i * 1.5, 2 - i, i * 0.5));
    for (int i = 0; i < 2; ++i)
        two.push_back(AddPoint("TWO", 3 - i * 1.5, 4 + i, -i * 0.25));
    ASSERT_EQ(dbfAddLine(three[0], three[1], 0, 0), 1);
    ASSERT_EQ(dbfAddLine(three[1], three[2], 0, 0), 1);
    ASSERT_EQ(dbfAddLine(two[0], two[1], 0, 0), 1);
    ExportPoints({""});

    EXPECT_EQ(Written(), Expected({{"THREE", At(three)}, {"TWO", At(two)}}, 6));
}

INSTANTIATE_TEST_SUITE_P(SixOrAnyOther, MossColumns, testing::Values(6, 4));

TEST_F(MossExport, AStringOf12000PointsIsWrittenWhole) {
    constexpr int kPoints = 12000;
    std::vector<unsigned> refs;
    for (int i = 0; i < kPoints; ++i)
        refs.push_back(AddPoint("LONG", -150 + i * 0.025, 50 - (i % 13) * 0.3, i * 0.01));
    for (int i = 1; i < kPoints; ++i)
        ASSERT_EQ(dbfAddLine(refs[i - 1], refs[i], 0, 0), 1);
    ExportPoints({""});

    EXPECT_EQ(Written(), Expected({{"LONG", At(refs)}}));
}

// Twelve columns hold 99999999.999 down to -9999999.999: a wider value, or
// none, shifts the fields a GENIO reader takes by column.
const char* const kWideWarning =
    "1 point was written with a coordinate or height too wide for its twelve columns or not a number\n"
    "A GENIO reader misreads it";

TEST_F(MossExport, APointTooWideForItsColumnsIsWrittenAndWarnedOf) {
    // Two strings of two points: each runs from its point met first, the
    // string met first ahead.
    const unsigned wide = AddPoint("WIDE", 1.5e8, -2e7, 1);
    const unsigned nearWide = AddPoint("WIDE", -45678.9876, 3750000.1234, -12.5);
    const unsigned fits = AddPoint("FITS", 99999999.9994, -9999999.9994, 3);
    const unsigned nearFits = AddPoint("FITS", 99999990, -9999990, 2);
    ASSERT_EQ(dbfAddLine(wide, nearWide, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(nearFits, fits, 0, 0), 1);
    std::vector<GenioString> strings;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (ref == wide || ref == nearWide)
            strings.push_back({"WIDE", At({ref, ref == wide ? nearWide : wide})});
        if (ref == fits || ref == nearFits)
            strings.push_back({"FITS", At({ref, ref == fits ? nearFits : fits})});
        if (strings.size() == 2)
            break;
    }
    ExportPoints({""});

    EXPECT_EQ(Written(), Expected(strings));
    EXPECT_EQ(Told(), std::vector<std::string>{kWideWarning});
}

TEST_F(MossExport, AFailedWriteLeavesTheOldFile) {
    const unsigned a = AddPoint("A", 1, 2, 3);
    ASSERT_EQ(dbfAddLine(a, AddPoint("A", 2, 3, 4), 0, 0), 1);
    std::ofstream(Output()) << "old\n";
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    ExportPoints({""});

    EXPECT_EQ(Written(), "old\n");
    EXPECT_EQ(Told(), std::vector<std::string>{"Error writing to file"});
}

TEST_F(MossExport, EscapeKeepsTheFileWrittenSoFar) {
    const unsigned a = AddPoint("A", 1, 2, 3);
    ASSERT_EQ(dbfAddLine(a, AddPoint("A", 2, 3, 4), 0, 0), 1);
    {
        // Pressed as the marks are cleared: no filter is asked for.
        EscapePressWindow escape(Cad(), [] { return true; });
        ChooseOutput();
        surveyExportMoss();
    }
    EXPECT_EQ(Written(), Expected({}));
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.caption, "Filter");
}

TEST_F(MossExport, ACancelledFilterLeavesAFileWithNoStrings) {
    const unsigned a = AddPoint("A", 1, 2, 3);
    ASSERT_EQ(dbfAddLine(a, AddPoint("A", 2, 3, 4), 0, 0), 1);
    ExportPoints({});

    EXPECT_EQ(Written(), Expected({}));
}

class MossStringExport : public MossExport {
protected:
    void SetUp() override {
        MossExport::SetUp();
        const std::string path = NewFamily("ROAD");
        AddString(path, "ROAD", kRoad, "ROAD_L", kRightName);
        // One vertex: nothing of its own, but its child still goes.
        AddString(path, "ROAD_L", {{5, 5, 1}}, "ROAD_L2");
        AddString(path, "ROAD_L2", kTurning);
        AddString(path, kRightName, kRight);
    }

    const std::vector<Vertex> kRoad{{0, 0, 1.25}, {10, -5, 1.5}, {20, -7.5, -1.75}};
    // The second vertex doubles back: the reading hides it.
    const std::vector<Vertex> kTurning{{1, 2, 2}, {10, 2, 2.5}, {5, 3, 3}, {20, 5, 3.5}};
    const std::vector<Vertex> kRight{{-3, 8, 0}, {-13, 9, 0.125}};
    // Longer than the label's 20 columns: written whole.
    static constexpr const char* kRightName = "ROAD_RIGHT_SHOULDER_EDGE";
};

TEST_F(MossStringExport, TheChosenStringAndEveryStringBelowItAreWritten) {
    const std::vector<Point3> turning = Plan({kTurning[0], kTurning[2], kTurning[3]});
    struct Case {
        const char* chosen;
        std::vector<GenioString> strings;
    };
    const std::vector<Case> cases{
        {"ROAD", {{"ROAD", Plan(kRoad)}, {"ROAD_L2", turning}, {kRightName, Plan(kRight)}}},
        {"ROAD_L", {{"ROAD_L2", turning}}},
        {"ROAD_L2", {{"ROAD_L2", turning}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        ExportStrings(c.chosen);
        EXPECT_EQ(Written(), Expected(c.strings));
        EXPECT_TRUE(Told().empty());
    }
}

TEST_F(MossStringExport, TwoPointsALineAsThePointsExportWritesThem) {
    coreSetDefault("SurveyImport", "MossCols", "6");
    ExportStrings("ROAD_L2");
    EXPECT_EQ(Written(), Expected({{"ROAD_L2", Plan({kTurning[0], kTurning[2], kTurning[3]})}}, 6));
}

TEST_F(MossStringExport, ADamagedTreeThatLoopsWritesEachStringOnce) {
    AddString(NewFamily("LOOPED"), "LOOPED", kRight, "BACK");
    AddString(NewFamily("LOOPED"), "BACK", kRoad, "LOOPED");
    ExportStrings("LOOPED");
    EXPECT_EQ(Written(), Expected({{"LOOPED", Plan(kRight)}, {"BACK", Plan(kRoad)}}));
}

TEST_F(MossStringExport, DamagedVerticesAreWrittenWholeAndWarnedOf) {
    // No height; the last vertex, which no spike test hides, a y of 201 digits.
    const std::vector<Vertex> damaged{{0, 0, 1}, {10, 0, std::nan("")}, {20, 0, 3}, {30, -1e200, 4}};
    AddString(NewFamily("DAMAGED"), "DAMAGED", damaged);
    ExportStrings("DAMAGED");
    EXPECT_EQ(Written(), Expected({{"DAMAGED", Plan(damaged)}}));
    EXPECT_EQ(Told(),
              std::vector<std::string>{
                  "2 points were written with a coordinate or height too wide for its twelve columns or not "
                  "a number\nA GENIO reader misreads them"});
}

TEST_F(MossStringExport, ALineBreakInADamagedNameIsWrittenAsABlank) {
    AddString(NewFamily("BROKEN"), "BROKEN", kRight, "KERB\nLEFT\r");
    AddString(NewFamily("BROKEN"), "KERB\nLEFT\r", kRoad);
    ExportStrings("BROKEN");
    EXPECT_EQ(Written(), Expected({{"BROKEN", Plan(kRight)}, {"KERB LEFT ", Plan(kRoad)}}));
}

// Every item of the tree, two blanks a level.
void TreeItems(const CTreeCtrl& tree, HTREEITEM first, const std::string& indent,
               std::vector<std::string>& items) {
    for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        items.push_back(indent + tree.GetItemText(item));
        TreeItems(tree, tree.GetChildItem(item), indent + "  ", items);
    }
}

TEST_F(MossStringExport, TheDialogShowsEachFamilyWithItsChainOfFirstChildren) {
    AddString(NewFamily("BANK"), "BANK", kRight);
    coreSetJobDefault("TerrainStrings", "StrName5", "GHOST");
    {
        CExportStrToMoss dialog(&Frame());
        ASSERT_TRUE(dialog.Create(&Frame()));
        std::string caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Select String to export. ");
        EXPECT_EQ(AskedToolTip(dialog, CExportStrToMossTree),
                  "Select string which together with it's children will be exported");
        const auto& tree = *static_cast<CTreeCtrl*>(dialog.GetDlgItem(CExportStrToMossTree));
        std::vector<std::string> items;
        TreeItems(tree, tree.GetRootItem(), "", items);
        // The second child of ROAD is not shown; a family without a file stands alone.
        EXPECT_EQ(items, (std::vector<std::string>{"ROAD", "  ROAD_L", "    ROAD_L2", "BANK", "GHOST"}));
        dialog.DestroyWindow();
    }
    struct Case {
        int answer;
        const char* chosen;
        int result;
        const char *family, *selected;
    };
    const Case cases[] = {
        {IDOK, "ROAD_L2", 1, "ROAD", "ROAD_L2"},
        {IDOK, "ROAD", 1, "", "ROAD"},
        {IDCANCEL, "ROAD_L", 0, "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        std::string family = "kept", selected = "kept";
        uiQueueAnswer(c.answer, "select " + std::to_string(CExportStrToMossTree) + " " + c.chosen);
        EXPECT_EQ(surveyExportStrToMossDialog(family, selected), c.result);
        EXPECT_EQ(family, c.family);
        EXPECT_EQ(selected, c.selected);
    }
}

TEST_F(MossStringExport, ACancelledDialogOrAMissingFileLeavesTheFileEmpty) {
    coreSetJobDefault("TerrainStrings", "StrName5", "GHOST");
    struct Case {
        int answer;
        const char* chosen;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {IDCANCEL, "ROAD", {}},
        {IDOK, "GHOST", {"Specified Strings file does not exist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        std::ofstream(Output()) << "old\n";
        uiClearAnswers();
        ChooseOutput();
        uiQueueAnswer(c.answer, "select " + std::to_string(CExportStrToMossTree) + " " + c.chosen);
        surveyExportMossStr();
        EXPECT_TRUE(std::filesystem::exists(Output()));
        EXPECT_EQ(Written(), "");
        EXPECT_EQ(Told(), c.told);
    }
}

}  // namespace
