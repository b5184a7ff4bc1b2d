// A legend entry's copy: every setting, and a pen, brush and font of its own
// made like the original's, so copies and originals are destroyed in any
// order (the sanitizer build catches a double free).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map/themes/legend.h"

namespace {

// The entry gives its settings values such as layer "ZONES" and hatch "ANSI31", where a new entry
// has "0" and "No Hatch", so a member left out of the copy shows as a difference.
std::unique_ptr<CLegendSettings> DrawnEntry() {
    auto entry = std::make_unique<CLegendSettings>();
    entry->PenColor = RGB(10, 20, 30);
    entry->PenDrawOn = 0;
    entry->PenStyle = PS_DASH;
    entry->Width_Size = 2.5f;
    entry->BrushColor = RGB(40, 50, 60);
    entry->BrushFillOn = 0;
    entry->Initialised = 1;
    entry->FieldValue = "12.5";
    entry->PrettyClass = "12.5 - 20";
    entry->SymChar = 72;
    entry->Linetype = 3;
    entry->HatchName = "ANSI31";
    entry->HatchColor = 5;
    entry->HatchScale = 0.5f;
    entry->HatchScreenOn = 1;
    entry->HatchPlotOn = 1;
    entry->CadLayer = "ZONES";
    // The pen is 3 wide although Width_Size is 2.5. A copy that rebuilt its pen from the entry's
    // settings instead of from the original pen would be caught by the width.
    entry->pPen = std::make_unique<CPen>(PS_DASH, 3, entry->PenColor);
    entry->pBrush = std::make_unique<CBrush>(entry->BrushColor);
    // The font is held by a raw pointer, and the entry frees it as long as SymFontShared is 0. The
    // smart pointers look after the pen and the brush.
    entry->pSymFont = new CFont;
    entry->pSymFont->CreatePointFont(120, "Liberation Serif");
    return entry;
}

// Every setting, and drawing objects that are the copy's own but alike.
void ExpectCopyOf(const CLegendSettings& copy, const CLegendSettings& original) {
    EXPECT_EQ(copy.PenColor, original.PenColor);
    EXPECT_EQ(copy.PenDrawOn, original.PenDrawOn);
    EXPECT_EQ(copy.PenStyle, original.PenStyle);
    EXPECT_EQ(copy.Width_Size, original.Width_Size);
    EXPECT_EQ(copy.BrushColor, original.BrushColor);
    EXPECT_EQ(copy.BrushFillOn, original.BrushFillOn);
    EXPECT_EQ(copy.Initialised, original.Initialised);
    EXPECT_EQ(copy.FieldValue, original.FieldValue);
    EXPECT_EQ(copy.PrettyClass, original.PrettyClass);
    EXPECT_EQ(copy.SymChar, original.SymChar);
    EXPECT_EQ(copy.Linetype, original.Linetype);
    EXPECT_EQ(copy.HatchName, original.HatchName);
    EXPECT_EQ(copy.HatchColor, original.HatchColor);
    EXPECT_EQ(copy.HatchScale, original.HatchScale);
    EXPECT_EQ(copy.HatchScreenOn, original.HatchScreenOn);
    EXPECT_EQ(copy.HatchPlotOn, original.HatchPlotOn);
    EXPECT_EQ(copy.CadLayer, original.CadLayer);
    // This is compared with 0 and not with the original's flag, because a copy owns its font even
    // when the original only borrowed one.
    EXPECT_EQ(copy.SymFontShared, 0);

    ASSERT_NE(copy.pPen, nullptr);
    // Ownership takes two checks: a different address shows that the pen is not shared, and equal
    // descriptions show that it was made alike. The brush and the font are checked the same way.
    EXPECT_NE(copy.pPen.get(), original.pPen.get());
    LOGPEN pen, penOriginal;
    ASSERT_NE(copy.pPen->GetLogPen(&pen), 0);
    ASSERT_NE(original.pPen->GetLogPen(&penOriginal), 0);
    EXPECT_EQ(pen.lopnStyle, penOriginal.lopnStyle);
    EXPECT_EQ(pen.lopnWidth.x, penOriginal.lopnWidth.x);
    EXPECT_EQ(pen.lopnColor, penOriginal.lopnColor);

    ASSERT_NE(copy.pBrush, nullptr);
    EXPECT_NE(copy.pBrush.get(), original.pBrush.get());
    LOGBRUSH brush, brushOriginal;
    ASSERT_NE(copy.pBrush->GetLogBrush(&brush), 0);
    ASSERT_NE(original.pBrush->GetLogBrush(&brushOriginal), 0);
    EXPECT_EQ(brush.lbStyle, brushOriginal.lbStyle);
    EXPECT_EQ(brush.lbColor, brushOriginal.lbColor);

    ASSERT_NE(copy.pSymFont, nullptr);
    EXPECT_NE(copy.pSymFont, original.pSymFont);
    std::string face, faceOriginal;
    BYTE charset = 0, charsetOriginal = 0;
    copy.GetSymFontNameAndCharset(face, charset);
    original.GetSymFontNameAndCharset(faceOriginal, charsetOriginal);
    // The literal name is needed as well. If neither font could be read both names would stay
    // empty and agree with each other.
    EXPECT_EQ(face, "Liberation Serif");
    EXPECT_EQ(face, faceOriginal);
    EXPECT_EQ(charset, charsetOriginal);
}

TEST(LegendSettingsCopy, ACopyOutlivesItsOriginalAndTheOriginalItsCopy) {
    // Both orders are run because a shared object fails differently: the survivor is left with a
    // freed pointer, or the second destructor frees it again.
    for (const bool originalFirst : {true, false}) {
        auto original = DrawnEntry();
        auto copy = std::make_unique<CLegendSettings>(*original);
        ExpectCopyOf(*copy, *original);
        if (originalFirst)
            original.reset();
        else
            copy.reset();
        // Whichever entry is left is used once more, so its pen and font are really read after the
        // other has gone.
        CLegendSettings& left = copy ? *copy : *original;
        LOGPEN pen;
        EXPECT_NE(left.pPen->GetLogPen(&pen), 0);
        std::string face;
        BYTE charset = 0;
        left.GetSymFontNameAndCharset(face, charset);
        EXPECT_EQ(face, "Liberation Serif");
    }
}

TEST(LegendSettingsCopy, AssignmentReplacesTheEntrysOwnObjects) {
    const auto original = DrawnEntry();
    CLegendSettings target;
    // The target starts with a pen and a font of its own, which assignment has to free and
    // replace. The brush starts as null and has to be created.
    target.pPen = std::make_unique<CPen>(PS_SOLID, 0, RGB(1, 2, 3));
    target.pSymFont = new CFont;
    target.pSymFont->CreatePointFont(100, "Liberation Sans");
    target = *original;
    ExpectCopyOf(target, *original);
    // Assigning an entry to itself must not free its objects before copying them, or there would
    // be nothing left to copy from.
    target = target;
    ExpectCopyOf(target, *original);
}

TEST(LegendSettingsCopy, ABorrowedFontIsCopiedAsTheCopysOwn) {
    const auto lender = DrawnEntry();
    auto borrower = std::make_unique<CLegendSettings>();
    // The lender still owns the font; the flag set next keeps the borrower's destructor from
    // freeing it. Without the flag the font would be freed twice.
    borrower->pSymFont = lender->pSymFont;
    borrower->SymFontShared = 1;
    const CLegendSettings copy(*borrower);
    // The borrower goes first, which must leave both the lender's font and the copy's own usable.
    // The lender was declared first and is therefore destroyed last.
    borrower.reset();
    ASSERT_NE(copy.pSymFont, nullptr);
    EXPECT_NE(copy.pSymFont, lender->pSymFont);
    EXPECT_EQ(copy.SymFontShared, 0);
}

TEST(LegendSettingsCopy, AnEntryWithoutObjectsCopiesWithoutAndLeavesTheFontQuestionUnanswered) {
    const CLegendSettings bare;
    CLegendSettings copy(bare);
    EXPECT_EQ(copy.pPen, nullptr);
    EXPECT_EQ(copy.pBrush, nullptr);
    EXPECT_EQ(copy.pSymFont, nullptr);
    // The name and charset start with values of their own, because an entry without a font leaves
    // both arguments as they were. Callers have to set their defaults before asking.
    std::string face = "kept";
    BYTE charset = 77;
    copy.GetSymFontNameAndCharset(face, charset);
    EXPECT_EQ(face, "kept");
    EXPECT_EQ(charset, 77);
}

}  // namespace
