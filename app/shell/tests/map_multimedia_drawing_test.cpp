// A drawing named in an object's multimedia field opens as the program
// opens it: the map library asks the real main frame for a new CAD window
// (WM_USER + 31) and reads the drawing into it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/editing/multimedia.h"
#include "map/themes/theme.h"
#include "odbc_fixture.h"
#include "shell_fixture.h"

namespace {

// Joins two fixtures: the shell fixture is the base and supplies the main frame, while the ODBC
// one is held as a member.
class MapMultimediaDrawing : public ShellTest {
    // The ODBC layer's own set-up, held beside the main frame.
    struct tOdbc : OdbcFixture {
        // A gtest fixture is abstract until TestBody is defined; the empty body lets this one be
        // created as an ordinary object.
        void TestBody() override {}
        using OdbcFixture::AddSource;
        using OdbcFixture::File;
        using OdbcFixture::Sqlite;
    };

protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyShippedUserFiles();
        m_odbc = std::make_unique<tOdbc>();
        m_odbc->Sqlite("Sites.sqlite",
                       "CREATE TABLE Sites_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
                       "STARTMASK SHORT, ENDMASK SHORT);"
                       "CREATE TABLE Sites_Atr (GG_ID LONG, MM_MEDIA TEXT(254));"
                       "INSERT INTO Sites_Atr VALUES (1, 'plan.drg');");
        // The process id keeps the source name distinct between test processes that run at the
        // same time.
        const std::string dsn = m_odbc->AddSource("Sites" + std::to_string(::getpid()), "Sites.sqlite");
        initMapAPI(&Frame(), nullptr, nullptr, nullptr);
        ASSERT_EQ(mapGetDatabase()->Open(dsn.c_str(), 0), 1);
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        auto* theme = new CPointTheme("Sites", "Sites_Crd", "Sites_Atr");
        // GG_ID is the key column of Sites_Atr, so the key "1" used in the test means the row
        // inserted above.
        theme->KeyName = "GG_ID";
        theme->GetReservedFields();
        mapGetDatabase()->m_ThemeList->Add(theme);
    }
    // The themes go before their database closes, and the map library is given null in place of
    // the frame before the shell is torn down. The ODBC set-up goes last, after its source is no
    // longer open.
    void TearDown() override {
        mapGetDatabase()->m_ThemeList->Destroy();
        mapGetDatabase()->Close();
        initMapAPI(nullptr, nullptr, nullptr, nullptr);
        ShellTest::TearDown();
        m_odbc.reset();
    }

    std::unique_ptr<tOdbc> m_odbc;
};

TEST_F(MapMultimediaDrawing, TheDrawingOpensInANewWindowOfTheMainFrame) {
    const std::string plan = m_odbc->File("plan.drg");
    {
        // The drawing file is written by a CAD frame that is then destroyed, so the active child
        // found later cannot be this one.
        CCADFrame* source = NewCadFrame();
        ASSERT_NE(source, nullptr);
        source->CadWindow().gsAddLine(0, 0, 10, 5);
        ASSERT_EQ(source->CadWindow().gsWriteDrawing(plan.c_str()), 0);
        source->DestroyWindow();
    }
    uiClearAnswers();
    // Only the bare name is passed, yet the opened window must report the full path, so the folder
    // has to be found on the way.
    std::string value = "plan.drg";
    mapShowMultimedia(&Frame(), "Sites", "1", tMultimediaId::Number, value);
    auto* opened = dynamic_cast<CCADFrame*>(Frame().MDIGetActive());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->CadWindow().gsCountPrim(3), 1);
    EXPECT_EQ(std::string(opened->CadWindow().gsGetPathName()), plan);
    for (const ModalRecord& record : uiModalRecords())
        ADD_FAILURE() << record.kind << " " << record.text;
}

}  // namespace
