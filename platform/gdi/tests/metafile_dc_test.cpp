// The enhanced-metafile context: drawing kept as vectors, closed into SVG.
#include <gtest/gtest.h>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/metafile_dc.h"

TEST(MetaFileDC, KeepsLinesAndTextAsAnSvgPicture) {
    CMetaFileDC dc;
    const RECT bounds{0, 0, 200, 100};
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, &bounds, "Draftmere"));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 200);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(10, 10);
    dc.LineTo(190, 90);
    dc.TextOut(20, 50, "Kerb", 4);
    dc.SelectObject(old);
    const std::string svg = dc.CloseEnhanced();
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Draftmere"), std::string::npos);
    EXPECT_NE(svg.find("#ff0000"), std::string::npos);  // the red line
    EXPECT_NE(svg.find("Kerb"), std::string::npos);
    EXPECT_TRUE(dc.CloseEnhanced().empty());  // once closed, nothing more
}

TEST(MetaFileDC, NeedsASize) {
    CMetaFileDC dc;
    const RECT empty{0, 0, 0, 10};
    EXPECT_FALSE(dc.CreateEnhanced(nullptr, nullptr, &empty, ""));
    EXPECT_FALSE(dc.CreateEnhanced(nullptr, nullptr, nullptr, ""));
    EXPECT_TRUE(dc.CloseEnhanced().empty());
}
