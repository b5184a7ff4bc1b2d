/*
 * Saves edited sheet rows and checks what lands in the table on disk, what the sheet then shows,
 * and what survives a failed save. A test makes a table, lists it as a database, opens the sheet,
 * types cells through TextRC and saves with a queued Yes. The outcome is read back with ReadTable
 * or, through a shell, with Python's dbfread. A replaced fsync, steered by a flag the whole
 * program shares, can make the sync of the new table fail.
 */
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pipe_db_spread_fixture.h"

namespace {

// While set, making a new table of the sheet's save durable fails, as on a
// disk that loses the write at the last moment.
bool gPipeSheetSyncFails = false;

// Recognises the table being written by the path Linux keeps for an open descriptor. Matching the
// ending ~save.dbf lets syncs of other files work normally while the flag is set.
bool PipeSheetSavedTable(int fd) {
    char link[1024] = "";
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminating zero, so the name is built from the returned length. A failed
    // or empty read counts as another file, and its sync goes ahead.
    const ssize_t length = ::readlink(self.c_str(), link, sizeof link - 1);
    return length > 0 && std::string(link, static_cast<std::size_t>(length)).ends_with("~save.dbf");
}

}  // namespace

// Every fsync of the test program comes here first.
extern "C" int fsync(int fd) {
    if (gPipeSheetSyncFails && PipeSheetSavedTable(fd)) {
        errno = EIO;
        return -1;
    }
    // The system call is made directly because a call to fsync here would come back into this very
    // function and recurse without end.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using PipeSheetValues = PipeSheetTest;

// What python3-dbfread prints of the table: script runs with t the table.
std::string PipeSheetDbfread(const std::string& path, const std::string& script) {
    const std::string out = path + ".txt";
    // The script sits inside double quotes in the shell command, so it may use single quotes but
    // no double ones. Error output goes to the same file, so a Python traceback shows up in the
    // compared text.
    const std::string command = "/usr/bin/python3 -c \"import dbfread,sys\nt=dbfread.DBF(sys.argv[1])\n" + script +
                                "\" '" + path + "' > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sheet saved into slot 0, its question answered Yes.
int PipeSheetSaveYes(CPipeDbSpread& sheet) {
    // Clearing first also drops earlier message boxes, so a later Boxes() holds just this save's
    // question and, on failure, its message.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    return sheet.SaveDatabase(0);
}

TEST_F(PipeSheetValues, TypedValuesAreSavedAsEachFieldHoldsThemAndShownBack) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 2));
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    // Sheet columns don't follow the table's field order: column 4 is INVERT1, while 5 and 6 are
    // Y2 and X2. The 25-letter name loses its Y, 0.0004 rounds to 0 at three decimals, and both
    // the empty cell and "abc" are stored as 0.
    const char* typed[] = {"ABCDEFGHIJKLMNOPQRSTUVWXY", "-1234567890123.4567", "0.0004", "-99999.9994", "",
                           "abc", "999999.999", "Type with 24 characters", "300.5", "-12.25", "3"};
    for (int column = 1; column <= 11; ++column)
        sheet.TextRC(2, column, typed[column - 1]);
    ASSERT_EQ(PipeSheetSaveYes(sheet), 0);
    EXPECT_EQ(PipeSheetDbfread(gas, "r=list(t.records)[1]\nprint('|'.join(k+'='+repr(v) for k,v in r.items()))"),
              "NAME='ABCDEFGHIJKLMNOPQRSTUVWX'|Y1=-1234567890123.457|X1=0.0|Y2=0.0|X2=0.0|INVERT1=-99999.999|"
              "INVERT2=999999.999|TYPE='Type with 24 characters'|INSIZE1=0.0|INSIZE2=0.0|OUTSIZE1=300.5|"
              "OUTSIZE2=-12.25|NO=3\n");
    ASSERT_EQ(sheet.ShowDatabase(0), 0);
    const char* shown[] = {"ABCDEFGHIJKLMNOPQRSTUVWX", "-1234567890123.457", "0", "-99999.999", "0", "0",
                           "999999.999", "Type with 24 characters", "300.5", "-12.25", "3"};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(sheet.TextRC(2, column), shown[column - 1]) << column;
}

TEST_F(PipeSheetValues, ASaveKeepsTheFieldsTheTableHasBeyondThePipes) {
    const std::string path = TablePath("remark");
    std::vector<FIELD4INFO> fields(kPipeDbFields, kPipeDbFields + 13);
    // REMARK goes in third, between Y1 and X1, yet the saved table lists it last: the save writes
    // the pipe fields first and the extra one after them.
    fields.insert(fields.begin() + 2, {"REMARK", 'C', 12, 0});
    fields.push_back({nullptr, 0, 0, 0});
    {
        CODE4 code;
        code4initLow(&code, 6401, 1300);
        DATA4St* made = d4create(&code, path.c_str(), fields.data(), kPipeDbTags);
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(d4close(made), r4success);
        code4initUndo(&code);
    }
    ListDatabases({{"Remark", path}});
    CPipeDbSpread& sheet = Open();
    sheet.TextRC(1, 1, "P1");
    sheet.TextRC(2, 2, "-7.5");
    ASSERT_EQ(PipeSheetSaveYes(sheet), 0);
    const std::string read = PipeSheetDbfread(
        path, "print(','.join(t.field_names))\nfor r in t.records: print(r['NAME'], r['Y1'], repr(r.get('REMARK')))");
    EXPECT_EQ(read,
              "NAME,Y1,X1,Y2,X2,INVERT1,INVERT2,TYPE,INSIZE1,INSIZE2,OUTSIZE1,OUTSIZE2,NO,REMARK\n"
              "P1 0.0 ''\n"
              " -7.5 ''\n");
}

TEST_F(PipeSheetValues, ANumberTooLongForItsFieldKeepsTheOldTableAndNamesTheRow) {
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, 3);
    const std::string gas = MakeTable("gas", pipes);
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    const struct {
        int column;
        const char* typed;
    } cases[] = {{3, "1e17"}, {4, "1234567.5"}, {7, "-100000"}, {9, "1e30"}, {2, "inf"}, {10, "nan"}};
    // The fields hold three decimals, so the length is judged after formatting. In column 4,
    // 999999.999 takes ten characters and fits, while 1234567.500 takes eleven and is refused, as
    // is -100000.000 in column 7. Infinity and NaN are refused too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reloading the table drops the refused text of the pass before, so row 2 has a single bad
        // cell each time.
        ASSERT_EQ(sheet.ShowDatabase(0), 0);
        sheet.TextRC(2, c.column, c.typed);
        EXPECT_EQ(PipeSheetSaveYes(sheet), -1);
        const std::vector<std::string> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NE(boxes[1].find("row 2 could not be written"), std::string::npos) << boxes[1];
        EXPECT_EQ(sheet.TextRC(2, c.column), c.typed);
        const std::vector<PipeDbRecord> read = ReadTable(gas);
        ASSERT_EQ(read.size(), pipes.size());
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_TRUE(SamePipe(read[i], pipes[i])) << i;
    }
}

TEST_F(PipeSheetValues, ANewTableThatCannotBeMadeDurableKeepsTheOldTable) {
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, 3);
    const std::string gas = MakeTable("gas", pipes);
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    sheet.TextRC(1, 1, "Renamed");
    gPipeSheetSyncFails = true;
    const int saved = PipeSheetSaveYes(sheet);
    // The flag is reset before the first check, since a failed ASSERT leaves the test at once and
    // would let later tests inherit the failing sync.
    gPipeSheetSyncFails = false;
    EXPECT_EQ(saved, -1);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("left as it was"), std::string::npos) << boxes[1];
    const std::vector<PipeDbRecord> read = ReadTable(gas);
    ASSERT_EQ(read.size(), pipes.size());
    EXPECT_STREQ(read[0].name, "P1");
    EXPECT_EQ(sheet.TextRC(1, 1), "Renamed");
}

}  // namespace

namespace {

TEST_F(PipeSheetValues, ASaveThatFailsAtClosingKeepsTheSheetOpenWithItsRows) {
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, 3);
    const std::string gas = MakeTable("gas", pipes);
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    sheet.TextRC(2, 3, "1e17");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    sheet.SendMessage(WM_CLOSE, 0, 0);
    ASSERT_EQ(pipeDbSheet(), &sheet);
    EXPECT_EQ(sheet.TextRC(2, 3), "1e17");
    EXPECT_EQ(ReadTable(gas).size(), pipes.size());
    // Mended, the rows save and the sheet closes.
    sheet.TextRC(2, 3, "17");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    sheet.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(pipeDbSheet(), nullptr);
    EXPECT_EQ(ReadTable(gas)[1].x1, 17);
    EXPECT_EQ(ListedLines(), (std::vector<std::string>{"Gas," + gas}));
}

}  // namespace

namespace {

TEST_F(PipeSheetValues, ASaveThatFailsOnASwitchOrAnEditKeepsTheRowsShown) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 3));
    const std::string oil = MakeTable("oil", NumberedPipes(7, 8));
    const struct {
        bool edit;  // Edit Settings pressed, else the second database chosen
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        ListDatabases({{"Gas", gas}, {"Oil", oil}});
        CPipeDbSpread& sheet = Open();
        sheet.TextRC(2, 3, "1e17");
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        if (c.edit) {
            Press(sheet, CPipeDbBar::kEditId);
        } else {
            Choose(sheet, 1);
        }
        // The failure's box and no entry dialog.
        EXPECT_EQ(Boxes().size(), 2u);
        // The chooser has to return to the first database as well; otherwise it would name Oil
        // above the rows of Gas.
        EXPECT_EQ(sheet.Bar().CurrentIndex(), 0);
        EXPECT_EQ(sheet.Bar().List().GetCurSel(), 0);
        EXPECT_EQ(sheet.TextRC(2, 3), "1e17");
        EXPECT_EQ(sheet.TextRC(3, 1), "P3");
        // Leaving with No keeps the table as made, which the next pass relies on when it expects
        // P3 in row 3 of a newly opened sheet.
        sheet.ClearRows(1, 3);
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        sheet.SendMessage(WM_CLOSE, 0, 0);
        EXPECT_EQ(pipeDbSheet(), nullptr);
    }
}

}  // namespace
