// The tablet driver: record formats, decoding, calibration, its clients, and
// a tablet played on a pseudo-terminal through the real port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/input/digitiser.h"
#include "core/ini_list.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "played_tablet.h"
#include "test_paths.h"

namespace {

// A window that records what the driver sends. A wParam of 0 means that lParam points to a decoded
// point; otherwise wParam is the number of raw bytes at lParam.
class TabletClient : public CWnd {
public:
    UINT messageId = 0;
    std::vector<tDigitPoint> points;
    std::string raw;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Until a test sets messageId, everything goes to the base class; without the zero check,
        // a message numbered 0 would be taken for a tablet point.
        if (messageId != 0 && message == messageId) {
            if (wParam == 0)
                points.push_back(*reinterpret_cast<const tDigitPoint*>(lParam));
            else
                raw.append(reinterpret_cast<const char*>(lParam), wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Gives each test its own directory and settings, which have to be filled in before a driver is
// constructed, as that is when it reads them.
class Digitiser : public ::testing::Test {
public:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's directory.
        root = std::filesystem::temp_directory_path() /
               ("tv_digitiser_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        UseTestPaths(root, root.string());
        // Tests count the message boxes, so the record must not start with those of an earlier
        // test.
        uiClearAnswers();
    }
    void TearDown() override {
        // The device chosen for port 2 and the paths are global and would carry over into the next
        // test.
        cadSetDigitiserPortDevice(2, "");
        cadForgetAllPaths();
        std::filesystem::remove_all(root);
    }
    static INI_LIST* Ini() { return GetAllPaths()->Settings(); }
    static void Set(const char* key, const char* value) { Ini()->SetString("DIGITIZER", key, value); }
    // Texts of the recorded message boxes only; other kinds of modal window are passed over, so
    // the counts in the tests are not disturbed by them.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    std::filesystem::path root;
};

// A driver for character records of the given format; the INI sets it up.
std::unique_ptr<tDigitiser> CharacterDriver(const char* type, const char* format) {
    // Both keys must be in the INI before the constructor runs; changing them afterwards would not
    // reach this driver.
    GetAllPaths()->Settings()->SetString("DIGITIZER", "TYPE", type);
    GetAllPaths()->Settings()->SetString("DIGITIZER", "FORMAT", format);
    return std::make_unique<tDigitiser>(nullptr);
}

TEST_F(Digitiser, FormatsGiveTheirRecordLayoutOrAreRefused) {
    struct Case {
        const char* format;
        // The length counts every character of the format: 5 + 1 + 5 + 1 + 3 = 15 for the first
        // row. The terminator is the code of the last line end, 10 (line feed) for L and 13
        // (carriage return) for C.
        int status, recordLength, terminator;
    } cases[] = {
        {"XXXXX,YYYYY,PCL", 0, 15, 10},
        {"xxxxx,yyyyy,pc", 0, 14, 13},  // lower case reads as upper case
        {"XXXXX,YYYYY,P", 2, 0, 0},     // neither line end
        {"XXXXX,PCL", 2, 0, 0},         // no y field
        {"", 2, 0, 0},
    };
    for (const Case& c : cases) {
        // The type is written in lower case here and in mixed case in other tests, so this also
        // covers matching names without regard to case.
        auto driver = CharacterDriver("generic ascii", c.format);
        EXPECT_EQ(driver->GetStatus(), c.status) << c.format;
        EXPECT_EQ(driver->GetType(), 9) << c.format;
        EXPECT_EQ(driver->GetParseKind(), 9) << c.format;
        // A refused format has no layout to compare, so the zeros in those rows are not checked.
        if (c.status == 0) {
            EXPECT_EQ(driver->RecordLength(), c.recordLength) << c.format;
            EXPECT_EQ(driver->Terminator(), c.terminator) << c.format;
        }
    }
    // A bad format is reported once, as the settings are read.
    EXPECT_EQ(Boxes().size(), 3u);
    // Three of the five rows are refused, and each driver adds one box; further calls on the same
    // driver add none.
    EXPECT_EQ(Boxes().back(),
              "Digitizer not set up properly, Error Bad Format in Ini. Clear DIGITIZER Section of INI file");
}

// The format given is valid for character records, yet the fallback ignores it: the record length
// is 5, not 15.
TEST_F(Digitiser, AnUnknownTypeFallsBackOnPackedRecords) {
    auto driver = CharacterDriver("Etch-a-sketch", "XXXXX,YYYYY,PCL");
    EXPECT_EQ(driver->GetStatus(), 3);
    EXPECT_EQ(driver->GetType(), 1);
    EXPECT_EQ(driver->GetParseKind(), 1);
    EXPECT_EQ(driver->RecordLength(), 5);
}

TEST_F(Digitiser, NoSettingsMeanNoTabletAndNoPort) {
    tDigitiser driver(nullptr);
    EXPECT_EQ(driver.GetType(), 0);
    EXPECT_EQ(driver.GetTypeName(driver.GetType()), "None");
    // Connect also returns 0 when there is no tablet to connect, so success alone does not mean an
    // open port; the next check covers that.
    EXPECT_EQ(driver.Connect(), 0);
    EXPECT_FALSE(driver.ComWindow().IsOpen());
    EXPECT_EQ(driver.comPort, 2);
    EXPECT_EQ(driver.baud, 9600);
    EXPECT_EQ(driver.parity, 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Digitiser, CharacterRecordsGiveTheirFieldsOnceTheTerminatorArrives) {
    auto driver = CharacterDriver("Generic Ascii", "XXXXX,YYYYY,PCL");
    std::string data = "noise00272,00416,3\r";
    std::vector<unsigned char> buffer(data.begin(), data.end());
    // The buffer gets its full size up front because later bytes are added in place, while count
    // says how many are in use.
    buffer.resize(tDigitiser::kBufferSize);
    int count = static_cast<int>(data.size());
    tDigitPoint point;
    // The last argument is the number of bytes that have just arrived. A result of 1 means that no
    // point is ready, and count then keeps the waiting bytes.
    EXPECT_EQ(driver->ParseInput(buffer.data(), count, point, count), 1);  // no line feed yet
    EXPECT_EQ(count, static_cast<int>(data.size()));
    buffer[static_cast<std::size_t>(count++)] = '\n';
    // The 20 characters now end in the terminator; the last 15 are the record, and the five of
    // noise before it are dropped with it.
    EXPECT_EQ(driver->ParseInput(buffer.data(), count, point, 1), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(point.x, 272);
    EXPECT_EQ(point.y, 416);
    EXPECT_EQ(point.button, 3);

    // Without a terminator the text waits until it passes four records.
    std::string junk(61, 'Z');
    std::copy(junk.begin(), junk.end(), buffer.begin());
    // Four records of 15 make 60 characters, which are still kept; the 61st empties the buffer.
    // Both calls return 1, so only count tells the two apart.
    count = 60;
    EXPECT_EQ(driver->ParseInput(buffer.data(), count, point, 60), 1);
    EXPECT_EQ(count, 60);
    count = 61;
    EXPECT_EQ(driver->ParseInput(buffer.data(), count, point, 1), 1);
    EXPECT_EQ(count, 0);
}

// Packed records carry no terminator, so the parser holds a record back until bytes of the
// following one have arrived.
TEST_F(Digitiser, PackedRecordsNeedTheNextHeaderAndDamagedOnesAreDropped) {
    Set("TYPE", "Summa Graphics MM Binary");
    tDigitiser driver(nullptr);
    ASSERT_EQ(driver.GetParseKind(), 1);
    unsigned char buffer[tDigitiser::kBufferSize] = {0x81, 0x10, 0x02, 0x20, 0x03, 0x85};
    int count = 6;
    tDigitPoint point;
    // A value that no assertion expects, so the later check for button 1 proves that the parser
    // wrote it.
    point.button = -1;
    // Six bytes hold a record of five and the start of the next, and that is still not enough; the
    // seventh byte releases the point.
    EXPECT_EQ(driver.ParseInput(buffer, count, point, 6), 1);
    EXPECT_EQ(count, 6);
    buffer[count++] = 0x10;
    EXPECT_EQ(driver.ParseInput(buffer, count, point, 1), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(point.button, 1);
    EXPECT_EQ(point.x, 272);
    EXPECT_EQ(point.y, 416);

    // A header inside the data: no point, the buffer is emptied.
    const unsigned char damaged[] = {0x82, 0x10, 0x90, 0x20, 0x03, 0x81, 0x00};
    std::copy(std::begin(damaged), std::end(damaged), buffer);
    count = 7;
    // The point is set back to its defaults so that the zeros below show that nothing was stored.
    point = tDigitPoint{};
    // The result is 0 here as well, so 0 means that the input was dealt with, not that a point was
    // decoded.
    EXPECT_EQ(driver.ParseInput(buffer, count, point, 7), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(point.button, 0);
    EXPECT_EQ(point.x, 0);
}

TEST_F(Digitiser, AFlushRequestEmptiesTheNextInput) {
    auto driver = CharacterDriver("Generic Ascii", "XXXXX,YYYYY,PCL");
    std::string data = "00001,00002,1\r\n";
    std::vector<unsigned char> buffer(data.begin(), data.end());
    int count = static_cast<int>(data.size());
    tDigitPoint point;
    // Without the request these 15 characters would decode to a point at once; with it they are
    // thrown away and the call returns 1.
    driver->RequestFlush();
    EXPECT_EQ(driver->ParseInput(buffer.data(), count, point, count), 1);
    EXPECT_EQ(count, 0);
}

// Sends the three tablet points through the transform and expects the matching screen points.
// Point i sits at indices 2 * i and 2 * i + 1 of both arrays. The transform must be in place
// before this is called.
void ExpectMaps(const tDigitiser& driver) {
    for (int i = 0; i < 3; ++i) {
        tDigitPoint p;
        p.x = driver.tabletPoints[static_cast<std::size_t>(2 * i)];
        p.y = driver.tabletPoints[static_cast<std::size_t>(2 * i + 1)];
        driver.TabletToDrawing(p);
        EXPECT_NEAR(p.x, driver.screenPoints[static_cast<std::size_t>(2 * i)], 1e-9) << i;
        EXPECT_NEAR(p.y, driver.screenPoints[static_cast<std::size_t>(2 * i + 1)], 1e-9) << i;
    }
}

TEST_F(Digitiser, CalibrationFitsThreePointsAndRefusesOnlyPointsInALine) {
    tDigitiser driver(nullptr);
    driver.tabletPoints = {0, 0, 1000, 0, 0, 1000};
    driver.screenPoints = {0, 0, 100, 0, 0, 100};
    ASSERT_EQ(driver.ComputeTransform(), 0);
    // 1000 counts map to 100 units, so the two scales, at indices 0 and 4, are 0.1; the rest are
    // zero because nothing is turned or shifted.
    const std::array<double, 6> expected{0.1, 0, 0, 0, 0.1, 0};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(driver.transform[i], expected[i], 1e-12) << i;

    // First and third points at the same height, rotated and shifted: a sound triangle.
    driver.tabletPoints = {100, 200, 2100, 5200, 4100, 200};
    driver.screenPoints = {512345.5, 6234567.25, 512545.5, 6234767.25, 512345.5, 6234967.25};
    ASSERT_EQ(driver.ComputeTransform(), 0);
    ExpectMaps(driver);

    // Points on one line do not fix a transform. The identity checked below shows that the earlier
    // fit is discarded and not kept after a failure.
    driver.tabletPoints = {0, 0, 500, 500, 1000, 1000};
    EXPECT_EQ(driver.ComputeTransform(), -1);
    EXPECT_EQ(driver.transform, (std::array<double, 6>{1, 0, 0, 0, 1, 0}));
}

// Both drivers use the same INI: the first writes it, and the second reads it as it is
// constructed. Port, speed and parity differ from the defaults of 2, 9600 and 1, so a lost key
// would show.
TEST_F(Digitiser, SettingsRoundTripThroughTheIni) {
    tDigitiser first(nullptr);
    first.SetTypeByName("Calcomp 2200");
    first.format = "XXXXX,YYYYY,PCL";
    // Assigning the format only changes the text; its layout is worked out by this separate call.
    first.ParseFormat();
    // An escape character, a percent sign and a caret test that the INI keeps characters that text
    // files and format strings may treat specially.
    first.initString = "\x1b%^23";
    first.comPort = 3;
    first.baud = 19200;
    first.dataBits = 8;
    first.stopBits = 2;
    first.parity = 2;
    first.tabletPoints = {10, 20, 3010, 20, 10, 4020};
    first.screenPoints = {1.25, 2.5, 301.25, 2.5, 1.25, 402.5};
    first.SetMinDist(2.5);
    first.SetNoButton(7);
    first.WriteSettings();

    tDigitiser second(nullptr);
    EXPECT_EQ(second.GetStatus(), 0);
    EXPECT_EQ(second.GetType(), 4);
    EXPECT_EQ(second.format, "XXXXX,YYYYY,PCL");
    EXPECT_EQ(second.initString, first.initString);
    EXPECT_EQ(second.comPort, 3);
    EXPECT_EQ(second.baud, 19200);
    EXPECT_EQ(second.dataBits, 8);
    EXPECT_EQ(second.stopBits, 2);
    EXPECT_EQ(second.parity, 2);
    EXPECT_EQ(second.tabletPoints, first.tabletPoints);
    EXPECT_EQ(second.screenPoints, first.screenPoints);
    EXPECT_DOUBLE_EQ(second.GetMinDist(), 2.5);
    EXPECT_EQ(second.GetNoButton(), 7);
    // ComputeTransform is not called on the second driver, so this shows that loading the settings
    // is enough to get a working transform.
    ExpectMaps(second);
}

TEST_F(Digitiser, ClientsAreLimitedAndARepeatedPointIsSentOnce) {
    tDigitiser driver(nullptr);
    TabletClient client;
    ASSERT_TRUE(client.Create(nullptr, "tablet", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    client.messageId = driver.GetMessageId();
    EXPECT_NE(client.messageId, 0u);
    EXPECT_EQ(driver.AddClient(client.m_hWnd), 0);
    EXPECT_EQ(driver.AddClient(client.m_hWnd), 0);  // already there
    // Counting starts at 1 because the real window already has a place; adding it twice used up
    // only one. These made-up handles fill the rest, so the next one is refused.
    for (int i = 1; i < tDigitiser::kMaxClients; ++i)
        EXPECT_EQ(driver.AddClient(reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1000 + i))), 0) << i;
    EXPECT_EQ(driver.AddClient(reinterpret_cast<HWND>(0x9999)), -1);
    // The made-up handles are removed before any point is sent, which leaves the real window as
    // the only receiver.
    for (int i = 1; i < tDigitiser::kMaxClients; ++i)
        EXPECT_EQ(driver.RemoveClient(reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1000 + i))), 0)
            << i;
    EXPECT_EQ(driver.RemoveClient(reinterpret_cast<HWND>(0x9999)), -1);

    tDigitPoint point;
    point.x = 5;
    point.y = 6;
    point.button = 2;
    EXPECT_EQ(driver.SendPoint(point), 1);
    // A point equal to the last one sent is held back, and 0 reports that nothing went out.
    EXPECT_EQ(driver.SendPoint(point), 0);
    driver.SetSendBusy(true);
    point.x = 7;
    // A point refused while sending is busy is not remembered as sent; otherwise the same point
    // would be taken for a repeat and held back after the flag is cleared.
    EXPECT_EQ(driver.SendPoint(point), 0);
    driver.SetSendBusy(false);
    EXPECT_EQ(driver.SendPoint(point), 1);
    ASSERT_EQ(client.points.size(), 2u);
    EXPECT_EQ(client.points[0].x, 5);
    EXPECT_EQ(client.points[1].x, 7);
    EXPECT_EQ(client.points[1].size, 40);
    client.DestroyWindow();
}

TEST_F(Digitiser, APortThatCannotOpenGivesItsStatusTextWithTheErrorNumber) {
    auto driver = CharacterDriver("Generic Ascii", "XXXXX,YYYYY,PCL");
    // The test directory has no such entry, so opening fails with system error 2, no such file,
    // which the status text must repeat.
    cadSetDigitiserPortDevice(2, (root / "no-such-port").string());
    EXPECT_EQ(driver->Connect(), 9);
    EXPECT_EQ(driver->GetStatusText(), "Error 2 opening commport");
    EXPECT_FALSE(driver->ComWindow().IsOpen());

    // The failed open left status 9 behind; it is cleared so that the next result belongs to the
    // parity alone.
    driver->SetStatus(0);
    driver->parity = 5;
    // The device is still missing, yet the result is 6 and not 9: the bad parity is what gets
    // reported.
    EXPECT_EQ(driver->Connect(), 6);
}

TEST_F(Digitiser, ATabletOnASerialLineIsCalibratedAndDigitisesDrawingPoints) {
    PlayedTablet tablet;
    ASSERT_FALSE(tablet.slave.empty());
    cadSetDigitiserPortDevice(2, tablet.slave);
    // The driver sends this text to the tablet after it connects, which is checked further down by
    // what the tablet receives.
    Set("INITSTRING", "RESET");
    Set("PARITY", "0");
    Set("DATABITS", "8");
    auto driver = CharacterDriver("Generic Ascii", "XXXXX,YYYYY,PCL");
    ASSERT_EQ(driver->Connect(), 0);
    ASSERT_TRUE(driver->ComWindow().IsOpen());
    EXPECT_EQ(driver->ComWindow().DeviceName(), tablet.slave);
    TabletClient client;
    ASSERT_TRUE(client.Create(nullptr, "tablet", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    // The message number has to be known and the client registered before the tablet writes, or
    // the first points would be lost.
    client.messageId = driver->GetMessageId();
    driver->AddClient(client.m_hWnd);
    EXPECT_TRUE(PumpUntil([&] { return tablet.ReadAll() == "RESET"; }));

    // Three calibration points, pressed with button 1, each a record of its own.
    const char* records[] = {"01000,02000,1\r\n", "21000,02000,1\r\n", "01000,17000,1\r\n"};
    for (std::size_t i = 0; i < 3; ++i) {
        tablet.Write(records[i]);
        // Points arrive as window messages, so the test has to pump until the client has this one
        // before it writes the next. That ties each point to its own calibration record.
        ASSERT_TRUE(PumpUntil([&] { return client.points.size() == i + 1; })) << i;
    }
    // The client receives raw tablet counts, not drawing units, and so they can serve directly as
    // calibration input.
    for (int i = 0; i < 3; ++i) {
        driver->tabletPoints[static_cast<std::size_t>(2 * i)] =
            static_cast<std::int32_t>(client.points[static_cast<std::size_t>(i)].x);
        driver->tabletPoints[static_cast<std::size_t>(2 * i + 1)] =
            static_cast<std::int32_t>(client.points[static_cast<std::size_t>(i)].y);
    }
    EXPECT_EQ(driver->tabletPoints, (std::array<std::int32_t, 6>{1000, 2000, 21000, 2000, 1000, 17000}));
    driver->screenPoints = {1000.0, 2000.0, 1200.0, 2000.0, 1000.0, 2150.0};
    ASSERT_EQ(driver->ComputeTransform(), 0);

    // A digitised point arrives in drawing units: 100 counts per unit here.
    tablet.Write("11050,09567,0\r\n");
    ASSERT_TRUE(PumpUntil([&] { return client.points.size() == 4; }));
    tDigitPoint p = client.points[3];
    EXPECT_EQ(p.button, 0);
    // The conversion is up to the receiver: 1000 + (11050 - 1000) / 100 = 1100.5 and 2000 + (9567
    // - 2000) / 100 = 2075.67.
    driver->TabletToDrawing(p);
    EXPECT_NEAR(p.x, 1100.5, 1e-9);
    EXPECT_NEAR(p.y, 2075.67, 1e-9);

    // A damaged record gives no point and leaves the status as it was.
    tablet.Write("1x050,0\r\n");
    // Seventy characters without a terminator exceed the limit of 60 for this format, so the
    // parser drops them and can read the good record that follows.
    tablet.Write(std::string(70, '#'));
    tablet.Write("00300,00400,2\r\n");
    // Only one more point arrives for the three writes, which shows that the damaged text produced
    // none.
    ASSERT_TRUE(PumpUntil([&] { return client.points.size() == 5; }));
    EXPECT_EQ(client.points[4].x, 300);
    EXPECT_EQ(client.points[4].button, 2);
    EXPECT_EQ(driver->GetStatus(), 0);

    // The tablet goes away: the driver closes the port and says so, with no hang.
    uiClearAnswers();
    tablet.Close();
    ASSERT_TRUE(PumpUntil([&] { return !driver->ComWindow().IsOpen(); }));
    // Losing the line gives the same status as a failed open. Error 5 is the I/O error that Linux
    // reports for a pseudo-terminal whose other end has closed.
    EXPECT_EQ(driver->GetStatus(), 9);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Digitizer error: Error 5 opening commport");
    client.DestroyWindow();
}

TEST_F(Digitiser, PackedRecordsArriveOverTheSerialLine) {
    PlayedTablet tablet;
    ASSERT_FALSE(tablet.slave.empty());
    cadSetDigitiserPortDevice(2, tablet.slave);
    Set("TYPE", "Summa Graphics MM Binary");
    // The header bytes have their top bit set, so the line must carry all eight bits for the
    // parser to find where a record starts.
    Set("DATABITS", "8");
    Set("PARITY", "0");
    tDigitiser driver(nullptr);
    ASSERT_EQ(driver.Connect(), 0);
    TabletClient client;
    ASSERT_TRUE(client.Create(nullptr, "tablet", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    client.messageId = driver.GetMessageId();
    driver.AddClient(client.m_hWnd);
    // A streaming tablet: each record is read once the next one starts.
    tablet.Write(std::string("\x81\x10\x02\x20\x03", 5) + std::string("\x84\x01", 2));
    // Seven bytes were written, five of the first record and two of the next; that is the same
    // number at which the parser test above gets its point. The unfinished second record yields
    // none.
    ASSERT_TRUE(PumpUntil([&] { return client.points.size() == 1; }));
    EXPECT_EQ(client.points[0].button, 1);
    EXPECT_EQ(client.points[0].x, 272);
    EXPECT_EQ(client.points[0].y, 416);
    client.DestroyWindow();
}

}  // namespace
