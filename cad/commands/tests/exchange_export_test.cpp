// DXF export of a drawing: every element kind written, read back by our own
// reader, audited by ezdxf and imported again; the closing arc of a closed
// polyline, the pen mapping, selected-only export and the refused DWG.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "cad/base/name_correction.h"
#include "cad/base/system_settings.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/dwg_export_conversions.h"
#include "cad/exchange/dwg_import.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_table.h"
#include "cad/store/polyline_records.h"
#include "core/atomic_file.h"
#include "core/ini_list.h"
#include "drawing_builders.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_annotations.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_references.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "scripted_prompts.h"
#include "../../../testing/missing_tools.h"

namespace {

// Exported coordinates come out in millimetres: an end y of 5 * kUnitsPerMm is read back from the
// file as 5.0.
constexpr double kUnitsPerMm = 100000;  // drawing units of a millimetre on paper

// The helpers fill the current drawing through the raw record builders. The tests then export it
// and judge the file by what a reader finds in it, so a wrong conversion shows up as a wrong count
// or value and not as a difference in bytes.
class DwgExport : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        Engine().GetVirtualDrawing().addpat("PLAN");
    }
    // A closed polyline: (0, 0), (100, 0) and back along a half circle about (50, 0).
    void AddClosedArcPolyline() {
        // Three vertices go in, but the third is turned into an arc centre, so only two are points
        // on the outline. With the centre at (50, 0) and the neighbours at x 0 and 100, the radius
        // is 50 mm.
        std::uint8_t* p =
            cadbuild::AddPolyline(Engine(), {{0, 0}, {100 * kUnitsPerMm, 0}, {50 * kUnitsPerMm, 0}});
        // The vertex is read out as a value, so the changed kind reaches the record only through
        // Write. Without that call the polyline would stay a triangle of straight sides collapsed
        // onto one line.
        tPolylineVertex centre = tPolylineVertex::Read(p + cadPolylineVertex(2));
        centre.SetKind(kVertexCcwCentre);
        centre.Write(p + cadPolylineVertex(2));
        // The centre is the last vertex, so its arc has no end point until the polyline is closed
        // and vertex 0 serves as one.
        cadSetPolylineClosed(p, true);
    }
    // The counts in the tests below rest on this exact set. Adding or dropping an element here
    // means changing the expected maps, the minimum counts after the import and the R12 polyline
    // count.
    void AddEveryKind() {
        tCadEngine& e = Engine();
        cadbuild::AddLine(e, 0, 0, 10 * kUnitsPerMm, 5 * kUnitsPerMm);
        cadbuild::AddLine(e, 3 * kUnitsPerMm, 3 * kUnitsPerMm, 3 * kUnitsPerMm, 3 * kUnitsPerMm);  // a point
        cadbuild::AddArc(e, 20 * kUnitsPerMm, 0, 5 * kUnitsPerMm, 0, 1.5);
        cadbuild::AddArc(e, 40 * kUnitsPerMm, 0, 5 * kUnitsPerMm, 0, 0);  // a full circle
        std::uint8_t* ellipse = cadbuild::AddArc(e, 60 * kUnitsPerMm, 0, 5 * kUnitsPerMm, 0, 0);
        // An aspect other than 1 is what makes this full circle an ellipse; 0.5 must come back as
        // the radius ratio.
        cadPut(ellipse, ArcLayout::kAspect, 0.5f);
        AddClosedArcPolyline();
        cadbuild::AddText(e, 0, 20 * kUnitsPerMm, "Plan");
        // The line break makes this text an MTEXT in the file, where the single line above it
        // stays a TEXT.
        cadbuild::AddText(e, 0, 30 * kUnitsPerMm, "first\nsecond");
        cadAddArrow(e, 0, 40 * kUnitsPerMm, 10 * kUnitsPerMm, 40 * kUnitsPerMm);
        // The empty string leaves the dimension without a text of its own, which the export has to
        // pass on as empty instead of writing out a measured number.
        cadAddLinearDimension(e, 0, 60 * kUnitsPerMm, 50 * kUnitsPerMm, 60 * kUnitsPerMm, 25 * kUnitsPerMm,
                              65 * kUnitsPerMm, "", 0, 0);
        cadAddAngularDimension(e, 0, 90 * kUnitsPerMm, 20 * kUnitsPerMm, 90 * kUnitsPerMm, 0,
                               110 * kUnitsPerMm, 15 * kUnitsPerMm, 105 * kUnitsPerMm, 0, "");
        cadAddRadialDimension(e, 60 * kUnitsPerMm, 90 * kUnitsPerMm, 70 * kUnitsPerMm, 90 * kUnitsPerMm,
                              75 * kUnitsPerMm, 95 * kUnitsPerMm, 0, 1, "R10");
        cadAddRadialDimension(e, 90 * kUnitsPerMm, 90 * kUnitsPerMm, 100 * kUnitsPerMm, 90 * kUnitsPerMm,
                              105 * kUnitsPerMm, 95 * kUnitsPerMm, 0, 0, "");
    }
    // Entities are counted by their DXF name. A kind that does not occur has no key, so comparing
    // the whole map with a literal one also fails on an entity nobody expected.
    static std::map<std::string, int> Kinds(const OdDbDatabase& db) {
        std::map<std::string, int> kinds;
        for (const auto& e : db.getModelSpace().newIterator())
            ++kinds[e->dxfName()];
        return kinds;
    }
};

TEST_F(DwgExport, EveryKindIsWrittenReadBackAuditedAndImportedAgain) {
    AddEveryKind();
    const std::string path = Export("plan.dxf");
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    // Nine kinds occur once and the linear, angular and two radial dimensions share one name,
    // which makes 13 entities in model space.
    EXPECT_EQ(Kinds(*db), (std::map<std::string, int>{{"LINE", 1},
                                                      {"POINT", 1},
                                                      {"ARC", 1},
                                                      {"CIRCLE", 1},
                                                      {"ELLIPSE", 1},
                                                      {"LWPOLYLINE", 1},
                                                      {"TEXT", 1},
                                                      {"MTEXT", 1},
                                                      {"LEADER", 1},
                                                      {"DIMENSION", 4}}));
    for (const auto& entity : db->getModelSpace().newIterator()) {
        if (entity->kind() == OdDbKind::kPolyline) {
            // The closing half circle keeps its bulge.
            const auto& p = static_cast<const OdDbPolyline&>(*entity);
            // The centre vertex must not be written as a point: it survives only as the bulge of
            // the vertex before it.
            ASSERT_EQ(p.numVerts(), 2u);
            EXPECT_TRUE(p.isClosed());
            EXPECT_EQ(p.getBulgeAt(0), 0);
            // A bulge is the tangent of a quarter of the arc's angle, so a half circle gives
            // tan(45°) = 1. It sits on vertex 1, where the closing segment starts; the sign, which
            // tells the direction, is left open here.
            EXPECT_EQ(std::fabs(p.getBulgeAt(1)), 1);
        }
        if (entity->kind() == OdDbKind::kRotatedDimension) {  // an empty text shows the measurement
            EXPECT_EQ(static_cast<const OdDbDimension&>(*entity).dimensionText(), "");
        }
        if (entity->kind() == OdDbKind::kEllipse) {
            EXPECT_NEAR(static_cast<const OdDbEllipse&>(*entity).radiusRatio(), 0.5, 1e-9);
        }
    }
    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is not installed";
    const std::string script = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/dxf_audit.py";
    // Fixes are counted as well as errors, so a file that ezdxf can only load by repairing it does
    // not pass.
    EXPECT_EQ(dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + path + "'"),
              (std::vector<std::string>{"errors 0", "fixes 0"}));
    // Two separate readers summarise the same file. A mistake shared by our writer and our reader
    // would go unnoticed in the checks above but shows here.
    EXPECT_EQ(dwgtest::KitSummary(*db), dwgtest::EzdxfSummary(path));
    // GDAL's DXF driver reads it too: the parts of a dimension keep its
    // handle, so every model-space entity counts once.
    const auto gdal = dwgtest::CommandLines(
        "ogrinfo -ro -dialect sqlite -sql 'SELECT COUNT(DISTINCT EntityHandle) AS n FROM entities' '" + path +
        "' 2>/dev/null");
    // This has to match a whole line of ogrinfo's output, leading blanks included; for the 13
    // entities it is "  n (Integer) = 13".
    const std::string count = "  n (Integer) = " + std::to_string(db->getModelSpace().newIterator().size());
    EXPECT_NE(std::find(gdal.begin(), gdal.end(), count), gdal.end()) << "ogrinfo found other entities";

    // Our own import takes the file back into a fresh drawing.
    m_engine.reset();
    // The answer is queued before the call because the wizard is modal and runs inside
    // cadImportDwg.
    uiQueueAnswer(ID_WIZFINISH, "press 12324");  // Next, then Finish in the import wizard
    EXPECT_EQ(cadImportDwg(Engine(), path, 1), 1);
    uiClearAnswers();
    std::map<int, int> types;
    tPatternWalk walk;
    // The callback captures nothing, so the map travels through the walk's untyped data pointer
    // and is cast back inside to exactly the type stored here.
    walk.data = &types;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            // Records lie one after another and each gives its own length, which is the step to
            // the next. A length of zero or less ends the walk, since stepping by it would never
            // reach the end.
            tPatternHeader h(w->object);
            for (std::uint8_t* e = h.FirstElement(); e < h.End() && cadRecordLength(e) > 0;
                 e += cadRecordLength(e))
                ++(*static_cast<std::map<int, int>*>(w->data))[cadRecordType(e)];
        },
        &walk);
    EXPECT_GE(types[kRecLine], 2);  // the line and the point's line
    // The arc, the circle and the ellipse all come back as arc records. This is a lower bound, as
    // are those for lines and texts; only the polyline count is exact.
    EXPECT_GE(types[kRecArc], 3);
    EXPECT_EQ(types[kRecPolyline], 1);
    EXPECT_GE(types[kRecText], 2);
}

TEST_F(DwgExport, BinaryAndR12FilesAreWrittenAsAsked) {
    AddEveryKind();
    // The extension alone asks for the binary form, and in capitals here, so its case must not
    // matter.
    const std::string binary = Export("plan.DXB");
    OdError error;
    auto db = odReadDxfFile(binary, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    EXPECT_EQ(dwgtest::Upper(db->version()), "AC1015");
    const auto bytes = ReadBytes(binary);
    // The signature of a binary DXF takes 22 bytes: the 18 letters compared below, then CR, LF,
    // 0x1A and a zero. A longer file has content after it, and the check also keeps the 18-byte
    // range inside the buffer.
    ASSERT_GT(bytes.size(), 22u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 18), "AutoCAD Binary DXF");

    // The version is taken from the settings at export time, so it is set between the two exports;
    // the first file has already been checked as AC1015.
    cadExchangeIni()->SetInt("DXFFlags", "TargetVersion", 12);
    db = odReadDxfFile(Export("old.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    EXPECT_EQ(db->version(), "AC1009");
    // R12 has no lightweight polyline: the old kind, with the closing bulge.
    EXPECT_EQ(Kinds(*db)["POLYLINE"], 2);  // the polyline and the ellipse's chords
}

TEST_F(DwgExport, SelectedOnlyWritesTheSelectionAndLeavesItSelected) {
    tCadEngine& e = Engine();
    cadbuild::AddLine(e, 0, 0, kUnitsPerMm, kUnitsPerMm);
    std::uint8_t* chosen = cadbuild::AddLine(e, 0, 0, 2 * kUnitsPerMm, kUnitsPerMm);
    // Only the second line is selected. The two differ just in the x of their end, 1 mm against 2
    // mm, which is how the exported one is recognised below.
    tRecordFlags(chosen).SetSelection(1);
    ScriptedPrompts prompts;
    prompts.confirms = {false};  // just the selection
    e.SetPrompts(&prompts);
    const std::string path = Export("part.dxf");
    // The prompts object lives on this test's stack while the engine belongs to the fixture, so
    // the pointer is taken back before any ASSERT can leave the function.
    e.SetPrompts(nullptr);
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    // This has to stop the test on failure, because the next line takes element 0 and casts it to
    // a line.
    ASSERT_EQ(db->getModelSpace().newIterator().size(), 1u);
    const auto& line = static_cast<const OdDbLine&>(*db->getModelSpace().newIterator()[0]);
    EXPECT_NEAR(line.endPoint().x, e.DrawingToWorldLength(2 * kUnitsPerMm), 1e-9);
    EXPECT_EQ(tRecordFlags(chosen).GetSelection(), 1);
}

TEST_F(DwgExport, StoringUnderADxfNameExportsAndNamesTheDrawingAfterIt) {
    cadbuild::AddLine(Engine(), 0, 0, kUnitsPerMm, kUnitsPerMm);
    Engine().SetDrawingPath(PathOf("plan.drg"));
    // Answers the message box that the export shows when it is done.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadStoreDrawingAs(Engine(), PathOf("copy.dxf")), 0);
    uiClearAnswers();
    OdError error;
    auto db = odReadDxfFile(PathOf("copy.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    EXPECT_EQ(Kinds(*db), (std::map<std::string, int>{{"LINE", 1}}));
    // The drawing started as plan.drg; a successful store moves its path to the DXF.
    EXPECT_EQ(Engine().GetDrawingPath(), PathOf("copy.dxf"));
}

TEST_F(DwgExport, TheDxfFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    cadbuild::AddLine(Engine(), 0, 0, kUnitsPerMm, kUnitsPerMm);
    const std::string existing = PathOf("PLAN.DXF");
    // The content is no valid DXF, so the strict read below succeeds only if this very file was
    // replaced.
    std::ofstream(existing) << "old";
    // Answers are used up in the order they are queued, so these three must follow the order in
    // which the dialogs appear.
    uiQueueAnswer(IDOK, PathOf("plan.dxf"));  // "Enter name of DXF file to be produced"
    uiQueueAnswer(IDYES);                     // "plan.dxf already exists."
    uiQueueAnswer(IDOK);                      // the closing message
    // The export is started by its verb, not by cadExportDwg with a path, because the file name
    // has to pass through the dialog.
    EXPECT_EQ(Engine().Commands().InvokeVerb("IMPORTEXP", "e", false), 0);
    uiClearAnswers();
    OdError error;
    auto db = odReadDxfFile(existing, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    EXPECT_EQ(Kinds(*db), (std::map<std::string, int>{{"LINE", 1}}));
    EXPECT_FALSE(std::filesystem::exists(PathOf("plan.dxf"))) << "a second file beside the one replaced";
}

TEST_F(DwgExport, ThePenMapAndTheDefaultPenOfLayers) {
    INI_LIST* ini = cadExchangeIni();
    // The keys count from 0 and the pens from 1: pen0 sets the colour of pen 1, and pen4 that of
    // pen 5. Pen 1 therefore becomes 0, while the 300 given to pen 5 is ignored and it stays 5.
    ini->SetInt("ToDWGPENS", "pen0", 0);
    ini->SetInt("ToDWGPENS", "pen4", 300);  // out of range: unchanged
    EXPECT_EQ(cadPenToDwgColor(Engine(), 1), 0);
    EXPECT_EQ(cadPenToDwgColor(Engine(), 5), 5);
    // With the section gone, the layer check below runs on the default mapping, not on the entries
    // just made.
    ini->DeleteSection("ToDWGPENS");
    // A layer of pen 0 or 256 takes the default pen's colour, never by block or by layer.
    tLayerTable& layers = Engine().GetLayerTable();
    const int byBlock = layers.Add("BYBLOCKPEN");
    cadPut(layers.layers[static_cast<std::size_t>(byBlock)].bytes, LayerDefLayout::kPen, std::int32_t{0});
    cadbuild::AddLine(Engine(), 0, 0, kUnitsPerMm, kUnitsPerMm);
    OdError error;
    auto db = odReadDxfFile(Export("layers.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    // Without this flag a file that lacks the layer would pass, since the comparison in the loop
    // would never run.
    bool found = false;
    for (const auto& l : db->getLayerTable())
        if (l.getName() == "BYBLOCKPEN") {
            found = true;
            EXPECT_EQ(l.colorIndex(), cadPenToDwgColor(Engine(), cadDefaultPen));
        }
    EXPECT_TRUE(found);
}

// The names in the test folder that begin with the file's name, but for the file itself.
std::vector<std::string> LeftBeside(const std::filesystem::path& file) {
    // For plan.dxf this finds plan.dxf.part or any other name that extends it, which is how a
    // forgotten temporary is noticed. The comparison is case-sensitive.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(file.filename().string()) && entry.path() != file)
            names.push_back(name);
    }
    // A directory is listed in no fixed order, so the names are sorted to make them comparable
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(DwgExport, TheFileGoesInPlaceWholeThroughATemporaryOfItsOwn) {
    cadbuild::AddLine(Engine(), 0, 0, 10 * kUnitsPerMm, 5 * kUnitsPerMm);
    const std::string path = PathOf("plan.dxf");
    // Another export's temporary under the name a plain write would take.
    std::ofstream(path + ".part") << "another export";
    Export("plan.dxf");
    // An independent reader confirms that the file in place is complete: the line starts at x 0
    // and ends at y 5.
    EXPECT_EQ(dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf\nfor e in ezdxf.readfile('" + path +
                                    "').modelspace(): print(e.dxftype(), e.dxf.start.x, e.dxf.end.y)\""),
              (std::vector<std::string>{"LINE 0.0 5.0"}));
    EXPECT_EQ(ReadBytes(path + ".part"), (std::vector<std::uint8_t>{'a', 'n', 'o', 't', 'h', 'e', 'r', ' ', 'e',
                                                                     'x', 'p', 'o', 'r', 't'}));
    // Only the foreign .part file remains, so the export's own temporary is gone and had a
    // different name.
    EXPECT_EQ(LeftBeside(path), (std::vector<std::string>{"plan.dxf.part"}));
}

TEST_F(DwgExport, AFileThatCannotBeWrittenWholeLeavesTheOldOneAndSaysSo) {
    cadbuild::AddLine(Engine(), 0, 0, 10 * kUnitsPerMm, 5 * kUnitsPerMm);
    const std::string path = PathOf("plan.dxf");
    std::ofstream(path) << "old";
    // The disk full as the bytes are synced.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    // The failure is reported in a modal box, which needs an answer before cadExportDwg can
    // return.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadExportDwg(Engine(), path), -1);
    // The fault hook is global, so it is removed before the first ASSERT; an early return would
    // otherwise leave it failing the writes of later tests.
    SetAtomicFileFault(nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Error exporting AutoCAD drawing\n" + path + ": cannot be written");
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    // The failed write must also clear away its temporary, not just spare the old file.
    EXPECT_EQ(LeftBeside(path), std::vector<std::string>{});
    uiClearAnswers();
    // A folder of that name is no file to replace.
    std::filesystem::create_directories(PathOf("folder.dxf") + "/inside");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadExportDwg(Engine(), PathOf("folder.dxf")), -1);
    // The inner folder shows that the target was neither removed nor emptied on the way to the
    // failure.
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder.dxf") + "/inside"));
    EXPECT_EQ(LeftBeside(PathOf("folder.dxf")), std::vector<std::string>{});
    uiClearAnswers();
}

TEST_F(DwgExport, DwgIsRefusedWithAMessageAndNoFile) {
    cadbuild::AddLine(Engine(), 0, 0, kUnitsPerMm, kUnitsPerMm);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadExportDwg(Engine(), PathOf("plan.dwg")), -1);
    ASSERT_FALSE(uiModalRecords().empty());
    // Only the mention of the format is checked, so the wording of the message can change.
    EXPECT_NE(uiModalRecords().back().text.find("DWG"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(PathOf("plan.dwg")));
    uiClearAnswers();
}

TEST_F(DwgExport, SymbolRowsFramesAndTheirDegenerateCases) {
    tCadEngine& e = Engine();
    // The 5 is the number the symbolic elements below refer to in their style field.
    ASSERT_TRUE(cadbuild::AddBlock(e, "SYM", 5, -1));
    // PLAN is added again after the block, so that the elements which follow are drawn in the plan
    // and not in the symbol.
    Engine().GetVirtualDrawing().addpat("PLAN");
    // Turns a plain element into a row of symbols. Lines and arcs keep these fields at different
    // offsets, so the caller passes them in; the width field holds the spacing in millimetres.
    auto symbolic = [](std::uint8_t* element, std::int32_t style, std::int32_t lineType, std::int32_t width,
                       float spacing) {
        cadPut(element, style, std::int16_t{5});
        element[lineType] = kSymbolLineType;
        cadPut(element, width, spacing);
    };
    // 200 mm of symbols 50 mm apart: four inserts.
    symbolic(cadbuild::AddLine(e, 0, 0, 200 * kUnitsPerMm, 0), LineLayout::kStyle, LineLayout::kLineType,
             LineLayout::kWidth, 50.0f);
    // No spacing: the line itself, never a division by nothing.
    symbolic(cadbuild::AddLine(e, 0, kUnitsPerMm, 200 * kUnitsPerMm, kUnitsPerMm), LineLayout::kStyle,
             LineLayout::kLineType, LineLayout::kWidth, 0.0f);
    // A spacing wider than the circle: one symbol each half turn, never the sine's arc of more than 1.
    symbolic(cadbuild::AddArc(e, 0, 50 * kUnitsPerMm, 0.1 * kUnitsPerMm, 0, 0), ArcLayout::kStyle,
             ArcLayout::kLineType, ArcLayout::kWidth, 5.0f);
    std::uint8_t* text = cadbuild::AddText(e, 0, 80 * kUnitsPerMm, "framed");
    text[TextLayout::kDefaults + TextDefaultLayout::kFrame] = 3;
    // Up the page: its symbols turned a quarter, to the degree.
    symbolic(cadbuild::AddLine(e, 300 * kUnitsPerMm, 0, 300 * kUnitsPerMm, 100 * kUnitsPerMm),
             LineLayout::kStyle, LineLayout::kLineType, LineLayout::kWidth, 50.0f);
    OdError error;
    auto db = odReadDxfFile(Export("symbols.dxf"), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    // The inserts are four from the first line, two from the small circle and two from the upright
    // line (100 mm at 50 mm apart). The line without spacing gives one LINE; the other four and
    // the SOLID come from the framed text.
    EXPECT_EQ(Kinds(*db),
              (std::map<std::string, int>{{"INSERT", 8}, {"LINE", 5}, {"SOLID", 1}, {"TEXT", 1}}));
    // Counts the symbols of the upright line, picked out by x > 299 since the others lie near 0 to
    // 200. The tight tolerance demands a true quarter turn, not an angle rounded on the way.
    int upright = 0;
    for (const auto& entity : db->getModelSpace().newIterator())
        if (entity->kind() == OdDbKind::kBlockReference &&
            static_cast<const OdDbBlockReference&>(*entity).position().x > 299)
            upright +=
                std::fabs(static_cast<const OdDbBlockReference&>(*entity).rotation() - M_PI / 2) < 1e-12;
    EXPECT_EQ(upright, 2);
}

TEST(DwgExportConversions, PensWidthsAndLineTypes) {
    tCadEngine engine;
    struct {
        // 0 and 256 pass through unchanged, as the values for by block and by layer; a pen beyond
        // the range, such as 300, falls back to colour 7.
        std::int64_t pen;
        int colour;
    } pens[] = {{1, 1}, {255, 255}, {256, 256}, {0, 0}, {300, 7}};
    for (const auto& p : pens)
        EXPECT_EQ(cadPenToDwgColor(engine, p.pen), p.colour) << p.pen;
    struct {
        // The weight is ten times the width, moved to one that DXF allows: 2.2 gives 22 and
        // becomes 20, 21 gives 210 and becomes 211, the largest. A width of 0.05 gives just 0.5
        // but still becomes 5, so a thin line does not drop to 0; a negative width does.
        double width;
        int weight;
    } widths[] = {{0, 0}, {0.05, 5}, {2.5, 25}, {2.2, 20}, {21, 211}, {-1, 0}};
    for (const auto& w : widths)
        EXPECT_EQ(cadWidthToLineWeight(w.width), w.weight) << w.width;
    EXPECT_EQ(cadLineTypeNameForDwg(255), "ByLayer");
    EXPECT_EQ(cadLineTypeNameForDwg(0), "ByBlock");
    // A number with no line type behind it is written as a continuous line, so the export always
    // has a name to refer to.
    EXPECT_EQ(cadLineTypeNameForDwg(999), "CONTINUOUS");
    EXPECT_STREQ(cadLineTypeDescription("dashed"), "Draftmere linestyle");
    EXPECT_STREQ(cadLineTypeDescription("DOT"), "Dot . . . . . . . . . . . . . . . . . . . . . .");
}

}  // namespace
