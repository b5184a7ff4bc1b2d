/*
 * Shows formatted text in a QTextEdit behind a rich edit control's interface. StreamIn collects
 * the bytes its callback supplies, has ReadRtf turn them into paragraphs of runs, and Fill writes
 * those into the document; bytes that cannot be read as RTF go in as plain text. Positions and
 * lengths come from the document, where a paragraph break counts as one character.
 */
#include "platform/ui/rich_edit_ctrl.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/rtf_text.h"
#include "window_impl.h"

namespace {

// Null when there is no widget or it is of another kind; the callers below test for that.
QTextEdit* EditOf(const CWnd& wnd) {
    return qobject_cast<QTextEdit*>(wnd.Data().widget.data());
}

Qt::Alignment AlignmentOf(tRtfAlign align) {
    switch (align) {
        case tRtfAlign::centre:
            return Qt::AlignHCenter;
        case tRtfAlign::right:
            return Qt::AlignRight;
        case tRtfAlign::justify:
            return Qt::AlignJustify;
        case tRtfAlign::left:
            break;
    }
    return Qt::AlignLeft;
}

void Fill(QTextDocument& document, const std::vector<tRtfParagraph>& paragraphs) {
    document.clear();
    QTextCursor cursor(&document);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        QTextBlockFormat block;
        block.setAlignment(AlignmentOf(paragraphs[i].align));
        // A cleared document still holds one empty block, so the first paragraph formats that one;
        // inserting a block here would leave a blank line on top.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        for (const tRtfRun& run : paragraphs[i].runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            // Dividing by 2.0 keeps odd sizes exact: 25 half points are 12.5 points.
            format.setFontPointSize(run.halfPoints / 2.0);
            format.setForeground(QColor(GetRValue(run.colour), GetGValue(run.colour), GetBValue(run.colour)));
            // A line break inside a paragraph is Qt's line separator.
            cursor.insertText(QString::fromUtf8(run.text.c_str()).replace('\n', QChar::LineSeparator),
                              format);
        }
    }
}

}  // namespace

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::RichEdit, nullptr, style, rect, parent, id);
}

// Replaces the whole text and returns its new length. If the callback fails, dwError holds its
// error and the bytes read before that are still shown.
long CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream) {
    QTextEdit* edit = EditOf(*this);
    if (edit == nullptr || stream.pfnCallback == nullptr)
        return 0;
    std::string bytes;
    BYTE buffer[4096];
    stream.dwError = 0;
    for (;;) {
        LONG read = 0;
        const DWORD error = stream.pfnCallback(stream.dwCookie, buffer, sizeof buffer, &read);
        if (error != 0) {
            stream.dwError = error;
            break;
        }
        // Zero bytes mean the end. A count larger than the buffer also ends the reading, before
        // append could run past the buffer.
        if (read <= 0 || read > static_cast<LONG>(sizeof buffer))
            break;
        bytes.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(read));
    }
    std::vector<tRtfParagraph> paragraphs;
    if ((format & SF_RTF) == 0 || ReadRtf(bytes.data(), bytes.size(), paragraphs) != tRtfReadResult::ok) {
        // Dropping the carriage returns leaves one line break for each CR LF pair.
        edit->setPlainText(QString::fromUtf8(bytes.c_str()).remove('\r'));
    } else {
        Fill(*edit->document(), paragraphs);
    }
    return GetTextLength();
}

long CRichEditCtrl::GetTextLength() const {
    const QTextEdit* edit = EditOf(*this);
    // characterCount includes the final block's separator, so an empty document counts 1 and has
    // length 0.
    return edit != nullptr ? static_cast<long>(edit->document()->characterCount() - 1) : 0;
}

void CRichEditCtrl::SetSel(long start, long end) {
    QTextEdit* edit = EditOf(*this);
    if (edit == nullptr)
        return;
    const long length = GetTextLength();
    // A negative or too large position means the end: with 5 characters, 0 and -1 select
    // everything, and -1 twice puts the caret at 5.
    auto clamp = [length](long at) { return at < 0 || at > length ? length : at; };
    QTextCursor cursor(edit->document());
    cursor.setPosition(static_cast<int>(clamp(start)));
    cursor.setPosition(static_cast<int>(clamp(end)), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& format) const {
    const QTextEdit* edit = EditOf(*this);
    // A zero mask tells the caller that no field was filled in.
    format.dwMask = 0;
    if (edit == nullptr)
        return 0;
    QTextCursor cursor(edit->document());
    const int last = static_cast<int>(GetTextLength());
    const int start = edit->textCursor().selectionStart();
    cursor.setPosition(start < last ? start + 1 : last);  // the format of the character after the position
    const QTextCharFormat chars = cursor.charFormat();
    format.dwEffects = (chars.fontWeight() >= QFont::Bold ? CFE_BOLD : 0) |
                       (chars.fontItalic() ? CFE_ITALIC : 0) | (chars.fontUnderline() ? CFE_UNDERLINE : 0);
    // yHeight is in twips, 20 to a point, so 12 points give 240.
    format.yHeight = static_cast<LONG>(chars.fontPointSize() * 20);
    const QColor colour = chars.foreground().color();
    format.crTextColor = RGB(colour.red(), colour.green(), colour.blue());
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_SIZE | CFM_COLOR;
    return format.dwMask;
}
