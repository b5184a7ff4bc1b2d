// Memo fields: texts python3-dbf wrote to a dBase III memo file, read as
// dbfread reads them; a dBase IV memo file made byte by byte; memo numbers
// that point past the file.
#include <fstream>

#include "xbase_fixture.h"

namespace {

using MemoFields = XbaseTest;

TEST_F(MemoFields, DBase3TextsReadAsAnotherReaderReadsThem) {
    const std::string path = File("notes.dbf");
    const std::string make = "/usr/bin/python3 -c \"import dbf; t = dbf.Table('" + path +
                             "', 'NAME C(5); NOTE M', dbf_type='db3'); t.open(dbf.READ_WRITE); "
                             "t.append(('a', 'first memo\\r\\nline two')); t.append(('b', '')); "
                             "t.append(('c', 'x' * 700 + 'end')); t.close()\"";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const std::string read = CommandOutput(
        "/usr/bin/python3 -c \"from dbfread import DBF; "
        "[print(repr(r['NOTE'])) for r in DBF('" +
        path + "')]\"");
    DATA4St* data = d4open(&code, path.c_str());
    ASSERT_NE(data, nullptr) << code.errorMessage;
    FIELD4St* note = d4field(data, "NOTE");
    ASSERT_EQ(f4type(note), 'M');
    std::string ours;
    for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1)) {
        std::string text = f4memoStr(note), quoted;
        for (char c : text)
            quoted += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        ours += "'" + quoted + "'\n";
    }
    EXPECT_EQ(ours, read);
    EXPECT_STREQ(f4memoStr(d4field(data, "NAME")), "");  // not a memo
}

// A table of version 0x8B, its memo file of 64-byte blocks: block 1 holds
// a text of 5 bytes, block 2 one whose length runs past the file, block 9
// lies beyond it.
TEST_F(MemoFields, DBase4TextsTakeTheirLengthAndNothingPastTheFile) {
    DBFHandle dbf = DBFCreate(File("four.dbf").c_str());
    DBFAddField(dbf, "NOTE", FTString, 10, 0);
    for (int i = 0; i < 4; ++i)
        DBFWriteAttributeDirectly(dbf, i, 0,
                                  const_cast<char*>(i == 0   ? "1"
                                                    : i == 1 ? "2"
                                                    : i == 2 ? "9"
                                                             : ""));
    DBFClose(dbf);
    {
        std::fstream table(File("four.dbf"), std::ios::in | std::ios::out | std::ios::binary);
        table.put(static_cast<char>(0x8B));
        table.seekp(32 + 11);  // the first field's type
        table.put('M');
    }
    std::string memo(64, '\0');
    memo[20] = 64;
    memo += std::string("\xFF\xFF\x08\x00\x0D\x00\x00\x00hello", 13) + std::string(64 - 13, 'z');
    memo += std::string("\xFF\xFF\x08\x00\xFF\xFF\x00\x00tail", 12);
    std::ofstream(File("four.dbt"), std::ios::binary) << memo;

    DATA4St* data = d4open(&code, File("four.dbf").c_str());
    ASSERT_NE(data, nullptr) << code.errorMessage;
    FIELD4St* note = d4fieldJ(data, 1);
    const char* want[] = {"hello", "tail", "", ""};
    int i = 0;
    for (int rc = d4top(data); rc == r4success; rc = d4skip(data, 1), ++i)
        EXPECT_EQ(std::string(f4memoStr(note)), want[i]) << "record " << i + 1;
    EXPECT_EQ(i, 4);

    // The memo file cut within block 1's lead: nothing of the lead is text.
    std::ofstream(File("four.dbt"), std::ios::binary) << memo.substr(0, 64) + "\xFF\xFF\x08";
    d4top(data);
    EXPECT_STREQ(f4memoStr(note), "");
}

}  // namespace
