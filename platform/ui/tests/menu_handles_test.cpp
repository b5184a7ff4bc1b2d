/*
 * Checks the menu layer below the windows: reading and changing items by position or by command,
 * and who owns a menu handle at each moment. Bar builds a small menu tree and keeps the raw
 * handles of two pop-ups, so that the tests can ask after a deletion whether those menus still
 * exist. CMenu objects and handles are tested together, since attaching, detaching, removing and
 * destroying each change which side holds the menu.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/popup_menu.h"

namespace {

// A bar with "&File" (Open 101, separator, Exit 102) and "&View" holding a
// "&Zoom" pop-up (In 201).
struct Bar {
    // The order matters: a handle is read or taken from its object at the latest by Detach, which
    // leaves the object empty.
    Bar() {
        bar.CreateMenu();
        CMenu file, view, zoom;
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, 101, "&Open\tCtrl+O");
        file.AppendMenu(MF_SEPARATOR);
        file.AppendMenu(MF_STRING | MF_GRAYED, 102, "E&xit");
        zoom.CreatePopupMenu();
        zoom.AppendMenu(MF_STRING, 201, "&In");
        view.CreatePopupMenu();
        // Appended while zoom still holds the handle, then detached on the next line, so that the
        // bar's tree alone is left to destroy it.
        view.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(zoom.GetSafeHmenu()), "&Zoom");
        zoomHandle = zoom.Detach();
        fileHandle = file.GetSafeHmenu();
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(view.Detach()), "&View");
    }
    CMenu bar;
    HMENU fileHandle = nullptr;
    HMENU zoomHandle = nullptr;
};

// The flags decide whether item is a position or a command.
std::string StringOf(const CMenu& menu, UINT item, UINT flags) {
    std::string text;
    menu.GetMenuString(item, text, flags);
    return text;
}

}  // namespace

TEST(MenuHandles, ItemsAreReadByPositionOrByCommandThroughSubMenus) {
    Bar b;
    EXPECT_EQ(b.bar.GetMenuItemCount(), 2);
    EXPECT_EQ(b.bar.GetMenuItemID(0), static_cast<UINT>(-1));  // a pop-up
    CMenu* file = b.bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // The handle and the sub-menu lookup lead to one and the same object.
    EXPECT_EQ(file->GetSafeHmenu(), b.fileHandle);
    EXPECT_EQ(CMenu::FromHandle(b.fileHandle), file);
    EXPECT_EQ(file->GetMenuItemID(0), 101u);
    EXPECT_EQ(file->GetMenuItemID(1), 0u);  // the separator
    // A position past the end gives the same -1 as a pop-up, so the value alone does not tell the
    // two apart.
    EXPECT_EQ(file->GetMenuItemID(7), static_cast<UINT>(-1));
    EXPECT_EQ(StringOf(b.bar, 0, MF_BYPOSITION), "&File");
    EXPECT_EQ(StringOf(b.bar, 201, MF_BYCOMMAND), "&In");  // found in View > Zoom
    EXPECT_EQ(StringOf(*file, 101, MF_BYCOMMAND), "&Open\tCtrl+O");
    // Room for three characters and the terminator: "&Open" is cut to "&Op", and the result 3
    // leaves the terminator out.
    char shortText[4];
    EXPECT_EQ(file->GetMenuString(101, shortText, sizeof shortText, MF_BYCOMMAND), 3);
    EXPECT_STREQ(shortText, "&Op");
    EXPECT_EQ(file->GetMenuString(999, shortText, sizeof shortText, MF_BYCOMMAND), 0);
}

TEST(MenuHandles, CheckAndEnableReturnThePreviousStateOrMinusOne) {
    Bar b;
    // The result is the state before the call, so the second call reports the check mark that the
    // first one set.
    EXPECT_EQ(b.bar.CheckMenuItem(201, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(b.bar.CheckMenuItem(201, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(b.bar.EnableMenuItem(102, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(b.bar.GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // -1 stands for an item not found, which keeps it apart from MF_UNCHECKED, whose value is 0.
    EXPECT_EQ(b.bar.CheckMenuItem(999, MF_CHECKED), static_cast<UINT>(-1));
    EXPECT_EQ(b.bar.EnableMenuItem(999, MF_GRAYED), static_cast<UINT>(-1));
}

TEST(MenuHandles, DeleteDestroysAPopUpAndRemoveLeavesIt) {
    Bar b;
    CMenu* view = b.bar.GetSubMenu(1);
    // Takes the pop-up's item out of "&View" but leaves the pop-up itself alive.
    ASSERT_TRUE(view->RemoveMenu(0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(b.zoomHandle));  // the caller's now
    EXPECT_EQ(view->GetMenuItemCount(), 0);
    EXPECT_TRUE(DestroyMenu(b.zoomHandle));
    EXPECT_FALSE(IsMenu(b.zoomHandle));

    EXPECT_TRUE(b.bar.DeleteMenu(101, MF_BYCOMMAND));  // an item of a sub-menu, by command
    // Three items less one; the separator and "E&xit" remain.
    EXPECT_EQ(b.bar.GetSubMenu(0)->GetMenuItemCount(), 2);
    // By position 0 on the bar this is the whole "&File" pop-up, and its handle dies with the
    // item.
    EXPECT_TRUE(b.bar.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(b.fileHandle));
    EXPECT_EQ(CMenu::FromHandle(b.fileHandle), nullptr);
    EXPECT_FALSE(b.bar.DeleteMenu(5, MF_BYPOSITION));
}

TEST(MenuHandles, DestroyingAMenuDestroysItsSubMenusAndLeavesItsObjectEmpty) {
    // Kept outside the block, so that the handles can still be asked about once Bar is gone.
    HMENU fileHandle = nullptr;
    HMENU zoomHandle = nullptr;
    {
        Bar b;
        fileHandle = b.fileHandle;
        zoomHandle = b.zoomHandle;
        const HMENU bar = b.bar.GetSafeHmenu();
        // Destroys through the raw handle, not through the object. The object still learns of it
        // and becomes empty, so its own DestroyMenu has nothing left to do and returns FALSE.
        EXPECT_TRUE(DestroyMenu(bar));
        EXPECT_EQ(b.bar.GetSafeHmenu(), nullptr);
        EXPECT_FALSE(b.bar.DestroyMenu());
        EXPECT_EQ(CMenu::FromHandle(fileHandle), nullptr);
    }
    EXPECT_FALSE(IsMenu(fileHandle));
    EXPECT_FALSE(IsMenu(zoomHandle));
}

TEST(MenuHandles, AttachTakesALiveMenuOnceAndDetachGivesItBack) {
    CMenu owner;
    ASSERT_TRUE(owner.CreatePopupMenu());
    EXPECT_FALSE(owner.CreatePopupMenu());  // it has one already
    CMenu other;
    EXPECT_FALSE(other.Attach(owner.GetSafeHmenu()));  // attached to owner already
    // The menu stays alive without an object, so another object can attach to it.
    const HMENU handle = owner.Detach();
    EXPECT_TRUE(other.Attach(handle));
    EXPECT_EQ(CMenu::FromHandle(handle), &other);
    EXPECT_FALSE(owner.Attach(reinterpret_cast<HMENU>(0x7)));  // no menu
    // A menu cannot be its own pop-up; the tree would have no end.
    EXPECT_FALSE(other.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(handle), "itself"));
}

// A menu known only by its handle still has the layer's object for it when
// the program ends through exit(): the end is clean, not a crash.
TEST(MenuHandles, AProgramEndingWithAMenuKnownByItsHandleEndsCleanly) {
    // In this style the child process starts the test program anew and runs this test alone, so
    // the exit is that of a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CMenu owner;
            owner.CreatePopupMenu();
            owner.AppendMenu(MF_STRING, 101, "&Open");
            const HMENU handle = owner.Detach();
            CMenu::FromHandle(handle)->AppendMenu(MF_STRING, 102, "E&xit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
