/*
 * Helpers for paper units, colour swatches, window centring, button queries, waiting and path
 * text, mostly independent of each other. Centring a window can go on to move the mouse pointer,
 * and that step uses cadRectInside to choose between the default button and the window's own
 * centre. The path functions work on the text alone and do not touch the disk.
 */
#include "cad/base/window_services.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "cad/base/system_settings.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd.h"

const char* const kPaperUnitNames[kPaperUnitCount] = {"mm", "inches", "points"};

namespace {

// Tenths of a millimetre in one unit, in the order of kPaperUnitNames: an inch is 254 and a point
// 254 / 72.
constexpr double kPaperUnitFactors[kPaperUnitCount] = {10.0, 254.0, 3.527777778};

double FactorOf(int unit) {
    // A unit out of range gives 1, so both conversions return their value unchanged.
    return unit >= 0 && unit < kPaperUnitCount ? kPaperUnitFactors[unit] : 1.0;
}

POINT CentreOf(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void MouseToDefaultButton(CWnd& window) {
    RECT windowRect{};
    window.GetWindowRect(&windowRect);
    POINT target = CentreOf(windowRect);
    if (const auto* dialog = dynamic_cast<const CDialog*>(&window)) {
        const DWORD def = dialog->GetDefID();
        // GetDefID packs the button's id in the low word and DC_HASDEFID in the high word.
        const CWnd* button = HIWORD(def) == DC_HASDEFID ? dialog->GetDlgItem(LOWORD(def)) : nullptr;
        RECT buttonRect{};
        if (button != nullptr) {
            button->GetWindowRect(&buttonRect);
            if (cadRectInside(buttonRect, windowRect))
                target = CentreOf(buttonRect);
        }
    }
    SetCursorPos(target.x, target.y);
}

}  // namespace

double cadToPaperUnits(double value, int unit) {
    return value * FactorOf(unit);
}

double cadFromPaperUnits(double value, int unit) {
    return value / FactorOf(unit);
}

bool cadRectInside(const RECT& inner, const RECT& outer) {
    // Strict on every side: a rectangle that touches the outer edge is not inside.
    return inner.left > outer.left && inner.top > outer.top && inner.right < outer.right &&
           inner.bottom < outer.bottom;
}

int cadDrawSwatchBackground(CDC& dc, COLORREF colour, const RECT& rect) {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    const bool darkGrey = std::abs(g - r) < 30 && std::abs(g - b) < 30 && g < 180;
    // Light colours get a grey background. Yellow (255, 255, 0) sums to 1275 and gets grey, red
    // sums to 510 and gets white; (128, 128, 128) sums to 768 but counts as dark grey, so it gets
    // white too.
    const bool grey = !(3 * g + 2 * r + b < 700 || darkGrey);
    CBrush brush(grey ? RGB(128, 128, 128) : RGB(255, 255, 255));
    CPen none(PS_NULL, 0, 0);
    CPen* oldPen = dc.SelectObject(&none);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // With a null pen GDI fills one pixel less at the right and bottom, so the widened rectangle
    // still covers all of rect.
    dc.Rectangle(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
    // The old objects go back before none and brush are destroyed, as GDI cannot delete an object
    // that is still selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    return grey ? 1 : 0;
}

void cadCentreWindow(int, CWnd* window) {
    if (window == nullptr || window->m_hWnd == nullptr)
        return;
    RECT r{};
    window->GetWindowRect(&r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    window->MoveWindow((GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, FALSE);
    // This comes after the move because the pointer's target is taken from the window's new
    // position.
    if (cadSystemSettings().MouseToDefBtn != 0)
        MouseToDefaultButton(*window);
}

int cadFirstCheckedButton(const CWnd& dialog, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (dialog.IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    }
    return -1;
}

void cadBusyWait(unsigned milliseconds) {
    // The loop neither sleeps nor handles messages, so the calling thread is held up throughout. A
    // steady clock keeps changes of the system time from altering the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
    }
}

void cadChangeExtension(std::string& path, const char* extension) {
    std::filesystem::path p(path);
    // A null or empty extension removes the present one. Only the last is replaced: "a.b.dwg" with
    // "dxf" becomes "a.b.dxf".
    std::string ext = extension != nullptr ? std::string(extension).substr(0, 255) : std::string();
    if (!ext.empty() && ext.front() != '.')
        ext.insert(ext.begin(), '.');
    p.replace_extension(ext);
    path = p.string();
}

void cadMovePath(std::string& path, const char* folder) {
    std::string moved = folder != nullptr ? folder : "";
    if (!moved.empty() && moved.back() != '/')
        moved += '/';
    // Only the file name survives: "a/b.dwg" with folder "c" becomes "c/b.dwg", and with no folder
    // just "b.dwg".
    path = moved + std::filesystem::path(path).filename().string();
}
