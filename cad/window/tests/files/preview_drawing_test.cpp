// The preview record of DRG files: the PCX picture it holds, where it stands
// in the file, how the picture is fitted to the drawing, the plain picture of
// automatic backups, the unit slots brought up to date before a store, and
// the hatch patterns a drawing marks as in use.
#include "cad/file/drg_load.h"
#include "cad/file/drawing_store.h"
#include "cad/input/cursor.h"
#include "cad/render/pen_colours.h"
#include "cad/store/preview_pcx.h"
#include "cad/store/drg_preview.h"
#include "cad/store/hatch_table.h"
#include "drg_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The three channels differ, so a picture with red and blue swapped would not pass for background
// in IsBackground.
constexpr COLORREF kBackground = 0x00302010;  // red 0x10, green 0x20, blue 0x30

// Works on the engine of DrgTest with a known background colour, so that a test can tell drawn
// pixels from empty ones by comparing bytes.
class PreviewTest : public DrgTest {
public:
    void SetUp() override {
        DrgTest::SetUp();
        // Cleared before and after each test, so that a backup state left by one test does not
        // reach the next.
        cadBackupRunning = false;
        cadPut<std::uint32_t>(Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kBackground,
                              kBackground | (1u << 28));
    }
    void TearDown() override {
        cadBackupRunning = false;
        DrgTest::TearDown();
    }

    // The three bytes of a pixel stand in the order red, green, blue, the same order as the low
    // three bytes of a COLORREF.
    static bool IsBackground(const tRgbImage& image, int x, int y) {
        const std::uint8_t* p = image.At(x, y);
        return p[0] == 0x10 && p[1] == 0x20 && p[2] == 0x30;
    }
    // Each pixel that differs from the background adds one, so 0 means a plain picture and a line
    // gives about as many as it has pixels.
    static int Drawn(const tRgbImage& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                n += !IsBackground(image, x, y);
        return n;
    }

    // The records of the settings section, from its start record on.
    static std::vector<std::pair<int, std::int32_t>> SettingsRecords(const Bytes& file) {
        std::vector<std::pair<int, std::int32_t>> records;
        // A record's length and type take up its first six bytes; the condition keeps both reads
        // inside the file when it ends in the middle of a record.
        for (std::size_t p = kDrgHeaderLength; p + 6 <= file.size();) {
            const std::int32_t length = cadRecordLength(file.data() + p);
            const int type = cadRecordType(file.data() + p);
            records.emplace_back(type, length);
            // The end record is listed before the walk stops. A length below 6 must stop it too: 0
            // would read the same record for ever, and a negative one would turn into a huge step
            // in the cast.
            if (type == kSectionEnd || length < 6)
                break;
            p += static_cast<std::size_t>(length);
        }
        return records;
    }
};

TEST(PreviewPcx, PicturesSurviveTheCodingWhateverTheirBytes) {
    tRgbImage image;
    // With one byte per pixel in each plane, 191 pixels become a line of 192 bytes; the decoder
    // has to drop the extra byte again for the comparison at the end to hold.
    image.Resize(191, 3);  // an odd width gets a padded plane line
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.At(x, y);
            // A PCX byte with its two top bits set is a run count. 0xC5 as plain data would be
            // read as a run of five, so the encoder has to put a count before it even when it
            // stands alone.
            p[0] = static_cast<std::uint8_t>(y == 0 ? 0xC5 : x);   // bytes that look like run counts
            // A count holds at most 63, so the 100 bytes of 7 need at least two runs, for instance
            // 63 and 37.
            p[1] = static_cast<std::uint8_t>(x < 100 ? 7 : 0xFF);  // runs longer than 63
            // Row 0 is all zero, row 1 counts up and row 2 wraps at 256: at x = 190 the product
            // 380 is stored as 124.
            p[2] = static_cast<std::uint8_t>(x * y);
        }
    const Bytes pcx = cadEncodePcx24(image);
    // The fixed fields of a PCX header: signature 10, version 5, run-length coding 1, 8 bits per
    // pixel in a plane and, at byte 65, three planes.
    EXPECT_EQ(pcx[0], 10);
    EXPECT_EQ(pcx[1], 5);
    EXPECT_EQ(pcx[2], 1);
    EXPECT_EQ(pcx[3], 8);
    EXPECT_EQ(pcx[65], 3);
    // The header holds the last column and row, not the size: 191 by 3 pixels are written as 190
    // and 2. The bytes per plane line follow at 66 with the padding counted in.
    EXPECT_EQ(cadGet<std::uint16_t>(pcx.data(), 8), 190);
    EXPECT_EQ(cadGet<std::uint16_t>(pcx.data(), 10), 2);
    EXPECT_EQ(cadGet<std::uint16_t>(pcx.data(), 66), 192);
    tRgbImage back;
    ASSERT_TRUE(cadDecodePcx24(pcx.data(), pcx.size(), back));
    EXPECT_EQ(back.width, 191);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgb, image.rgb);
}

TEST(PreviewPcx, DamagedOrForeignFilesAreRefused) {
    tRgbImage image;
    image.Resize(20, 10);
    for (std::size_t i = 0; i < image.rgb.size(); ++i)
        image.rgb[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes good = cadEncodePcx24(image);
    // Each case turns a good file into one with a single kind of damage, and its text names the
    // case when the decoder accepts it.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const std::vector<Case> cases = {
        {"cut short", [](Bytes& b) { b.resize(b.size() - 5); }},
        {"header only", [](Bytes& b) { b.resize(kPcxHeaderLength); }},
        {"not a PCX file", [](Bytes& b) { b[0] = 'P'; }},
        {"one plane", [](Bytes& b) { b[65] = 1; }},
        {"a huge picture claimed",
         [](Bytes& b) {
             // The header now claims 60001 by 60001 pixels, over ten thousand million bytes at
             // three a pixel, while the data is still that of a 20 by 10 picture.
             cadPut<std::uint16_t>(b.data(), 8, 60000);
             cadPut<std::uint16_t>(b.data(), 10, 60000);
             cadPut<std::uint16_t>(b.data(), 66, 60000);
         }},
        {"lines shorter than the picture", [](Bytes& b) { cadPut<std::uint16_t>(b.data(), 66, 4); }},
        {"a run count at the very end",
         [](Bytes& b) {
             // Drops one byte and turns the new last one into a count of three, so the value that
             // should follow the count lies beyond the end of the data.
             b.resize(b.size() - 1);
             b.back() = 0xC3;
         }},
    };
    for (const Case& c : cases) {
        // Every case starts from its own copy, so the damage of one does not add to that of the
        // next.
        Bytes bytes = good;
        c.damage(bytes);
        tRgbImage out;
        EXPECT_FALSE(cadDecodePcx24(bytes.data(), bytes.size(), out)) << c.what;
    }
    // Other writers let a run go on into the next line; such files are read.
    tRgbImage flat;
    flat.Resize(4, 2);
    Bytes crossing(kPcxHeaderLength, 0);
    // The header of the good file supplies the signature, coding and three planes; the size and
    // line length are then changed to a 4 by 2 picture.
    std::copy(good.begin(), good.begin() + kPcxHeaderLength, crossing.begin());
    cadPut<std::uint16_t>(crossing.data(), 8, 3);
    cadPut<std::uint16_t>(crossing.data(), 10, 1);
    cadPut<std::uint16_t>(crossing.data(), 66, 4);
    // Two lines of three planes of 4 bytes are 24 bytes, and one run fills them all. It passes
    // over each plane and over the line end.
    crossing.insert(crossing.end(), {0xC0 | 24, 0x55});
    ASSERT_TRUE(cadDecodePcx24(crossing.data(), crossing.size(), flat));
    // The blue byte of the last pixel is the last of the 24, so it holds 0x55 only if the run was
    // carried to its end.
    EXPECT_EQ(flat.At(3, 1)[2], 0x55);
}

TEST_F(PreviewTest, StoredDrawingCarriesItsPictureRightAfterTheStartRecord) {
    Engine().GetVirtualDrawing().addpat("ROAD");
    AddLine(0, 0, 1000, 0);
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("road.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    const Bytes file = ReadBytes(path);
    const auto records = SettingsRecords(file);
    // Checked first, since the next lines read records 0 and 1 without a test of their own.
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].first, kSectionStart);
    ASSERT_EQ(records[1].first, kPreviewRecord);
    Bytes pcx;
    // The results met in these tests are 1 for a picture found, 0 for a file without one, and -1
    // for a file that is missing or damaged.
    ASSERT_EQ(cadReadDrgPreview(path, pcx), 1);
    // The record is the PCX file behind the six bytes of length and type.
    EXPECT_EQ(records[1].second, static_cast<std::int32_t>(pcx.size()) + 6);
    tRgbImage picture;
    ASSERT_TRUE(cadDecodePcx24(pcx.data(), pcx.size(), picture));
    EXPECT_EQ(picture.width, kPreviewWidth);
    EXPECT_EQ(picture.height, kPreviewHeight);
    // The line crosses the middle of the picture from edge to edge in its pen's colour.
    const COLORREF pen = cadGetPenRGB(Engine().GetLayerTable(), 1, 0);
    // The line has no height, so the view is centred on it and it falls near the middle row. A
    // band of rows is searched because rounding may move it by a pixel; -1 means nothing was
    // found.
    int lineRow = -1;
    for (int y = 60; y < 76 && lineRow < 0; ++y)
        if (!IsBackground(picture, 95, y))
            lineRow = y;
    // Must stop the test here, as a row of -1 would be used as an index below.
    ASSERT_GE(lineRow, 0);
    const std::uint8_t* p = picture.At(95, lineRow);
    EXPECT_EQ(p[0], GetRValue(pen));
    EXPECT_EQ(p[1], GetGValue(pen));
    EXPECT_EQ(p[2], GetBValue(pen));
    // Columns 2 and 187 lie close to the two edges of the picture, so the line has to fill its
    // width, while row 10 is far from it and stays empty.
    EXPECT_FALSE(IsBackground(picture, 2, lineRow));
    EXPECT_FALSE(IsBackground(picture, 187, lineRow));
    EXPECT_TRUE(IsBackground(picture, 95, 10));
    // The reader passes the record over.
    auto loaded = FreshEngine();
    EXPECT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
}

TEST_F(PreviewTest, EmptyDrawingIsStoredWithoutAPreview) {
    Engine().GetVirtualDrawing().addpat("_");
    const std::string path = PathOf("empty.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    const auto records = SettingsRecords(ReadBytes(path));
    ASSERT_GE(records.size(), 2u);
    // The start record is followed directly by the ordinary settings; no empty preview record is
    // left in its place.
    EXPECT_NE(records[1].first, kPreviewRecord);
    EXPECT_TRUE(cadIsSettingsType(records[1].first) || records[1].first == kRecLinetypeData ||
                records[1].first == kRecHatchData);
    Bytes pcx;
    EXPECT_EQ(cadReadDrgPreview(path, pcx), 0);
    EXPECT_TRUE(pcx.empty());
    EXPECT_EQ(cadReadDrgPreview(PathOf("missing.drg"), pcx), -1);
}

TEST_F(PreviewTest, APreviewRecordRunningPastTheFileIsReportedDamaged) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 10, 10);
    const std::string path = PathOf("cut.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    Bytes file = ReadBytes(path);
    // Leaves 100 bytes of the preview record: its six leading bytes and the first 94 of the
    // picture. The length in it still tells of the whole picture and so points past the end of the
    // file.
    file.resize(kDrgHeaderLength + kSectionStartLength + 100);
    WriteBytes(path, file);
    Bytes pcx;
    EXPECT_EQ(cadReadDrgPreview(path, pcx), -1);
    EXPECT_TRUE(pcx.empty());
}

TEST_F(PreviewTest, PictureIsFittedByWidthOrByHeightAndTheViewComesBack) {
    tViewPort& vp = Engine().GetViewPort();
    vp.SetExtentsRect({-5000, -4000, 5000, 4000});
    // A copy, not a reference, since the view is compared with it after the preview has used the
    // view port.
    const CadRect viewBefore = vp.ViewWindow();
    cadPut<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), 80, 0);
    Engine().SetCursorPosition(7, 8);
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        double width;  // of the preview's view
    };
    // Height of the picture by its width. A view 3000 wide shows about 2147 in height, enough for
    // the wide line; the tall one needs a width of 3000 / aspect, about 4191, to show its 3000.
    const double aspect = 136.0 / 190.0;
    const std::vector<Case> cases = {
        {"wide", 0, 0, 3000, 100, 3000},
        {"tall", 0, 0, 100, 3000, 3000 / aspect},
        {"one point", 40, 50, 40, 50, 1000},  // a tenth of the extents rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so that the line of one case does not widen the bounds of
        // the next.
        auto engine = FreshEngine();
        engine->GetViewPort().SetExtentsRect({-5000, -4000, 5000, 4000});
        engine->GetVirtualDrawing().addpat("A");
        auto line = FromPrototype(kRecLine);
        cadPut(line.data(), LineLayout::kX1, c.x1);
        cadPut(line.data(), LineLayout::kY1, c.y1);
        cadPut(line.data(), LineLayout::kX2, c.x2);
        cadPut(line.data(), LineLayout::kY2, c.y2);
        engine->AddRecord(line.data());
        engine->GetVirtualDrawing().addpat("_");
        tRgbImage image;
        tPreviewView view;
        ASSERT_TRUE(cadRenderPreview(*engine, image, &view));
        EXPECT_NEAR(view.width, c.width, 1e-6 * c.width);
        EXPECT_DOUBLE_EQ(view.centreX, (c.x1 + c.x2) / 2);
        EXPECT_DOUBLE_EQ(view.centreY, (c.y1 + c.y2) / 2);
        // Holds for the single point too: a line of no length still leaves a pixel.
        EXPECT_GT(Drawn(image), 0);
    }
    // This engine's own view, ruler switch and cursor after a preview.
    AddLine(0, 0, 10, 10);
    tRgbImage image;
    ASSERT_TRUE(cadRenderPreview(Engine(), image));
    // Compared byte by byte, so the view has to be put back exactly and not worked out again with
    // rounding.
    EXPECT_EQ(std::memcmp(&vp.ViewWindow(), &viewBefore, sizeof viewBefore), 0);
    EXPECT_EQ(vp.GetExtentsRect()->Width(), 10000);
    EXPECT_EQ(cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), 80), 0);
    // The cursor stood at 7, 8 before. Unlike the view and the switch it is not put back, but is
    // found at the origin.
    EXPECT_EQ(Engine().GetCursorX(), 0);
    EXPECT_EQ(Engine().GetCursorY(), 0);
}

TEST_F(PreviewTest, ObjectsOnHiddenLayersDoNotCountForThePicture) {
    const int hidden = Engine().GetLayerTable().Add("HIDDEN");
    Engine().GetLayerTable().layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    // The layer is made current before the object is added, so that the object and its line go
    // onto the hidden layer.
    Engine().GetLayerTable().SetCurrentLayer(hidden);
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1000, 1000);
    Engine().GetVirtualDrawing().addpat("_");
    tRgbImage image;
    // With nothing visible there are no bounds to fit a view to, and the result is the same as for
    // a drawing without elements.
    EXPECT_FALSE(cadRenderPreview(Engine(), image));
}

TEST_F(PreviewTest, AutomaticBackupCarriesAPlainPicture) {
    // Static, so that the clock's lambda can read it without a capture and sees the later change
    // of the minutes.
    static std::tm now{};
    // Assigned apart from the definition: the initializer of a static runs once, while this sets
    // the start time at every run of the test.
    now = cadbuild::FixedClock();
    cadStoreClock = [] { return now; };
    cadResetStoreTimes();
    cadSetDrawingPath(Engine(), PathOf("site.drg"));
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1000, 1000);
    // The backup is asked for eleven minutes later by this clock; the test relies on one being due
    // by then.
    now.tm_min += 11;
    cadAutoBackup(Engine());
    EXPECT_FALSE(cadBackupRunning);
    Bytes pcx;
    ASSERT_EQ(cadReadDrgPreview(PathOf("ABACKUP1.SITE.DRG"), pcx), 1);
    tRgbImage picture;
    ASSERT_TRUE(cadDecodePcx24(pcx.data(), pcx.size(), picture));
    // The record is there and decodes, but every pixel is background: the backup does not draw the
    // line.
    EXPECT_EQ(Drawn(picture), 0);
    // A store of the same drawing shows the line.
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("site.drg"), 0, 0, 0), 0);
    ASSERT_EQ(cadReadDrgPreview(PathOf("site.drg"), pcx), 1);
    ASSERT_TRUE(cadDecodePcx24(pcx.data(), pcx.size(), picture));
    // The sloping line is fitted by height and crosses about 136 rows, so a bound of 100 leaves
    // room for rounding while ruling out a few stray pixels.
    EXPECT_GT(Drawn(picture), 100);
}

TEST_F(PreviewTest, UnitInForceIsFiledInTheSlotOfItsUnit) {
    struct Case {
        int code;
        int slot;
        const char* symbol;
        const char* filed;
    };
    const std::vector<Case> cases = {
        {1, 1, "m", "m"},
        {6, 3, "yd", "yd"},  // yards, kilometres and miles share the user-defined slot
        {8, 3, "mi", "mi"},
        {0, 0, "millimetres", "millimetr"},  // at most 10 characters... of an 11-character symbol
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto engine = FreshEngine();
        std::uint8_t* d = engine->GetDrawingState().GetDrawingDefaults();
        // Six slots of 12 bytes. The filling shows two things afterwards: whether the old text was
        // cleared behind a short symbol, and whether a neighbouring slot was touched.
        std::memset(d + DrawingDefaultsLayout::kUnitNames, 'x', 6 * 12);  // old slot contents
        cadPut<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode, static_cast<std::int16_t>(c.code));
        cadPut(d, DrawingDefaultsLayout::kUnitsFactor, 1234.5);
        cadPutTextField(d, DrawingDefaultsLayout::kUnitName, 12, c.symbol);
        cadUpdateUnitDefaults(*engine);
        // The factors lie 8 bytes apart and the names 12, so slot 3 is found 24 bytes into the one
        // table and 36 into the other.
        EXPECT_EQ(cadGet<double>(d, DrawingDefaultsLayout::kUnitFactors + 8 * c.slot), 1234.5);
        const std::string slot(
            reinterpret_cast<const char*>(d + DrawingDefaultsLayout::kUnitNames + 12 * c.slot), 12);
        // The text is cut at its first zero byte before the comparison, so an x left behind a
        // short symbol such as \"m\" would show up unless a zero comes first.
        EXPECT_EQ(std::string(slot.c_str()), std::string(c.symbol).substr(0, 10));
        EXPECT_EQ(slot.back(), '\0');
        // The neighbouring slots keep what they held.
        const int other = c.slot == 0 ? 1 : 0;
        // Looks at slot 0, or at slot 1 when slot 0 is the one written; its first byte is enough
        // to show an overwrite.
        EXPECT_EQ(d[DrawingDefaultsLayout::kUnitNames + 12 * other], 'x');
    }
}

TEST_F(PreviewTest, SolidFillsMarkNoPatternAndPolylineFillsMarkTheirs) {
    // Six patterns, numbered from 0 by their order in the file, so both 3 and 5 used below are
    // valid places in the table.
    std::ofstream(m_folder / "HATCH.PAT") << "*P0,z\n1,0\n0,0,0,0,0,0,1\n*P1,o\n1,0\n0,0,0,0,0,0,1\n"
                                             "*P2,t\n1,0\n0,0,0,0,0,0,1\n*P3,t\n1,0\n0,0,0,0,0,0,1\n"
                                             "*P4,t\n1,0\n0,0,0,0,0,0,1\n*P5,t\n1,0\n0,0,0,0,0,0,1\n";
    cadLoadHatchTable(m_folder.string());
    Engine().GetVirtualDrawing().addpat("SOLID");
    // The low part is 3, a pattern that exists. Were the solid fill taken for a pattern number,
    // pattern 3 would be marked and the comparison would fail.
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetHatch(0x10000003);
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("FILLED");
    std::uint8_t* polyline = AddPolyline({{0, 0}, {10, 0}, {10, 10}});
    // The fill stands in the polyline's own record and not in the object's header, so the marking
    // has to look at elements as well as objects.
    cadPut<std::int32_t>(polyline, PolylineLayout::kHatch, 0x0F000005);
    Engine().GetVirtualDrawing().addpat("_");
    cadMarkLineTypesandHatchesInThisDoc(Engine());
    std::vector<int> marked;
    const tHatchTable* table = cadHatchTable();
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < table->count; ++i)
        if (cadGet<std::int32_t>(table->patterns[static_cast<std::size_t>(i)].record,
                                 HatchEntryLayout::kInUse))
            marked.push_back(i);
    EXPECT_EQ(marked, std::vector<int>{5});
    // The table is shared by the program and not owned by the engine, so it is released here and
    // not left to later tests.
    cadFreeHatchTable();
}

}  // namespace

namespace {

// Adds nothing to WindowTest; it gives the tests that need a real window a suite name of their
// own.
class PreviewWindowTest : public WindowTest {};

TEST_F(PreviewWindowTest, StoringFromAWindowLeavesItsViewAndDrawingAsTheyWere) {
    CCadWindow& window = Window();
    UnitView();
    window.gsSetPrimHeader(3, 1, 0, 1, 3, 1, 0, 0, 0);
    window.gsSetLine(-99.5, 49.5, 100.5, 49.5);
    window.gsAddPrim();
    window.SetCursorPosition(123, 456);
    const CadRect view = window.GetVPort()->ViewWindow();
    const double width = window.GetVPort()->GetViewWidth();
    // Records the drawing calls before the store, on a surface of the same size as the one used
    // after it, so that the two lists can be compared call by call.
    CRecordingDC before(400, 300);
    window.DrawOn(before);
    ASSERT_EQ(cadStoreDrawing(window.Engine(), (m_folder / "plan.drg").string(), 0, 0, 0), 0);
    EXPECT_EQ(std::memcmp(&window.GetVPort()->ViewWindow(), &view, sizeof view), 0);
    EXPECT_EQ(window.GetVPort()->GetViewWidth(), width);
    // Set to 123, 456 above: a store moves the cursor to the origin, as rendering a preview does.
    EXPECT_EQ(window.Cursor().X(), 0);
    EXPECT_EQ(window.Cursor().Y(), 0);
    CRecordingDC after(400, 300);
    window.DrawOn(after);
    // Equal lists mean that neither the elements nor the view they are drawn with were changed by
    // making the picture.
    EXPECT_EQ(after.GetCalls(), before.GetCalls());
    std::vector<std::uint8_t> pcx;
    EXPECT_EQ(cadReadDrgPreview((m_folder / "plan.drg").string(), pcx), 1);
}

}  // namespace
