// Drawings written in the DOS program's layout and read back by the DOS
// reader: every element kind the layout carries, long objects split, the
// header, layer letters, fills and the companion file.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/file/dos_drawing.h"
#include "cad/file/dos_export.h"
#include "cad/file/drawing_store.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_store.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "drawing_builders.h"
#include "drawn_elements.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

// Builds small drawings through the window's gs calls, stores them with cadStoreDosDrawing and
// checks the result from two sides: raw bytes at fixed offsets, and the elements the DOS reader
// gets back from the same file. Bytes and Records serve the first side, ReadBack and DrawnElements
// the second. Dialog answers are queued before the call that shows the dialogs, because a store
// may stop to ask. The last test calls the two header converters directly, without a file. The
// store clock and the remark sink are shared by the whole process, so a test that replaces one
// puts it back.
class DosExportTest : public WindowTest {
public:
    // Opens an element only: the gsSet call for its type must follow, then gsAddPrim, which puts
    // it in the drawing. The ASSERT inside ends this helper and not the test that called it.
    void Add(CCadWindow& w, short type, long pen, short lineType) {
        ASSERT_EQ(w.gsSetPrimHeader(type, 0, 0, 0, pen, lineType, 0, 0, 0), 0);
    }
    // A file that cannot be opened gives an empty vector, so callers check the size before they
    // index into it.
    std::vector<std::uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The records of one type in the DOS file, across every DOS object.
    static std::vector<std::vector<std::uint8_t>> Records(const std::vector<std::uint8_t>& bytes, int type) {
        std::vector<std::vector<std::uint8_t>> found;
        // Steps from object to object by the 16-bit length at offset 3 of the object header. A
        // tail too short for another header ends the walk.
        for (std::size_t at = kDosHeaderLength; at + kDosObjectHeaderLength <= bytes.size();) {
            const std::size_t end =
                at + cadGet<std::uint16_t>(bytes.data(), static_cast<std::int32_t>(at) + 3);
            // Byte 0 of a record is its length and byte 1 its type. A zero length ends the object
            // early and also keeps this loop from standing still.
            for (std::size_t r = at + kDosObjectHeaderLength; r < end && bytes[r] != 0; r += bytes[r])
                if (bytes[r + 1] == type)
                    found.emplace_back(bytes.begin() + r, bytes.begin() + r + bytes[r]);
            // An object length of zero would leave the position unchanged and loop for ever.
            if (end <= at)
                break;
            at = end;
        }
        return found;
    }
    // The elements read back by the DOS reader into a fresh window.
    std::vector<std::string> ReadBack(const std::string& path) {
        // The old window goes here, so a CCadWindow reference taken earlier in the test is dead
        // after this call. Whatever is needed from it, such as the list of elements to compare
        // with, must be collected before.
        m_window.reset();
        CCadWindow& w = Window();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(cadLoadDosDrawing(w.Engine(), path, 0, 0, 1, 1, 0), 1);
        return DrawnElements(w);
    }
};

TEST_F(DosExportTest, ADrawingWrittenForDosReadsBackElementByElement) {
    CCadWindow& w = Window();
    Add(w, 3, 3, 2);
    w.gsSetLine(0, 0, 100, 50);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 4, 5, 1);
    w.gsSetArc(10, 0, 0, 0, 0, 10, 0, 1, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 6, 4, 1);
    w.gsSetFont("Arial", 4, 30, 0, 450, 1, 1, 0, 1, 0);
    w.gsSetText(5, 5, "KERB");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 10, 6, 1);
    w.gsSetArrow(0, 0, 10, 10, 30, 10, 0, 0, 6);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 7, 2, 1);
    w.gsSetDim(0, 0, 100, 0, 50, 20, 0, 0, 0, 0, 0, 0, "100");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 36, 1, 1);  // no polylines in the DOS layout
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(0, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(1, 1, 0, 0, 0, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    std::vector<std::string> before = DrawnElements(w);
    // The polyline was added last, so its entry is the last one. It is dropped from the expected
    // list because the DOS file cannot carry it.
    before.erase(before.end() - 1);

    const std::string path = (m_folder / "old.DRG").string();
    ASSERT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);
    const std::vector<std::uint8_t> bytes = Bytes(path);
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(kDosHeaderLength));
    EXPECT_EQ(bytes[0], 254);
    EXPECT_EQ(bytes[15], 'C');
    // The 32-bit value at offset 3 of the header is the length of the whole file.
    EXPECT_EQ(cadGet<std::uint32_t>(bytes.data(), 3), bytes.size());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // Layers: the elements of layer 0 are on the layer named after its letter.
    std::vector<std::string> after = ReadBack(path);
    // The reader may give the lettered layer another index than 0. Any " L<number> " is set back
    // to " L0 " so that the comparison covers the elements and not the layer numbering.
    for (std::string& e : after)
        e = std::regex_replace(e, std::regex(" L[0-9]+ "), " L0 ");
    EXPECT_EQ(after, before);

    // The companion file stands beside the drawing under the same stem, and that stem without its
    // extension is the name on its first line.
    std::ifstream ini((m_folder / "old.INI").string());
    std::string first;
    std::getline(ini, first);
    EXPECT_EQ(first, "Name = old");
}

TEST_F(DosExportTest, ObjectsLongerThanADosObjectAreSplitUnderTheSameNames) {
    CCadWindow& w = Window();
    w.gsStartPat("LONG");
    for (int i = 0; i < 400; ++i) {
        Add(w, 3, 1, 1);
        w.gsSetLine(i, 0, i, 10);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    const std::string path = (m_folder / "long.DRG").string();
    ASSERT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);
    const std::vector<std::uint8_t> bytes = Bytes(path);
    std::vector<std::string> names;
    for (std::size_t at = kDosHeaderLength; at + kDosObjectHeaderLength <= bytes.size();) {
        const std::uint16_t length = cadGet<std::uint16_t>(bytes.data(), static_cast<std::int32_t>(at) + 3);
        // Besides checking the layout, this guarantees that the step at the end of the loop moves
        // forward.
        ASSERT_GE(length, kDosObjectHeaderLength);
        ASSERT_LE(length, kDosObjectLimit);
        // The object's name starts at offset 23 and is read up to its terminating zero.
        const std::string name(reinterpret_cast<const char*>(bytes.data() + at + 23));
        if (name == "LONG")
            names.push_back(name);
        at += length;
    }
    // Both pieces carry the full name LONG, with no suffix to tell them apart.
    EXPECT_EQ(names.size(), 2u);
    std::size_t lines = 0;
    // An element's text begins with its type number, so the prefix "3 " picks the lines. The total
    // of 400 shows that none was lost or doubled where the object was split.
    for (const std::string& e : ReadBack(path))
        lines += e.rfind("3 ", 0) == 0;
    EXPECT_EQ(lines, 400u);
}

TEST_F(DosExportTest, ATextOfSeveralLinesBecomesOneRecordPerLineWhereTheRendererPutsIt) {
    CCadWindow& w = Window();
    Add(w, 6, 4, 1);
    w.gsSetFont("Arial", 4, 30, 0, 0, 1, 1, 1 << 4, 1, 0);  // lines centred
    // The \N inside the string separates the lines, so this one text has to give three records.
    w.gsSetText(500, 500, "A\\NWIDE LINE\\NB");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 6, 4, 1);
    w.gsSetFont("+ROMANS", 4, 30, 0, 0, 1, 1, 0, 1, 0);  // a stroke font has no DOS counterpart
    w.gsSetText(0, 0, "ONE\\NTWO");
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string path = (m_folder / "lines.DRG").string();
    ASSERT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);

    const auto texts = Records(Bytes(path), 6);
    // Three records and not five: the two lines of the stroke font text are left out of the file.
    ASSERT_EQ(texts.size(), 3u);
    const char* expected[] = {"A", "WIDE LINE", "B"};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(texts[k][13], 13) << k;  // each from its top-left point
        // The characters start at offset 25. Only as many as the expected line has are compared,
        // so what follows them in the record is not checked.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(texts[k].data() + 25), std::strlen(expected[k])),
                  expected[k]);
    }
    // The record holds its position as whole numbers, x at offset 3 and y at offset 7. This is why
    // the spacing and centring checks below allow a difference of 1.
    auto x = [&](std::size_t k) { return cadGet<std::int32_t>(texts[k].data(), 3); };
    auto y = [&](std::size_t k) { return cadGet<std::int32_t>(texts[k].data(), 7); };
    // One line pitch apart down the block; the short lines centred on the wide one.
    EXPECT_GT(y(0), y(1));
    EXPECT_NEAR(y(0) - y(1), y(1) - y(2), 1);
    EXPECT_GT(x(0), x(1));
    EXPECT_NEAR(x(0), x(2), 1);
}

TEST_F(DosExportTest, TextsOverflowingADosObjectAreRemarkedAndContinued) {
    CCadWindow& w = Window();
    w.gsStartPat("NOTES");
    for (int i = 0; i < 250; ++i) {  // more than one DOS object holds
        Add(w, 6, 4, 1);
        w.gsSetFont("Arial", 4, 30, 0, 0, 1, 1, 0, 1, 0);
        w.gsSetText(0, i * 10, "NOTE");
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    std::vector<std::string> remarks;
    // The sink holds a reference to the local vector, so it has to be taken out again before the
    // test ends. The store is checked with EXPECT so that a failure there still reaches the line
    // that removes it.
    cadSetRemarkSink([&](const std::string& line) { remarks.push_back(line); });
    const std::string path = (m_folder / "notes.DRG").string();
    EXPECT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);
    cadSetRemarkSink(nullptr);
    // One remark is expected for the whole store, not one for each text that went into the
    // continuation.
    EXPECT_EQ(std::count(remarks.begin(), remarks.end(), "Rem** Dos Text causes pat overflow"), 1);
    EXPECT_EQ(Records(Bytes(path), 6).size(), 250u);
}

TEST_F(DosExportTest, TheStoreStampsTheHeaderAndNamesTheDrawingAfterTheFile) {
    const auto keptClock = cadStoreClock;
    cadStoreClock = cadbuild::FixedClock;  // 1 June 2026, 10:30
    // The last store is put at 10:10 against a clock of 10:30, which makes twenty minutes of
    // editing to be added.
    std::tm last = cadbuild::FixedClock();
    last.tm_min = 10;
    CCadWindow& w = Window();
    cadStoreTimes().lastStore = last;  // after the window's set-up, which restarts the clocks
    Add(w, 3, 1, 1);
    w.gsSetLine(0, 0, 10, 10);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // Points into the live header of the drawing, so the later comparisons through it see what the
    // stores did.
    std::uint8_t* header = w.Engine().GetDrawingState().GetHeader();
    cadPut<std::int16_t>(header, DrgLayout::kEditMinutes, 100);
    cadPutTextField(header, DrgLayout::kDateStarted, DrgLayout::kDateSize, "19840101");
    w.Engine().SetDataDirty(true);
    const std::string path = (m_folder / "stamped.DRG").string();
    ASSERT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);
    const std::vector<std::uint8_t> bytes = Bytes(path);
    // The date at offset 131 comes from the fixed clock and not from the 1984 start date put into
    // the header above.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 131)), "20260601");
    // 100 minutes already in the header plus the 20 since the last store.
    EXPECT_EQ(cadGet<std::int16_t>(bytes.data(), 151), 120);
    EXPECT_EQ(cadGet<std::int32_t>(w.Engine().GetPrototype(kRecVersionInfo), kVersionNumberOffset),
              kProgramVersion);
    EXPECT_EQ(w.Engine().GetDrawingName(), "stamped.DRG");
    EXPECT_TRUE(w.Engine().IsDataDirty());  // not a drawing of this program's own

    // A store that cannot write leaves the header as it was.
    const std::vector<std::uint8_t> before(header, header + kDrgHeaderLength);
    // With the last store back at 10:10, a stamp left by the failing store would show as another
    // twenty minutes in the header.
    cadStoreTimes().lastStore = last;
    // The folder "missing" does not exist, so no file can be created there.
    EXPECT_EQ(cadStoreDosDrawing(w.Engine(), (m_folder / "missing" / "x.DRG").string()), -1);
    EXPECT_EQ(std::vector<std::uint8_t>(header, header + kDrgHeaderLength), before);
    cadStoreClock = keptClock;
}

TEST_F(DosExportTest, TheDrawingWrittenOverIsKeptAsBakAndASuspectDrawingSparesIt) {
    CCadWindow& w = Window();
    Add(w, 3, 1, 1);
    w.gsSetLine(0, 0, 10, 10);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string path = (m_folder / "PLAN.DRG").string();
    const std::string bak = (m_folder / "PLAN.BAK").string();
    // A native drawing is stored first so that the DOS store has a file to replace. Its bytes are
    // then expected unchanged in PLAN.BAK.
    ASSERT_EQ(cadStoreDrawing(w.Engine(), path, 0, 0, 0), 0);
    const std::vector<std::uint8_t> native = Bytes(path);
    ASSERT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);
    EXPECT_EQ(Bytes(bak), native);
    const std::vector<std::uint8_t> dos = Bytes(path);
    ASSERT_FALSE(dos.empty());
    EXPECT_EQ(dos[0], 254);

    // An object on a layer the drawing does not have fails the check.
    w.gsStartPat("BAD");
    Add(w, 3, 1, 1);
    w.gsSetLine(0, 0, 5, 5);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // The layer is changed while BAD is still the current object. Starting NEXT first would put
    // the wrong layer on that object instead.
    tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).SetLayer(900);
    w.gsStartPat("NEXT");
    // Makes sure the damage is one the check notices, otherwise the refusal below would prove
    // nothing.
    ASSERT_NE(cadFindBadObject(w.Engine()), 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the warning
    // Cancelling the file dialog gives up the store, hence the -1.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadStoreDosDrawing(w.Engine(), path), -1);
    EXPECT_EQ(Bytes(path), dos);
    // The backup still holds the native drawing: the refused store did not replace it with the DOS
    // file.
    EXPECT_EQ(Bytes(bak), native);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().text,
              "Drawing appears corrupted. We don't want to overwrite " + path + "  Give a fresh filename");
    EXPECT_EQ(uiModalRecords().back().kind, "FileDialog");
    const std::string fresh = (m_folder / "FRESH.DRG").string();
    uiQueueAnswer(IDOK);
    // The path passed in is still PLAN.DRG, but the file is written under the name given in the
    // dialog.
    uiQueueAnswer(IDOK, fresh);
    EXPECT_EQ(cadStoreDosDrawing(w.Engine(), path), 0);
    EXPECT_EQ(Bytes(path), dos);
    EXPECT_EQ(Bytes(fresh)[0], 254);
}

TEST_F(DosExportTest, TheDrawingReplacedIsTheOneTheDialogFoundInAnotherCase) {
    CCadWindow& w = Window();
    Add(w, 3, 1, 1);
    w.gsSetLine(0, 0, 10, 10);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string existing = (m_folder / "PLAN.DRG").string();
    // The temporary stream closes at the end of this statement, so the three bytes are on disk
    // before the store looks for the file.
    std::ofstream(existing) << "old";
    uiQueueAnswer(IDOK, (m_folder / "plan.drg").string());
    uiQueueAnswer(IDYES);  // "plan.drg already exists."
    EXPECT_EQ(w.Engine().ExecuteCommandLine("WRITEDOSDMERE"), 0);
    const std::vector<std::uint8_t> dos = Bytes(existing);
    ASSERT_FALSE(dos.empty());
    EXPECT_EQ(dos[0], 254);
    EXPECT_EQ(Bytes((m_folder / "PLAN.BAK").string()), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "plan.drg")) << "a second file beside the one replaced";
}

TEST_F(DosExportTest, HeaderFieldsAndObjectHeadersAreConverted) {
    std::uint8_t drg[kDrgHeaderLength] = {};
    cadPut<double>(drg, DrgLayout::kReferenceX, 1.9);
    cadPut<double>(drg, DrgLayout::kReferenceY, -1.9);
    drg[DrgLayout::kUnitsCode] = 5;
    drg[DrgLayout::kPaperSize] = 25;
    std::uint8_t out[kDosHeaderLength];
    cadWriteDosHeader(out, drg, 999);
    // Reference coordinates lose their fraction towards zero: 1.9 becomes 1 and -1.9 becomes -1,
    // where rounding down would give -2.
    EXPECT_EQ(cadGet<std::int32_t>(out, 7), 1);
    EXPECT_EQ(cadGet<std::int32_t>(out, 11), -1);
    EXPECT_EQ(out[17], 8);
    EXPECT_EQ(cadGet<double>(out, 212), 30480000.0);

    CCadWindow& w = Window();
    std::uint8_t object[kPatternHeaderLength] = {};
    tPatternHeader h(object);
    h.SetEmptyExtents();
    struct Case {
        int layer;
        std::int32_t hatch;
        char letter;
        // -1 stands for a solid colour, where the test asks only for a value above 100 because the
        // nearest pen depends on the palette.
        int fill;
    } cases[] = {{0, 0, 'A', 0},          {29, 0, '^', 0},          {200, 0, 'z', 0},
                 {1, 0x0F000005, 'B', 5}, {1, 0x0F000040, 'B', 19}, {1, 0x10000000 | 0x0000FF, 'B', -1}};
    for (const Case& c : cases) {
        h.SetLayer(static_cast<std::int16_t>(c.layer));
        h.SetHatch(c.hatch);
        std::uint8_t dos[kDosObjectHeaderLength];
        cadMakeDosObjectHeader(object, dos, &w.Engine());
        EXPECT_EQ(dos[73], c.letter) << c.layer;
        if (c.fill >= 0)
            EXPECT_EQ(dos[74], c.fill) << c.hatch;
        else
            EXPECT_GT(dos[74], 100) << c.hatch;  // a solid colour: 100 plus its nearest pen
        // The empty extents set on the object appear in the DOS header as this large value.
        EXPECT_EQ(cadGet<std::int32_t>(dos, 47), 999999999);
    }
}

}  // namespace
