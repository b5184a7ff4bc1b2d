#pragma once
// CMetaFileDC: an enhanced-metafile context. What is drawn on it is kept as
// vectors; closing it gives the picture as an SVG document, the form the
// desktop's other programs read where Windows hands over an enhanced metafile.

#include <memory>
#include <string>

#include "platform/gdi/dc.h"

class CMetaFileDC : public CDC {
public:
    CMetaFileDC();
    ~CMetaFileDC() override;
    // A picture of bounds' size in device pixels at the reference context's
    // resolution (the screen's when null); fileName is not used (the picture
    // stays in memory), description becomes its title. FALSE without a size.
    BOOL CreateEnhanced(CDC* reference, LPCSTR fileName, const RECT* bounds, LPCSTR description);
    // Ends the picture; its SVG text, empty when none was made.
    std::string CloseEnhanced();

private:
    struct Picture;
    std::unique_ptr<Picture> m_picture;
};
