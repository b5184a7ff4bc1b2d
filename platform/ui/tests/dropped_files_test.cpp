// Files dropped from the desktop on a window that accepts them, and on one
// that does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <string>
#include <vector>

#include "platform/ui/dropped_files.h"
#include "window_impl.h"

namespace {

// Keeps what each WM_DROPFILES told: the files and the drop point.
class DropTarget : public CWnd {
public:
    // A visible popup without a parent, 200 by 100, so the points the test drops at fall inside
    // it.
    DropTarget() { Create(nullptr, "target", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DROPFILES) {
            auto* drop = reinterpret_cast<HDROP>(wParam);
            // The index 0xFFFFFFFF asks for the number of files instead of a path.
            const UINT count = DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0);
            for (UINT i = 0; i < count; ++i) {
                // With no buffer the call returns the length without the terminating null. For
                // "/tmp/one.drg" that is 12, and the second call is told 13, so the terminator
                // lands on the one the string already has.
                std::string path(DragQueryFile(drop, i, nullptr, 0), '\0');
                char cut[6];
                DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
                // The return value is the number of characters copied, so it gives the length of
                // the shortened path.
                lastCut = std::string(cut, DragQueryFile(drop, i, cut, sizeof cut));
                files.push_back(path);
            }
            // An index equal to the count is one past the last file and must give 0. The member
            // starts at 99 so that an untouched value cannot pass for that answer.
            beyond = DragQueryFile(drop, count, nullptr, 0);
            inClient = DragQueryPoint(drop, &point);
            ++drops;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Drags the paths over the window and drops them at the point of the window's frame widget.
    bool Drop(const std::vector<std::string>& paths, QPoint at) {
        QMimeData data;
        QList<QUrl> urls;
        // Paths starting with "http" become web addresses, all others local file URLs, so one
        // helper can build both kinds of drop.
        for (const std::string& p : paths)
            urls.push_back(p.rfind("http", 0) == 0 ? QUrl(QString::fromStdString(p))
                                                   : QUrl::fromLocalFile(QString::fromStdString(p)));
        data.setUrls(urls);
        QWidget* widget = Data().widget;
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        // The drop is sent whatever the answer to the drag was, and the result is true only when
        // both events were accepted.
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        return enter.isAccepted() && drop.isAccepted();
    }
    std::vector<std::string> files;
    std::string lastCut;
    UINT beyond = 99;
    POINT point{};
    BOOL inClient = FALSE;
    int drops = 0;
};

TEST(DroppedFiles, OnlyAWindowThatAcceptsFilesHearsOfThemAndReadsTheirPathsAndPoint) {
    // One window is used throughout, so drops is a running count: it must stay at 1 after the
    // single accepted drop.
    DropTarget target;
    EXPECT_FALSE(target.Drop({"/tmp/one.drg"}, QPoint(10, 10)));
    EXPECT_EQ(target.drops, 0);

    DragAcceptFiles(target.m_hWnd, TRUE);
    EXPECT_NE(target.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
    EXPECT_TRUE(target.Drop({"/tmp/one.drg", "/tmp/second.dxf"}, QPoint(30, 20)));
    ASSERT_EQ(target.drops, 1);
    EXPECT_EQ(target.files, (std::vector<std::string>{"/tmp/one.drg", "/tmp/second.dxf"}));
    EXPECT_EQ(target.lastCut, "/tmp/");  // a buffer of six takes five characters
    EXPECT_EQ(target.beyond, 0u);
    // The drop point was given in the widget's coordinates, but the message reports it in client
    // coordinates. Going through the screen allows for any offset between the two.
    const QPoint global = target.Data().widget->mapToGlobal(QPoint(30, 20));
    POINT client{global.x(), global.y()};
    target.ScreenToClient(&client);
    EXPECT_EQ(target.point.x, client.x);
    EXPECT_EQ(target.point.y, client.y);
    EXPECT_TRUE(target.inClient);

    // Nothing but addresses of the web: no file to hand over.
    EXPECT_FALSE(target.Drop({"http://example.org/a.drg"}, QPoint(30, 20)));
    EXPECT_EQ(target.drops, 1);

    DragAcceptFiles(target.m_hWnd, FALSE);
    // Withdrawing acceptance has to clear the style bit as well as stop the messages.
    EXPECT_EQ(target.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
    EXPECT_FALSE(target.Drop({"/tmp/one.drg"}, QPoint(10, 10)));
    EXPECT_EQ(target.drops, 1);
}

}  // namespace
