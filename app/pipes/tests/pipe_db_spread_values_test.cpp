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

bool PipeSheetSavedTable(int fd) {
    char link[1024] = "";
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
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
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using PipeSheetValues = PipeSheetTest;

// The table's second record as python3-dbfread reads it, its values by field.
std::string DbfreadSecondRecord(const std::string& path) {
    const std::string out = path + ".txt";
    const std::string command = "/usr/bin/python3 -c \"import dbfread,sys\n"
                                "r=list(dbfread.DBF(sys.argv[1]).records)[1]\n"
                                "print('|'.join(k+'='+repr(v) for k,v in r.items()))\" '" +
                                path + "' > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST_F(PipeSheetValues, TypedValuesAreSavedAsEachFieldHoldsThemAndShownBack) {
    const std::string gas = MakeTable("gas", NumberedPipes(1, 2));
    ListDatabases({{"Gas", gas}});
    CPipeDbSpread& sheet = Open();
    const char* typed[] = {"ABCDEFGHIJKLMNOPQRSTUVWXY", "-1234567890123.4567", "0.0004", "-99999.9994", "",
                           "abc", "999999.999", "Type with 24 characters", "300.5", "-12.25", "3"};
    for (int column = 1; column <= 11; ++column)
        sheet.TextRC(2, column, typed[column - 1]);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    ASSERT_EQ(sheet.SaveDatabase(0), 0);
    EXPECT_EQ(DbfreadSecondRecord(gas),
              "NAME='ABCDEFGHIJKLMNOPQRSTUVWX'|Y1=-1234567890123.457|X1=0.0|Y2=0.0|X2=0.0|INVERT1=-99999.999|"
              "INVERT2=999999.999|TYPE='Type with 24 characters'|INSIZE1=0.0|INSIZE2=0.0|OUTSIZE1=300.5|"
              "OUTSIZE2=-12.25|NO=3");
    ASSERT_EQ(sheet.ShowDatabase(0), 0);
    const char* shown[] = {"ABCDEFGHIJKLMNOPQRSTUVWX", "-1234567890123.457", "0", "-99999.999", "0", "0",
                           "999999.999", "Type with 24 characters", "300.5", "-12.25", "3"};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(sheet.TextRC(2, column), shown[column - 1]) << column;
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(sheet.ShowDatabase(0), 0);
        sheet.TextRC(2, c.column, c.typed);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        EXPECT_EQ(sheet.SaveDatabase(0), -1);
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
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    gPipeSheetSyncFails = true;
    const int saved = sheet.SaveDatabase(0);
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
