// Geometry files: the store written out and read back, files refused without
// touching the store, the two verbs, and the files written by stores, loads
// and automatic backups.
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

#include "cad/base/all_paths.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/file/geometry_commands.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/geometry_file.h"
#include "file_size_limit.h"
#include "macro_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Paths, save settings and the clock are global, not part of an engine. SetUp points them at the
// test folder and a hand-moved clock, and TearDown puts the paths back and the save settings to
// their defaults.
class GeometryFileTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        m_keptFolder = GetAllPaths()->drawingFolder;
        m_keptGeometryFile = GetAllPaths()->geometryFile;
        GetAllPaths()->drawingFolder = m_folder.string();
        GetAllPaths()->geometryFile.clear();
        cadAutoSaveSettings() = tAutoSaveSettings();
        cadStoreClock = Clock;
        now = std::tm{};
        now.tm_year = 126;
        now.tm_mday = 1;
        now.tm_hour = 9;
        // This comes after the clock is replaced and set to 9:00, so that the store times start
        // from the test's time and not from the real one.
        cadResetStoreTimes();
        uiClearAnswers();  // the paths object, made at its first use, may have said something
    }
    void TearDown() override {
        cadAutoSaveSettings() = tAutoSaveSettings();
        GetAllPaths()->drawingFolder = m_keptFolder;
        GetAllPaths()->geometryFile = m_keptGeometryFile;
        MacroTest::TearDown();
    }

    // Static because cadStoreClock takes a plain function, which has no fixture object to read
    // from. The time stands still until Advance moves it.
    static inline std::tm now{};
    static std::tm Clock() { return now; }
    // Carries minutes into hours but not hours into days: 9:55 plus 11 gives 66 minutes, hence
    // 10:06. Tests must stay within one day.
    static void Advance(int minutes) {
        now.tm_min += minutes;
        now.tm_hour += now.tm_min / 60;
        now.tm_min %= 60;
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static Bytes ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Fills a new record in place: three doubles at 12, 20 and 28 and a 32-bit pen at 36, which
    // ends it at 40 bytes. The file sizes expected below count on that length. A failed ASSERT
    // leaves this helper only, not the calling test.
    static void AddGeometry(tCadEngine& engine, int type, double a, double b, double c,
                            std::int32_t pen = 1) {
        std::uint8_t* record = engine.GetVirtualDrawing().AddGeometryRecord(type);
        ASSERT_NE(record, nullptr);
        cadPut(record, 12, a);
        cadPut(record, 20, b);
        cadPut(record, 28, c);
        cadPut(record, 36, pen);
    }
    // The scale and paper size are what a geometry file notes in its header and what a load
    // compares, so tests that expect no message set them alike in both engines.
    static void SetScale(tCadEngine& engine, double scale, std::int16_t paper) {
        std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
        cadPut(d, DrawingDefaultsLayout::kScale, scale);
        cadPut(d, DrawingDefaultsLayout::kPaperSize, paper);
    }
    // The whole store, header first.
    static Bytes Store(tCadEngine& engine) {
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        return Bytes(vd.GeometryStore(), vd.GeometryStore() + vd.GeometryStoreLength());
    }
    // The geometry records behind the header.
    static Bytes Records(tCadEngine& engine) {
        // Leaves the header out, so stores can be compared by their geometry alone, even when one
        // was saved and the other loaded.
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        return Bytes(vd.GeometryStore() + vd.GeometryBase(), vd.GeometryStore() + vd.GeometryStoreLength());
    }
    // Joins the texts of all modal records since the last uiClearAnswers, one to a line, so an
    // exact comparison also proves that nothing else was said.
    static std::string Messages() {
        std::string all;
        for (const ModalRecord& r : uiModalRecords())
            all += r.text + "\n";
        return all;
    }
    // A file of a line and a circle written at scale 500 on paper size 3.
    Bytes WriteSample(const std::string& name) {
        // An engine of its own keeps the sample's records out of the store of Engine(), which
        // tests then use as an empty or different target.
        auto engine = std::make_unique<tCadEngine>();
        SetScale(*engine, 500, 3);
        AddGeometry(*engine, 52, 1, 0, 5, 3);
        AddGeometry(*engine, 53, 10, 20, 2.5, 4);
        EXPECT_EQ(SaveGeometryFile(*engine, PathOf(name)), 0);
        return Records(*engine);
    }

    std::string m_keptFolder;
    std::string m_keptGeometryFile;
};

TEST_F(GeometryFileTest, RoundTripThroughARealFile) {
    SetScale(Engine(), 500, 3);
    AddGeometry(Engine(), 52, 0.6, 0.8, 12.5, 3);
    AddGeometry(Engine(), 53, 10, 20, 2.5, 4);
    // A bare name goes to the drawing folder with the extension GEO.
    ASSERT_EQ(SaveGeometryFile(Engine(), "site"), 0);
    const Bytes file = ReadBytes(PathOf("site.GEO"));
    // The header takes 100 bytes and the two records 40 each, so 100 + 2 * 40 = 180. The same
    // total must stand in the header's file length field.
    ASSERT_EQ(file.size(), 180u);
    const std::uint8_t* h = file.data();
    EXPECT_EQ(cadGet<std::int32_t>(h, GeometryFileLayout::kLength), 100);
    EXPECT_EQ(cadGet<std::int16_t>(h, GeometryFileLayout::kType), 51);
    EXPECT_EQ(cadGet<std::int32_t>(h, GeometryFileLayout::kKey), 0);
    EXPECT_EQ(h[GeometryFileLayout::kWritten], 1);
    EXPECT_EQ(cadGet<std::int32_t>(h, GeometryFileLayout::kFileLength), 180);
    EXPECT_EQ(std::memcmp(h + GeometryFileLayout::kMagic, "QRAGEOW", 8), 0);
    EXPECT_EQ(cadGet<double>(h, GeometryFileLayout::kScale), 500.0);
    EXPECT_EQ(cadGet<double>(h, GeometryFileLayout::kPaperSize), 3.0);
    EXPECT_EQ(Bytes(file.begin() + 100, file.end()), Records(Engine()));

    tCadEngine target;
    // With the scale and paper size of the file, the load has no reason to warn, which the check
    // for no modal records relies on.
    SetScale(target, 500, 3);
    ASSERT_EQ(LoadGeometryFile(target, PathOf("site.geo")), 0);
    EXPECT_EQ(Records(target), Records(Engine()));
    EXPECT_EQ(target.GetVirtualDrawing().GeometryBase(), 100);
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();
    // New records go behind the loaded ones.
    AddGeometry(target, 52, 1, 1, 1);
    // One more 40-byte record behind the 180 loaded bytes gives 220. Had the load left a wrong
    // store length, the new record would overwrite loaded ones or leave a gap.
    EXPECT_EQ(target.GetVirtualDrawing().GeometryStoreLength(), 220);
    const Bytes grown = Records(target);
    EXPECT_EQ(Bytes(grown.begin(), grown.begin() + 80), Records(Engine()));
}

TEST_F(GeometryFileTest, StoredWindowsPathsNameTheLocalFile) {
    std::filesystem::create_directories(m_folder / "job.1");
    AddGeometry(Engine(), 53, 1, 2, 3);
    // The backslashes become folder separators, JOB.1 finds the existing job.1, and the extension
    // dat gives way to GEO. The dot in the folder name must not be taken for the start of an
    // extension.
    ASSERT_EQ(SaveGeometryFile(Engine(), m_folder.string() + "\\JOB.1\\plan.dat"), 0);
    EXPECT_EQ(ReadBytes(PathOf("job.1/plan.GEO")).size(), 140u);
    tCadEngine target;
    EXPECT_EQ(LoadGeometryFile(target, m_folder.string() + "\\job.1\\PLAN"), 0);
    EXPECT_EQ(Records(target), Records(Engine()));
}

TEST_F(GeometryFileTest, DamagedOrForeignFilesAreRefusedAndTheStoreKept) {
    WriteSample("good.GEO");
    const Bytes good = ReadBytes(PathOf("good.GEO"));
    ASSERT_EQ(good.size(), 180u);
    // Changes a copy, so that each case differs from the good file in one place and a refusal can
    // be put down to that change.
    auto with = [&](auto change) {
        Bytes bytes = good;
        change(bytes);
        return bytes;
    };
    Bytes huge = good;
    // Adds the second record 240 times: 180 + 240 * 40 = 9780 bytes. The records are valid and the
    // length field is set to match below, so the size alone is left as the reason to refuse the
    // file.
    for (int i = 0; i < 240; ++i)
        huge.insert(huge.end(), good.begin() + 140, good.end());
    cadPut(huge.data(), GeometryFileLayout::kFileLength, static_cast<std::int32_t>(huge.size()));
    const std::string damaged = "is damaged or incomplete";
    // The offsets in the cases follow from the layout: the first record starts at 100 and the
    // second at 140, with the length at 0, the type at 4 and the values from 12 within a record.
    // So 104 is the line's type and 140 + 28 the circle's radius.
    struct Case {
        const char* what;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"empty file", {}, damaged},
        {"short header", Bytes(good.begin(), good.begin() + 60), damaged},
        {"older version", with([](Bytes& b) { b[GeometryFileLayout::kMagic + 6] = 'V'; }),
         "Wrong version geom file"},
        {"cut inside a record", Bytes(good.begin(), good.end() - 10), damaged},
        {"record of length 0", with([](Bytes& b) { cadPut<std::int32_t>(b.data(), 140, 0); }), damaged},
        {"record of unknown type", with([](Bytes& b) { cadPut<std::int16_t>(b.data(), 104, 7); }), damaged},
        {"header length", with([](Bytes& b) { cadPut<std::int32_t>(b.data(), 0, 40); }), damaged},
        {"file length field", with([](Bytes& b) { cadPut<std::int32_t>(b.data(), 13, 220); }), damaged},
        {"radius not a number", with([](Bytes& b) { cadPut(b.data(), 140 + 28, std::nan("")); }), damaged},
        {"line at infinity", with([](Bytes& b) { cadPut(b.data(), 100 + 12, double{-INFINITY}); }), damaged},
        {"larger than the store", huge, "Not enough memory to load geom "},
    };
    // Equal to the sample's scale and paper size, so a scale warning cannot add a second message
    // to the one expected per case.
    SetScale(Engine(), 500, 3);
    AddGeometry(Engine(), 53, 7, 7, 7);
    // Taken with the header, so that a refused file may not even change the store's bookkeeping. A
    // load therefore has to check the whole file before it copies anything.
    const Bytes before = Store(Engine());
    for (const Case& c : cases) {
        WriteBytes(PathOf("bad.GEO"), c.bytes);
        uiClearAnswers();
        EXPECT_EQ(LoadGeometryFile(Engine(), PathOf("bad")), -1) << c.what;
        EXPECT_NE(Messages().find(c.message), std::string::npos) << c.what << ": " << Messages();
        // A single message per refusal: the direct call reports the damage itself, and no further
        // general error may follow it.
        EXPECT_EQ(uiModalRecords().size(), 1u) << c.what << ": " << Messages();
        EXPECT_EQ(Store(Engine()), before) << c.what;
        EXPECT_EQ(Engine().GetVirtualDrawing().GeometryBase(), 100) << c.what;
        EXPECT_EQ(ReadBytes(PathOf("bad.GEO")), c.bytes) << c.what;
    }
}

TEST_F(GeometryFileTest, FileOfAnotherScaleWarnsAndIsLoaded) {
    const Bytes records = WriteSample("old.GEO");
    // The paper size stays 3, so the difference in scale alone brings the warning. The load still
    // succeeds, and the records come in unchanged, not rescaled from 500 to 1000.
    SetScale(Engine(), 1000, 3);
    // Measured on the real steady clock, not the fixture's, so this test does take at least a
    // second and a half to run.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(LoadGeometryFile(Engine(), PathOf("old")), 0);
    // The warning is left a second and a half to be read.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Warning : geom file was stored at scale 500 on paper size 3  ");
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_EQ(Records(Engine()), records);
}

TEST_F(GeometryFileTest, EmptyStoreDeletesAGivenFileAndStoresNothingWhenAsked) {
    WriteSample("site.GEO");
    ASSERT_TRUE(std::filesystem::exists(PathOf("site.GEO")));
    // The sample came from another engine, so the store of Engine() is still empty here. Saving it
    // removes the file instead of leaving old geometry behind, and counts as success without a
    // message.
    EXPECT_EQ(SaveGeometryFile(Engine(), PathOf("site.GEO")), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("site.GEO")));
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();

    // An empty path means the user is to be asked for a name. With nothing to store the message
    // comes first and the file dialog is not opened.
    EXPECT_EQ(SaveGeometryFile(Engine(), ""), 0);
    EXPECT_EQ(Messages(), "no geometry to store\n");
    EXPECT_TRUE(Shown("FileDialog").empty());
}

TEST_F(GeometryFileTest, MissingFileIsReportedOnlyWhenAskedFor) {
    AddGeometry(Engine(), 52, 1, 0, 3);
    const Bytes before = Store(Engine());
    // A direct call with a path fails quietly with -1, which lets a caller try for a file that may
    // not exist. The verb below reports the same failure, yet returns 0.
    EXPECT_EQ(LoadGeometryFile(Engine(), PathOf("none")), -1);
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();
    EXPECT_EQ(Engine().ExecuteCommandLine("LOADGEOM none"), 0);
    EXPECT_EQ(Messages(), "Can't open geometry file\n");
    EXPECT_EQ(Store(Engine()), before);
}

TEST_F(GeometryFileTest, FailedWriteKeepsTheOldFile) {
    const Bytes sample = WriteSample("site.GEO");
    const Bytes old = ReadBytes(PathOf("site.GEO"));
    for (int i = 0; i < 20; ++i)
        AddGeometry(Engine(), 52, i, 1, 2);  // 900 bytes, past the limit below

    // The limit holds only around the save: 900 bytes cannot be written under 512, so the write
    // fails part way. Reading the old file back afterwards is not affected.
    const int result = WithFileSizeLimit(512, [&] { return SaveGeometryFile(Engine(), PathOf("site")); });

    EXPECT_EQ(result, -1);
    EXPECT_EQ(Messages(), "Error while saving geometry\n");
    EXPECT_EQ(ReadBytes(PathOf("site.GEO")), old);
    // A failed save must also clear away its unfinished file, recognised by .geostore in its name,
    // and not merely spare the old one.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename().string().find(".geostore"), std::string::npos) << entry.path();

    uiClearAnswers();
    // Here the file cannot even be created because its folder is missing, which has a message of
    // its own, apart from that of a write that breaks off.
    EXPECT_EQ(SaveGeometryFile(Engine(), PathOf("no/such/folder/site")), -1);
    EXPECT_EQ(Messages(), "Can't open geometry file\n");
}

TEST_F(GeometryFileTest, VerbsTakeTheirNamesFromTypedAheadWords) {
    AddGeometry(Engine(), 52, 0, 1, 4);
    AddGeometry(Engine(), 53, 1, 2, 3);
    const Bytes records = Records(Engine());
    EXPECT_EQ(Engine().ExecuteCommandLine("STOREGEOM plan"), 0);
    EXPECT_EQ(ReadBytes(PathOf("plan.GEO")).size(), 180u);
    // Empties the store between the two verbs, so that the records found after LOADGEOM can only
    // have come from the file.
    Engine().GetVirtualDrawing().InitGeometryStore();
    ASSERT_TRUE(Records(Engine()).empty());
    EXPECT_EQ(Engine().ExecuteCommandLine("LOADGEOM plan"), 0);
    EXPECT_EQ(Records(Engine()), records);
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();
}

TEST_F(GeometryFileTest, VerbsAskTheFileDialogWithoutTypedAhead) {
    AddGeometry(Engine(), 53, 1, 2, 3);
    const Bytes records = Records(Engine());
    // Cancelling passes the dialog's own result on to the caller, neither 0 nor -1. The queue
    // answers dialogs in order, so each call below needs its answer queued beforehand.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(SaveGeometryFile(Engine(), ""), IDCANCEL);

    uiQueueAnswer(IDOK, PathOf("chosen.GEO"));
    EXPECT_EQ(Engine().ExecuteCommandLine("STOREGEOM"), 0);
    EXPECT_EQ(ReadBytes(PathOf("chosen.GEO")).size(), 140u);
    Engine().GetVirtualDrawing().InitGeometryStore();
    uiQueueAnswer(IDOK, PathOf("chosen.GEO"));
    EXPECT_EQ(Engine().ExecuteCommandLine("LOADGEOM"), 0);
    EXPECT_EQ(Records(Engine()), records);
    std::vector<std::string> captions;
    for (const ModalRecord& r : uiModalRecords())
        captions.push_back(r.kind + ":" + r.caption);
    // The save caption stands twice because the cancelled dialog was recorded as well.
    EXPECT_EQ(captions, (std::vector<std::string>{"FileDialog:Save Geometry file as ...",
                                                  "FileDialog:Save Geometry file as ...",
                                                  "FileDialog:Select Geometry file to load"}));
}

TEST_F(GeometryFileTest, StoreWritesAndFreshLoadReadsTheDrawingsGeometryFile) {
    // With this setting a drawing's store also writes its geometry beside it under the same name,
    // road.drg giving road.GEO, and a load looks for that file by itself.
    cadAutoSaveSettings().autoGeom = 1;
    SetScale(Engine(), 500, 3);
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 10, 10);
    AddGeometry(Engine(), 52, 1, 0, 5);
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("road.drg"), 0, 0, 0), 0);
    ASSERT_TRUE(std::filesystem::exists(PathOf("road.GEO")));

    tCadEngine loaded;
    tDrgLoadRequest request;
    request.path = PathOf("road.drg");
    // The two calls report success differently: a load returns 1, while a store returns 0.
    ASSERT_EQ(cadLoadDrawing(loaded, request), 1);
    EXPECT_EQ(Records(loaded), Records(Engine()));
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();

    // No geometry file: nothing is said and the store stays empty.
    std::filesystem::remove(PathOf("road.GEO"));
    tCadEngine without;
    ASSERT_EQ(cadLoadDrawing(without, request), 1);
    EXPECT_TRUE(Records(without).empty());
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();

    // Off: stores write no geometry file.
    cadAutoSaveSettings().autoGeom = 0;
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("lane.drg"), 0, 0, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("lane.GEO")));
}

TEST_F(GeometryFileTest, BackupsTurnTheGeometryFilesOver) {
    // Both settings must give the same result: autoGeom governs the geometry written by a plain
    // store, while backups write theirs either way.
    for (std::int16_t autoGeom : {0, 1}) {
        SCOPED_TRACE(autoGeom);
        // Without a new engine the second pass would start with the two records of the first, and
        // its first backup would not have 140 bytes.
        m_engine.reset();
        for (const char* name : {"ABACKUP1.ROAD.GEO", "ABACKUP2.ROAD.GEO"})
            std::filesystem::remove(PathOf(name));
        cadAutoSaveSettings().autoGeom = autoGeom;
        cadSetDrawingPath(Engine(), PathOf("road.drg"));
        Engine().GetVirtualDrawing().addpat("A");
        AddLine(0, 0, 1, 1);
        AddGeometry(Engine(), 52, 1, 0, 2);
        // The clock moves on before each backup: 9:11 and 9:22 in the first pass, then 9:33 and
        // 9:44, since only SetUp sets it back.
        Advance(11);
        cadAutoBackup(Engine());
        const Bytes first = ReadBytes(PathOf("ABACKUP1.ROAD.GEO"));
        ASSERT_EQ(first.size(), 140u);

        AddGeometry(Engine(), 53, 4, 5, 6);
        Advance(11);
        cadAutoBackup(Engine());
        // The former ABACKUP1 of 140 bytes has moved on to ABACKUP2, and the new ABACKUP1 holds
        // both records, 180 bytes. The drawing's own road.GEO is not written by a backup.
        EXPECT_EQ(ReadBytes(PathOf("ABACKUP2.ROAD.GEO")), first);
        EXPECT_EQ(ReadBytes(PathOf("ABACKUP1.ROAD.GEO")).size(), 180u);
        EXPECT_FALSE(std::filesystem::exists(PathOf("road.GEO")));
    }
}

}  // namespace
