#pragma once
// The image object of a bitmap record. CadImage holds an ordinary raster
// file whole through the imaging kit; BitMapTile holds a large one as a
// Mosaix picture drawn from its tile file. Results are image error codes
// (image_errors.h): 24 asks the caller for a BitMapTile.

#include <cstdint>
#include <memory>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/image_table.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/win/windefs.h"

class CDC;
class CMosaixPic;
class tRenderer;
struct BITMAPHANDLE;

inline constexpr int kImageNotLoaded = 0, kImageLoaded = 1, kImageFailed = 2, kImageResource = 3;

class CAD_EXPORT CadImage : public tImageObject {
public:
    // window: the renderer whose device and drawing the loads use (may be null).
    CadImage(tRenderer* window, HWND owner);
    ~CadImage() override;

    virtual int Size() const;
    // mode 0 keeps the path and defers the load, 1 loads now, 2 marks it failed.
    virtual int SetFile(const char* path, int mode);
    // The program's bitmap resource of that name as the device-dependent bitmap (state 3).
    virtual int LoadResourceBitmap(const char* name);
    // Destination and source in device and picture pixels; a width or height of 0 takes the picture's.
    virtual int Draw(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh,
                     int stretchMode, DWORD rop);
    virtual int Width() const;
    virtual int Height() const;
    virtual int LoadForDC(CDC* dc);
    virtual int Load();
    // Frees the pixels of a loaded image that occupies more than limit bytes.
    virtual void Unload(int limit);
    virtual int IsTiled() const { return 0; }

    int GetState() const { return m_state; }
    const char* GetPath() const { return m_path; }
    // Only a resource image draws: copied unstretched; a width or height of 0 takes the bitmap's.
    int DrawResourceBitmap(CDC* dc, int x, int y, int width, int height, int sx, int sy, DWORD rop);
    // The copies the last load made for its device: a screen's bitmap, a printer's packed DIB.
    const CBitmap& GetDDB() const { return m_ddb; }
    const std::vector<std::uint8_t>& GetDIB() const { return m_dib; }

protected:
    int LoadFor(CDC* dc, bool negativeIsLarge);
    void FreePixels();
    void DrawOnScreen(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh,
                      int stretchMode, DWORD rop);
    void DrawOnPrinter(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh);

    std::unique_ptr<BITMAPHANDLE> m_kit;
    CBitmap m_ddb;
    std::vector<std::uint8_t> m_dib;
    char m_path[MAX_PATH] = {};
    int m_state = kImageNotLoaded;
    HWND m_owner;
    tRenderer* m_window;
};

class CAD_EXPORT BitMapTile : public CadImage {
public:
    // Loads the picture (making its tile file when needed) and reports its own failures.
    BitMapTile(const char* path, tRenderer* window, HWND owner);
    ~BitMapTile() override;

    int Size() const override { return 1000; }
    int SetFile(const char*, int) override { return 0; }
    int LoadResourceBitmap(const char*) override { return 0; }
    int Draw(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int stretchMode,
             DWORD rop) override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int LoadForDC(CDC*) override { return 0; }
    int Load() override { return 0; }
    void Unload(int) override;
    int IsTiled() const override { return 1; }
    void FlushCache();

    int TileFormat() const { return m_tileFormat; }
    int TileQuality() const { return m_tileQuality; }

private:
    CMosaixPic* m_picture = nullptr;
    int m_tileQuality = -3;
    int m_tileFormat = 20;
    int m_tileSize = 512;
    int m_monochrome = 1;
    int m_cacheSize = 25;
    int m_width = 1;
    int m_height = 1;
};
