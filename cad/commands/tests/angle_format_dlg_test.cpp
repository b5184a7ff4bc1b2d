// The "Angular Format" dialog on a copy of the drawing defaults.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_types.h"
#include "cad/style/angle_format_dlg.h"
#include "platform/ui/modal_answers.h"

namespace {

// Notes which of the zero and sense controls are enabled when OK is pressed.
class ShownAngleFormatDlg : public CAngleFormatDlg {
public:
    using CAngleFormatDlg::CAngleFormatDlg;
    BOOL OnInitDialog() override {
        CAngleFormatDlg::OnInitDialog();
        for (int id = kZeroEast; id <= kAnticlockwise; ++id)
            if (IsDlgButtonChecked(id))
                checkedAtStart.push_back(id);
        return TRUE;
    }
    void OnOK() override {
        for (int id = kZeroEast; id <= kZeroCaption; ++id)
            enabled.push_back(GetDlgItem(id)->IsWindowEnabled() != 0);
        CAngleFormatDlg::OnOK();
    }
    std::vector<int> checkedAtStart;
    std::vector<bool> enabled;
};

class AngleFormatDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        record.fill(0x5A);
        Set(AngleTextLayout::kAngleFormat, kAngleDecimalDegrees);
        Set(AngleTextLayout::kAngleDecimals, 4);
        Set(AngleTextLayout::kNorthOffset, 90);
        Set(AngleTextLayout::kCounterClockwise, 1);
    }
    void Set(std::int32_t offset, std::int16_t value) { cadPut<std::int16_t>(record.data(), offset, value); }
    std::int16_t Get(std::int32_t offset) const { return cadGet<std::int16_t>(record.data(), offset); }

    std::array<std::uint8_t, kDrawingDefaultsLength> record{};
};

TEST_F(AngleFormatDlgTest, OkStoresTheChosenFormatAndLeavesTheRestOfTheRecord) {
    const auto before = record;
    ShownAngleFormatDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDOK, "select 101 d.mm.ss; type 102 2; check 106; check 107");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.checkedAtStart,
              (std::vector<int>{CAngleFormatDlg::kZeroNorth, CAngleFormatDlg::kAnticlockwise}));
    EXPECT_EQ(Get(AngleTextLayout::kAngleFormat), kAngleDotted);
    EXPECT_EQ(Get(AngleTextLayout::kAngleDecimals), 2);
    EXPECT_EQ(Get(AngleTextLayout::kNorthOffset), 270);
    EXPECT_EQ(Get(AngleTextLayout::kCounterClockwise), 0);
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i < 176 || i >= 184) {
            ASSERT_EQ(record[i], before[i]) << i;
        }
    }
}

TEST_F(AngleFormatDlgTest, AnOddBaseOpensAtThreeOclockAndIsStoredAsZero) {
    Set(AngleTextLayout::kNorthOffset, 45);
    ShownAngleFormatDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDOK);
    dialog.DoModal();
    EXPECT_EQ(dialog.checkedAtStart.front(), CAngleFormatDlg::kZeroEast);
    EXPECT_EQ(Get(AngleTextLayout::kNorthOffset), 0);
}

TEST_F(AngleFormatDlgTest, BearingsDisableZeroAndSenseButTheirCheckedStateIsStored) {
    ShownAngleFormatDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDOK, "check 105; select 101 Nd\u00B0m's\"W");
    dialog.DoModal();
    EXPECT_EQ(dialog.enabled, std::vector<bool>(7, false));
    EXPECT_EQ(Get(AngleTextLayout::kAngleFormat), kAngleQuadrant);
    EXPECT_EQ(Get(AngleTextLayout::kNorthOffset), 180);
    EXPECT_EQ(Get(AngleTextLayout::kCounterClockwise), 1);
}

TEST_F(AngleFormatDlgTest, CancelLeavesTheRecordAndDecimalsStayInRange) {
    const auto before = record;
    CAngleFormatDlg cancelled(nullptr, record.data());
    uiQueueAnswer(IDCANCEL, "select 101 Grads; type 102 3");
    cancelled.DoModal();
    EXPECT_EQ(record, before);

    CAngleFormatDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDOK, "type 102 15");
    uiQueueAnswer(IDOK);  // the range message
    dialog.DoModal();
    EXPECT_EQ(Get(AngleTextLayout::kAngleDecimals), 9);
}

}  // namespace
