#pragma once
// The rich-text edit control: formatted text taken in through a stream
// callback, as Rich Text Format (rtf_text.h) or plain text. The text reads
// back with "\r\n" between paragraphs; the character format of a selection
// tells bold, italic, underline, size and colour.

#include "platform/ui/dialog_template.h"
#include "platform/ui/wnd.h"

using DWORD_PTR = ULONG_PTR;

// Stream formats.
inline constexpr int SF_TEXT = 0x0001;
inline constexpr int SF_RTF = 0x0002;

// Hands the control up to bufferSize bytes in buffer, their number in *read
// (0 at the end); anything but 0 returned stops the stream as an error.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR cookie, BYTE* buffer, LONG bufferSize, LONG* read);

struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFE_BOLD = 0x0001;
inline constexpr DWORD CFE_ITALIC = 0x0002;
inline constexpr DWORD CFE_UNDERLINE = 0x0004;

struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;  // twips
    COLORREF crTextColor = 0;
};

class CRichEditCtrl : public CWnd {
public:
    // ES_READONLY keeps the user from changing the text.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Replaces the text with what the callback hands out; the number of
    // characters taken in. A document that is not Rich Text Format is taken
    // as plain text.
    long StreamIn(int format, EDITSTREAM& stream);
    long GetTextLength() const;
    // Characters from start to end (-1: the end), a paragraph break counting one.
    void SetSel(long start, long end);
    // The format of the selection's first character (of the caret's when empty).
    DWORD GetSelectionCharFormat(CHARFORMAT& format) const;
};
