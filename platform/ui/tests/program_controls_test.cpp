#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <vector>

#include "platform/ui/controls.h"
#include "window_impl.h"

namespace {

// A parent that notes the commands of its controls.
class Parent : public CWnd {
public:
    std::vector<WPARAM> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(wParam);
        return CWnd::OnCommand(wParam, lParam);
    }
};

class RefusingEdit : public CEdit {
public:
    int OnCreate(LPCREATESTRUCT) override { return -1; }
};

TEST(ProgramControls, MadeControlsAreChildrenOfTheirKindThatNotifyTheParent) {
    Parent parent;
    ASSERT_TRUE(parent.Create(nullptr, "Parent", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));

    CButton box;
    ASSERT_TRUE(box.Create("Load all layers", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, RECT{10, 10, 150, 30},
                           &parent, 2669));
    EXPECT_EQ(parent.GetDlgItem(2669), &box);
    std::string text;
    box.GetWindowText(text);
    EXPECT_EQ(text, "Load all layers");
    RECT placed;
    box.GetWindowRect(&placed);
    POINT origin{0, 0};
    parent.ClientToScreen(&origin);
    EXPECT_EQ(CRect(placed), CRect(origin.x + 10, origin.y + 10, origin.x + 150, origin.y + 30));
    auto* button = qobject_cast<QAbstractButton*>(box.Data().widget.data());
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_EQ(parent.commands, std::vector<WPARAM>{MAKELONG(2669, BN_CLICKED)});

    CEdit notes;
    ASSERT_TRUE(notes.Create(WS_CHILD | ES_MULTILINE | WS_DISABLED, RECT{10, 40, 150, 90}, &parent, 300));
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(notes.Data().widget.data()), nullptr);
    EXPECT_FALSE(notes.IsWindowVisible());
    EXPECT_FALSE(notes.IsWindowEnabled());

    EXPECT_TRUE(box.DestroyWindow());
    EXPECT_EQ(parent.GetDlgItem(2669), nullptr);

    RefusingEdit refused;
    EXPECT_FALSE(refused.Create(WS_CHILD | WS_VISIBLE, RECT{10, 100, 150, 120}, &parent, 301));
    EXPECT_EQ(parent.GetDlgItem(301), nullptr);
    EXPECT_EQ(refused.m_hWnd, nullptr);
}

}  // namespace
