// GISPUBLISHWEB over a real project in the real CAD window, answered through
// the dialogs' queues: the site's files against the golden site of the test
// data, the layer files the shapefile writer made, MapServer's map2img
// drawing the site, and the ways a run stops.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "map/exchange/web_publish.h"
#include "map_display_fixture.h"
#include "map/database/map_theme_hooks.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/modal_answers.h"
#include "symbol_font_file.h"
#include "web_publish_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGolden = TV_TEST_DATA_DIR "/publish";


// Every interaction's kind and caption (the message boxes' texts are the
// fixture's Messages).
std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const ModalRecord& record : uiModalRecords())
        shown.push_back(record.kind + " " + record.caption);
    return shown;
}

class WebPublishTest : public MapDisplayTest {
protected:
    void SetUp() override {
        MapDisplayTest::SetUp();
        m_target = (m_folder / "sites").string();
        fs::create_directories(m_target);
        // The parcels classed by owner, the wells by their default look.
        CLegend& parcels = *m_parcels->Legend;
        for (const auto& [owner, fill] : {std::pair{"owner 1", RGB(255, 0, 0)}, {"owner 2", RGB(0, 0, 255)}}) {
            auto* entry = new CLegendSettings;
            entry->FieldValue = owner;
            entry->BrushColor = fill;
            entry->PenColor = RGB(0, 0, 0);
            parcels.AddLegendSetting(entry);
        }
        parcels.AttributeActive = 1;
        parcels.LegendType = "NonNumericUnique";
        parcels.FieldName = "owner";  // as the user typed it; the layer's table says OWNER
    }
    // GISPUBLISHWEB with the site's name and the themes chosen in order.
    void Publish(const std::vector<std::string>& themes, const std::string& name = "Harbour",
                 const std::string& templateFile = kGolden + std::string("/site.tem")) {
        uiQueueAnswer(0, "type 3164 " + name + ";type 3153 " + m_target + ";type 3155 " + templateFile +
                             ";type 3160 400;type 3161 300;select 3163 1:10000;press 1");
        std::string choice;
        for (const std::string& theme : themes)
            choice += "check 3031 " + theme + ";";
        uiQueueAnswer(IDOK, choice);
        mapPublishWeb();
    }
    std::string Site(const std::string& file = {}) const { return m_target + "/Harbour" + (file.empty() ? "" : "/" + file); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Files(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(entry.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The site drawn by map2img; the size of its picture and the colours at
    // the pixels ("x,y x,y"), one a line.
    std::string Drawn(const std::string& pixels) {
        // The server's symbol font: a full square at the wells' character.
        EXPECT_TRUE(symbol_font::WriteRectangleFont(Site("wingding.ttf"), 0xF000 + 164, 0, 0, 1000, 1000));
        const std::string png = Site("map.png"), out = m_folder.string() + "/out.txt";
        if (std::system(("map2img -m '" + Site("master.map") + "' -o '" + png + "' > '" + out + "' 2>&1").c_str()) != 0)
            return "map2img failed: " + Read(out);
        std::ofstream(m_folder / "pixels.py") << kPublishPixels;
        EXPECT_EQ(std::system(("/usr/bin/python3 '" + (m_folder / "pixels.py").string() + "' '" + png + "' " + pixels +
                               " > '" + out + "'")
                                  .c_str()),
                  0);
        return Read(out);
    }
    std::string m_target;
};

TEST_F(WebPublishTest, TwoThemesMakeTheGoldenSiteWhichTheServerDraws) {
    // Off centre, so that the extents show their sign: this project's
    // projection negates map coordinates in the layer files, and so there.
    // The unit view about (40, 30): from (-160, -120) to (240, 180).
    double cx = 40, cy = 30;
    Window().Engine().WorldToDrawing(cx, cy);
    View(400 / Window().Engine().DrawingToWorldLength(1.0), cx, cy);
    Window().GetVPort()->UpdateFromClient();
    Publish({"Parcels", "Wells"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Files(Site()),
              (std::vector<std::string>{"Parcels_query.html", "Wells_query.html", "data", "data/PARCELS.dbf",
                                        "data/PARCELS.shp", "data/PARCELS.shx", "data/WELLS.dbf", "data/WELLS.shp",
                                        "data/WELLS.shx", "fonts.set", "master.map", "symbols.set"}));
    for (const char* file : {"master.map", "symbols.set", "fonts.set", "Parcels_query.html", "Wells_query.html"})
        EXPECT_EQ(Read(Site(file)), Read(kGolden + std::string("/Harbour/") + file)) << file;

    // Inside each parcel, on the first well, and where nothing lies: the
    // negated point (x, y) of the map lies at pixel (240 - x, 120 + y).
    EXPECT_EQ(Drawn("300,145 185,145 320,50 380,220"), "400 300\n255 0 0\n0 0 255\n20 90 200\n255 255 255\n");
}

TEST_F(WebPublishTest, TheClassItemIsTheFieldAsTheLayerTableNamesIt) {
    // Two long names alike: the writer cuts both, and the second takes a letter.
    CDatabase& project = mapGetDatabase()->Connection();
    project.ExecuteSQL("ALTER TABLE Parcels_Atr ADD COLUMN CONSTRUCTION_KIND TEXT(10)");
    project.ExecuteSQL("ALTER TABLE Parcels_Atr ADD COLUMN CONSTRUCTION_YEAR LONG");
    project.ExecuteSQL("UPDATE Parcels_Atr SET CONSTRUCTION_YEAR = 1990 + 15 * (GG_ID - 1)");
    CLegend& parcels = *m_parcels->Legend;
    parcels.Entries[1]->FieldValue = "1900";
    parcels.Entries[2]->FieldValue = "2000";
    parcels.LegendType = "NumericRainbow";
    parcels.FieldName = "Construction_Year";
    Publish({"Parcels"});
    const std::string map = Read(Site("master.map"));
    EXPECT_NE(map.find("    CLASSITEM \"CONSTRUCTG\"\n"), std::string::npos) << map;
    EXPECT_NE(map.find("EXPRESSION ([CONSTRUCTG] ge 1900 AND [CONSTRUCTG] lt 2000)"), std::string::npos);
    EXPECT_EQ(Read(Site("Parcels_query.html")),
              "<TR><TD>[PREV_PART]</TD><TD>[OWNER]</TD><TD>[CONSTRUCTI]</TD><TD>[CONSTRUCTG]</TD></TR>\n\n");
    // Built in 1990 and 2005: the first parcel red, the second blue (the
    // negated point (x, y) at pixel (200 - x, 150 + y)).
    EXPECT_EQ(Drawn("260,175 145,175"), "400 300\n255 0 0\n0 0 255\n");
}

TEST_F(WebPublishTest, AnInvisibleThemeHasNoLayerButItsFilesAndQueryTemplate) {
    m_wells->Legend->Visible = 0;
    Publish({"Roads", "Wells", "Parcels"});
    // The layers in the chooser's order, each once, whatever the classes before them.
    std::vector<std::string> layers;
    std::istringstream map(Read(Site("master.map")));
    for (std::string line, last; std::getline(map, line); last = line)
        if (last == "LAYER")
            layers.push_back(line);
    EXPECT_EQ(layers, (std::vector<std::string>{"  NAME \"Parcels\"", "  NAME \"Roads\""}));
    for (const char* file : {"data/WELLS.shp", "data/WELLS.dbf", "Wells_query.html", "data/ROADS.shp"})
        EXPECT_TRUE(fs::exists(Site(file))) << file;
}

TEST_F(WebPublishTest, AThemeNamedAsAPathWritesNothingOutsideTheSite) {
    m_wells->Name = "../../Wells";
    Publish({"../../Wells"});
    EXPECT_EQ(Files(m_folder.string() + "/sites"),
              (std::vector<std::string>{"Harbour", "Harbour/.._.._Wells_query.html", "Harbour/data",
                                        "Harbour/data/.._.._WE.dbf", "Harbour/data/.._.._WE.shp",
                                        "Harbour/data/.._.._WE.shx", "Harbour/fonts.set", "Harbour/master.map",
                                        "Harbour/symbols.set"}));
    const std::string map = Read(Site("master.map"));
    EXPECT_NE(map.find("  DATA \".._.._WE.shp\"\n"), std::string::npos) << map;
    EXPECT_NE(map.find("      TEMPLATE \".._.._Wells_query.html\"\n"), std::string::npos) << map;
}

TEST_F(WebPublishTest, AnExistingSiteIsLeftAsItWasWithoutAWord) {
    fs::create_directories(Site());
    std::ofstream(Site("master.map")) << "the old site\n";
    Publish({"Parcels"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Files(Site()), std::vector<std::string>{"master.map"});
    EXPECT_EQ(Read(Site("master.map")), "the old site\n");
}

TEST_F(WebPublishTest, AMissingTemplateStopsAfterTheSymbolSet) {
    Publish({"Parcels"}, "Harbour", m_target + "/none.tem");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to open template file for reading"});
    EXPECT_EQ(Files(Site()), (std::vector<std::string>{"data", "symbols.set"}));
}

TEST_F(WebPublishTest, CancelInEitherDialogPublishesNothing) {
    uiQueueAnswer(IDCANCEL);
    mapPublishWeb();
    uiQueueAnswer(0, "type 3164 Harbour;type 3153 " + m_target + ";type 3155 x.tem;press 1");
    uiQueueAnswer(IDCANCEL);
    mapPublishWeb();
    EXPECT_TRUE(fs::is_empty(m_target));
    mapState().projectOpen = 0;
    mapPublishWeb();  // no project: not even the dialog
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dialog Publish Map to Web", "Dialog Publish Map to Web",
                                                 "Dialog Select Theme"}));
}

// Escape pressed after the command began: while the chooser lists the
// themes by their names.
const char* (*s_themeName)(const CTheme*) = nullptr;
const char* NameAndEscape(const CTheme* theme) {
    mapState().cad->SetAbortFlag(true);
    return s_themeName(theme);
}

TEST_F(WebPublishTest, EscapeDeletesTheMapFileAndKeepsTheRest) {
    const MapThemeHooks kept = mapThemeHooks();
    MapThemeHooks escaping = kept;
    s_themeName = kept.themeName;
    escaping.themeName = NameAndEscape;
    mapSetThemeHooks(escaping);
    Publish({"Parcels", "Wells"});
    mapSetThemeHooks(kept);
    EXPECT_EQ(Messages(), std::vector<std::string>{"MAP publish was cancelled\nThe map file has been deleted"});
    EXPECT_EQ(Files(Site()),
              (std::vector<std::string>{"Parcels_query.html", "Wells_query.html", "data", "data/PARCELS.dbf",
                                        "data/PARCELS.shp", "data/PARCELS.shx", "data/WELLS.dbf", "data/WELLS.shp",
                                        "data/WELLS.shx", "fonts.set", "symbols.set"}));
}

}  // namespace
