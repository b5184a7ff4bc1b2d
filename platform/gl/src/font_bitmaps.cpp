// Glyph lists: each character drawn by the device layer in the font (white
// on black in a memory bitmap, as any text of the program is drawn), its
// lit pixels made a GL bitmap whose origin is the baseline's left end.

#include <GL/gl.h>

#include <string>
#include <vector>

#include "device.h"
#include "platform/gdi/dc.h"

namespace {

// The character as the device layer's texts take it (UTF-8).
std::string TextOf(DWORD character) {
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | ((character >> 12) & 0x0F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

struct Glyph {
    int width = 0;
    int height = 0;
    std::vector<GLubyte> rows;  // bottom row first, a bit per pixel, highest bit leftmost
};

Glyph DrawGlyph(CDC& dc, const std::string& text, int height) {
    Glyph glyph;
    glyph.width = dc.GetTextExtent(text).cx;
    glyph.height = height;
    if (glyph.width <= 0 || height <= 0) {
        glyph.width = 0;
        return glyph;
    }
    CBitmap picture;
    picture.CreateBitmap(glyph.width, height, 1, 32, nullptr);
    CBitmap* previous = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, glyph.width, height, RGB(0, 0, 0));
    dc.TextOut(0, 0, text);
    const int stride = (glyph.width + 7) / 8;
    glyph.rows.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        GLubyte* row = glyph.rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < glyph.width; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 128) {
                row[x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
            }
        }
    }
    dc.SelectObject(previous);
    return glyph;
}

}  // namespace

BOOL wglUseFontBitmaps(HGLDC dc, DWORD first, DWORD count, DWORD listBase, const CFont* font) {
    if (tvgl::LiveDevice(dc) == nullptr || tvgl::CurrentContext() == nullptr || first + count > 0x10000) {
        return FALSE;
    }
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CFont chosen;
    if (font != nullptr) {
        chosen.CreateFontIndirect(&font->Description());
        memory.SelectObject(&chosen);
    }
    memory.SetTextColor(RGB(255, 255, 255));
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextAlign(TA_LEFT | TA_TOP);
    TEXTMETRIC metrics{};
    memory.GetTextMetrics(&metrics);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    for (DWORD i = 0; i < count; ++i) {
        const Glyph glyph = DrawGlyph(memory, TextOf(first + i), metrics.tmHeight);
        glNewList(listBase + i, GL_COMPILE);
        // A character of no width (a line break) draws and moves nothing: its
        // list stays empty, as Mesa takes a bitmap of no size in a list for
        // memory it could not get.
        if (glyph.width > 0) {
            glBitmap(glyph.width, glyph.height, 0.0f, static_cast<GLfloat>(metrics.tmDescent),
                     static_cast<GLfloat>(glyph.width), 0.0f, glyph.rows.data());
        }
        glEndList();
    }
    glPopClientAttrib();
    return TRUE;
}
