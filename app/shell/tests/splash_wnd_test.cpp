// The splash: the picture of its resource or file, centred, owned by a hidden
// window, deaf to close requests until start-up ends it, and ended once only;
// a splash that cannot be made ends quietly.

#include "shell/splash_wnd.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/window_pixels.h"
#include "shell/shell_bitmaps.h"
#include "shell_fixture.h"

namespace {

// A factory that yields no window; the last splash test uses it to make creation fail.
CWnd* NoWindow() {
    return nullptr;
}

// Reads one pixel through a temporary memory DC. A bitmap can be selected into only one DC at a
// time, so the former bitmap goes back before returning; callers read the same bitmap several
// times in a row.
COLORREF PixelOf(CBitmap& bitmap, int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF colour = dc.GetPixel(x, y);
    dc.SelectObject(old);
    return colour;
}

// A 24-bit bitmap file, bottom-up: the top row red, every other row blue.
void WriteBmp(const std::filesystem::path& path, int width, int height) {
    // The format pads each row to a multiple of 4 bytes: a width of 120 gives 360 bytes and needs
    // no padding, while a width of 5 gives 15, rounded up to 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    // The headers take 54 bytes, 14 for the file and 40 for the picture, and the rows follow. A
    // picture of 120 by 80 makes 54 + 360 * 80 = 28854 bytes.
    const std::uint32_t size = 54 + static_cast<std::uint32_t>(rowBytes * height);
    std::vector<std::uint8_t> bytes(size, 0);
    // Stores the low count bytes of value with the lowest first, as the format wants: put(2,
    // 28854, 4) writes B6 70 00 00, since 28854 is 0x70B6.
    auto put = [&bytes](std::size_t at, std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    // One plane of 24 bits. The compression field behind them stays zero from the vector's initial
    // fill, which means plain uncompressed RGB.
    put(26, 1, 2);
    put(28, 24, 2);
    for (int row = 0; row < height; ++row) {
        // A positive height in the header means that the lowest row is stored first, so the last
        // row written is the top of the picture.
        const bool top = row == height - 1;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + static_cast<std::size_t>(row * rowBytes + x * 3);
            bytes[at] = top ? 0 : 255;      // blue
            bytes[at + 2] = top ? 255 : 0;  // red
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), size);
}

// The factories take no arguments, so the constructors below read their file name or resource
// number from these two globals. A test must set them before it calls StartSplash.
std::filesystem::path g_splashFile;
int g_resource = 0;

// A splash of a ".bmp" file, or of another resource, as a program's own class would choose.
class FileSplashWnd : public CSplashWnd {
public:
    FileSplashWnd() {
        m_fromFile = true;
        m_fileName = g_splashFile.string();
    }
    static CWnd* Create() { return new FileSplashWnd; }
};

class ResourceSplashWnd : public CSplashWnd {
public:
    ResourceSplashWnd() { UseBitmapResource(g_resource); }
    static CWnd* Create() { return new ResourceSplashWnd; }
};

}  // namespace

TEST_F(ShellTest, TheSplashShowsPicture41UntilStartUpEndsIt) {
    RegisterSplashPicture();
    CBitmap picture;
    ASSERT_TRUE(AfxLoadBitmap(picture, "#41"));
    // StartSplash fills this pointer through a reference, and EndSplash sets it back to null; the
    // test never deletes the holder itself.
    CSplashThread* holder = nullptr;
    ASSERT_TRUE(StartSplash(holder, &CVLSplashWnd::kRuntimeClass));
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->Created());
    CSplashWnd* splash = holder->SplashWindow();
    RECT placed{};
    splash->GetClientRect(&placed);
    EXPECT_EQ(placed.right - placed.left, 400);
    EXPECT_EQ(placed.bottom - placed.top, 400);
    POINT corner{0, 0};  // the picture's top-left on the screen
    splash->ClientToScreen(&corner);
    // Centring leaves equal margins: on a screen 1024 pixels wide, x is (1024 - 400) / 2 = 312.
    EXPECT_EQ(corner.x, (GetSystemMetrics(SM_CXSCREEN) - 400) / 2);
    EXPECT_EQ(corner.y, (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
    RECT outer{};
    splash->GetWindowRect(&outer);
    EXPECT_EQ(outer.left, corner.x);  // no frame
    EXPECT_EQ(outer.right - outer.left, 400);
    EXPECT_TRUE(splash->IsWindowVisible());
    EXPECT_NE(splash->GetExStyle() & WS_EX_TOPMOST, 0u);
    CWnd* owner = splash->OwnerWindow();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(splash->GetOwner(), owner);
    EXPECT_FALSE(owner->IsWindowVisible());
    EXPECT_EQ(owner->GetIcon(TRUE), kProgramIconId);
    EXPECT_EQ(splash->GetIcon(TRUE), kProgramIconId);

    CBitmap shown;
    ASSERT_TRUE(uiCopyWindowPixels(*splash, shown));
    // Two opposite corners and two inner points are compared with the picture loaded separately
    // above, so a picture drawn with an offset or cut off at an edge can show up as a difference.
    for (const POINT at : {POINT{0, 0}, POINT{200, 90}, POINT{399, 399}, POINT{123, 321}})
        EXPECT_EQ(PixelOf(shown, at.x, at.y), PixelOf(picture, at.x, at.y)) << at.x << "," << at.y;

    // SendMessage returns once the splash has handled the request, and the pump then delivers
    // anything it posted. A close passed on to the owner would therefore have taken effect before
    // the two checks below.
    splash->SendMessage(WM_CLOSE);
    PeekAndPump();
    EXPECT_NE(splash->m_hWnd, nullptr);  // the user cannot close it
    EXPECT_NE(owner->m_hWnd, nullptr);
    EXPECT_TRUE(EndSplash(holder, &Frame()));
    EXPECT_EQ(holder, nullptr);
    // The holder is null by now, so the second call has nothing to end and reports false.
    EXPECT_FALSE(EndSplash(holder, nullptr));
}

TEST_F(ShellTest, ClosingThePermittedSplashClosesItsOwnerToo) {
    RegisterSplashPicture();
    // Here the splash is a local object with no thread holder, so the test can permit the close
    // itself. PermitClose has to come before WM_CLOSE; without it the request is refused, as the
    // test above shows.
    CVLSplashWnd splash;
    ASSERT_TRUE(splash.CreateSplash());
    CWnd* owner = splash.OwnerWindow();
    ASSERT_NE(owner, nullptr);
    splash.PermitClose();
    splash.SendMessage(WM_CLOSE);
    EXPECT_EQ(splash.m_hWnd, nullptr);
    EXPECT_NE(owner->m_hWnd, nullptr);  // told by a posted request
    PeekAndPump();
    // Once the posted request is delivered the splash no longer reports an owner, so the owner
    // pointer taken above must not be used from here on.
    EXPECT_EQ(splash.OwnerWindow(), nullptr);
}

TEST_F(ShellTest, TheSplashPictureMayComeFromAFile) {
    g_splashFile = m_folder / "splash.bmp";
    WriteBmp(g_splashFile, 120, 80);
    const CRuntimeClass fromFile{"FileSplashWnd", &FileSplashWnd::Create};
    CSplashThread* holder = nullptr;
    ASSERT_TRUE(StartSplash(holder, &fromFile));
    ASSERT_TRUE(holder->Created());
    CSplashWnd* splash = holder->SplashWindow();
    RECT placed{};
    splash->GetClientRect(&placed);
    EXPECT_EQ(placed.right, 120);
    EXPECT_EQ(placed.bottom, 80);
    CBitmap shown;
    ASSERT_TRUE(uiCopyWindowPixels(*splash, shown));
    // Row 0 on the screen is the last row stored in the file, the red one; (119, 79) is the
    // opposite corner and lies in a blue row.
    EXPECT_EQ(PixelOf(shown, 5, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(shown, 119, 79), RGB(0, 0, 255));
    EXPECT_TRUE(EndSplash(holder, &Frame()));
}

TEST_F(ShellTest, ASplashWithoutItsPictureIsAWindowOfNoSize) {
    struct Case {
        const char* what;
        const CRuntimeClass kind;
        int resource;
    };
    g_splashFile = m_folder / "missing.bmp";
    // Clears away a file of that name if there is one, so the load really fails; removing a file
    // that does not exist is no error.
    std::filesystem::remove(g_splashFile);
    const Case cases[] = {
        {"a resource nobody registered", {"ResourceSplashWnd", &ResourceSplashWnd::Create}, 4711},
        {"a file that is not there", {"FileSplashWnd", &FileSplashWnd::Create}, 0},
    };
    for (const Case& c : cases) {
        // Only ResourceSplashWnd reads this number; the file case gets its name from g_splashFile.
        g_resource = c.resource;
        CSplashThread* holder = nullptr;
        ASSERT_TRUE(StartSplash(holder, &c.kind));
        ASSERT_TRUE(holder->Created()) << c.what;
        RECT placed{};
        holder->SplashWindow()->GetClientRect(&placed);
        EXPECT_LE(placed.right, 1) << c.what;
        EXPECT_LE(placed.bottom, 1) << c.what;
        EXPECT_TRUE(EndSplash(holder, &Frame()));
    }
}

TEST_F(ShellTest, ASplashThatCannotBeMadeEndsQuietly) {
    const CRuntimeClass none{"CNone", &NoWindow};
    CSplashThread* holder = nullptr;
    // A factory without a window does not make StartSplash fail. The failure shows in Created()
    // and SplashWindow(), and the holder must still be handed to EndSplash, which returns true and
    // clears it.
    ASSERT_TRUE(StartSplash(holder, &none));
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->Created());
    EXPECT_EQ(holder->SplashWindow(), nullptr);
    EXPECT_TRUE(EndSplash(holder, &Frame()));
    EXPECT_EQ(holder, nullptr);
}
