// The file conversion line by line against lines worked by hand, and the
// conversion and view commands from their dialogs to the files and the
// listing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "platform/ui/ui_defs.h"
#include "survey/exchange/convert_format_settings.h"
#include "survey/exchange/file_conversion.h"
#include "survey/exchange/file_conversion_state.h"
#include "survey/exchange/file_format.h"
#include "survey/exchange/file_format_dialogs.h"
#include "survey/exchange/file_format_dlg.h"
#include "survey/exchange/format_delim_dlg.h"
#include "survey/exchange/format_fixed_dlg.h"
#include "survey_dialog_fixture.h"
#include "unopenable_file.h"

namespace {

// A delimited side maps items to fields by position: field[i] is the field item i + 1 is read from
// on a source, or written to on a destination. Entries left out of the braces are zero, which
// means the item has no field, so {3, 2, 1} uses three items and leaves the other seven unused.
ConvertSide Delimited(int delimiter, std::array<int, kConvertItems> fields) {
    ConvertSide side;
    side.delimited = true;
    side.format.delimiter = delimiter;
    side.format.field = fields;
    return side;
}

// Columns count from 1 and the stop column is included. A start of 0 switches the item off
// whatever its stop says, and a stop before the start holds nothing, so the pair 3 and 1 gives an
// empty item.
ConvertSide Fixed(std::array<int, kConvertItems> start, std::array<int, kConvertItems> stop) {
    ConvertSide side;
    side.format.start = start;
    side.format.stop = stop;
    return side;
}

// Runs the two halves of the conversion in the order a line goes through them, without filter or
// numbering. It drops the flag that tells of a cut line, so tests of the cut call the two
// functions themselves.
std::string Convert(const std::string& line, const ConvertSide& source, const ConvertSide& destination) {
    return surveyBuildConvertLine(surveyCutConvertItems(line, source), destination).text;
}

const ConvertSide kCommaSource = Delimited(',', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

// A delimited line has a delimiter after each of its ten fields, the last included, so three items
// still end in a run of delimiters. With fields {3, 0, 1}, item 1 goes to field 3, item 2 is not
// sent and item 3 goes to field 1, which makes "ca" when no delimiter is written.
TEST(FileConversionLine, ItemsGoToTheFieldsAndColumnsTheDestinationGives) {
    const struct {
        std::string line;
        ConvertSide source, destination;
        std::string built;
    } cases[] = {
        {"a,b,c", kCommaSource, Delimited(';', {3, 2, 1}), "c;b;a;;;;;;;;"},
        // Every item trimmed; a field sent twice takes the first item.
        {"  P1 , 10.5,,x", kCommaSource, Delimited(',', {2, 1, 1, 4}), "10.5,P1,,x,,,,,,,"},
        // Blanks as the delimiter are kept in the line built.
        {"a,b", kCommaSource, Delimited(' ', {1, 2}), "a b         "},
        // No character for the code: the fields follow each other.
        {"a,b,c", kCommaSource, Delimited(256, {3, 0, 1}), "ca"},
        // The source's fields by tab, one past the line empty.
        {"n\t\t7", Delimited('\t', {3, 1, 2, 9}), Delimited(',', {1, 2, 3, 4}), "7,n,,,,,,,,,"},
        // Fixed source: columns cut at the line's end, a start past it empty.
        {"ABCDEF  12", Fixed({1, 5, 9, 20, 0}, {3, 12, 30, 25, 4}), Delimited('|', {1, 2, 3, 4, 5}),
         "ABC|EF  12|12||||||||"},
        {"xyz", Fixed({3, 2, 1}, {1, 3, 1}), Delimited(',', {1, 2, 3}), ",yz,x,,,,,,,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Convert(c.line, c.source, c.destination), c.built);
    }
}

// The item at columns 254 to 300 is held to the line's 255 columns and keeps "wx" of "wxyz"; the
// one with start 0 is not written though its stop is 9. Letters lost to narrow columns do not set
// the cut flag: "abcdef" shortened to "abc" still leaves it false.
TEST(FileConversionLine, AFixedLineIs255ColumnsWithEachItemInItsOwn) {
    const ConvertSide destination = Fixed({1, 6, 4, 254, 0}, {3, 10, 5, 300, 9});
    const ConvertedLine built = surveyBuildConvertLine(
        surveyCutConvertItems("abcdef,xy,LATER,wxyz,hidden", kCommaSource), destination);
    std::string expected(255, ' ');
    expected.replace(0, 3, "abc");
    expected.replace(5, 2, "xy");
    expected.replace(3, 2, "LA");  // written after item 1, over its blanks
    expected.replace(253, 2, "wx");
    EXPECT_EQ(built.text, expected);
    EXPECT_FALSE(built.cut);
}

// Columns are counted in bytes, while the cut falls between whole UTF-8 letters. The three bytes
// of the euro sign just fill columns 4 to 6 and the x after it is lost; columns 8 to 9 hold one of
// the two-byte letters, not both. Column 2 stays blank because the second letter of item 1 would
// need column 3 as well.
TEST(FileConversionLine, AFixedItemTakesOnlyTheWholeLettersItsColumnsHold) {
    // "\u00fc" takes two bytes: in columns 1 to 2 of "M\u00fcller" only M
    // fits whole, and half a letter is never written.
    const ConvertSide destination = Fixed({1, 4, 8}, {2, 6, 9});
    const ConvertedLine built = surveyBuildConvertLine(
        surveyCutConvertItems("M\u00fcller,\u20acx,\u00e4\u00e4", kCommaSource), destination);
    std::string expected(255, ' ');
    expected.replace(0, 1, "M");
    expected.replace(3, 3, "\u20ac");
    expected.replace(7, 2, "\u00e4");
    EXPECT_EQ(built.text, expected);
}

TEST(FileConversionLine, TenLongItemsMakeALineCutAt255Characters) {
    std::string line;
    for (char c = 'a'; c < 'a' + kConvertItems; ++c)
        line += std::string(300, c) + ",";
    const ConvertItems items = surveyCutConvertItems(line, kCommaSource);
    for (const std::string& item : items)
        EXPECT_EQ(item.size(), kConvertItemMax);
    // Cut first, so that a blank at the cut goes with the trimming.
    const ConvertItems cut = surveyCutConvertItems(std::string(258, 'q') + " tail", kCommaSource);
    EXPECT_EQ(cut[0], std::string(258, 'q'));
    // Each item is already longer than the line, so the first one alone fills the 255 characters
    // and neither a delimiter nor a second item gets in.
    const ConvertedLine built =
        surveyBuildConvertLine(items, Delimited(',', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(built.cut);
    EXPECT_EQ(built.text, std::string(255, 'a'));
    // 245 characters and ten delimiters fill the line exactly; one more is cut.
    const ConvertSide destination = Delimited(',', {1});
    const ConvertedLine full =
        surveyBuildConvertLine(surveyCutConvertItems(std::string(245, 'f'), kCommaSource), destination);
    EXPECT_FALSE(full.cut);
    EXPECT_EQ(full.text, std::string(245, 'f') + std::string(10, ','));
    // 246 characters and ten delimiters make 256, one too many. The character lost is the last
    // delimiter, which is why nine are left, and the flag must be set even though no item text is
    // missing.
    const ConvertedLine over =
        surveyBuildConvertLine(surveyCutConvertItems(std::string(246, 'f'), kCommaSource), destination);
    EXPECT_TRUE(over.cut);
    EXPECT_EQ(over.text, std::string(246, 'f') + std::string(9, ','));
}

// With the switch on, a line is kept when its chosen item passes the name filter: "K1" matches the
// include pattern, "P1" does not, and "K95" matches but is taken out again by the exclude pattern.
// The item is tested after trimming, so " K7 " passes.
TEST(FileConversionLine, TheFilterTestsItsItemAndTheNumberTakesItsOwn) {
    NAMEFILT filter{};
    dbfResetFilter(filter);
    std::strcpy(filter.include[0], "K*");
    std::strcpy(filter.exclude[0], "K9*");
    ConvertSide source = kCommaSource;
    source.itemSwitch = true;
    // Items 0 and 11 lie outside 1 to 10. Such a line is dropped even though both its names would
    // pass, so an item number out of range never lets lines through unfiltered.
    const struct {
        int item;
        std::string line;
        bool kept;
    } cases[] = {
        {2, "P1,K1", true},  {2, "K1,P1", false}, {2, "P1,K95", false},
        {1, " K7 ,x", true}, {0, "K1,K1", false}, {11, "K1,K1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        source.item = c.item;
        EXPECT_EQ(surveyConvertLineKept(surveyCutConvertItems(c.line, source), source, filter), c.kept);
    }
    // With the switch off neither the patterns nor the item number matter: "Z" fails the include
    // pattern and item 0 is out of range, yet the line is kept.
    source.itemSwitch = false;
    source.item = 0;
    EXPECT_TRUE(surveyConvertLineKept(surveyCutConvertItems("Z", source), source, filter));

    ConvertItems items = surveyCutConvertItems("a,b,c", kCommaSource);
    ConvertSide destination = Delimited(',', {1, 2, 3});
    surveyNumberConvertLine(items, destination, 7);
    EXPECT_EQ(items[0], "a");
    destination.itemSwitch = true;
    destination.item = 2;
    // The number replaces whatever the item held, here "b". The value is beyond 32 bits, so a
    // narrower counter would show up as a different text.
    surveyNumberConvertLine(items, destination, 12345678901L);
    EXPECT_EQ(items[1], "12345678901");
    // An item number past the tenth must leave the items as they are; the line built below still
    // shows the number from the call before, not 8.
    destination.item = 11;
    surveyNumberConvertLine(items, destination, 8);
    EXPECT_EQ(surveyBuildConvertLine(items, destination).text, "a,12345678901,c,,,,,,,,");
}

class FileConversionCommand : public tSurveyDialogTest {
protected:
    // The conversion state outlives a command, since the kinds chosen are kept for the next run.
    // It is emptied here so that no test starts with the choices of the one before.
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        fileConversionState() = {};
    }
    std::filesystem::path Input() const { return m_folder / "source.dat"; }
    std::filesystem::path Output() const { return m_folder / "converted.dat"; }
    // Binary mode keeps the line ends exactly as the test gives them. The stream is a temporary,
    // closed at the end of the statement, so the file is complete before a command reads it.
    void WriteInput(const std::string& text) const { std::ofstream(Input(), std::ios::binary) << text; }
    static std::vector<std::string> FileLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Searches from the end, so the result is the latest listing under that title, up to the end
    // of the report. An empty result means the title was never listed, which the tests use to show
    // that a command stopped early.
    std::vector<std::string> ListingFrom(const std::string& title) const {
        std::vector<std::string> lines = ReportLines();
        for (std::size_t i = lines.size(); i-- > 0;)
            if (lines[i] == title)
                return {lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()};
        return {};
    }
    // "absent" is the fallback handed to the lookup, so a key that was never stored can be told
    // from one stored with a value.
    static std::string Key(const char* key) {
        char text[512];
        coreGetDefault("Tools", key, "absent", text, sizeof text);
        return text;
    }
    // The kinds, both details dialogs by script, then both files.
    void Run(const std::string& kinds, const std::string& source, const std::string& destination,
             const std::string& filter = "") {
        // The answers are queued in the order the command asks for them, and each is used by the
        // next dialog whatever that dialog is. A step added to or moved in the command therefore
        // has to be matched here, or the later scripts reach the wrong dialogs.
        uiQueueAnswer(IDOK);  // the print manager of the output window
        uiQueueAnswer(IDOK, kinds);
        uiQueueAnswer(IDOK, source);
        uiQueueAnswer(IDOK, destination);
        // The name filter comes up after both details dialogs and before the files, and only when
        // the source's filter switch is on. A test that checks 1030 on the source must pass this
        // script; the others must leave it empty.
        if (!filter.empty())
            uiQueueAnswer(IDOK, filter);
        uiQueueAnswer(IDOK, Input().string());
        uiQueueAnswer(IDOK, Output().string());
        surveyFileFormat();
    }
    // Types the values into consecutive controls from the first field on, so {2, 1} sets the first
    // two and leaves the other eight as the dialog opened them. Each step ends in "; ", which lets
    // a caller append more steps directly.
    static std::string Fields(std::initializer_list<int> fields) {
        std::string script;
        int id = CFormatDelimDlg::kFirstField;
        for (int field : fields)
            script += "type " + std::to_string(id++) + " " + std::to_string(field) + "; ";
        return script;
    }
};

const std::string kBothDelimited = "check 1002; check 1004";

TEST_F(FileConversionCommand, ACommaLineBecomesSemicolonFieldsInTheOtherOrder) {
    WriteInput("a,b,c\r\nd,e\n");
    Run(kBothDelimited, "", Fields({3, 2, 1, 0, 0, 0, 0, 0, 0, 0}) + "type 1020 59");
    // The second line has no third item. Field 1 is sent that empty item, so the line starts with
    // a delimiter instead of moving "e" forward.
    EXPECT_EQ(FileLines(Output()), (std::vector<std::string>{"c;b;a;;;;;;;;", ";e;d;;;;;;;;"}));
    EXPECT_EQ(ListingFrom("  File Transformation"),
              (std::vector<std::string>{"  File Transformation", "  ===================", "c;b;a;;;;;;;;",
                                        ";e;d;;;;;;;;", ""}));
    // The stored text is the switch, the item number and the delimiter's code: 44 is the comma
    // left as it was, 59 the semicolon typed into control 1020. Only the dialog of the chosen kind
    // stores its layout, so the fixed key stays absent.
    EXPECT_EQ(Key("Source"), "0,1,44");
    EXPECT_EQ(Key("DelimSrce"), "1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(Key("Destination"), "0,1,59");
    EXPECT_EQ(Key("DelimDest"), "3,2,1,0,0,0,0,0,0,0");
    EXPECT_EQ(Key("FixedSrce"), "absent");
    // The kinds are remembered for the next run, the rest read again.
    EXPECT_TRUE(fileConversionState().sides[kConvertSource].delimited);
    EXPECT_TRUE(fileConversionState().sides[kConvertDestination].delimited);
}

TEST_F(FileConversionCommand, LinesTheFilterDropsTakeNoNumber) {
    coreSetJobDefault("Terrain", "NameFilt", "ALL,--,--,--,--,NONE,--,--,--,--,8192");
    WriteInput("K1,x\nP1,y\nK2,z\nP2,w\nK3,v\n");
    // The source filters on item 1 and the destination puts the number into item 2, over the x, z
    // and v read there. K2 is the third line of the file but gets 2, because P1 was dropped before
    // the count went up.
    Run(kBothDelimited, "check 1030; type 1031 1",
        "check 1032; type 1033 2; " + Fields({1, 2, 0, 0, 0, 0, 0, 0, 0, 0}),
        "select 12320 Names; type 9001 K*; press 1");
    EXPECT_EQ(FileLines(Output()),
              (std::vector<std::string>{"K1,1,,,,,,,,,", "K2,2,,,,,,,,,", "K3,3,,,,,,,,,"}));
    EXPECT_EQ(Key("Source"), "1,1,44");
    EXPECT_EQ(Key("Destination"), "1,2,44");
}

TEST_F(FileConversionCommand, AFixedLineIsWrittenWithoutTrailingBlanksAndListedAsBuilt) {
    WriteInput("abcdef,x,12.5\n\n");
    std::string fixedColumns;
    // The zeros have to be typed, because the dialog opens with columns already filled in for all
    // ten items. The source script reads item 2 from field 3, so "12.5" lands in columns 5 to 9
    // and column 4 stays blank.
    const int columns[kConvertItems][2] = {{1, 3}, {5, 9}, {0, 0}, {0, 0}, {0, 0},
                                           {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (int i = 0; i < kConvertItems; ++i)
        fixedColumns += "type " + std::to_string(CFormatFixedDlg::kFirstStart + i) + " " +
                        std::to_string(columns[i][0]) + "; type " +
                        std::to_string(CFormatFixedDlg::kFirstStop + i) + " " +
                        std::to_string(columns[i][1]) + "; ";
    Run("check 1002; check 1003", Fields({1, 3}), fixedColumns);
    EXPECT_EQ(FileLines(Output()), (std::vector<std::string>{"abc 12.5", ""}));
    const std::vector<std::string> listing = ListingFrom("  File Transformation");
    ASSERT_EQ(listing.size(), 5u);
    // The eight characters of "abc 12.5" and 247 blanks make the full 255 columns. The listing
    // shows the line as built, while the file gets it with the trailing blanks removed.
    EXPECT_EQ(listing[2], "abc 12.5" + std::string(247, ' '));
    EXPECT_EQ(Key("FixedDest"), "1,3,5,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(FileConversionCommand, ALongLineIsOneLineAndItsCutIsTold) {
    std::string line;
    // Ten fields of 259 characters with their commas make 2,600 characters before the line end.
    // They must be read as one line: a reader working in pieces would write more than two lines
    // and give "short" another line number.
    for (char c = 'a'; c < 'a' + kConvertItems; ++c)
        line += std::string(259, c) + ",";
    WriteInput(line + "\nshort\n");
    Run(kBothDelimited, "", "");
    const std::vector<std::string> written = FileLines(Output());
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], std::string(255, 'a'));
    EXPECT_EQ(written[1], "short,,,,,,,,,,");
    const std::vector<std::string> listing = ListingFrom("  File Transformation");
    EXPECT_EQ(listing, (std::vector<std::string>{"  File Transformation",
                                                 "  ===================", std::string(255, 'a'),
                                                 "  Line 1 cut at 255 characters", "short,,,,,,,,,,", ""}));
}

TEST_F(FileConversionCommand, CancelAnywhereWritesNothing) {
    WriteInput("a,b\n");
    // Each round cancels one of the five steps: the kinds, the source's details, the destination's
    // details, the input file and the output file. Answers queued behind the cancelled step are
    // never used, so they are cleared before the next round.
    for (int cancelled = 0; cancelled < 5; ++cancelled) {
        SCOPED_TRACE(cancelled);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        for (int step = 0; step < 5; ++step) {
            const std::string path = step == 3 ? Input().string() : step == 4 ? Output().string() : "";
            uiQueueAnswer(step == cancelled ? IDCANCEL : IDOK, path);
        }
        surveyFileFormat();
        EXPECT_FALSE(std::filesystem::exists(Output()));
        EXPECT_TRUE(ListingFrom("  File Transformation").empty());
    }
    EXPECT_EQ(Key("Source"), "0,1,44")
        << "the source's OK stores its key even when a later step is cancelled";
}

TEST_F(FileConversionCommand, TheSourceChosenAsDestinationIsReadWholeFirst) {
    WriteInput("a,b\nc,d\n");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, kBothDelimited);
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, Fields({2, 1}));
    uiQueueAnswer(IDOK, Input().string());
    // The same path is given for both files. The source must be read to its end before the
    // destination is replaced, or the lines not yet read would be lost.
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDYES);  // replace it
    surveyFileFormat();
    EXPECT_EQ(FileLines(Input()), (std::vector<std::string>{"b,a,,,,,,,,,", "d,c,,,,,,,,,"}));
}

TEST_F(FileConversionCommand, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    WriteInput("a,b\n");
    const std::filesystem::path existing = m_folder / "Converted.dat";
    std::ofstream(existing) << "old\n";
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, kBothDelimited);
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, (m_folder / "converted.dat").string());
    uiQueueAnswer(IDYES);  // "converted.dat already exists."
    surveyFileFormat();
    EXPECT_EQ(FileLines(existing), std::vector<std::string>{"a,b,,,,,,,,,"});
    // Counts the directory entries spelt exactly as typed. The old file must be replaced under its
    // own spelling, so none may exist; on a file system that tells case apart, writing to the
    // typed name would leave two files.
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        named += entry.path().filename() == "converted.dat" ? 1 : 0;
    EXPECT_EQ(named, 0) << "a second file beside the one replaced";
}

TEST_F(FileConversionCommand, AFailedWriteIsToldAndLeavesTheOldFile) {
    WriteInput("a,b\n");
    std::ofstream(Output()) << "old\n";
    // The fault lets the other steps run and fails the sync as if the disk were full, so the new
    // text has been prepared but has not yet taken the old file's place.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    uiQueueAnswer(IDOK);
    for (int step = 0; step < 3; ++step)
        uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, Output().string());
    uiQueueAnswer(IDYES);  // replace the old file
    uiQueueAnswer(IDOK);   // the message
    surveyFileFormat();
    // Taken away before the checks, because a failed ASSERT returns from the test at once and
    // would leave the fault set for the tests after it.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(FileLines(Output()), std::vector<std::string>{"old"});
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Error writing to file");
}

TEST_F(FileConversionCommand, TheDetailsDialogsAreTitledWithTheirSideAndLockTheOther) {
    surveyState().toolTips = 1;
    for (const int side : {kConvertSource, kConvertDestination}) {
        SCOPED_TRACE(side);
        const bool source = side == kConvertSource;
        const char* title = source ? "Source File Format" : "Destination File Format";
        ConvertSide format;
        format.item = 4;
        CFormatDelimDlg dialog(&Frame(), side, format, title);
        ASSERT_TRUE(dialog.Create(&Frame()));
        char caption[64];
        dialog.GetWindowText(caption, sizeof caption);
        EXPECT_STREQ(caption, title);
        // The filter switch belongs to the source and the line number switch to the destination.
        // Both dialogs show both switches, each followed by its item field at the next control
        // number, and the pair of the other side stays disabled.
        const int own = source ? CFormatDetailsDlg::kFilterSwitch : CFormatDetailsDlg::kNumberSwitch;
        const int other = source ? CFormatDetailsDlg::kNumberSwitch : CFormatDetailsDlg::kFilterSwitch;
        const char* otherOnly = source ? "Enabled only for destination file" : "Enabled only for source file";
        EXPECT_TRUE(dialog.GetDlgItem(own)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(own + 1)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(other)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(other + 1)->IsWindowEnabled());
        EXPECT_EQ(AskedToolTip(dialog, other), otherOnly);
        EXPECT_EQ(AskedToolTip(dialog, other + 1), otherOnly);
        dialog.CheckDlgButton(own, BST_CHECKED);
        // CheckDlgButton changes the mark without notifying the dialog, so the click is sent by
        // hand; the item field is enabled only in answer to it.
        dialog.SendMessage(WM_COMMAND, MAKELONG(own, BN_CLICKED), 0);
        EXPECT_TRUE(dialog.GetDlgItem(own + 1)->IsWindowEnabled());
        EXPECT_EQ(AskedToolTip(dialog, own), source ? "Filter specific item by name and/or surface"
                                                    : "Store the line number in a specific field");
        EXPECT_EQ(AskedToolTip(dialog, own + 1),
                  source ? "Specific item to be filtered" : "Specific field for line number");
        EXPECT_EQ(AskedToolTip(dialog, CFormatDelimDlg::kDelimiter),
                  "ASCII code of the delimiter between fields");
        dialog.DestroyWindow();
    }
}

TEST_F(FileConversionCommand, AnItemOutOfItsRangeKeepsTheDialogOpen) {
    fileConversionState().title = "Source File Format";
    // The script presses OK with item 11, which is refused with the range message; the dialog is
    // still open and IDCANCEL then closes it. That is why the call returns 0 and no key is stored.
    uiQueueAnswer(IDCANCEL, "check 1030; type 1031 11; press 1");
    uiQueueAnswer(IDOK);  // the range message
    EXPECT_EQ(surveyFormatFixedDialog(kConvertSource), 0);
    EXPECT_EQ(Key("FixedSrce"), "absent");
    // Item 10 is the highest accepted. The start of 7 is stored beside the stop of 5 just as
    // typed, so the dialog does not compare the two columns of an item.
    uiQueueAnswer(IDOK, "type 1000 7; check 1030; type 1031 10");
    EXPECT_EQ(surveyFileFormatDetails(kConvertSource, false), 1);
    EXPECT_EQ(Key("FixedSrce"), "7,5,6,10,11,15,16,20,21,25,26,30,31,35,36,40,41,45,46,50");
    EXPECT_EQ(Key("Source"), "1,10,44");
}

TEST_F(FileConversionCommand, TheViewListsTheHeadingTheRulerAndTheLinesWhole) {
    // 300 characters, well past the 80 of the ruler and the 255 of a converted line, with a mark
    // in the middle. The view must list them as one line, neither cut nor folded.
    const std::string wide = std::string(150, 'w') + "|" + std::string(149, 'v');
    WriteInput("P1  100.0  200.0\n" + wide + "\nlast\n");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    surveyViewAscii();
    EXPECT_EQ(ListingFrom("  Data Structure Review"),
              (std::vector<std::string>{
                  "  Data Structure Review", "  =====================", "",
                  "         1         2         3         4         5         6         7         8",
                  "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                  "---------+---------+---------+---------+---------+---------+---------+---------+",
                  "P1  100.0  200.0", wide, "last", ""}));
}

TEST_F(FileConversionCommand, AFileThatCannotBeOpenedIsToldOnceAndNothingIsWritten) {
    const std::string path = Unopenable(m_folder / "socket.dat").string();
    const std::vector<std::string> told{"Error opening :- " + path};
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDOK);  // the message
    surveyViewAscii();
    EXPECT_EQ(Messages(), told);
    EXPECT_TRUE(ListingFrom("  Data Structure Review").empty());

    uiClearAnswers();
    uiQueueAnswer(IDOK);
    for (int step = 0; step < 3; ++step)
        uiQueueAnswer(IDOK);
    // No answer is queued for an output file: the source is opened before the destination is asked
    // for, so the failure ends the command with a single message.
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDOK);  // the message
    surveyFileFormat();
    EXPECT_EQ(Messages(), told);
    EXPECT_TRUE(ListingFrom("  File Transformation").empty());
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST_F(FileConversionCommand, TheViewStopsAfter25Lines) {
    std::string text;
    for (int n = 1; n <= 30; ++n)
        text += "line " + std::to_string(n) + "\n";
    WriteInput(text);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    surveyViewAscii();
    const std::vector<std::string> listing = ListingFrom("  Data Structure Review");
    // Six lines of heading and ruler, 25 lines of the file and the empty one that ends the
    // listing. Counting from 0, the last file line is at 6 + 25 - 1 = 30.
    ASSERT_EQ(listing.size(), 6u + 25u + 1u);
    EXPECT_EQ(listing[30], "line 25");
}

}  // namespace
