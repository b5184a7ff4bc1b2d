// Storing drawings: the temporary file, its verification, the BAK copy, the
// editing time, and failures that leave the old file and the drawing alone.

#include "cad/base/app_info.h"
#include "cad/base/system_settings.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/drg_lock.h"
#include "cad/store/hatch_table.h"
#include "cad/store/store_settings.h"
#include "cad/window/cad_app.h"
#include "drg_fixture.h"
#include "file_size_limit.h"
#include "scripted_prompts.h"

namespace {

// The fixture stores small drawings with cadStoreDrawing and then checks the bytes, names and
// messages that are left. Tests that depend on the time point cadStoreClock at Clock, which
// returns whatever clockNow holds at the moment of the call, so clockNow has to be set before the
// store it is meant for. StoreOnce covers the plain store that succeeds with result 0; tests of
// refusals and failures call cadStoreDrawing themselves.
class StoreCommandTest : public DrgTest {
public:
    // The check is an EXPECT, so the path comes back even when the store failed. It is the path
    // asked for, not the one written, and so names the stored file only if the extension was
    // already a DRG one.
    std::string StoreOnce(const std::string& name) {
        const std::string path = PathOf(name);
        EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        return path;
    }
    // Only the hour and minute differ from the fixed clock. At(23, 58) and At(0, 3) therefore
    // carry the same date, and a span across midnight shows in the clock time alone.
    static std::tm At(int hour, int minute) {
        std::tm t = cadbuild::FixedClock();
        t.tm_hour = hour;
        t.tm_min = minute;
        return t;
    }
    // Clock is called without a fixture object, so the time it hands out must be static as well.
    static inline std::tm clockNow{};
    static std::tm Clock() { return clockNow; }
};

TEST_F(StoreCommandTest, SecondStoreKeepsTheFirstAsBakAndLeavesNoTemporaryFiles) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    const std::string path = StoreOnce("plan.drg");
    // Taken before the second store puts new bytes under the same name; these are what plan.BAK
    // must hold.
    const auto first = ReadBytes(path);
    AddLine(2, 2, 3, 3);
    StoreOnce("plan.drg");
    EXPECT_EQ(ReadBytes(PathOf("plan.BAK")), first);
    // The line added in between makes the two files differ. Without this check, a second store
    // that wrote nothing new would pass as well.
    EXPECT_NE(ReadBytes(path), first);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename().string().find(".drgstore"), std::string::npos) << entry.path();
    EXPECT_FALSE(Engine().IsDataDirty());
    EXPECT_EQ(cadDrawingPath(Engine()), path);
}

TEST_F(StoreCommandTest, ExtensionIsAlwaysDrg) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    // A foreign extension is exchanged for DRG in capitals, so plan.dwg is stored as plan.DRG and
    // nothing appears under the name asked for.
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("plan.dwg"), 0, 0, 0), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("plan.DRG")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("plan.dwg")));
    // A bare name goes to the drawing folder.
    AllPaths paths = *GetAllPaths();
    // A copy of all the paths is changed and set as a whole, which leaves the other folders as
    // they were.
    paths.drawingFolder = m_folder.string();
    cadSetAllPaths(paths);
    ASSERT_EQ(cadStoreDrawing(Engine(), "site.dwg", 0, 0, 0), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("site.DRG")));
    EXPECT_EQ(Engine().GetDrawingPath(), PathOf("site.DRG"));
}

TEST_F(StoreCommandTest, FolderThatCannotTakeTheFileIsReported) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    const std::string path = PathOf("missing/plan.drg");
    EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), -1);
    EXPECT_NE(Messages().find("Can't open file " + path), std::string::npos) << Messages();
    // A store that fails must not name the drawing, or a later quick store would go to a path that
    // was never written.
    EXPECT_TRUE(Engine().GetDrawingPath().empty());
}

TEST_F(StoreCommandTest, FailedWriteLeavesOldFileAndDrawingIntact) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    const std::string path = StoreOnce("plan.drg");
    const auto old = ReadBytes(path);
    for (int i = 0; i < 400; ++i)
        AddLine(i, 0, i, 1);  // now larger than the limit below
    // Set by hand, so the check after the failed store does not depend on the flag being raised by
    // AddLine.
    Engine().SetDataDirty(true);
    // The bytes are copied because the pointer from GetHeader would show later changes too. A
    // stored file gets new header values, such as the editing minutes, and a failed store must
    // leave none of them in the drawing.
    const std::vector<std::uint8_t> header(Engine().GetDrawingState().GetHeader(),
                                           Engine().GetDrawingState().GetHeader() + kDrgHeaderLength);

    const std::int16_t result =
        WithFileSizeLimit(8192, [&] { return cadStoreDrawing(Engine(), path, 0, 0, 0); });

    EXPECT_EQ(result, -1);
    EXPECT_NE(Messages().find("Write error on save (Your disk may be full)"), std::string::npos)
        << Messages();
    EXPECT_EQ(ReadBytes(path), old);
    // The first store had no older file to keep, so a BAK here could only come from the failed
    // one, and would mean that the old file was set aside before the new one was complete.
    EXPECT_FALSE(std::filesystem::exists(PathOf("plan.BAK")));
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(std::vector<std::uint8_t>(Engine().GetDrawingState().GetHeader(),
                                        Engine().GetDrawingState().GetHeader() + kDrgHeaderLength),
              header);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename().string().find(".drgstore"), std::string::npos) << entry.path();
    // The drawing is whole: it stores once the limit is gone.
    EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
}

TEST_F(StoreCommandTest, EditingTimeCountsClockMinutesAcrossMidnight) {
    // From 23:58 to 0:03 the minutes of the day run from 1438 to 3, a difference of -1435; a day
    // of 1440 minutes added gives 5. Equal times count as 0, not as a whole day.
    struct Case {
        std::tm last, now;
        int minutes;
    } cases[] = {{At(10, 0), At(10, 1), 1}, {At(23, 58), At(0, 3), 5}, {At(9, 0), At(9, 0), 0}};
    cadStoreClock = Clock;
    for (const Case& c : cases) {
        // Each case starts from a new drawing, so that no header or lines of the case before are
        // carried over.
        m_engine.reset();
        Engine().GetVirtualDrawing().addpat("A");
        AddLine(0, 0, 1, 1);
        // A start other than 0 shows that minutes are added to the count and do not replace it:
        // 100 and 5 give 105.
        cadPut<std::int16_t>(Engine().GetDrawingState().GetHeader(), DrgLayout::kEditMinutes, 100);
        cadStoreTimes().lastStore = c.last;
        clockNow = c.now;
        const std::string path = StoreOnce("time.drg");
        EXPECT_EQ(cadGet<std::int16_t>(ReadBytes(path).data(), DrgLayout::kEditMinutes), 100 + c.minutes);
    }
    EXPECT_EQ(cadClockMinutesBetween(At(23, 0), At(1, 0)), 120);
}

TEST_F(StoreCommandTest, DateStartedBefore1985IsReplaced) {
    // The last day before the limit is replaced and the first day on it is kept, which fixes the
    // bound exactly. An empty field counts as too early.
    struct Case {
        const char* stored;
        const char* written;
    } cases[] = {
        {"19841231", "20260601"}, {"", "20260601"}, {"19850101", "19850101"}, {"20010203", "20010203"}};
    for (const Case& c : cases) {
        m_engine.reset();
        cadSetDrawingPath(Engine(), PathOf("dated.drg"));  // not a new drawing
        Engine().GetVirtualDrawing().addpat("A");
        cadPutTextField(Engine().GetDrawingState().GetHeader(), DrgLayout::kDateStarted, DrgLayout::kDateSize,
                        c.stored);
        const std::string path = StoreOnce("dated.drg");
        // The text pointer leads into the temporary bytes of ReadBytes, which live only until the
        // comparison ends, so it must not be kept in a variable.
        EXPECT_STREQ(cadTextField(ReadBytes(path).data(), DrgLayout::kDateStarted), c.written) << c.stored;
    }
}

TEST_F(StoreCommandTest, LockedByAnotherMachineIsNotOverwritten) {
    Engine().GetVirtualDrawing().addpat("A");
    const std::string path = PathOf("held.drg");
    // Three bytes that are no drawing serve as a marker: any store to this path would change them.
    WriteBytes(path, {1, 2, 3});
    const std::string line = "someone on Machine 1234ABCD (far) at 26-06-01 10:00\n";
    WriteBytes(cadLockPath(path), std::vector<std::uint8_t>(line.begin(), line.end()));
    uiClearAnswers();
    // The result is 0 although nothing was written, so only the file's bytes and the message tell
    // the refusal from a store.
    EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_NE(Messages().find("is locked by"), std::string::npos);
}

TEST_F(StoreCommandTest, QuickStoreOfANewDrawingAsksForAName) {
    Engine().GetVirtualDrawing().addpat("A");
    EXPECT_EQ(cadQuickStoreCommand(Engine()), -1);  // no name given to the question
    // With a path set the drawing no longer counts as new, and the quick store goes there without
    // a question.
    cadSetDrawingPath(Engine(), PathOf("known.drg"));
    EXPECT_EQ(cadQuickStoreCommand(Engine()), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("known.drg")));
}

TEST_F(StoreCommandTest, SelectionFileHoldsOnlyMarkedElements) {
    Engine().GetVirtualDrawing().addpat("A");
    tRecordFlags(AddLine(0, 0, 1, 1)).SetSelection(1);
    AddLine(5, 5, 6, 6);
    Engine().GetVirtualDrawing().addpat("B");
    AddLine(9, 9, 8, 8);
    Engine().GetVirtualDrawing().addpat("_");
    // Object A carries mark 1 and holds one marked element.
    tPatternWalk walk;
    // The walk visits the objects in turn, and the mark goes to the one named A. B stays without a
    // mark, and so does its line.
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            if (std::string(tPatternHeader(w->object).GetName()) == "A")
                tPatternHeader(w->object).SetMark(1);
        },
        &walk);
    const std::string path = PathOf("part.drg");
    // The last argument of 1 asks for the selection instead of the whole drawing.
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 1), 0);
    const auto bytes = ReadBytes(path);
    // The length in the header has to be that of this shorter file, not of the drawing it was
    // taken from.
    EXPECT_EQ(cadGet<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength),
              static_cast<std::int32_t>(bytes.size()));
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    int lines = 0, deleted = 0;
    std::pair<int*, int*> counts{&lines, &deleted};
    tPatternWalk count;
    // The callback captures nothing, so the two counters reach it through the walk's untyped data
    // pointer, and the cast in the callback must name the same pair type.
    count.data = &counts;
    loaded->ForEachPattern(
        [](tPatternWalk* w) {
            auto* c = static_cast<std::pair<int*, int*>*>(w->data);
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                *c->first += cadRecordType(e) == kRecLine;
                *c->second += cadRecordType(e) == kRecDeleted;
                return true;
            });
        },
        &count);
    // Three lines were drawn and one was marked. Of the two others, one comes back as a deleted
    // record and the other is in neither count.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_NE(cadDrawingPath(Engine()), path);
}

}  // namespace

namespace {

TEST_F(StoreCommandTest, StoreAsByExtension) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    // Answers are queued before the call that asks, as the question is answered while the call
    // runs.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadStoreDrawingAs(Engine(), PathOf("notes.txt")), -1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("notes.DRG")));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Warning");
    EXPECT_EQ(uiModalRecords()[0].text,
              "No file extension given. Save as " + GetAppInfo()->GetProduct() + " .DRG?");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadStoreDrawingAs(Engine(), PathOf("notes.txt")), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("notes.DRG")));
    // Stored under another name, the old lock goes and the new one is this
    // machine's; the name keeps its spelling, as "plan.drg" and "plan.DRG" are
    // two files here.
    EXPECT_EQ(cadStoreDrawingAs(Engine(), PathOf("plan.drg")), 0);
    EXPECT_FALSE(std::filesystem::exists(cadLockPath(PathOf("notes.DRG"))));
    EXPECT_TRUE(std::filesystem::exists(cadLockPath(PathOf("plan.drg"))));
    EXPECT_EQ(cadDrawingPath(Engine()), PathOf("plan.drg"));
    EXPECT_TRUE(std::filesystem::exists(PathOf("plan.drg")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("plan.DRG")));
}

TEST_F(StoreCommandTest, StoreAsAnExchangeFileMovesTheLockAndTheDrawingsName) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    ASSERT_EQ(cadStoreDrawingAs(Engine(), PathOf("plan.drg")), 0);
    ASSERT_TRUE(std::filesystem::exists(cadLockPath(PathOf("plan.drg"))));
    // The settings are shared by the whole program. The checks from here on are EXPECTs, which do
    // not leave the test, so the line that puts the settings back is reached.
    const tSystemSettings kept = cadSystemSettings();
    cadSystemSettings().EnableDwgWizard = 0;
    uiQueueAnswer(IDYES);  // everything, not just the selection
    EXPECT_EQ(cadStoreDrawingAs(Engine(), PathOf("plan.dxf")), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("plan.dxf")));
    EXPECT_FALSE(std::filesystem::exists(cadLockPath(PathOf("plan.drg"))));
    EXPECT_EQ(cadDrawingPath(Engine()), PathOf("plan.dxf"));
    EXPECT_EQ(Engine().GetDrawingName(), "plan.dxf");
    // A start-up exchange file is written but never names the drawing.
    uiQueueAnswer(IDYES);
    EXPECT_EQ(cadStoreDrawingAs(Engine(), PathOf("startup.dxf")), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("startup.dxf")));
    EXPECT_EQ(cadDrawingPath(Engine()), PathOf("plan.dxf"));
    cadSystemSettings() = kept;
}

}  // namespace

namespace {

TEST_F(StoreCommandTest, LibraryStartUpReadsItsSettingsAndHatchesAndReleaseWritesThem) {
    const std::string ini = GetAllPaths()->cadIniPath;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before initCadAPI reads it.
    std::ofstream(ini)
        << "[Storedef]\nAUTOBACKUP=3\nBACKUPPATH=/backups\nUSEDOM=1\n[SETTINGS]\nCompileMacro=1\n";
    std::ofstream(GetAllPaths()->userFolder + "/HATCH.PAT")
        << "*ANSI31, brick\n1.0, 0.0\n0,0,45,0,0,0,3.175\n";
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_EQ(cadAutoSaveSettings().autoBackup, 3);
    EXPECT_EQ(cadAutoSaveSettings().backupPath, "/backups");
    EXPECT_EQ(cadAutoSaveSettings().useDom, 1);
    EXPECT_EQ(cadSystemSettings().CompileMacro, 1);
    ASSERT_NE(cadHatchTable(), nullptr);
    EXPECT_EQ(cadHatchTable()->count, 1);
    // Both values are changed in memory only. ASKBACKUP was not in the file and CompileMacro was 1
    // there, so the text found below can only come from the release.
    cadAutoSaveSettings().askBackup = 1;
    cadSystemSettings().CompileMacro = 0;
    unInitCadAPI();
    EXPECT_EQ(cadHatchTable(), nullptr);
    std::ifstream in(ini);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("ASKBACKUP=1"), std::string::npos) << text;
    EXPECT_NE(text.find("CompileMacro=0"), std::string::npos) << text;
    // Back to the defaults, as USEDOM would otherwise stay on for later tests and bring in the
    // drawing office calls.
    cadAutoSaveSettings() = tAutoSaveSettings();
}

}  // namespace

namespace {

TEST_F(StoreCommandTest, DrawingOfficeIsAskedAndToldOnlyWhenItsOptionsSaySo) {
    const tDrawingOfficeCalls kept = cadDrawingOfficeCalls();
    std::vector<std::string> calls;
    // The functions hold calls by reference, so the kept ones are put back before that list goes
    // away.
    cadDrawingOfficeCalls().editDrawingInfo = [&](tDrawingDocument& engine) {
        calls.push_back("describe");
        // Written into the drawing's header while the store is running; it reaches the file only
        // if the question comes before the header is written.
        cadPutTextField(engine.GetDrawingState().GetHeader(), DrgLayout::kDescription,
                        DrgLayout::kDescriptionSize, "SITE PLAN");
    };
    cadDrawingOfficeCalls().updateRegister = [&](tDrawingDocument&, const std::string& path, int minutes,
                                                 int month, int mode) {
        calls.push_back(std::filesystem::path(path).filename().string() + " " + std::to_string(minutes) +
                        " " + std::to_string(month) + " " + std::to_string(mode));
    };
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    StoreOnce("off.drg");  // USEDOM off
    EXPECT_TRUE(calls.empty());

    cadAutoSaveSettings().useDom = 1;
    auto fresh = FreshEngine();
    fresh->GetVirtualDrawing().addpat("A");
    ASSERT_EQ(cadStoreDrawing(*fresh, PathOf("new.drg"), 0, 0, 0), 0);
    // The description went into the stored file.
    const auto bytes = ReadBytes(PathOf("new.drg"));
    EXPECT_STREQ(cadTextField(bytes.data(), DrgLayout::kDescription), "SITE PLAN");
    // The register is later told 15 minutes, which is the span from the fixed clock's time to
    // 10:45.
    clockNow = At(10, 45);
    cadStoreClock = Clock;
    ASSERT_EQ(cadStoreDrawing(*fresh, kJustSave, 0, 0, 0), 0);  // an existing drawing: not asked
    ASSERT_EQ(cadStoreDrawing(*fresh, PathOf("ABACKUP1.NEW.DRG"), 0, 0, 0), 0);  // a backup: neither
    cadAutoSaveSettings().domAllSave = 1;
    ASSERT_EQ(cadStoreDrawing(*fresh, kJustSave, 0, 0, 0), 0);  // asked on every store
    // The new drawing gives the first two entries, with mode 1. The store under its own name gives
    // the third, with mode 2, and the backup gives none. With domAllSave on, the last store asks
    // again and counts 0 minutes, because the clock still stands at 10:45.
    EXPECT_EQ(calls, (std::vector<std::string>{"describe", "new.drg 0 6 1", "new.drg 15 6 2", "describe",
                                               "new.drg 0 6 2"}));
    cadDrawingOfficeCalls() = kept;
    cadAutoSaveSettings() = tAutoSaveSettings();
}

}  // namespace
