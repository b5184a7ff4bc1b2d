/*
 * Exercises combo boxes that are built from one dialog template, wrapped by CComboBox and backed
 * by Qt widgets. A test creates its own dialog, reaches a control by its number, drives it with
 * calls, typed text or a key press, and checks the text, the items or the commands the dialog
 * recorded. The tests share only the constant template, so a style changed there reaches the tests
 * that use that control. The dialog has to be created before a control in it can be reached.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"
#include "window_impl.h"

namespace {

const DlgTemplate kCombos{700,
                          "Combos",
                          {
                              {701, DlgKind::ComboDropList, nullptr, nullptr, 0, 0, 0, 0, CBS_OWNERDRAWFIXED},
                              {702, DlgKind::ComboDropDown, nullptr},
                              {703, DlgKind::ComboDropDown, nullptr, nullptr, 0, 0, 0, 0, CBS_UPPERCASE},
                              {704, DlgKind::ComboDropList, nullptr, nullptr, 0, 0, 0, 0, CBS_SORT},
                          }};

// Paints each item in the colour its data holds and notes what it was asked.
class ColourCombo : public CComboBox {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override {
        // Copied by value, so the fields can still be read once the paint is over.
        asked.push_back(*item);
        // The colour comes from the item's data and not from its text, so a painted pixel shows
        // which item's data reached the call.
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, static_cast<COLORREF>(item->itemData));
    }
    std::vector<DRAWITEMSTRUCT> asked;
};

class Dialog : public CDialog {
public:
    Dialog() : CDialog(kCombos) {}
    std::vector<WPARAM> commands;
    // Noted before the base class sees it, so a command is on record whatever handling it leads
    // to.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(wParam);
        return CDialog::OnCommand(wParam, lParam);
    }
};

class NoDigitsEdit : public CEdit {
public:
    // A digit is dropped by not passing it to the base class, so it never reaches the text: "P1a2"
    // leaves "Pa".
    void OnChar(UINT c, UINT repeat, UINT flags) override {
        if (c < '0' || c > '9') {
            CEdit::OnChar(c, repeat, flags);
        }
    }
};

TEST(ComboBoxes, AnOwnerDrawnComboHasItsControlDrawItemsAndFace) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    ColourCombo colours;
    ASSERT_TRUE(colours.SubclassDlgItem(701, &dialog));
    // AddString returns the new item's index, which SetItemData needs. This combo is not sorted,
    // so red is 0 and blue is 1.
    colours.SetItemData(colours.AddString("red"), RGB(255, 0, 0));
    colours.SetItemData(colours.AddString("blue"), RGB(0, 0, 255));
    colours.SetCurSel(1);

    QWidget* widget = colours.Data().widget.data();
    // grab() paints the widget before it returns, so DrawItem has run by the next line without any
    // event loop.
    const QImage face = widget->grab().toImage();
    const QColor middle = face.pixelColor(face.width() / 3, face.height() / 2);
    EXPECT_EQ(middle, QColor(0, 0, 255)) << "the face shows the current item as the control drew it";
    ASSERT_FALSE(colours.asked.empty());
    EXPECT_EQ(colours.asked.back().CtlType, ODT_COMBOBOX);
    EXPECT_EQ(colours.asked.back().itemID, 1u);
    EXPECT_EQ(colours.asked.back().CtlID, 701u);

    colours.EnableWindow(FALSE);
    // Another grab is needed to have the item drawn again; only then does back() describe the
    // disabled state.
    widget->grab();
    EXPECT_TRUE(colours.asked.back().itemState & ODS_DISABLED);
    dialog.DestroyWindow();
}

TEST(ComboBoxes, DroppingDownTellsTheParentFirstAndKeepsTheListWide) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* names = static_cast<CComboBox*>(dialog.GetDlgItem(702));
    names->AddString("A");
    // The one item, "A", is far narrower than 333, so the list can only be that wide because of
    // this call.
    EXPECT_EQ(names->SetDroppedWidth(333), 333);
    auto* combo = static_cast<QComboBox*>(names->Data().widget.data());
    combo->showPopup();
    // The low word of the command is the control's number, the high word the notification. It has
    // to be there as soon as showPopup returns, since nothing is pumped in between.
    EXPECT_EQ(dialog.commands.back(), MAKELONG(702, CBN_DROPDOWN));
    EXPECT_GE(combo->view()->width(), 333);
    combo->hidePopup();
    dialog.DestroyWindow();
}

TEST(ComboBoxes, ItemDataOfNoItemIsTheErrorValue) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* names = static_cast<CComboBox*>(dialog.GetDlgItem(702));
    // The list is still empty, so nothing is selected. GetItemData returns an unsigned value,
    // hence the cast; an item whose data were this same number could not be told from an error.
    EXPECT_EQ(names->GetItemData(names->GetCurSel()), static_cast<DWORD>(CB_ERR));
    names->SetItemData(names->AddString("A"), 7);
    EXPECT_EQ(names->GetItemData(0), 7u);
    // With one item in the list, index 1 is the first one past the end.
    EXPECT_EQ(names->GetItemData(1), static_cast<DWORD>(CB_ERR));
    dialog.DestroyWindow();
}

TEST(ComboBoxes, AnAttachedEditSeesTheTextTypedIntoTheCombo) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    CComboBox names;
    ASSERT_TRUE(names.SubclassDlgItem(702, &dialog));
    NoDigitsEdit edit;
    // Attached before the typing, so that the characters pass through NoDigitsEdit::OnChar. The
    // edit has a number of its own, not the combo's 702.
    ASSERT_TRUE(names.AttachEdit(edit));
    EXPECT_EQ(edit.GetDlgCtrlID(), 1001);
    uiTypeText(&names, "P1a2");
    std::string text;
    names.GetWindowText(text);
    EXPECT_EQ(text, "Pa");

    CComboBox list;
    NoDigitsEdit other;
    ASSERT_TRUE(list.SubclassDlgItem(701, &dialog));
    EXPECT_FALSE(list.AttachEdit(other)) << "a drop list has no edit field";
    dialog.DestroyWindow();
}

TEST(ComboBoxes, AnUpperCaseComboTurnsTypedTextIntoUpperCase) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    CComboBox names;
    ASSERT_TRUE(names.SubclassDlgItem(703, &dialog));
    // The hyphen and the digit have no case and must come through as typed.
    uiTypeText(&names, "kerb-1a");
    std::string text;
    names.GetWindowText(text);
    EXPECT_EQ(text, "KERB-1A");

    CComboBox plain;
    ASSERT_TRUE(plain.SubclassDlgItem(702, &dialog));
    uiTypeText(&plain, "kerb");
    plain.GetWindowText(text);
    EXPECT_EQ(text, "kerb") << "without the style the text stays as typed";
    dialog.DestroyWindow();
}

// As on Windows, filling a drop-down combo's list leaves its field as it was.
TEST(ComboBoxes, FillingTheListLeavesTheFieldsText) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    CComboBox names;
    ASSERT_TRUE(names.SubclassDlgItem(702, &dialog));
    for (const char* shown : {"", "CIR"}) {
        names.ResetContent();
        // Set after the reset and before the items are added, so only the adding could change it.
        // A plain QComboBox makes the first item added to an empty list current, which would put
        // "ZOOM A" in the field.
        names.SetWindowText(shown);
        names.AddString("ZOOM A");
        names.InsertString(0, "LINE");
        std::string text;
        names.GetWindowText(text);
        EXPECT_EQ(text, shown);
    }
    dialog.DestroyWindow();
}

// A sorted list places what is added without regard to case, after the
// items it equals; an insertion at an index stays where it is put.
TEST(ComboBoxes, ASortedComboAddsInOrderAndAnUnsortedOneAtTheEnd) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create());
    CComboBox sorted, unsorted;
    ASSERT_TRUE(sorted.SubclassDlgItem(704, &dialog));
    ASSERT_TRUE(unsorted.SubclassDlgItem(702, &dialog));
    // After four additions the list is arial, ARIAL, Courier, Times: ARIAL equals arial and goes
    // behind it, at 1. Then zapf goes last, at 4, and the empty text first, at 0.
    const struct {
        const char* text;
        int sortedAt;
    } added[] = {{"Times", 0}, {"arial", 0}, {"Courier", 1}, {"ARIAL", 1}, {"zapf", 4}, {"", 0}};
    for (const auto& a : added) {
        EXPECT_EQ(sorted.AddString(a.text), a.sortedAt) << a.text;
        const int at = unsorted.AddString(a.text);
        EXPECT_EQ(at, unsorted.GetCount() - 1) << a.text;
    }
    // Sorting would have put it at 5, between Times and zapf.
    EXPECT_EQ(sorted.InsertString(1, "Wingdings"), 1);
    const char* order[] = {"", "Wingdings", "arial", "ARIAL", "Courier", "Times", "zapf"};
    ASSERT_EQ(sorted.GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        std::string text;
        sorted.GetLBText(i, text);
        EXPECT_EQ(text, order[i]) << i;
    }
    std::string first;
    unsorted.GetLBText(0, first);
    EXPECT_EQ(first, "Times");
    dialog.DestroyWindow();
}

// Enter in a drop-down combo's field is the dialog's OK, once, with the list as it was.
TEST(ComboBoxes, EnterInTheFieldIsTheDialogsOkAndAddsNothing) {
    const auto count = [](const std::vector<WPARAM>& commands, WPARAM command) {
        return std::count(commands.begin(), commands.end(), command);
    };
    // A text the list does not have, one equal to its only item, and none at all. Each round has a
    // new dialog, as OK may end the one it is sent to.
    for (const char* typed : {"CIR [0,0]", "LINE", ""}) {
        Dialog dialog;
        ASSERT_TRUE(dialog.Create());
        CComboBox names;
        ASSERT_TRUE(names.SubclassDlgItem(702, &dialog));
        names.AddString("LINE");
        uiTypeText(&names, typed);
        // Typing may send commands of its own; what is counted below must come from Enter alone.
        dialog.commands.clear();
        // Left to itself, an editable QComboBox answers Enter by adding an unknown text to its
        // list or by making the matching item current. The checks for CBN_SELCHANGE and for the
        // item count catch either.
        uiPressKey(&names, VK_RETURN, 0, '\r');
        EXPECT_EQ(count(dialog.commands, static_cast<WPARAM>(MAKELONG(IDOK, BN_CLICKED))), 1) << typed;
        EXPECT_EQ(count(dialog.commands, static_cast<WPARAM>(MAKELONG(702, CBN_SELCHANGE))), 0) << typed;
        EXPECT_EQ(names.GetCount(), 1) << typed;
        dialog.DestroyWindow();
    }
}

}  // namespace
