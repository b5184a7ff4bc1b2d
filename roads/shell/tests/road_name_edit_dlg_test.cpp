// The road name dialog: the road's layer names read from and written to its
// design file's [RoadLayerNames], and its name to the road list.

#include <algorithm>
#include <memory>
#include <sstream>

#include "core/grid_window.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "road_list_fixture.h"
#include "shell/road_name_edit_dlg.h"
#include "shell/road_name_edit_layers.h"

namespace {

// Keeps one modeless dialog at a time. Tests fill its grid and controls directly, send the OK
// command, then look at the design file and the job settings.
class RoadNameEditDialog : public RoadListTest {
protected:
    void TearDown() override {
        // The dialog goes first, since it was built on the Frame() that the base fixture supplies.
        m_dialog.reset();
        RoadListTest::TearDown();
    }
    CRoadNameEditDlg& Open(int road) {
        // Assigning here destroys a dialog still open, so a test may call Open again to see what
        // an earlier OK stored.
        m_dialog = std::make_unique<CRoadNameEditDlg>(&Frame(), road);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return a reference.
        EXPECT_TRUE(m_dialog->Create(&Frame()));
        return *m_dialog;
    }
    // The grid row is the layer number, from 1; column 1 holds the name.
    std::string Layer(int row) const { return m_dialog->Grid()->GetTextRC(row, 1); }
    // The file's lines that hold text.
    std::vector<std::string> Rows(int road) const {
        // Empty lines are dropped, so indexes count lines of text: when the section comes first,
        // its header is at 0 and layer n at n.
        std::istringstream in(Contents(RoadFile(road, "des")));
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                rows.push_back(line);
        return rows;
    }

    std::unique_ptr<CRoadNameEditDlg> m_dialog;
};

TEST_F(RoadNameEditDialog, ReadsTheRoadsLayerNamesIgnoringRowsOutsideTheLayers) {
    // Rows 0, 129 and abc name no layer from 1 to 128. Row 5 has no name and row 6 stands under
    // [Vazuv], so both layers keep their default. Row 2 is cut after 25 characters, at the "t" of
    // "the".
    Write(RoadFile(3, "des"),
          "[RoadLayerNames]\n1,Kerb\n0,Zero\n129,Beyond\nabc,Text\n2,A name much longer than the limit\n"
          "   \n4,Shoulder\n5,\n[Vazuv]\nRange=0,500\n6,Not a layer row\n");
    coreSetJobDefault("RoadList", "Road3", "Main");
    Open(3);
    CGridWindow& grid = *m_dialog->Grid();
    EXPECT_EQ(grid.GetMaxRow(), 128);
    EXPECT_EQ(grid.GetMaxCol(), 1);
    char heading[16] = {};
    // GetRowText counts layers from 0, so index 127 is the layer whose name Layer(128) reads.
    grid.GetRowText(127, heading, sizeof heading);
    EXPECT_STREQ(heading, "128");
    const struct {
        int row;
        const char* name;
    } names[] = {{1, "Kerb"},       {2, "A name much longer than t"},
                 {3, "Layer 3"},    {4, "Shoulder"},
                 {5, "Layer 5"},    {6, "Layer 6"},
                 {128, "Layer 128"}};
    for (const auto& n : names)
        EXPECT_EQ(Layer(n.row), n.name) << n.row;
    std::string name;
    m_dialog->GetDlgItemText(CRoadNameEditDlg::kName, name);
    EXPECT_EQ(name, "Main");
    // Filling the grid while the dialog opens must not count as an edit.
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST_F(RoadNameEditDialog, ARoadWithoutADesignFileGetsOneOfItsLayerNamesOnly) {
    Open(8);
    // A comma would split the stored row into further fields, so it is saved as a blank: "Left,
    // verge" becomes "Left  verge" with two blanks, and the blanks at the ends go.
    m_dialog->Grid()->SetTextRC(2, 1, " Left, verge ");
    m_dialog->SetDlgItemText(CRoadNameEditDlg::kName, "West, link");
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    const std::vector<std::string> rows = Rows(8);
    // The header and one row for each of the 128 layers, with the unedited ones written under
    // their default names.
    ASSERT_EQ(rows.size(), 129u);
    EXPECT_EQ(rows[0], "[RoadLayerNames]");
    EXPECT_EQ(rows[1], "1,Layer 1");
    EXPECT_EQ(rows[2], "2,Left  verge");
    EXPECT_EQ(rows[128], "128,Layer 128");
    EXPECT_EQ(Job("RoadList", "Road8"), "West  link");
}

TEST_F(RoadNameEditDialog, TheCurrentRoadsNamesGoThroughTheOpenDesignFile) {
    Write(RoadFile(4, "des"), "[Vazuv]\nRange=0,400\n[RoadLayerNames]\n1,Old\n");
    coreSetJobDefaultInt("Global", "RoadId", 4);
    // Reading a missing key gives the fallback 2, and has the library open road 4's design file
    // before the dialog does.
    EXPECT_EQ(dbfGetRoadDefaultInt("Vazuv", "Missing", 2), 2);
    Open(4);
    EXPECT_EQ(Layer(1), "Old");
    m_dialog->Grid()->SetTextRC(1, 1, "Median");
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    // The open list holds the new rows, so its next save cannot put the old ones back.
    char range[32] = {};
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    EXPECT_STREQ(range, "0,400");
    // A change and a save through the open list show which rows that list holds: had the dialog
    // written only the file, "1,Old" would return here.
    dbfGetDesFile()->SetString("Vazuv", "Range", "0,450");
    dbfGetDesFile()->Save();
    const std::vector<std::string> rows = Rows(4);
    // Two lines of [Vazuv], the section header and 128 rows make 131, so layer 1 is at index 3.
    ASSERT_EQ(rows.size(), 131u);
    EXPECT_EQ(rows[1], "Range=0,450");
    EXPECT_EQ(rows[3], "1,Median");
}

TEST_F(RoadNameEditDialog, NamesOutsideAsciiAreCutByCharactersNotInsideOne) {
    const auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += text;
        return out;
    };
    // The limit is 25 characters, however many bytes they take. The third name is 24 letters and
    // one three-byte character, 27 bytes, and stays whole; the fourth has that character in 26th
    // place and loses all three bytes of it.
    const struct {
        std::string stored;
        std::string read;
    } cases[] = {
        {repeat("\xc3\xa9", 25), repeat("\xc3\xa9", 25)},  // 50 bytes, 25 characters
        {repeat("\xc3\xbc", 26), repeat("\xc3\xbc", 25)},  // one character too many
        {std::string(24, 'a') + "\xe6\xb0\xb4", std::string(24, 'a') + "\xe6\xb0\xb4"},
        {std::string(25, 'b') + "\xe6\xb0\xb4", std::string(25, 'b')},
    };
    std::string file = "[RoadLayerNames]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        file += std::to_string(i + 1) + "," + cases[i].stored + "\n";
    Write(RoadFile(3, "des"), file);
    Open(3);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Layer(static_cast<int>(i) + 1), cases[i].read) << i + 1;
}

TEST_F(RoadNameEditDialog, TheLayerNamesReadAreTheNamesWrittenBack) {
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow,
    // and the "d" of "dle" is one.
    Write(RoadFile(3, "des"),
          "[RoadLayerNames]\n1, Kerb\n2,abcdefghijklmnopqrstuvwx yz\n3,Verge [left]\n4,,Third field\n5,   \n"
          "6,\tShoulder\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tcut\n7,Mid\x01"
          "dle\tlane\n");
    INI_LIST design(RoadFile(3, "des").c_str());
    // Reading replaces only the layers that have a name in the file, so the array must hold the
    // defaults beforehand.
    RoadLayerNames read = roadDefaultLayerNames();
    roadReadLayerNames(design, read);
    EXPECT_EQ(read[0], "Kerb");
    // The 25th character is the blank before "yz". It is trimmed after the cut; kept, it would be
    // lost at the next reading and the two results would differ.
    EXPECT_EQ(read[1], "abcdefghijklmnopqrstuvwx");
    // Brackets inside a row open no section, as the row starts with its number.
    EXPECT_EQ(read[2], "Verge [left]");
    // An empty name is none, so the layer keeps its own, as it will once
    // the empty name is written and read again.
    EXPECT_EQ(read[3], "Layer 4");
    EXPECT_EQ(read[4], "Layer 5");
    // Tabs go from the ends as blanks do, as the row's own ends lose them.
    EXPECT_EQ(read[5], "Shoulder");
    // Control characters inside a name read as the blanks it is saved with.
    EXPECT_EQ(read[6], "Mid dle lane");
    roadWriteLayerNames(design, read);
    // Starts from the defaults again, so a name that was not written back cannot pass unnoticed.
    RoadLayerNames again = roadDefaultLayerNames();
    roadReadLayerNames(design, again);
    EXPECT_EQ(again, read);
}

TEST_F(RoadNameEditDialog, NamesSavedOverAFileNamingTheSectionTwiceAreTheNamesReadBack) {
    // With the section present twice, rewriting one copy alone could leave the reader finding the
    // old name in the other. Saving must leave a single copy and keep the [Vazuv] section between
    // them.
    Write(RoadFile(6, "des"),
          "[RoadLayerNames]\n1,First copy\n[Vazuv]\nRange=0,600\n[RoadLayerNames]\n1,Second copy\n");
    Open(6);
    m_dialog->Grid()->SetTextRC(1, 1, "Median");
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    Open(6);
    EXPECT_EQ(Layer(1), "Median");
    const std::vector<std::string> rows = Rows(6);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "[RoadLayerNames]"), 1);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Range=0,600"), rows.end());
}

TEST_F(RoadNameEditDialog, ANameOf124CharactersOutsideAsciiIsKeptWhole) {
    // One letter and 123 three-byte characters: 124 characters in 370 bytes, so a limit counted in
    // bytes would cut the name.
    std::string name = "a";
    for (int i = 0; i < 123; ++i)
        name += "\xe6\xb0\xb4";
    // The answer has to be queued before DoModal, which plays it: it types into control 1111 and
    // closes the dialog with OK.
    uiQueueAnswer(IDOK, "type 1111 " + name);
    CRoadNameEditDlg(&Frame(), 2).DoModal();
    Open(2);
    std::string shown;
    m_dialog->GetDlgItemText(CRoadNameEditDlg::kName, shown);
    EXPECT_EQ(shown, name);
}

TEST_F(RoadNameEditDialog, CancelLeavesTheDesignFileAndTheNameAsTheyWere) {
    // Comment, blanks around "=", CRLF ends and a line of blanks are there because the file is
    // compared byte by byte, so a mere rewrite in another layout would show.
    const std::string design =
        "; notes\r\n[Vazuv]\r\nRange = 0,500\r\n\r\n[RoadLayerNames]\r\n1,Kerb\r\n  "
        "\r\n3,Verge\r\n[Other]\r\nx=1\r\n";
    Write(RoadFile(4, "des"), design);
    // Road 4 is edited once while road 1 is current and once as the current road itself, whose
    // design file the library then holds open.
    for (const int current : {1, 4}) {
        coreSetJobDefaultInt("Global", "RoadId", current);
        EXPECT_EQ(dbfGetRoadDefaultInt("Vazuv", "Missing", 2), 2);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "type 1111 Changed");
        CRoadNameEditDlg(&Frame(), 4).DoModal();
        // The save would bring out any change the dialog left in the open list; the reset then
        // makes the next pass open its file afresh.
        dbfGetDesFile()->Save();
        dbfResetDesFile();
        EXPECT_EQ(Contents(RoadFile(4, "des")), design) << current;
        EXPECT_EQ(Job("RoadList", "Road4"), "<none>") << current;
    }
}

TEST_F(RoadNameEditDialog, ANameIsCutTo124Characters) {
    uiQueueAnswer(IDOK, "type 1111 " + std::string(130, 'n'));
    CRoadNameEditDlg(&Frame(), 2).DoModal();
    EXPECT_EQ(Job("RoadList", "Road2"), std::string(124, 'n'));
}

TEST_F(RoadNameEditDialog, LineBreaksPastedIntoTheNamesOpenNoSectionOfTheFiles) {
    // The project file: a pasted road name stays on its key's line.
    uiQueueAnswer(IDOK, "paste 1111 North\n[Vazuv]\r\nAutoList=0,0,0,0,0,0,0,0");
    CRoadNameEditDlg(&Frame(), 2).DoModal();
    // The settings must reach the disk before the project file is read back as a list of its own.
    coreFlushJobDefault();
    char project[MAX_PATH] = {};
    coreProjectFileName(project);
    INI_LIST job(project);
    int header = 0;
    int last = 0;
    // A result of 0 means that the project file has no such section.
    EXPECT_EQ(job.GetSectionLimits("Vazuv", &header, &last), 0);
    EXPECT_EQ(Job("RoadList", "Road2"), "Road2North [Vazuv]  AutoList=0 0 0 0 0 0 0 0");
    // The design file: a layer name stays on its row.
    Open(3);
    m_dialog->Grid()->SetTextRC(1, 1, "Kerb\n[HorizontalAlignment]\nX");
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    const std::vector<std::string> rows = Rows(3);
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "[HorizontalAlignment]"), rows.end());
    Open(3);
    // "Kerb", a blank, "[" and the 19 letters make 25 characters, so the closing bracket is
    // already cut.
    EXPECT_EQ(Layer(1), "Kerb [HorizontalAlignment");
    EXPECT_EQ(Layer(2), "Layer 2");
}

}  // namespace
