// Opening and storing drawings around the file code: a locked drawing opened
// as a copy, placing a merged drawing, the object check before a store, the
// reference point, the store options in CAD.INI, backups after verbs and the
// file-name question.
#include <fstream>
#include <functional>

#include "cad/base/command_host.h"
#include "cad/base/macro_state.h"
#include "cad/base/system_settings.h"
#include "cad/file/drawing_file_name.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drg_lock.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/store_settings.h"
#include "drg_fixture.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"
#include "scripted_prompts.h"

namespace {

// The macro state and both settings objects are reached without an engine, so all tests in the
// process share them. They are put back to defaults before and after each test, or one test's
// options would leak into the next.
class OpenStoreTest : public DrgTest {
public:
    void SetUp() override {
        DrgTest::SetUp();
        cadFreeMacroState();
        cadSystemSettings() = tSystemSettings();
        cadAutoSaveSettings() = tAutoSaveSettings();
    }
    void TearDown() override {
        cadFreeMacroState();
        cadSystemSettings() = tSystemSettings();
        cadAutoSaveSettings() = tAutoSaveSettings();
        DrgTest::TearDown();
    }
    // A stored drawing of one line from (0,0) to (10,0).
    std::string StoredLine(const std::string& name) {
        // Built in an engine of its own, so that the test's Engine() stays empty and does not get
        // this path.
        auto source = FreshEngine();
        source->GetVirtualDrawing().addpat("A");
        auto line = FromPrototype(kRecLine);
        // Only the end's x is changed; the other coordinates stay as the prototype has them.
        cadPut(line.data(), LineLayout::kX2, 10.0);
        source->AddRecord(line.data());
        const std::string path = PathOf(name);
        EXPECT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);
        return path;
    }
    // Plants a lock line with a fixed machine number, which counts as held elsewhere as long as
    // this machine's serial number is a different one.
    void HoldElsewhere(const std::string& path) {
        const std::string line = "someone else on Machine 1234ABCD (far) at 26-06-01 10:00\n";
        WriteBytes(cadLockPath(path), std::vector<std::uint8_t>(line.begin(), line.end()));
    }
};

TEST_F(OpenStoreTest, LockedDrawingIsRefusedUnlessCopiesAreAllowed) {
    const std::string path = StoredLine("held.drg");
    HoldElsewhere(path);
    // Only the path is given; the rest of the request keeps its defaults, and the same request
    // serves all three loads.
    tDrgLoadRequest request{path};
    EXPECT_EQ(cadLoadDrawing(Engine(), request), -1);
    EXPECT_NE(Messages().find("is in use by someone else"), std::string::npos);

    // Allowed, but the copy refused.
    cadSystemSettings().MakeOpenDrgCopy = 1;
    ScriptedPrompts prompts;
    // The scripted answers are used in order, one for each question; false declines the copy.
    prompts.confirms = {false};
    Engine().SetPrompts(&prompts);
    EXPECT_EQ(cadLoadDrawing(Engine(), request), -1);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(prompts.asked[0].find("was opened by someone else"), std::string::npos);
    // Declining must leave nothing behind, so the copy may be made only after the answer.
    EXPECT_FALSE(std::filesystem::exists(PathOf("Copy of held.drg")));

    prompts.confirms = {true};
    EXPECT_EQ(cadLoadDrawing(Engine(), request), 1);
    // From here on the engine works on the copy: its path is the copy's, and the lock is taken on
    // the copy as well.
    EXPECT_EQ(cadDrawingPath(Engine()), PathOf("Copy of held.drg"));
    EXPECT_EQ(ReadBytes(PathOf("Copy of held.drg")), ReadBytes(path));
    EXPECT_TRUE(std::filesystem::exists(cadLockPath(PathOf("Copy of held.drg"))));
    EXPECT_EQ(LinesOf(Engine()).size(), 1u);
    // The prompts object is local to the test while the engine lives on, so the pointer has to be
    // taken back.
    Engine().SetPrompts(nullptr);
}

TEST_F(OpenStoreTest, CopyNeverOverwritesAnExistingFileAndItsLockIsCheckedToo) {
    const std::string path = StoredLine("held.drg");
    const std::string older = StoredLine("other.drg");
    // The name that the copy would get is already in use before the drawing is opened.
    std::filesystem::copy_file(older, PathOf("Copy of held.drg"));
    const auto kept = ReadBytes(PathOf("Copy of held.drg"));
    HoldElsewhere(path);
    cadSystemSettings().MakeOpenDrgCopy = 1;
    ScriptedPrompts prompts;
    prompts.confirms = {true};
    Engine().SetPrompts(&prompts);
    tDrgLoadRequest request{path};
    EXPECT_EQ(cadLoadDrawing(Engine(), request), 1);
    // The user agreed to a copy, yet the file that already had the name has to keep its bytes.
    EXPECT_EQ(ReadBytes(PathOf("Copy of held.drg")), kept);

    // The copy's name held as well: asked again, one "Copy of" further.
    auto second = FreshEngine();
    // Overwrites whatever lock the first load left on the copy, so that this name too is held by
    // another machine.
    HoldElsewhere(PathOf("Copy of held.drg"));
    // The first answer is for held.drg, the second for "Copy of held.drg"; the drawing then opens
    // as "Copy of Copy of held.drg".
    prompts.confirms = {true, true};
    prompts.asked.clear();
    second->SetPrompts(&prompts);
    EXPECT_EQ(cadLoadDrawing(*second, request), 1);
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(cadDrawingPath(*second), PathOf("Copy of Copy of held.drg"));
    Engine().SetPrompts(nullptr);
}

TEST_F(OpenStoreTest, MergeAsksForPlacementWhenTheLayersSayAtPlusses) {
    const std::string path = StoredLine("part.drg");
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    // The placement is answered from this text in order: the point 100000,200000, then scale 2 and
    // angle 90.
    ASSERT_TRUE(cadMacroState().SetTypedAhead("100000,200000 2,90"));
    // Switched on only around the load, so that later questions are not answered from typed text.
    cadMacroState().TextActive = 1;
    // The 0 makes this a merge into the drawing already there, not an open.
    tDrgLoadRequest request{path, 0};
    request.layers = "@++++";
    ASSERT_EQ(cadLoadDrawing(Engine(), request), 1);
    cadMacroState().TextActive = 0;
    const auto lines = LinesOf(Engine());
    ASSERT_EQ(lines.size(), 2u);
    // The file's reference point (0,0) goes to the point; scaled by 2, turned 90 degrees.
    const auto& merged = lines[0][0] != 0 ? lines[0] : lines[1];
    EXPECT_NEAR(merged[0], 100000, 1e-6);
    EXPECT_NEAR(merged[1], 200000, 1e-6);
    EXPECT_NEAR(merged[2], 100000, 1e-6);
    // The file's line ends at (10,0): times 2 gives (20,0), turned by 90 degrees (0,20), and moved
    // to the point (100000,200020).
    EXPECT_NEAR(merged[3], 200020, 1e-6);
}

TEST_F(OpenStoreTest, SuspectDrawingIsNeverStoredOverAnExistingFile) {
    const std::string path = StoredLine("plan.drg");
    const auto old = ReadBytes(path);
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetLayer(900);  // outside the layer table
    Engine().GetVirtualDrawing().addpat("_");
    EXPECT_NE(cadFindBadObject(Engine()), 0);
    // Answers are used up in the order in which the dialogs appear: first the warning, then the
    // file dialog with the new name.
    uiQueueAnswer(IDOK);  // the warning
    uiQueueAnswer(IDOK, PathOf("fresh.drg"));
    // The store succeeds, but under the new name; the file at path has to keep its old bytes.
    EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    EXPECT_NE(Messages().find("Drawing appears corrupted. We don't want to overwrite"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(std::filesystem::exists(PathOf("fresh.drg")));
    EXPECT_EQ(uiModalRecords().back().kind, "FileDialog");
    EXPECT_EQ(uiModalRecords().back().caption, "Save Drawing As..");

    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);  // the new name cancelled
    // Accepting the warning is not leave to overwrite: without a new name nothing is stored and
    // the result is -1.
    EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), -1);
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(OpenStoreTest, StoreAndSaveAskForTheNameInTheSaveDialog) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    // Cancelling the dialog ends SAVE with -1; STORE then asks again, and the name chosen becomes
    // the drawing's path.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Engine().Commands().InvokeVerb("SAVE", "", false), -1);
    uiQueueAnswer(IDOK, PathOf("asked.drg"));
    EXPECT_EQ(Engine().Commands().InvokeVerb("STORE", "", false), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("asked.drg")));
    EXPECT_EQ(cadDrawingPath(Engine()), PathOf("asked.drg"));
    std::vector<std::string> asked;
    for (const ModalRecord& r : uiModalRecords())
        asked.push_back(r.kind + " " + r.caption);
    EXPECT_EQ(asked,
              (std::vector<std::string>{"FileDialog Save Drawing As..", "FileDialog Save Drawing As.."}));
}

// The help pane's texts, each with what the probe said as it was shown.
class HelpWatch : public ScriptedPrompts {
public:
    explicit HelpWatch(std::function<bool()> probe) : m_probe(std::move(probe)) {}
    // The probe is run as the text arrives, so each entry holds the flag as it was in the middle
    // of the store, which a look afterwards could not show.
    void SetHelpText(const char* text) override { shown.emplace_back(text, m_probe()); }
    std::vector<std::pair<std::string, bool>> shown;

private:
    std::function<bool()> m_probe;
};

TEST_F(OpenStoreTest, TheSavingFlagIsOnWhileTheFileIsWrittenAndCheckedOnly) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    HelpWatch watch([this] { return Engine().IsSaving(); });
    Engine().SetPrompts(&watch);
    EXPECT_EQ(cadStoreDrawing(Engine(), PathOf("plan.drg"), 0, 0, 0), 0);
    using Shown = std::vector<std::pair<std::string, bool>>;
    // The flag is on for both texts and already off when the pane is cleared, so it has to be
    // dropped before the empty text is set.
    EXPECT_EQ(watch.shown, (Shown{{"Saving drawing...please wait", true},
                                  {"Verifying drawing...please wait", true},
                                  {"", false}}));
    watch.shown.clear();
    // The folder does not exist, so writing fails: there is no verifying step, but the flag and
    // the help text have to be cleared all the same.
    EXPECT_EQ(cadStoreDrawing(Engine(), PathOf("missing/plan.drg"), 0, 0, 0), -1);
    EXPECT_EQ(watch.shown, (Shown{{"Saving drawing...please wait", true}, {"", false}}));
    // Gives the engine back its own prompts before watch goes out of scope.
    Engine().SetPrompts(&Engine().Commands().Prompts());
}

// The loop flag as the window keeps it.
class LoopHost : public tCommandHost {
public:
    bool LoopFlag() override { return on; }
    // Keeps the new value and also notes each call, so a test can see how often and in which order
    // the flag was switched.
    void SetLoopFlag(bool set) override { on = set, changes.push_back(set); }
    bool on = false;
    std::vector<bool> changes;
};

TEST_F(OpenStoreTest, WriteAnyFileStoresInsideTheLoopFlag) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    LoopHost host;
    HelpWatch watch([&host] { return host.LoopFlag(); });
    Engine().Commands().SetHost(&host);
    Engine().SetPrompts(&watch);
    uiQueueAnswer(IDOK, PathOf("any.drg"));
    EXPECT_EQ(cadWriteAnyFileCommand(Engine()), 0);
    // Has to stop the test when nothing was shown, as front() on an empty vector is undefined.
    ASSERT_FALSE(watch.shown.empty());
    EXPECT_EQ(watch.shown.front(), std::make_pair(std::string("Saving drawing...please wait"), true));
    // Exactly one switch on and one off: the flag must not stay set once the command returns.
    EXPECT_EQ(host.changes, (std::vector<bool>{true, false}));
    Engine().SetPrompts(&Engine().Commands().Prompts());
    Engine().Commands().SetHost(nullptr);
}

TEST_F(OpenStoreTest, CheckPassTidiesStateBytesAndShortPolylines) {
    Engine().GetVirtualDrawing().addpat("A");
    auto polyline = FromPrototype(kRecPolyline);
    // A polyline with a count of 1 is too short to draw anything, so the check pass should drop it
    // and keep the line beside it.
    cadPut<std::int16_t>(polyline.data(), PolylineLayout::kCount, 1);
    std::uint8_t* added = Engine().AddRecord(polyline.data());
    ASSERT_NE(added, nullptr);
    AddLine(0, 0, 1, 1);
    std::uint8_t* object = Engine().GetVirtualDrawing().CurrentObject();
    // An odd state byte, which the pass has to set back to kObjOrdinary.
    tPatternHeader(object).SetObjectType(12);
    Engine().GetVirtualDrawing().addpat("_");
    // What the pass can tidy by itself is not reported as a bad object, so the result is still 0.
    EXPECT_EQ(cadCheckObjectBoxes(Engine()), 0);
    // Fetched afresh, not reused from before the pass, which has taken a record out of the object.
    object = Engine().GetVirtualDrawing().FirstObject();
    EXPECT_EQ(tPatternHeader(object).GetObjectType(), kObjOrdinary);
    std::vector<int> types;
    // The comma expression notes the type and then returns true, so that the walk goes on to the
    // next element.
    cadForEachElement(object, [&](std::uint8_t* e) { return types.push_back(cadRecordType(e)), true; });
    EXPECT_EQ(std::count(types.begin(), types.end(), int(kRecPolyline)), 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), int(kRecLine)), 1);
}

TEST_F(OpenStoreTest, ReferencePointIsAskedWhenAnswersAreTypedAhead) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    // The text after the file name answers the question for the reference point, which the header
    // then holds as 50 and 60.
    const std::string line = "STORE " + PathOf("ref.drg") + " 50,60";
    EXPECT_EQ(Engine().ExecuteCommandLine(line.c_str()), 0);
    const auto bytes = ReadBytes(PathOf("ref.drg"));
    // The header has to be there in full before the fields are read from the raw bytes.
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(kDrgHeaderLength));
    EXPECT_EQ(cadGet<double>(bytes.data(), DrgLayout::kReferenceX), 50.0);
    EXPECT_EQ(cadGet<double>(bytes.data(), DrgLayout::kReferenceY), 60.0);

    // Only the name typed: no point is asked and the reference is 0,0.
    const std::string plain = "STORE " + PathOf("plain.drg");
    EXPECT_EQ(Engine().ExecuteCommandLine(plain.c_str()), 0);
    EXPECT_EQ(cadGet<double>(ReadBytes(PathOf("plain.drg")).data(), DrgLayout::kReferenceX), 0.0);
}

TEST_F(OpenStoreTest, StoreOptionsComeFromAndGoToStoredef) {
    const std::string ini = PathOf("CAD.INI");
    {
        // The inner block closes the stream, so the text is on disk before the settings are read.
        std::ofstream out(ini);
        out << "[Storedef]\nAUTOBACKUP=5\nASKBACKUP=1\nBACKUPPATH=/"
               "backups\nUSEDOM=1\n";
    }
    cadLoadStoreSettings(ini);
    // A reference to the shared settings, so it also shows the values after they are reset and
    // loaded again below.
    tAutoSaveSettings& s = cadAutoSaveSettings();
    EXPECT_EQ(s.autoBackup, 5);
    EXPECT_EQ(s.askBackup, 1);
    EXPECT_EQ(s.backupPath, "/backups");
    EXPECT_EQ(s.useDom, 1);
    EXPECT_EQ(s.referencePrompt, 0);  // missing: the default
    s.autoBackup = 0;
    s.domAllSave = 1;
    s.backupPath.clear();
    // No path is given; reading the same file again below shows that the options went back to the
    // file they were loaded from.
    ASSERT_TRUE(cadSaveStoreSettings());
    // Back to defaults first, so that domAllSave and askBackup can be 1 afterwards only if the
    // file supplied them.
    cadAutoSaveSettings() = tAutoSaveSettings();
    cadLoadStoreSettings(ini);
    EXPECT_EQ(s.autoBackup, 0);
    EXPECT_EQ(s.domAllSave, 1);
    EXPECT_EQ(s.backupPath, "");
    EXPECT_EQ(s.askBackup, 1);
}

TEST_F(OpenStoreTest, VerbsOfAWindowRunTheAutomaticBackup) {
    // Static because the clock lambda captures nothing. It is set again on the next line, since a
    // static is initialised only once.
    static std::tm now{};
    now = cadbuild::FixedClock();
    cadStoreClock = [] { return now; };
    // The backup times restart at the fixed clock, which is then moved on by 11 minutes, long
    // enough for a backup to be due.
    cadResetStoreTimes();
    cadSetDrawingPath(Engine(), PathOf("road.drg"));
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    now.tm_min += 11;
    EXPECT_EQ(Engine().ExecuteCommandLine("SETWRITELOG 0"), 0);
    EXPECT_FALSE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));  // no window: no backups
    // A plain host is enough to count as a window. The same verb at the same clock time now writes
    // the backup, so the host alone makes the difference.
    tCommandHost window;
    Engine().Commands().SetHost(&window);
    EXPECT_EQ(Engine().ExecuteCommandLine("SETWRITELOG 0"), 0);
    Engine().Commands().SetHost(nullptr);
    EXPECT_TRUE(std::filesystem::exists(PathOf("ABACKUP1.ROAD.DRG")));
}

TEST_F(OpenStoreTest, FileNameTakesTheExtensionOfTheChosenTypeKeepingTheUsersSpelling) {
    // An unknown or absent extension becomes .DRG, while a known one stays as typed, capitals
    // included. In the last case a second line in the answer picks the dialog's file type, and
    // that choice outweighs the .dxf typed.
    struct Case {
        const char* answer;
        const char* path;
    } cases[] = {{"plan.txt", "plan.DRG"},          {"plan.dxf", "plan.dxf"}, {"test1.drg", "test1.drg"},
                 {"Plan.Zdx", "Plan.Zdx"},          {"plan.dgn", "plan.dgn"}, {"plan", "plan.DRG"},
                 {"plan.dxf\nfilter 1", "plan.DRG"}};
    for (const Case& c : cases) {
        uiQueueAnswer(IDOK, PathOf(c.answer));
        std::string path;
        // The last argument is false for a name to write and true for one to read.
        ASSERT_EQ(cadAskDrawingFileName(Engine(), path, false), 0) << c.answer;
        EXPECT_EQ(path, PathOf(c.path)) << c.answer;
    }
    // A file to read keeps its name as spelled; it must exist.
    std::ofstream(PathOf("plan.zdx")) << "035 0 0 1 1\n";
    uiQueueAnswer(IDOK, PathOf("plan.zdx"));
    std::string read;
    ASSERT_EQ(cadAskDrawingFileName(Engine(), read, true), 0);
    EXPECT_EQ(read, PathOf("plan.zdx"));
    // Reading offers the drawing preview, which an exchange file does not have.
    EXPECT_EQ(uiModalRecords().back().kind, "FilePreview");
    EXPECT_EQ(uiModalRecords().back().result, 0);
    uiQueueAnswer(IDCANCEL);
    std::string path;
    EXPECT_NE(cadAskDrawingFileName(Engine(), path, true), 0);
}

TEST_F(OpenStoreTest, WriteAnyFileStoresUnderTheChosenName) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    uiQueueAnswer(IDOK, PathOf("any.drg"));
    EXPECT_EQ(Engine().ExecuteCommandLine("WRITEANYFILE"), 0);
    EXPECT_TRUE(std::filesystem::exists(PathOf("any.drg")));
    // The name must stay as typed; on a file system that minds case, any.DRG would be a second
    // file.
    EXPECT_FALSE(std::filesystem::exists(PathOf("any.DRG")));
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadWriteAnyFileCommand(Engine()), -1);
}

}  // namespace
