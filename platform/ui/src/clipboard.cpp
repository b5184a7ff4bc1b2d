/*
 * Maps the Win32 sequence of open, empty, set and close onto Qt's clipboard. Opening only raises a
 * flag; emptying creates a fresh QMimeData in g_pending, the setters fill it, and closing hands it
 * to the desktop in one piece. Reads prefer the pending data, so a program sees what it has just
 * set. Registered format names stay for the life of the process.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <map>
#include <mutex>

#include "gdi_private.h"
#include "qt_app.h"

namespace {

bool g_open = false;
// New data is gathered while open and handed to the desktop on closing.
std::unique_ptr<QMimeData> g_pending;

std::map<UINT, std::string>& FormatNames() {
    static std::map<UINT, std::string> names;
    return names;
}

// The program's formats travel as MIME types named after the format.
QString MimeTypeOf(UINT format) {
    switch (format) {
        case CF_TEXT:
            return "text/plain";
        case CF_BITMAP:
            return "application/x-qt-image";
        case CF_ENHMETAFILE:
            return "image/svg+xml";
        case CF_METAFILEPICT:
            return "image/x-wmf";
        default:
            break;
    }
    // A format number that was not registered gives a null QString, which callers take as
    // unsupported.
    auto found = FormatNames().find(format);
    return found != FormatNames().end() ? "application/x-terravane-" + QString::fromStdString(found->second)
                                        : QString();
}

// Pending data wins even while it is empty: after EmptyClipboard no format is available until one
// is set.
const QMimeData* Current() {
    if (g_pending) {
        return g_pending.get();
    }
    tvui::EnsureApplication();
    return QGuiApplication::clipboard()->mimeData();
}

}  // namespace

BOOL OpenClipboard(HWND /*owner*/) {
    if (g_open) {
        return FALSE;  // another window has it open
    }
    g_open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!g_open) {
        return FALSE;
    }
    g_open = false;
    // Without an EmptyClipboard call nothing is pending, and the desktop's contents stay as they
    // were.
    if (g_pending) {
        tvui::EnsureApplication();
        // The clipboard takes ownership, hence release; g_pending is null again and reads go back
        // to the desktop.
        QGuiApplication::clipboard()->setMimeData(g_pending.release());
    }
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!g_open) {
        return FALSE;
    }
    g_pending = std::make_unique<QMimeData>();
    return TRUE;
}

UINT RegisterClipboardFormat(LPCSTR name) {
    if (name == nullptr || *name == '\0') {
        return 0;
    }
    for (const auto& [format, known] : FormatNames()) {
        if (known == name) {
            return format;
        }
    }
    // Names are not removed, so the map's size gives the next free number: the first name gets
    // 0xC000, the second 0xC001. After 16384 names the number would pass 0xFFFF and 0 is returned.
    const UINT format = 0xC000 + static_cast<UINT>(FormatNames().size());
    if (format > 0xFFFF) {
        return 0;
    }
    FormatNames().emplace(format, name);
    return format;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    const QString type = MimeTypeOf(format);
    const QMimeData* data = Current();
    return !type.isEmpty() && data != nullptr && data->hasFormat(type) ? TRUE : FALSE;
}

BOOL SetClipboardData(UINT format, const std::string& data) {
    const QString type = MimeTypeOf(format);
    if (!g_open || !g_pending || type.isEmpty()) {
        return FALSE;  // Windows also wants the clipboard opened and emptied first
    }
    if (format == CF_BITMAP) {
        return FALSE;  // pixels go through the bitmap overload
    }
    if (format == CF_TEXT) {
        g_pending->setText(QString::fromUtf8(data.data(), static_cast<qsizetype>(data.size())));
    } else {
        g_pending->setData(type, QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    }
    return TRUE;
}

BOOL SetClipboardData(UINT format, const CBitmap& bitmap) {
    if (format != CF_BITMAP || !g_open || !g_pending || !bitmap.IsCreated())
        return FALSE;
    g_pending->setImageData(bitmap.Data().image);
    return TRUE;
}

BOOL GetClipboardData(UINT format, std::string& data) {
    const QString type = MimeTypeOf(format);
    if (format == CF_BITMAP)
        return FALSE;
    // Reading needs the clipboard open, although IsClipboardFormatAvailable answers without that.
    const QMimeData* current = g_open ? Current() : nullptr;
    if (current == nullptr || type.isEmpty() || !current->hasFormat(type)) {
        return FALSE;
    }
    const QByteArray bytes = format == CF_TEXT ? current->text().toUtf8() : current->data(type);
    // The size is given, so zero bytes inside the data survive. On failure the caller's string is
    // left unchanged.
    data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return TRUE;
}
