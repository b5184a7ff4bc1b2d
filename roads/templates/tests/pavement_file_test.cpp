// Pavement libraries: what the writer stores reads back field by field (and
// as Python's configparser reads it), the reading rules of a hand-edited or
// damaged file, and the whole-file replacement.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_output.h"
#include "templates/pavement_file.h"

namespace {

namespace fs = std::filesystem;

// One layer as a test writes it down. The pointers are meant for string literals, so a row owns
// nothing and needs no clean-up.
struct LayerCase {
    const char* material;
    const char* descriptor;
    double thickness;
};

// Builds a design on the heap, and each caller hands it straight to UI_LIST::Add. The place in the
// vector becomes the layer index, counted from 0, while the file counts from Lay1. Slots beyond
// the vector stay as PaveEle constructs them.
PaveEle* Design(int number, const char* name, const char* remarks, const std::vector<LayerCase>& layers) {
    auto* design = new PaveEle;
    design->number = number;
    design->SetName(name);
    design->SetRemarks(remarks);
    for (std::size_t i = 0; i < layers.size(); ++i)
        design->SetLayer(static_cast<int>(i), layers[i].material, layers[i].descriptor, layers[i].thickness);
    return design;
}

// The list hands out untyped pointers, so the cast holds only for lists filled with PaveEle.
// Positions start at 0 and must lie below Count(), which is why the tests assert the count of a
// list they have read before coming here.
const PaveEle& At(const UI_LIST& list, int position) {
    return *static_cast<const PaveEle*>(list.Get(position));
}

class PavementFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it may
        // change; afterwards pattern is the path itself.
        std::string pattern = (fs::temp_directory_path() / "pavement_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }
    // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end
    // of its statement, so the text is on disk before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Gives the raw bytes, line ends included; a file that does not open gives an empty text.
    static std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path m_folder;
};

TEST_F(PavementFile, TwoDesignsOfThreeAndTenLayersReadBackFieldByField) {
    UI_LIST written;
    // In the remarks \\n is a backslash followed by an n, two characters, so the remark stays on
    // one line of the file.
    written.Add(Design(
        1, "Main, road", "Heavy traffic\\nTRH 4 class ES10",
        {{"ASPHALT", "Asphalt, 40 mm", 0.04}, {"GRADED", "G1 base", 0.15}, {"C3", "C3 subbase", 0.3}}));
    written.Add(Design(2, "Service lane", "",
                       {{"ST", "Seal", 0.015},
                        {"BLOCK", "Pavers", 0.08},
                        {"SAND", "Bedding sand", 0.025},
                        {"GRAVEL", "G5 base", 0.125},
                        {"BITUMEN", "BTB", 0.1},
                        {"TAR", "Tar", 0.02},
                        {"CONCRETE", "PCC", 0.2},
                        {"C1", "C1", 0.15},
                        {"WB", "Waterbound", 0.175},
                        {"C4", "C4 selected", 1.25}}));
    const std::string path = (m_folder / "two.pav").string();
    ASSERT_TRUE(roadWritePavementFile(path.c_str(), written));

    UI_LIST read;
    EXPECT_FALSE(roadReadPavementFile(path.c_str(), read).Damaged());
    ASSERT_EQ(read.Count(), 2);
    for (int d = 0; d < 2; ++d) {
        const PaveEle& mine = At(written, d);
        const PaveEle& back = At(read, d);
        EXPECT_EQ(back.number, d + 1);
        EXPECT_STREQ(back.name, mine.name);
        EXPECT_STREQ(back.remarks, mine.remarks);
        // Runs over the unused slots too: the first design fills three, and the rest must come
        // back as empty as they were.
        for (int i = 0; i < kPaveLayers; ++i) {
            const PaveLayer& a = mine.layers[static_cast<std::size_t>(i)];
            const PaveLayer& b = back.layers[static_cast<std::size_t>(i)];
            EXPECT_STREQ(b.material, a.material) << d << " " << i;
            EXPECT_STREQ(b.descriptor, a.descriptor) << d << " " << i;
            EXPECT_DOUBLE_EQ(b.thickness, a.thickness) << d << " " << i;
        }
    }
    EXPECT_EQ(At(read, 0).LayerCount(), 3);
    EXPECT_EQ(At(read, 1).LayerCount(), 10);
    // Commas go from names and descriptors, so no field runs into the next.
    EXPECT_STREQ(At(read, 0).name, "Main road");
    // The comma goes and the blank after it stays: "Asphalt, 40 mm" becomes "Asphalt 40 mm".
    EXPECT_STREQ(At(read, 0).layers[0].descriptor, "Asphalt 40 mm");

    const std::string text = Text(path);
    // Thickness is written with three decimals, 0.3 as 0.300, and four zero fields follow it.
    EXPECT_NE(text.find("Lay3=C3,C3 subbase,0.300,0,0,0,0\n"), std::string::npos);
    // The second design fills all ten slots, so empty lines for slots 4 to 10 can come only from
    // the first: unused slots are written out, not left away.
    for (int slot = 4; slot <= 10; ++slot)
        EXPECT_NE(text.find("Lay" + std::to_string(slot) + "=,,0.000,0,0,0,0\n"), std::string::npos) << slot;
    EXPECT_NE(text.find("Remarks=Heavy traffic\\nTRH 4 class ES10\n"), std::string::npos);

    // An independent reader of settings files sees the same designs.
    EXPECT_EQ(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/roads/templates/tests/pavement_by_configparser.py '" +
                            path + "'"),
              "design 1|Main road|Heavy traffic\\nTRH 4 class ES10\n"
              "layer ASPHALT|Asphalt 40 mm|0.040\nlayer GRADED|G1 base|0.150\nlayer C3|C3 subbase|0.300\n"
              "design 2|Service lane|\n"
              "layer ST|Seal|0.015\nlayer BLOCK|Pavers|0.080\nlayer SAND|Bedding sand|0.025\n"
              "layer GRAVEL|G5 base|0.125\nlayer BITUMEN|BTB|0.100\nlayer TAR|Tar|0.020\n"
              "layer CONCRETE|PCC|0.200\nlayer C1|C1|0.150\nlayer WB|Waterbound|0.175\nlayer C4|C4 "
              "selected|1.250\n");
}

// Each section breaks off in its own way: the first at an empty Lay3 with Lay4 behind it, the
// second at a thickness that is no number, the third after more layers than a design holds. The
// fifth stands behind a missing fourth.
TEST_F(PavementFile, ReadingStopsWhereTheFileSaysAndTellsADamagedLayer) {
    const std::string path =
        Write("edited.pav",
              "[Pavement1]\nName=First\nRemarks=a\\nb\n"
              "Lay1=ASPHALT,Top,0.04,9,9,9,9\nLay2=GRADED,Base,0.15\nLay3=\nLay4=C3,Lost,0.3\n"
              "[Pavement2]\nName=Second\n"
              "Lay1=ST,Seal,0.01\nLay2=GRADED,Base,thick\nLay3=C4,After,0.1\n"
              "[Pavement3]\nName=Third\n"
              "Lay1=A,1,1\nLay2=A,2,1\nLay3=A,3,1\nLay4=A,4,1\nLay5=A,5,1\nLay6=A,6,1\n"
              "Lay7=A,7,1\nLay8=A,8,1\nLay9=A,9,1\nLay10=A,10,1\nLay11=A,11,1\n"
              "[Pavement5]\nName=Beyond a gap\n");
    UI_LIST read;
    const PavementReadFault fault = roadReadPavementFile(path.c_str(), read);
    // There is no [Pavement4], so reading ends there and [Pavement5] is not reached.
    ASSERT_EQ(read.Count(), 3);
    // An empty value ends the layers; trailing fields are not read.
    EXPECT_EQ(At(read, 0).LayerCount(), 2);
    // The third slot is empty, so the C3 layer of Lay4 has not moved up into it.
    EXPECT_STREQ(At(read, 0).layers[2].material, "");
    EXPECT_DOUBLE_EQ(At(read, 0).layers[0].thickness, 0.04);
    EXPECT_STREQ(At(read, 0).remarks, "a\\nb");
    // The damaged layer ends its design; the designs after it are read.
    EXPECT_EQ(At(read, 1).LayerCount(), 1);
    // Eleven layers are given and ten kept; the last one kept is Lay10, at index 9.
    EXPECT_EQ(At(read, 2).LayerCount(), 10);
    EXPECT_STREQ(At(read, 2).layers[9].descriptor, "10");
    ASSERT_TRUE(fault.Damaged());
    // The fault gives the bare section name, while its text also names the file and the layer for
    // the user.
    EXPECT_EQ(fault.section, "Pavement2");
    EXPECT_NE(fault.text.find(path), std::string::npos) << fault.text;
    EXPECT_NE(fault.text.find("[Pavement2] Lay2"), std::string::npos) << fault.text;

    // A name of commas alone could never be written: the library ends there.
    const std::string commas =
        Write("commas.pav", "[Pavement1]\nName=A\n[Pavement2]\nName=, ,\n[Pavement3]\nName=C\n");
    // The list still holds three designs from the reading above; a count of 1 shows that reading
    // replaces what the list held.
    roadReadPavementFile(commas.c_str(), read);
    EXPECT_EQ(read.Count(), 1);

    // A field longer than its place is cut to it.
    const std::string wide =
        Write("wide.pav", "[Pavement1]\nName=" + std::string(400, 'n') + "\nLay1=" + std::string(300, 'm') +
                              "," + std::string(300, 'd') + ",1\n");
    // Cutting a long field is no damage, so no fault is reported.
    EXPECT_FALSE(roadReadPavementFile(wide.c_str(), read).Damaged());
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(std::string(At(read, 0).name), std::string(255, 'n'));
    EXPECT_EQ(std::string(At(read, 0).layers[0].material), std::string(255, 'm'));
    EXPECT_EQ(std::string(At(read, 0).layers[0].descriptor), std::string(255, 'd'));
}

TEST_F(PavementFile, WritingReplacesTheDesignsTheFileHeldAndKeepsItsOtherSections) {
    const std::string path = Write("held.pav",
                                   "[Notes]\nAuthor=Site office\n"
                                   "[Pavement1]\nName=One\n[Pavement2]\nName=Two\n[Pavement3]\nName=Three\n");
    UI_LIST designs;
    designs.Add(Design(1, "\"Quoted\"", " padded ", {{"ASPHALT", "Top", 0.05}}));
    designs.Add(Design(2, "Second", "", {}));
    designs.Add(Design(3, "", "", {}));  // a design without a name ends what is written
    designs.Add(Design(4, "Never", "", {}));
    ASSERT_TRUE(roadWritePavementFile(path.c_str(), designs));
    const std::string text = Text(path);
    EXPECT_NE(text.find("Author=Site office"), std::string::npos);
    // The file held three designs and two are written, so the third section must go; left in
    // place, it would be read back as a design of the new library.
    EXPECT_EQ(text.find("[Pavement3]"), std::string::npos);
    EXPECT_EQ(text.find("Never"), std::string::npos);
    UI_LIST read;
    roadReadPavementFile(path.c_str(), read);
    ASSERT_EQ(read.Count(), 2);
    // Quotation marks around a whole value belong to the name and must survive, while blanks at
    // the ends of a value are lost: " padded " returns as "padded".
    EXPECT_STREQ(At(read, 0).name, "\"Quoted\"");
    EXPECT_STREQ(At(read, 0).remarks, "padded");
    EXPECT_STREQ(At(read, 1).name, "Second");
}

TEST_F(PavementFile, AFileThatCannotBeWrittenIsTold) {
    UI_LIST designs;
    designs.Add(Design(1, "Replaced", "", {}));
    // The parent folder does not exist, and the writer must report that rather than create it.
    const fs::path missing = m_folder / "missing" / "new.pav";
    EXPECT_FALSE(roadWritePavementFile(missing.string().c_str(), designs));
    EXPECT_FALSE(fs::exists(missing));
    // A folder where the library should be stays a folder.
    const fs::path folder = m_folder / "folder.pav";
    // The inner folder shows that the contents survive as well as the folder itself.
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(roadWritePavementFile(folder.string().c_str(), designs));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

TEST(PavementRemarks, LineBreaksBecomeBackslashNAndComeBackAsLineBreaks) {
    // The text shown again has its own column because the way back is not exact: a lone \n or \r
    // is stored like \r\n, and each stored break returns as \r\n.
    struct Case {
        const char* shown;
        const char* stored;
        const char* shownAgain;
    };
    // The pair \r\n must count as one break: "one\r\ntwo" is stored with a single backslash-n, not
    // two.
    for (const Case& c :
         {Case{"one\r\ntwo", "one\\ntwo", "one\r\ntwo"},
          Case{"one\ntwo\r\n", "one\\ntwo\\n", "one\r\ntwo\r\n"}, Case{"a\rb", "a\\nb", "a\r\nb"},
          Case{"plain", "plain", "plain"}, Case{"", "", ""}}) {
        EXPECT_EQ(roadRemarksToFile(c.shown), c.stored) << c.stored;
        EXPECT_EQ(roadRemarksFromFile(c.stored), c.shownAgain) << c.stored;
    }
}

TEST(PavementMaterials, CodesAreFoundByTheirPlaceInTheLayerList) {
    EXPECT_EQ(roadPaveMaterialIndex("GRADED"), 0);
    EXPECT_EQ(roadPaveMaterialIndex("ASPHALT"), 9);
    EXPECT_EQ(roadPaveMaterialIndex("SAND"), 13);
    // The search heeds upper and lower case; an unknown or empty code gives -1, so a caller must
    // check before using the result as an index.
    EXPECT_EQ(roadPaveMaterialIndex("asphalt"), -1);
    EXPECT_EQ(roadPaveMaterialIndex(""), -1);
    EXPECT_STREQ(kPaveMaterialTable[4].text, "Portland Cement Concrete");
}

}  // namespace
