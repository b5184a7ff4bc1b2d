// The sections of the file: header, tables, blocks, entities and objects.

#include <cstdio>
#include <utility>

#include "platform/dwg/dxf_writer.h"

#include "dxf_handles.h"

using namespace dxfh;

namespace {

// Turns the view twist, held in radians, into the degrees the file stores: a quarter turn of
// 1.5708 becomes 90.
constexpr double kDegrees = 57.29577951308232;
// Writes only the name of a header variable. The caller must write the value groups straight after
// it, since a reader ties them to the last name seen.
void Variable(tDxfGroupWriter& g, const char* name) {
    g.Text(9, name);
}

// Opens a section that must be closed by EndSection before the next one opens. The two calls need
// not use the same writer: write() opens ENTITIES in one buffer and closes it in another.
void BeginSection(tDxfGroupWriter& g, const char* name) {
    g.Text(0, "SECTION");
    g.Text(2, name);
}

void EndSection(tDxfGroupWriter& g) {
    g.Text(0, "ENDSEC");
}

}  // namespace

// Looks the code up among the exact matches first, then falls back by range. Codes below 16 become
// AC1009, while other unlisted ones become AC1015: 14 gives AC1009, 23 gives AC1015.
const char* OdDxfWriter::versionName(int versionCode) {
    const std::pair<int, const char*> names[] = {{16, "AC1009"}, {19, "AC1012"}, {21, "AC1014"},
                                                 {25, "AC1018"}, {27, "AC1021"}, {29, "AC1024"}};
    for (const auto& [code, name] : names)
        if (versionCode == code)
            return name;
    return versionCode < 16 ? "AC1009" : "AC1015";
}

void OdDxfWriter::WriteHeader(tDxfGroupWriter& g) const {
    BeginSection(g, "HEADER");
    Variable(g, "$ACADVER");
    g.Text(1, versionName(m_version));
    if (!m_r12) {
        Variable(g, "$DWGCODEPAGE");
        g.Text(3, "ANSI_1252");
        Variable(g, "$HANDSEED");
        // The seed tells a reader where to start numbering new objects, so it comes from the
        // running counter and not from a constant. This is why the header can't be built before
        // the other sections.
        g.Handle(5, m_next + 1);
    }
    Variable(g, "$INSBASE");
    g.Point(10, OdGePoint3d{});
    Variable(g, "$EXTMIN");
    g.Point(10, m_extMin);
    Variable(g, "$EXTMAX");
    g.Point(10, m_extMax);
    Variable(g, "$LTSCALE");
    g.Real(40, m_ltscale);
    Variable(g, "$TEXTSTYLE");
    g.Text(7, "Standard");
    Variable(g, "$CLAYER");
    g.Text(8, "0");
    Variable(g, "$DIMSCALE");
    // The same value goes into the Standard dimension style in WriteTables, so the current setting
    // and the style agree.
    g.Real(40, m_dimStyle.dimscale);
    Variable(g, "$PDMODE");
    g.Int(70, m_pdmode);
    Variable(g, "$PDSIZE");
    g.Real(40, m_pdsize);
    if (!m_r12) {
        Variable(g, "$CELTSCALE");
        g.Real(40, 1);
        Variable(g, "$PSLTSCALE");
        g.Int(70, 1);
        Variable(g, "$DIMTXSTY");
        // A style may be named here only if the STYLE table has it. Standard is a sound fallback
        // because WriteTables adds it whenever the export did not.
        g.Text(7, hasTextStyle(m_dimStyle.dimtxsty) ? m_dimStyle.dimtxsty : "Standard");
        if (m_lightweight) {
            Variable(g, "$MEASUREMENT");
            g.Int(70, m_measurement);
        }
    }
    EndSection(g);
}

// Wraps records that are already complete, each with its own group 0, in the table's head and
// tail. The count is written as given and not checked against the records, so whoever fills the
// table must keep both in step.
void OdDxfWriter::WriteTable(tDxfGroupWriter& g, const Table& t, const char* subclassExtra) const {
    g.Text(0, "TABLE");
    g.Text(2, t.name);
    if (!m_r12) {
        g.Handle(5, t.handle);
        // Owner 0 means that no object owns the table; its records name the table as their owner
        // instead.
        g.Handle(330, 0);
        g.Text(100, "AcDbSymbolTable");
    }
    g.Int(70, t.count);
    if (subclassExtra != nullptr && !m_r12)
        g.Text(100, subclassExtra);
    g.Append(t.records);
    g.Text(0, "ENDTAB");
}

// Each table is put together in a local Table: fixed records first, then a copy of those the
// export collected. The members stay unchanged, which lets this method be const. Records refer to
// one another by handle, so the handles used here must match those in WriteBlocks and
// WriteObjects.
void OdDxfWriter::WriteTables(tDxfGroupWriter& g) const {
    // The records every drawing holds, then those the export added.
    auto fresh = [&](const char* name, std::uint64_t handle) {
        return Table{name, handle, 0, NewGroups()};
    };

    Table vport = fresh("VPORT", kVportTable);
    {
        tDxfGroupWriter& r =
            TableRecord(vport, "VPORT", "AcDbViewportTableRecord", "*ACTIVE", kVport).records;
        r.Int(70, 0);
        r.Point2(10, 0, 0);
        r.Point2(11, 1, 1);
        // The view is given by its centre, its height in group 40 and its width-to-height ratio in
        // group 41; the width itself is not written.
        r.Point2(12, m_viewCentre.x, m_viewCentre.y);
        r.Point2(13, 0, 0);
        r.Point2(14, 1, 1);
        r.Point2(15, 1, 1);
        // A direction along +z towards a target at the origin makes this a plan view.
        r.Point(16, OdGePoint3d{0, 0, 1});
        r.Point(17, OdGePoint3d{});
        r.Real(40, m_viewHeight);
        // A view 300 wide and 200 high gives 1.5. The height must be non-zero by the time the
        // tables are written.
        r.Real(41, m_viewWidth / m_viewHeight);
        r.Real(42, 50);
        r.Real(43, 0);
        r.Real(44, 0);
        r.Real(50, 0);
        r.Real(51, m_twist * kDegrees);
        r.Int(71, 0);
        r.Int(72, 1000);
        r.Int(73, 1);
        r.Int(74, 3);
        r.Int(75, 0);
        r.Int(76, 0);
        r.Int(77, 0);
        r.Int(78, 0);
    }
    WriteTable(g, vport);

    Table ltype = fresh("LTYPE", kLinetypeTable);
    // Handles and names are matched by position, so both arrays must keep the same order and the
    // length the loop uses.
    const std::uint64_t ltypeHandles[] = {kByBlock, kByLayer, kContinuous};
    const char* ltypeNames[] = {"ByBlock", "ByLayer", "Continuous"};
    for (int i = 0; i < 3; ++i) {
        tDxfGroupWriter& r =
            TableRecord(ltype, "LTYPE", "AcDbLinetypeTableRecord", ltypeNames[i], ltypeHandles[i]).records;
        r.Int(70, 0);
        // Only Continuous has a description. All three have no dash elements and a pattern length
        // of 0.
        r.Text(3, i == 2 ? "Solid line" : "");
        r.Int(72, 65);
        r.Int(73, 0);
        r.Real(40, 0);
    }
    // Records and count must be added together, or the table would announce a different number of
    // entries than it holds.
    ltype.records.Append(m_linetypes.records);
    ltype.count += m_linetypes.count;
    WriteTable(g, ltype);

    Table layer = fresh("LAYER", kLayerTable);
    // Layer 0 has to exist, since $CLAYER and each BLOCK and ENDBLK name it. It is added only if
    // the export did not define it, because a second record of that name would be a duplicate.
    bool have0 = false;
    for (const std::string& name : m_layerNames)
        have0 = have0 || name == "0";
    if (!have0) {
        tDxfGroupWriter& r = TableRecord(layer, "LAYER", "AcDbLayerTableRecord", "0", kLayer0).records;
        r.Int(70, 0);
        r.Int(62, 7);
        r.Text(6, "Continuous");
        if (m_weights) {
            r.Int(370, -3);
            // Points to the placeholder object that WriteObjects writes under the same m_weights
            // condition. Changing one condition alone would leave this handle without a target.
            r.Handle(390, kPlaceholder);
        }
    }
    layer.records.Append(m_layers.records);
    layer.count += m_layers.count;
    WriteTable(g, layer);

    Table style = fresh("STYLE", kStyleTable);
    // $TEXTSTYLE names Standard in each header, so the record is supplied when the export has no
    // style of that name.
    if (!hasTextStyle("Standard")) {
        tDxfGroupWriter& r =
            TableRecord(style, "STYLE", "AcDbTextStyleTableRecord", "Standard", kStandardStyle).records;
        r.Int(70, 0);
        // A height of 0 leaves the style without a fixed height, and each text brings its own.
        r.Real(40, 0);
        r.Real(41, 1);
        r.Real(50, 0);
        r.Int(71, 0);
        r.Real(42, 2.5);
        r.Text(3, "txt");
        r.Text(4, "");
    }
    style.records.Append(m_styles.records);
    style.count += m_styles.count;
    WriteTable(g, style);

    // These tables have no records but are still written, with a count of 0.
    WriteTable(g, fresh("VIEW", kViewTable));
    WriteTable(g, fresh("UCS", kUcsTable));

    Table appid = fresh("APPID", kAppIdTable);
    // Extended data may be attached only under a registered application name, and ACAD is the one
    // that dimension style overrides use.
    TableRecord(appid, "APPID", "AcDbRegAppTableRecord", "ACAD", kAppIdAcad).records.Int(70, 0);
    WriteTable(g, appid);

    Table dimstyle = fresh("DIMSTYLE", kDimStyleTable);
    {
        // Built by hand and not through TableRecord, because a DIMSTYLE record carries its handle
        // in group 105 where other records use group 5.
        tDxfGroupWriter& r = dimstyle.records;
        const OdDxfDimStyle& d = m_dimStyle;
        r.Text(0, "DIMSTYLE");
        if (!m_r12) {
            r.Handle(105, kDimStyleStandard);
            r.Handle(330, kDimStyleTable);
            r.Text(100, "AcDbSymbolTableRecord");
            r.Text(100, "AcDbDimStyleTableRecord");
        }
        r.Text(2, "Standard");
        r.Int(70, 0);
        r.Real(40, d.dimscale);
        r.Real(41, d.dimasz);
        r.Real(42, d.dimexo);
        r.Real(44, d.dimexe);
        r.Real(140, d.dimtxt);
        r.Real(147, d.dimgap);
        r.Int(77, d.dimtad);
        r.Int(172, d.dimtofl ? 1 : 0);
        r.Int(176, d.dimclrd);
        r.Int(177, d.dimclre);
        r.Int(178, d.dimclrt);
        if (!m_r12) {
            if (m_weights)
                r.Int(179, d.dimadec);
            r.Int(271, d.dimdec);
            if (m_weights)
                r.Int(279, d.dimtmove);
            // The text style is referred to by handle, so the name is looked up among the added
            // styles. If it is not there, no group 340 is written.
            for (std::size_t i = 0; i < m_styleNames.size(); ++i)
                if (m_styleNames[i] == d.dimtxsty)
                    r.Handle(340, m_styleHandles[i]);
        }
        // Set by hand, since the record above did not go through TableRecord.
        dimstyle.count = 1;
    }
    WriteTable(g, dimstyle, "AcDbDimStyleTable");

    if (!m_r12) {
        Table records = fresh("BLOCK_RECORD", kBlockRecordTable);
        // The handle b.record given here is the one that WriteBlocks names as owner of the BLOCK
        // and ENDBLK, and that a LAYOUT points back to.
        for (const Block& b : m_blocks) {
            tDxfGroupWriter& r =
                TableRecord(records, "BLOCK_RECORD", "AcDbBlockTableRecord", b.name, b.record).records;
            if (b.layout != 0 && m_weights)
                r.Handle(340, b.layout);
        }
        WriteTable(g, records);
    }
}

// Writes each block as BLOCK, contents, ENDBLK. The order of m_blocks matters: index 0 is model
// space, index 1 is paper space, and ordinary blocks start at 2.
void OdDxfWriter::WriteBlocks(tDxfGroupWriter& g) const {
    BeginSection(g, "BLOCKS");
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block& b = m_blocks[i];
        // The two spaces get no block definition in an R12 file.
        if (m_r12 && i < 2)
            continue;
        g.Text(0, "BLOCK");
        if (!m_r12) {
            g.Handle(5, b.begin);
            g.Handle(330, b.record);
            g.Text(100, "AcDbEntity");
        }
        g.Text(8, "0");
        if (!m_r12)
            g.Text(100, "AcDbBlockBegin");
        g.Text(2, b.name);
        // The names of the two spaces may start with an asterisk too, so the index test keeps them
        // from being flagged as anonymous.
        const bool anonymous = !b.name.empty() && b.name[0] == '*' && i >= 2;
        // Bit 1 marks an anonymous block and bit 4 one that comes from an external file. A block
        // *D1 without a path gives 1, a named block with a path gives 4.
        g.Int(70, (anonymous ? 1 : 0) | (b.path.empty() ? 0 : 4));
        g.Point(10, b.origin);
        g.Text(3, b.name);
        g.Text(1, b.path);
        if (i != 0)  // model space's entities form the entities section
            g.Append(b.entities);
        g.Text(0, "ENDBLK");
        if (!m_r12) {
            g.Handle(5, b.end);
            g.Handle(330, b.record);
            g.Text(100, "AcDbEntity");
        }
        g.Text(8, "0");
        if (!m_r12)
            g.Text(100, "AcDbBlockEnd");
    }
    EndSection(g);
}

void OdDxfWriter::WriteObjects(tDxfGroupWriter& g) const {
    BeginSection(g, "OBJECTS");
    // Writes only the head of a dictionary. Its entries are the pairs of groups 3 and 350 written
    // afterwards, and they end at the next group 0, so nothing else may come between.
    auto dictionary = [&](std::uint64_t handle, std::uint64_t owner) {
        g.Text(0, "DICTIONARY");
        g.Handle(5, handle);
        g.Handle(330, owner);
        g.Text(100, "AcDbDictionary");
        g.Int(281, 1);
    };
    // The root dictionary must be the first object of the section, as readers find the others
    // through it.
    dictionary(kRootDictionary, 0);
    g.Text(3, "ACAD_GROUP");
    g.Handle(350, kGroupDictionary);
    if (!m_images.empty()) {
        g.Text(3, "ACAD_IMAGE_DICT");
        g.Handle(350, m_imageDictionary);
        g.Text(3, "ACAD_IMAGE_VARS");
        g.Handle(350, m_rasterVariables);
    }
    // Layouts and plot styles came with 2000.
    if (m_weights) {
        g.Text(3, "ACAD_LAYOUT");
        g.Handle(350, kLayoutDictionary);
    }
    // Starting this dictionary also ends the root's list of entries. It has no entries of its own.
    dictionary(kGroupDictionary, kRootDictionary);
    WriteImageObjects(g);
    if (!m_weights) {
        EndSection(g);
        return;
    }
    dictionary(kLayoutDictionary, kRootDictionary);
    g.Text(3, "Model");
    g.Handle(350, kModelLayout);
    g.Text(3, "Layout1");
    g.Handle(350, kPaperLayout);
    // Needs the first two blocks to exist. Their layout handles must equal kModelLayout and
    // kPaperLayout, because the dictionary above lists those constants while each LAYOUT takes its
    // handle from the block.
    for (int i = 0; i < 2; ++i) {
        const Block& b = m_blocks[static_cast<std::size_t>(i)];
        g.Text(0, "LAYOUT");
        g.Handle(5, b.layout);
        g.Handle(330, kLayoutDictionary);
        g.Text(100, "AcDbPlotSettings");
        g.Text(1, "");
        g.Int(70, i == 0 ? 1024 : 0);
        g.Int(72, 1);
        g.Int(73, 1);
        g.Int(74, 5);
        g.Text(100, "AcDbLayout");
        g.Text(1, i == 0 ? "Model" : "Layout1");
        g.Int(70, 1);
        g.Int(71, i);
        g.Point2(10, 0, 0);
        g.Point2(11, 420, 297);
        g.Point(12, OdGePoint3d{});
        g.Point(14, m_extMin);
        g.Point(15, m_extMax);
        g.Real(146, 0);
        g.Point(13, OdGePoint3d{});
        g.Point(16, OdGePoint3d{1, 0, 0});
        g.Point(17, OdGePoint3d{0, 1, 0});
        g.Int(76, 1);
        // This second group 330 belongs to the AcDbLayout part and links to the block record; the
        // earlier one names the owning dictionary.
        g.Handle(330, b.record);
    }
    // The target of the group 390 handle on layer 0.
    g.Text(0, "ACDBPLACEHOLDER");
    g.Handle(5, kPlaceholder);
    g.Handle(330, kRootDictionary);
    EndSection(g);
}

// Builds the text around model space in three buffers and writes them in file order, though they
// are filled in another. Needs at least one block. On failure it returns false and may leave a
// partial file. The file stays open for the caller to close.
bool OdDxfWriter::write(std::FILE* file) const {
    tDxfGroupWriter head = NewGroups();
    // A reader recognises a binary file by its first bytes, so the sentinel must go in before any
    // group.
    if (m_binary)
        head.Bytes().assign(dxfBinarySentinel());
    tDxfGroupWriter body = NewGroups(), tail = NewGroups();
    if (!m_r12) {
        BeginSection(body, "CLASSES");
        WriteClasses(body);
        EndSection(body);
    }
    BeginSection(body, "TABLES");
    WriteTables(body);
    EndSection(body);
    WriteBlocks(body);
    // ENTITIES is opened at the very end of body and closed at the very start of tail, so that
    // model space's buffer lands between them. Nothing may be added to body after this line.
    BeginSection(body, "ENTITIES");
    EndSection(tail);
    if (!m_r12)
        WriteObjects(tail);
    tail.Text(0, "EOF");
    // The header last, once every handle is given out.
    WriteHeader(head);

    // Model space's entities go from their own buffer, never copied.
    const tDxfGroupWriter* parts[] = {&head, &body, &m_blocks[0].entities, &tail};
    for (const tDxfGroupWriter* part : parts)
        if (std::fwrite(part->Bytes().data(), 1, part->Bytes().size(), file) != part->Bytes().size())
            return false;
    // Data may still sit in the stream's buffer after fwrite succeeds, so a full disk might show
    // only here.
    return std::fflush(file) == 0;
}
