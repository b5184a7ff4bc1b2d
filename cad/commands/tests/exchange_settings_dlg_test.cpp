// The DWG/DXF Conversion Settings dialog on a settings file of its own: the
// font maps shown and stored back cut at their first "." and first empty
// row, the target version and survey treatment by their radio buttons; and
// the cursor position in world units.
#include <gtest/gtest.h>

#include <filesystem>

#include "cad/engine/cad_engine.h"
#include "cad/exchange/cursor_world.h"
#include "cad/exchange/dxf_settings_dlg.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "core/ini_list.h"
#include "platform/ui/modal_answers.h"

namespace {

// Runs the dialog on a settings file in the temporary folder, with the process id in its name so
// that test processes running at once do not share it. A test writes its entries, queues the
// answer that closes the dialog, runs it and reads the file back through the same INI_LIST. The
// queued answers are cleared before and after, so one left over cannot answer the next test's
// dialog.
class DxfSettings : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = std::filesystem::temp_directory_path() /
                 ("tv_dxf_settings_" + std::to_string(::getpid()) + ".ini");
        uiClearAnswers();
    }
    void TearDown() override {
        // Removing a file that was never written is no error, so a test may end before anything is
        // stored.
        std::filesystem::remove(m_path);
        uiClearAnswers();
    }
    std::string Get(INI_LIST& ini, const char* section, const char* key) {
        // The tests take an empty string to mean that the key is not there.
        char value[64] = {};
        ini.GetString(section, key, value, sizeof value);
        return value;
    }
    std::filesystem::path m_path;
};

TEST_F(DxfSettings, OkStoresTheMapsAndSettingsShown) {
    INI_LIST ini(m_path.string().c_str());
    ini.SetString("FromDXFFonts", "ROMANS.SHX", "Arial");
    ini.SetString("FromDXFFonts", "TXT", "Modern");
    // Here the cut falls on the value: ROMANC.SHX comes back as ROMANC, while the key Roman.B
    // keeps its point.
    ini.SetString("ToDXFFonts", "Roman.B", "ROMANC.SHX");
    ini.SetString("DXFFonts", "OLD", "x");
    ini.SetInt("DXFFlags", "TargetVersion", 16);
    ini.SetInt("DXFFlags", "SurveyCoordSwap", 2);
    CDXFSettingsDlg dialog(nullptr, &ini);
    // The answer has to be queued before DoModal, which takes it.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Get(ini, "FromDXFFonts", "ROMANS"), "Arial");
    // The cut name replaces the old key and must not stand beside it.
    EXPECT_EQ(Get(ini, "FromDXFFonts", "ROMANS.SHX"), "");
    EXPECT_EQ(Get(ini, "FromDXFFonts", "TXT"), "Modern");
    EXPECT_EQ(Get(ini, "ToDXFFonts", "Roman.B"), "ROMANC");
    EXPECT_EQ(Get(ini, "DXFFonts", "OLD"), "");
    // 16 is no version of the list: it shows and stores as 15.
    EXPECT_EQ(ini.GetInt("DXFFlags", "TargetVersion", 0), 15);
    EXPECT_EQ(ini.GetInt("DXFFlags", "SurveyCoordSwap", 0), 2);
}

TEST_F(DxfSettings, CancelChangesNothing) {
    INI_LIST ini(m_path.string().c_str());
    // Both entries are ones that OK would rewrite, to ROMANS and 15, so finding them unchanged
    // shows that Cancel stored nothing.
    ini.SetString("FromDXFFonts", "ROMANS.SHX", "Arial");
    ini.SetInt("DXFFlags", "TargetVersion", 16);
    CDXFSettingsDlg dialog(nullptr, &ini);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Get(ini, "FromDXFFonts", "ROMANS.SHX"), "Arial");
    EXPECT_EQ(ini.GetInt("DXFFlags", "TargetVersion", 0), 16);
}

TEST_F(DxfSettings, TheDrawingFontsComeWithTheirVariantsOnce) {
    const auto fonts = CDXFSettingsDlg::DrawingFonts();
    ASSERT_FALSE(fonts.empty());
    // A font comes as four entries, its plain name and three variants with a "." in them, so a
    // quarter of the list has no point.
    ASSERT_EQ(fonts.size() % 4, 0u);
    int plain = 0;
    for (const std::string& f : fonts)
        plain += f.find('.') == std::string::npos ? 1 : 0;
    EXPECT_EQ(plain * 4, static_cast<int>(fonts.size()));
    EXPECT_EQ(CDXFSettingsDlg::DxfFonts().size(), 20u);
}

TEST(CursorWorld, IsRoundedToTheDrawingsDecimals) {
    tCadEngine engine;
    // With three decimals 100.12345 becomes 100.123 and 200.98765 becomes 200.988.
    cadPut(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kCoordDecimals,
           std::int16_t{3});
    double x = 100.12345, y = 200.98765;
    // From here x and y hold drawing units, as the cursor position does; cadGetCursorWorld then
    // overwrites them with the rounded world values.
    engine.WorldToDrawing(x, y);
    engine.SetCursorPosition(x, y);
    cadGetCursorWorld(engine, &x, &y);
    EXPECT_DOUBLE_EQ(x, 100.123);
    EXPECT_DOUBLE_EQ(y, 200.988);
}

}  // namespace
