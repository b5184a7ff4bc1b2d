/*
 * Checks where a toolbar button's picture comes from: a bitmap file named after the button in the
 * program folder, or else the built-in picture. The tests write files into the temporary program
 * folder that the fixture makes, load them by button name and judge the result by size and corner
 * colour. Errors are read from the modal records, which the fixture empties before each test.
 */
#include "shell/button_bitmap.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cad_window_fixture.h"
#include "platform/gdi/dc.h"

namespace {

class ButtonBitmapTest : public CadWindowTest {
public:
    std::string ProgramFile(const char* name) const { return GetAllPaths()->programFolder + "/" + name; }
    // Pixels are read through a device context, so the bitmap is selected into a memory one that
    // lasts only for this call.
    static COLORREF TopLeft(CBitmap& bitmap) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        return dc.GetPixel(0, 0);
    }
};

// A 1 x 1 24-bit bitmap file of one colour.
void WriteBmp(const std::string& path, BYTE red, BYTE green, BYTE blue) {
    // The headers take 54 bytes and the single row 4, which makes the 58 at the start. Colours are
    // stored blue first, and the last zero pads the three-byte row to a multiple of four.
    const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54,   0,     0,   0,  // file header
                                   40,  0,   0,  0, 1, 0, 0, 0, 1, 0, 0,    0,     1,   0, 24,
                                   0,   0,   0,  0, 0, 4, 0, 0, 0, 0, 0,    0,     0,   0, 0,
                                   0,   0,   0,  0, 0, 0, 0, 0, 0, 0, blue, green, red, 0};
    // The stream is a temporary, so the file is written out and closed when this statement ends.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

TEST_F(ButtonBitmapTest, AFileInTheProgramFolderWinsOverTheBuiltInPicture) {
    CButtonBitmap builtIn;
    // Loaded before any file exists: 16 by 15 is the built-in size, which the 1 by 1 file below
    // cannot be mistaken for.
    ASSERT_NE(builtIn.Load("Line"), nullptr);
    EXPECT_EQ(builtIn.GetHandle()->GetBitmapDimension(), CSize(16, 15));
    WriteBmp(ProgramFile("Line.bmp"), 10, 20, 30);
    CButtonBitmap fromFile;
    CBitmap* picture = fromFile.Load("Line");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmapDimension(), CSize(1, 1));
    EXPECT_EQ(TopLeft(*picture), RGB(10, 20, 30));
    // A file whose name is spelled in another case is the button's file too.
    WriteBmp(ProgramFile("ARC.BMP"), 40, 50, 60);
    CButtonBitmap otherCase;
    picture = otherCase.Load("Arc");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(TopLeft(*picture), RGB(40, 50, 60));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ButtonBitmapTest, ABadFileIsReportedAndGivesNoPicture) {
    std::ofstream(ProgramFile("Line.bmp")) << "not a bitmap";
    CButtonBitmap loader;
    EXPECT_EQ(loader.Load("Line"), nullptr);
    EXPECT_EQ(loader.GetHandle(), nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Error loading bitmap file " + ProgramFile("Line.bmp"));
    // No file and no built-in picture: nothing, and nothing said.
    uiClearAnswers();
    EXPECT_EQ(loader.Load("NoSuchButton"), nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
}
