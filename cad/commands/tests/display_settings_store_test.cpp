// The surveyor, survey dimension and view settings set by their verbs are
// part of the drawing: they come back when the stored drawing is loaded.

#include <gtest/gtest.h>

#include <string>

#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/display_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/survey_settings.h"
#include "drg_fixture.h"

namespace {

using S = SurveyDefaultsLayout;
using V = ViewDefaultsLayout;
using L = DimDefaultLayout;

class DisplaySettingsStoreTest : public DrgTest {};

TEST_F(DisplaySettingsStoreTest, SettingsOfTheVerbsComeBackWithTheDrawing) {
    tCadEngine& engine = Engine();
    tVerbDispatcher& commands = engine.Commands();
    // The answer is queued before the call because the verb asks its question while InvokeVerb
    // runs.
    uiQueueAnswer(IDOK);  // the reminder that the drawing is now in metres
    commands.InvokeVerb("CHGCOORD", "S Y 1000 2000", false);
    // The surveyor settings dialog over the drawing's own record: the
    // southern hemisphere puts the easting first.
    cadSetCurrentEngine(&engine);
    // The origin typed here replaces the 1000 and 2000 given to CHGCOORD, so the later checks for
    // 1500 and 2500 show that the dialog's values are the ones stored.
    uiQueueAnswer(IDOK, "check 106; type 101 1500 2500");
    CSurveySettingsDlg(nullptr, engine.GetDrawingState().GetDrawingDefaults()).DoModal();
    cadSetCurrentEngine(nullptr);
    // The three parts are packed with the first in the lowest byte: 10 + 20 * 256 + 30 * 65536 =
    // 1971210, to which the bit for a chosen colour is added.
    commands.InvokeVerb("BACKCOL", "10 20 30", false);
    commands.InvokeVerb("TINYPSIZ", "0.05", false);
    // The typed 0 switches the ruler off, which the view record keeps the other way round, as 1 in
    // kRulerHidden.
    commands.InvokeVerb("SETRULER", "0", false);
    uiQueueAnswer(IDOK, "check 101; check 104; type 106 5; type 2646 3");
    commands.InvokeVerb("SURVEYDIMSETUP", "", false);
    const std::string path = PathOf("settings.drg");
    ASSERT_EQ(cadStoreDrawing(engine, path, 0, 0, 0), 0);

    // A second engine does the loading, so that the values checked below come from the file and
    // not from memory that the verbs changed.
    auto fresh = FreshEngine();
    tDrgLoadRequest request{path, 1};
    ASSERT_EQ(cadLoadDrawing(*fresh, request), 1) << Messages();
    const std::uint8_t* d = fresh->GetDrawingState().GetDrawingDefaults();
    EXPECT_EQ(cadGet<std::int16_t>(d, S::kCartesian), 0);
    EXPECT_EQ(cadGet<std::int16_t>(d, S::kUnits), 1);
    // With the easting first, the first number typed, 1500, lands in kOriginY and the second,
    // 2500, in kOriginX.
    EXPECT_EQ(cadGet<double>(d, S::kOriginY), 1500.0);
    EXPECT_EQ(cadGet<double>(d, S::kOriginX), 2500.0);
    EXPECT_EQ(cadGet<std::int16_t>(d, S::kSouthern), 1);
    EXPECT_EQ(cadGet<std::int16_t>(d, S::kOrder), 0);
    EXPECT_EQ(cadGet<std::int16_t>(d, S::kAngleBase), 270);
    EXPECT_EQ(cadGet<std::int16_t>(d, S::kCounterClockwise), 0);
    const std::uint8_t* v = fresh->GetDrawingState().GetViewDefaults();
    EXPECT_EQ(cadGet<std::int32_t>(v, V::kBackground), (10 | 20 << 8 | 30 << 16) | kChosenColourBit);
    EXPECT_EQ(cadGet<double>(v, V::kObjectsAsBoxes), 0.05);
    EXPECT_EQ(cadGet<std::int16_t>(v, V::kRulerHidden), 1);
    const std::uint8_t* dim = cadDimensionDefaultRecord(*fresh);
    EXPECT_EQ(cadGet<std::int16_t>(dim, L::kSurveyUpright), 1);
    EXPECT_EQ(cadGet<std::int16_t>(dim, L::kSurveyFormat), 2);
    EXPECT_EQ(cadGet<std::int16_t>(dim, L::kBearingRounding), 5);
    EXPECT_EQ(cadGet<std::int16_t>(dim, L::kDecimals), 3);
}

}  // namespace
