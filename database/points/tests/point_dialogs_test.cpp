// The point dialog and the grid dialog, driven through queued answers on a
// started library with a point database.
#include <cstring>
#include <string>

#include "database/points/lookup_dlg.h"
#include "database/points/point_database.h"
#include "database/points/point_dialogs.h"
#include "database/points/point_records.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database_fixture.h"

namespace {

// Each test gets a new database, opened in full and closed before the base fixture is torn down.
// In the queued scripts 9015 is the name field, 9018 Y, 9020 X, 9022 Z and 9013 the surface list.
class PointDialogs : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        const std::string file = (m_jobs / "Site.dtm").string();
        ASSERT_NE(dbfMakeDbase(file.c_str(), 0, 0, 500), 0);
        ASSERT_NE(dbfOpenDbase(file.c_str(), 1), 0);
    }
    void TearDown() override {
        dbfCloseDbase();
        DatabaseTest::TearDown();
    }
    unsigned AddPoint(const char* name, double y, double x, double z, unsigned short surface) {
        SURVCOORD rec{};
        // dbfPackStruct takes a writable name, so it gets a copy; strncpy stops at 16 characters
        // and the zeroed 17th byte ends the string.
        char copy[17] = {};
        std::strncpy(copy, name, 16);
        dbfPackStruct(copy, y, x, z, surface, rec);
        unsigned ref = 0;
        EXPECT_NE(dbfAddCoord(rec, ref), 0);
        return ref;
    }
    static SURVCOORD Record(const char* name, double y, double x, double z, unsigned short surface) {
        SURVCOORD rec{};
        char copy[17] = {};
        std::strncpy(copy, name, 16);
        dbfPackStruct(copy, y, x, z, surface, rec);
        return rec;
    }
};

// The record starts at 0, 0 on surface 1, so y 120.5, x 340.25 and surface 2 can come only from
// the stored point that Enter found.
TEST_F(PointDialogs, InModeOneEnterInTheYFieldSearchesForTheName) {
    const unsigned ref = AddPoint("MH12", 120.5, 340.25, 12.75, 2);
    CLookupDlg dialog(&Frame(), Record("", 0, 0, 0, 1), CLookupDlg::kFocusY);
    uiQueueAnswer(0, "type 9015 MH12; key 9018 Enter");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_ref, ref);
    EXPECT_STREQ(dialog.m_rec.name, "MH12");
    EXPECT_EQ(dialog.m_rec.y, 120.5);
    EXPECT_EQ(dialog.m_rec.x, 340.25);
    EXPECT_EQ(dialog.m_rec.surface, 2);
}

// The name matches a point stored at 120.5, 340.25, yet the typed 5 and -7.5 win and m_ref stays
// 0.
TEST_F(PointDialogs, InModeZeroEnterTakesTheTypedPoint) {
    AddPoint("MH12", 120.5, 340.25, 12.75, 1);
    CLookupDlg dialog(&Frame(), Record("MH12", 0, 0, 0, 1), CLookupDlg::kFocusName);
    uiQueueAnswer(0, "type 9018 5; type 9020 -7.5; type 9022 3; key 9015 Enter");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_ref, 0u) << "not looked up";
    EXPECT_EQ(dialog.m_rec.y, 5);
    EXPECT_EQ(dialog.m_rec.x, -7.5);
    EXPECT_EQ(dialog.m_rec.z, 3);
}

// 0x4005 is surface 5 with the flag 0x4000: the list shows 5, and choosing surface 1 gives 0x4001,
// with the flag still set.
TEST_F(PointDialogs, TheSurfaceFlagsAreKeptApartFromTheChosenSurface) {
    CLookupDlg dialog(&Frame(), Record("P1", 1, 2, 3, 0x4005), CLookupDlg::kFocusName);
    // Created without a modal loop, so the list can be read while the window exists.
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(static_cast<CSurfaceCombo*>(dialog.GetDlgItem(CLookupDlg::kSurface))->GetSurface(), 5);
    dialog.DestroyWindow();

    CLookupDlg chosen(&Frame(), Record("P1", 1, 2, 3, 0x4005), CLookupDlg::kFocusName);
    uiQueueAnswer(IDOK, std::string("select 9013 ") + dbfSurfaceName(1));
    EXPECT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.m_rec.surface, 0x4001);
}

// A field left alone keeps the record's full value rather than its shown text, which would turn y
// into 10.123. Cancelling returns 0 and leaves the caller's record as it was.
TEST_F(PointDialogs, EnteredCoordinatesKeepTheirPrecisionUnlessChanged) {
    SURVCOORD rec = Record("P7", 10.123456789, 20.987654321, 1.00049, 1);
    uiQueueAnswer(IDOK, "type 9020 21");
    EXPECT_EQ(dbfEnterCoord(rec, CLookupDlg::kFocusX), 1);
    EXPECT_EQ(rec.y, 10.123456789) << "shown as 10.123 and left as it was";
    EXPECT_EQ(rec.x, 21);
    EXPECT_EQ(rec.z, 1.00049);
    EXPECT_STREQ(rec.name, "P7");

    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dbfEnterCoord(rec, CLookupDlg::kFocusName), 0);
    EXPECT_EQ(rec.x, 21);
}

}  // namespace
