// GISIMPORT of the older map version's tables from queued answers: each of
// the five kinds reaches its reader with the pages' names, theme type and
// drawing (a stored one named in the drawing box, or the window's when the
// box is left empty).

#include <gtest/gtest.h>

#include <string>

#include "dbase_import_fixture.h"
#include "import_wizard_fixture.h"
#include "import_wizard_types.h"
#include "map/exchange/import_wizard.h"

namespace {

using W = ImportWizardTest;

class ImportWizardDBase : public DBaseImportTest {};

TEST_F(ImportWizardDBase, EachKindOfOlderTableBecomesAThemeOfItsType) {
    // The project's own drawing, read back after a named drawing was used.
    DrawObject(1, {{1, 2, 3, 4}});
    ProjectDrawing(StoreDrawing("project.DRG"));
    DrawObject(7, {{0, 0, 10, 0}, {10, 0, 10, 10}});
    const std::string links = StoreDrawing("links.DRG");
    // The window's drawing, for the segment table.
    DrawObject(3, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}});
    Open();
    const struct {
        int type;
        const char* file;
        const char* fields;
        const char* rows;
        std::string drawing;  // typed in the drawing box
        std::string themeSteps;
        std::string theme;  // and its tables, as named on the theme page
        int themeType;
        std::string tables;
    } cases[] = {
        // First, while the window holds its drawing.
        {kDosSegmentId, "blocks.dbf", "COORDS C(40); SEGMENT1 N(5,0); NAME C(8)", "('0 0', 3, 'block'),\n", "",
         "select 3030 Region;", "blocks", 2, "blocks"},
        {kDosBoundary, "old parcels.dbf",
         "NAME C(10); COORDS C(40); BOUNDARY1 C(20); BOUNDARY2 C(20); BOUNDARY3 C(20)",
         "('Lot 1', '15 12', '10 10', '20 10', '20 20'),\n", "", "", "old parcels", 2, "old parcels"},
        {kDosObject, "pipes.dbf", "COORDS C(40); OBJECT1 C(40); OBJECT2 C(40)", "('5 5', '0 0', '10 10'),\n", "",
         W::Typed(CGisImportThemePage::kThemeName, "Pipes 2"), "Pipes 2", 1, "Pipes_2"},
        {kDosPoint, "wells.dbf", "NAME C(10); COORDS C(40)", "('Dry', '3 4'),\n", "", "", "wells", 0, "wells"},
        {kDosLinkId, "lots.dbf", "LINK_ID N(6,0); COORDS C(40); OWNER C(10)", "(7, '1 1', 'Dube'),\n", links, "",
         "lots", 1, "lots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        uiClearAnswers();
        const std::string table = Table(c.file, c.fields, c.rows);
        coreSetDefaultInt("MAP Import", "Gis Import-Type", c.type);
        coreSetDefault("MAP Import", "DBase", table.c_str());
        uiQueueAnswer(IDCANCEL, W::Next() + W::Typed(CGisImportFilePage::kDrawingFile, c.drawing) + W::Next() +
                                    c.themeSteps + W::Finish());
        // Replacing the window's drawing by the named one, its changes are not kept.
        if (!c.drawing.empty())
            uiQueueAnswer(IDCANCEL);
        mapImport();
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        EXPECT_EQ(ProjectSqlite("SELECT Type, GeographicDataTable, AttributeDataTable FROM Themes WHERE Name = '" +
                                c.theme + "';"),
                  std::to_string(c.themeType) + "|" + c.tables + "_Crd|" + c.tables + "_Atr\n");
        // One record, one object of more than its reference point.
        const auto objects = Objects(c.tables + "_Crd");
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_GE(objects.begin()->second.size(), 2u);
    }
    // The named drawing was read, then the project's own back.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 2 3 4"}));
}

}  // namespace
