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
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override {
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
    const QImage field = dialog.GetDlgItem(kFieldId)->Data().widget->grab().toImage();
    // Behind the text yellow, the rest of the field light grey.
    EXPECT_EQ(field.pixelColor(field.width() - 2, field.height() / 2), QColor(192, 192, 192));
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

}  // namespace
