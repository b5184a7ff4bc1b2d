// The help the build makes from the shipped menu files, opened as the user
// opens it: each mode's Help, Contents (and a drawing window's Help items)
// must find its page, and the page must list every item of the menus the
// user sees there, as the program reads them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/base/dialog_settings.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/user_input.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell_fixture.h"

namespace {

using HelpPagesRow = std::vector<std::string>;

// A cell's text: tags left out, the entities the pages use decoded.
std::string HelpPagesCellText(const std::string& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '<') {
            i = cell.find('>', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        text += cell[i];
    }
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                                                            {"&#x27;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

// The rows of a page's tables, each the texts of its cells.
std::vector<HelpPagesRow> HelpPagesRows(const std::string& html) {
    std::vector<HelpPagesRow> rows;
    for (std::size_t row = html.find("<tr>"); row != std::string::npos; row = html.find("<tr>", row + 1)) {
        const std::size_t end = html.find("</tr>", row);
        HelpPagesRow cells;
        for (std::size_t cell = html.find("<td>", row); cell < end; cell = html.find("<td>", cell + 1)) {
            const std::size_t close = html.find("</td>", cell);
            cells.push_back(HelpPagesCellText(html.substr(cell + 4, close - cell - 4)));
        }
        if (!cells.empty())
            rows.push_back(cells);
    }
    return rows;
}

// A menu text as the menu shows it: '&' marks the hot key ("&&" is an '&').
std::string HelpPagesShown(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&')
            shown += text[++i];
        else if (text[i] != '&')
            shown += text[i];
    }
    return shown;
}

// Menu, item, keys, command and status text of every command item of the
// loaded menu, walking its pop-ups as the user opens them.
void HelpPagesItems(const MenuFile& file, const CMenu& menu, const std::string& path,
                    std::vector<HelpPagesRow>& items) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        std::string text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        const UINT id = menu.GetMenuItemID(i);
        if (id == static_cast<UINT>(-1)) {
            if (const CMenu* sub = menu.GetSubMenu(i))
                HelpPagesItems(file, *sub,
                               path.empty() ? HelpPagesShown(text) : path + " > " + HelpPagesShown(text),
                               items);
            continue;
        }
        const TopBarMenuItem* item = file.ItemOf(id);
        if (id == 0 || item == nullptr || !item->command)
            continue;  // a separator, or a recent file the menu file does not hold
        const std::size_t tab = text.find('\t');
        items.push_back({path, HelpPagesShown(text.substr(0, tab)),
                         tab == std::string::npos ? "" : text.substr(tab + 1), *item->command,
                         item->prompt.value_or("")});
    }
}

std::string HelpPagesRead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HelpPagesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GetAllPaths()->programFolder = TV_HELP_FOLDER;
        m_savedHelpFile = cadHelpFile;
        CopyShippedUserFiles();
    }
    void TearDown() override {
        cadHelpFile = m_savedHelpFile;
        ShellTest::TearDown();
    }
    void LoadMenu(const char* name) {
        char path[MAX_PATH];
        std::snprintf(path, sizeof path, "%s", name);
        ASSERT_EQ(Frame().LoadMenuFile(path), 0) << name;
    }
    std::vector<HelpPagesRow> LoadedItems() {
        std::vector<HelpPagesRow> items;
        const MenuFile& file = *Frame().Menus().Current();
        HelpPagesItems(file, file.menu, "", items);
        return items;
    }
    // Chooses the menu item and gives the page it opened, which must lie in
    // the help the build made.
    std::filesystem::path OpenedPage(const std::vector<std::string>& item) {
        uiClearAnswers();
        EXPECT_TRUE(uiChooseMenuItem(&Frame(), item));
        if (uiModalRecords().size() != 1u || uiModalRecords()[0].kind != "Help") {
            ADD_FAILURE() << "no help page opened: "
                          << (uiModalRecords().empty() ? "nothing shown" : uiModalRecords()[0].text);
            return {};
        }
        const ModalRecord& opened = uiModalRecords()[0];
        const std::filesystem::path page = HtmlHelpPageFile((opened.caption + "::/" + opened.text).c_str());
        EXPECT_EQ(page.string().rfind(TV_HELP_FOLDER, 0), 0u) << page;
        return page;
    }
    static void ExpectListed(const std::vector<HelpPagesRow>& items, const std::filesystem::path& page) {
        const std::vector<HelpPagesRow> rows = HelpPagesRows(HelpPagesRead(page));
        EXPECT_FALSE(rows.empty()) << page;
        for (const HelpPagesRow& item : items) {
            bool listed = false;
            for (const HelpPagesRow& row : rows)
                listed = listed || row == item;
            EXPECT_TRUE(listed) << page << " lacks " << item[0] << " > " << item[1] << " (" << item[3]
                                << ", '" << item[4] << "')";
        }
    }

    std::string m_savedHelpFile;
};

TEST_F(HelpPagesTest, EachModesContentsListsEveryItemOfItsMenus) {
    struct Case {
        int mode;
        const char* menuFile;
        const char* page;  // under the help the build made
    };
    const Case cases[] = {
        {1, "IDE.MEN", "CAD/index.htm"},
        {2, "SEWER.MEN", "Tevan6/Sewer/Contents.htm"},
        {3, "STORM.MEN", "Tevan6/Storm/Contents.htm"},
        {4, "SURVEY.MEN", "Tevan6/Survey/Survey_Menu.htm"},
        {5, "TERRAIN.MEN", "Tevan6/Terrain/Terrain_Menu.htm"},
        {6, "ROAD.MEN", "Tevan6/Vazuv/Road_Menu.htm"},
        {7, "WATER.MEN", "Tevan6/Water/Water_Menu.htm"},
        {8, "MAP.MEN", "Tevan6/Map/Map_Menu.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuFile);
        LoadMenu(c.menuFile);
        Frame().SetMode(c.mode);
        const std::vector<HelpPagesRow> items = LoadedItems();
        ASSERT_GT(items.size(), 20u);
        const std::filesystem::path page = OpenedPage({"&Help", "&Contents"});
        EXPECT_EQ(page, std::filesystem::path(TV_HELP_FOLDER) / c.page);
        ExpectListed(items, page);
    }
}

TEST_F(HelpPagesTest, ADrawingWindowsHelpItemsOpenItsMenusAndItsKeys) {
    cadSetHelpFile(nullptr);  // as the CAD library sets it at its start: beside the library
    LoadMenu("CAD.MEN");
    Frame().SetMode(1);
    ASSERT_NE(NewCadFrame(), nullptr);
    const std::vector<HelpPagesRow> items = LoadedItems();
    const std::filesystem::path contents = OpenedPage({"&Help", "&Contents"});
    EXPECT_EQ(contents, std::filesystem::path(TV_HELP_FOLDER) / "CAD" / "index.htm");
    ExpectListed(items, contents);

    const std::filesystem::path keys = OpenedPage({"&Help", "&Keyboard"});
    EXPECT_EQ(keys, std::filesystem::path(TV_HELP_FOLDER) / "CAD" / "Keys.htm");
    const std::vector<HelpPagesRow> rows = HelpPagesRows(HelpPagesRead(keys));
    const MenuFile& file = *Frame().Menus().Current();
    ASSERT_FALSE(file.accelerators.empty());
    for (const AccellKeysItem& key : file.accelerators) {
        const std::string command = *file.ItemOf(key.commandId)->command;
        bool listed = false;
        for (const HelpPagesRow& row : rows)
            listed = listed || (row.size() > 1 && row[1] == command);
        EXPECT_TRUE(listed) << "no key runs " << command;
    }
}

// The pages list a menu file's texts as the program shows them: in UTF-8, with
// \? standing for a quote, and the characters HTML holds for its own escaped.
TEST_F(HelpPagesTest, AMenuFilesTextsAreListedAsTheProgramShowsThem) {
    {
        std::ofstream menu(m_user / "TERRAIN.MEN", std::ios::binary);
        menu << "MAINMENU\r\nBEGIN\r\n"
                "    POPUP \"&H\xc3\xb6hen <&& Mittel>\"\r\n    BEGIN\r\n"
                "        MENUITEM \"Slope \\?1:2\\? at 45\xc2\xb0 <cut> & fill\\tCtrl+Q\", {SLOPE;} "
                "{Grade \"a<b\" & 'c' to 90\xc2\xb0;}\r\n"
                "        MENUITEM \"Caf\xc3\xa9 &R&&D\", {RANDD;} {R&D;}\r\n"
                "    END\r\nEND\r\n";
    }
    const std::filesystem::path out = m_folder / "help";
    const std::string command = std::string("python3 '") + TV_HELP_SCRIPT + "' '" + m_user.string() + "' '" +
                                out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    LoadMenu("TERRAIN.MEN");
    const std::vector<HelpPagesRow> items = LoadedItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0][1], "Slope \"1:2\" at 45\xc2\xb0 <cut>  fill");
    const std::filesystem::path page = out / "Tevan6" / "Terrain" / "Terrain_Menu.htm";
    ExpectListed(items, page);
    const std::string html = HelpPagesRead(page);
    EXPECT_EQ(html.find("<cut>"), std::string::npos);
    EXPECT_EQ(html.find("\"a<b"), std::string::npos);
}

// The contents page leads to every mode's page, and each of those back.
TEST_F(HelpPagesTest, TheContentsLinkEveryModesPage) {
    const std::filesystem::path help = TV_HELP_FOLDER;
    const std::string contents = HelpPagesRead(help / "Tevan6" / "index.htm");
    for (const char* page :
         {"../CAD/index.htm", "Sewer/Contents.htm", "Storm/Contents.htm", "Survey/Survey_Menu.htm",
          "Terrain/Terrain_Menu.htm", "Vazuv/Road_Menu.htm", "Water/Water_Menu.htm", "Map/Map_Menu.htm"}) {
        EXPECT_NE(contents.find("href=\"" + std::string(page) + "\""), std::string::npos) << page;
        const std::filesystem::path target = std::filesystem::weakly_canonical(help / "Tevan6" / page);
        EXPECT_TRUE(std::filesystem::is_regular_file(target)) << target;
        const std::string back =
            std::filesystem::relative(help / "Tevan6" / "index.htm", target.parent_path());
        EXPECT_NE(HelpPagesRead(target).find("href=\"" + back + "\""), std::string::npos) << page;
    }
}

}  // namespace
