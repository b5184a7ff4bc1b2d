/*
 * Turns Qt drag and drop events into WM_DROPFILES messages and answers the queries a handler makes
 * about them. DragAcceptFiles opts a window in, OfferDroppedFiles then accepts or ignores its drag
 * events, and on the drop itself it fills a drop record and dispatches its address as the handle.
 * The handler passes that handle to DragQueryFile and DragQueryPoint while the message is being
 * handled.
 */
#include "platform/ui/dropped_files.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "window_impl.h"

// What a drop handle stands for: the local files and where they were dropped.
struct HDROP__ {
    std::vector<std::string> files;
    POINT point{};
    bool inClient = false;
};

namespace tvui {

namespace {

// Keeps the order of the URLs and leaves out those that are not local files, such as web links.
std::vector<std::string> DroppedLocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data == nullptr || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

bool WindowAcceptsFiles(const CWnd& wnd) {
    return (wnd.GetExStyle() & WS_EX_ACCEPTFILES) != 0;
}

}  // namespace

// Returns false only for events of other types. A refused drag also returns true, because it has
// been dealt with by ignoring it.
bool OfferDroppedFiles(CWnd& wnd, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Qt derives its drag enter and drag move events from QDropEvent, so one cast serves all three
    // types.
    auto* drag = static_cast<QDropEvent*>(event);
    std::vector<std::string> files = DroppedLocalFiles(drag->mimeData());
    if (!WindowAcceptsFiles(wnd) || files.empty()) {
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    if (type != QEvent::Drop)
        return true;
    // The record lives on this stack frame, so the handle is valid only until Dispatch returns; a
    // handler must copy what it wants to keep.
    HDROP__ drop;
    drop.files = std::move(files);
    // The position is the frame widget's own; a handler reads client coordinates.
    const QPoint global = wnd.Data().widget->mapToGlobal(drag->position().toPoint());
    POINT at{global.x(), global.y()};
    wnd.ScreenToClient(&at);
    drop.point = at;
    RECT client{};
    wnd.GetClientRect(&client);
    // Right and bottom edges are exclusive: in a client area 200 wide, x = 199 is inside and x =
    // 200 is not.
    drop.inClient = at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom;
    Dispatch(wnd, event, WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0);
    return true;
}

}  // namespace tvui

void DragAcceptFiles(HWND window, BOOL accept) {
    CWnd* wnd = CWnd::FromHandle(window);
    if (wnd == nullptr || window == nullptr)
        return;
    CWnd::Impl& d = wnd->Data();
    // Both settings are needed: Qt sends drag events only to a widget that accepts drops, and
    // OfferDroppedFiles checks the style bit.
    d.exStyle = accept ? d.exStyle | WS_EX_ACCEPTFILES : d.exStyle & ~WS_EX_ACCEPTFILES;
    if (d.widget)
        d.widget->setAcceptDrops(accept != FALSE);
}

// Index 0xFFFFFFFF asks for the number of files. Without a buffer the result is the path length in
// bytes, excluding the terminator, so a caller needs that length plus one.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size) {
    if (drop == nullptr)
        return 0;
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(drop->files.size());
    if (index >= drop->files.size())
        return 0;
    const std::string& path = drop->files[index];
    if (file == nullptr || size == 0)
        return static_cast<UINT>(path.size());
    // One byte is reserved for the terminator: a 6-byte path and a size of 5 copy 4 bytes and
    // return 4.
    const std::size_t n = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(file, path.data(), n);
    file[n] = '\0';
    return static_cast<UINT>(n);
}

// The point is filled in even when the drop fell outside the client area; the return value tells
// which it was.
BOOL DragQueryPoint(HDROP drop, POINT* point) {
    if (drop == nullptr)
        return FALSE;
    if (point != nullptr)
        *point = drop->point;
    return drop->inClient ? TRUE : FALSE;
}
