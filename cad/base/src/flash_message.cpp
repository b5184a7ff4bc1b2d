#include "cad/base/flash_message.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "cad/base/message_pump.h"
#include "cad/base/save_bits.h"
#include "cad/base/tick_count.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int kFlashWidth = 300;
// The desktop's caption height; the platform does not report it.
constexpr int kCaptionHeight = 23;
constexpr auto kPumpPause = std::chrono::milliseconds(5);

// A static-like pop-up: a thin border and the text centred on one line.
class FlashWindow : public CWnd {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        RECT client{};
        GetClientRect(&client);
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        CBrush frame(RGB(0, 0, 0));
        dc.FrameRect(&client, &frame);
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        std::string text;
        GetWindowText(text);
        dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

std::unique_ptr<FlashWindow>& Flash() {
    static std::unique_ptr<FlashWindow> flash;
    return flash;
}

void ShowFlash(const char* text) {
    if (Flash() != nullptr) {
        Flash()->SetWindowText(text);
        Flash()->Invalidate();
        Flash()->UpdateWindow();
        return;
    }
    const int height = 2 * kCaptionHeight;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kFlashWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    auto flash = std::make_unique<FlashWindow>();
    if (!flash->Create(nullptr, text, WS_POPUP | WS_BORDER, RECT{left, top, left + kFlashWidth, top + height},
                       nullptr, 0))
        return;
    cadSaveBitsStyle(flash.get());
    // Placed again once shown: the outer size counts the desktop's frame, known only then.
    flash->ShowWindow(SW_SHOW);
    flash->MoveWindow(left, top, kFlashWidth, height, FALSE);
    flash->UpdateWindow();
    Flash() = std::move(flash);
}

}  // namespace

void cadFlashMessage(const char* text, int milliseconds) {
    ShowFlash(text != nullptr ? text : "");
    const DWORD wait = milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0;
    const DWORD start = cadTickCount();
    while (cadTickCount() - start < wait) {
        cadPumpAllMessages();
        std::this_thread::sleep_for(kPumpPause);
    }
    // A flash shown meanwhile (from a message pumped above) may have removed it already.
    if (Flash() != nullptr) {
        Flash()->DestroyWindow();
        Flash().reset();
    }
}

CWnd* cadFlashWindow() {
    return Flash().get();
}
