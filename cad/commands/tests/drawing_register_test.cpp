// The drawing office's register: its lines read and written, the line of a
// stored or plotted drawing brought up to date and moved to the top, the
// fields it does not write kept, and a register that cannot be written left
// as it was.
#include "cad/file/drawing_register.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "cad/base/cad_library.h"
#include "cad/store/drawing_state.h"
#include "drg_fixture.h"
#include "platform/win/registry.h"
#include "platform/win/system_info.h"
#include "scripted_prompts.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with the register option on, scripted prompts attached and a filled drawing
// header. Update passes these to cadUpdateDrawingRegister, while Lines and Records read the file
// back from disk, so the checks see what was really written and not what the library holds in
// memory.
class DrawingRegisterTest : public DrgTest {
public:
    // The base class runs first because the steps after it use m_folder and Engine().
    void SetUp() override {
        DrgTest::SetUp();
        // The drive mapping is read from a registry of the test's own.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_oldConfig = old;
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        // The settings are shared by the whole process, so they go back to their defaults before
        // the one option is switched on. Without useDom no register is written at all.
        cadAutoSaveSettings() = tAutoSaveSettings();
        cadAutoSaveSettings().useDom = 1;
        Engine().SetPrompts(&m_prompts);
        FillHeader("SITE PLAN", "ROADS", "J.SMITH", "20240115", 90);
    }
    // The engine must let go of m_prompts before the fixture that owns it is destroyed, and the
    // base class comes last because Engine() is still needed until then.
    void TearDown() override {
        Engine().SetPrompts(nullptr);
        cadAutoSaveSettings() = tAutoSaveSettings();
        // The optional tells a variable that was absent from one that was set but empty, so an
        // absent one is removed again and not left behind as an empty string.
        if (m_oldConfig)
            ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        DrgTest::TearDown();
    }

    // The pointer leads into the engine's live header, so a byte changed through it counts in the
    // next Update without being handed over.
    std::uint8_t* Header() { return Engine().GetDrawingState().GetHeader(); }
    // A second call overwrites all of these fields, including the coordinate system and the
    // origin, so a test that changes one of them by hand must do so after calling this.
    void FillHeader(const char* description, const char* department, const char* person, const char* started,
                    std::int16_t minutes) {
        std::uint8_t* h = Header();
        cadPutTextField(h, DrgLayout::kDescription, DrgLayout::kDescriptionSize, description);
        cadPutTextField(h, DrgLayout::kDepartment, DrgLayout::kPersonSize, department);
        cadPutTextField(h, DrgLayout::kDraftsperson, DrgLayout::kPersonSize, person);
        cadPutTextField(h, DrgLayout::kDateStarted, DrgLayout::kDateSize, started);
        cadPut<std::int16_t>(h, DrgLayout::kEditMinutes, minutes);
        // Four bytes are copied so that the terminating zero goes in with the three digits.
        std::memcpy(h + DrgLayout::kFormat, "210", 4);
        h[DrgLayout::kPaperSize] = 14;  // A4
        cadPut<float>(h, DrgLayout::kScale, 500.0f);
        // The factor counts 100000 to the millimetre, so a metre is 1000 mm, which is the figure
        // expected in column 9.
        cadPut<double>(h, DrgLayout::kUnitsFactor, 100000000.0);  // metres
        // With system 1 the origin set below is not written to the register: columns 11 and 12 of
        // a new line stay empty.
        h[DrgLayout::kCoordSystem] = 1;
        cadPut<double>(h, DrgLayout::kOriginX, 1000.5);
        cadPut<double>(h, DrgLayout::kOriginY, -250.25);
    }

    std::string RegisterPath() const { return GetAllPaths()->userFolder + "/" + kRegisterFileName; }
    // Binary mode leaves a carriage return at the end of a line in place. A register that cannot
    // be opened gives an empty list, not an error.
    std::vector<std::string> Lines() const {
        std::ifstream in(RegisterPath(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The file is read anew on each call, so a record fetched before an Update does not show its
    // effect.
    std::vector<tRegisterRecord> Records() const {
        std::vector<tRegisterRecord> records;
        for (const std::string& line : Lines())
            records.push_back(cadSplitRegisterLine(line));
        return records;
    }
    // Columns count from 1 as in the register, while the record is indexed from 0: column 33 is
    // record[32]. The result refers into the record, so with a temporary such as Records()[0] it
    // must be used within the same expression.
    static const std::string& Column(const tRegisterRecord& record, int column) {
        return record[static_cast<std::size_t>(column - 1)];
    }
    // The minutes are those since the last store, and the month picks the column they are added
    // to: month 6 is column 33, and July is column 34.
    void Update(const std::string& path, int minutes, int month, tRegisterMode mode) {
        cadUpdateDrawingRegister(Engine(), path, minutes, month, mode);
    }
    // The number differs between machines, so the expected text is worked out here: upper case
    // hexadecimal without leading zeros.
    static std::string Machine() {
        char text[16];
        std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(winMachineSerialNumber()));
        return text;
    }

    ScriptedPrompts m_prompts;
    std::optional<std::string> m_oldConfig;
};

TEST(RegisterLine, FieldsAreSplitAsWrittenQuotedOrPlain) {
    struct Case {
        const char* line;
        // Expected values from field 1 on; fields past the end of this list are not checked. A
        // line that ends in a comma has one more, empty field after it, hence the closing empty
        // strings.
        std::vector<std::string> first;
    } cases[] = {
        {"\"SITE.DRG\",\"/jobs/\",\"C:\",12.5,", {"SITE.DRG", "/jobs/", "C:", "12.5", ""}},
        {"\"a, b\",plain,,\"\",", {"a, b", "plain", "", "", ""}},  // commas inside quotes
        {"\"E 34x44\"\"\",500,", {"E 34x44\"", "500", ""}},        // a doubled quote
        {"\"ab\"c\",x,", {"ab\"c", "x", ""}},                      // a lone quote is text
        {"\"never closed,x", {"never closed,x", ""}},              // runs to the end
        {"", {"", ""}},
    };
    for (const Case& c : cases) {
        // The record has the same number of fields whatever the line holds, so even the empty line
        // can be indexed.
        const tRegisterRecord record = cadSplitRegisterLine(c.line);
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(record[i], c.first[i]) << c.line << " field " << i + 1;
    }
}

TEST(RegisterLine, WhatIsWrittenReadsBackTheSame) {
    tRegisterRecord record;
    // Each field gets a text of its own, so a column that is dropped or swapped shows up in the
    // comparison at the end.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = "f" + std::to_string(i + 1);
    record[0] = "say \"hi\", twice";
    record[6] = "E 34x44\"";
    record[26] = "";
    // Column 26 is normally written without quotes. The comma forces them here, as the value would
    // otherwise read back as two fields.
    record[25] = "7,5";  // a number another program wrote with a decimal comma
    const std::string line = cadRegisterLine(record);
    EXPECT_NE(line.find(",\"7,5\",,"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(line.rfind("\"say \"\"hi\"\", twice\",\"f2\",\"f3\",\"f4\",", 0), 0u) << line;
    EXPECT_NE(line.find(",f8,f9,\"f10\","), std::string::npos);  // numbers plain, characters quoted
    EXPECT_EQ(line.back(), ',');
    EXPECT_EQ(cadSplitRegisterLine(line), record);
}

// Hours are rounded to two decimals and trailing zeros are dropped: one minute is 0.01666 and
// becomes 0.02, while 3 is written without a decimal point.
TEST(RegisterLine, HoursKeepTwoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {12.25, "12.25"}, {0.5, "0.5"}, {3, "3"}, {0, "0"}, {1 / 60.0, "0.02"}, {123.456, "123.46"}};
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(cadRegisterHours(hours), text) << hours;
}

// Two different times meet in one line: the header's 90 minutes give 1.5 hours in column 27, and
// the 30 minutes passed in give 0.5 in the June column, 33. May, column 32, stays empty.
TEST_F(DrawingRegisterTest, FirstStoreOfANewDrawingAddsItsLine) {
    const std::string path = PathOf("jobs/site.drg");
    Update(path, 30, 6, tRegisterMode::NewDrawing);
    const auto records = Records();
    // This has to stop the test on failure, because records[0] is read next.
    ASSERT_EQ(records.size(), 1u);
    const tRegisterRecord& r = records[0];
    const std::pair<int, std::string> expected[] = {
        {1, "site.drg"},
        {2, PathOf("jobs/")},
        {3, ""},
        {4, Machine()},
        {5, "SITE PLAN"},
        {6, ""},
        {7, "A4 210x297mm"},
        {8, "500"},
        {9, "1000"},
        {10, "CARTESIAN"},
        {11, ""},
        {12, ""},
        {13, "ROADS"},
        {14, "210"},
        {15, "20240115"},
        {16, "20260601"},
        {17, ""},
        {25, "J.SMITH"},
        {27, "1.5"},
        {33, "0.5"},
        {32, ""},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(Column(r, column), text) << "column " << column;
    EXPECT_EQ(m_prompts.prompts.front(),
              "Adding a record to Drawing Office Manager for drawing  " + path + " ");
    EXPECT_EQ(m_prompts.prompts.back(), "");  // the standing prompt back
    // The temporary file must not outlive a successful update.
    EXPECT_FALSE(fs::exists(GetAllPaths()->userFolder + "/" + kRegisterTempName));
}

TEST_F(DrawingRegisterTest, AnotherFolderAddsALineAndAStoreMovesItsLineToTheTop) {
    Update(PathOf("a/site.drg"), 30, 6, tRegisterMode::NewDrawing);
    // The same file name in another folder is another drawing, so it gets its own line, placed
    // above the older one.
    Update(PathOf("b/site.drg"), 15, 6, tRegisterMode::NewDrawing);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Column(Records()[0], 2), PathOf("b/"));

    // Another program of the office filled fields the library keeps.
    std::vector<std::string> lines = Lines();
    // The line of a/ now stands second, so its move to the top can be seen after the next store.
    tRegisterRecord first = cadSplitRegisterLine(lines[1]);
    first[5] = "Client: County, roads";
    first[17] = "20250101";
    first[25] = "7.5";
    first[33] = "4";  // July
    lines[1] = cadRegisterLine(first);
    {
        // The inner block closes the stream, so everything is on disk before Update reads the
        // register.
        std::ofstream out(RegisterPath(), std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";  // read with either line end
    }
    // Dropping the earlier prompts lets the counts below cover the next update alone.
    m_prompts.prompts.clear();
    FillHeader("SITE PLAN REV B", "ROADS", "J.SMITH", "20240115", 200);
    // Name and folder are matched without regard to case, and the line then takes over the new
    // spelling.
    Update(PathOf("A/SITE.DRG"), 45, 6, tRegisterMode::Stored);  // the same drawing, spelled otherwise
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    const tRegisterRecord& r = records[0];
    EXPECT_EQ(Column(r, 1), "SITE.DRG");
    EXPECT_EQ(Column(r, 2), PathOf("A/"));
    EXPECT_EQ(Column(r, 5), "SITE PLAN REV B");
    EXPECT_EQ(Column(r, 6), "Client: County, roads");
    EXPECT_EQ(Column(r, 18), "20250101");
    EXPECT_EQ(Column(r, 26), "7.5");
    EXPECT_EQ(Column(r, 27), "3.33");  // 200 minutes
    // The month column is added to, 0.5 + 45/60 = 1.25, while column 27 is replaced by the
    // header's total, 200/60 = 3.33.
    EXPECT_EQ(Column(r, 33), "1.25");  // 0.5 before, 0.75 added
    EXPECT_EQ(Column(r, 34), "4");
    EXPECT_EQ(Column(records[1], 2), PathOf("b/"));
    EXPECT_EQ(std::count(m_prompts.prompts.begin(), m_prompts.prompts.end(), std::string("")), 1);
    EXPECT_EQ(m_prompts.prompts.size(), 1u);  // no "Adding" prompt for a known drawing
}

// One line is updated three times, with coordinate systems 2, 0 and 1, so the last step can show
// whether the earlier origin survives.
TEST_F(DrawingRegisterTest, SurveyorDrawingsWriteTheirOriginCartesianOnesKeepTheColumns) {
    Header()[DrgLayout::kCoordSystem] = 2;
    Update(PathOf("survey.drg"), 0, 6, tRegisterMode::NewDrawing);
    tRegisterRecord r = Records()[0];
    EXPECT_EQ(Column(r, 10), "NORTH");
    EXPECT_EQ(Column(r, 11), "1000.500");
    EXPECT_EQ(Column(r, 12), "-250.250");

    Header()[DrgLayout::kCoordSystem] = 0;
    cadPut<double>(Header(), DrgLayout::kOriginX, 7.0);
    Update(PathOf("survey.drg"), 0, 6, tRegisterMode::Stored);
    r = Records()[0];
    EXPECT_EQ(Column(r, 10), "SOUTH");
    EXPECT_EQ(Column(r, 11), "7.000");

    Header()[DrgLayout::kCoordSystem] = 1;
    // The 99 must not reach the register, since a Cartesian drawing leaves both origin columns
    // alone.
    cadPut<double>(Header(), DrgLayout::kOriginX, 99.0);
    Update(PathOf("survey.drg"), 0, 6, tRegisterMode::Stored);
    r = Records()[0];
    EXPECT_EQ(Column(r, 10), "CARTESIAN");
    EXPECT_EQ(Column(r, 11), "7.000");  // kept
    EXPECT_EQ(Column(r, 12), "-250.250");
}

TEST_F(DrawingRegisterTest, APlotDatesTheLineAndLeavesTheHours) {
    Update(PathOf("site.drg"), 30, 6, tRegisterMode::NewDrawing);
    // The later day makes the plot date differ from the store date, so writing the wrong column
    // would show.
    cadStoreClock = [] {
        std::tm t = cadbuild::FixedClock();
        t.tm_mday = 9;
        return t;
    };
    // Had the 600 minutes been counted, column 33 would read 10.5.
    Update(PathOf("site.drg"), 600, 6, tRegisterMode::Plotted);
    const tRegisterRecord r = Records()[0];
    EXPECT_EQ(Column(r, 16), "20260601");
    EXPECT_EQ(Column(r, 17), "20260609");
    EXPECT_EQ(Column(r, 27), "1.5");
    EXPECT_EQ(Column(r, 33), "0.5");
}

TEST_F(DrawingRegisterTest, HeaderMinutesOutOfRangeGiveWayToTheMinutesSinceTheLastStore) {
    // One value lies above the accepted range and one below. Both passes give 45/60 = 0.75,
    // because column 27 is replaced and not added to.
    for (const std::int16_t held : {std::int16_t{10001}, std::int16_t{-5}}) {
        cadPut<std::int16_t>(Header(), DrgLayout::kEditMinutes, held);
        Update(PathOf("site.drg"), 45, 6, tRegisterMode::Stored);
        EXPECT_EQ(Column(Records()[0], 27), "0.75") << held;
    }
}

TEST_F(DrawingRegisterTest, NothingIsWrittenWithoutTheOption) {
    cadAutoSaveSettings().useDom = 0;
    Update(PathOf("site.drg"), 30, 6, tRegisterMode::NewDrawing);
    EXPECT_FALSE(fs::exists(RegisterPath()));
}

TEST_F(DrawingRegisterTest, ARegisterThatCannotBeWrittenIsLeftAsItWas) {
    Update(PathOf("site.drg"), 30, 6, tRegisterMode::NewDrawing);
    const std::vector<std::string> before = Lines();
    // A directory under the temporary name makes opening a file there fail.
    fs::create_directory(GetAllPaths()->userFolder + "/" + kRegisterTempName);  // no temporary file
    // Earlier messages are cleared so that the single one counted below belongs to this update.
    uiClearAnswers();
    Update(PathOf("other.drg"), 30, 6, tRegisterMode::NewDrawing);
    EXPECT_EQ(Lines(), before);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Unable to open temporary drg off manager file");
    // The standing prompt comes back on the failing path too.
    EXPECT_EQ(m_prompts.prompts.back(), "");

    fs::remove(RegisterPath());
    // The directory in place of the temporary file is still there, yet the only message is about
    // the register, so the register is opened first.
    fs::create_directory(RegisterPath());  // no register
    uiClearAnswers();
    Update(PathOf("other.drg"), 30, 6, tRegisterMode::NewDrawing);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Unable to open drgoffmg file");
}

TEST_F(DrawingRegisterTest, TheDriveComesFromThePathOrThePathLayersMapping) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora\\Drives", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string jobs = PathOf("jobs");
    // The length of a REG_SZ value includes its terminating zero.
    RegSetValueEx(key, "J", 0, REG_SZ, reinterpret_cast<const BYTE*>(jobs.c_str()),
                  static_cast<DWORD>(jobs.size() + 1));
    RegCloseKey(key);
    // A drive letter in the path is used as it is. A path under a mapped folder loses that folder,
    // so jobs/road/ becomes /road/ on J:. The separators stay as written.
    struct Case {
        std::string path, name, folder, drive;
    } cases[] = {
        {"c:\\Jobs\\Site.drg", "Site.drg", "\\Jobs\\", "C:"},
        {PathOf("jobs/road/Plan.DRG"), "Plan.DRG", "/road/", "J:"},
        {"/elsewhere/x.drg", "x.drg", "/elsewhere/", ""},  // the user folder is on no drive either
    };
    for (const Case& c : cases) {
        tRegisterRecord record;
        cadRegisterPlace(c.path, record);
        EXPECT_EQ(record[0], c.name) << c.path;
        EXPECT_EQ(record[1], c.folder) << c.path;
        EXPECT_EQ(record[2], c.drive) << c.path;
        EXPECT_EQ(record[3], Machine()) << c.path;
    }
    // A drawing outside every drive's folder takes the user folder's drive.
    const std::string users = GetAllPaths()->userFolder;
    key = nullptr;
    // Creating a key that exists opens it, so the J mapping stays beside the new U.
    RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora\\Drives", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                   &key, nullptr);
    RegSetValueEx(key, "U", 0, REG_SZ, reinterpret_cast<const BYTE*>(users.c_str()),
                  static_cast<DWORD>(users.size() + 1));
    RegCloseKey(key);
    tRegisterRecord record;
    cadRegisterPlace("/elsewhere/x.drg", record);
    EXPECT_EQ(record[2], "U:");
}

TEST_F(DrawingRegisterTest, AStoreWritesTheRegisterAndTheDescriptionComesBackWithTheDrawing) {
    Engine().GetVirtualDrawing().addpat("A");
    cadStoreClock = [] {
        std::tm t = cadbuild::FixedClock();
        t.tm_min = 50;  // 20 minutes after the first store
        return t;
    };
    // The elapsed time is counted from here: the fixed clock reads 10:30 and the store happens at
    // 10:50.
    cadStoreTimes().lastStore = cadbuild::FixedClock();
    const std::string path = PathOf("stored.drg");
    const tDrawingOfficeCalls kept = cadDrawingOfficeCalls();
    cadDrawingOfficeCalls().editDrawingInfo = nullptr;  // the description as the header holds it
    const int stored = cadStoreDrawing(Engine(), path, 0, 0, 0);
    // The calls are shared by the process and are put back before the assertion, which would leave
    // the test on failure.
    cadDrawingOfficeCalls() = kept;
    ASSERT_EQ(stored, 0);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Column(records[0], 1), "stored.drg");
    EXPECT_EQ(Column(records[0], 5), "SITE PLAN");
    EXPECT_EQ(Column(records[0], 33), "0.33");  // June: the 20 minutes

    // A second engine has none of the header texts in memory, so what it shows must come from the
    // file.
    auto fresh = FreshEngine();
    tDrgLoadRequest request{path};
    // Loading reports success as 1, whereas storing reports it as 0.
    ASSERT_EQ(cadLoadDrawing(*fresh, request), 1);
    const std::uint8_t* h = fresh->GetDrawingState().GetHeader();
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDescription), "SITE PLAN");
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDepartment), "ROADS");
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDraftsperson), "J.SMITH");

    // Stored again from the loaded drawing: the same line, its June hours added to.
    cadStoreClock = [] {
        std::tm t = cadbuild::FixedClock();
        t.tm_hour = 11;
        t.tm_min = 20;  // 30 minutes after the first store
        return t;
    };
    fresh->SetPrompts(&m_prompts);
    // No path is given, so the drawing goes back to the file it was loaded from and finds its own
    // line again.
    ASSERT_EQ(cadStoreDrawing(*fresh, kJustSave, 0, 0, 0), 0);
    fresh->SetPrompts(nullptr);
    const auto again = Records();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Column(again[0], 5), "SITE PLAN");
    // The 30 minutes since the previous store are added to the 0.33 already there.
    EXPECT_EQ(Column(again[0], 33), "0.83");
}

}  // namespace
