#pragma once
// A memory device context that also lists every call made on it, so a test
// can assert what was drawn ("MoveTo(0,0)", "LineTo(10,5)", "SetROP2(7)" ...).

#include <string>
#include <vector>

#include "platform/gdi/dc.h"

class CRecordingDC : public CDC {
public:
    // Draws on a white bitmap of that size as well, so pixels and text
    // measures behave as on a window.
    CRecordingDC(int width = 640, int height = 480);
    ~CRecordingDC() override;
    const std::vector<std::string>& GetCalls() const;
    void ClearCalls();
    // The pixels drawn so far.
    const CBitmap& GetBitmap() const { return m_bitmap; }

private:
    CBitmap m_bitmap;
};
