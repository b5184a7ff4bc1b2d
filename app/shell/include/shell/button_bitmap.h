#pragma once
// The picture of a toolbar button, found by the name its BUTTON line gives:
// a ".bmp" file of that name in the program folder wins over the program's
// built-in picture of the name (button_images.h).

#include <memory>

class CBitmap;

class CButtonBitmap {
public:
    CButtonBitmap();
    ~CButtonBitmap();

    // The picture, or null when neither a file nor a built-in picture gives
    // one; a file that cannot be read is reported ("Error loading bitmap
    // file %s") and gives none. The picture lives as long as this object.
    CBitmap* Load(const char* name);
    CBitmap* GetHandle() const { return m_bitmap.get(); }

private:
    std::unique_ptr<CBitmap> m_bitmap;
};
