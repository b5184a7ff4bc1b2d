#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "database/network/pipe_db.h"
#include "database/network/pipe_db_style.h"
#include "database/network/pipe_element.h"
#include "pipe_db_fixture.h"

TEST_F(PipeDatabase, APipeIsReadFromItsRecordWithItsTextsTrimmed) {
    const std::string name25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    const std::string path = WritePipes(kPipeFields, {{{"NAME", name25},
                                                       {"TYPE", "Water main"},
                                                       {"Y1", "-12.5"},
                                                       {"X1", "3000.125"},
                                                       {"Y2", "-20"},
                                                       {"X2", "3010"},
                                                       {"INVERT1", "101.2"},
                                                       {"INVERT2", "-0.75"},
                                                       {"INSIZE1", "280"},
                                                       {"INSIZE2", "0"},
                                                       {"OUTSIZE1", "315"},
                                                       {"OUTSIZE2", "12"},
                                                       {"NO", "2"}},
                                                      {{"NAME", "P2"}}});
    CPipeDbTable pipes(path.c_str(), "Existing water");
    ASSERT_EQ(pipes.Open(), 1);
    ASSERT_EQ(d4top(pipes.Table()), r4success);
    PipeDbRecord record;
    ASSERT_EQ(pipes.Read(record), 1);
    EXPECT_STREQ(record.name, name25.substr(0, 24).c_str());  // the width less one
    EXPECT_STREQ(record.type, "Water main");
    EXPECT_DOUBLE_EQ(record.y1, -12.5);
    EXPECT_DOUBLE_EQ(record.x1, 3000.125);
    EXPECT_DOUBLE_EQ(record.y2, -20);
    EXPECT_DOUBLE_EQ(record.x2, 3010);
    EXPECT_DOUBLE_EQ(record.invert1, 101.2);
    EXPECT_DOUBLE_EQ(record.invert2, -0.75);
    EXPECT_DOUBLE_EQ(record.insideSize1, 280);
    EXPECT_DOUBLE_EQ(record.outsideSize1, 315);
    EXPECT_DOUBLE_EQ(record.outsideSize2, 12);
    EXPECT_EQ(record.count, 2);
    ASSERT_EQ(d4skip(pipes.Table(), 1), r4success);
    pipes.Read(record);
    EXPECT_STREQ(record.name, "P2");
    EXPECT_STREQ(record.type, "");
    EXPECT_EQ(record.count, 0);
    pipes.Close();
    EXPECT_EQ(pipes.Table(), nullptr);
    EXPECT_EQ(pipes.Read(record), 0);
}

// Names of every length up to the field's, with blanks inside them (runs
// across the eight-byte steps the trimming takes), lose only the blanks
// after them; a name of blanks reads as none.
TEST_F(PipeDatabase, ATextLosesTheBlanksAfterItWhateverItsLengthAndTheBlanksInIt) {
    std::vector<std::string> names = {"", "        ", "A          B", "A       B       C", "       Z"};
    for (std::size_t length = 1; length <= 24; ++length) {
        std::string name(length, 'n');
        for (std::size_t i = 1; i + 1 < length; i += 3)
            name[i] = ' ';
        names.push_back(name);
    }
    std::vector<Row> records;
    for (const std::string& name : names)
        records.push_back({{"NAME", name}, {"TYPE", name + "   "}});
    const std::string path = WritePipes(kPipeFields, records);
    CPipeDbTable pipes(path.c_str(), "Names");
    ASSERT_EQ(pipes.Open(), 1);
    ASSERT_EQ(d4top(pipes.Table()), r4success);
    for (const std::string& name : names) {
        const std::string trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
        PipeDbRecord record;
        ASSERT_EQ(pipes.Read(record), 1);
        EXPECT_EQ(std::string(record.name), trimmed) << '"' << name << '"';
        EXPECT_EQ(std::string(record.type), trimmed) << '"' << name << '"';
        d4skip(pipes.Table(), 1);
    }
}

TEST_F(PipeDatabase, MissingFieldsReadAsNothingAndWiderTextsAreCutToTheRecord) {
    std::vector<PipeField> fields = {
        {"NAME", FTString, 40, 0}, {"Y1", FTDouble, 20, 3}, {"REMARK", FTString, 10, 0}};
    const std::string longName(39, 'N');
    const std::string path = WritePipes(fields, {{{"NAME", longName}, {"Y1", "7"}, {"REMARK", "kept"}}});
    CPipeDbTable pipes(path.c_str(), "Old");
    ASSERT_EQ(pipes.Open(), 1);
    d4top(pipes.Table());
    PipeDbRecord record;
    std::strcpy(record.type, "stale");
    record.count = 9;
    ASSERT_EQ(pipes.Read(record), 1);
    EXPECT_EQ(std::string(record.name), longName.substr(0, 24));
    EXPECT_STREQ(record.type, "");
    EXPECT_DOUBLE_EQ(record.y1, 7);
    EXPECT_EQ(record.x1, 0);
    EXPECT_EQ(record.count, 0);
    char remark[8];
    pipes.GetString("REMARK", remark, sizeof remark, 0);
    EXPECT_STREQ(remark, "kept   ");  // untrimmed: the width less one, cut to the buffer
    ExpectNoMessages();
}

TEST_F(PipeDatabase, AMissingOrDamagedTableDoesNotOpenAndIsLeftAsItIs) {
    CPipeDbTable missing((m_folder / "none.dbf").c_str(), "None");
    EXPECT_EQ(missing.Open(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "none.dbf"));
    const std::string damaged = (m_folder / "damaged.dbf").string();
    std::ofstream(damaged, std::ios::binary) << "\x03garbage that is no table";
    CPipeDbTable broken(damaged.c_str(), "Broken");
    EXPECT_EQ(broken.Open(), 0);
    EXPECT_EQ(std::filesystem::file_size(damaged), 25u);
    CPipeDbTable empty("", "Unnamed");
    EXPECT_EQ(empty.Open(), 0);
    ExpectNoMessages();
}

TEST_F(PipeDatabase, TwoDatabasesOpenAtOnceAndAStoredPathIsFoundWhateverItsCase) {
    const std::string first = WritePipes(kPipeFields, {{{"NAME", "A1"}}}, "First.dbf");
    WritePipes(kPipeFields, {{{"NAME", "B1"}}}, "second.dbf");
    CPipeDbTable a(first.c_str(), "First");
    CPipeDbTable b((m_folder / "SECOND.DBF").c_str(), "Second");
    ASSERT_EQ(a.Open(), 1);
    ASSERT_EQ(b.Open(), 1);
    d4top(a.Table());
    d4top(b.Table());
    PipeDbRecord ra, rb;
    a.Read(ra);
    b.Read(rb);
    EXPECT_STREQ(ra.name, "A1");
    EXPECT_STREQ(rb.name, "B1");
    a.Close();
    d4top(b.Table());
    b.Read(rb);
    EXPECT_STREQ(rb.name, "B1");
}

TEST(PipeDbStyles, SymbolAndLabelTextsGiveTheStyleWithDefaultsForWhatIsLeftOut) {
    const struct {
        const char* symbol;
        const char* text;
        int pen;
        double size;
        int lineType;
        int textPen;
        int textHeight;
        int textBox;
        const char* labelTemplate;
    } cases[] = {
        {"5,0.6,3", "1,12,1,{NAME} IL {ELEV}", 5, 0.6, 3, 1, 12, 1, "{NAME} IL {ELEV}"},
        {"", "", 1, 0, 1, 1, 10, 0, ""},
        {"7", "0", 7, 0, 1, 0, 10, 0, ""},
        {"2,,4", ",8", 2, 0, 4, 1, 8, 0, ""},
        {"3,1.5", "2,9,0,{NAME}, {TYPE}", 3, 1.5, 1, 2, 9, 0,
         "{NAME}, {TYPE}"},  // the template keeps its commas
        {nullptr, nullptr, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const PipeDbStyle style(c.symbol, c.text);
        const std::string which =
            std::string(c.symbol ? c.symbol : "null") + " / " + (c.text ? c.text : "null");
        EXPECT_EQ(style.pen, c.pen) << which;
        EXPECT_DOUBLE_EQ(style.size, c.size) << which;
        EXPECT_EQ(style.lineType, c.lineType) << which;
        EXPECT_EQ(style.textPen, c.textPen) << which;
        EXPECT_EQ(style.textHeight, c.textHeight) << which;
        EXPECT_EQ(style.textBox, c.textBox) << which;
        EXPECT_STREQ(style.labelTemplate, c.labelTemplate) << which;
    }
    const std::string longTemplate = "1,10,0," + std::string(300, 'T');
    EXPECT_EQ(std::strlen(PipeDbStyle("", longTemplate.c_str()).labelTemplate), 255u);
}

TEST(PipeElements, ACopyTakesTheValuesButNotThePositionAndAnAssignmentKeepsTheTargets) {
    PipeEle fresh;
    EXPECT_STREQ(fresh.name, "0");
    EXPECT_EQ(fresh.size1, 0);
    EXPECT_STREQ(fresh.shape, "");

    PipeEle source;
    std::strcpy(source.linkType, "uPVC");
    std::strcpy(source.shape, "Pipe");
    source.size1 = 300;
    source.overallHeight = 315;
    source.linkValue3 = -4;
    source.bottomFlag = 1;
    source.x = 10;
    source.y = 20;
    const PipeEle copy(source);
    EXPECT_STREQ(copy.linkType, "uPVC");
    EXPECT_EQ(copy.overallHeight, 315);
    EXPECT_EQ(copy.linkValue3, -4);
    EXPECT_EQ(copy.bottomFlag, 1);
    EXPECT_EQ(copy.x, 0);
    EXPECT_EQ(copy.y, 0);

    PipeEle target;
    target.x = 1;
    target.y = 2;
    target = source;
    EXPECT_STREQ(target.shape, "Pipe");
    EXPECT_EQ(target.size1, 300);
    EXPECT_EQ(target.x, 1);
    EXPECT_EQ(target.y, 2);
}
