// A drawing window's caption and its entry in the window list follow the
// drawing's file through Save As and Open; the main frame keeps its mode
// caption.
#include <string>

#include "cad/file/drawing_store.h"
#include "platform/ui/popup_menu.h"
#include "shell/child_frame.h"
#include "shell/ide_frame.h"
#include "shell_fixture.h"

namespace {

class DrawingCaptionTest : public ShellTest {
protected:
    // The base SetUp goes first, before the user file is written and the frame is used.
    void SetUp() override {
        ShellTest::SetUp();
        // The menu has a single popup, so "&Windows" is submenu 0, the one WindowListEntry reads.
        WriteUserFile("WIN.MEN",
                      "MAINMENU\nBEGIN\n POPUP \"&Windows\"\n BEGIN\n  MENUITEM \"&Cascade\", "
                      "{WINDOWCASCADE;}\n END\nEND\n");
        Frame().SetModeTitle("Orvanta");
    }
    static std::string Caption(CWnd& wnd) {
        std::string text;
        wnd.GetWindowText(text);
        return text;
    }
    // The window list's entry of the n-th child (from 0), as the menu shows it.
    std::string WindowListEntry(CMDIChildWnd* active, int n) {
        // LoadMenuFile takes a writable char pointer, hence the array instead of a literal.
        // Loading the menu on each call means the list is filled into a newly loaded menu, not one
        // left from an earlier check.
        char menu[260] = "WIN.MEN";
        EXPECT_EQ(Frame().LoadMenuFile(menu), 0);
        CChildFrame::UpdateWindowMenu(active);
        std::string text;
        // The lookup goes by command id, so "&Cascade" and whatever else stands before the list
        // does not shift it: n = 1 asks for AFX_IDM_FIRST_MDICHILD + 1, the entry "&2 test1.drg".
        Frame().GetMenu()->GetSubMenu(0)->GetMenuString(AFX_IDM_FIRST_MDICHILD + n, text, MF_BYCOMMAND);
        return text;
    }
};

TEST_F(DrawingCaptionTest, SaveAsAndOpenNameTheDrawingsOwnWindow) {
    CCADFrame* first = NewCadFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Caption(*first), "Untitled");
    const std::string stored = (m_folder / "test1.drg").string();
    // Storing returns 0 on success. The full path goes in, yet the caption shows the file name
    // without its folder.
    ASSERT_EQ(cadStoreDrawing(first->CadWindow().Engine(), stored, 0, 0, 0), 0);
    EXPECT_EQ(Caption(*first), "test1.drg");
    EXPECT_EQ(Caption(Frame()), "Terravane [Orvanta mode]");
    EXPECT_EQ(WindowListEntry(first, 0), "&1 test1.drg");

    // The same file is opened a second time, so both windows carry one caption and their list
    // entries differ only in the number. The call returns the CAD window; the caption belongs to
    // its parent frame.
    CCadWindow* opened = Frame().OpenDrawingWindow(2, stored.c_str());
    ASSERT_NE(opened, nullptr);
    CWnd* second = opened->GetParent();
    EXPECT_EQ(Caption(*second), "test1.drg");
    EXPECT_EQ(Caption(*first), "test1.drg");
    EXPECT_EQ(Caption(Frame()), "Terravane [Orvanta mode]");
    EXPECT_EQ(WindowListEntry(dynamic_cast<CMDIChildWnd*>(second), 1), "&2 test1.drg");
}

TEST_F(DrawingCaptionTest, TheDesignEnvironmentNamesTheDrawingItStoresAndReads) {
    auto* ide = dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
    ASSERT_NE(ide, nullptr);
    const std::string site = (m_folder / "site.drg").string();
    ASSERT_EQ(cadStoreDrawing(ide->CadWindow().Engine(), site, 0, 0, 0), 0);
    EXPECT_EQ(Caption(*ide), "site.drg");
    EXPECT_EQ(Caption(Frame()), "Terravane [Orvanta mode]");
    // Clearing brings the caption back to "Untitled", so the "site.drg" expected below must come
    // from the read and cannot be left over from the store.
    ide->CadWindow().ClearToNewDrawing(false);
    EXPECT_EQ(Caption(*ide), "Untitled");
    ASSERT_GE(ide->CadWindow().gsReadTevanProjectDrawing(site.c_str(), false, false), 0);
    EXPECT_EQ(Caption(*ide), "site.drg");
    EXPECT_EQ(WindowListEntry(ide, 0), "&1 site.drg");
}

}  // namespace
