#include "platform/dwg/dxf_reader.h"

#include <strings.h>

#include <cctype>
#include <functional>
#include <set>
#include <unordered_map>

#include "platform/dwg/dxf_tokenizer.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_references.h"
#include "platform/dwg/od_progress_meter.h"

namespace {

bool Is(const tDxfGroup& g, int code, std::string_view text) {
    return g.code == code && g.text == text;
}

// The groups of one entity kept with their texts, for the kinds whose class
// depends on a group that comes late (DIMENSION, POLYLINE, INSERT).
class tBufferedGroups {
public:
    void Add(const tDxfGroup& g) {
        m_groups.push_back(g);
        m_texts.emplace_back(g.text);
    }
    std::int64_t Find(int code) const {
        for (const auto& g : m_groups)
            if (g.code == code)
                return g.integer;
        return 0;
    }
    template <class F>
    bool Replay(F f) {
        for (std::size_t i = 0; i < m_groups.size(); ++i) {
            tDxfGroup g = m_groups[i];
            g.text = m_texts[i];
            if (!f(g))
                return false;
        }
        return true;
    }
    std::int64_t Line() const { return m_groups.empty() ? 0 : m_groups.front().line; }

private:
    std::vector<tDxfGroup> m_groups;
    std::vector<std::string> m_texts;
};

class tReader {
public:
    tReader(tDxfTokenizer& tokens, OdDbDatabase& db, bool recover)
        : m_t(tokens), m_db(db), m_recover(recover) {}
    bool Run();
    static int ProgressSteps() { return kProgressSteps; }
    // The steps still missing at the end: a file's share, the whole of a pipe's.
    void FinishProgress() {
        Progress();
        if (OdDbHostAppProgressMeter* meter = odHostProgressMeter();
            meter != nullptr && m_t.TotalBytes() <= 0)
            for (; m_steps < kProgressSteps; ++m_steps)
                meter->meterProgress();
    }

private:
    bool Next() {
        if (++m_groupsRead % kGroupsPerProgressCheck == 0)
            Progress();
        do {
            if (!m_t.Next(m_g)) {
                if (!m_t.Failed())
                    m_t.Fail(m_lastLine, "file ends inside " + m_where);
                return false;
            }
            m_lastLine = m_g.line;
        } while (m_g.code == 999);
        return true;
    }
    bool Fail(const std::string& what) {
        m_t.Fail(m_g.line, what);
        return false;
    }
    bool SkipToZero() {
        while (Next())
            if (m_g.code == 0)
                return true;
        return false;
    }
    // A recovering read passes over what a fault spoilt: the reading goes on
    // at the next group 0 (in m_g). False in a strict read, at the end of the
    // input, or where the reading would not move on.
    // With variables (in the header) it goes on at the next variable as well.
    bool Recover(bool variables = false) {
        if (!m_recover || !m_t.Failed() || !m_t.Resume(variables) || !m_t.Next(m_g))
            return false;
        m_fault.clear();
        // Taken up again at the same group more than twice, the reading stands still.
        m_resumedHere = m_g.line == m_resumedAt ? m_resumedHere + 1 : 0;
        if (m_g.line < m_resumedAt || m_resumedHere > 1)
            return false;
        m_resumedAt = m_lastLine = m_g.line;
        return true;
    }
    bool Header();
    bool Tables();
    bool Blocks();
    bool Block();
    bool EndOfBlock();
    bool Entities(OdDbBlockTableRecord* block, std::string_view end);
    bool Objects();
    bool OtherSection();
    template <class R>
    bool TableRecords(std::vector<R>& into, std::string_view type);
    std::unique_ptr<OdDbEntity> Entity();
    std::unique_ptr<OdDbEntity> Deferred(std::string_view name);
    bool Feed(OdDbEntity& e);
    bool Finish(OdDbEntity& e);

    // The meter's steps follow the share of a file read (a pipe's total is unknown).
    void Progress() {
        OdDbHostAppProgressMeter* meter = odHostProgressMeter();
        const std::int64_t total = m_t.TotalBytes(), left = m_t.BytesLeft();
        if (meter == nullptr || total <= 0 || left < 0)
            return;
        const auto share = static_cast<int>((total - left) * kProgressSteps / total);
        for (; m_steps < share; ++m_steps)
            meter->meterProgress();
    }
    static constexpr std::int64_t kGroupsPerProgressCheck = 4096;
    static constexpr int kProgressSteps = 100;

    tDxfTokenizer& m_t;
    OdDbDatabase& m_db;
    bool m_recover;
    std::int64_t m_resumedAt = -1;
    int m_resumedHere = 0;
    std::int64_t m_groupsRead = 0;
    int m_steps = 0;
    tDxfGroup m_g;
    std::int64_t m_lastLine = 0;
    std::string m_where = "the file";
    std::string m_fault;
};

// Entity classes of the kit itself that no kind here reads; every other
// name is a class of another application.
bool IsKitClass(std::string_view n) {
    static const std::set<std::string_view> kinds = {
        "ARC_DIMENSION",   "ARCALIGNEDTEXT",  "CAMERA",          "DGNUNDERLAY",       "DWFUNDERLAY",
        "EXTRUDEDSURFACE", "GEOPOSITIONMARKER", "HELIX",         "LARGE_RADIAL_DIMENSION", "LIGHT",
        "LOFTEDSURFACE",   "MESH",            "MLEADER",         "MPOLYGON",          "MULTILEADER",
        "NURBSURFACE",     "OLE2FRAME",       "OLEFRAME",        "PDFUNDERLAY",       "PLANESURFACE",
        "POINTCLOUD",      "POINTCLOUDEX",    "REVOLVEDSURFACE", "RTEXT",             "SECTIONOBJECT",
        "SHAPE",           "SUN",             "SURFACE",         "SWEPTSURFACE",      "UNDERLAY",
        "WIPEOUT"};
    return kinds.count(n) != 0;
}

std::unique_ptr<OdDbEntity> MakeEntity(std::string_view n) {
    using K = OdDbKind;
    if (n == "LINE")
        return std::make_unique<OdDbLine>();
    if (n == "POINT")
        return std::make_unique<OdDbPoint>();
    if (n == "CIRCLE")
        return std::make_unique<OdDbCircle>();
    if (n == "ARC")
        return std::make_unique<OdDbArc>();
    if (n == "LWPOLYLINE")
        return std::make_unique<OdDbPolyline>();
    if (n == "TEXT")
        return std::make_unique<OdDbText>();
    if (n == "MTEXT")
        return std::make_unique<OdDbMText>();
    if (n == "ELLIPSE")
        return std::make_unique<OdDbEllipse>();
    if (n == "SPLINE")
        return std::make_unique<OdDbSpline>();
    if (n == "XLINE")
        return std::make_unique<OdDbXline>(K::kXline, n);
    if (n == "RAY")
        return std::make_unique<OdDbXline>(K::kRay, n);
    if (n == "ATTDEF")
        return std::make_unique<OdDbAttributeDefinition>();
    if (n == "ATTRIB")
        return std::make_unique<OdDbAttribute>();
    if (n == "SOLID")
        return std::make_unique<OdDbSolid>(K::kSolid, n);
    if (n == "TRACE")
        return std::make_unique<OdDbSolid>(K::kTrace, n);
    if (n == "3DFACE")
        return std::make_unique<OdDbSolid>(K::kFace, n);
    if (n == "LEADER")
        return std::make_unique<OdDbLeader>();
    if (n == "TOLERANCE")
        return std::make_unique<OdDbFcf>();
    if (n == "HATCH")
        return std::make_unique<OdDbHatch>();
    if (n == "IMAGE")
        return std::make_unique<OdDbRasterImage>();
    if (n == "VIEWPORT")
        return std::make_unique<OdDbViewport>();
    if (n == "MLINE")
        return std::make_unique<OdDbMline>();
    if (n == "ACAD_TABLE")
        return std::make_unique<OdDbTable>();
    if (n == "ACAD_PROXY_ENTITY")
        return std::make_unique<OdDbProxyEntity>();
    if (n == "3DSOLID")
        return std::make_unique<OdDbEntity>(K::k3dSolid, n);
    if (n == "BODY")
        return std::make_unique<OdDbEntity>(K::kBody, n);
    if (n == "REGION")
        return std::make_unique<OdDbEntity>(K::kRegion, n);
    if (IsKitClass(n))
        return std::make_unique<OdDbEntity>(K::kOther, n);
    // A class of another application: what it draws is its proxy graphics.
    return std::make_unique<OdDbProxyEntity>(n);
}

std::unique_ptr<OdDbEntity> MakeDimension(int type) {
    switch (OdDbDimension::KindOfType(type)) {
        case OdDbKind::kRotatedDimension:
            return std::make_unique<OdDbRotatedDimension>();
        case OdDbKind::kAlignedDimension:
            return std::make_unique<OdDbAlignedDimension>();
        case OdDbKind::k2LineAngularDimension:
            return std::make_unique<OdDb2LineAngularDimension>();
        case OdDbKind::kDiametricDimension:
            return std::make_unique<OdDbDiametricDimension>();
        case OdDbKind::kRadialDimension:
            return std::make_unique<OdDbRadialDimension>();
        case OdDbKind::k3PointAngularDimension:
            return std::make_unique<OdDb3PointAngularDimension>();
        default:
            return std::make_unique<OdDbOrdinateDimension>();
    }
}

bool tReader::Feed(OdDbEntity& e) {
    if (!e.Read(m_g, m_fault))
        return Fail(e.dxfName() + ": " + m_fault);
    return true;
}

bool tReader::Finish(OdDbEntity& e) {
    if (!e.Finish(m_fault)) {
        m_t.Fail(e.sourceLine(), e.dxfName() + ": " + m_fault);
        return false;
    }
    return true;
}

// Reads from the group after "0 NAME" up to the next 0 group (left in m_g).
std::unique_ptr<OdDbEntity> tReader::Entity() {
    const std::string name(m_g.text);
    const std::int64_t line = m_g.line;
    std::unique_ptr<OdDbEntity> e;
    if (name == "VERTEX" || name == "ATTRIB" || name == "SEQEND") {
        Fail(name + " without the entity it belongs to");
        return nullptr;
    }
    if (name == "DIMENSION" || name == "POLYLINE" || name == "INSERT") {
        e = Deferred(name);
        if (!e)
            return nullptr;
    } else {
        e = MakeEntity(name);
        e->SetSourceLine(line);
        while (Next() && m_g.code != 0)
            if (!Feed(*e))
                return nullptr;
        if (m_t.Failed() || !Finish(*e))
            return nullptr;
    }
    // The entities that follow their owner: vertices, attributes, then SEQEND.
    auto* polyline = dynamic_cast<OdDbPolylineBase*>(e.get());
    auto* insert = dynamic_cast<OdDbBlockReference*>(e.get());
    if (polyline == nullptr && insert == nullptr)
        return e;
    if (insert != nullptr && !insert->HasAttributesFollowing() && !Is(m_g, 0, "ATTRIB"))
        return e;
    while (m_g.code == 0 && (m_g.text == "VERTEX" || m_g.text == "ATTRIB")) {
        const bool vertex = m_g.text == "VERTEX";
        if ((vertex && polyline == nullptr) || (!vertex && insert == nullptr)) {
            Fail(std::string(m_g.text) + " does not belong to " + name);
            return nullptr;
        }
        if (vertex) {
            OdDbVertex v;
            while (Next() && m_g.code != 0) {
                switch (m_g.code) {
                    case 10:
                        v.position.x = m_g.real;
                        break;
                    case 20:
                        v.position.y = m_g.real;
                        break;
                    case 30:
                        v.position.z = m_g.real;
                        break;
                    case 40:
                        v.startWidth = m_g.real;
                        break;
                    case 41:
                        v.endWidth = m_g.real;
                        break;
                    case 42:
                        v.bulge = m_g.real;
                        break;
                    case 70:
                        v.flags = static_cast<int>(m_g.integer);
                        break;
                    case 71:
                    case 72:
                    case 73:
                    case 74:
                        v.faceIndex[m_g.code - 71] = static_cast<int>(m_g.integer);
                        break;
                    default:
                        break;
                }
            }
            if (m_t.Failed())
                return nullptr;
            polyline->AddVertex(v);
        } else {
            auto a = std::make_unique<OdDbAttribute>();
            a->SetSourceLine(m_g.line);
            while (Next() && m_g.code != 0)
                if (!Feed(*a))
                    return nullptr;
            if (m_t.Failed() || !Finish(*a))
                return nullptr;
            insert->AddAttribute(std::move(a));
        }
    }
    if (!Is(m_g, 0, "SEQEND")) {
        Fail(name + " without its SEQEND");
        return nullptr;
    }
    while (Next() && m_g.code != 0) {
    }
    if (m_t.Failed())
        return nullptr;
    return e;
}

std::unique_ptr<OdDbEntity> tReader::Deferred(std::string_view name) {
    tBufferedGroups groups;
    const std::int64_t line = m_g.line;
    while (Next() && m_g.code != 0)
        groups.Add(m_g);
    if (m_t.Failed())
        return nullptr;
    std::unique_ptr<OdDbEntity> e;
    const int type = static_cast<int>(groups.Find(70));
    if (name == "DIMENSION")
        e = MakeDimension(type);
    else if (name == "POLYLINE")
        e.reset(OdDbPolylineBase::FromFlags(type));
    else if (groups.Find(70) > 1 || groups.Find(71) > 1)
        e = std::make_unique<OdDbMInsertBlock>();
    else
        e = std::make_unique<OdDbBlockReference>();
    e->SetSourceLine(line);
    const tDxfGroup next = m_g;
    const bool ok = groups.Replay([&](const tDxfGroup& g) {
        m_g = g;
        return Feed(*e);
    });
    m_g = next;
    if (!ok || !Finish(*e))
        return nullptr;
    return e;
}

bool tReader::Header() {
    m_where = "the HEADER section";
    if (!Next())
        return false;
    std::string var;
    while (!(m_g.code == 0)) {
        if (m_g.code == 9) {
            var = std::string(m_g.text);
        } else if (var == "$ACADVER" && m_g.code == 1) {
            m_db.m_version = std::string(m_g.text);
        } else if (var == "$EXTMIN" || var == "$EXTMAX") {
            OdGePoint3d& p = var == "$EXTMIN" ? m_db.m_extMin : m_db.m_extMax;
            if (m_g.code == 10)
                p.x = m_g.real;
            else if (m_g.code == 20)
                p.y = m_g.real;
            else if (m_g.code == 30)
                p.z = m_g.real;
        } else if (var == "$DWGCODEPAGE" && m_g.code == 3) {
            m_db.m_codePage = std::string(m_g.text);
        } else if (var == "$CLAYER" && m_g.code == 8) {
            m_db.m_clayer = std::string(m_g.text);
        } else if (var == "$MEASUREMENT" && m_g.code == 70) {
            m_db.m_measurement = static_cast<int>(m_g.integer);
        } else if (var == "$PDMODE" && m_g.code == 70) {
            m_db.m_pdmode = static_cast<int>(m_g.integer);
        } else if (var == "$PDSIZE" && m_g.code == 40) {
            m_db.m_pdsize = m_g.real;
        }
        // A damaged variable is passed over; the reading goes on at the next.
        if (!Next() && !Recover(true))
            return false;
    }
    if (Is(m_g, 0, "ENDSEC"))
        return true;
    Fail("ENDSEC expected in the HEADER section");
    // A header that lost its end ends where the next section starts.
    return Recover() && (Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF"));
}

template <class R>
bool tReader::TableRecords(std::vector<R>& into, std::string_view type) {
    // m_g holds the table's first record (or its end).
    while (!Is(m_g, 0, "ENDTAB")) {
        if (m_g.code != 0 || (m_g.text != type && !type.empty())) {
            Fail("table record " + std::string(type) + " expected, found \"" + std::string(m_g.text) + "\"");
            if (!Recover())
                return false;
            // A table that lost its end ends where the next table or the section's end starts;
            // a record of another table is passed over.
            if (Is(m_g, 0, "TABLE") || Is(m_g, 0, "ENDSEC") || Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF"))
                return true;
            if (m_g.text != type && !SkipToZero() && !Recover())
                return false;
            continue;
        }
        R record;
        while (Next() && m_g.code != 0)
            record.ReadGroup(m_g);
        if (m_t.Failed()) {
            // A damaged record is left out.
            if (Recover())
                continue;
            return false;
        }
        into.push_back(std::move(record));
    }
    return true;
}

bool tReader::Tables() {
    m_where = "the TABLES section";
    if (!Next())
        return false;
    while (Is(m_g, 0, "TABLE")) {
        // The table's name, then its own groups up to its first record.
        std::string table;
        bool ok = Next() && (m_g.code == 2 || Fail("table name expected"));
        if (ok) {
            table = std::string(m_g.text);
            m_where = "table " + table;
            ok = SkipToZero();
        }
        if (!ok) {
            if (!Recover())
                return false;
            if (Is(m_g, 0, "TABLE"))
                continue;
            if (Is(m_g, 0, "ENDSEC") || Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF"))
                break;
            // A table whose head is damaged is the table of the records that follow it.
            if (table.empty() && !Is(m_g, 0, "ENDTAB"))
                table = std::string(m_g.text);
        }
        if (table == "LTYPE")
            ok = TableRecords(m_db.m_linetypes, "LTYPE");
        else if (table == "LAYER")
            ok = TableRecords(m_db.m_layers, "LAYER");
        else if (table == "STYLE")
            ok = TableRecords(m_db.m_textStyles, "STYLE");
        else if (table == "VPORT")
            ok = TableRecords(m_db.m_viewports, "VPORT");
        else if (table == "VIEW")
            ok = TableRecords(m_db.m_views, "VIEW");
        else if (table == "DIMSTYLE")
            ok = TableRecords(m_db.m_dimStyles, "DIMSTYLE");
        else if (table == "BLOCK_RECORD")
            ok = TableRecords(m_db.m_blockRecords, "BLOCK_RECORD");
        else {
            std::vector<OdDbSymbolTableRecord> other;
            ok = TableRecords(other, table);
        }
        if (!ok)
            return false;
        if (Is(m_g, 0, "ENDTAB") && !SkipToZero() && !Recover())
            return false;
        m_where = "the TABLES section";
    }
    if (Is(m_g, 0, "ENDSEC"))
        return true;
    Fail("TABLE or ENDSEC expected, found \"" + std::string(m_g.text) + "\"");
    return Recover() && (Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF"));
}

bool tReader::Entities(OdDbBlockTableRecord* block, std::string_view end) {
    while (!Is(m_g, 0, end)) {
        if (m_g.code != 0) {
            Fail("entity expected, found group " + std::to_string(m_g.code));
            if (Recover())
                continue;
            return false;
        }
        // The start of a block or a section is no entity: the list lost its end.
        if (m_g.text == "ENDSEC" || m_g.text == "ENDBLK" || m_g.text == "EOF" || m_g.text == "SECTION" ||
            (block != nullptr && m_g.text == "BLOCK")) {
            Fail(std::string(end) + " expected, found " + std::string(m_g.text));
            if (!Recover())
                return false;
            // An end of a block without its start is passed over; a block
            // without its end ends where the next block, the section or the file does.
            if (Is(m_g, 0, "ENDBLK")) {
                if (!SkipToZero())
                    return false;
                continue;
            }
            return true;
        }
        const std::int64_t start = m_g.line;
        std::unique_ptr<OdDbEntity> e = Entity();
        if (!e) {
            if (!Recover())
                return false;
            // A fault at the entity's own name (a vertex without its owner) passes it over.
            if (m_g.line == start && !SkipToZero())
                return false;
            continue;
        }
        OdDbBlockTableRecord* into = block;
        if (into == nullptr)
            into = e->inPaperSpace() ? &m_db.getPaperSpace() : &m_db.getModelSpace();
        into->appendOdDbEntity(std::move(e));
    }
    return true;
}

bool tReader::Blocks() {
    m_where = "the BLOCKS section";
    if (!Next())
        return false;
    while (!Is(m_g, 0, "ENDSEC")) {
        if (Is(m_g, 0, "BLOCK")) {
            if (!Block())
                return false;
            continue;
        }
        if (m_recover && m_t.Faults() > 0 && (Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF")))
            return true;
        Fail("BLOCK or ENDSEC expected, found \"" + std::string(m_g.text) + "\"");
        if (!Recover())
            return false;
        // What is no block's start between blocks is passed over.
        if (Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF"))
            return true;
        if (!Is(m_g, 0, "BLOCK") && !Is(m_g, 0, "ENDSEC") && !SkipToZero() && !Recover())
            return false;
    }
    return true;
}

bool tReader::Block() {
    std::string name, path, owner;
    OdGePoint3d origin;
    int flags = 0;
    const std::int64_t line = m_g.line;
    while (Next() && m_g.code != 0) {
        switch (m_g.code) {
            case 2:
                name = std::string(m_g.text);
                break;
            case 1:
                path = std::string(m_g.text);
                break;
            case 70:
                flags = static_cast<int>(m_g.integer);
                break;
            case 10:
                origin.x = m_g.real;
                break;
            case 20:
                origin.y = m_g.real;
                break;
            case 30:
                origin.z = m_g.real;
                break;
            case 330:
                if (owner.empty())
                    owner = std::string(m_g.text);
                break;
            default:
                break;
        }
    }
    if (m_t.Failed() && !Recover())
        return false;
    if (name.empty()) {
        m_t.Fail(line, "BLOCK without a name");
        if (!Recover())
            return false;
        // A block whose own groups were damaged before its name has it in its record.
        if (!owner.empty())
            for (const OdDbSymbolTableRecord& record : m_db.m_blockRecords)
                if (strcasecmp(record.handle().c_str(), owner.c_str()) == 0)
                    name = record.getName();
        if (name.empty()) {
            // Its entities are passed over with it.
            OdDbBlockTableRecord nameless("");
            return Entities(&nameless, "ENDBLK") && EndOfBlock();
        }
    }
    // R12 names the layout blocks $MODEL_SPACE and $PAPER_SPACE.
    if (strcasecmp(name.c_str(), "$MODEL_SPACE") == 0 || strcasecmp(name.c_str(), "$PAPER_SPACE") == 0)
        name[0] = '*';
    m_where = "block " + name;
    OdDbBlockTableRecord* block = const_cast<OdDbBlockTableRecord*>(m_db.findBlock(name));
    if (block == nullptr) {
        m_db.m_blocks.push_back(std::make_unique<OdDbBlockTableRecord>(name));
        block = m_db.m_blocks.back().get();
    }
    block->SetOrigin(origin);
    block->SetPath(path);
    block->SetFlags(flags);
    block->SetRecordHandle(owner);
    return Entities(block, "ENDBLK") && EndOfBlock();
}

// Past the ENDBLK in m_g, if it is one, to the next group 0.
bool tReader::EndOfBlock() {
    if (Is(m_g, 0, "ENDBLK") && !SkipToZero() && !Recover())
        return false;
    m_where = "the BLOCKS section";
    return true;
}

bool tReader::Objects() {
    m_where = "the OBJECTS section";
    if (!Next())
        return false;
    while (!Is(m_g, 0, "ENDSEC")) {
        if (m_g.code != 0)
            return Fail("object expected, found group " + std::to_string(m_g.code));
        if (m_g.text == "LAYOUT") {
            OdDbLayout layout;
            while (Next() && m_g.code != 0)
                layout.ReadGroup(m_g);
            if (!m_t.Failed())
                m_db.m_layouts.push_back(std::move(layout));
        } else if (m_g.text == "MLINESTYLE") {
            OdDbMlineStyle style;
            while (Next() && m_g.code != 0)
                style.ReadGroup(m_g);
            if (!m_t.Failed())
                m_db.m_mlineStyles.push_back(std::move(style));
        } else if (m_g.text == "IMAGEDEF") {
            OdDbRasterImageDef def;
            while (Next() && m_g.code != 0) {
                if (m_g.code == 5)
                    def.handle = std::string(m_g.text);
                else if (m_g.code == 1)
                    def.sourceFileName = std::string(m_g.text);
                else if (m_g.code == 10)
                    def.size.x = m_g.real;
                else if (m_g.code == 20)
                    def.size.y = m_g.real;
            }
            if (!m_t.Failed())
                m_db.m_imageDefs.push_back(std::move(def));
        } else if (m_g.text == "EOF") {
            return Fail("ENDSEC expected, found EOF");
        } else {
            SkipToZero();
        }
        if (m_t.Failed() && !Recover())
            return false;
    }
    return true;
}

namespace {

// A section's name: letters, digits and underscores, a letter among them.
bool IsSectionName(std::string_view s) {
    bool letter = false;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u))
            letter = true;
        else if (!std::isdigit(u) && c != '_')
            return false;
    }
    return letter;
}

// An entity of a kind the kit reads (a name of no kind is another application's class).
bool IsEntityName(std::string_view n) {
    if (n == "DIMENSION" || n == "POLYLINE" || n == "INSERT" || n == "ACAD_PROXY_ENTITY")
        return true;
    return MakeEntity(n)->kind() != OdDbKind::kProxyEntity;
}

}  // namespace

bool tReader::Run() {
    if (!Next() && !Recover())
        return false;
    for (;;) {
        if (Is(m_g, 0, "EOF"))
            return true;
        std::string section;
        if (!Is(m_g, 0, "SECTION"))
            Fail("SECTION expected, found group " + std::to_string(m_g.code) + " \"" +
                 std::string(m_g.text.substr(0, 40)) + "\"");
        else if (Next() && ((m_g.code == 2 && IsSectionName(m_g.text)) || Fail("section name expected")))
            section = std::string(m_g.text);
        if (section.empty()) {
            // A section whose start is damaged is that of its first table, block or
            // entity; any other is passed over to the next section.
            if (!Recover())
                return false;
            if (Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF"))
                continue;
            if (Is(m_g, 0, "TABLE"))
                section = "TABLES";
            else if (Is(m_g, 0, "BLOCK"))
                section = "BLOCKS";
            else if (m_g.code == 0 && IsEntityName(m_g.text))
                section = "ENTITIES";
            if (section.empty()) {
                while (!Is(m_g, 0, "SECTION") && !Is(m_g, 0, "EOF"))
                    if (!SkipToZero() && !Recover())
                        return false;
                continue;
            }
            // The section's reading starts with that group.
            m_t.PushBack();
        }
        bool ok = true;
        if (section == "HEADER") {
            ok = Header();
        } else if (section == "TABLES") {
            ok = Tables();
        } else if (section == "BLOCKS") {
            ok = Blocks();
        } else if (section == "ENTITIES") {
            m_where = "the ENTITIES section";
            ok = Next() && Entities(nullptr, "ENDSEC");
        } else if (section == "OBJECTS") {
            ok = Objects();
        } else {
            m_where = "section " + section;
            ok = OtherSection();
        }
        if (!ok)
            return false;
        m_where = "the file";
        // A section a recovering read ended at the next one's start, or at the file's end.
        if (Is(m_g, 0, "SECTION"))
            continue;
        if (Is(m_g, 0, "EOF"))
            return true;
        // A file that stops after its last section lacks only EOF.
        if (!m_t.Next(m_g)) {
            if (!m_t.Failed())
                return true;
            if (!Recover())
                return false;
        }
        m_lastLine = m_g.line;
    }
}

// A section no kind here reads is passed over to its ENDSEC; the start of a
// section or the file's end met first is the end it lost.
bool tReader::OtherSection() {
    bool ok = SkipToZero() || Recover();
    while (ok && !Is(m_g, 0, "ENDSEC")) {
        if (Is(m_g, 0, "SECTION") || Is(m_g, 0, "EOF")) {
            Fail("ENDSEC expected, found " + std::string(m_g.text));
            return Recover();
        }
        ok = SkipToZero() || Recover();
    }
    return ok;
}

// Every kit database holds layer "0" and the line types ByBlock, ByLayer and
// Continuous, as a drawing the kit creates does; files of R12 may lack them.
void AddStandardEntries(OdDbDatabase& db) {
    auto hasName = [](const auto& records, const char* name) {
        for (const auto& r : records)
            if (strcasecmp(r.getName().c_str(), name) == 0)
                return true;
        return false;
    };
    if (!hasName(db.m_layers, "0"))
        db.m_layers.insert(db.m_layers.begin(), OdDbLayerTableRecord::Named("0"));
    for (const char* name : {"Continuous", "ByLayer", "ByBlock"})
        if (!hasName(db.m_linetypes, name))
            db.m_linetypes.insert(db.m_linetypes.begin(), OdDbLinetypeTableRecord::Named(name));
}

// Every layer an entity names has its record, spelt as the entity's layer
// is: the file may hold entities alone (as R12 allows), a table without some
// of their layers, a record a recovery passed over, or a name in another case.
void AddEntityLayers(OdDbDatabase& db) {
    const auto key = [](const std::string& name) {
        std::string k = name;
        for (char& c : k)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return k;
    };
    std::unordered_map<std::string, std::size_t> records;
    std::set<std::string> names;
    for (std::size_t i = 0; i < db.m_layers.size(); ++i) {
        records.emplace(key(db.m_layers[i].getName()), i);
        names.insert(db.m_layers[i].getName());
    }
    const auto resolve = [&](OdDbEntity& e) {
        if (e.layer().empty() || names.count(e.layer()) != 0)
            return;
        const auto [at, added] = records.emplace(key(e.layer()), db.m_layers.size());
        if (added) {
            db.m_layers.push_back(OdDbLayerTableRecord::Named(e.layer().c_str()));
            names.insert(e.layer());
        }
        else if (db.m_layers[at->second].getName() != e.layer())
            e.SetLayer(db.m_layers[at->second].getName());
    };
    for (const auto& block : db.m_blocks)
        for (const auto& e : block->newIterator()) {
            resolve(*e);
            if (const auto* insert = dynamic_cast<const OdDbBlockReference*>(e.get()))
                for (const auto& a : insert->attributeIterator())
                    resolve(*a);
        }
}

}  // namespace

std::unique_ptr<OdDbDatabase> odReadDxf(tDxfTokenizer& tokens, tDxfReadMode mode, OdError& error) {
    auto db = std::make_unique<OdDbDatabase>();
    tReader reader(tokens, *db, mode == tDxfReadMode::kRecover);
    OdDbHostAppProgressMeter* meter = odHostProgressMeter();
    if (meter != nullptr)
        meter->setLimit(tReader::ProgressSteps());
    const bool ok = reader.Run() && !tokens.Failed() && tokens.Faults() == 0;
    if (meter != nullptr) {
        reader.FinishProgress();
        meter->stop();
    }
    AddStandardEntries(*db);
    AddEntityLayers(*db);
    if (ok) {
        error = {};
        return db;
    }
    error.code = OdError::kDamagedFile;
    error.description = tokens.Error();
    if (mode == tDxfReadMode::kRecover)
        return db;
    return nullptr;
}

std::unique_ptr<OdDbDatabase> odReadDxfFile(const std::string& path, tDxfReadMode mode, OdError& error) {
    tDxfTokenizer tokens;
    if (!tokens.Open(path)) {
        error.code = OdError::kCantOpenFile;
        error.description = tokens.Error();
        return nullptr;
    }
    return odReadDxf(tokens, mode, error);
}
