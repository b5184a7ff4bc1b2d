/*
 * Checks the empty-tree notice, the right-click handling and the font list by attaching the
 * controls to a dialog built from a small template. The notice is tested twice: by calling
 * OnEraseBkgnd with a recording device context and looking for the text call, then by painting to
 * an image and inspecting the pixels left by the erase. In both tests an item is then inserted,
 * after which the notice must be gone.
 */
#include "core/tree_controls.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"

namespace {

// The ids 200 and 201 are what the tests pass to SubclassDlgItem to attach a control object to the
// tree and the drop list.
const DlgTemplate kLists{
    510,
    "Lists",
    {
        {200, DlgKind::TreeView, nullptr, nullptr, 7, 7, 200, 90},
        {201, DlgKind::ComboDropList, nullptr, nullptr, 7, 100, 200, 80},
    },
    214,
    190,
};

struct TreeControls : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    CDialog dialog{kLists};
};

// rfind with position 0 can match at the start of the call alone, so text further along in a
// recorded call does not count.
bool Drew(const CRecordingDC& dc, const std::string& prefix) {
    for (const std::string& call : dc.GetCalls()) {
        if (call.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

TEST_F(TreeControls, EmptyTreeShowsTheNoticeAThirdOfTheWayDown) {
    CEmptyTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(200, &dialog));
    RECT client;
    tree.GetClientRect(&client);
    CRecordingDC dc(client.right, client.bottom);
    EXPECT_TRUE(tree.OnEraseBkgnd(&dc));
    // The rectangle is left, top, right, bottom: a client area 90 high would put the top at 30.
    const std::string expected = "DrawText(\"There are no strings to display.\",0," +
                                 std::to_string(client.bottom / 3) + "," + std::to_string(client.right) +
                                 "," + std::to_string(client.bottom) + ")";
    EXPECT_TRUE(Drew(dc, expected)) << expected;

    tree.InsertItem("String 1");
    // A second context is used because the first still holds the notice's call.
    CRecordingDC after(client.right, client.bottom);
    tree.OnEraseBkgnd(&after);
    EXPECT_FALSE(Drew(after, "DrawText"));
}

// Looks at what the tree's own erase drew, each time the layer paints the tree.
class ProbedTree : public CEmptyTreeCtrl {
public:
    int erased = 0;
    int firstInkedRow = -1;  // the topmost row not in the window colour
    BOOL OnEraseBkgnd(CDC* dc) override {
        // The base class erases first, so the scan sees its result before any item is drawn.
        // firstInkedRow stays -1 if each pixel has the window colour.
        const BOOL done = CEmptyTreeCtrl::OnEraseBkgnd(dc);
        ++erased;
        RECT client;
        GetClientRect(&client);
        firstInkedRow = -1;
        for (int y = 0; y < client.bottom && firstInkedRow < 0; ++y) {
            for (int x = 0; x < client.right; ++x) {
                if (dc->GetPixel(x, y) != GetSysColor(COLOR_WINDOW)) {
                    firstInkedRow = y;
                    break;
                }
            }
        }
        return done;
    }
};

TEST_F(TreeControls, PaintingTheTreeErasesThroughTheNotice) {
    ProbedTree tree;
    ASSERT_TRUE(tree.SubclassDlgItem(200, &dialog));
    // A name of this run's own: the temporary folder is shared with other runs and users.
    const std::string png = ::testing::TempDir() + "empty_tree_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(tree.SaveAsPng(png.c_str()));
    ASSERT_GT(tree.erased, 0) << "the layer sends the tree WM_ERASEBKGND";
    RECT client;
    tree.GetClientRect(&client);
    // Ink need not begin exactly at the top of the text rectangle, so a band of rows around a
    // third of the height is accepted.
    EXPECT_GE(tree.firstInkedRow, client.bottom / 3 - 2);
    EXPECT_LT(tree.firstInkedRow, client.bottom / 3 + 12);

    tree.InsertItem("String 1");
    tree.erased = 0;
    ASSERT_TRUE(tree.SaveAsPng(png.c_str()));
    EXPECT_GT(tree.erased, 0);
    EXPECT_EQ(tree.firstInkedRow, -1) << "with items the tree erases its own background";
    std::remove(png.c_str());
}

TEST_F(TreeControls, RightClicksStayWithTheTree) {
    CEmptyTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(200, &dialog));
    NMHDR click;
    click.code = NM_RCLICK;
    // Starting at -1 shows that the 0 checked below was written by the tree.
    LRESULT result = -1;
    EXPECT_TRUE(tree.OnChildNotify(WM_NOTIFY, 200, reinterpret_cast<LPARAM>(&click), &result));
    EXPECT_EQ(result, 0);
    click.code = NM_DBLCLK;
    EXPECT_FALSE(tree.OnChildNotify(WM_NOTIFY, 200, reinterpret_cast<LPARAM>(&click), &result));
}

TEST_F(TreeControls, FontListHoldsEachInstalledFamilyOnce) {
    CFontCombo fonts;
    ASSERT_TRUE(fonts.SubclassDlgItem(201, &dialog));
    ASSERT_GT(fonts.GetCount(), 0);
    std::set<std::string> seen;
    for (int i = 0; i < fonts.GetCount(); ++i) {
        std::string face;
        fonts.GetLBText(i, face);
        std::string folded;
        // Faces are folded to lower case, so two that differ in case alone count as a repeat. The
        // cast is needed because tolower is undefined for negative char values.
        for (char c : face)
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(folded).second) << face;
    }
    // DejaVu Sans covers Latin, Greek and Cyrillic: one entry all the same.
    EXPECT_EQ(seen.count("dejavu sans"), 1u);
}

}  // namespace
