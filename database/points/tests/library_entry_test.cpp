#include <gtest/gtest.h>

#include <cstring>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "database/points/database_app.h"
#include "database/points/network_tables.h"
#include "database_fixture.h"
#include "platform/xbase/xbase.h"

struct LinkRecord {
    int id;
};

namespace {

class LibraryEntry : public DatabaseTest {
protected:
    void WriteProgramDefaults() override {
        coreSetDefaultInt("Global", "DefaultPen", 0x1FE);
        coreSetDefaultInt("Terrain", "PerimPen", 7);
        coreSetDefaultInt("Vazuv", "MaxRoads", 5);
        coreSetDefaultInt("Global", "ToolTips", 0);
    }
};

TEST_F(LibraryEntry, KeepsWhatTheProgramHandedOverAndTheProgramSettings) {
    EXPECT_EQ(dbfMainFrame(), &Frame());
    EXPECT_EQ(dbfCadWindow(), &Cad());
    EXPECT_EQ(dbfDefaultPen(), 0xFE);  // the low byte
    EXPECT_EQ(dbfPerimPen(), 7);
    EXPECT_EQ(dbfToolTips(), 0);
    EXPECT_EQ(dbfMaxRoads(), 5);
    ASSERT_NE(dbfRoadTable(), nullptr);
    for (int i = 0; i < 5 * kRoadEntryBytes; ++i)
        ASSERT_EQ(dbfRoadTable()[i], 0) << i;
}

class LibraryEntryWithAHugeRoadCount : public DatabaseTest {
protected:
    void WriteProgramDefaults() override { coreSetDefaultInt("Vazuv", "MaxRoads", 2000000000); }
};

TEST_F(LibraryEntryWithAHugeRoadCount, TakesTheMostRoadsTheOptionsAllow) {
    EXPECT_EQ(dbfMaxRoads(), 250);
}

TEST_F(LibraryEntry, TakesARoadCountBelow1AsTheDefault100) {
    for (const int setting : {0, -3, 1, 250, 251}) {
        unInitDbfAPI();
        coreSetDefaultInt("Vazuv", "MaxRoads", setting);
        initDbfAPI(&Frame(), &Cad(), nullptr);
        const int expected = setting < 1 ? 100 : std::min(setting, 250);
        EXPECT_EQ(dbfMaxRoads(), expected) << setting;
        ASSERT_NE(dbfRoadTable(), nullptr);
        EXPECT_EQ(dbfRoadTable()[expected * kRoadEntryBytes - 1], 0) << setting;
    }
}

TEST_F(LibraryEntry, OpensTheNetworkSettingsInTheProgramsFolder) {
    ASSERT_NE(dbfSewerSettings(), nullptr);
    ASSERT_NE(dbfStormSettings(), nullptr);
    ASSERT_NE(dbfSwmmList(), nullptr);
    const std::string sewer = dbfSewerSettings()->FileName();
    EXPECT_EQ(sewer.substr(sewer.size() - 10), "/Sewer.SED");
    unInitDbfAPI();
    EXPECT_EQ(dbfSewerSettings(), nullptr);
    initDbfAPI(&Frame(), &Cad(), nullptr);
}

TEST_F(LibraryEntry, TheEndClosesTheNetworkTablesAndTheEngine) {
    ASSERT_TRUE(dbfCodeBase()->started);
    const FIELD4INFO fields[] = {{"ID", 'C', 10, 0}, {nullptr, 0, 0, 0}};
    const std::string sewer = (m_jobs / "sewer.dbf").string();
    dbfSewerTable() = d4create(dbfCodeBase(), sewer.c_str(), fields, nullptr);
    ASSERT_NE(dbfSewerTable(), nullptr);
    ASSERT_EQ(d4appendBlank(dbfSewerTable()), r4success);
    f4assign(d4field(dbfSewerTable(), "ID"), "S1");
    unInitDbfAPI();
    EXPECT_EQ(dbfSewerTable(), nullptr);
    EXPECT_FALSE(dbfCodeBase()->started);
    // What the table held reached its file.
    CODE4 code;
    code4initLow(&code, 6401, 1300);
    DATA4St* reopened = d4open(&code, sewer.c_str());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(dfile4recCount(reopened), 1);
    code4initUndo(&code);
    initDbfAPI(&Frame(), &Cad(), nullptr);
}

int gCloses = 0;
void CloseAndUnregister() {
    ++gCloses;
    dbfSetCurrentClass(nullptr);
}
void CloseAndStay() {
    ++gCloses;
}

TEST_F(LibraryEntry, KillingTheCurrentClassRunsItsCloseFunction) {
    gCloses = 0;
    EXPECT_TRUE(dbfKillCurrentClass());  // nothing registered
    dbfSetSpreadType('S');
    dbfSetCurrentClass(&CloseAndUnregister);
    EXPECT_EQ(dbfGetSpreadType(), ' ');
    dbfSetSpreadType('S');
    EXPECT_TRUE(dbfKillCurrentClass());
    EXPECT_EQ(gCloses, 1);
    EXPECT_EQ(dbfGetSpreadType(), ' ');
    // A close function that stays registered leaves the class alive.
    dbfSetCurrentClass(&CloseAndStay);
    EXPECT_FALSE(dbfKillCurrentClass());
    EXPECT_EQ(gCloses, 2);
    dbfSetCurrentClass(nullptr);
}

bool ReadLink(void* element, LinkRecord& record, bool flag, char* text1, char*) {
    record.id = *static_cast<int*>(element);
    std::strcpy(text1, "pipe");
    return flag;
}

TEST_F(LibraryEntry, TheWaterHookAnswersOnlyOnceSet) {
    int element = 42;
    LinkRecord record{0};
    char text1[16] = {}, text2[16] = {};
    EXPECT_FALSE(dbfFlowmereGetRecord(&element, record, true, text1, text2));
    dbfFlowmereSetDataHook(&ReadLink);
    EXPECT_TRUE(dbfFlowmereGetRecord(&element, record, true, text1, text2));
    EXPECT_EQ(record.id, 42);
    EXPECT_STREQ(text1, "pipe");
    EXPECT_FALSE(dbfFlowmereGetRecord(&element, record, false, text1, text2));
    dbfFlowmereSetDataHook(nullptr);
    EXPECT_FALSE(dbfFlowmereGetRecord(&element, record, true, text1, text2));
}

TEST_F(LibraryEntry, TellsItsFileVersion) {
    EXPECT_NE(dbfGetAppVersion(), "Unknown");
    EXPECT_FALSE(dbfGetAppVersion().empty());
}

TEST_F(LibraryEntry, PumpingGoesOnUntilTheProgramQuits) {
    EXPECT_EQ(dbfPumpMessages(), 1);
    PostQuitMessage(0);
    EXPECT_EQ(dbfPumpMessages(), 0);
}

}  // namespace
