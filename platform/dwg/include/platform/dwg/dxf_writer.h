#pragma once
// A drawing written as a DXF file by the DWG kit's export side: header
// values, the view, line types, layers, text styles, the dimension style,
// blocks and the entities of model space and of the blocks, ASCII or
// binary, in the groups of its version: R12 (kit version code 16); R13 (19,
// no lightweight polylines); R14 (21); R13 and R14 without line weights or
// layouts; 2000 (23), 2004 (25), 2007 (27) and 2010 (29), the last two with
// their texts in UTF-8.
// Entities are encoded as they are added; write puts the sections
// together with their handles and owners.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dwg/dxf_group_writer.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_ge.h"

// Colour index (256 by layer, 0 by block, 257 none), line type, line weight and layer of an entity.
struct OdDxfStyle {
    std::string layer = "0";
    std::string linetype = "ByLayer";
    int colorIndex = 256;
    int lineWeight = -1;  // hundredths of a millimetre; -1 by layer
};

struct OdDxfVertex {
    double x = 0, y = 0, startWidth = 0, endWidth = 0, bulge = 0;
};

// Kit text modes: horizontal 0 left, 1 centre, 2 right; vertical 0 baseline, 1 bottom, 2 middle, 3 top.
struct OdDxfText {
    OdGePoint3d position, alignment;
    double height = 1, rotation = 0, widthFactor = 1;  // rotation in radians
    int horizontal = 0, vertical = 0;
    std::string style = "Standard", text;
};

// attachment 1 top left ... 9 bottom right; contents with \P breaks.
struct OdDxfMText {
    OdGePoint3d location;
    double height = 1, rotation = 0, lineSpacing = 1;
    int attachment = 7;
    std::string style = "Standard", contents;
};

struct OdDxfAttribute {
    std::string tag, text, layer = "0";
    OdGePoint3d position;
    double height = 1;
};

struct OdDxfAttributeDefinition {
    std::string prompt, tag, text;
    OdGePoint3d position;
    double height = 1, rotation = 0;
    bool invisible = false;
};

// A hatch loop edge: 1 line (start, end), 2 circular arc, 3 elliptic arc
// (centre, radius or major axis and ratio, angles in radians, counter-clockwise).
struct OdDxfHatchEdge {
    int kind = 1;
    OdGePoint2d start, end, centre;
    OdGeVector2d majorAxis;
    double radius = 0, ratio = 1, startAngle = 0, endAngle = 0;
};

struct OdDxfHatchLoop {
    int flags = 1;  // 1 external, 16 outermost
    std::vector<OdDxfHatchEdge> edges;
};

struct OdDxfPatternLine {
    double angle = 0;  // degrees
    OdGePoint2d base;
    OdGeVector2d offset;
    std::vector<double> dashes;
};

// lines: the pattern's own definition, written turned by angle and scaled by
// scale (predefined patterns too, for readers without the pattern file).
struct OdDxfHatch {
    std::string pattern = "SOLID";
    bool solid = true;
    int patternType = 1;          // 1 predefined, 2 custom
    double scale = 1, angle = 0;  // angle in degrees
    std::vector<OdDxfPatternLine> lines;
    std::vector<OdDxfHatchLoop> loops;
};

// A dimension: kind 0 rotated, 1 aligned, 5 three-point angular, 3
// diameter, 4 radius, 6 ordinate (xAxis for an x ordinate); defPoint and
// the points 13 to 15 as DXF places them; an empty text shows the measurement.
struct OdDxfDimension {
    int kind = 1;
    bool xAxis = false;
    OdGePoint3d defPoint, textPoint, point13, point14, point15;
    double rotation = 0, textRotation = 0, leaderLength = 0;  // radians
    std::string text;
    int lineColor = -1, extensionColor = -1;  // overrides; -1 none
    bool userText = true;                     // the text at textPoint, not where the reader lays it
};

// A raster image and its definition: the definition's name in the image
// dictionary, the file, the size in pixels, the lower-left corner and the
// whole image's edges along its width (u) and height (v); clip points in
// pixel coordinates (none: unclipped).
struct OdDxfImage {
    std::string name, path;
    int width = 0, height = 0;
    OdGePoint3d origin;
    OdGeVector3d u, v;
    int display = 3;  // 1 shown, 2 shown unaligned, 4 clipped
    int brightness = 50, contrast = 50, fade = 0;
    std::vector<OdGePoint2d> clip;
};

// The Standard dimension style's settings the export gives.
struct OdDxfDimStyle {
    double dimscale = 1, dimasz = 2.5, dimexo = 0.625, dimexe = 1.25, dimtxt = 2.5, dimgap = 0.625;
    int dimdec = 2, dimadec = 0, dimclrd = 0, dimclre = 0, dimclrt = 0, dimtad = 1, dimtmove = 0;
    bool dimtofl = true;
    std::string dimtxsty = "Standard";
};

class OdDxfWriter {
public:
    // versionCode: the kit's version (16 R12, 19 R13, 21 R14, 23 2000, 25, 27, 29); binary for binary DXF.
    OdDxfWriter(int versionCode, bool binary);

    bool isR12() const { return m_r12; }
    // The $ACADVER of a kit version code.
    static const char* versionName(int versionCode);

    // Header and view.
    void setExtents(const OdGePoint3d& min, const OdGePoint3d& max);
    void setMeasurement(int measurement) { m_measurement = measurement; }
    void setPointDisplay(int mode, double size);
    void setLinetypeScale(double scale) { m_ltscale = scale; }
    void setView(const OdGePoint2d& centre, double width, double height, double twist);
    double viewTwist() const { return m_twist; }
    void setDimStyle(const OdDxfDimStyle& style) { m_dimStyle = style; }

    // Tables. A layer named "0" and the style "Standard" replace the defaults.
    void addLinetype(const std::string& name, const std::string& description, double patternLength,
                     const std::vector<double>& dashes);
    bool hasLinetype(const std::string& name) const;
    void addLayer(const std::string& name, int colorIndex, const std::string& linetype, int lineWeight,
                  bool off, bool locked);
    void addTextStyle(const std::string& name, const std::string& typeface, double height, bool bold,
                      bool italic);
    bool hasTextStyle(const std::string& name) const;

    // Blocks; 0 is model space. A name "*U" or "*D" (two characters) is
    // completed to a unique anonymous name; blockName gives the name used.
    int addBlock(const std::string& name, const OdGePoint3d& origin);
    void setBlockPath(int block, const std::string& path);
    const std::string& blockName(int block) const { return m_blocks[static_cast<std::size_t>(block)].name; }
    int findBlock(const std::string& name) const;  // -1 when absent

    // Entities appended to a block (R12 writes the kinds it lacks as the nearest it has).
    void addPoint(int block, const OdDxfStyle& s, const OdGePoint3d& p);
    void addLine(int block, const OdDxfStyle& s, const OdGePoint3d& from, const OdGePoint3d& to);
    void addCircle(int block, const OdDxfStyle& s, const OdGePoint3d& centre, double radius);
    void addArc(int block, const OdDxfStyle& s, const OdGePoint3d& centre, double radius, double startAngle,
                double endAngle);  // radians, counter-clockwise
    void addEllipse(int block, const OdDxfStyle& s, const OdGePoint3d& centre, const OdGeVector3d& majorAxis,
                    double ratio, double startAngle, double endAngle);  // ends' angles from the major axis
    // curveType 0 plain (a lightweight polyline), 5 quadratic or 6 cubic spline fit.
    void addPolyline(int block, const OdDxfStyle& s, const std::vector<OdDxfVertex>& vertices, bool closed,
                     int curveType = 0, double startWidth = 0, double endWidth = 0);
    void addSolid(int block, const OdDxfStyle& s, const OdGePoint3d corners[4]);
    void addText(int block, const OdDxfStyle& s, const OdDxfText& t);
    void addMText(int block, const OdDxfStyle& s, const OdDxfMText& t);
    void addInsert(int block, const OdDxfStyle& s, const std::string& name, const OdGePoint3d& position,
                   const OdGeVector3d& scale, double rotation, const std::vector<OdDxfAttribute>& attributes);
    void addAttributeDefinition(int block, const OdDxfStyle& s, const OdDxfAttributeDefinition& a);
    void addLeader(int block, const OdDxfStyle& s, const std::vector<OdGePoint3d>& vertices, double arrowSize,
                   int arrowColor);
    void addHatch(int block, const OdDxfStyle& s, const OdDxfHatch& h);
    void addDimension(int block, const OdDxfStyle& s, const OdDxfDimension& d);
    // An image with its own definition (R12 has none: nothing is written).
    void addImage(int block, const OdDxfStyle& s, const OdDxfImage& image);
    bool hasImageDefinition(const std::string& name) const;

    std::int64_t entityCount() const { return m_entityCount; }

    // Writes the whole file to the stream and flushes it; false when the
    // stream refused bytes. The caller owns the file and its replacing.
    bool write(std::FILE* file) const;

private:
    struct Table {
        std::string name;
        std::uint64_t handle;
        int count = 0;
        tDxfGroupWriter records;
    };
    struct ImageDefinition {
        std::string name, path;
        int width, height;
        std::uint64_t handle, reactor, image;
    };
    struct Block {
        std::string name, path;
        OdGePoint3d origin;
        std::uint64_t record = 0, begin = 0, end = 0, layout = 0;
        tDxfGroupWriter entities;
    };

    tDxfGroupWriter NewGroups() const { return tDxfGroupWriter(m_binary, m_binary && m_r12, m_unicode); }
    std::uint64_t NextHandle() const { return m_next++; }
    // The common groups of an entity: kind, handle, owner, layer, line type, colour, weight.
    tDxfGroupWriter& Begin(int block, const char* kind, const OdDxfStyle& s, const char* subclass,
                           std::uint64_t* handle = nullptr);
    void Subclass(tDxfGroupWriter& g, const char* name) const;
    void Sequence(tDxfGroupWriter& g, int block, std::uint64_t owner, const std::string& layer);
    void Vertex(tDxfGroupWriter& g, std::uint64_t owner, const OdDxfStyle& s, double x, double y,
                const OdDxfVertex* v, int flags);
    Table& TableRecord(Table& t, const char* kind, const char* subclass, const std::string& name,
                       std::uint64_t handle = 0) const;
    void WriteHeader(tDxfGroupWriter& g) const;
    void WriteTables(tDxfGroupWriter& g) const;
    void WriteBlocks(tDxfGroupWriter& g) const;
    void WriteObjects(tDxfGroupWriter& g) const;
    void WriteClasses(tDxfGroupWriter& g) const;
    void WriteImageObjects(tDxfGroupWriter& g) const;
    void WriteTable(tDxfGroupWriter& g, const Table& t, const char* subclassExtra = nullptr) const;

    int m_version;
    bool m_r12, m_binary;
    // What the version has: lightweight polylines (R14), line weights, plot
    // styles and layouts (2000), texts in UTF-8 (2007).
    bool m_lightweight, m_weights, m_unicode;
    mutable std::uint64_t m_next = 0x30;
    OdGePoint3d m_extMin{1e20, 1e20, 1e20}, m_extMax{-1e20, -1e20, -1e20};
    int m_measurement = 1, m_pdmode = 0;
    double m_pdsize = 0, m_ltscale = 1;
    OdGePoint2d m_viewCentre;
    double m_viewWidth = 1000, m_viewHeight = 1000, m_twist = 0;
    OdDxfDimStyle m_dimStyle;
    Table m_linetypes, m_layers, m_styles;
    std::vector<std::string> m_linetypeNames, m_layerNames, m_styleNames;
    std::vector<std::uint64_t> m_styleHandles;
    std::vector<Block> m_blocks;
    std::vector<ImageDefinition> m_images;
    std::uint64_t m_imageDictionary = 0, m_rasterVariables = 0;
    int m_anonymous = 0;
    std::int64_t m_entityCount = 0;
};
