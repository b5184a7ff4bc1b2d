// Storing a drawing as a DRG file: the file's layout and header fields, the
// check of the stored file against the bytes written, the reference point and
// the lock holder's line.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/system_settings.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drg_lock.h"
#include "core/atomic_file.h"
#include "drg_fixture.h"
#include "scripted_prompts.h"

namespace {

namespace fs = std::filesystem;

// Records the help pane and, as the check of the stored file starts, runs a
// change to the file on disk.
class HelpPane : public ScriptedPrompts {
public:
    std::vector<std::string> texts;
    // Called from inside SetHelpText, so it runs on the store's own call stack: the change is on
    // disk before the check reads the file back. Leave it empty for stores that should go
    // undisturbed.
    std::function<void()> onVerify;
    void SetHelpText(const char* text) override {
        texts.emplace_back(text);
        if (onVerify && texts.back() == "Verifying drawing...please wait")
            onVerify();
    }
};

// The engine belongs to the base fixture and the pane to this class, so the pane is destroyed
// first. SetUp hands the engine a bare pointer to it, and TearDown takes that pointer back before
// either goes.
class DrgStoreTest : public DrgTest {
public:
    void SetUp() override {
        DrgTest::SetUp();
        // The auto-save settings and the macro state are shared by the whole process. They are
        // reset on both sides of a test, so a reference prompt or typed-ahead answer left by one
        // test can't steer the stores of another.
        cadAutoSaveSettings() = tAutoSaveSettings();
        cadFreeMacroState();
        Engine().SetPrompts(&m_pane);
    }
    void TearDown() override {
        Engine().SetPrompts(nullptr);
        cadFreeMacroState();
        cadAutoSaveSettings() = tAutoSaveSettings();
        DrgTest::TearDown();
    }
    // Points into the current engine's own record, so writes take effect at once. Fetch it again
    // after m_engine.reset() instead of keeping it.
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }

    // The file the writer is writing beside the target (path + ".XXXXXX").
    fs::path BeingWritten(const std::string& target) const {
        // The dot after the full name keeps the target itself out: for plan.drg the prefix is
        // "plan.drg.", which neither plan.drg nor plan.BAK starts with.
        const std::string prefix = fs::path(target).filename().string() + ".";
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                return entry.path();
        // An empty path means no such file is there at the moment; the caller has to test for it
        // before opening anything.
        return {};
    }

    // The records of a stored file from its start, as type and length; an
    // object counts as one record of its total length.
    static std::vector<std::pair<int, int>> Records(const std::vector<std::uint8_t>& bytes) {
        std::vector<std::pair<int, int>> records;
        // Six bytes are the least a record can have: a 32-bit length at offset 0 and a 16-bit type
        // at offset 4. A shorter tail ends the walk and is not listed.
        for (std::size_t at = 0; at + 6 <= bytes.size();) {
            const int type = cadGet<std::int16_t>(bytes.data() + at, 4);
            // A pattern header's own length covers the header alone. Taking the object length
            // instead steps over its elements too, so an element's type never shows up in the list
            // as a record of the file.
            const int length = cadGet<std::int32_t>(
                bytes.data() + at, type == kRecPatternHeader ? PatternLayout::kObjectLength : 0);
            records.emplace_back(type, length);
            // A length below six could hold the walk in place or send it backwards. The bad record
            // is already in the list by then, so a comparison with the expected records still
            // shows it.
            if (length < 6)
                break;
            at += static_cast<std::size_t>(length);
        }
        return records;
    }

    HelpPane m_pane;
};

// Each case damages the temporary file between writing and checking. The store must notice, yet
// still put the file in place, keep the older one as BAK and leave the drawing marked as changed.
TEST_F(DrgStoreTest, FileOnDiskThatDiffersFromTheBytesWrittenIsKeptAndReported) {
    struct Case {
        const char* what;
        int mark;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"one byte changed", 0,
         [](const fs::path& file) {
             // Opening for both reading and writing keeps the existing contents; an output stream
             // alone would empty the file. Offset 500 lies behind the 428-byte header, and the
             // case relies on the byte there not being 0x5A already.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(500);
             f.put('\x5A');
         }},
        {"cut short", 0, [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
        {"a selection file's header changed", 1,
         [](const fs::path& file) {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             // The description lies in the header, so this case shows that the check covers the
             // header of a selection file and not just its objects.
             f.seekp(DrgLayout::kDescription);
             f.put('X');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty drawing. The prompts are set on the engine, so the new
        // one needs the pane again or the verify text would never reach onVerify.
        m_engine.reset();
        Engine().SetPrompts(&m_pane);
        Engine().GetVirtualDrawing().addpat("A");
        AddLine(0, 0, 1, 1);
        // Mark 1 on the object is what a store with mark 1 selects by. The cases with mark 0 store
        // the whole drawing and are not affected by it.
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(1);
        const std::string path = PathOf("plan.drg");
        // Three bytes that no store would write, so the BAK copy can be recognised as the file
        // that was there before.
        WriteBytes(path, {1, 2, 3});
        Engine().SetDataDirty(true);
        std::vector<std::uint8_t> damaged;
        // At this point the bytes are still under the temporary name, so the file has to be looked
        // up first. The damaged contents are read back here to compare with what ends up under the
        // final name.
        m_pane.onVerify = [&] {
            const fs::path file = BeingWritten(path);
            ASSERT_FALSE(file.empty());
            c.damage(file);
            damaged = ReadBytes(file.string());
        };
        uiClearAnswers();
        // The result is 0 although the check failed, because the file has been put in place. The
        // failure shows in the message and in the dirty flag, which stays set.
        EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, c.mark), 0);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Error");
        EXPECT_EQ(
            uiModalRecords()[0].text,
            "Drawing has been saved but verification has failed!\nPlease store again to a different folder");
        // The file stays where it was stored, the one before it as the BAK copy.
        EXPECT_EQ(ReadBytes(path), damaged);
        EXPECT_EQ(ReadBytes(PathOf("plan.BAK")), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_TRUE(Engine().IsDataDirty());
        EXPECT_EQ(m_pane.texts.back(), "");
        // Removed so that the next case can't pass on a BAK file left by this one.
        fs::remove(PathOf("plan.BAK"));
    }
}

// A fault is raised at one step of the atomic write at a time. In both cases the old file must
// survive unchanged, the result is -1 and the drawing stays dirty, but message, beep and waiting
// time differ.
TEST_F(DrgStoreTest, FailedStoreLeavesTheOldFileAndSaysWhy) {
    struct Case {
        AtomicFileStep step;
        int error;
        const char* message;
        UINT beep;  // the beep sounded, 0 for none
    } cases[] = {
        {AtomicFileStep::Sync, ENOSPC,
         "Write error on save (Your disk may be full)\n\nDrawing has NOT been stored\nPlease try again on a "
         "different drive",
         MB_ICONERROR},
        {AtomicFileStep::Replace, EIO, "An error occurred while trying to save drawing", 0},
    };
    // Both are static because the lambdas below capture nothing; static variables can be used in
    // them without a capture.
    static Case failing{};
    static std::vector<UINT> beeps;
    const auto beepBefore = cadBeepSound;
    cadBeepSound = [](UINT type) -> BOOL { return beeps.push_back(type), TRUE; };
    // The hook is asked at each step and returns an errno value to make that step fail, or 0 to
    // let it go on. With the first case it gives ENOSPC at Sync and 0 at Replace.
    SetAtomicFileFault([](AtomicFileStep step) { return step == failing.step ? failing.error : 0; });
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    Engine().SetDataDirty(true);
    const std::string path = PathOf("plan.drg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        failing = c;
        beeps.clear();
        uiClearAnswers();
        WriteBytes(path, {1, 2, 3});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), -1);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Information");
        EXPECT_EQ(uiModalRecords()[0].text, c.message);
        EXPECT_EQ(beeps, c.beep ? std::vector<UINT>{c.beep} : std::vector<UINT>{});
        // After a write error the window goes on being served for two seconds.
        EXPECT_EQ(took >= std::chrono::milliseconds(2000), c.beep != 0);
        EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
        // Only a failed last rename has already made the old file the BAK copy too.
        EXPECT_EQ(fs::exists(PathOf("plan.BAK")), c.step == AtomicFileStep::Replace);
        fs::remove(PathOf("plan.BAK"));
        EXPECT_TRUE(Engine().IsDataDirty());
        EXPECT_EQ(m_pane.texts.back(), "");
    }
    // The fault hook and the beep function are shared by the whole process. Left in place, they
    // would make stores in later tests fail or send their beeps into this test's list.
    SetAtomicFileFault(nullptr);
    cadBeepSound = beepBefore;
}

// The help texts tell whether the check took place: a checked store shows the verifying text
// between the saving text and the final clearing. A name starting with ABACKUP1. skips it even
// with the option on.
TEST_F(DrgStoreTest, StoredFileIsCheckedUnlessABackupOrSwitchedOff) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    Engine().SetDataDirty(true);
    const std::vector<std::string> checked = {"Saving drawing...please wait",
                                              "Verifying drawing...please wait", ""};
    const std::vector<std::string> unchecked = {"Saving drawing...please wait", ""};
    struct Case {
        const char* name;
        bool verifyOnSave;
        // A reference to one of the two vectors above, which therefore have to be declared before
        // the table and outlive it.
        const std::vector<std::string>& pane;
    } cases[] = {
        {"plan.drg", true, checked}, {"ABACKUP1.PLAN.DRG", true, unchecked}, {"plan.drg", false, unchecked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cadSystemSettings().VerifyOnSave = c.verifyOnSave ? 1 : 0;
        // The pane gathers texts across stores, so without this the second case would be compared
        // with five texts instead of two.
        m_pane.texts.clear();
        uiClearAnswers();
        EXPECT_EQ(cadStoreDrawing(Engine(), PathOf(c.name), 0, 0, 0), 0);
        EXPECT_EQ(m_pane.texts, c.pane);
        EXPECT_TRUE(uiModalRecords().empty()) << Messages();
    }
    cadSystemSettings().VerifyOnSave = 1;
    // The flag was set once before the loop, so this shows that it was cleared by the end of the
    // three stores, not which of them did it.
    EXPECT_FALSE(Engine().IsDataDirty());
}

// The expected list is built from the engine's own tables, in file order: header, section start
// -1, settings in kDrgSettingsOrder, one definition for each layer, section end -2, then the one
// empty object.
TEST_F(DrgStoreTest, EmptyDrawingHoldsTheHeaderTheSettingsSectionAndTheCurrentObject) {
    const std::string path = PathOf("empty.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    const auto bytes = ReadBytes(path);
    auto records = Records(bytes);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0], std::make_pair(1, 428));
    EXPECT_EQ(records[1], std::make_pair(-1, 10));
    // A preview record may follow the section start. It is taken out so that the comparison with
    // the expected list holds whether or not one was written.
    if (records[2].first == kPreviewRecord)
        records.erase(records.begin() + 2);
    std::vector<std::pair<int, int>> expected = {{1, 428}, {-1, 10}};
    // The layer table's length comes from the live table's record; the other settings have the
    // length of their prototype.
    for (std::int16_t type : kDrgSettingsOrder)
        expected.emplace_back(type, cadRecordLength(type == kRecLayerTable ? Engine().GetLayerTable().record
                                                                           : Engine().GetPrototype(type)));
    for (int i = 0; i < Engine().GetLayerTable().GetCount(); ++i)
        expected.emplace_back(kRecLayerDef, kLayerDefLength);
    expected.emplace_back(-2, 6);
    expected.emplace_back(kRecPatternHeader, kPatternHeaderLength);
    EXPECT_EQ(records, expected);
    // The length total counts the header and the objects, not the settings.
    EXPECT_EQ(cadGet<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength),
              kDrgHeaderLength + kPatternHeaderLength);
    std::size_t sum = 0;
    for (const auto& [type, length] : records)
        sum += static_cast<std::size_t>(length);
    EXPECT_EQ(sum, bytes.size());
}

// With two blocks there are three terminators, one behind each block and one behind the section.
// With none the section is left out entirely, so the count is 0 and not 1.
TEST_F(DrgStoreTest, EachBlockAndTheBlocksSectionEndWithATerminator) {
    for (int blocks : {0, 2}) {
        SCOPED_TRACE(blocks);
        m_engine.reset();
        for (int key = 0; key < blocks; ++key)
            AddBlock(Engine(), ("B" + std::to_string(key)).c_str(), key, -1);
        const std::string path = PathOf("blocks.drg");
        ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        const auto records = Records(ReadBytes(path));
        const auto end = std::find(records.begin(), records.end(), std::make_pair(-2, 6));
        ASSERT_NE(end, records.end());
        // Counting starts at the end of the settings. Records() steps over whole objects, so
        // nothing inside a block's objects can be mistaken for a terminator.
        const int terminators = static_cast<int>(std::count(end, records.end(), std::make_pair(0, 6)));
        EXPECT_EQ(terminators, blocks == 0 ? 0 : blocks + 1);
        if (blocks == 0) {
            EXPECT_EQ(end[1].first, kRecPatternHeader);  // the objects follow the end record at once
        }
    }
}

// Unit code 3 keeps the drawing's own factor, 1234.5, while codes 0, 1 and 8 replace it with a
// fixed one. For the system, cartesian gives 1 whatever the south switch says; otherwise south
// gives 0 and no south gives 2.
TEST_F(DrgStoreTest, HeaderTakesUnitsAndCoordinateSystemFromTheDrawingDefaults) {
    struct Case {
        int units;
        double ownFactor;
        int cartesian, south;
        double storedFactor;
        int system;
    } cases[] = {
        {3, 1234.5, 1, 0, 1234.5, 1},
        {1, 1234.5, 0, 1, 100000000.0, 0},
        {8, 7.0, 0, 0, 160934400000.0, 2},
        {0, 7.0, 1, 1, 100000.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kUnitsCode,
                             static_cast<std::int16_t>(c.units));
        cadPut(Defaults(), DrawingDefaultsLayout::kUnitsFactor, c.ownFactor);
        cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kOriginSwitch,
                             static_cast<std::int16_t>(c.cartesian));
        cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kReverse, static_cast<std::int16_t>(c.south));
        const std::string path = PathOf("units.drg");
        ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        const auto bytes = ReadBytes(path);
        EXPECT_EQ(bytes[DrgLayout::kUnitsCode], c.units);
        EXPECT_EQ(cadGet<double>(bytes.data(), DrgLayout::kUnitsFactor), c.storedFactor);
        EXPECT_EQ(bytes[DrgLayout::kCoordSystem], c.system);
        EXPECT_EQ(bytes[DrgLayout::kSignature], kDrgSignature);
        EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + DrgLayout::kFormat), "210");
    }
}

// The layers are a bit field of 128 bytes, room for layers 0 to 1023. Layer 5 is bit 5 of byte 0
// and layer 1023 is bit 7 of byte 127; layer 1024 would need byte 128, so it and layer 2000 leave
// no trace.
TEST_F(DrgStoreTest, LayersInUseRecordLayersBelow1024Only) {
    for (std::int16_t layer : {5, 1023, 1024, 2000}) {
        Engine().GetVirtualDrawing().addpat("_");
        AddLine(layer, 0, layer, 1);
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetLayer(layer);
    }
    // A new, empty object becomes the current one, which leaves the four with lines behind it.
    Engine().GetVirtualDrawing().addpat("_");
    for (int mark : {0, 1}) {
        SCOPED_TRACE(mark);
        if (mark) {
            tPatternWalk walk;
            Engine().ForEachPattern(
                [](tPatternWalk* w) {
                    // The empty current object is passed over. All four objects with lines get the
                    // mark, so the selection file must show the same layer bits as the full store.
                    if (tPatternHeader(w->object).HasElements())
                        tPatternHeader(w->object).SetMark(1);
                },
                &walk);
        }
        const std::string path = PathOf(mark ? "part.drg" : "all.drg");
        ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, mark), 0);
        const auto bytes = ReadBytes(path);
        std::vector<std::uint8_t> layers(
            bytes.begin() + DrgLayout::kSummary + SummaryLayout::kLayerBits,
            bytes.begin() + DrgLayout::kSummary + SummaryLayout::kLayerBits + 128);
        std::vector<std::uint8_t> expected(128, 0);
        expected[0] = 1u << 5;
        expected[127] = 1u << 7;
        EXPECT_EQ(layers, expected);
    }
}

// Waiting answers come first, then the option to ask, then the point the caller passed, here 7,8.
// The last case has both an answer and the option, and still stores 0,0 because the drawing is not
// cartesian.
TEST_F(DrgStoreTest, ReferencePointOfANamedStore) {
    struct Case {
        const char* what;
        int cartesian;
        const char* typedAhead;  // null: no answers waiting
        int referencePrompt;
        double x, y;
    } cases[] = {
        {"asked while answers wait", 1, "50,60", 0, 50, 60},
        {"picked when the option says so", 1, nullptr, 1, 11, 12},
        {"the caller's when nothing is asked", 1, nullptr, 0, 7, 8},
        {"0,0 for a surveyor drawing", 0, "50,60", 1, 0, 0},
    };
    m_pane.text = "11,12";  // the user's pick
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kOriginSwitch,
                             static_cast<std::int16_t>(c.cartesian));
        cadAutoSaveSettings().referencePrompt = static_cast<std::int16_t>(c.referencePrompt);
        // Drops what the case before typed ahead; otherwise those answers would still be waiting
        // in a case meant to have none.
        cadFreeMacroState();
        if (c.typedAhead) {
            ASSERT_TRUE(cadMacroState().SetTypedAhead(c.typedAhead));
            cadMacroState().TextActive = 1;
        }
        // Typed-ahead answers go to the engine's own questions.
        Engine().SetPrompts(c.typedAhead ? static_cast<tCadPrompts*>(&Engine().Commands().Prompts())
                                         : &m_pane);
        const std::string path = PathOf("ref.drg");
        ASSERT_EQ(cadStoreDrawing(Engine(), path, 7, 8, 0), 0);
        const auto bytes = ReadBytes(path);
        EXPECT_EQ(cadGet<double>(bytes.data(), DrgLayout::kReferenceX), c.x);
        EXPECT_EQ(cadGet<double>(bytes.data(), DrgLayout::kReferenceY), c.y);
    }
    cadAutoSaveSettings().referencePrompt = 0;
    // The quick store keeps the point the drawing was stored with.
    cadFreeMacroState();
    cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kOriginSwitch, 1);
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("ref.drg"), 3, 4, 0), 0);
    // The 0,0 passed along with kJustSave must be ignored: the file still has to show x = 3 from
    // the store before.
    ASSERT_EQ(cadStoreDrawing(Engine(), kJustSave, 0, 0, 0), 0);
    EXPECT_EQ(cadGet<double>(ReadBytes(PathOf("ref.drg")).data(), DrgLayout::kReferenceX), 3.0);
}

// The holder's line begins with 120 letters, so a cut at 98 shows letters alone and loses the
// machine and the time.
TEST_F(DrgStoreTest, LockWarningShowsAtMost98CharactersOfTheHoldersLine) {
    const std::string path = PathOf("held.drg");
    const std::string line = std::string(120, 'u') + " on Machine 1234ABCD (far) at 26-06-01 10:00\n";
    WriteBytes(cadLockPath(path), std::vector<std::uint8_t>(line.begin(), line.end()));
    // The result is 0 although nothing was stored. A caller can't tell a refused store from a
    // finished one by this value; here the missing file and the message show it.
    EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "File " + path + " is locked by\n" + line.substr(0, 98));
}

TEST_F(DrgStoreTest, SelectionObjectLongerThanTheMaximumObjectSizeIsWrittenWhole) {
    Engine().GetVirtualDrawing().addpat("LONG");
    for (int i = 0; i < 60; ++i)
        tRecordFlags(AddLine(i, 0, i, 1)).SetSelection(1);
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(1);
    Engine().GetVirtualDrawing().addpat("_");
    // Taken before the limit is lowered, and from the first object, since the empty "_" is now the
    // current one.
    const std::int32_t length = tPatternHeader(Engine().GetVirtualDrawing().FirstObject()).GetObjectLength();
    cadMaxPatternSize = length / 2;  // lowered since the object was made
    const std::string path = PathOf("part.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 1), 0);
    // The limit is a global, so it goes back to its default before other tests make objects.
    cadMaxPatternSize = kDefaultMaxPatternSize;
    const auto bytes = ReadBytes(path);
    const auto records = Records(bytes);
    EXPECT_NE(std::find(records.begin(), records.end(), std::make_pair(int(kRecPatternHeader), length)),
              records.end());
    // In a selection file the length total equals the size of the whole file, whereas for the
    // empty drawing above it leaves the settings out.
    EXPECT_EQ(cadGet<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength),
              static_cast<std::int32_t>(bytes.size()));
}

TEST_F(DrgStoreTest, MissingBlockEntryIsSkippedWithOneWarningAndRefusesTheBlocksSection) {
    AddBlock(Engine(), "WHOLE", 0, -1);
    // A ten-byte record with a length, type 0 and key 7, and no block contents. It is added after
    // WHOLE, so it stands at index 1, and the warning names that index and not the key.
    std::uint8_t stub[10] = {};
    cadPut<std::int32_t>(stub, 0, 10);
    cadPut<std::int32_t>(stub, RecordHeaderLayout::kKey, 7);
    ASSERT_GE(Engine().GetVirtualDrawing().GetBlocks().AddWithHandle("STUB", sizeof stub, stub), 0);
    auto warnings = [] {
        int n = 0;
        // Each comparison counts as 1 or 0, so n is the number of warnings with exactly this text;
        // other notices don't disturb the count.
        for (const tNotice& notice : cadPendingNotices())
            n += notice.kind == tNoticeKind::Warning &&
                 notice.text == "MarkLineTypesandHatchesInThisDoc: Block index 1 not found in drawing";
        return n;
    };
    cadMarkLineTypesandHatchesInThisDoc(Engine());
    cadMarkLineTypesandHatchesInThisDoc(Engine());
    EXPECT_EQ(warnings(), 1);  // once while the program runs
    std::FILE* file = std::tmpfile();
    tDrgSink sink(file);
    // One bad entry refuses the section as a whole, even though the block WHOLE before it could be
    // written.
    EXPECT_EQ(cadWriteBlocks(Engine().GetVirtualDrawing().GetBlocks(), sink), -1);
    std::fclose(file);
}

}  // namespace
