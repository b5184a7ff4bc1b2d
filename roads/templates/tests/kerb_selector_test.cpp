// The kerb selector and the kerb settings on kerb libraries written by the
// kerb writer and the road's design file: the tree, Apply, Close and Escape,
// loading, removing and re-pathing libraries with the design file's
// [KerbFiles] after each, the paths mode, and the template's kerbs set by
// name or through the selector.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/ini_list.h"
#include "database/road/kerb_group.h"
#include "database/road/road_templates.h"
#include "kept_picture.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/ui/controls.h"
#include "roads/kerb_paths.h"
#include "shell/road_state.h"
#include "templates/kerb_selector_dlg.h"
#include "templates/kerb_selector_runner.h"
#include "templates/kerb_settings_dlg.h"
#include "vazuv_fixture.h"

namespace kerb_selector_test {

using S = CKerbSelectorDlg;
using K = CKerbSettingsDlg;

// Drives the kerb selector and the kerb settings against real files: SetUp writes four kerb
// libraries, ListLibraries names some of them in a design file and dbfReadKerbs fills m_groups
// from it. The selector edits a working list of its own; Apply and Close hand it to m_groups and
// rewrite [KerbFiles], while Escape leaves m_groups alone. Answers for modal windows are queued
// before the call that opens them, and uiModalRecords tells what was shown. Results are read from
// the tree, the caller's list and the design file. The settings tests add a template holding four
// kerb indexes.
class KerbSelectorTest : public VazuvTest {
protected:
    // The base fixture goes first because the library folder is made under its m_jobs. Old answers
    // and records are cleared so that a test counts only its own windows. The libraries are merely
    // written here; none is listed until ListLibraries runs.
    void SetUp() override {
        VazuvTest::SetUp();
        roadState().toolTips = 1;
        uiClearAnswers();
        m_kerbs = m_jobs / "Kerbs";
        std::filesystem::create_directories(m_kerbs);
        // Barrier is in the first two libraries; the second holds it second.
        m_a = Library("Urban.krb", {"Barrier", "Mountable"});
        m_b = Library("Rural.krb", {"Channel", "Barrier"});
        m_c = Library("Median.krb", {"Semi Mountable"});
        m_d = Library("Extra.krb", {"Flush", "Dropped", "Edge Beam"});
    }
    // The list is emptied and leftover answers are dropped before the base fixture takes its own
    // things down.
    void TearDown() override {
        m_groups.Destroy();
        uiClearAnswers();
        VazuvTest::TearDown();
    }

    // A library of the kerbs named, through the kerb writer.
    std::string Library(const std::string& file, const std::vector<std::string>& names) {
        const std::string path = (m_kerbs / file).string();
        {
            // The inner block ends the group's life before the file is looked for, so the check
            // sees what the writer leaves behind.
            CKerbGroup group(path.c_str(), 100);
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Lookup numbers count from 1 and kerb indexes from the base: the second name is
                // lookup entry 2 and kerb 101. The base of 100 serves the writing only; a library
                // listed second is read with base 200.
                const int kerb = 100 + static_cast<int>(i);
                EXPECT_EQ(group.AddKerbToLookup(static_cast<int>(i) + 1, names[i].c_str()), 1);
                EXPECT_EQ(group.WriteKerbGeom(kerb, 0, PNT_2D_record{0, 0}, 0), 1);
                EXPECT_EQ(group.WriteKerbGeom(kerb, 1, PNT_2D_record{0.1, 0.15}, 0), 1);
                EXPECT_EQ(group.WriteKerbGeom(kerb, 2, PNT_2D_record{0.15, 0}, 1), 1);
            }
        }
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return path;
    }
    // The design file listing the libraries, and the list read from it.
    void ListLibraries(const std::vector<std::string>& paths) {
        // The sections before and after [KerbFiles] are there so that a test can see whether a
        // rewrite of the list keeps the rest of the file.
        std::string text = "[Vazuv]\nRange=0,100\n\n[KerbFiles]\n";
        // Paths are numbered from 1 without a gap, since reading stops at the first missing
        // number. Their order gives the bases: path1 is 100, path2 is 200, path3 is 300.
        for (std::size_t i = 0; i < paths.size(); ++i)
            text += "path" + std::to_string(i + 1) + "=" + paths[i] + "\n";
        WriteDesign(1, text + "\n[Other]\nkey=1\n");
        ASSERT_EQ(dbfReadKerbs(&m_groups), 1);
    }
    // [KerbFiles] as the design file on disk holds it, "key=value" in order.
    std::vector<std::string> DesignPaths() const {
        // The file is parsed anew on each call, so the lines are those on disk and not those a
        // dialog still holds.
        INI_LIST design(RoadFile(1, "des").c_str(), "=");
        std::vector<std::string> lines;
        int first = 0, last = 0;
        // A missing section and an empty one both give an empty result, so callers cannot tell
        // them apart.
        if (!design.GetSectionLimits("KerbFiles", &first, &last))
            return lines;
        // The line at first is the section's own heading, hence the + 1. Blank lines, such as the
        // one ahead of [Other], are dropped below.
        for (int i = first + 1; i <= last; ++i) {
            const std::string text = design.Get(i)->Text();
            if (!text.empty())
                lines.push_back(text);
        }
        return lines;
    }
    // The caller's list as "base path".
    std::vector<std::string> Groups() const {
        std::vector<std::string> out;
        for (UI_ELEMENT* e = m_groups.First(); e != nullptr; e = e->Next()) {
            // The cast is unchecked and relies on m_groups holding nothing but kerb groups.
            auto* group = static_cast<CKerbGroup*>(e);
            out.push_back(std::to_string(group->GetGroupBase()) + " " + group->GetGroupFileName());
        }
        return out;
    }
    // Every entry of the tree, "text=data" with two blanks a level.
    static std::vector<std::string> Entries(CTreeCtrl& tree) {
        std::vector<std::string> out;
        for (HTREEITEM top = tree.GetRootItem(); top != nullptr; top = tree.GetNextSiblingItem(top)) {
            out.push_back(tree.GetItemText(top) + "=" + std::to_string(tree.GetItemData(top)));
            // The kerb's data is turned into an int before printing, so the -1 of an entry that
            // stands for no kerb reads \"-1\" and not a huge unsigned number.
            for (HTREEITEM kerb = tree.GetChildItem(top); kerb != nullptr; kerb = tree.GetNextSiblingItem(kerb))
                out.push_back("  " + tree.GetItemText(kerb) + "=" + std::to_string(static_cast<int>(tree.GetItemData(kerb))));
        }
        return out;
    }
    // Finds the top entry whose text is exactly the path given, or null. Handles are looked up
    // again after a change to the tree, as an old one may belong to a deleted entry.
    static HTREEITEM Library(CTreeCtrl& tree, const std::string& path) {
        for (HTREEITEM top = tree.GetRootItem(); top != nullptr; top = tree.GetNextSiblingItem(top))
            if (tree.GetItemText(top) == path)
                return top;
        return nullptr;
    }
    // Searches below one library only, because a kerb's name may occur in several. If the library
    // is not in the tree, top is null and so is the result.
    static HTREEITEM Kerb(CTreeCtrl& tree, const std::string& path, const std::string& name) {
        HTREEITEM top = Library(tree, path);
        for (HTREEITEM kerb = top ? tree.GetChildItem(top) : nullptr; kerb; kerb = tree.GetNextSiblingItem(kerb))
            if (tree.GetItemText(kerb) == name)
                return kerb;
        return nullptr;
    }
    // Message boxes recorded since the last uiClearAnswers, as \"caption: text\" in the order
    // shown. File dialogs and other modal windows are left out, so an empty result does not mean
    // that nothing opened.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                out.push_back(record.caption + ": " + record.text);
        return out;
    }
    // Creates the selector without a modal loop, so a test can call its handlers directly and look
    // at the tree between them. A kerbIndex of -1 preselects no particular kerb; mode 0 is the
    // selector and mode 1 the paths mode.
    std::unique_ptr<S> Open(int kerbIndex, int mode) {
        auto dialog = std::make_unique<S>(&m_groups, kerbIndex, m_frame.get(), mode);
        EXPECT_TRUE(dialog->Create(m_frame.get()));
        return dialog;
    }

    std::filesystem::path m_kerbs;
    std::string m_a, m_b, m_c, m_d;
    // The caller's list. A commit replaces its elements, so pointers taken from it earlier must
    // not be followed afterwards.
    UI_LIST m_groups;
};

// Written in the form Messages gives, caption and text joined by a colon.
static const std::string kNoKerbChosen = "Kerb Selector: No Kerb selected, Please select a kerb, or press Close.";

TEST_F(KerbSelectorTest, TheTreeListsEachLibraryWithItsKerbsAndSelectsTheKerbAsked) {
    ListLibraries({m_a, m_b, m_c});
    // Kerb 201 is base 200 plus 1, the second kerb of the second library.
    auto dialog = Open(201, 0);
    CTreeCtrl& tree = dialog->Tree();
    EXPECT_EQ(Entries(tree), (std::vector<std::string>{m_a + "=100", "  Barrier=100", "  Mountable=101",
                                                       m_b + "=200", "  Channel=200", "  Barrier=201",
                                                       m_c + "=300", "  Semi Mountable=300"}));
    // The second library's Barrier, not the first's of the same name.
    EXPECT_EQ(tree.GetSelectedItem(), Kerb(tree, m_b, "Barrier"));
    std::string caption;
    dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Kerb Selector");
    EXPECT_TRUE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_TRUE(dialog->GetDlgItem(S::kRemoveGroup)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(*dialog, IDOK), "Select the current kerb and Apply");
    EXPECT_EQ(AskedToolTip(*dialog, S::kChangePath), "Alter the selected kerb group file path");
    EXPECT_EQ(AskedToolTip(*dialog, S::kClose), "Close without applying the kerb");
    dialog->DestroyWindow();
}

TEST_F(KerbSelectorTest, ApplyCloseAndEscapeThroughTheRunner) {
    ListLibraries({m_a, m_b, m_c});
    const UI_ELEMENT* before = m_groups.First();
    const struct {
        const char* name;
        int answer;
        const char* script;
        int index;
        const char* kerb;
        // Close commits the list although it hands back no kerb, so an index of -1 does not by
        // itself mean that nothing was changed.
        bool committed;
    } cases[] = {
        {"Apply on the kerb preselected", IDOK, "", 201, "Barrier", true},
        {"Apply on another kerb", IDOK, "select 1882 Semi Mountable", 300, "Semi Mountable", true},
        {"Close", 0, "press 1531", -1, "", true},
        {"Escape", IDCANCEL, "select 1882 Channel", -1, "", false},
    };
    for (const auto& c : cases) {
        // The list is read afresh for each case because a commit in the case before has replaced
        // its elements.
        dbfReadKerbs(&m_groups);
        before = m_groups.First();
        // A line the commit rewrites away.
        dbfSetRoadDefault("KerbFiles", "path9", "stale.krb");
        uiClearAnswers();
        // Queued first, because the runner does not return until the dialog has closed. In the
        // scripts 1882 is the tree and 1531 the Close button; with an empty script the dialog is
        // just answered.
        uiQueueAnswer(c.answer, c.script);
        // Starting from a name that is not empty shows that leaving without a kerb clears it.
        std::string name = "old";
        EXPECT_EQ(DisplayKerbSelectorDlg(&m_groups, 201, name, nullptr, 0), c.index) << c.name;
        EXPECT_EQ(name, c.kerb) << c.name;
        EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "200 " + m_b, "300 " + m_c})) << c.name;
        // A commit hands the selector's own libraries over.
        EXPECT_EQ(m_groups.First() != before, c.committed) << c.name;
        // The stale path9 lies beyond the gap after path3, so it never becomes a library. A commit
        // writes the section whole and drops it; Escape does not touch the section and path9
        // stays.
        std::vector<std::string> paths{"path1=" + m_a, "path2=" + m_b, "path3=" + m_c};
        if (!c.committed)
            paths.push_back("path9=stale.krb");
        EXPECT_EQ(DesignPaths(), paths) << c.name;
    }
}

TEST_F(KerbSelectorTest, AMissingLibraryShowsItsNameWithNoKerbWhichApplyAndEditKerbRefuse) {
    const std::string gone = (m_kerbs / "Gone.krb").string();
    // The missing file is listed second and keeps base 200, though it has no kerbs to number.
    ListLibraries({m_a, gone});
    auto dialog = Open(-1, 0);
    CTreeCtrl& tree = dialog->Tree();
    EXPECT_EQ(Entries(tree), (std::vector<std::string>{m_a + "=100", "  Barrier=100", "  Mountable=101",
                                                       gone + "=200", "  <File missing, or Empty>=-1"}));
    HTREEITEM none = tree.GetChildItem(Library(tree, gone));
    // Neither entry is a kerb. The library's own entry carries 100, the same number as its first
    // kerb Barrier, so the number alone cannot decide whether a kerb is selected.
    for (HTREEITEM item : {none, Library(tree, m_a)}) {
        tree.SelectItem(item);
        uiClearAnswers();
        dialog->OnOK();
        dialog->OnEditKerb();
        // One message from Apply and one from the editor command, counted afresh for each entry.
        EXPECT_EQ(Messages(), (std::vector<std::string>{kNoKerbChosen, kNoKerbChosen}));
        EXPECT_TRUE(dialog->IsWindowVisible());
        EXPECT_EQ(dialog->GetKerbIndex(), -1);
    }
    // Nothing committed yet: the caller's list and the design file stand.
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "200 " + gone}));
    dialog->DestroyWindow();
}

TEST_F(KerbSelectorTest, RemovingTheSecondOfThreeAndClosingListsTheFirstAndThird) {
    ListLibraries({m_a, m_b, m_c});
    auto dialog = Open(-1, 0);
    CTreeCtrl& tree = dialog->Tree();
    // A kerb's entry removes nothing, nor does No.
    tree.SelectItem(Kerb(tree, m_b, "Channel"));
    dialog->OnRemoveGroup();
    EXPECT_TRUE(Messages().empty());
    tree.SelectItem(Library(tree, m_b));
    // The question is answered No, and all three libraries stay in the working list.
    uiQueueAnswer(IDNO);
    dialog->OnRemoveGroup();
    EXPECT_EQ(dialog->WorkingList().Count(), 3);
    // Clears the record of the question answered No, so that the count of one below belongs to the
    // second question.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dialog->OnRemoveGroup();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Removed Kerb Group");
    EXPECT_EQ(uiModalRecords()[0].text, "Are you sure you want to delete the selected Kerb Group?");
    EXPECT_EQ(Library(tree, m_b), nullptr);
    EXPECT_EQ(dialog->WorkingList().Count(), 2);
    // The design file changes only on the commit.
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_b, "path3=" + m_c}));
    // The commit closes the gap in the file, where the third library moves from path3 to path2. In
    // memory it keeps base 300, so indexes of its kerbs hold until the list is read again.
    dialog->OnCloseButton();
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_c}));
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "300 " + m_c}));
    EXPECT_EQ(dialog->GetKerbIndex(), -1);
    EXPECT_EQ(dialog->GetKerbName(), "");
    // The rest of the design file is kept.
    EXPECT_EQ(dbfGetRoadDefaultInt("Other", "key", 0), 1);
    // Read again, the list is numbered anew.
    dbfReadKerbs(&m_groups);
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "200 " + m_c}));
}

TEST_F(KerbSelectorTest, RemovingEveryLibraryDisablesRemoveAndCloseEmptiesTheList) {
    ListLibraries({m_a});
    auto dialog = Open(-1, 0);
    CTreeCtrl& tree = dialog->Tree();
    tree.SelectItem(Library(tree, m_a));
    uiQueueAnswer(IDYES);
    dialog->OnRemoveGroup();
    // With no library left there is nothing to remove, so the button is disabled at once, before
    // any commit.
    EXPECT_FALSE(dialog->GetDlgItem(S::kRemoveGroup)->IsWindowEnabled());
    EXPECT_EQ(tree.GetCount(), 0u);
    dialog->OnCloseButton();
    EXPECT_TRUE(DesignPaths().empty());
    EXPECT_TRUE(Groups().empty());
}

TEST_F(KerbSelectorTest, LoadGroupAddsTheLibraryAndWritesItsPathAtOnce) {
    ListLibraries({m_a, m_b});
    auto dialog = Open(-1, 0);
    CTreeCtrl& tree = dialog->Tree();
    // Cancelled: nothing.
    uiQueueAnswer(IDCANCEL);
    dialog->OnLoadGroup();
    EXPECT_EQ(dialog->WorkingList().Count(), 2);
    uiClearAnswers();
    // The second argument is the file the queued answer picks in the file dialog.
    uiQueueAnswer(IDOK, m_d);
    dialog->OnLoadGroup();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    EXPECT_EQ(uiModalRecords()[0].caption, "Select Kerb Library");
    HTREEITEM library = Library(tree, m_d);
    ASSERT_NE(library, nullptr);
    // The listed bases are 100 and 200, so the new library gets 300 and its kerbs run from 300 to
    // 302.
    EXPECT_EQ(tree.GetItemData(library), 300u);
    EXPECT_NE(tree.GetItemState(library, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    std::vector<std::string> entries = Entries(tree);
    // The last four entries are the new library and its three kerbs.
    EXPECT_EQ(std::vector<std::string>(entries.end() - 4, entries.end()),
              (std::vector<std::string>{m_d + "=300", "  Flush=300", "  Dropped=301", "  Edge Beam=302"}));
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_b, "path3=" + m_d}));
    // The same file again: refused, the tree as it was.
    uiClearAnswers();
    uiQueueAnswer(IDOK, m_a);
    dialog->OnLoadGroup();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Kerb Selector: Selected kerb Libtrary already exists in the tree"}));
    EXPECT_EQ(Entries(tree), entries);
    EXPECT_EQ(dialog->WorkingList().Count(), 3);
    // Escape: the caller's list stays, the path written stays in the design file.
    dialog->OnCancel();
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "200 " + m_b}));
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_b, "path3=" + m_d}));
}

TEST_F(KerbSelectorTest, ALibraryLoadedAfterARemovalTakesNoListedBaseOrPath) {
    ListLibraries({m_a, m_b, m_c});
    auto dialog = Open(-1, 0);
    CTreeCtrl& tree = dialog->Tree();
    tree.SelectItem(Library(tree, m_b));
    uiQueueAnswer(IDYES);
    dialog->OnRemoveGroup();
    uiQueueAnswer(IDOK, m_d);
    // Two libraries remain at this point, with bases 100 and 300. Numbering by count would give
    // 300 a second time, and two kerbs would share an index.
    dialog->OnLoadGroup();
    // 300 is still the third library's: its kerbs keep their indexes.
    EXPECT_EQ(tree.GetItemData(Library(tree, m_c)), 300u);
    EXPECT_EQ(tree.GetItemData(Library(tree, m_d)), 400u);
    // The third library's path is not overwritten, so Escape loses it not.
    EXPECT_EQ(DesignPaths(),
              (std::vector<std::string>{"path1=" + m_a, "path2=" + m_b, "path3=" + m_c, "path4=" + m_d}));
    // Removing the loaded one takes it, not the third.
    tree.SelectItem(Library(tree, m_d));
    uiQueueAnswer(IDYES);
    dialog->OnRemoveGroup();
    EXPECT_NE(Library(tree, m_c), nullptr);
    EXPECT_EQ(Library(tree, m_d), nullptr);
    // Loaded once more, the library finds 100 and 300 taken and gets 400 again.
    uiQueueAnswer(IDOK, m_d);
    dialog->OnLoadGroup();
    dialog->OnCloseButton();
    // The commit numbers the paths without gaps, so the loaded library ends at path3 while its
    // base stays 400.
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_c, "path3=" + m_d}));
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "300 " + m_c, "400 " + m_d}));
}

TEST_F(KerbSelectorTest, ChangePathSwitchesTheLibraryKeepingItsBase) {
    ListLibraries({m_a, m_b});
    auto dialog = Open(-1, 0);
    CTreeCtrl& tree = dialog->Tree();
    // A kerb's entry: no file asked for.
    tree.SelectItem(Kerb(tree, m_b, "Channel"));
    // Only a library's entry has a path to change, so on a kerb the command returns without
    // opening a window.
    dialog->OnChangePath();
    EXPECT_TRUE(uiModalRecords().empty());
    // A file that is not there: the library stays.
    tree.SelectItem(Library(tree, m_b));
    // The file dialog is answered with OK, so the refusal comes from the check on the file and not
    // from a cancel.
    uiQueueAnswer(IDOK, (m_kerbs / "Nowhere.krb").string());
    dialog->OnChangePath();
    EXPECT_NE(Library(tree, m_b), nullptr);
    tree.SelectItem(Library(tree, m_b));
    uiQueueAnswer(IDOK, m_d);
    dialog->OnChangePath();
    // The base 200 passes to the new file, whose kerbs are numbered from it. Index 201 meant
    // Barrier before and means Dropped now.
    EXPECT_EQ(Entries(tree), (std::vector<std::string>{m_a + "=100", "  Barrier=100", "  Mountable=101", m_d + "=200",
                                                       "  Flush=200", "  Dropped=201", "  Edge Beam=202"}));
    // A changed path reaches the design file with the commit, not at once as a loaded one does.
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_b}));
    dialog->OnCloseButton();
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_a, "path2=" + m_d}));
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "200 " + m_d}));
}

TEST_F(KerbSelectorTest, EditKerbOpensTheEditorOnTheKerbAndShowsWhatItSaved) {
    ListLibraries({m_a, m_b});
    auto dialog = Open(100, 0);
    CTreeCtrl& tree = dialog->Tree();
    tree.SelectItem(Kerb(tree, m_b, "Channel"));
    // Left without OK: the tree stands as it was.
    HTREEITEM before = tree.GetSelectedItem();
    // The editor is cancelled without a change, and the selected entry's handle must still be the
    // same one afterwards.
    uiQueueAnswer(IDCANCEL);
    dialog->OnEditKerb();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Kerb Editor");
    EXPECT_EQ(tree.GetSelectedItem(), before);
    // The kerb renamed in the editor and saved on its Close.
    uiClearAnswers();
    // Answers are used in the order queued: the editor, whose button 1959 is pressed, then the
    // window in which the new name is typed, then the question about saving.
    uiQueueAnswer(IDOK, "press 1959");
    uiQueueAnswer(IDOK, "type 1901 Kerbside");
    uiQueueAnswer(IDYES);  // saved
    dialog->OnEditKerb();
    EXPECT_EQ(Entries(tree), (std::vector<std::string>{m_a + "=100", "  Barrier=100", "  Mountable=101", m_b + "=200",
                                                       "  Kerbside=200", "  Barrier=201"}));
    // The kerb edited stays selected.
    EXPECT_EQ(tree.GetSelectedItem(), Kerb(tree, m_b, "Kerbside"));
    // A new group reads the library again, which shows that the name was saved to the file and not
    // only put in the tree.
    EXPECT_EQ(CKerbGroup(m_b.c_str(), 200).GetKerbName(200), "Kerbside");
    dialog->DestroyWindow();
}

TEST_F(KerbSelectorTest, KerbPathsShowsThePathsModeAndCloseCommits) {
    ListLibraries({m_a, m_b});
    auto dialog = Open(100, 1);
    std::string caption;
    dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Kerb Group Paths");
    EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
    // Nor does Enter apply the kerb selected.
    dialog->OnOK();
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(dialog->GetKerbIndex(), -1);
    EXPECT_EQ(Groups(), (std::vector<std::string>{"100 " + m_a, "200 " + m_b}));
    dialog->DestroyWindow();
    // The dialog is gone before the command below opens one of its own.
    dialog.reset();

    // The command on the road's own list: Close writes it whole.
    dbfSetRoadDefault("KerbFiles", "path5", "stale.krb");
    // The steps are separated by semicolons: select the first library, press Remove, press Close.
    // The IDYES queued next answers the question that Remove asks.
    uiQueueAnswer(0, "select 1882 " + m_a + "; press 1884; press 1531");
    uiQueueAnswer(IDYES);
    roadKerbPaths();
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_b}));
    // Apply is no way out in this mode; Escape commits nothing.
    uiClearAnswers();
    // Button 1 is IDOK. Pressing it must leave the dialog open without a message, and the queued
    // IDCANCEL then ends it.
    uiQueueAnswer(IDCANCEL, "select 1882 Channel; press 1");
    roadKerbPaths();
    EXPECT_EQ(DesignPaths(), (std::vector<std::string>{"path1=" + m_b}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(KerbSelectorTest, HelpOpensEachDialogsTopic) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    // The topic pages are created under the program folder so that help has a file to open for
    // each dialog.
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Kerb_Selector_Dialog.htm") << "<html></html>";
    std::ofstream(pages / "Kerb_Settings_Dialog.htm") << "<html></html>";
    ListLibraries({m_a});
    // F1 is pressed while the dialog is up, and IDCANCEL then closes it.
    uiQueueAnswer(IDCANCEL, "key 1882 F1");
    std::string name;
    DisplayKerbSelectorDlg(&m_groups, -1, name, nullptr, 0);
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Kerb_Selector_Dialog.htm");
    auto templ = std::make_unique<TEMPLATE>();
    templ->type = 1;
    // Clears the selector's records, so the first one found below comes from the settings dialog.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "key 1889 F1");
    CKerbSettingsDlg(&m_groups, templ.get(), nullptr).DoModal();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().kind, "Help");
    EXPECT_EQ(uiModalRecords().front().text, "Vazuv/Dialogs/Kerb_Settings_Dialog.htm");
}

// The kerb settings of a template under test.
class KerbSettingsTest : public KerbSelectorTest {
protected:
    // The base fixture has to write the libraries before they can be listed. The usual list gives
    // 100 Barrier, 101 Mountable, 200 Channel, 201 Barrier and 300 Semi Mountable, the indexes
    // used in the tests below.
    void SetUp() override {
        KerbSelectorTest::SetUp();
        ListLibraries({m_a, m_b, m_c});
        m_template = std::make_unique<TEMPLATE>();
    }
    // Fills the one shared template and returns it, so each call undoes what an earlier dialog
    // stored. An index of 0 means no kerb.
    TEMPLATE& Template(int type, int left, int right, int leftMedian, int rightMedian) {
        m_template->type = static_cast<std::int16_t>(type);
        m_template->leftKerb = left;
        m_template->rightKerb = right;
        m_template->leftMedianKerb = leftMedian;
        m_template->rightMedianKerb = rightMedian;
        return *m_template;
    }
    // The order is left shoulder, right shoulder, left median, right median. The expected lists
    // and the dialog's own Kerbs() follow it.
    std::vector<int> Kerbs() const {
        return {m_template->leftKerb, m_template->rightKerb, m_template->leftMedianKerb, m_template->rightMedianKerb};
    }
    static std::string Field(CWnd& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    std::unique_ptr<TEMPLATE> m_template;
};

TEST_F(KerbSettingsTest, ASingleTemplateShowsTheShouldersOnlyADualAllFour) {
    // Type 1 is a single carriageway and type 2 a dual one.
    for (int type : {1, 2}) {
        K dialog(&m_groups, &Template(type, 101, 0, 201, 300), m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        const bool dual = type == 2;
        // IsWindowVisible returns a BOOL, where any value but 0 means yes. Comparing it with FALSE
        // first makes it a bool that can be set against dual.
        EXPECT_EQ(dialog.GetDlgItem(K::kDualPictureControl)->IsWindowVisible() != FALSE, dual) << type;
        EXPECT_EQ(dialog.GetDlgItem(K::kSinglePictureControl)->IsWindowVisible() != FALSE, !dual) << type;
        for (int id : {K::kLeftMedian, K::kRightMedian, K::kLeftMedianButton, K::kRightMedianButton})
            EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible() != FALSE, dual) << type << " " << id;
        for (int id : {K::kLeftShoulder, K::kRightShoulder, K::kLeftShoulderButton, K::kRightShoulderButton})
            EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowVisible()) << type << " " << id;
        EXPECT_EQ(Field(dialog, K::kLeftShoulder), "Mountable");
        // Index 0 shows as an empty field, not as an error.
        EXPECT_EQ(Field(dialog, K::kRightShoulder), "");
        // The median fields are filled for both types; on a single carriageway they are merely
        // hidden.
        EXPECT_EQ(Field(dialog, K::kLeftMedian), "Barrier");
        EXPECT_EQ(Field(dialog, K::kRightMedian), "Semi Mountable");
        EXPECT_EQ(AskedToolTip(dialog, K::kLeftMedian), "Kerb for the left Median shoulder");
        EXPECT_EQ(AskedToolTip(dialog, K::kRightShoulderButton), "Select a kerb for the right shoulder");
        dialog.DestroyWindow();
    }
}

TEST_F(KerbSettingsTest, OkTakesTheNamesShown) {
    const struct {
        const char* name;
        int type;
        // The fields in the scripts are 1889 left shoulder, 1730 right shoulder, 1731 left median
        // and 1732 right median. A type step with nothing after the number empties the field.
        const char* script;
        std::vector<int> kerbs;  // after OK
    } cases[] = {
        {"as shown", 2, "", {101, 0, 201, 300}},
        {"a median emptied stores 0", 2, "type 1732 ", {101, 0, 201, 0}},
        // The current Barrier (the second library's) stays; typed anew it
        // is the earlier library's.
        {"a name of two libraries", 2, "type 1730 Barrier", {101, 100, 201, 300}},
        {"the second library's name", 2, "type 1889 Channel; type 1731 Mountable", {200, 0, 101, 300}},
        // Hidden on a single carriageway, the medians are neither read nor checked.
        {"single", 1, "type 1731 Nothing; type 1730 Semi Mountable", {101, 300, 201, 300}},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        // OK writes into the shared template, so every case sets it back to 101, 0, 201, 300
        // first.
        K dialog(&m_groups, &Template(c.type, 101, 0, 201, 300), nullptr);
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
        // In the single case the unknown name typed for the left median is ignored and 201 stays,
        // while the right shoulder takes 300 from Semi Mountable.
        EXPECT_EQ(Kerbs(), c.kerbs) << c.name;
        EXPECT_TRUE(Messages().empty()) << c.name;
    }
}

TEST_F(KerbSettingsTest, AMisspeltNameKeepsTheDialogOpenAndTheTemplate) {
    K dialog(&m_groups, &Template(2, 101, 0, 201, 300), nullptr);
    // Both names are unknown, but OK stops at the first, so a single warning is expected. The
    // dialog is then still open and uses up the IDCANCEL.
    uiQueueAnswer(IDOK, "type 1730 Barier; type 1731 Nowhere");
    uiQueueAnswer(IDOK);  // the warning
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The shoulders are checked first.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Kerb not found: Kerb Barier could not be found in the selected Kerb "
                                                    "Libraries. Please specify a valid kerb?"}));
    // Nothing is stored unless all the names pass, so the template keeps its four indexes.
    EXPECT_EQ(Kerbs(), (std::vector<int>{101, 0, 201, 300}));
}

TEST_F(KerbSettingsTest, TheSelectorsKerbFillsItsNameField) {
    K dialog(&m_groups, &Template(2, 101, 0, 201, 300), m_frame.get());
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    // Chosen: the field and the copy take it; the template waits for OK.
    uiQueueAnswer(IDOK, "select 1882 Channel");
    // The click goes through the dialog's own command handling. The selector runs modally inside
    // this call, which is why its answer is queued beforehand.
    dialog.SendMessage(WM_COMMAND, MAKELONG(K::kRightShoulderButton, BN_CLICKED), 0);
    EXPECT_EQ(Field(dialog, K::kRightShoulder), "Channel");
    // The dialog holds its own copy of the indexes; entry 1 is the right shoulder, and 200 is
    // Channel.
    EXPECT_EQ(dialog.Kerbs()[1], 200);
    EXPECT_EQ(m_template->rightKerb, 0);
    // Left with Close or Escape: the field keeps its kerb.
    for (const char* script : {"press 1531", ""}) {
        // Close ends the selector by its own button, so its answer is 0; the empty script stands
        // for Escape. Close commits the libraries but hands back index -1, which must not be
        // stored as the field's kerb.
        uiQueueAnswer(*script ? 0 : IDCANCEL, script);
        dialog.SendMessage(WM_COMMAND, MAKELONG(K::kLeftMedianButton, BN_CLICKED), 0);
        EXPECT_EQ(Field(dialog, K::kLeftMedian), "Barrier") << script;
        EXPECT_EQ(dialog.Kerbs()[2], 201) << script;
    }
    // The selector opened on the field's kerb: Apply at once gives it back.
    uiQueueAnswer(IDOK);
    dialog.SendMessage(WM_COMMAND, MAKELONG(K::kLeftShoulderButton, BN_CLICKED), 0);
    EXPECT_EQ(Field(dialog, K::kLeftShoulder), "Mountable");
    dialog.OnOK();
    // Only the right shoulder differs from the start, 0 having become 200. The index copied from
    // the selector reaches the template with this OK.
    EXPECT_EQ(Kerbs(), (std::vector<int>{101, 200, 201, 300}));
}

TEST_F(KerbSettingsTest, Picture) {
    for (int type : {2, 1}) {
        K dialog(&m_groups, &Template(type, 101, 200, 201, 300), m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        // Gives messages still waiting, such as paints, a turn before the picture is taken. The
        // fixed number of rounds keeps the wait bounded.
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        tKeepPicture(dialog, type == 2 ? "kerb_settings.png" : "kerb_settings_single.png");
        dialog.DestroyWindow();
    }
}

}  // namespace kerb_selector_test
