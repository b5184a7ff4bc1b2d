// The eight mode switches on the shipped menu files: the menu bar, the check
// marks, the caption and the design-environment frame they bring forward.

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cad/macro/verb_dispatcher.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/toolbar.h"
#include "shell/command_engine.h"
#include "shell/command_table.h"
#include "shell/ide_frame.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/mode_commands.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_list.h"
#include "shell_fixture.h"

namespace {

struct tModeCase {
    void (*command)();
    int mode;
    const char* menuName;
    const char* caption;
    const char* word;
};

const tModeCase kModeCases[] = {
    {IdeModeCommand, 1, "IDE", "Terravane [Orvanta mode]", "CADMODE"},
    {SewerModeCommand, 2, "SEWER", "Terravane [Sewer mode]", "SEWERMODE"},
    {StormModeCommand, 3, "STORM", "Terravane [Storm mode]", "STORMMODE"},
    {SurveyModeCommand, 4, "SURVEY", "Terravane [Survey mode]", "SURVEYMODE"},
    {TerrainModeCommand, 5, "TERRAIN", "Terravane [Terrain mode]", "TERRAINMODE"},
    {RoadModeCommand, 6, "ROAD", "Terravane [Road mode]", "ROADMODE"},
    {WaterModeCommand, 7, "WATER", "Terravane [Water mode]", "WATERMODE"},
    {MapModeCommand, 8, "MAP", "Terravane [Map mode]", "MAPMODE"},
};

constexpr const char* kModeFiles[] = {"IDE.MEN",     "SEWER.MEN", "STORM.MEN", "SURVEY.MEN",
                                      "TERRAIN.MEN", "ROAD.MEN",  "WATER.MEN", "MAP.MEN"};

constexpr const char* kCadMenuFile = "CAD.MEN";

// The mode menu files in which a bound word needs an item: its library's
// mode, or every mode for the frame's own words. Words of the design
// environment's tools and pipe checks belong to it; the report window's set-up
// and spooling act only in the other modes.
std::vector<std::string> MenuFilesOf(const tCommandRow& row) {
    using enum tCommandModule;
    const std::string_view word = row.word;
    const auto starts = [&](std::string_view prefix) { return word.substr(0, prefix.size()) == prefix; };
    switch (row.module) {
    case kTurn:
    case kToolkit: return {"IDE.MEN"};
    case kDatabase: return {"TERRAIN.MEN"};
    case kSurvey: return {"SURVEY.MEN"};
    case kTerrain: return {starts("ROAD") ? "ROAD.MEN" : "TERRAIN.MEN"};
    case kVazuv: return {"ROAD.MEN"};
    case kSewer: return {"SEWER.MEN"};
    case kStorm: return {"STORM.MEN"};
    case kFlowmere: return {"WATER.MEN"};
    case kMap: return {"MAP.MEN"};
    case kShell: break;
    }
    for (const auto& [prefix, file] : {std::pair{"TERRAIN", "TERRAIN.MEN"}, {"SEWER", "SEWER.MEN"},
                                       {"STORM", "STORM.MEN"}, {"FLUVO", "WATER.MEN"}, {"GIS", "MAP.MEN"},
                                       {"SG", "IDE.MEN"}})
        if (starts(prefix))
            return {file};
    for (std::string_view pipes : {"GRAPHICALCLASHES", "EDITPIPEDBASE", "IMPORTPIPEDBASE", "IMPORTPIPEDDRG"})
        if (word == pipes)
            return {"IDE.MEN"};
    std::vector<std::string> files(std::begin(kModeFiles), std::end(kModeFiles));
    if (word == "OUTPUTMANAGER" || word == "OUTPUTSPOOL")
        files.erase(files.begin());
    return files;
}

std::string UpperWord(const std::string& line) {
    std::string word;
    for (char c : line) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == ';')
            break;
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return word;
}

class ModeCommandsTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        CopyShippedUserFiles();
        Frame();
    }

    const MenuFile& Current() { return *Frame().Menus().Current(); }
    CMenu& Menu() { return Frame().Menus().Current()->menu; }
    // The ids of the current menu file's items with that word.
    std::vector<UINT> ItemsOf(const char* word) {
        std::vector<UINT> ids;
        for (std::size_t i = 0; i < Current().items.size(); ++i)
            if (Current().items[i]->command && UpperWord(*Current().items[i]->command) == word)
                ids.push_back(kFirstMenuCommand + static_cast<UINT>(i));
        return ids;
    }
    // The words of the items of a menu and its pop-ups, upper-cased.
    void MenuWords(const MenuFile& file, const CMenu& menu, std::set<std::string>& words) {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            if (const CMenu* popup = menu.GetSubMenu(i)) {
                MenuWords(file, *popup, words);
            } else if (const TopBarMenuItem* item = file.ItemOf(menu.GetMenuItemID(i));
                       item != nullptr && item->command) {
                words.insert(UpperWord(*item->command));
            }
        }
    }
    UINT ItemOf(const char* word) {
        const std::vector<UINT> ids = ItemsOf(word);
        EXPECT_EQ(ids.size(), 1u) << word;
        return ids.empty() ? 0 : ids.front();
    }
    bool Checked(const char* word) {
        return (Menu().GetMenuState(ItemOf(word), MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    bool Enabled(const char* word) {
        return (Menu().GetMenuState(ItemOf(word), MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
    std::string Caption() {
        std::string caption;
        Frame().GetWindowText(caption);
        return caption;
    }
    CIDEFrame* NewDesignEnvironment() {
        return dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
    }
    // The pop-up of the menu bar with that title: its items' texts and words.
    std::vector<std::pair<std::string, std::string>> Popup(const MenuFile& file, const char* title) {
        std::vector<std::pair<std::string, std::string>> items;
        for (int i = 0; i < file.menu.GetMenuItemCount(); ++i) {
            std::string text;
            file.menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            if (text != title)
                continue;
            CMenu* popup = file.menu.GetSubMenu(i);
            for (int j = 0; popup != nullptr && j < popup->GetMenuItemCount(); ++j) {
                popup->GetMenuString(static_cast<UINT>(j), text, MF_BYPOSITION);
                const TopBarMenuItem* item = file.ItemOf(popup->GetMenuItemID(j));
                items.emplace_back(text, item != nullptr && item->command ? UpperWord(*item->command) : "");
            }
        }
        return items;
    }
};

}  // namespace

TEST_F(ModeCommandsTest, EachModeShowsItsMenuFileChecksItsItemAndNamesItselfInTheCaption) {
    for (const tModeCase& c : kModeCases) {
        SCOPED_TRACE(c.menuName);
        c.command();
        EXPECT_EQ(Frame().Mode(), c.mode);
        EXPECT_EQ(Current().name, c.menuName);
        EXPECT_EQ(Caption(), c.caption);
        for (const tModeCase& other : kModeCases)
            EXPECT_EQ(Checked(other.word), other.mode == c.mode) << other.word;
    }
    Frame().SetProjectPath("/work/site/Erf 12.tvp");
    SewerModeCommand();
    EXPECT_EQ(Caption(), "/work/site/Erf 12.tvp - Terravane [Sewer mode]");
}

TEST_F(ModeCommandsTest, TheModeButtonFollowsTheModeFromOneSwitchToTheNext) {
    char toolbars[268] = "IDE.MEN";
    ASSERT_EQ(Frame().LoadToolbarFile(toolbars), 0);
    CPmToolBar* bar = Frame().Toolbars().GetAt(Frame().Toolbars().FindByName("Modes"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetCount(), 8);
    for (const tModeCase& c : kModeCases) {
        SCOPED_TRACE(c.menuName);
        c.command();
        for (int index = 0; index < 8; ++index) {
            const int id = static_cast<int>(bar->GetItemID(index));
            const std::string* word = Frame().Toolbars().GetCommandWord(id);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(bar->GetToolBarCtrl().IsButtonChecked(id) != FALSE, UpperWord(*word) == c.word)
                << *word;
        }
    }
}

TEST_F(ModeCommandsTest, SwitchingFromADrawingWindowLeavesOnlyTheNewModesButtonChecked) {
    char toolbars[268] = "IDE.MEN";
    ASSERT_EQ(Frame().LoadToolbarFile(toolbars), 0);
    CPmToolBar* bar = Frame().Toolbars().GetAt(Frame().Toolbars().FindByName("Modes"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11), nullptr);
    SewerModeCommand();
    ASSERT_NE(NewCadFrame(), nullptr);
    StormModeCommand();
    std::vector<std::string> checked;
    for (int index = 0; index < bar->GetCount(); ++index) {
        const int id = static_cast<int>(bar->GetItemID(index));
        if (bar->GetToolBarCtrl().IsButtonChecked(id))
            checked.push_back(*Frame().Toolbars().GetCommandWord(id));
    }
    EXPECT_EQ(checked, std::vector<std::string>{"StormMode"});
}

TEST_F(ModeCommandsTest, ADrawingWindowSetsTheStatesOfItsOwnMenuAndLeavesTheMode) {
    ASSERT_NE(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11), nullptr);
    SewerModeCommand();
    ASSERT_NE(NewCadFrame(), nullptr);
    EXPECT_EQ(Current().name, "CAD");
    EXPECT_EQ(Frame().Mode(), 2);
    // No project is open: there is none to close.
    EXPECT_TRUE(Enabled("PROJECTOPEN"));
    EXPECT_FALSE(Enabled("PROJECTCLOSE"));
}

TEST_F(ModeCommandsTest, EveryModeMenuReachesAllModesWithTheKeysOfTheDesignEnvironmentAndKeepsTheProject) {
    char idePath[268] = "IDE.MEN";
    ASSERT_EQ(Frame().LoadMenuFile(idePath), 0);
    const auto modes = Popup(Current(), "M&odes");
    ASSERT_EQ(modes.size(), 8u);
    for (const char* name : kModeFiles) {
        SCOPED_TRACE(name);
        char path[268];
        std::snprintf(path, sizeof path, "%s", name);
        ASSERT_EQ(Frame().LoadMenuFile(path), 0);
        const MenuFile& file = Current();
        EXPECT_EQ(Popup(file, "M&odes"), modes);
        std::set<std::string> fileWords;
        for (const auto& item : Popup(file, "&File"))
            fileWords.insert(item.second);
        for (const char* word : {"PROJECTNEW", "PROJECTOPEN", "PROJECTEDIT", "PROJECTSAVE", "PROJECTSAVEAS",
                                 "PROJECTCLOSE", "PROJECTARCHIVE", "QUIT"})
            EXPECT_EQ(fileWords.count(word), 1u) << word;
        // One key opens one menu of the bar.
        std::set<char> keys;
        for (int i = 0; i < file.menu.GetMenuItemCount(); ++i) {
            std::string title;
            file.menu.GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
            const std::size_t amp = title.find('&');
            ASSERT_NE(amp, std::string::npos) << title;
            EXPECT_TRUE(keys.insert(static_cast<char>(std::toupper(title[amp + 1]))).second) << title;
        }
    }
}

TEST_F(ModeCommandsTest, EveryBoundWordHasAMenuItemInItsModesMenuFile) {
    std::map<std::string, std::set<std::string>> words;
    for (const char* name : kModeFiles) {
        char path[268];
        std::snprintf(path, sizeof path, "%s", name);
        ASSERT_EQ(Frame().LoadMenuFile(path), 0) << name;
        MenuWords(Current(), Current().menu, words[name]);
    }
    std::map<std::string, std::string> missing;
    for (const tCommandRow& row : CommandTable()) {
        // Their handlers do nothing: the table keeps the words from the drawing
        // and from older menus.
        if (row.handler == nullptr || row.word == std::string_view("WINDOWNEW") ||
            row.word == std::string_view("WINDOWACTIVATE") || row.word == std::string_view("ROADAREAVOLAPPLYSTRTEMPLATE") ||
            row.word == std::string_view("STRINGINTERSECTION") || row.word == std::string_view("DELSTRINGINTERSECTION"))
            continue;
        for (const std::string& file : MenuFilesOf(row))
            if (words[file].count(row.word) == 0)
                missing[file] += std::string(" ") + row.word;
    }
    for (const auto& [file, list] : missing)
        ADD_FAILURE() << file << " has no item for:" << list;
}

TEST_F(ModeCommandsTest, EveryWordOfTheModeMenusIsACommandOrACadFunction) {
    // The CAD library answers for its functions once it has a window.
    ASSERT_NE(NewCadFrame(), nullptr);
    std::vector<const char*> files(std::begin(kModeFiles), std::end(kModeFiles));
    files.push_back(kCadMenuFile);
    for (const char* name : files) {
        SCOPED_TRACE(name);
        char path[268];
        std::snprintf(path, sizeof path, "%s", name);
        ASSERT_EQ(Frame().LoadMenuFile(path), 0);
        // The four reserved items come first.
        for (std::size_t i = 4; i < Current().items.size(); ++i) {
            const auto& item = Current().items[i];
            if (!item->command)
                continue;
            std::string word = UpperWord(*item->command);
            if (word.empty())
                continue;
            char text[tEngine::kMaxLine + 1];
            std::snprintf(text, sizeof text, "%s", word.c_str());
            EXPECT_TRUE(Frame().Engine().FindVerb(text) != nullptr || cadGetFunctionStatus(text)) << word;
        }
    }
}

TEST_F(ModeCommandsTest, TheTerrainDisplayItemsAreGreyedAndClearWithoutAPointDatabase) {
    for (bool terrainFlag : {false, true}) {
        SCOPED_TRACE(terrainFlag);
        Frame().SetComponentOpen(tComponent::kTerrain, terrainFlag);
        TerrainModeCommand();
        for (const char* word : {"TERRAINVIEWNAMES", "TERRAINVIEWHEIGHTS", "TERRAINVIEWLINES",
                                 "TERRAINVIEWCONTOURS", "TERRAINVIEWFILTER"}) {
            EXPECT_EQ(Enabled(word), terrainFlag) << word;
            EXPECT_FALSE(Checked(word)) << word;
        }
        // The mode's own table commands wait for the data; its always-available words do not.
        EXPECT_EQ(Enabled("TERRAINTRIANGULATE"), terrainFlag);
        EXPECT_TRUE(Enabled("TERRAINREBUILD"));
    }
}

TEST_F(ModeCommandsTest, ASwitchBringsTheDesignEnvironmentForwardAndComingBackReentersTheMode) {
    CIDEFrame* ide = NewDesignEnvironment();
    ASSERT_NE(ide, nullptr);
    CCADFrame* drawing = NewCadFrame();
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(Frame().MDIGetActive(), drawing);
    EXPECT_EQ(Current().name, "CAD");

    StormModeCommand();
    EXPECT_EQ(Frame().MDIGetActive(), ide);
    EXPECT_EQ(Current().name, "STORM");

    Frame().MDIActivate(drawing);
    EXPECT_EQ(Current().name, "CAD");
    // The drawing's menu leaves the mode as it was.
    EXPECT_EQ(Frame().Mode(), 3);
    Frame().MDIActivate(ide);
    EXPECT_EQ(Current().name, "STORM");
    EXPECT_TRUE(Checked("STORMMODE"));
    EXPECT_EQ(Caption(), "Terravane [Storm mode]");
}
