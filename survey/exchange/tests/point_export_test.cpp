// SURVEYEXPORTYXZ and SURVEYEXPORTMMAKEREXCHANGE on the real point
// database through their dialogs: which points are written, their lines as
// the numbers of the other points' lines in the file, the file's kind, the
// constants, Escape in either pass, a failed write and every way out.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "core/atomic_file.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/road/ground_sections.h"
#include "escape_press_window.h"
#include "survey/exchange/point_export.h"

namespace {

// The export dialog's script: its type page as the settings have it, Next,
// Finish, the wizard's posted messages let through.
constexpr char kExportAsIs[] = "press 12324; wait 30; press 12325; wait 30";

// Each test sets up points and settings, queues the answers the modal dialogs will take, runs the
// real command, then reads back both the file and the point records. Expected line numbers come
// from the file or from the database walk, because the order in which points are stored is not
// assumed to be the order in which they were added.
class PointExport : public AsciiImportTest {
protected:
    void TearDown() override {
        // The fault hook outlives a single test, so it is cleared here even when the test failed
        // early. Left set, it would make the exports of later tests fail as well.
        SetAtomicFileFault(nullptr);
        AsciiImportTest::TearDown();
    }

    std::filesystem::path Output(const char* name = "points.txt") const { return m_folder / name; }

    // SURVEYEXPORTYXZ through the dialog's script, (the filter sheet when
    // the options filter) and the file dialog.
    void ExportAscii(const std::string& script = kExportAsIs, bool filterSheet = false) {
        // Answers are taken in the order the dialogs open: export dialog, filter sheet if there is
        // one, file dialog. The filterSheet flag must agree with the second value given to Keys,
        // or the file dialog's answer goes to the wrong dialog.
        uiQueueAnswer(0, script);
        if (filterSheet)
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, Output().string());
        surveyExportAscii();
    }
    void ExportExchange() {
        // No export dialog comes first here, so the first answer belongs to the filter sheet.
        uiQueueAnswer(IDOK);  // the point filter as the project has it
        uiQueueAnswer(IDOK, Output().string());
        surveyExportMMakerExchange();
    }

    std::vector<std::string> Written() const {
        std::ifstream in(Output());
        std::vector<std::string> lines;
        // A last line without a newline still counts as a line, and a file of zero bytes gives an
        // empty vector.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // An empty line gives no fields at all, so callers that take the first field rely on the file
    // having text on every line.
    static std::vector<std::string> Fields(const std::string& line) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');)
            fields.push_back(field);
        // getline reports nothing after a final comma, so "a,b," would come back as two fields.
        // The missing empty field is added here to keep the count of columns exact.
        if (!line.empty() && line.back() == ',')
            fields.emplace_back();
        return fields;
    }
    // The file line (from 1) of each point by name, from delimited lines
    // whose first field is the name.
    std::map<std::string, int> FileNumbers() const {
        // Numbers start at 1, as the exported line references do, so a lookup that yields 0 means
        // the point is not in the file. If a name occurs twice, the later line wins.
        std::map<std::string, int> numbers;
        const std::vector<std::string> lines = Written();
        for (std::size_t i = 0; i < lines.size(); ++i)
            numbers[Fields(lines[i])[0]] = static_cast<int>(i + 1);
        return numbers;
    }
    // Returns the first line with that name, or an empty vector when there is none. Tests that
    // index the result first establish that the point was written.
    std::vector<std::string> LineOf(const std::string& name) const {
        for (const std::string& line : Written())
            if (Fields(line)[0] == name)
                return Fields(line);
        return {};
    }
    // The references of the points in the database's order.
    static std::vector<unsigned> WalkOrder() {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        // A reference of 0 ends the walk, and the export numbers its points in this same order.
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    }
    // Reads the record afresh on each call, so what an export changed in the stored point, such as
    // its number, is seen.
    static SURVCOORD Grabbed(unsigned ref) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        return rec;
    }
    // As the tests use them, the first switch picks delimited (1) or fixed columns (0), the second
    // turns the filter sheet on, the fourth applies the constants and the fifth adds them (1) or
    // multiplies by them (0). The first setting is the number of decimals and the other three are
    // the constants for y, x and z.
    static void Keys(const char* switches, const char* settings) {
        coreSetDefault("SurveyExport", "Switch", switches);
        coreSetDefault("SurveyExport", "Setting", settings);
    }
};

TEST_F(PointExport, APointAtTheOriginIsNeverWrittenAndALineToItIsZero) {
    const unsigned p1 = AddPoint("P1", 10, 20, 1);
    const unsigned p2 = AddPoint("P2", 11.5, -21, 2);
    const unsigned origin = AddPoint("ORIGIN", 0, 0, 5);
    // One coordinate of zero does not make a point the origin: P3 has x = 0 and is written, while
    // ORIGIN has both at zero and is left out despite its height of 5.
    const unsigned p3 = AddPoint("P3", -3, 0, 0.25);
    // The third argument marks a feature line. It is what makes the reference to P2 negative in
    // the file, while the plain line from P3 to P1 stays positive.
    ASSERT_EQ(dbfAddLine(p1, p2, 1, 0), 1);
    ASSERT_EQ(dbfAddLine(p1, origin, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p3, p1, 0, 0), 1);
    Keys("1,0,0,0,0", "3,0,0,0");
    ExportAscii();

    std::map<std::string, int> numbers = FileNumbers();
    ASSERT_EQ(numbers.size(), 3u) << "P1, P2 and P3; never the origin, whatever its height";
    // The eight columns after the surface are the point's line slots. The first holds minus the
    // file number of P2; the second belongs to the line to the origin, which has no number and so
    // gives 0.
    EXPECT_EQ(LineOf("P1"),
              (std::vector<std::string>{"P1", "10.000", "20.000", "1.000", "1",
                                        std::to_string(-numbers["P2"]), "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(LineOf("P3")[5], std::to_string(numbers["P1"]));
    EXPECT_EQ(LineOf("P2")[2], "-21.000");
    // The numbers stay in the points' status bytes.
    EXPECT_EQ(dbfNumeratedCoordNumber(Grabbed(origin)), 0u);
    // The number left in each stored point must equal the line it was written on, since the
    // references in other points' lines are taken from it.
    for (auto [name, ref] : {std::pair{"P1", p1}, {"P2", p2}, {"P3", p3}})
        EXPECT_EQ(static_cast<int>(dbfNumeratedCoordNumber(Grabbed(ref))), numbers[name]) << name;
}

// Seven points on surface 1 and a feature line from the first in the
// database's order to the seventh.
class SeventhPointExport : public PointExport {
protected:
    void SetUp() override {
        PointExport::SetUp();
        // With i from 0 to 6, y runs from 100 to 106 and x from 200 down to 182, so no point lies
        // at the origin and all seven are exported.
        for (int i = 0; i < 7; ++i)
            AddPoint(("S" + std::to_string(i)).c_str(), 100 + i, 200 - 3 * i, i);
        // The line is added by position in the walk and not by name, so its target is the file's
        // seventh point whatever order the database keeps.
        order = WalkOrder();
        ASSERT_EQ(order.size(), 7u);
        ASSERT_EQ(dbfAddLine(order[0], order[6], 1, 0), 1);
        first = Grabbed(order[0]).name;
    }
    std::vector<unsigned> order;
    std::string first;
};

TEST_F(SeventhPointExport, AFeatureLineToTheSeventhPointIsMinusSevenInALayout) {
    Keys("1,0,0,0,0", "0,0,0,0");
    ExportAscii();
    ASSERT_EQ(Written().size(), 7u);
    EXPECT_EQ(LineOf(first)[5], "-7");
    // With 0 decimals the coordinate is written without a decimal point. The y values are whole
    // numbers, so the cast to int loses nothing.
    EXPECT_EQ(LineOf(first)[1], std::to_string(static_cast<int>(Grabbed(order[0]).y)));
}

TEST_F(SeventhPointExport, AndSevenInAnExchangeFileWithTheProjectsDecimals) {
    // Never fewer than 3 decimals, nor more than an export writes.
    const struct {
        const char* labelDecimals;
        int decimals;
    } cases[] = {{"2", 3}, {"5", 5}, {"40", 16}};
    // The project's setting is changed before each export and must be read anew every time: 2 is
    // raised to 3, 5 is used as it is and 40 is cut to 16.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labelDecimals);
        coreSetJobDefault("Terrain", "LabelDecimals", c.labelDecimals);
        ExportExchange();
        const std::vector<std::string> fields = LineOf(first);
        // Five fixed fields and one reference: an exchange line is not padded with zeros for
        // unused line slots, unlike a layout's line of thirteen fields.
        ASSERT_EQ(fields.size(), 6u);
        // The line is a feature line, yet its reference carries no minus sign here.
        EXPECT_EQ(fields[5], "7");
        char y[64];
        std::snprintf(y, sizeof y, "%.*lf", c.decimals, Grabbed(order[0]).y);
        EXPECT_EQ(fields[1], y);
    }
    std::vector<std::string> captions;
    // The records build up over the three exports, so one "Filter" caption for each is expected.
    // An export dialog opened in between would show up as an extra caption.
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "Dialog")
            captions.push_back(record.caption);
    EXPECT_EQ(captions, (std::vector<std::string>(3, "Filter")))
        << "the filter sheet always, no export dialog";
}

TEST_F(PointExport, ALineToAPointTheFilterRejectsIsZeroInALayoutAndLeftOutOfAnExchangeFile) {
    const unsigned a = AddPoint("A1", 5, 5);
    const unsigned b = AddPoint("B1", 6, 5);
    const unsigned c = AddPoint("A2", 7, 5);
    // The rejected target goes into the first line slot and the accepted one into the second, so
    // the two file kinds can be told apart: one closes the gap, the other keeps it.
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(a, c, 0, 0), 1);
    NAMEFILT filter;
    dbfResetFilter(filter);
    std::strcpy(filter.include[0], "A*");
    // The filter has to be saved before the export, because the tests just confirm the sheet with
    // IDOK and so use whatever it loads.
    dbfSaveNameFilter(&filter);

    ExportExchange();
    ASSERT_EQ(Written().size(), 2u);
    // A2 takes the first reference position, as the line to B1 leaves nothing behind.
    EXPECT_EQ(LineOf("A1"), (std::vector<std::string>{"A1", "5.000", "5.000", "0.000", "1",
                                                      std::to_string(FileNumbers()["A2"])}));
    Keys("1,1,0,0,0", "1,0,0,0");
    ExportAscii(kExportAsIs, true);
    ASSERT_EQ(Written().size(), 2u);
    EXPECT_EQ(LineOf("A1")[5], "0") << "B1 was not written";
    // A2 stays in its own second slot after the 0 that stands for B1.
    EXPECT_EQ(LineOf("A1")[6], std::to_string(FileNumbers()["A2"]));
}

TEST_F(PointExport, PointsAfterOneTheFilterRejectsAreNumberedWithoutAGap) {
    for (int i = 0; i < 5; ++i)
        AddPoint(("N" + std::to_string(i)).c_str(), 50 + 7 * i, 40 - 3 * i, i);
    const std::vector<unsigned> order = WalkOrder();
    ASSERT_EQ(order.size(), 5u);
    // Lines from the first in the walk to the third and the fifth; the
    // second is rejected, so they are the file's 2nd and 4th points.
    ASSERT_EQ(dbfAddLine(order[0], order[2], 0, 0), 1);
    ASSERT_EQ(dbfAddLine(order[0], order[4], 1, 0), 1);
    NAMEFILT filter;
    dbfResetFilter(filter);
    // Excluding by the point's full name rejects just the second point of the walk, whichever that
    // is.
    std::strcpy(filter.exclude[0], Grabbed(order[1]).name);
    dbfSaveNameFilter(&filter);
    const std::string first = Grabbed(order[0]).name;

    ExportExchange();
    ASSERT_EQ(Written().size(), 4u);
    EXPECT_EQ(Fields(Written()[0])[0], first);
    std::vector<std::string> fields = LineOf(first);
    // The walk's points 1, 3, 4 and 5 become file points 1, 2, 3 and 4, so lines to the third and
    // fifth are written as 2 and 4. Numbers taken from the walk itself would have given 3 and 5.
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 5, fields.end()), (std::vector<std::string>{"2", "4"}));
    Keys("1,1,0,0,0", "0,0,0,0");
    ExportAscii(kExportAsIs, true);
    fields = LineOf(first);
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 5, fields.begin() + 7),
              (std::vector<std::string>{"2", "-4"}));
    // The rejected point must read 0, not a number left by the exchange export before it, or lines
    // to it would point at some other point's line.
    EXPECT_EQ(dbfNumeratedCoordNumber(Grabbed(order[1])), 0u);
    EXPECT_EQ(dbfNumeratedCoordNumber(Grabbed(order[4])), 4u);
}

TEST_F(PointExport, FixedColumnsLoseTheNamesBlanksAndDelimitedFilesKeepThem) {
    // The 0x2000 bit lies outside the small surface numbers used elsewhere. It shows that the
    // surface field is written whole, as 8193, and not masked down to 1.
    AddPoint("MH 12 A", 1502.125, -3021.5, 101.25, 0x2000 | 1);
    Keys("0,0,0,0,0", "2,0,0,0");
    ExportAscii("check 1001; " + std::string(kExportAsIs));
    char expected[256];
    // The expected line is built with the same widths the export should use: the name on the left
    // in 16 columns, numbers on the right, and zeros for all eight line slots.
    std::snprintf(expected, sizeof expected,
                  "%-16s %10.2lf %12.2lf %9.2lf %5d %5d %5d %5d %5d %5d %5d %5d %5d", "MH12A", 1502.125,
                  -3021.5, 101.25, 0x2001, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Written(), std::vector<std::string>{expected});

    Keys("1,0,0,0,0", "2,0,0,0");
    // Each entry gives the place of one field in the line, and 0 leaves the field out. Here name,
    // y and x are written and z, surface and lines are dropped.
    coreSetDefault("SurveyImport", "Delimited", "1,2,3,0,0,0,0,0,0,0,0,0,0");
    ExportAscii();
    // 1502.125 is exact in binary and lies halfway between two results, so printf rounds it to the
    // even digit: 1502.12, not 1502.13.
    EXPECT_EQ(Written(), std::vector<std::string>{"MH 12 A,1502.12,-3021.50"});
}

TEST_F(PointExport, ASixteenCharacterNameKeepsItsInnerBlanksWholeInDelimitedAndExchangeFiles) {
    // Written by hand: every blank kept (delimited, exchange), every blank
    // gone (fixed columns, name in 16 columns on the left).
    AddPoint("AB CD EF GH IJ K", 5.5, -6.25, 7);
    Keys("1,0,0,0,0", "1,0,0,0");
    // The name is put second, y first and z third, while x has 0 and is missing from the line.
    // This shows that the order of the file follows the layout and not the record.
    coreSetDefault("SurveyImport", "Delimited", "2,1,0,3,0,0,0,0,0,0,0,0,0");
    ExportAscii();
    EXPECT_EQ(Written(), std::vector<std::string>{"5.5,AB CD EF GH IJ K,7.0"});
    ExportExchange();
    // The exchange line has its own fixed order and 3 decimals, so neither the delimited layout
    // nor the 1 decimal set above affects it.
    EXPECT_EQ(Written(), std::vector<std::string>{"AB CD EF GH IJ K,5.500,-6.250,7.000,1"});
    Keys("0,0,0,0,0", "1,0,0,0");
    // The values are pairs of first and last column: name in 1 to 16, y in 17 to 24, and 0,0 for a
    // field left out.
    coreSetDefault("SurveyImport", "Fixed", "1,16,17,24,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    ExportAscii("check 1001; " + std::string(kExportAsIs));
    // The name shrinks from 16 to 11 characters and is padded by 5 blanks; "5.5" then takes 8
    // columns with 5 blanks before it, which makes the 10 blanks seen here.
    EXPECT_EQ(Written(), std::vector<std::string>{"ABCDEFGHIJK          5.5"});
}

TEST_F(PointExport, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    AddPoint("P1", 10, 20, 5);
    const std::filesystem::path existing = m_folder / "Points.TXT";
    std::ofstream(existing) << "old\n";
    Keys("1,0,0,0,0", "3,0,0,0");
    uiQueueAnswer(0, kExportAsIs);
    // The dialog is answered with the lower-case name although the folder holds "Points.TXT", so
    // the command has to use the name of the entry found.
    uiQueueAnswer(IDOK, Output().string());
    uiQueueAnswer(IDYES);  // "points.txt already exists."
    surveyExportAscii();
    std::ifstream in(existing);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "P1,10.000,20.000,5.000,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(EntriesSpelled(m_folder, "points.txt"), 0) << "a second file beside the one replaced";
}

TEST_F(PointExport, ConstantsAreAppliedToTheLinesWrittenAndNotToThePoints) {
    const unsigned p = AddPoint("C", 10, -20, 3);
    // Added constants: 10 + 100 = 110, -20 - 50 = -70 and 3 + 0.5 = 3.5.
    Keys("1,0,0,1,1", "3,100,-50,0.5");
    ExportAscii();
    EXPECT_EQ(LineOf("C"), (std::vector<std::string>{"C", "110.000", "-70.000", "3.500", "1", "0", "0", "0",
                                                     "0", "0", "0", "0", "0"}));
    // Multiplied constants: 10 * 2 = 20, -20 * -0.5 = 10 and 3 * 10 = 30. Had the first export
    // changed the stored point, these products would start from 110, -70 and 3.5.
    Keys("1,0,0,1,0", "3,2,-0.5,10");
    ExportAscii();
    EXPECT_EQ(LineOf("C")[1], "20.000");
    EXPECT_EQ(LineOf("C")[2], "10.000");
    EXPECT_EQ(LineOf("C")[3], "30.000");
    EXPECT_EQ(Grabbed(p).y, 10);
    EXPECT_EQ(Grabbed(p).z, 3);
}

TEST_F(PointExport, AFileIsReplacedWholeAndADatabaseWithoutPointsWritesAnEmptyOne) {
    std::ofstream(Output()) << "old contents\n";
    ExportAscii();
    EXPECT_TRUE(std::filesystem::exists(Output()));
    // No points is not an error: the old text goes, a file of zero bytes takes its place and no
    // message is shown.
    EXPECT_EQ(std::filesystem::file_size(Output()), 0u);
    EXPECT_TRUE(Told().empty());
}

TEST_F(PointExport, EscapeWhileNumberingLeavesAnEmptyFile) {
    for (int i = 1; i <= 5; ++i)
        AddPoint(("E" + std::to_string(i)).c_str(), i, i);
    std::ofstream(Output()) << "old contents\n";
    const std::vector<unsigned> order = WalkOrder();
    {
        // Pressed once the command runs: seen at the poll after the first point.
        EscapePressWindow escape(Cad(), [] { return true; });
        ExportExchange();
    }
    EXPECT_TRUE(std::filesystem::exists(Output()));
    // Stopping in the numbering pass means no line is written, but the output file is still
    // replaced, so the old contents are gone.
    EXPECT_EQ(std::filesystem::file_size(Output()), 0u);
    EXPECT_EQ(dbfNumeratedCoordNumber(Grabbed(order[0])), 1u);
    EXPECT_EQ(dbfNumeratedCoordNumber(Grabbed(order[1])), 0u) << "the numbering stopped at the first point";
}

TEST_F(PointExport, EscapeWhileWritingKeepsTheLinesWrittenBeforeIt) {
    for (int i = 1; i <= 5; ++i)
        AddPoint(("E" + std::to_string(i)).c_str(), i, i);
    ASCII_OPTIONS& options = surveyImportState().options;
    surveyUseExchangeOptions(options);
    options.decimals = 1;
    // Numbering must come before writing, and the abort flag is set between the two. Set any
    // earlier, it would stop the numbering pass instead of the writing pass.
    ASSERT_EQ(surveyNumberExportPoints(options), 5);
    FILE* file = std::fopen(Output().c_str(), "w");
    Cad().SetAbortFlag(true);
    // The writer returns true although it was stopped: Escape is not a write error. It polls after
    // a point is written, which is why exactly one of the five lines is in the file.
    EXPECT_TRUE(surveyWriteExportPoints(kExportExchange, surveyExchangeLayout(), options, 5, file));
    // The file is closed before it is read back, so that buffered text has reached it.
    std::fclose(file);
    const std::vector<std::string> lines = Written();
    ASSERT_EQ(lines.size(), 1u);
    const SURVCOORD first = Grabbed(WalkOrder()[0]);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s,%.1lf,%.1lf,0.0,1", first.name, first.y, first.x);
    EXPECT_EQ(lines[0], expected);
}

TEST_F(PointExport, AFailedWriteIsToldAndLeavesTheOldFile) {
    AddPoint("F", 1, 1);
    std::ofstream(Output()) << "old contents\n";
    // The fault strikes at the sync step, after the new contents have been produced but before
    // they replace the old file. Other steps return 0 and go through.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    ExportExchange();
    // Exactly one message is expected, so the failure must not be reported a second time further
    // up.
    EXPECT_EQ(Told(), std::vector<std::string>{"Error writing to file"});
    EXPECT_EQ(Written(), std::vector<std::string>{"old contents"});
}

TEST_F(PointExport, EachWayOutEndsWithoutAFile) {
    AddPoint("W", 1, 1);
    const struct {
        const char* what;
        std::function<void()> answers;
    } cases[] = {
        {"the export dialog cancelled", [] { uiQueueAnswer(IDCANCEL); }},
        {"the filter sheet cancelled",
         [] {
             // The settings persist from case to case: the filter is switched on here and has to
             // be switched off again in the next case, where the second answer is meant for the
             // file dialog.
             Keys("1,1,0,0,0", "3,0,0,0");
             uiQueueAnswer(0, kExportAsIs);
             uiQueueAnswer(IDCANCEL);
         }},
        {"the file dialog cancelled",
         [] {
             Keys("1,0,0,0,0", "3,0,0,0");
             uiQueueAnswer(0, kExportAsIs);
             uiQueueAnswer(IDCANCEL);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops answers a previous case did not use; one left over would be taken by the first
        // dialog of the next case.
        uiClearAnswers();
        c.answers();
        surveyExportAscii();
        EXPECT_FALSE(std::filesystem::exists(Output()));
        // Cancelling is a normal way out, so it ends silently as well as without a file.
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(PointExport, WithoutAPointDatabaseNothingIsAsked) {
    // Ready in case closing the database asks something. If it goes unused, the clear below
    // removes it so that neither export can take it.
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    surveyExportAscii();
    surveyExportMMakerExchange();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(PointExport, TheFileDialogAsksForAnAsciiOrAnExchangeFile) {
    Keys("1,0,0,0,0", "3,0,0,0");
    uiQueueAnswer(0, kExportAsIs);
    // Cancelling the file dialog makes it the last modal record, so back() is the dialog whose
    // caption is checked, and no file is written.
    uiQueueAnswer(IDCANCEL);
    surveyExportAscii();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "FileDialog");
    EXPECT_EQ(uiModalRecords().back().caption, "Save ASCII file as...");
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the filter sheet
    uiQueueAnswer(IDCANCEL);
    surveyExportMMakerExchange();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "FileDialog");
    EXPECT_EQ(uiModalRecords().back().caption, "Save ModelMaker exchange file as...");
}

}  // namespace
