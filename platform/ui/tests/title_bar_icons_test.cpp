// The title-bar icons every MDI sub-window asks for as it is made: the
// style's own pictures, made once and shared by every window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "window_impl.h"

namespace {

// CreateNewChild is given a runtime class and not an object, so the child class needs a factory
// function and a CRuntimeClass that points to it.
class TitleBarChild : public CMDIChildWnd {
public:
    static CWnd* CreateObject() { return new TitleBarChild; }
    static inline const CRuntimeClass kClass{"TitleBarChild", &TitleBarChild::CreateObject};
};

// QIcon has no comparison of its own, so icons are compared as images rendered at one fixed size.
QImage Picture(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage();
}

TEST(TitleBarIcons, AreTheStylesOwnPicturesMadeOnce) {
    CMDIFrameWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}, nullptr, 0));
    QStyle* style = QApplication::style();
    // A separate Fusion style supplies the reference pictures. The factory hands ownership to the
    // caller, hence the unique_ptr.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    ASSERT_NE(plain, nullptr);
    const QStyle::StandardPixmap kinds[] = {
        QStyle::SP_TitleBarMenuButton,  QStyle::SP_TitleBarMinButton,   QStyle::SP_TitleBarMaxButton,
        QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarShadeButton,
        QStyle::SP_TitleBarUnshadeButton, QStyle::SP_TitleBarContextHelpButton,
    };
    for (QStyle::StandardPixmap kind : kinds) {
        const QIcon first = style->standardIcon(kind);
        // Copies of one icon share a cache key, while icons built separately get different ones.
        // Equal keys therefore show that the second request returned the stored icon and not a new
        // one that looks the same.
        EXPECT_EQ(style->standardIcon(kind).cacheKey(), first.cacheKey()) << kind;
        // Keeping one icon must not alter it: its pixels have to match what an untouched style
        // makes.
        EXPECT_EQ(Picture(first), Picture(plain->standardIcon(kind))) << kind;
    }
    // Other icons are made as the style makes them.
    EXPECT_EQ(Picture(style->standardIcon(QStyle::SP_DirIcon)), Picture(plain->standardIcon(QStyle::SP_DirIcon)));
    main.DestroyWindow();
}

TEST(TitleBarIcons, EverySubWindowSharesThem) {
    CMDIFrameWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}, nullptr, 0));
    CMDIChildWnd* one = main.CreateNewChild(&TitleBarChild::kClass, 101);
    CMDIChildWnd* two = main.CreateNewChild(&TitleBarChild::kClass, 101);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // The frame and its children keep plain widgets; the cast gives null if the child's widget is
    // not an MDI sub-window, which the assertions below catch.
    auto* subOne = qobject_cast<QMdiSubWindow*>(one->Data().widget.data());
    auto* subTwo = qobject_cast<QMdiSubWindow*>(two->Data().widget.data());
    ASSERT_NE(subOne, nullptr);
    ASSERT_NE(subTwo, nullptr);
    const QList<QAction*> actionsOne = subOne->systemMenu()->actions();
    const QList<QAction*> actionsTwo = subTwo->systemMenu()->actions();
    // The loop uses one index for both lists, so they must be equally long.
    ASSERT_EQ(actionsOne.size(), actionsTwo.size());
    // Counts the actions compared, so that the test cannot pass merely because no action had an
    // icon.
    int shared = 0;
    for (qsizetype i = 0; i < actionsOne.size(); ++i) {
        // Separators and actions without a picture have nothing to share and are left out of the
        // count.
        if (actionsOne[i]->icon().isNull()) {
            continue;
        }
        EXPECT_EQ(actionsOne[i]->icon().cacheKey(), actionsTwo[i]->icon().cacheKey()) << i;
        ++shared;
    }
    // Restore, minimise, maximise and close.
    EXPECT_EQ(shared, 4);
    main.DestroyWindow();
}

}  // namespace
