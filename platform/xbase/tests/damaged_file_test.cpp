#include "xbase_fixture.h"

namespace {

void PutWord(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

}  // namespace

using DamagedFile = XbaseTest;

TEST_F(DamagedFile, IsRefusedWithTheFileAndWhereItIsDamagedAndLeftAsItWas) {
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}});
    const std::string good = Bytes("people.dbf");
    const std::size_t header = 32 + 3 * 32 + 1;
    struct Case {
        const char* what;
        std::string bytes;
        std::string offset;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", "", "offset 0"});
    cases.push_back({"a header cut short", good.substr(0, 20), "offset 0"});
    cases.push_back(
        {"records cut short", good.substr(0, header + 10), "offset " + std::to_string(header + 10)});
    std::string recordLength = good;
    PutWord(recordLength, 10, 99);
    cases.push_back({"a wrong record length", recordLength, "offset 10"});
    std::string headerLength = good;
    PutWord(headerLength, 8, 32 + 5 * 32 + 1);
    cases.push_back({"a wrong header length", headerLength, "offset 8"});
    std::string noTerminator = good;
    noTerminator[header - 1] = 'X';
    cases.push_back({"no end of the field list", noTerminator.substr(0, header), "offset"});
    std::string badType = good;
    badType[32 + 11] = '?';
    cases.push_back({"an unknown field type", badType, "offset 32"});
    cases.push_back({"not a table", "NAME,AGE\nAnn,1\n", "offset"});
    for (const Case& c : cases) {
        WriteBytes("bad.dbf", c.bytes);
        code.errorCode = 0;
        EXPECT_EQ(d4open(&code, File("bad.dbf").c_str()), nullptr) << c.what;
        EXPECT_EQ(code.errorCode, e4data) << c.what;
        EXPECT_NE(code.errorMessage.find(File("bad.dbf")), std::string::npos) << code.errorMessage;
        EXPECT_NE(code.errorMessage.find(c.offset), std::string::npos) << c.what << ": " << code.errorMessage;
        EXPECT_EQ(Bytes("bad.dbf"), c.bytes) << c.what;
    }
}

TEST_F(DamagedFile, AMissingFileIsNotOpened) {
    EXPECT_EQ(d4open(&code, File("absent.dbf").c_str()), nullptr);
    EXPECT_EQ(code.errorCode, e4open);
    EXPECT_NE(code.errorMessage.find("absent.dbf"), std::string::npos);
}
