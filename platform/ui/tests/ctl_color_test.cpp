/*
 * Checks that a dialog's OnCtlColor decides how its child controls are painted, first for a static
 * and then for an edit field. Each dialog class answers for the control kFieldId and hands other
 * requests to CDialog, so the second control in each table serves as the uncoloured comparison.
 * The tests create the dialog modeless, pump events, grab the control's widget into an image and
 * read pixels, because the chosen colours show only in what is painted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/dialog.h"
#include "window_impl.h"

namespace {

constexpr int kFieldId = 1005;

// A dialog that draws its field's text on yellow over a light-grey area.
class ColouredDialog : public CDialog {
public:
    explicit ColouredDialog(const DlgTemplate& table) : CDialog(table) {}
    // The answer has two parts: the mode and colour set on dc apply behind the text, and the
    // returned brush fills the rest of the control.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override {
        // The null test stands before GetDlgCtrlID, which is called through wnd.
        if (ctlColor != CTLCOLOR_STATIC || wnd == nullptr || wnd->GetDlgCtrlID() != kFieldId) {
            return CDialog::OnCtlColor(dc, wnd, ctlColor);
        }
        dc->SetBkMode(OPAQUE);
        dc->SetBkColor(RGB(255, 255, 0));
        return GetStockBrush(LTGRAY_BRUSH);
    }
};

TEST(ControlColours, AStaticIsDrawnInTheColoursItsParentChooses) {
    const DlgTemplate table{0,
                            "Colours",
                            {{kFieldId, DlgKind::Static, "Command:", nullptr, 1, 1, 200, 10},
                             {1006, DlgKind::Static, "Plain", nullptr, 1, 14, 200, 10}},
                            210,
                            30};
    ColouredDialog dialog(table);
    ASSERT_TRUE(dialog.Create(nullptr));
    QApplication::processEvents();
    // The field is 200 units wide, far more than its text needs, so a pixel near the right edge at
    // mid-height shows the brush and not the text background.
    const QImage field = dialog.GetDlgItem(kFieldId)->Data().widget->grab().toImage();
    // Behind the text yellow, the rest of the field light grey.
    EXPECT_EQ(field.pixelColor(field.width() - 2, field.height() / 2), QColor(192, 192, 192));
    // Where the text starts depends on the font, so the left half of the middle row is searched.
    // One exact yellow pixel between the glyph strokes is enough.
    bool yellow = false;
    for (int x = 0; x < field.width() / 2 && !yellow; ++x) {
        yellow = field.pixelColor(x, field.height() / 2) == QColor(255, 255, 0);
    }
    EXPECT_TRUE(yellow);
    // A static the parent leaves alone keeps its own look.
    const QImage plain = dialog.GetDlgItem(1006)->Data().widget->grab().toImage();
    EXPECT_NE(plain.pixelColor(plain.width() - 2, plain.height() / 2), QColor(192, 192, 192));
    dialog.DestroyWindow();
}

// A dialog that gives its first field a red ground and blue text.
class ColouredFieldDialog : public CDialog {
public:
    explicit ColouredFieldDialog(const DlgTemplate& table) : CDialog(table) {}
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override {
        if (ctlColor != CTLCOLOR_EDIT || wnd == nullptr || wnd->GetDlgCtrlID() != kFieldId) {
            return CDialog::OnCtlColor(dc, wnd, ctlColor);
        }
        dc->SetTextColor(RGB(0, 0, 255));
        // The handler can run once per paint, so the brush made by an earlier call is released
        // before the member takes a new one.
        m_red.DeleteObject();
        m_red.CreateSolidBrush(RGB(255, 0, 0));
        return &m_red;
    }

private:
    // A member and not a local, because OnCtlColor returns its address and the brush is used after
    // the handler has returned.
    CBrush m_red;
};

TEST(ControlColours, AnEditFieldIsDrawnInTheColoursItsParentChooses) {
    const DlgTemplate table{0,
                            "Colours",
                            {{kFieldId, DlgKind::Edit, "12", nullptr, 1, 1, 60, 12},
                             {1006, DlgKind::Edit, "34", nullptr, 1, 16, 60, 12}},
                            70,
                            30};
    ColouredFieldDialog dialog(table);
    ASSERT_TRUE(dialog.Create(nullptr));
    QApplication::processEvents();
    QWidget* field = dialog.GetDlgItem(kFieldId)->Data().widget;
    field->grab();  // the first paint asks the parent
    const QImage coloured = field->grab().toImage();
    EXPECT_EQ(coloured.pixelColor(coloured.width() - 4, coloured.height() / 2), QColor(255, 0, 0));
    bool blue = false;
    for (int x = 0; x < coloured.width() / 2 && !blue; ++x) {
        for (int y = 0; y < coloured.height() && !blue; ++y) {
            // Glyph edges may be blended with the red ground, so near-blue counts too. The ground
            // itself, (255, 0, 0), fails both conditions.
            blue = coloured.pixelColor(x, y).blue() > 200 && coloured.pixelColor(x, y).red() < 100;
        }
    }
    EXPECT_TRUE(blue);
    const QImage plain = dialog.GetDlgItem(1006)->Data().widget->grab().toImage();
    EXPECT_NE(plain.pixelColor(plain.width() - 4, plain.height() / 2), QColor(255, 0, 0));
    dialog.DestroyWindow();
}

}  // namespace
