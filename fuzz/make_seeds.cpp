// Writes the first inputs of every fuzz target with the project's own
// writers, into <corpus>/<target>/: drawings stored by the DRG writer (with
// their preview pictures), geometry files, PCX pictures, DOS drawings built
// field by field (the system reads them but has no writer), INI files, CSV
// tables, dBASE tables, strings files and project grid files.
// Names are fixed and so is the store's clock, so a second run writes the
// same bytes.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "blk_seed_files.h"
#include "exchange/tests/genio_samples.h"
#include "exchange/tests/old_road_samples.h"
#include "exchange/genio_strings.h"
#include "exchange/halgn_file.h"
#include "exchange/verat_file.h"
#include "cad/base/macro_state.h"
#include "cad/cad_fuzz_support.h"
#include "cad/edit/selection.h"
#include "cad/file/dos_drawing.h"
#include "cad/file/dos_export.h"
#include "cad/file/drawing_register.h"
#include "cad/file/drawing_store.h"
#include "cad/file/text_files.h"
#include "cad/macro/macro_compiler.h"
#include "cad/macro/macro_data_files.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_store.h"
#include "cad/store/geometry_file.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/preview_pcx.h"
#include "cad/store/stroke_font.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/clipboard_commands.h"
#include "cad/window/coord_table_list.h"
#include "cad/window/layer_settings.h"
#include "core/csv_records.h"
#include "core/ini_list.h"
#include "core/swmm_list.h"
#include "database/network/design_storm.h"
#include "database/network/network_table_fields.h"
#include "database/network/pipe_db.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/road/kerb_group.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "exchange/section_file_writing.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "grid_volume_compute.h"
#include "horizontal/design_rows.h"
#include "map/coord_cache_seeds.h"
#include "map/dbase_map_tables_seeds.h"
#include "map/csv_file_seeds.h"
#include "map/range_table_seeds.h"
#include "map/range_table_view_file_seeds.h"
#include "map/mapinfo_mif_seeds.h"
#include "map/regis_file_seeds.h"
#include "new_strings_file.h"
#include "platform/dde/dde_wire.h"
#include "platform/dwg/dxf_tokenizer.h"
#include "platform/proj/projection.h"
#include "platform/xbase/xbase.h"
#include "point_cache.h"
#include "pipes/pipe_node.h"
#include "shell/chainage_equation_rows.h"
#include "shell/design_section.h"
#include "shell/road_name_edit_layers.h"
#include "site_road_alignment_fixture.h"
#include "intersections/intersection_file.h"
#include "intersections/tests/intersection_samples.h"
#include "roads/road_template_seeds.h"
#include "template_writer.h"
#include "templates/pavement_file.h"
#include "terrace_network_copy.h"
#include "fly_file.h"
#include "view_file.h"
#include "platform/win/profile.h"
#include "shell/module_values.h"
#include "shell/super_table.h"
#include "vertical/design_criteria.h"
#include "vertical/ver_ground_dlg.h"
#include "vertical/vertical_rows.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

fs::path corpusRoot;
int failures = 0;

void Keep(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(corpusRoot / target);
    std::ofstream out(corpusRoot / target / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s/%s\n", target.c_str(), name.c_str());
        ++failures;
    }
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- DRG drawings, for the loads and the preview reader

// Stored as the store command stores a drawing (header signature and all), in
// the private folder first: the writer keeps the old file as BAK.
Bytes StoreDrg(tCadEngine& engine, const std::string& name) {
    const std::string path = tvfuzz::PathOf(name);
    if (cadStoreDrawing(engine, path, 0, 0, 0) != 0) {
        std::fprintf(stderr, "store of %s failed\n", name.c_str());
        ++failures;
        return {};
    }
    return ReadBytes(path);
}

void DrgSeeds() {
    std::vector<std::pair<std::string, Bytes>> drawings;
    {
        tCadEngine engine;
        drawings.emplace_back("empty.drg", StoreDrg(engine, "empty.drg"));
    }
    {
        tCadEngine engine;
        tvfuzz::AddLine(engine, 0, 0, 100, 50);
        tvfuzz::AddText(engine, 3, 4, "NOTE");
        drawings.emplace_back("line_text.drg", StoreDrg(engine, "line_text.drg"));
    }
    {
        tCadEngine engine;
        tvfuzz::BuildHeldDrawing(engine);
        drawings.emplace_back("layers_blocks.drg", StoreDrg(engine, "layers_blocks.drg"));
    }
    {
        // One object of every other element type, from the prototypes.
        tCadEngine engine;
        engine.GetLayerTable().Add("DIMS");
        for (int type : {kRecMarker, kRecDataItem, kRecArrow, kRecPoint, kRecExtrusion, kRecFacet3D,
                         kRecLine3D, kRecLinearDim, kRecAngularDim, kRecRadialDim}) {
            engine.GetVirtualDrawing().addpat("TYPES");
            std::vector<std::uint8_t> record = tvfuzz::FromPrototype(engine, type);
            engine.AddRecord(record.data());
        }
        tvfuzz::AddArc(engine, 10, 10, 5, 0, 1.5);
        drawings.emplace_back("element_types.drg", StoreDrg(engine, "element_types.drg"));
    }
    for (const auto& [name, bytes] : drawings) {
        Keep("drg_fresh", name, bytes);
        Keep("drg_merge", name, bytes);
        Keep("drg_preview", name, bytes);
        Keep("drg_layer_names", name, bytes);
        Keep("drg_repair", name, bytes);
        Keep("drg_drawn", name, bytes);
    }
    // The repair's own cases: an element of an unknown type, and a settings
    // section it cannot read (the file is then scanned for objects).
    Bytes damaged = drawings[1].second;
    if (damaged.size() > 600) {
        Bytes element = damaged;
        for (std::size_t p = kDrgHeaderLength; p + kPatternHeaderLength + 6 <= element.size(); ++p)
            if (cadRecordLength(element.data() + p) == kPatternHeaderLength &&
                cadRecordType(element.data() + p) == kRecPatternHeader) {
                cadPut<std::int16_t>(element.data() + p + kPatternHeaderLength, RecordHeaderLayout::kType,
                                     99);
                break;
            }
        Keep("drg_repair", "unknown_element.drg", element);
        cadPut<std::int32_t>(damaged.data(), kDrgHeaderLength + 6, 2);
        Keep("drg_repair", "lost_header.drg", damaged);
    }
}

// ---- Symbol files: drawings stored as the store command stores them

void SymbolSeeds() {
    {
        // Symbols whose names differ in letter case only, a label and an empty object.
        tCadEngine engine;
        for (const char* name : {"VALVE", "Valve", "ANCHOR"}) {
            engine.GetVirtualDrawing().addpat(name);
            tvfuzz::AddLine(engine, 0, 0, 100, 0);
        }
        engine.GetVirtualDrawing().addpat("TAG");
        tPatternHeader(engine.GetVirtualDrawing().CurrentObject()).SetParentName("__LABEL__");
        tvfuzz::AddText(engine, 0, 0, "LABEL");
        engine.GetVirtualDrawing().addpat("EMPTY");
        engine.GetVirtualDrawing().addpat("_");
        Keep("symbol_file", "symbols.drg", StoreDrg(engine, "symbols.drg"));
    }
    {
        tCadEngine engine;
        tvfuzz::BuildHeldDrawing(engine);
        Keep("symbol_file", "layers_blocks.drg", StoreDrg(engine, "symbol_blocks.drg"));
    }
}

// ---- Geometry files

void GeometrySeeds() {
    tCadEngine engine;
    std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    cadPut(d, DrawingDefaultsLayout::kScale, 500.0);
    cadPut(d, DrawingDefaultsLayout::kPaperSize, std::int16_t(3));
    auto add = [&](int type, double a, double b, double c, std::int32_t pen) {
        std::uint8_t* record = engine.GetVirtualDrawing().AddGeometryRecord(type);
        cadPut(record, 12, a);
        cadPut(record, 20, b);
        cadPut(record, 28, c);
        cadPut(record, 36, pen);
    };
    tNotices notices;
    add(52, 0.6, 0.8, 12.5, 3);
    if (cadWriteGeometryFile(engine, tvfuzz::PathOf("line.GEO"), notices) != 0)
        ++failures;
    Keep("geometry_file", "line.GEO", ReadBytes(tvfuzz::PathOf("line.GEO")));
    add(53, 10, 20, 2.5, 4);
    add(52, 1, 0, 5, 1);
    if (cadWriteGeometryFile(engine, tvfuzz::PathOf("three.GEO"), notices) != 0)
        ++failures;
    Keep("geometry_file", "three.GEO", ReadBytes(tvfuzz::PathOf("three.GEO")));
}

// ---- Clipboard blocks of the drawing's own format

void ClipboardSeeds() {
    tCadEngine engine;
    engine.GetVirtualDrawing().addpat("KERB");
    tvfuzz::AddLine(engine, 0, 0, 10, 0);
    tvfuzz::AddArc(engine, 10, 10, 5, 0, 1.5);
    tvfuzz::AddText(engine, 2, 8, "Kerb");
    engine.GetVirtualDrawing().addpat("_");
    tvfuzz::AddLine(engine, 50, 50, 60, 60);
    cadMarkAll(engine, 1);
    Keep("clipboard_block", "selection.blk", cadBuildClipboardBlock(engine));
}

// ---- PCX pictures

void PcxSeeds() {
    tRgbImage one;
    one.Resize(1, 1);
    one.rgb = {200, 100, 50};
    Keep("pcx", "one_pixel.pcx", cadEncodePcx24(one));

    tRgbImage gradient;
    gradient.Resize(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* p = gradient.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 50);
            p[1] = static_cast<std::uint8_t>(y * 80);
            p[2] = static_cast<std::uint8_t>(0xC0 + x);  // values that need a run byte of their own
        }
    Keep("pcx", "gradient.pcx", cadEncodePcx24(gradient));

    tRgbImage runs;
    runs.Resize(70, 2);  // runs longer than one run byte holds
    for (int x = 0; x < 70; ++x)
        runs.At(x, 1)[1] = 255;
    Keep("pcx", "long_runs.pcx", cadEncodePcx24(runs));
}

// ---- Stroke font files, stored from the font table

void KeepStrokeFont(const char* name) {
    tNotices notices;
    if (!cadStoreStrokeFont(tvfuzz::PathOf(name), notices))
        ++failures;
    Keep("stroke_font", name, ReadBytes(tvfuzz::PathOf(name)));
}

void StrokeFontSeeds() {
    tNotices notices;
    cadInitFontTable();
    KeepStrokeFont("empty.FNT");
    // Lines, a line going on from an arc, a reversed arc and points below the origin.
    cadReplaceFontCharacter('A', {{0, 0, 1}, {20, 60, 1}, {40, 0, 0}, {10, 30, 1}, {30, 30, 0xFF}}, notices);
    cadReplaceFontCharacter('O',
                            {{0, 30, 2},
                             {20, 30, 0},
                             {-128, 64, 0},
                             {40, 30, 3},
                             {20, 30, 0},
                             {0, 0, 0},
                             {0, 30, 1},
                             {0, 40, 0xFF}},
                            notices);
    cadReplaceFontCharacter('g', {{-5, -20, 1}, {127, -128, 0xFF}}, notices);
    KeepStrokeFont("strokes.FNT");
    cadInitFontTable();
}

// ---- DOS drawings: a 254-byte header, then objects of a 78-byte header and elements

template <class T>
void Put(Bytes& b, std::size_t at, T value) {
    std::memcpy(b.data() + at, &value, sizeof value);
}
void PutText(Bytes& b, std::size_t at, const std::string& text) {
    std::memcpy(b.data() + at, text.data(), text.size());
}

Bytes DosHeader(char variant) {
    Bytes h(kDosHeaderLength, 0);
    h[DosHeaderLayout::kOne] = 1;
    Put<std::int32_t>(h, DosHeaderLayout::kReferenceX, 1000);
    Put<std::int32_t>(h, DosHeaderLayout::kReferenceY, 2000);
    h[DosHeaderLayout::kVariant] = static_cast<std::uint8_t>(variant);
    h[DosHeaderLayout::kUnitsCode] = 1;
    h[DosHeaderLayout::kPaperSize] = 3;
    h[DosHeaderLayout::kCoordSystem] = 1;
    Put<float>(h, DosHeaderLayout::kScale, 200.0f);
    PutText(h, DosHeaderLayout::kDescription, "SITE PLAN");
    PutText(h, DosHeaderLayout::kDraftsperson, "J SMITH");
    PutText(h, DosHeaderLayout::kDateStarted, "01/02/1991");
    Put<std::int16_t>(h, DosHeaderLayout::kEditMinutes, 75);
    Put<double>(h, DosHeaderLayout::kOriginX, 5000.5);
    Put<double>(h, DosHeaderLayout::kOriginY, 7000.25);
    Put<double>(h, DosHeaderLayout::kUnitsFactor, 1234.0);
    return h;
}

Bytes Element(int type, int length, std::initializer_list<std::int32_t> ints, const std::string& text = {}) {
    Bytes e(static_cast<std::size_t>(length), 0);
    e[1] = static_cast<std::uint8_t>(type);
    std::size_t at = 3;
    for (std::int32_t v : ints) {
        Put(e, at, v);
        at += 4;
    }
    if (!text.empty()) {
        e.resize(static_cast<std::size_t>(length) + text.size() + 1, 0);
        PutText(e, static_cast<std::size_t>(length), text);
    }
    e[0] = static_cast<std::uint8_t>(e.size());
    return e;
}

Bytes DosObject(char layer, const char* name, std::uint8_t hatch, const std::vector<Bytes>& elements) {
    Bytes o(kDosObjectHeaderLength, 0);
    o[DosObjectLayout::kHeaderLength] = kDosObjectHeaderLength;
    o[DosObjectLayout::kType] = 2;
    Put<std::uint16_t>(o, DosObjectLayout::kSequence, 7);
    PutText(o, DosObjectLayout::kParentName, "HOUSE");
    PutText(o, DosObjectLayout::kName, name);
    const std::int32_t points[6] = {10, 20, 0, 0, 500, 600};
    for (int i = 0; i < 6; ++i)
        Put(o, DosObjectLayout::kPoints + 4 * static_cast<std::size_t>(i), points[i]);
    Put(o, DosObjectLayout::kScale, 1.5f);
    Put(o, DosObjectLayout::kAngle, 30.0f);
    o[DosObjectLayout::kMark] = 5;
    o[DosObjectLayout::kLayer] = static_cast<std::uint8_t>(layer);
    o[DosObjectLayout::kHatch] = hatch;
    for (const Bytes& e : elements)
        o.insert(o.end(), e.begin(), e.end());
    Put<std::uint16_t>(o, DosObjectLayout::kTotalLength, static_cast<std::uint16_t>(o.size()));
    return o;
}

void DosSeeds() {
    const std::uint16_t attribute = (7 << 2) | (3 << 8) | (2 << 12);
    Bytes line = Element(3, 22, {-5, 6, 70, 80});
    Put(line, 19, attribute);
    Bytes arc = Element(4, 39, {1, 2, 3, 4, 5, 6});
    Put(arc, 27, attribute);
    Put(arc, 31, 0.5f);
    Put(arc, 35, 45.0f);
    Bytes earlyText = Element(6, 29, {300, 400},
                              "45\x04 \x0f"
                              "9");
    Put<std::int16_t>(earlyText, 15, 900);
    Put<float>(earlyText, 19, 10.0f);
    Bytes laterText = Element(6, 25, {300, 400}, "LATER");
    Put<std::int16_t>(laterText, 17, 10);
    Bytes linear = Element(7, 33, {1, 2, 3, 4, 5, 6}, "12.50");
    Bytes angular = Element(8, 38, {1, 2, 3, 4, 5, 6, 0}, "30");
    Bytes radial = Element(9, 30, {1, 2, 3, 4, 5, 6}, "R5");
    Bytes earlyArrow = Element(10, 29, {1, 2, 3, 4});
    Bytes laterArrow = Element(10, 22, {1, 2, 3, 4});
    Bytes item = Element(12, 14, {11, 12}, "MH12");

    auto file = [](char variant, const std::vector<Bytes>& objects, int system = 1) {
        Bytes f = DosHeader(variant);
        f[DosHeaderLayout::kCoordSystem] = static_cast<std::uint8_t>(system);
        for (const Bytes& o : objects)
            f.insert(f.end(), o.begin(), o.end());
        // The length of the whole file, as the DOS program writes it last.
        Put<std::int32_t>(f, DosHeaderLayout::kDrawingLength, static_cast<std::int32_t>(f.size()));
        return f;
    };
    const Bytes early = file(
        'c', {DosObject('A', "WALL", 5, {line, arc, earlyText}), DosObject('b', "", 103, {linear, angular}),
              DosObject('^', "SYM", 0, {radial, earlyArrow, item})});
    const Bytes later = file('C', {DosObject('C', "PIPE", 0, {line, laterText, laterArrow})});
    // One object longer than the store's objects: split at element boundaries.
    std::vector<Bytes> many(300, line);
    const Bytes split = file('c', {DosObject('A', "LONG", 0, many)});
    for (const char* target : {"dos_drawing", "drg_fresh"}) {
        Keep(target, "early.dos.drg", early);
        Keep(target, "later.dos.drg", later);
    }
    Keep("dos_drawing", "long.dos.drg", split);
    Keep("drg_merge", "early.dos.drg", early);
    // Placed by the typed reference point, and by the survey origins.
    Keep("dos_merge", "early.dos.drg", early);
    Keep("dos_merge", "later.dos.drg", later);
    Keep("dos_merge", "surveyor.dos.drg",
         file('c', {DosObject('A', "WALL", 0, {line, arc, earlyText}), DosObject('B', "KERB", 0, {linear})},
              0));
}

// ---- Rich Text Format, for the rich-edit control's stream

const std::pair<const char*, const char*> kRtfSeeds[] = {
    {"formats.rtf",
     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
     "\\pard\\qc\\b\\fs32 Title\\b0\\par\\pard\\fs20 plain \\i italic\\i0 \\ul under\\ulnone "
     "\\cf1 red\\cf0\\line next\\tab tab\\par}"},
    {"escapes.rtf",
     "{\\rtf1\\ansi\\uc1 caf\\'e9 \\u8364? \\'80 \\{x\\} \\\\ \\~ \\emdash{\\*\\generator W;}"
     "{\\info{\\title t}}{\\pict\\pngblip 89504e47}end\\par}"},
    {"unclosed.rtf", "{\\rtf1 {\\b open group {\\i deeper"},
    {"plain.txt", "not rich text at all\r\nsecond line"},
};

void RtfSeeds() {
    for (const auto& [name, text] : kRtfSeeds)
        Keep("rtf_text", name, Bytes(text, text + std::strlen(text)));
}

// ---- INI files, for INI_LIST and the private-profile functions

void IniSeeds() {
    const std::pair<const char*, const char*> files[] = {
        {"project.ini",
         "; project file\nVersion=6\n\n[Global]\nThisPath=C:\\Jobs\\Site 4\\\nDrawing = site.drg\n"
         "Filter=NAME=A*;H>5\nfree text line\n\n[Plot]\nScale=500\nEmpty=\nItem1=a\nItem2=b\n\n"
         "[Global]\nDrawing=second.drg\n"},
        {"crlf.ini", "[A]\r\nx=1\r\n\r\n[B]\r\ny=  -0x1F  \r\nz=\"quoted value\"\r\nw='single'\r\n"},
        {"numbers.ini", "\xEF\xBB\xBF[S]\nbig=2147483647\nn=42\nneg=-17\nr=2.5e3\nblank=   \ntext=abc\n"},
        {"odd.ini", "[unclosed\nkey without value\n=nokey\n[]\n[ Spaced ]\n  Width   =4\n[S]]\na=b=c\n"},
    };
    for (const auto& [name, text] : files) {
        const Bytes bytes(text, text + std::strlen(text));
        Keep("ini_list", name, bytes);
        Keep("profile", name, bytes);
    }
}

// ---- Macro data files, for the verbs that read and split their lines

// Written by the macro WRITE verb: numbers, quoted fields (with quotes inside),
// empty fields and lines, blanks and tabs between fields, a line longer than
// one read takes; "crlf.txt" as an editor of another system saves one.
void MacroDataSeeds() {
    GetAllPaths()->macroFolder = tvfuzz::Folder().string();
    cadMacroState().EnterTextMacro(tvfuzz::PathOf("seed.mac").c_str());
    macSetNumericVar("N", 2.5);
    macSetStringVar("S$", "x y");
    macSetStringVar("L$", std::string(1500, 'w').c_str());
    const std::pair<const char*, std::vector<const char*>> files[] = {
        {"fields.txt",
         {"N \",\" \"\\?x y\\?\" \",\" S$", "\"a,,b\"", "\"1 2\t3 , 4\"", "", "\"-99.e9,<NULL>\""}},
        {"long.txt", {"L$ \",\" N", "\"tail\""}},
    };
    tCadEngine engine;
    for (const auto& [name, lines] : files) {
        engine.ExecuteCommandLine((std::string("#CREATE ") + name).c_str());
        engine.ExecuteCommandLine((std::string("#OPEN 0 ") + name).c_str());
        for (const char* line : lines)
            engine.ExecuteCommandLine((std::string("#WRITE 0 ") + line).c_str());
        macCloseMacroFiles();
        Keep("macro_data_file", name, ReadBytes(tvfuzz::PathOf(name)));
    }
    const char* crlf = "5,\"a\\?b\"\r\n\r\nlast";
    Keep("macro_data_file", "crlf.txt", Bytes(crlf, crlf + std::strlen(crlf)));
    cadFreeMacroState();
}

// ---- Compiled macro files, for the loader and the run time

// Written by the macro compiler: loops, cases, procedures with numbers and
// texts, arrays, every function and the operands of verbs.
void CompiledMacroSeeds() {
    const std::pair<const char*, const char*> sources[] = {
        {"loop", "I = 0\nS = 0\nWHILE I < 100\n{\nS = S + I * 2 ^ 2\nI = I + 1\n}\n"},
        {"blocks",
         "NUMERIC N = 3\nARRAY V[4]\nI = 0\nWHILE I < N AND NOT I # 7\n{\nIF I = 1\nBREAK\nELSE\nV[I] = I\n"
         "I = I + 1\n}\nSWITCH INT(I / 2)\n{\nCASE 0: X = 1\nCASE 1:\nBREAK\nDEFAULT: X = 3\n}\nAT PTR X = "
         "V[1]\n"},
        {"procedures",
         "PROC FACT(NUMERIC N)\nIF N < 2\nRETURN (1)\nRETURN (N * FACT(N - 1))\nENDPROC\n"
         "PROC SIZE(STRING T, NUMERIC K)\nRETURN (LEN(T) * K)\nENDPROC\nF = FACT(5)\nL = SIZE(\"abc\", 2)\n"
         "CALL SIZE(\"x\", 1)\n"},
        {"functions",
         "STRING T$ = \"  Mixed Text  \"\nA = SQRT(2) + ABS(-1) + SIN(30) + COS(60) + TAN(45) + ASIN(0.5)\n"
         "B = ACOS(0.5) + ATAN(1) + ATAN2(1, -1) + LN(2) + VAL(\"12.5\") + NUM(\"A\")\n"
         "C = STRCMP(T$, \"x\") + STRSTR(T$, \"Text\") + EOF(0)\nS$ = JOIN$(CHR$(65), SUBSTR$(T$, 2, 6))\n"
         "U$ = STRUPR$(STRLWR$(TRIM$(TRIMLEFT$(TRIMRIGHT$(T$)))))\nV$ = VAL$(3.14159, 8, 2)\n"
         "W$ = JOIN$(VALUNIT$(1.5), JOIN$(VALANG$(30), VALANGREL$(45)))\n"},
        {"verbs",
         "STARTHAT \"PIPE\" 5\nSTARTHAT \"DUCT\" !\nLINE [0, 0] [#@% 10, 10] [#] [?] ! TAB(3)\nEXIT\n"},
    };
    tCadEngine engine;
    for (const auto& [name, text] : sources) {
        const std::string source = tvfuzz::PathOf(std::string(name) + ".MAC");
        std::ofstream(source, std::ios::binary) << text;
        uiQueueAnswer(IDCANCEL);
        if (cadCompileMacroFile(engine, source.c_str()) != 0) {
            std::fprintf(stderr, "compile of %s failed\n", name);
            ++failures;
            continue;
        }
        Keep("compiled_macro", std::string(name) + ".mbf",
             ReadBytes(tvfuzz::PathOf(std::string(name) + ".MBF")));
    }
    uiClearAnswers();
}

// ---- CSV tables, for the record reader

// Each seed is a table as the grids write it; "lf.csv" as an editor on this
// system saves one, "loose.csv" as other programs quote.
void CsvSeeds() {
    using Table = std::vector<std::vector<std::string>>;
    const std::pair<const char*, Table> tables[] = {
        {"plain.csv", {{"Name", "Level", "Use"}, {"MH1", "12.50", "Yes"}, {"MH2", "11.25", "No"}}},
        {"quoted.csv",
         {{"Pipe, main", "6\" dia", "line one\r\nline two"}, {}, {""}, {"", "", "after empty row"}}},
        {"wide.csv", {std::vector<std::string>(40, "0.000"), {std::string(600, 'x'), "\"\""}}},
    };
    for (const auto& [name, table] : tables) {
        std::string text;
        for (const auto& record : table)
            text += csvFormatRecord(record) + "\r\n";
        for (const char* target : {"csv_records", "grid_csv"})
            Keep(target, name, Bytes(text.begin(), text.end()));
    }
    const std::string lf = "a,b\n\"c\nd\",e\n\n";
    const std::string loose = "\"open\"tail,x\"y\r\"never closed,\n";
    for (const char* target : {"csv_records", "grid_csv"}) {
        Keep(target, "lf.csv", Bytes(lf.begin(), lf.end()));
        Keep(target, "loose.csv", Bytes(loose.begin(), loose.end()));
    }
}

// ---- The points work file of a terrace network's temporary copy

// A terrace of four points as the copy writes it (a feature line, an inner
// line, a corner, names to quote), the same with an empty line before more
// records, and one whose second line lost a field.
void TerraceCopySeeds() {
    std::vector<TerraceCopyRecord> records(4);
    const char* names[] = {"A,B", "6\" pipe", "line\r\nbreak", "T4"};
    const double places[][3] = {
        {1100, 2100, 10}, {1200.98765, 2100.12345, 50.00049}, {1200, 2180, -3.5}, {1100, 2180, 0}};
    // Sequence numbers of each point's lines: 1-2 a feature line, 1-3 inner.
    const std::int32_t lines[][2] = {{-2, 3}, {3, 0}, {4, 0}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
        records[k].name = names[k];
        records[k].y = places[k][0];
        records[k].x = places[k][1];
        records[k].z = places[k][2];
        records[k].lines[0] = lines[k][0];
        records[k].lines[1] = lines[k][1];
    }
    records[1].corner = 1;
    const std::string path = tvfuzz::PathOf("terrace_copy_seed.dmp");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr;
    for (const TerraceCopyRecord& record : records)
        written = written && terrainWriteTerraceCopyRecord(file, record);
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++failures;
        return;
    }
    const Bytes terrace = ReadBytes(path);
    Keep("terrace_copy_points", "terrace.dmp", terrace);
    const std::string text(terrace.begin(), terrace.end());
    const std::string emptyLine = text + "\r\n" + text;
    Keep("terrace_copy_points", "empty_line.dmp", Bytes(emptyLine.begin(), emptyLine.end()));
    const std::size_t second = text.find("\r\n") + 2;
    const std::size_t field = text.find(',', second);
    const std::string cut = text.substr(0, field) + text.substr(text.find(',', field + 1));
    Keep("terrace_copy_points", "field_lost.dmp", Bytes(cut.begin(), cut.end()));
}

// ---- The fly path file

// A short flight as the writer writes it (a southern project's negated plan
// coordinates among them), the same cut inside its last frame, and one whose
// second frame holds a level that is not a number.
void FlyPathSeeds() {
    const std::string path = tvfuzz::PathOf("fly_seed.fly");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr;
    for (int i = 0; i < 4; ++i) {
        FlyFrame frame;
        const double sign = i < 2 ? 1 : -1;
        frame.eye[0] = sign * (2030 + 1.2 * i);
        frame.eye[1] = sign * (1040 + 1.6 * i);
        frame.eye[2] = 110.5 + 0.01 * i;
        frame.target[0] = sign * (2042 + 1.2 * i);
        frame.target[1] = sign * (1056 + 1.6 * i);
        frame.target[2] = 110.75;
        frame.distance = 20 * (i / 2);
        written = written && terrainWriteFlyFrame(file, frame);
    }
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++failures;
        return;
    }
    const Bytes flight = ReadBytes(path);
    Keep("fly_path", "flight.fly", flight);
    Keep("fly_path", "cut.fly", Bytes(flight.begin(), flight.end() - 20));
    Bytes notNumber = flight;
    const double nan = std::nan("");
    std::memcpy(notNumber.data() + kFlyFrameSize + 16, &nan, sizeof nan);
    Keep("fly_path", "not_a_number.fly", notNumber);
}

// ---- The map library's per-user CSV files

void MapCsvSeeds() {
    const fs::path user = tvfuzz::PathOf("map_csv_user");
    fs::create_directories(user);
    if (!tvfuzz::MapCsvSeeds(user, [](const std::string& name, const std::string& bytes) {
            Keep("csv_file", name, Bytes(bytes.begin(), bytes.end()));
        })) {
        std::fprintf(stderr, "cannot write the map CSV seeds\n");
        ++failures;
    }
}

// ---- The map library's range tables

void MapRangeTableSeeds() {
    const fs::path user = tvfuzz::PathOf("map_range_table_user");
    fs::create_directories(user);
    if (!tvfuzz::MapRangeTableSeeds(user, [](const std::string& name, const std::string& bytes) {
            Keep("range_table", name, Bytes(bytes.begin(), bytes.end()));
        })) {
        std::fprintf(stderr, "cannot write the map range table seeds\n");
        ++failures;
    }
}

// The theme view file, read by the range table target too.
void MapViewFileSeeds() {
    const fs::path user = tvfuzz::PathOf("map_view_file_user");
    fs::create_directories(user);
    if (!tvfuzz::MapViewFileSeeds(user, [](const std::string& name, const std::string& bytes) {
            Keep("range_table", name, Bytes(bytes.begin(), bytes.end()));
        })) {
        std::fprintf(stderr, "cannot write the theme view file seeds\n");
        ++failures;
    }
}

// ---- Regis feature files, as the export writes them and others

void MapRegisSeeds() {
    tvfuzz::MapRegisSeeds([](const std::string& name, const std::string& bytes) {
        Keep("regis_file", name, Bytes(bytes.begin(), bytes.end()));
    });
}

// ---- The map library's coordinate cache files

void MapCoordCacheSeeds() {
    const fs::path folder = tvfuzz::PathOf("map_coord_cache");
    fs::create_directories(folder);
    if (!tvfuzz::MapCoordCacheSeeds(folder.string(), [](const std::string& name, const std::string& bytes) {
            Keep("coord_cache", name, Bytes(bytes.begin(), bytes.end()));
        })) {
        std::fprintf(stderr, "cannot write the map coordinate cache seeds\n");
        ++failures;
    }
}

// ---- MapInfo interchange files

void MapInfoMifSeeds() {
    const fs::path folder = tvfuzz::PathOf("mapinfo_mif");
    fs::create_directories(folder);
    if (!tvfuzz::MapInfoMifSeeds(folder, [](const std::string& name, const std::string& bytes) {
            Keep("mapinfo_mif", name, Bytes(bytes.begin(), bytes.end()));
        })) {
        std::fprintf(stderr, "cannot write the MapInfo interchange seeds\n");
        ++failures;
    }
}

// ---- The older map version's theme tables

void MapDBaseTableSeeds() {
    const fs::path folder = tvfuzz::PathOf("map_dbase_tables");
    fs::create_directories(folder);
    if (!tvfuzz::MapDBaseTableSeeds(folder.string(), [](const std::string& name, const std::string& bytes) {
            Keep("dbase_map_tables", name, Bytes(bytes.begin(), bytes.end()));
        })) {
        std::fprintf(stderr, "cannot write the older map table seeds\n");
        ++failures;
    }
}

// ---- The 3D view file

// A base surface of two triangles and a working surface of one, as the
// build writes them (southern: plan coordinates negated), the same cut inside
// its last record, and one whose second record names no surface.
void ViewFileSeeds() {
    const double corners[][9] = {{-2100, -1100, 18, -2100, -1150, 20.5, -2150, -1150, 19.5},
                                 {-2100, -1100, 18, -2150, -1150, 19.5, -2150, -1100, 17},
                                 {-2120, -1130, 31.25, -2130, -1130, 31.75, -2130, -1140, 32}};
    const std::string path = tvfuzz::PathOf("view_file_seed.3dv");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr;
    for (int k = 0; k < 3 && written; ++k) {
        ViewFileTriangle triangle;
        triangle.surface = k < 2 ? 1 : 2;
        std::memcpy(triangle.vertex, corners[k], sizeof triangle.vertex);
        written = terrainWriteViewTriangle(file, triangle);
    }
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++failures;
        return;
    }
    const Bytes scene = ReadBytes(path);
    Keep("view_file", "scene.3dv", scene);
    Keep("view_file", "cut.3dv", Bytes(scene.begin(), scene.end() - 30));
    Bytes noSurface = scene;
    noSurface[kViewFileTriangleSize] = 7;
    Keep("view_file", "no_surface.3dv", noSurface);
}

// Coordinate tables as the dialog saves them (a comment and a diameter
// table), and one of the older plain form with a comment split at its commas.
void CoordTableSeeds() {
    tCoordTableFile comments;
    comments.titles = {"ID", "East, m", "North", "Comment"};
    comments.entries = {{"P1, a", 1.5, -2, 0, "say \"hi\", twice"}, {"", 0, 0, 0, "two\r\nlines"}};
    tCoordTableFile diameters;
    diameters.titles = {"Hole", "X", "Y", "DIA"};
    diameters.entries = {{"H1", 10, 20, 0.6, ""}, {"H2", 1e6, -1e-3, 12.5, ""}};
    const std::pair<const char*, const tCoordTableFile*> tables[] = {{"comments.txt", &comments},
                                                                     {"diameters.txt", &diameters}};
    for (const auto& [name, table] : tables) {
        const std::string text = cadCoordTableText(*table, 3);
        Keep("coord_table_file", name, Bytes(text.begin(), text.end()));
    }
    const std::string old = "ID,X,Y,Comment\nP1,10.000,20.000,pipe, 300mm\n\nP2,5\n";
    Keep("coord_table_file", "old_plain.txt", Bytes(old.begin(), old.end()));
}

// ---- Drawing texts written to a text file, as TXTFILE writes them

void TextFileSeeds() {
    tCadEngine engine;
    tvfuzz::AddText(engine, 0, 50000, "Title\\Nsecond line");
    tvfuzz::AddText(engine, 1000, 10000, "left");
    tvfuzz::AddText(engine, 9000, 10000, "right");
    tTextLinesWalk lines;
    lines.polygon = {{-1e12, -1e12}, {1e12, -1e12}, {1e12, 1e12}, {-1e12, 1e12}};
    lines.scratch = std::tmpfile();
    std::FILE* out = std::tmpfile();
    tPatternWalk walk;
    walk.data = &lines;
    engine.ForEachPattern(cadCollectTextLines, &walk);
    std::int32_t written = 0;
    if (lines.scratch == nullptr || out == nullptr ||
        !cadWriteSortedTextLines(out, lines.scratch, lines.count, written) || written == 0) {
        ++failures;
    } else {
        Bytes bytes(static_cast<std::size_t>(std::ftell(out)));
        std::rewind(out);
        if (std::fread(bytes.data(), 1, bytes.size(), out) != bytes.size())
            ++failures;
        Keep("text_file_load", "drawing_texts.txt", bytes);
    }
    if (lines.scratch != nullptr)
        std::fclose(lines.scratch);
    if (out != nullptr)
        std::fclose(out);
}

// Drawing office registers as the store leaves them: two drawings, the
// second stored from two folders, and a line another program filled with
// quoted commas and quotes.
void DrawingRegisterSeeds() {
    const std::string registerPath = GetAllPaths()->userFolder + "/" + kRegisterFileName;
    std::filesystem::remove(registerPath);
    cadAutoSaveSettings().useDom = 1;
    tCadEngine engine;
    std::uint8_t* h = engine.GetDrawingState().GetHeader();
    cadPutTextField(h, DrgLayout::kDescription, DrgLayout::kDescriptionSize, "SITE PLAN, PHASE 2");
    cadPut<std::int16_t>(h, DrgLayout::kEditMinutes, 95);
    cadUpdateDrawingRegister(engine, "C:\\JOBS\\site.drg", 30, 6, tRegisterMode::NewDrawing);
    h[DrgLayout::kCoordSystem] = 2;
    cadUpdateDrawingRegister(engine, tvfuzz::PathOf("a/road.drg"), 20, 3, tRegisterMode::NewDrawing);
    cadUpdateDrawingRegister(engine, tvfuzz::PathOf("b/road.drg"), 5, 3, tRegisterMode::Plotted);
    Keep("drawing_register", "three.txt", ReadBytes(registerPath));
    tRegisterRecord other;
    other[0] = "SITE.DRG";
    other[1] = "\\jobs\\";
    other[2] = "c:";
    other[5] = "Client: \"County\", roads";
    other[6] = "E 34x44\"";
    other[33] = "12.5";
    const std::string text = cadRegisterLine(other) + "\r\n\"old\"\",x,,\n";
    Keep("drawing_register", "kept_fields.txt", Bytes(text.begin(), text.end()));
    std::filesystem::remove(registerPath);
    cadAutoSaveSettings() = tAutoSaveSettings();
}

// A layer settings file as the layer settings dialog saves it, and one with
// a gap, values out of range and names in lower case.
void LayerSettingsSeeds() {
    tLayerElements elements(3);
    const char* names[] = {"0", "ROADS", "KERB_LINE"};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i].name = names[i];
        elements[i].pen = static_cast<int>(i) + 1;
        elements[i].openingIndex = static_cast<int>(i) + 1;
    }
    elements[2].visible = 0;
    elements[2].magnification = 2.5;
    elements[2].width = 0.35;
    const std::string path = tvfuzz::PathOf("seed.lay");
    cadWriteLayerSettingsFile(path.c_str(), elements, 1);
    Keep("layer_settings_file", "saved.lay", ReadBytes(path));
    const std::string odd =
        "[Layers]\r\nLayer1=roads,no,YES,0,300,-1,11\r\nLayer2=,Yes\r\nLayer3=pipes\r\n"
        "Layer5=never\r\n[Current]\r\nName=roads\r\n";
    Keep("layer_settings_file", "odd.lay", Bytes(odd.begin(), odd.end()));
}

// ---- DDE conversations: what a client sends the service, and its answers

void DdeSeeds() {
    auto message = [](tDdeKind kind, const char* item, const char* data) {
        tDdeMessage m(kind);
        m.service = "ZO_ZED";
        m.topic = "SYSTEM";
        m.item = item;
        m.format = 1;
        m.status = kind == tDdeKind::Reply ? 0x8000 : 0;
        m.data.assign(data, data + std::strlen(data) + 1);
        return ddeEncode(m);
    };
    Bytes conversation;
    for (const Bytes& frame : {message(tDdeKind::Connect, "", ""), message(tDdeKind::Execute, "", "#ZOOM 2"),
                               message(tDdeKind::Poke, "Item", "value"),
                               message(tDdeKind::Request, "Item", ""), message(tDdeKind::Disconnect, "", "")})
        conversation.insert(conversation.end(), frame.begin(), frame.end());
    // The first byte sets the size of the pieces the stream arrives in.
    Bytes whole{63};
    whole.insert(whole.end(), conversation.begin(), conversation.end());
    Keep("dde_message", "conversation", whole);
    Bytes bytewise{0};
    bytewise.insert(bytewise.end(), conversation.begin(), conversation.end());
    Keep("dde_message", "bytewise", bytewise);
    Bytes reply{7};
    const Bytes answer = message(tDdeKind::Reply, "", "42");
    reply.insert(reply.end(), answer.begin(), answer.end());
    Keep("dde_message", "reply", reply);
}

// ---- dBASE tables, as the names table and the network tables are written

// Each table made through the table calls in the private folder; the date of
// the last change is fixed so that a second run writes the same bytes.
void DbfSeeds() {
    CODE4 code;
    code4initLow(&code, 6401, 1300);
    code.safety = 0;
    const FIELD4INFO names[] = {{"NAME", 'C', 17, 0}, {nullptr, 0, 0, 0}};
    const FIELD4INFO codes[] = {{"CODE", 'C', 4, 0},
                                {"TITLE", 'C', 12, 0},
                                {"AGE", 'N', 3, 0},
                                {"MEMBER", 'L', 1, 0},
                                {nullptr, 0, 0, 0}};
    const FIELD4INFO links[] = {{"NODE", 'C', 6, 0},
                                {"SIZE1", 'N', 5, 0},
                                {"LEVEL", 'F', 9, 3},
                                {"SELECTED", 'L', 1, 0},
                                {nullptr, 0, 0, 0}};
    // A pipe database's table, as the site display reads it.
    const FIELD4INFO pipes[] = {{"NAME", 'C', 24, 0},    {"TYPE", 'C', 24, 0},    {"Y1", 'N', 14, 3},
                                {"X1", 'N', 14, 3},      {"Y2", 'N', 14, 3},      {"X2", 'N', 14, 3},
                                {"INVERT1", 'N', 10, 3}, {"INVERT2", 'N', 10, 3}, {"INSIZE1", 'N', 8, 1},
                                {"INSIZE2", 'N', 8, 1},  {"OUTSIZE1", 'N', 8, 1}, {"OUTSIZE2", 'N', 8, 1},
                                {"NO", 'N', 3, 0},       {nullptr, 0, 0, 0}};
    const TAG4INFO nameTag[] = {{"NAME", "NAME"}, {nullptr, nullptr}};
    // As the network tables' tags are; also the index seed, a tag list.
    const TAG4INFO linkTags[] = {{"NODE", "NODE"},
                                 {"CULVERT", "NODE+STR(SIZE1,4,0)", "SELECTED"},
                                 {"SIZE", "SIZE1", ".NOT. SELECTED", r4uniqueContinue},
                                 {"DNODE", "NODE", nullptr, 0, r4descending},
                                 {nullptr, nullptr}};
    struct Seed {
        const char* name;
        const FIELD4INFO* fields;
        const TAG4INFO* tags;
        std::vector<std::vector<const char*>> rows;
    } seeds[] = {
        {"names.dbf", names, nameTag, {{"P1"}, {"BM12"}, {"TRIG 4"}, {"P10"}}},
        {"empty.dbf", names, nameTag, {}},
        {"codes.dbf", codes, nullptr, {{"SW", "Sewer", "12", "T"}, {"ST", "Storm", "7", "F"}}},
        {"links.dbf",
         links,
         linkTags,
         {{"P1", "300", "-1.250", "T"}, {"N2", "", "12.5", "F"}, {"P1", "-15", "", ""}}},
        {"pipes.dbf",
         pipes,
         nullptr,
         {{"P12", "Concrete", "-12.5", "3000.125", "-20", "3010", "100.456", "99.5", "280", "0", "315", "0",
           "1"},
          {"{NAME}", "Box", "5", "6", "7", "8", "1", "2", "1200", "600", "1400", "800", "2"},
          {"", "", "", "", "", "", "", "", "", "", "", "", ""}}},
    };
    for (const Seed& seed : seeds) {
        const std::string path = tvfuzz::PathOf(seed.name);
        DATA4St* data = d4create(&code, path.c_str(), seed.fields, seed.tags);
        if (!data) {
            std::fprintf(stderr, "%s: %s\n", seed.name, code.errorMessage.c_str());
            ++failures;
            continue;
        }
        for (const auto& row : seed.rows) {
            d4appendBlank(data);
            for (std::size_t i = 0; i < row.size(); ++i)
                f4assign(d4field(data, seed.fields[i].name), row[i]);
        }
        d4close(data);
        Bytes bytes = ReadBytes(path);
        if (bytes.size() > 3) {
            bytes[1] = 126;
            bytes[2] = 1;
            bytes[3] = 1;
        }
        Keep("dbf_table", seed.name, bytes);
        if (seed.fields == links)
            Keep("dbf_table", "links.mdx",
                 ReadBytes(std::filesystem::path(path).replace_extension(".mdx").string()));
    }
    code4initUndo(&code);
}

// ---- Network tables, written through the table calls: the current
// stormwater layout, an older one (a field missing, NODE narrower, a field of
// a newer version, a deleted record) and blank-padded link-order fields.

void KeepTable(const char* target, const std::string& name, std::vector<FIELD4INFO> fields,
               const std::vector<std::vector<std::pair<const char*, const char*>>>& rows, int deleted = -1) {
    CODE4 code;
    code4initLow(&code, 6401, 1300);
    code.safety = 0;
    fields.push_back({nullptr, 0, 0, 0});
    const std::string path = tvfuzz::PathOf(name);
    DATA4St* data = d4create(&code, path.c_str(), fields.data(), nullptr);
    if (!data) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), code.errorMessage.c_str());
        ++failures;
        code4initUndo(&code);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        d4appendBlank(data);
        for (const auto& [field, value] : rows[i])
            f4assign(d4field(data, field), value);
        if (static_cast<int>(i) == deleted)
            d4delete(data);
    }
    d4close(data);
    code4initUndo(&code);
    Bytes bytes = ReadBytes(path);
    if (bytes.size() > 3) {
        bytes[1] = 126;
        bytes[2] = 1;
        bytes[3] = 1;
    }
    Keep(target, name, bytes);
}

void NetworkTableSeeds() {
    std::vector<FIELD4INFO> current;
    for (const FIELD4INFO* f = dbfStormFieldList(); f->name; ++f)
        current.push_back(*f);
    const std::vector<std::vector<std::pair<const char*, const char*>>> rows = {
        {{"NODE", "MH1"}, {"NEXT_NODE", "MH2"}, {"SUBNET", "0001"}, {"LINK_NAME", "C1"}, {"SELECTED", "T"}},
        {{"NODE", "MH2"}, {"SUBNET", "0001"}, {"SIZE1", "450"}, {"LINK_ROUGH", ".0130"}}};
    KeepTable("network_table", "empty.STT", current, {});
    KeepTable("network_table", "storm.STT", current, rows);
    std::vector<FIELD4INFO> older;
    for (const FIELD4INFO& f : current)
        if (std::strcmp(f.name, "RAIN_GAGE") != 0)
            older.push_back(f);
    older[0].len = 20;
    older.push_back({"NEWER", 'C', 8, 0});
    KeepTable("network_table", "older.STT", older, rows, 1);
    KeepTable("network_table", "blanks.STT", current,
              {{{"NODE", "A"}, {"SUBNET", "  12"}, {"BRANCH", "   2"}, {"LINKNO", "  10"}},
               {{"NODE", "B"}, {"SUBNET", "   7"}, {"BRANCH", "2"}, {"LINKNO", "9"}}});
}

// ---- Pipe database tables: the current layout, an older one (NAME
// narrower, the inside sizes missing, a field of another program, a deleted
// record), the current one cut short, and one whose ends are damaged (a
// letter in a number, a blank end) as another program may leave them.

void PipeDatabaseSeeds() {
    std::vector<FIELD4INFO> current;
    for (const FIELD4INFO* f = kPipeDbFields; f->name; ++f)
        current.push_back(*f);
    const std::vector<std::vector<std::pair<const char*, const char*>>> rows = {
        {{"NAME", "W-1"},
         {"Y1", "-12.500"},
         {"X1", "3000.125"},
         {"Y2", "-20"},
         {"X2", "3010"},
         {"INVERT1", "101.2"},
         {"INVERT2", "-0.75"},
         {"TYPE", "uPVC"},
         {"OUTSIZE1", "315"},
         {"NO", "2"}},
        {{"NAME", "W-1"}, {"Y1", "5"}, {"X1", "5"}, {"Y2", "5"}, {"X2", "5"}, {"NO", "0"}},
        {{"NAME", "CABLE"}, {"OUTSIZE1", "1200"}, {"OUTSIZE2", "600"}, {"TYPE", "Duct"}}};
    KeepTable("pipe_database", "empty.dbf", current, {});
    KeepTable("pipe_database", "pipes.dbf", current, rows);
    std::vector<FIELD4INFO> older;
    for (const FIELD4INFO& f : current)
        if (std::strncmp(f.name, "INSIZE", 6) != 0)
            older.push_back(f);
    older[0].len = 20;
    older.push_back({"REMARK", 'C', 12, 0});
    KeepTable("pipe_database", "older.dbf", older, rows, 1);
    // Cut inside its second record, as a copy broken off leaves it.
    Bytes cut = ReadBytes(tvfuzz::PathOf("pipes.dbf"));
    cut.resize(std::min<std::size_t>(cut.size(), 700));
    Keep("pipe_database", "cut.dbf", cut);
    KeepTable("pipe_database", "damaged.dbf", current,
              {{{"NAME", "LETTER"}, {"Y1", "990"}, {"X1", "51x0.000"}, {"Y2", "1010"}, {"X2", "5100"}},
               {{"NAME", "BLANK"}, {"Y1", "990"}, {"X1", "5100"}, {"X2", "5100"}},
               {{"NAME", "SOUND"}, {"Y1", "990"}, {"X1", "5080"}, {"Y2", "1010"}, {"X2", "5080"}}});
}

// ---- Strings files, written by the block engine

// A strings file made new and filled by build; its bytes.
template <class Build>
Bytes StringsFile(const std::string& name, Build build) {
    const std::string path = tvfuzz::PathOf(name);
    FILE* file = NewStringsFile(path);
    build(file, path);
    dbfStringsClose();
    std::fclose(file);
    return ReadBytes(path);
}

// A string of count vertices on a line, turning back at vertex turnBack
// (none: -1); derived from its parent's vertices when derived is set.
void WriteString(FILE* file, const std::string& path, const char* name, int count, const char* child1 = "",
                 const char* child2 = "", int turnBack = -1, bool derived = false) {
    STR_HEADER header;
    dbfInitHeader(header);
    std::strcpy(header.name, name);
    std::strcpy(header.child1, child1);
    std::strcpy(header.child2, child2);
    header.master = derived ? 0 : 1;
    UI_LIST vertices(dbfStringCompareFunc);
    for (int i = 0; i < count; ++i) {
        auto* v = new CVertexEle();
        v->m_chainage = 10.0 * i;
        v->m_x = 1000 + (i == turnBack ? 5.0 : 10.0 * i);
        v->m_y = 2000 + 2.0 * i;
        v->m_z = 50 + 0.5 * i;
        v->m_code = i % 7 == 3 ? 'x' : ' ';
        if (derived) {
            v->m_offset = -3.5f;
            v->m_grade = -2.0f;
            v->m_vertexRef = v->m_chainage;
        }
        vertices.Add(v);
    }
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    if (position == 0 || dbfAddStringData(position, &vertices, 1, file) != 1) {
        std::fprintf(stderr, "strings file %s: %s not written\n", path.c_str(), name);
        ++failures;
    }
}

void StringsSeeds() {
    Keep("strings_file", "one.str", StringsFile("Job.ONE.str", [](FILE* file, const std::string& path) {
             WriteString(file, path, "ONE", 3);
         }));
    const Bytes road = StringsFile("Job.1.sbk", [](FILE* file, const std::string& path) {
        WriteString(file, path, "M_STRING", 60, "L_SHOULDER", "R_SHOULDER");
        WriteString(file, path, "L_SHOULDER", 12, "L_BANK", "", 5, true);
        WriteString(file, path, "L_BANK", 4, "", "", -1, true);
        WriteString(file, path, "R_SHOULDER", 51, "", "R_BANK", -1, true);
        WriteString(file, path, "R_BANK", 2, "", "", -1, true);
    });
    Keep("strings_file", "road.sbk", road);
    // The GENIO export's string trees: a road's family with both children,
    // one string turning back, a string of one vertex, and a family whose
    // child names lead back to its head.
    Keep("moss_string_tree", "road.sbk", road);
    const Bytes looped = StringsFile("Job.LOOPED.str", [](FILE* file, const std::string& path) {
        WriteString(file, path, "LOOPED", 4, "BACK", "SHORT");
        WriteString(file, path, "BACK", 3, "LOOPED", "SHORT");
        WriteString(file, path, "SHORT", 1, "", "LOOPED");
    });
    Keep("moss_string_tree", "looped.str", looped);
    Keep("strings_file", "freed.str", StringsFile("Job.FREED.str", [](FILE* file, const std::string& path) {
             WriteString(file, path, "FREED", 110);
             WriteString(file, path, "AFTER", 2);
             WriteString(file, path, "FREED", 8);
             dbfDeleteString("AFTER", file, path.c_str());
         }));
}

// ---- point databases, made and filled by the database's own functions on
// the local projection the target opens them with

int LocalProjectionInt(const char*, const char* key, int defaultValue) {
    return std::strcmp(key, "Projection") == 0 ? -1 : defaultValue;
}
double DefaultDouble(const char*, const char*, double defaultValue) {
    return defaultValue;
}
void DefaultDatum(const char*, const char*, const char* defaultValue, char* buffer, int size) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", defaultValue);
}

void KeepPointDatabase(const std::string& name, int points, bool chained) {
    const std::string path = tvfuzz::PathOf(name);
    bool made = dbfMakeDbase(path.c_str(), 1250, 1250, 2041) == 1 && dbfOpenDbase(path.c_str(), 0) == 1;
    for (int i = 0; made && i < points; ++i) {
        SURVCOORD rec;
        char pointName[17];
        std::snprintf(pointName, sizeof pointName, "P,%d", i);
        // Chained: all in one block, past one bucket; else over two blocks
        // (every bucket is a page of 73016 bytes: the seeds stay small).
        const double y = chained ? 10 + i * 0.01 : 1150 + (i * 37) % 200;
        const double x = chained ? 10 : 1210 + (i * 53) % 80;
        dbfPackStruct(pointName, y, x, i, static_cast<unsigned short>(1 + i % 3), rec);
        unsigned ref = 0;
        made = dbfAddCoord(rec, ref) == 1;
    }
    dbfCloseDbase();
    if (!made) {
        std::fprintf(stderr, "point database %s failed\n", name.c_str());
        ++failures;
        return;
    }
    const Bytes bytes = ReadBytes(path);
    Keep("point_database", name, bytes);
    Keep("point_database_rebuild", name, bytes);
}

// The damage the rebuild salvages from: a file cut inside its last used page,
// and headers of the older versions (601 with a projection it did not know,
// 600 with none recorded).
void KeepDamagedPointDatabase(const std::string& name) {
    Bytes bytes = ReadBytes(tvfuzz::PathOf(name));
    const std::string base = name.substr(0, name.find('.'));
    const std::uint32_t pagesInUse = cadGet<std::uint32_t>(bytes.data(), 56);
    Bytes cut(bytes.begin(), bytes.begin() + pagesInUse * 73016 + 16 + 73);
    Keep("point_database_rebuild", base + "_cut.dtm", cut);
    cadPut<std::int16_t>(bytes.data(), 4, 601);
    cadPut<std::int16_t>(bytes.data(), 98, 7);
    Keep("point_database_rebuild", base + "_601.dtm", bytes);
    cadPut<std::int16_t>(bytes.data(), 4, 600);
    Keep("point_database_rebuild", base + "_600.dtm", bytes);
}

void PointDatabaseSeeds() {
    projSetSettingsSource({&LocalProjectionInt, &DefaultDouble, &DefaultDatum});
    projInitGlobalConstants();
    dbfAllocateCache(4);
    KeepPointDatabase("empty.dtm", 0, false);
    KeepPointDatabase("spread.dtm", 40, false);
    KeepPointDatabase("chain.dtm", 503, true);
    KeepDamagedPointDatabase("chain.dtm");
    dbfFreeCache();
}

// ---- road section files, written through the open road's section file on
// the local projection the target reads them with

// A section file made new and filled by build; its bytes.
template <class Build>
Bytes SectionFile(const std::string& name, Build build) {
    const std::string path = tvfuzz::PathOf(name);
    std::remove(path.c_str());
    if (dbfRoadOpenFile(path.c_str()) != 1) {
        std::fprintf(stderr, "section file %s not made\n", name.c_str());
        ++failures;
        return {};
    }
    build();
    dbfRoadSectionsClose();
    return ReadBytes(path);
}

void StoreSeedSection(double chainage, short layer, int count) {
    XSECTION section{};
    section.count = static_cast<std::int16_t>(count);
    for (int i = 0; i < count; ++i)
        section.points[i] = {-10.0 + 0.1 * i, 50.0 + 0.01 * i, static_cast<double>(i),
                             static_cast<signed char>(i % 5 == 0 ? 101 : 0)};
    if (dbfStoreSect(chainage, layer, &section) != 1) {
        std::fprintf(stderr, "section at %g not stored\n", chainage);
        ++failures;
    }
}

void FillSeedRoad() {
    StoreSeedSection(100, 1, 7);
    StoreSeedSection(200, 1, 13);
    StoreSeedSection(200, 2, 5);
    StoreSeedSection(300, 128, 200);
    StoreSeedSection(150, 3, 12);
    double chainage = 200;
    CHGDATA extra{};
    CHGBASE record{};
    const unsigned number = dbfFindChainage(chainage, 1);
    dbfGrabExtra(chainage, &extra);
    if (dbfGrabChg(number, &record) == 1) {
        record.x = 1000.5;
        record.y = -250.25;
        record.skew = 10;
        dbfStoreChg(number, &record);
    }
    chainage = 150;
    const unsigned off = dbfFindChainage(chainage, 1);
    if (dbfGrabChg(off, &record) == 1) {
        record.switchedOff = 1;
        dbfStoreChg(off, &record);
    }
}

// ---- road design files, in the layout the road library writes the alignment

void KeepDesignFile(const std::string& name, const std::string& text) {
    Keep("road_design_details", name, Bytes(text.begin(), text.end()));
}

// A road pipe design: two manholes across the alignment's start, a point
// between them.
constexpr const char* kSeedPipeDesign =
    "[PipeLong]\nMH1=A,0,100\nMH2=,10,99.5\nMH3=B,40,98\n"
    "[ManHoleCoord]\nA=-120,-70\nB=-80,-110\n"
    "[ManHole]\nA=1,2,0.3\nB=1,2,0.3\n";

void RoadAlignmentSeeds() {
    const std::string curves = tTestAlignment().Text(kSeedPipeDesign);
    Keep("road_alignment", "curves_pipes.des", Bytes(curves.begin(), curves.end()));
    const std::string straight = std::string(
                                     "[HorizontalElements]\n"
                                     "s,0.000,0.000,5.000,-20.000,90.0000,0\n"
                                     "s,40.000,0.000,45.000,-20.000,0.000,0\n") +
                                 kSeedPipeDesign;
    Keep("road_alignment", "straight_pipes.des", Bytes(straight.begin(), straight.end()));
}

void DesignFileSeeds() {
    const std::string curves = tTestAlignment().Text("[LongShort]\nLong=1\n");
    KeepDesignFile("curves.des", curves);
    std::string crlf;
    for (char c : curves)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    KeepDesignFile("crlf.des", crlf);
    KeepDesignFile("straight.des",
                   "[HorizontalElements]\n"
                   "s,0.000,0.000,5.000,-20.000,90.0000,0\n"
                   "s,40.000,0.000,45.000,-20.000,0.000,0\n"
                   "[HorizontalAlignment]\n"
                   "A,0.000,0.000,0.000,5.000,-20.000,0,0.000\n"
                   "B,0.000,0.000,0.000,45.000,-20.000,1,0.000\n");
}

// The road library's design-file readers: the straight alignment, the
// vertical alignments, the range and crossfall its modules read, a line of
// blanks in a section as a hand edit leaves it, and layer names.
// ---- design criteria files, written by the criteria dialog's writer

void CriteriaFileSeeds() {
    const std::string path = tvfuzz::PathOf("seed.vdc");
    // The TRH 17 tables; then a short speed list, a renamed row and edited values.
    CriteriaTables tables = criteriaRead(path, true);
    std::remove(path.c_str());
    criteriaWrite(path, tables);
    Keep("criteria_file", "trh17.vdc", ReadBytes(path));
    tables.headings[2] = "65";
    for (int r = 8; r < kCriteriaRows; ++r)
        tables.headings[static_cast<std::size_t>(r)] = "0";
    tables.rows[kHorizontalCriteria][2][5] = 1.25;
    tables.rows[kVerticalCriteria][2][0] = 19;
    tables.rows[kSuperCriteria][1][4] = 450;
    std::remove(path.c_str());
    criteriaWrite(path, tables);
    WritePrivateProfileString("DesignCriteria", "QFactor", "0.300", path.c_str());
    WritePrivateProfileString("SuperGraph", "Super2.0", "5000,5000,5000,5000,5000,5000,5000,5000,5000,5000",
                              path.c_str());
    Keep("criteria_file", "edited.vdc", ReadBytes(path));
    std::remove(path.c_str());
    // The rate table as its dialog stores it, every column; then a speed
    // list of thirty fields and rows short, long and out of the grid's range.
    SuperTable rates = LoadSuperTable(path);
    rates[2][0] = 762.4;
    rates[5][10] = 55;
    StoreSuperTable(path, rates);
    WritePrivateProfileString("SpeedRange", "Range", "60,80,85,90,100,110,120", path.c_str());
    Keep("criteria_file", "rates.vdc", ReadBytes(path));
    std::string thirty;
    for (int speed = 10; speed <= 300; speed += 10)
        thirty += (thirty.empty() ? "" : ",") + std::to_string(speed);
    WritePrivateProfileString("SpeedRange", "Range", thirty.c_str(), path.c_str());
    WritePrivateProfileString("SuperGraph", "Super3.0", "377,,762", path.c_str());
    WritePrivateProfileString("SuperGraph", "Super3.5", "-5,9000,1e308,0,0,0,0,0,0,0,0,0,0,0,0,12", path.c_str());
    WritePrivateProfileString("SuperGraph", "Super4.0", "", path.c_str());
    Keep("criteria_file", "rates_odd.vdc", ReadBytes(path));
    std::remove(path.c_str());
}

// ---- intersection files, written by the intersection's own writer

void IntersectionFileSeeds() {
    IntersectionLayout layout{};
    for (int n = 0; n < kLayoutPoints; ++n)
        layout[n] = kSampleLayoutPoints[n];
    const CURVELAYOUT& left = kSampleLeftCurve;
    const CURVELAYOUT& right = kSampleRightCurve;
    const std::string saved = IntersectionFileContents(layout, left, right);
    const auto keep = [](const char* name, const std::string& text) {
        Keep("intersection_file", name, Bytes(text.begin(), text.end()));
    };
    keep("saved.int", saved);
    // Bell-mouth points as older files carry them; a lead-out row gone; a
    // name long enough to be read in pieces; a name holding a header.
    keep("bellmouth.int", saved + "[BellmouthLayout]\nLeft=1001.5,2002.5,-1.25,1010,2020,1030.5,2040.5,2.75\n"
                                  "Right=3001,4002,0.5,3010,4020,3030,4040,-0.5\n");
    std::string cut = saved;
    cut.erase(cut.find("0.000,10.000,12.500"), std::string("0.000,10.000,12.500,-1.500,2\n").size());
    keep("left_two_rows.int", cut);
    std::strcpy(layout[kIntersectionPoint].name, "");
    std::string longName = IntersectionFileContents(layout, left, right);
    longName.insert(longName.find(",100.000,200.000"), std::string(290, 'N'));
    keep("long_line.int", longName);
    std::strcpy(layout[kIntersectionPoint].name, "IP1");
    std::strcpy(layout[kMainRoadLeft].name, "A[LeftLayout]");
    keep("named_header.int", IntersectionFileContents(layout, left, right));
    // Hand-made: short rows, and headers inside lines with Windows line ends.
    keep("short_rows.int", "[RoadLayout]\nML,1\nMR\nIP1,5,6,,8\nSR,7,8,9,1,2,3,4,5\n[LeftLayout]\n15\n3\n1,2\n"
                           "[RightLayout]\n,,4\n0\n0,0,0,0\n");
    keep("crlf_headers_inside.int",
         "--[RoadLayout]--\r\nML,1,2\r\nMR,3,4\r\nIP1,5,6\r\nSR,7,8\r\n#[LeftLayout]#\r\n1\r\n2\r\n3\r\n"
         "[RightLayout] old\r\n4\r\n5\r\n6");
}

void RoadDesignFileSeeds() {
    const std::string straight =
        "[HorizontalElements]\n"
        "s,0.000,0.000,5.000,-20.000,90.0000,0\n"
        "s,40.000,0.000,45.000,-20.000,0.000,0\n"
        "[HorizontalAlignment]\n"
        "A,0.000,0.000,0.000,5.000,-20.000,0,0.000\n"
        "B,0.000,0.000,0.000,45.000,-20.000,1,0.000\n";
    Keep("road_design_file", "straight.des", Bytes(straight.begin(), straight.end()));
    const std::string design =
        "[Vazuv]\nRange=0.000,40.000\n[DesignCriteria]\nStraightSuper=-2.5,-3.0\n"
        "[LeftVertAlignment]\n   \n0.000,100.000,0.000\n40.000,101.000,0.000\n"
        "[RightVertAlignment]\n[TemplateIndex]\n1=Road.tem\n";
    Keep("road_design_file", "vertical.des", Bytes(design.begin(), design.end()));
    const std::string layers =
        "[RoadLayerNames]\n1,Kerb\n2, Verge left \n   \n3,\xc3\xa9\xc3\xa9 shoulder "
        "[outer]\n0,Zero\n129,Beyond\n"
        "4,A name much longer than the limit\n5,\n[Vazuv]\nRange=0,100\n";
    Keep("road_design_file", "layer_names.des", Bytes(layers.begin(), layers.end()));
    // The pipeline as the pipe sheet saves it, with each manhole's
    // coordinates and data, beside a hand-edited one: names past 23
    // characters, fields missing, a type the sheet leaves out, a blank
    // entry ending the pipeline before a gap in the numbering, numbers that
    // are none.
    std::string pipes = "[Global]\nVersion=6\n[PipeLong]\n";
    const PIPE_NODE pipeNodes[] = {{"MH1", 0, 100, 99.8, 1}, {"", 20, 99.5, 0, 0},
                                   {"ManholeAtTheFarJunction", 40, 99, 98.9, 1}, {"MH3", 60, 98.5, 98.5, -1}};
    for (std::size_t n = 0; n < std::size(pipeNodes); ++n)
        pipes += "MH" + std::to_string(n + 1) + "=" + PipeLongValue(pipeNodes[n]) + "\n";
    pipes += "[ManHoleCoord]\nMH1=1000.000,5000.000\nManholeAtTheFarJunction=1040.000,5000.000\n"
             "[ManHole]\nMH1=1.500,1.200,0.300,4.000,5.000,6.000,7.000\n";
    Keep("road_design_file", "pipes.des", Bytes(pipes.begin(), pipes.end()));
    const std::string pipesDamaged =
        "[PipeLong]\nMH1=ManholeAtTheFarJunctionEast,0,100,1\nmh2= spaced , 10\nMH3=X,20,99,7,99\n"
        "MH4=,inf,nan,1e400,0\nMH5=A\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9Z,1,2,1,0\n"
        "MH6=,,,,\nMH7=,0,0,-99999999999,0\nMH7=B,1,2,3,4\nMH8= \nMH10=C,50,97,1,96\n"
        "[ManHoleCoord]\nManholeAtTheFarJunction=1,\nX=\n[ManHole]\nManholeAtTheFarJunction=,,,\n";
    Keep("road_design_file", "pipes_damaged.des", Bytes(pipesDamaged.begin(), pipesDamaged.end()));
    const std::string increment = "[ManOptimize]\nIncrement=1e300\n[Vazuv]\nRange=0,40\n";
    Keep("road_design_file", "manual_increment.des", Bytes(increment.begin(), increment.end()));
    // The long section's lines as the ground line dialog writes them, the
    // ground lines in the file's own [VertCurve] for the target to move into
    // the project, beside a hand-edited copy with wide and damaged fields.
    std::string lines = "[Vazuv]\nRange=0,100\n[VertCurve]\n";
    const GroundLine ground[] = {{1, 5, 2.5, 3, 1.25}, {1, 6, 12, -4, 0}, {0, 9, -7.5, 128, -0.75}, {1, 2, -101, -1, 0}};
    for (int n = 0; n < 4; ++n)
        lines += "Line" + std::to_string(n + 1) + "=" + verticalGroundLineText(ground[n]) + "\n";
    lines += "[UserLines]\n";
    for (int r = 0; r < kUserLines; ++r)
        lines += verticalUserLineRow({r % 2, 10.0 * r, 100.5 + r, 10.0 * r + 5, 99.25 - r, 1 + r}) + "\n";
    lines += "[LIntersectLines]\n1,20.000,101.000,25.000,101.500,3\n[RIntersectLines]\n1,-5,60.5,-6,61.5,9\n";
    Keep("road_design_file", "long_section_lines.des", Bytes(lines.begin(), lines.end()));
    const std::string damaged =
        "[VertCurve]\nLine1=1,5,1e300,-2147483648,nan\nLine2=,,,,,,,,\nLine3=x\nLine4=1,2,3,4,5,6,7,8\n"
        "[UserLines]\n1,1e308,-1e308,inf,nan,99999999999\n,,,\n1\n[LIntersectLines]\n1,2\n";
    Keep("road_design_file", "long_section_damaged.des", Bytes(damaged.begin(), damaged.end()));
    // The sight check's settings line, as a project would hold it: fields
    // missing, beyond the seventeenth, no numbers, and a layer of 300
    // characters before the fields that follow it.
    const std::pair<const char*, std::string> sights[] = {
        {"sight_missing.des", "250,1.1"},
        {"sight_extra.des", "300.000,1.500,0.250,0.000,0.000,7,8,0,0,2,0,SIGHT_CHECK,1,-20.000,20.000,50,0,9,9,extra"},
        {"sight_text.des", "abc,1.5x,,0.25,-,seven,8,0,0,two,0,Layer A,1e400,-20,nan,50"},
        {"sight_long_layer.des", "300,1.5,0.25,0,0,7,8,0,0,2,1," + std::string(300, 'L') + ",3,-25,25,40,1"},
    };
    for (const auto& [name, line] : sights) {
        const std::string text = "[Vazuv]\nRange=0,40\nSightDist=" + line + "\n";
        Keep("road_design_file", name, Bytes(text.begin(), text.end()));
    }
    // The template paths as the dialog writes them, an old index naming
    // its files in place, names beyond 20 characters and with commas, rows
    // the dialog refuses for "[", "]" or "=", a second pair of sections, and
    // more lines than the dialog's 200 rows.
    std::string many = "[TemplateIndex]\n";
    for (int n = 1; n <= 205; ++n)
        many += std::to_string(n) + ",/t/T" + std::to_string(n) + ".tem,T" + std::to_string(n) + "\n";
    const std::pair<const char*, std::string> paths[] = {
        {"template_paths.des",
         "[Vazuv]\nRange=0,40\n[TemplateIndex]\n1,Path1,Road\n2,Path2,Wide\n[TemplatePaths]\n"
         "Path1=/roads/Road.tem\nPath2=/roads/Wide.tem\n[SuperElevation_Template]\n0,Road,,Wide\n20,Wide\n"},
        {"template_paths_old.des", "[TemplateIndex]\n1,/roads/Road.tem,Road\n2,/roads/Ramp.tem,\n 3 , /r/x.tem , X \n"},
        {"template_paths_names.des",
         "[TemplateIndex]\n1,Path1,A name well over twenty characters\n2,Path2,Ra,mp\n3,Path3,abcdefghijklmnopqrs tail\n"
         "[TemplatePaths]\nPath1=/t/a.tem\nPath2=/t/b.tem,1\nPath3= /t/c.tem \n"},
        {"template_paths_refused.des",
         "[TemplateIndex]\n1,Path1,Good\n2,Path2,Eq=ual\n3,Path3,Br]acket\n4,Path4,[Lead\n[TemplatePaths]\n"
         "Path1=/t/a.tem\nPath2=/t/b.tem\nPath3=/t/[c].tem\nPath4=/t/d.tem\n"},
        {"template_paths_twice.des",
         "[TemplateIndex]\n1,Path1,First\n[TemplatePaths]\nPath1=/t/1.tem\n[Other]\nx=1\n[TemplateIndex]\n"
         "1,Path1,Second\n[templatepaths]\nPath1=/t/2.tem\n"},
        {"template_paths_many.des", many},
    };
    for (const auto& [name, text] : paths)
        Keep("road_design_file", name, Bytes(text.begin(), text.end()));
    // The lane dialog's settings as it writes them (a left lane into the
    // median of a dual road, with templates), and damaged by hand: numbers
    // out of the edits' ranges, no numbers, an end before the start, template
    // selections beyond the lists and no index at all.
    const std::pair<const char*, std::string> lanes[] = {
        {"auxiliary_lane.des",
         "[Carriageways]\nDual=1\n[TemplateIndex]\n1,Path1,Urban\n2,Path2,Rural\n[AuxiliaryLane]\n"
         "LaneWidth=-3.400\nTaperIn=100.000\nTaperOut=60.000\nLaneStart=500.000\nLaneEnd=800.000\n"
         "TaperInTemlate=2\nLaneTemplate=1\nTaperOutTemplate=0\nDualSide=1\n"},
        {"auxiliary_lane_damaged.des",
         "[TemplateIndex]\n1,Path1,Urban\n\n2,Path2,Hidden\n[AuxiliaryLane]\nLaneWidth=1e300\nTaperIn=nan\n"
         "TaperOut=-5\nLaneStart=inf\nLaneEnd=-1e12\nTaperInTemlate=99\nLaneTemplate=-4\n"
         "TaperOutTemplate=x\nDualSide=7\n"},
        {"auxiliary_lane_reversed.des", "[AuxiliaryLane]\nLaneWidth=0\nLaneStart=900\nLaneEnd=100\nTaperIn=0\n"},
    };
    for (const auto& [name, text] : lanes)
        Keep("road_design_file", name, Bytes(text.begin(), text.end()));
}

// A design file as the alignment's and the layer names' writers leave it:
// PIs with curves, an element list with a left-hand arc, named layers,
// chainage equations.
void RoadDesignRowSeeds() {
    const std::string path = tvfuzz::PathOf("rows.des");
    fs::remove(path);
    {
        INI_LIST design(path.c_str());
        design.SetInt("Vazuv", "HorStartIndex", 1);
        const HorPIRow pis[] = {
            {"Start", 1000, 0, 0, -3000, 45000, 0, 0},
            {"", 250.5, 30, 40, -2900.25, 45120.125, 0, -1.5},
            {"P,2", -400, 0, 25, -2750, 45180, 0, 2},
            {"End", 0, 0, 0, -2600, 45300, 0, 0},
        };
        std::vector<std::string> lines;
        for (int i = 0; i < 4; ++i)
            lines.push_back(roadPILine(pis[i], i));
        roadWriteDesignSection(design, kAlignmentSection, lines);
        const HorElementRow elements[] = {
            {0, 's', 1000, -3000, 45000, 0, 123.4556},
            {1, 'c', 1120.25, -2900, 44930, -350, 123.4556},
            {0, 't', 1190, -2850, 44900, 0, 100.3012},
            {0, 's', 1300, -2800, 44880, 0, 0},
        };
        lines.clear();
        for (const HorElementRow& element : elements)
            lines.push_back(roadElementLine(element));
        roadWriteDesignSection(design, kElementSection, lines);
        RoadLayerNames names = roadDefaultLayerNames();
        names[0] = "Ground";
        names[127] = "Final, design";
        roadWriteLayerNames(design, names);
        roadWriteChainageEquations(design, {{100, 250.5, 12.25}, {400, 600, -1234.567}});
        if (!design.Save())
            ++failures;
    }
    Keep("road_design_file", "rows.des", ReadBytes(path));
}

// The vertical alignment's sides as its writer leaves them: a crest, an
// unsymmetrical and a circular curve, a VPI at chainage 0 and level 0, a
// right side ending early; and a side with a damaged row.
void VerticalDesignSeeds() {
    const auto lines = [](const std::vector<VerticalRow>& rows) {
        std::vector<std::string> text;
        for (const VerticalRow& row : rows)
            text.push_back(verticalAlignmentLine(row));
        return text;
    };
    for (const int circular : {0, 1}) {
        const std::string path = tvfuzz::PathOf("vertical.des");
        fs::remove(path);
        {
            INI_LIST design(path.c_str());
            design.SetInt("DesignCriteria", "VertCurveCircular", circular);
            design.SetString("Vazuv", "Range", "0,0");
            roadWriteDesignSection(design, kLeftAlignmentSection,
                                   lines({{0, 0, 0}, {200, 4, circular ? 4000.0 : 100.0}, {500, 1, -100.4}, {800, 9, 0}}));
            roadWriteDesignSection(design, kRightAlignmentSection, lines({{0, 1, 0}, {300, -2, 120}, {450, 3, 0}}));
            design.SetInt("Carriageways", "Dual", 1);
            if (!design.Save())
                ++failures;
        }
        Keep("road_design_file", circular ? "vertical_circular.des" : "vertical_curves.des", ReadBytes(path));
    }
    const std::string damaged = "[LeftVertAlignment]\n0.000,100.000,0.000\n100.000,nan,0.000\n"
                                "[RightVertAlignment]\n0.000,1e12,0.000\n10.000,2.000\n";
    Keep("road_design_file", "vertical_damaged.des", Bytes(damaged.begin(), damaged.end()));
    // The edge sections as the edge sheets write them, single and dual, and
    // a damaged copy (no numbers, a blank mark where none may be).
    const std::string edges =
        "[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2.5,-2.0\n[TemplateIndex]\n1,0,Urban\n"
        "[SuperElevation_Grade]\n0.000,-2.000,-2.000,0.000,0\n\n100.000,6.000,-6.000,20.000,1\n"
        "[SuperElevation_Width]\n0.000,3.500,-2147483647.000\n50.000,3.600,4.200\n150.000,4.000,5.000\n"
        "[SuperElevation_KerbL]\n50.000,7,8\n[SuperElevation_KerbR]\n120.000,3,4\n"
        "[SuperElevation_Template]\n75.000,Urban,,,,,,,,,\n130.000,Missing,,,,,,,,,\n";
    Keep("road_design_file", "edges.des", Bytes(edges.begin(), edges.end()));
    const std::string dual =
        "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Width]\n"
        "0.000,1.000,2.000,3.000,4.000,5.000,6.000\n100.000,2.000,3.000,-2147483647.000,5.000,6.000,7.000\n"
        "[SuperElevation_Grade]\n50.000,-2.000,-2.000,10.000,0\n[SuperElevation_KerbL]\n0.000,1,2,3,4\n"
        "[SuperElevation_KerbR]\n100.000,5,6,7,8\n";
    Keep("road_design_file", "edges_dual.des", Bytes(dual.begin(), dual.end()));
    const std::string edgesDamaged =
        "[DesignCriteria]\nStraightSuper=nan,1e999\nTRH_Method=1\n[SuperElevation_Grade]\n0,-2,-2,0,0\n"
        "100,nan,-2,0,0\n1e12,-2,-2,0,0\n200,-2147483647,-2,0,0\n[SuperElevation_Width]\n-2147483647,3,3\n"
        "50,inf,3\n60,3\n[SuperElevation_KerbL]\nx,1,2\n[SuperElevation_Template]\n10,A name longer than twenty\n";
    Keep("road_design_file", "edges_damaged.des", Bytes(edgesDamaged.begin(), edgesDamaged.end()));
    // The edge sheets as the editor loads them: names of 20 characters and
    // longer, kerb numbers outside the target's two libraries (100, 101,
    // 200, 201) and a library no file holds, blank marks where a width may
    // and may not hold one, and a damaged copy (numbers cut, too wide, no
    // numbers, a name of two-byte characters longer than its field).
    const std::string sheetsSingle =
        "[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2.0,-2.0\n[TemplateIndex]\n1,0,Urban\n"
        "2,0,A template of twenty\n3,0,Twenty-one characters\n[KerbFiles]\n"
        "path1=/nonexistent/outside.krb\n[SuperElevation_Grade]\n0.000,-2.000,-2.000,0.000,0\n,,,,\n"
        "100.000,6.000,-6.000,20.000,1\n0,0,0,0,0\n[SuperElevation_Width]\n0.000,3.500,-2147483647.000\n"
        "50.000,-2147483647,4.200\n150.000,4.000,5.000\n[SuperElevation_Template]\n"
        "0.000,A template of twenty,Urban,,,,,,,,\n"
        "60.000,Twenty-one characters,A template of twentyX,Urban\n90.000,Urban\n[SuperElevation_KerbL]\n"
        "0.000,100,201\n50.000,99,300\n80.000,-5,2000000000\n90.000,101.7,\n[SuperElevation_KerbR]\n"
        "10.000,200,\n20.000,,101\n";
    Keep("road_design_file", "sheets_single.des", Bytes(sheetsSingle.begin(), sheetsSingle.end()));
    const std::string sheetsDual =
        "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n[TemplateIndex]\n1,0,Twin\n"
        "[SuperElevation_Grade]\n0.000,-2.000,-2.000,0.000,0\n200.000,-3.000,3.000,0.000,1\n"
        "[SuperElevation_Width]\n0.000,1.000,2.000,3.000,4.000,5.000,6.000\n"
        "100.000,2.000,-2147483647,-2147483647.000,5.000,6.000,7.000\n"
        "200.000,2.000,3.000,4.000,5.000,6.000,7.000\n[SuperElevation_KerbL]\n0.000,100,101,200,201\n"
        "100.000,0,199,299,1e9\n[SuperElevation_KerbR]\n100.000,201,200,101,100,55\n"
        "[SuperElevation_Template]\n0,Twin,Twin,Twin,Twin,Twin,Twin,Twin,Twin,Twin,Twin,Twin\n";
    Keep("road_design_file", "sheets_dual.des", Bytes(sheetsDual.begin(), sheetsDual.end()));
    const std::string sheetsDamaged =
        "[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n0,-2147483647,-2,0,0\n1e10,2,2,0,0\n"
        "10,nan,2,0,0\n20,2,2,0,0,9,9\n[SuperElevation_Width]\n-2147483647,1,1\n10,1e9,-1e9\n20, 3 ,x3\n"
        "[SuperElevation_KerbL]\n0,100x,101\n10,1e300,100\n[SuperElevation_KerbR]\n0,-2147483647,100\n"
        "[SuperElevation_Template]\n"
        "0,\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\n";
    Keep("road_design_file", "sheets_damaged.des", Bytes(sheetsDamaged.begin(), sheetsDamaged.end()));
    // A dual road of one curve with its edges, and gaps naming this road, a
    // road without a design file and one out of range.
    const std::string gaps =
        "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n[HorizontalElements]\ns,0,0,0,0,0,0\n"
        "c,100,200,0,100,0,1\ns,200,0,24.483488,195.885108,0,0\n[LeftVertAlignment]\n0,100,0\n200,101,0\n"
        "[RightVertAlignment]\n0,100.5,0\n200,100,0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n"
        "[SuperElevation_Width]\n0,5,3.5,1,6,4,1.5\n[SuperElevation_Template]\n0,Split,,,,,,,,,\n"
        "[InterGaps]\nRange1=0,50\nRange-3=10,20\nRange99999=1,2\n";
    Keep("road_design_file", "gaps_dual.des", Bytes(gaps.begin(), gaps.end()));
    // An area run's range and further templates, and the same damaged.
    const std::string areas =
        "[Vazuv]\nRange=250.000,1000.000\n[TemplateIndex]\n1,0,Urban\n[SuperElevation_Template]\n"
        "0.000,Urban,Kerb,Drain,,,,,,,\n400.000,Urban,,Berm,,,,,,,Last\n1000.000,Urban\n";
    Keep("road_design_file", "area_range.des", Bytes(areas.begin(), areas.end()));
    const std::string areasDamaged =
        "[Vazuv]\nRange=nan,1e999\n[SuperElevation_Template]\nx,Urban,A\n500,Urban,Twenty one characters!\n"
        "-1e308,,,,,,,,,,,,,,\n";
    Keep("road_design_file", "area_range_damaged.des", Bytes(areasDamaged.begin(), areasDamaged.end()));
    // The alignment analysis's ranges, and the same damaged: a line that is
    // no numbers, a range of 0 to 0 before others, numbers beyond any
    // chainage, a gap in the numbering and more lines than the grid's rows.
    const std::string ranges =
        "[Vazuv]\nRange=0,800\n[HorizontalElements]\ns,0.000,0,0,0,10.0000,1\ns,200.000,0,0,0,45.3000,2\n"
        "[SpeedRanges]\nLine1=0.000,200.000\nLine2=200.000,500.000\n";
    Keep("road_design_file", "speed_ranges.des", Bytes(ranges.begin(), ranges.end()));
    std::string rangesDamaged = "[Vazuv]\nRange=5,nan\n[SpeedRanges]\nLine1=abc\nLine2=0,0\nLine3=1e308,-1e308\n"
                                "Line4=nan,inf\nLine6=1,2\n";
    for (int n = 1; n <= 120; ++n)
        rangesDamaged += "Line" + std::to_string(n) + "=" + std::to_string(n) + "," + std::to_string(n + 1) + "\n";
    Keep("road_design_file", "speed_ranges_damaged.des", Bytes(rangesDamaged.begin(), rangesDamaged.end()));
}

// The section exports of the seed road's layer, written by the road
// library's writer as its commands write them.
void KeepSectionExports(short layer) {
    const std::pair<SectionFileKind, const char*> kinds[] = {
        {SectionFileKind::Cross, "cross"}, {SectionFileKind::Cards, "cards"}, {SectionFileKind::Long, "long"}};
    for (const auto& [kind, name] : kinds) {
        const std::string file = std::string(name) + "_layer" + std::to_string(layer) + ".dat";
        const std::string path = tvfuzz::PathOf(file);
        FILE* out = std::fopen(path.c_str(), "wb");
        SectionExportSettings settings;
        settings.range.range = {0, 1000};
        settings.layer = layer;
        int escape = 0;
        IndexReport report("");
        if (out == nullptr || WriteSections(kind, settings, out, report, escape) != SectionWriteEnd::Done) {
            std::fprintf(stderr, "section export %s not written\n", file.c_str());
            ++failures;
        }
        if (out != nullptr)
            std::fclose(out);
        Keep("road_ascii_sections", file, ReadBytes(path));
    }
}

void RoadSectionSeeds() {
    projSetSettingsSource({&LocalProjectionInt, &DefaultDouble, &DefaultDatum});
    projInitGlobalConstants();
    Keep("road_section_file", "empty.sec", SectionFile("Job.E.sec", [] {}));
    Keep("road_section_file", "road.sec", SectionFile("Job.1.sec", [] {
             FillSeedRoad();
             KeepSectionExports(1);
             KeepSectionExports(128);
         }));
    // Deletes and shorter sections move records down into the freed places.
    Keep("road_section_file", "packed.sec", SectionFile("Job.2.sec", [] {
             FillSeedRoad();
             dbfDelChainage(200);
             StoreSeedSection(300, 128, 8);
         }));
}

// ---- template files, written as the template editor writes them (roads/road_template_seeds.h)

void KeepTemplate(const std::string& name, const std::string& text) {
    Keep("template_file", name, Bytes(text.begin(), text.end()));
}

void TemplateSeeds() {
    for (const auto& [name, text] : RoadTemplateSeeds())
        KeepTemplate(name, text);
}

// ---- Quorvale road files, written from the format's table by the import's tests' writer

void OldRoadSeeds() {
    const auto keep = [](const std::string& name, const std::string& bytes) {
        Keep("old_road_file", name, Bytes(bytes.begin(), bytes.end()));
    };
    keep("road.r01", oldroad::SampleRoad());
    int n = 0;
    for (const oldroad::Damaged& damaged : oldroad::DamagedRoads())
        keep("damaged" + std::to_string(++n) + ".r01", damaged.bytes);
    keep("single.D01", oldroad::kSingleDesign);
    keep("dual.D01", oldroad::DualDesign());
}

// ---- GENIO alignment files: the export's writers' and the readers' tests' hand-made ones

void GenioSeeds() {
    const auto keep = [](const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        Keep("genio_files", name, Bytes(text.begin(), text.end()));
    };
    const std::vector<std::string> pis{"A,120.000,0,0,1000.0,5000.0,0,0", "B,250.000,0,0,1400.0,5300.0,1,0",
                                       "C,0.000,0,0,1500.0,5900.0,2,0", "D,300.000,0,0,2100.0,6200.0,3,0",
                                       "E,0,0,0,2200.0,6900.0,4,0"};
    const std::vector<std::string> elements{"s,120", "c,400,-250.000", "s,520", "c,950,300.000", "s,1400"};
    keep("written.hal", roadHalgnLines("Main Road", 10, &pis, &elements));
    const std::vector<std::string> vpis{"0,100,0", "150,104.5,80", "320,99.125,120", "600,101,0"};
    keep("written.ver", roadVeratLines("Main Road", &vpis));
    const std::vector<std::string> one{"25.5,101.25,40"};
    keep("one_vpi.ver", roadVeratLines("Main Road", &one));
    std::vector<std::string> strings = roadGenioStringsHeader("Main Road");
    const GenioString points{{1, 5000, 1000, 100}, {0, 5001, 1010, 101}, {1, 5002, 1030, 102}};
    for (const std::string& line : roadGenioStringLines(kFirstGenioLabel, points))
        strings.push_back(line);
    keep("strings.txt", strings);
    int n = 0;
    for (const auto& samples : {tHandMadeHalgnFiles(), tHandMadeVeratFiles()})
        for (const tGenioSample& sample : samples)
            Keep("genio_files", "hand" + std::to_string(++n) + ".txt", Bytes(sample.text.begin(), sample.text.end()));
}

// ---- kerb library files, written through the kerb group as the kerb editor does

struct SeedKerb {
    const char* name;
    std::vector<PNT_2D_record> steps;  // from point 0, the start step
    int back;                          // the point flagged as the back of kerb
    std::vector<const char*> quantities;
};

const SeedKerb kSeedKerbs[] = {
    {"Barrier", {{-0.15, 0}, {0, 0.15}, {0.15, 0}, {0.3, -0.05}}, 2, {"1,0.045,Concrete (m3),1.000"}},
    {"Mountable", {{0, 0}, {0.2, 0.1}, {0.1, 0}}, 2, {"1,0.03,Concrete (m3),1.000", "3,2.5,Mesh (kg),0.500"}},
    {"Semi Mountable", {{0, 0}, {0.05, 0.12}}, 1, {}},
};

// The group writes each kerb, then edit runs on it before it is saved.
std::string KerbFileWith(const std::string& name, void (*edit)(CKerbGroup&)) {
    const std::string path = tvfuzz::PathOf(name);
    fs::remove(path);
    {
        CKerbGroup group(path.c_str(), 100);
        int n = 0;
        for (const SeedKerb& kerb : kSeedKerbs) {
            group.AddKerbToLookup(n + 1, kerb.name);
            for (std::size_t i = 0; i < kerb.steps.size(); ++i)
                if (!group.WriteKerbGeom(100 + n, static_cast<int>(i), kerb.steps[i],
                                         static_cast<int>(i) == kerb.back))
                    ++failures;
            for (std::size_t line = 0; line < kerb.quantities.size(); ++line)
                group.WriteKerbQuantity(100 + n, static_cast<int>(line) + 1, kerb.quantities[line]);
            ++n;
        }
        if (edit != nullptr)
            edit(group);
    }
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void KerbSeeds() {
    auto keep = [](const char* name, const std::string& text) {
        Keep("kerb_file", name, Bytes(text.begin(), text.end()));
    };
    const std::string three = KerbFileWith("three.krb", nullptr);
    keep("three.krb", three);
    keep("edited.krb", KerbFileWith("edited.krb", [](CKerbGroup& group) {
             group.RenameKerb(1, "Mountable 150");
             group.DeleteKerb(100);
         }));
    std::string crlf;
    for (char c : three)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    keep("crlf.krb", crlf);
    keep("formulas.krb", RoadKerbFormulaSeed(tvfuzz::PathOf("formulas.krb")));
}

// ---- pavement libraries, written by the pavement designer's writer

std::string PavementLibrary(const char* name, int layersOfSecond) {
    struct Layer {
        const char* material;
        const char* descriptor;
        double thickness;
    };
    static const Layer kLayers[] = {{"ASPHALT", "Asphalt surfacing", 0.04}, {"GRADED", "G1 base", 0.15},
                                    {"C3", "C3 subbase", 0.3},             {"GRAVEL", "G7 selected", 0.15},
                                    {"ST", "Seal", 0.015},                 {"BLOCK", "Pavers", 0.08},
                                    {"SAND", "Bedding", 0.025},            {"BITUMEN", "BTB", 0.12},
                                    {"CONCRETE", "PCC", 0.2},              {"WB", "Waterbound", 0.175}};
    UI_LIST designs;
    auto* first = new PaveEle;
    first->number = 1;
    first->SetName("Access road");
    first->SetRemarks("Two lines\\nof remarks");
    for (int i = 0; i < 3; ++i)
        first->SetLayer(i, kLayers[i].material, kLayers[i].descriptor, kLayers[i].thickness);
    designs.Add(first);
    auto* second = new PaveEle;
    second->number = 2;
    second->SetName("Heavy \"quoted\" design");
    for (int i = 0; i < layersOfSecond && i < kPaveLayers; ++i)
        second->SetLayer(i, kLayers[i].material, kLayers[i].descriptor, kLayers[i].thickness);
    designs.Add(second);
    const std::string path = tvfuzz::PathOf(name);
    fs::remove(path);
    if (!roadWritePavementFile(path.c_str(), designs))
        ++failures;
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void PavementSeeds() {
    auto keep = [](const char* name, const std::string& text) {
        Keep("pavement_file", name, Bytes(text.begin(), text.end()));
    };
    const std::string two = PavementLibrary("two.pav", kPaveLayers);
    keep("two.pav", two);
    keep("short.pav", PavementLibrary("short.pav", 2));
    std::string crlf;
    for (char c : two)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    keep("crlf.pav", crlf);
    // A layer without a thickness, a design beyond a gap and duplicate sections, as hand edits leave them.
    std::string damaged = two;
    damaged.replace(damaged.find("0.150,0,0,0,0"), 13, "thick");
    keep("damaged.pav", damaged + "[Pavement4]\nName=Beyond\n[Pavement1]\nName=Again\nLay1=SAND,x,1\n");
}

// ---- design storms, written by the storm record's own writer

Bytes SavedStorm(const char* name) {
    const std::string path = tvfuzz::PathOf(name);
    if (!dbfStormSaveStorm(path.c_str())) {
        std::fprintf(stderr, "save of %s failed\n", name);
        ++failures;
    }
    return ReadBytes(path);
}

// ---- A storm network's SWMM input, written through the SWMM list: the
// sections the rebuild replaces and those it edits in place (old outlets, a
// subcatchment on another outlet, a kept outfall and a deleted one).
void SwmmSyncSeeds() {
    const std::string path = tvfuzz::PathOf("sync_seed.inp");
    fs::remove(path);
    {
        SWMM_LIST list(path.c_str(), "  ");
        const char* lines[][2] = {
            {"OPTIONS", "INFILTRATION  HORTON"},
            {"REPORT", "INPUT  NO"},
            {"JUNCTIONS", ";;Name  Elev."},
            {"JUNCTIONS", "  J1               10.000     2.000 "},
            {"OUTFALLS", "  O1               5.000      FIXED      4.5              YES "},
            {"OUTFALLS_DEL", "  O9               1.000      FREE   NO"},
            {"CONDUITS", "  LJ1              J1               O1               50.000 "},
            {"OUTLETS", "  OL1  J1  O1  0.5  FUNCTIONAL  2  0.5  YES"},
            {"OUTLETS", "  OL2  J1  O1  1  TABULAR  CRV1  NO"},
            {"SUBCATCHMENTS", ";;Name  Gage  Outlet"},
            {"SUBCATCHMENTS", "  S1                RG1              J9               4.000    25.000 "},
            {"SUBAREAS", "  S1                0.015      0.100 "},
            {"COORDINATES", "  J1               1.000            2.000 "},
        };
        for (const auto& [section, text] : lines)
            list.AppendNoKey(section, text);
        list.Save();
    }
    Keep("swmm_sync", "sections.inp", ReadBytes(path));
    Keep("swmm_sync", "empty.inp", {});
}

void StormSeeds() {
    storm* s = dbfStorm();
    s->version = 6;
    s->type = kStormChicago;
    s->precipitation = 800;
    s->returnPeriod = 5;
    s->duration = 60;
    s->timeStep = 5;
    s->region = 241;
    s->factorA = 12;
    s->peakRatio = 0.35;
    s->factorB = 6.5;
    s->factorC = 0.8;
    for (int i = 0; i < 12; ++i)
        s->ordinates[i] = 10.0 + i * (12 - i);
    std::strcpy(s->description, "Chicago 5 year, inland");
    const Bytes chicago = SavedStorm("chicago.sto");
    Keep("design_storm", "chicago.sto", chicago);
    s = dbfStorm();
    s->type = kStormRectangular;
    s->duration = 1440;
    s->timeStep = 1;
    s->enteredDepth = 96.0;
    for (double& ordinate : s->ordinates)
        ordinate = 4.0;
    std::memset(s->description, 'R', kStormDescriptionSize - 1);
    Keep("design_storm", "day.sto", SavedStorm("day.sto"));
    // The older layout as the earlier program wrote it: the same fields as
    // 16-bit integers and doubles, 200 float ordinates, a 178-byte description.
    Bytes older(1032, 0);
    const std::int16_t integers[] = {kStormTriangular, 650, 10, 120, 10, 84, 7};
    std::memcpy(older.data(), integers, sizeof integers);
    const double doubles[] = {0.4, 0.0, 0.0, 0.0, 55.0};
    std::memcpy(older.data() + 14, doubles, sizeof doubles);
    for (int i = 0; i < 12; ++i) {
        const float ordinate = 5.0f * static_cast<float>(i < 6 ? i : 12 - i);
        std::memcpy(older.data() + 54 + 4 * i, &ordinate, sizeof ordinate);
    }
    std::memcpy(older.data() + 854, "Triangular 10 year", 18);
    Keep("design_storm", "older.sto", older);
}

// ---- DXF drawings, ASCII and binary (two- and one-byte group codes)

const char kSmallDxf[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWALLS\n70\n4\n62\n-"
    "3\n6\nDASHED\n0\nENDTAB\n"
    "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nDOT\n70\n0\n10\n1\n20\n2\n30\n0\n0\nCIRCLE\n8\n0\n10\n0\n"
    "20\n"
    "0\n30\n0\n40\n0."
    "5\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWALLS\n10\n0\n20\n0\n30\n0\n11\n"
    "10\n21\n5\n31\n0\n0\nLWPOLYLINE\n8\n0\n90\n2\n70\n1\n10\n0\n20\n0\n42\n0."
    "5\n10\n10\n20\n0\n0\nPOLYLINE\n8\n0\n"
    "66\n1\n70\n0\n0\nVERTEX\n8\n0\n10\n1\n20\n1\n0\nVERTEX\n8\n0\n10\n2\n20\n3\n0\nSEQEND\n0\nHATCH\n8\n0\n2"
    "\n"
    "SOLID\n70\n1\n91\n1\n92\n2\n72\n0\n73\n1\n93\n3\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n97\n0\n75\n0"
    "\n76\n1\n"
    "98\n0\n0\nDIMENSION\n8\n0\n2\n*"
    "D1\n10\n5\n20\n5\n30\n0\n11\n2\n21\n6\n31\n0\n70\n1\n13\n0\n23\n0\n33\n0\n14\n"
    "10\n24\n0\n34\n0\n0\nINSERT\n8\n0\n66\n1\n2\nDOT\n10\n5\n20\n5\n30\n0\n0\nATTRIB\n8\n0\n10\n5\n20\n5\n30"
    "\n0\n"
    "40\n1\n1\nA1\n2\nTAG\n70\n0\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n";

// The groups of an ASCII DXF written as binary DXF.
Bytes BinaryDxf(const std::string& asciiPath, bool shortCodes) {
    Bytes out;
    const char sentinel[] = "AutoCAD Binary DXF\r\n\x1a";
    out.insert(out.end(), sentinel, sentinel + 22);
    tDxfTokenizer tokens;
    tokens.Open(asciiPath);
    tDxfGroup g;
    auto put = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    while (tokens.Next(g)) {
        const auto code = static_cast<std::int16_t>(g.code);
        if (shortCodes && g.code < 255) {
            out.push_back(static_cast<std::uint8_t>(g.code));
        } else {
            if (shortCodes)
                out.push_back(255);
            put(&code, 2);
        }
        switch (g.kind) {
            case tDxfValueKind::kReal:
                put(&g.real, 8);
                break;
            case tDxfValueKind::kInt16: {
                const auto v = static_cast<std::int16_t>(g.integer);
                put(&v, 2);
                break;
            }
            case tDxfValueKind::kInt32: {
                const auto v = static_cast<std::int32_t>(g.integer);
                put(&v, 4);
                break;
            }
            case tDxfValueKind::kInt64:
                put(&g.integer, 8);
                break;
            case tDxfValueKind::kBool:
                out.push_back(static_cast<std::uint8_t>(g.integer));
                break;
            case tDxfValueKind::kBinary: {
                // A length byte and the bytes the hex digits spell.
                out.push_back(static_cast<std::uint8_t>(g.text.size() / 2));
                for (std::size_t i = 0; i + 1 < g.text.size(); i += 2)
                    out.push_back(
                        static_cast<std::uint8_t>(std::stoi(std::string(g.text.substr(i, 2)), nullptr, 16)));
                break;
            }
            default:
                put(g.text.data(), g.text.size());
                out.push_back(0);
                break;
        }
    }
    return out;
}

// A proxy entity whose graphics set a colour, then draw a circle, a text and a filled triangle;
// in the layout of 2010 and later, its entity data follows the graphics (group 161).
Bytes ProxyDxf(bool since2010 = false) {
    Bytes graphics(8, 0);
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            graphics.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto real = [&](double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            graphics.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    };
    u32(12), u32(14), u32(3);  // colour 3
    u32(64), u32(2);           // circle: centre, radius, normal
    for (double v : {10.0, 20.0, 0.0, 5.0, 0.0, 0.0, 1.0})
        real(v);
    u32(108), u32(10);  // text: position, normal, direction, height, width, oblique, "AB"
    for (double v : {1.0, 2.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 2.5, 1.0, 0.0})
        real(v);
    u32(0x4241);
    u32(12), u32(20), u32(1);  // fill on
    u32(84), u32(7);           // polygon of three points
    u32(3);
    for (double v : {0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 10.0, 0.0})
        real(v);
    static const char* const kHex = "0123456789ABCDEF";
    std::string text = since2010 ? "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n" : "";
    text +=
        "0\nSECTION\n2\nENTITIES\n0\nACAD_PROXY_ENTITY\n8\nP\n100\nAcDbEntity\n100\nAcDbProxyEntity\n90\n"
        "498\n";
    text += (since2010 ? "160\n" : "92\n") + std::to_string(graphics.size()) + "\n";
    for (std::size_t at = 0; at < graphics.size(); at += 100) {
        text += "310\n";
        for (std::size_t i = at; i < std::min(graphics.size(), at + 100); ++i) {
            text += kHex[graphics[i] >> 4];
            text += kHex[graphics[i] & 15];
        }
        text += "\n";
    }
    text += since2010 ? "161\n64\n310\nDEADBEEF0BADF00D\n94\n0\n" : "93\n0\n";
    text += "0\nENDSEC\n0\nEOF\n";
    return Bytes(text.begin(), text.end());
}

// Texts in the code page the header names: GBK (two bytes a character, one
// with a backslash as its second byte) and code page 1251, with "\U+" codes.
Bytes CodePageDxf(const char* codePage, const std::string& text) {
    const std::string dxf =
        std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\n") + codePage +
        "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n1\n20\n2\n3"
        "0\n0\n40\n2.5\n1\n" +
        text + "\n0\nMTEXT\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n1\n20\n5\n30\n0\n40\n2.5\n3\n" + text +
        "\n1\n\\U+4E2D\\U+00B0\\P" + text + "\n0\nENDSEC\n0\nEOF\n";
    return Bytes(dxf.begin(), dxf.end());
}

// A pattern hatch carrying its own pattern lines (angle, base point, offset,
// dashes), one of a pattern of that name in no hatch table.
const char kPatternHatchDxf[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nHATCH\n100\n"
    "AcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n2\nMYPAT\n70\n0\n71\n0\n9"
    "1\n1\n"
    "92\n3\n72\n0\n73\n1\n93\n3\n10\n0\n20\n0\n10\n5\n20\n0\n10\n5\n20\n5\n97\n0\n75\n1\n76\n2\n52\n0\n41\n1"
    "\n77\n0\n"
    "78\n2\n53\n45\n43\n0\n44\n0\n45\n-2.245\n46\n2.245\n79\n0\n53\n135\n43\n0\n44\n0\n45\n-2.245\n46\n-2."
    "245\n79\n2\n"
    "49\n2\n49\n-1\n98\n0\n0\nENDSEC\n0\nEOF\n";

void DxfSeeds() {
    const Bytes ascii(kSmallDxf, kSmallDxf + sizeof kSmallDxf - 1);
    Keep("dxf_reader", "small.dxf", ascii);
    const fs::path scratch = corpusRoot / "dxf_reader" / "small.dxf";
    Keep("dxf_reader", "small_binary.dxf", BinaryDxf(scratch.string(), false));
    Keep("dxf_reader", "small_r12_binary.dxf", BinaryDxf(scratch.string(), true));
    Keep("dxf_reader", "proxy.dxf", ProxyDxf());
    Keep("dxf_reader", "proxy_binary.dxf",
         BinaryDxf((corpusRoot / "dxf_reader" / "proxy.dxf").string(), false));
    Keep("dxf_reader", "code_page_936.dxf", CodePageDxf("ANSI_936", "\xD6\xD0\xCE\xC4 \xB1\x5C 5\xA1\xE3"));
    Keep("dxf_reader", "code_page_1251.dxf", CodePageDxf("ANSI_1251", "\xCF\xF0\xE8 \xB0 \x80\x88"));
    Keep("dxf_reader", "pattern_hatch.dxf",
         Bytes(kPatternHatchDxf, kPatternHatchDxf + sizeof kPatternHatchDxf - 1));
    Keep("dxf_reader", "proxy_2010.dxf", ProxyDxf(true));
    Keep("dxf_reader", "proxy_2010_binary.dxf",
         BinaryDxf((corpusRoot / "dxf_reader" / "proxy_2010.dxf").string(), false));
}

// ---- Quorvale BLK point files, written field by field as the reader's tests
// write them (the system reads them but has no writer)

void BlkSeeds() {
    for (const auto& [name, bytes] : blktest::SeedFiles())
        Keep("blk_points", name, Bytes(bytes.begin(), bytes.end()));
}

}  // namespace

// ZDX files as the exporter writes them, with every record kind the reader takes.
void ZdxSeeds() {
    const std::string header =
        "000 Draftmere ZDX Export\r\n006 0.010000\r\n008 3 420.0 297.0\r\n009 1.0\r\n015 0 0.0 0.0 0.0 0.0 "
        "0.0\r\n";
    auto keep = [](const char* name, const std::string& text) {
        Keep("zdx_import", name, Bytes(text.begin(), text.end()));
    };
    keep("entities.zdx", header +
                             "004 1 x \"ROAD\"\r\n020 1\r\n021 ROAD:KERB\r\n024 0 0\r\n030 3 1\r\n"
                             "035 0 0 10 0\r\n033 1 0 0 1 -1 0\r\n037 0 0 5 0 0 5\r\n038 0 0 1 0 90\r\n"
                             "039 5 5 2\r\n040 1 1\r\n045 2 2 7\r\n036 3\r\n036 0 0\r\n036 1 1\r\n036 2 0\r\n"
                             "050 2 1 1\r\n055 2\r\n055 0 0\r\n055 5 5\r\n"
                             "070 1 2 1 5 0 0 3.5 2.1 0\r\n075 5 5 2\r\n075 A[B\r\n075 {|}\r\n"
                             "090 2 1 2 3\r\n095 3\r\n095 0 0\r\n095 10 0\r\n095 10 10\r\n"
                             "100 5 1\r\n106 1 1\r\n105 4\r\n105 0 0 2\r\n105 10 0 3\r\n105 5 0 5\r\n"
                             "105 0 0 3\r\n");
    keep("dimensions.zdx",
         header +
             "110 5 0 2 0\r\n112 2 0 0 1\r\n120 3 2.5 1.75 0\r\n115 50 20 0 20\r\n115 50 20 100 20\r\n"
             "115 0 0 0 20\r\n115 100 0 100 20\r\n120 2 3 2 0\r\n125 50 20 3\r\n125 10\r\n125 0.1\r\n"
             "125 0.2\r\n114\r\n999 50 20 0 20\r\n115 50 20 100 20\r\n115 0 0 0 20\r\n"
             "115 100 0 100 20\r\n125 50 20 1\r\n125 x\r\n116 0 0 5 0\r\n116 0 0 -5 0\r\n116 0 0\r\n"
             "125 6 0 1\r\n125 D10\r\n117 0 0 5 0\r\n117 0 0 -5 0\r\n117 0 0 0 0\r\n117 0 0\r\n"
             "120 1 2 2 0\r\n125 0 0 1\r\n125 [R5\r\n118 1 1 1 0\r\n118 1 1 0 1\r\n118 0 1 0 1\r\n"
             "118 1 0 1 0\r\n118 0 0\r\n120 1 2 2 180\r\n125 1 1 1\r\n125 90|\r\n");
    keep("surveyor.zdx",
         "015 1 0 0 50000 3000000 30\r\n009 2.0\r\n008 -1 500 300\r\n035 1 0 2 0\r\n"
         "070 1 1 2 3 0 0 2 0 45\r\n075 0 0 1\r\n075 T\r\n");
    keep("cut.zdx", header + "036 3\r\n036 0 0\r\n");
}

// ---- Files beside drawings, images and projects

// The DOS store's own companion file of a drawing with named and magnified
// layers, and the lock the store makes of a drawing.
void CompanionSeeds() {
    tCadEngine engine;
    engine.GetLayerTable().Add("WALLS");
    engine.GetLayerTable().Add("ROADS");
    const std::string drawing = tvfuzz::PathOf("companion.drg");
    if (!cadWriteDosIniFile(engine, drawing))
        ++failures;
    Keep("dos_layer_ini", "written.INI", ReadBytes(tvfuzz::PathOf("companion.INI")));
    const std::string odd =
        "; by hand\nLayer_Info = 3,0,2.5,C WALLS\nlayer_info=2,1,0.5,\"B\"\n"
        "Layer_Info = 9,0,1,NINE\nLayer_Info = 1,0,-3e38,NEG\nOther = 4,0,1,NOPE\n";
    Keep("dos_layer_ini", "by_hand.INI", Bytes(odd.begin(), odd.end()));

    std::ofstream(drawing) << "";
    char holder[128] = {};
    int own = 0;
    cadCheckDrawingLock(drawing.c_str(), holder, sizeof holder, true, &own);
    Keep("drawing_lock", "own.LOK", ReadBytes(cadLockPath(drawing)));
    const std::string other = "Jo Bloggs on Machine 1A2B3C4D (SURVEY-PC) at 09:15 on 02/03/2024\r\n";
    Keep("drawing_lock", "other.LOK", Bytes(other.begin(), other.end()));
    cadUnlockDrawing(drawing.c_str());
}

// Georeference files as scanners and image programs write them, kept here
// as no writer of the project makes them.
void GeoreferenceSeeds() {
    const std::pair<const char*, const char*> files[] = {
        {"world.tfw", "0.25\n0\n0\n-0.25\n150000.125\n6200000.125\n"},
        {"turned.tfw", "0.866\n0.5\n0.5\n-0.866\n150000\n6200000\n"},
        {"scan.LOG", "scanner\nrun\n 150000.5 6200000.25\nx\nx\nx\nPixel size: 0.25\n"},
        {"scan.hgr",
         "[ID]\nFile=HMRGeoReferenceFile\nVersion=2.2\n[GeoRefSetting]\nOrigin_Lower_Left_X=100\n"
         "Origin_Lower_Left_Y=1000\nPixel_Size_X=0.5\nPixel_Size_Y=0.5\nImage_Height=2000\nRotation=12.5\n"},
        {"scan.geo",
         "[Header]\nFileVersion=1.1\n[OutputImage]\nOriginX=100\nOriginY=200\nPixelSize=2\n"
         "RotationAngleCCW=-0.5\n"},
    };
    for (const auto& [name, text] : files)
        Keep("image_georeference", name, Bytes(text, text + std::strlen(text)));
}

// A project file as the shell keeps one, and a SWMM model as an engineer
// edits one: comments, aligned columns and runs of empty lines.
void ProjectAndModelSeeds() {
    const char* project =
        "[Global]\nDrawing=C:\\Jobs\\Site 4\\site.drg\nProjection=0\nHemisphere=1\n"
        "ZoomRect=150000.000,6200000.000,150500.000,6200400.000\nUser=1234,Guest\n\n[File "
        "Paths]\ncsv=C:\\Jobs\\\n"
        "; a comment\n[TerrainStrings]\nStrName1=kerb\n";
    Keep("project_file", "site.tvp", Bytes(project, project + std::strlen(project)));
    const char* model =
        "[TITLE]\n;;Project Title/Notes\nExample\n\n[OPTIONS]\n;;Option             Value\n"
        "FLOW_UNITS           CFS\nSTART_DATE           01/01/1998\n\n\n\n[JUNCTIONS]\n"
        ";;Name           Elevation  MaxDepth\n;;-------------- ---------- ----------\n"
        "9                1000       3\n10               995        3\n\n[CONDUITS]\n"
        "1                9                10               400        0.01\n";
    Keep("swmm_input", "model.inp", Bytes(model, model + std::strlen(model)));
    const char* crlf = "\xEF\xBB\xBF[JUNCTIONS]\r\n  J1  10  2\r\n\t[outfalls]\r\nO1 5 FREE\r\n";
    Keep("swmm_input", "crlf.inp", Bytes(crlf, crlf + std::strlen(crlf)));
}

// ---- project grid files, for the perspective plot

// A grid file as the grid volumes write it: the header, then across by rows
// sheets of 40 intervals from (1000, 2000), heights from height(y, x) in
// thousandths of a metre, negative where marked.
Bytes GridFile(std::int16_t kind, int across, int rows, double spacing,
               const std::function<std::int32_t(double, double)>& height) {
    GRIDHEADER header{};
    header.kind = kind;
    header.blocksPerRow = static_cast<std::int16_t>(across);
    header.blocks = static_cast<std::int16_t>(across * rows);
    header.baseLevel = 90;
    header.spacing = spacing;
    const double side = (kGridSide - 1) * spacing;
    header.minY = 1000;
    header.maxY = 1000 + across * side;
    header.minX = 2000;
    header.maxX = 2000 + rows * side;
    Bytes bytes(kGridHeaderSize);
    dbfEncodeGridHeader(header, bytes.data());
    GridBlock block(kGridSide * kGridSide);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < across; ++j) {
            const RRect sheet{1000 + (j + 1) * side, 1000 + j * side, 2000 + i * side, 2000 + (i + 1) * side};
            for (int g = 0; g < kGridSide; ++g)
                for (int h = 0; h < kGridSide; ++h)
                    block[g * kGridSide + h] = height(sheet.maxY - h * spacing, sheet.minX + g * spacing);
            std::uint8_t image[kGridBlockSize];
            terrainGridEncodeSheet(block, sheet, image);
            bytes.insert(bytes.end(), image, image + kGridBlockSize);
        }
    return bytes;
}

void PerspectivePlotSeeds() {
    const auto hill = [](double y, double x) {
        return static_cast<std::int32_t>(
            1000 * (5 + 20 * std::exp(-((y - 1100) * (y - 1100) + (x - 2100) * (x - 2100)) / 3000)));
    };
    Keep("perspective_plot", "one_sheet.grd", GridFile(0, 1, 1, 5, hill));
    Keep("perspective_plot", "two_by_two.grd", GridFile(0, 2, 2, 2.5, hill));
    // Marked nodes along a band, and nodes without height round a block.
    Keep("perspective_plot", "marked_and_empty.grd", GridFile(0, 1, 1, 5, [&](double y, double x) {
             if (x < 2040 || x > 2160)
                 return 0;
             return y > 1080 && y < 1120 ? -hill(y, x) : hill(y, x);
         }));
    Keep("perspective_plot", "two_surfaces.grd", GridFile(1, 1, 1, 5, hill));
    Keep("perspective_plot", "header_only.grd", GridFile(0, 0, 0, 5, hill));
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    corpusRoot = argv[1];
    tvfuzz::UseCadFolders();
    cadStoreClock = cadbuild::FixedClock;
    cadResetStoreTimes();
    DrgSeeds();
    BlkSeeds();
    SymbolSeeds();
    GeometrySeeds();
    ClipboardSeeds();
    PcxSeeds();
    StrokeFontSeeds();
    DosSeeds();
    CompanionSeeds();
    GeoreferenceSeeds();
    ProjectAndModelSeeds();
    IniSeeds();
    MacroDataSeeds();
    CompiledMacroSeeds();
    CsvSeeds();
    CoordTableSeeds();
    TextFileSeeds();
    DrawingRegisterSeeds();
    LayerSettingsSeeds();
    DdeSeeds();
    DbfSeeds();
    NetworkTableSeeds();
    PipeDatabaseSeeds();
    StringsSeeds();
    PointDatabaseSeeds();
    TemplateSeeds();
    OldRoadSeeds();
    GenioSeeds();
    RoadSectionSeeds();
    DesignFileSeeds();
    RoadDesignFileSeeds();
    IntersectionFileSeeds();
    CriteriaFileSeeds();
    RoadDesignRowSeeds();
    VerticalDesignSeeds();
    RoadAlignmentSeeds();
    KerbSeeds();
    PavementSeeds();
    StormSeeds();
    SwmmSyncSeeds();
    DxfSeeds();
    ZdxSeeds();
    RtfSeeds();
    TerraceCopySeeds();
    FlyPathSeeds();
    PerspectivePlotSeeds();
    ViewFileSeeds();
    MapCsvSeeds();
    MapRangeTableSeeds();
    MapViewFileSeeds();
    MapCoordCacheSeeds();
    MapInfoMifSeeds();
    MapRegisSeeds();
    MapDBaseTableSeeds();
    tvfuzz::ForgetLastRun();
    if (failures)
        std::fprintf(stderr, "%d seeds could not be made\n", failures);
    return failures ? 1 : 0;
}
