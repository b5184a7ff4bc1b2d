#pragma once
// The gs protocol through which other libraries build and read drawing
// records in a CAD window: one scratch record (the prim buffer), the prim
// header of common attributes, per-kind set and get calls, adding the record
// to the drawing, and walking the drawing back with a list handle. Callers
// pass and receive world coordinates; records hold drawing units.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;
class tPrimList;

struct tPrimHeader {
    std::int32_t type = 0;
    std::int32_t identifier = 0;
    std::int16_t mark = 0;
    std::int32_t layer = 0;
    std::int32_t pen = 0;
    std::int32_t lineType = 0;
    float width = 0;
    std::int32_t fill = 0;
    std::int32_t symbol = 0;
};

class CAD_EXPORT tPrimBuffer {
public:
    explicit tPrimBuffer(tCadEngine& engine);
    ~tPrimBuffer();
    tPrimBuffer(const tPrimBuffer&) = delete;
    tPrimBuffer& operator=(const tPrimBuffer&) = delete;

    int gsSetPrimHeader(short type, long identifier, short mark, short layer, long pen, short lineType,
                        float width, long fill, short symbol);
    // The same header kept for the record a set call starts next, the
    // buffer's record left alone: a display call that starts its record at
    // once writes the header only there.
    int SetHeaderOfNext(short type, long identifier, short mark, short layer, long pen, short lineType,
                        float width, long fill, short symbol);
    int gsGetPrimHeader(short& type, long& identifier, short& mark, short& layer, long& pen, short& lineType,
                        float& width, long& fill, short& symbol);
    short gsGetPrimLayer() const { return static_cast<short>(m_header.layer); }
    void gsSetPrimLayer(short layer) { m_header.layer = layer; }

    int gsSetLine(double x1, double y1, double x2, double y2);
    int gsGetLine(double& x1, double& y1, double& x2, double& y2);
    int gsSetArc(double sx, double sy, double cx, double cy, double ex, double ey, short reverse, float ratio,
                 float rotation);
    int gsGetArc(double& sx, double& sy, double& cx, double& cy, double& ex, double& ey, short& reverse,
                 float& ratio, float& rotation);
    int gsSetFont(const char* face, long pen, float height, float width, short angle, short justification,
                  float lineSpacing, short style, short unused, short frame);
    int gsGetFont(char* face, long& pen, float& height, float& width, short& angle, short& justification,
                  float& lineSpacing, short& style, short& charset);
    int gsSetText(double x, double y, const char* text);
    int gsGetText(double& x, double& y, char* text, int size);
    int gsSetTextDefaults(short angle, unsigned char justification, float height, float width);
    int gsGetTextDefaults(short& angle, unsigned char& justification, float& height, float& width);
    int gsSetObject(const char* parent, const char* name, short group, double x, double y, float scaleX,
                    float scaleY, float angle, short state, short mark, short layer, long hatch);
    int gsGetObject(char* parent, char* name, short& group, double& x, double& y, float& scaleX,
                    float& scaleY, float& angle, short& state, short& mark, short& layer, long& hatch);
    int gsUpdateObject(const char* parent, const char* name, short group, double x, double y, float scaleX,
                       float scaleY, float angle, short state, short mark, short layer, long hatch);
    int gsGetObjectExt(char* parent, char* name, short& group, double& x, double& y, float& scaleX,
                       float& scaleY, float& angle, short& state, short& mark, short& layer, long& hatch,
                       double& minX, double& minY, double& maxX, double& maxY);
    int gsGetTextFrame(short& frame);
    int gsSetArrow(double x1, double y1, double x2, double y2, float length, float width, short blob,
                   short slash, short pen);
    int gsGetArrow(double& x1, double& y1, double& x2, double& y2, float& length, float& width, short& blob,
                   short& slash, short& pen);
    int gsSetBitmap(double x, double y, unsigned short pixelsX, unsigned short pixelsY, double width,
                    double height, const char* path);
    int gsGetBitmap(double& x, double& y, unsigned short& pixelsX, unsigned short& pixelsY, double& width,
                    double& height, char* path);
    // Dimensions: horizontal, vertical or sloping (7), angular (8) and radial (9).
    int gsSetDim(double x1, double y1, double x2, double y2, double x3, double y3, short flag1, short flag2,
                 short angle, short value1, short style, short value2, const char* text);
    int gsGetDim(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3, short& flag1,
                 short& flag2, short& angle, short& value1, short& style, short& value2, char* text);
    int gsSetAdim(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  short flag1, short flag2, short value1, short kind, short value2, const char* text);
    int gsGetAdim(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3, double& x4,
                  double& y4, short& flag1, short& flag2, short& value1, short& kind, short& value2,
                  char* text);
    int gsSetRdim(double x1, double y1, double x2, double y2, double x3, double y3, short flag1, short flag2,
                  short value1, short style, short radius, short flagB, short flagC, const char* text);
    int gsGetRdim(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3, short& flag1,
                  short& flag2, short& value1, short& style, short& radius, short& flagB, short& flagC,
                  char* text);
    // The drawing's default dimension style, 0 or 1.
    int gsGetDimDefStyle(short& style);
    int gsSetDimDefStyle(short style);

    int gsSetDataItem(double x, double y, short kind, short flag, long value, const char* text);
    int gsGetDataItem(double& x, double& y, short& kind, short& flag, long& value, char* text);
    int gsSetPolylineheader(short spline, short closed, long first, long second, float width, double carried);
    int gsSetPolyvertex(double x, double y, float startWidth, float endWidth, float third, short flags);
    // Plain vertices of x, y pairs, added in order as gsSetPolyvertex adds
    // each; -9 when the buffer had no room for them all.
    int gsSetPolyvertices(short count, const double* points);
    int gsSetPolyvertexByIndex(double x, double y, long index, float startWidth, float endWidth, float third,
                               short flags);
    int gsGetPolylineheader(short& spline, short& closed, long& first, long& second, float& width,
                            double& carried, short& count);
    int gsGetPolyvertex(short index, double& x, double& y, float& startWidth, float& endWidth, float& third,
                        short& kind);
    int gsGetEffectiveVertexCount() const;

    int gsAddPrim();
    int gsStartPat(const char* name);
    void gsStartGroup(char* name);
    void gsClearWorkSpace();

    // Reading back.
    long gsGetListHandle(short kind, short layer, short visibleOnly, double x1, double y1, double x2,
                         double y2, short areaMode, short selectedOnly);
    int gsGetNextPrim(long handle);
    int gsUpdateCurrentPrim(long handle);
    int gsFreeListHandle(long handle);
    int gsGetPrimByID(long identifier);
    int gsCountPrim(short type);
    // Selects the record of an identifier through the command GISSELECTBYID and
    // loads the record it found; the command's result (-1: nothing found).
    int gsSelectById(long identifier);
    // Recounts the selected element records: those of a kind (0 all; above 48
    // counts as 48, negative as 1), with the extents of all selected records
    // as world lengths (zero when none is selected).
    int gsCountSelected(short kind, double& minX, double& minY, double& maxX, double& maxY);
    // The element of a kind (0 any) nearest to a point within a tenth of the
    // view's width: its type, loaded into the buffer; -1 when none.
    int gsNearestPrim(short kind, double x, double y);
    int gsNearestPrimDistance(short kind, double x, double y, double& distance);
    // The same search (point in drawing units) leaving the buffer and the
    // current font alone: the element's type and its object and record, -1 when none.
    int FindNearestElement(short kind, double x, double y, double& distance, std::uint8_t*& object,
                           std::uint8_t*& element);
    // The object and record found last.
    void gsFoundPointers(char*& object, char*& record) {
        object = reinterpret_cast<char*>(m_foundObject);
        record = reinterpret_cast<char*>(m_foundRecord);
    }
    // Writes the buffer over the record given (from gsFoundPointers); 0 when
    // either pointer is null, -7 another kind, -8 another length.
    int gsUpdateCurrentPrim(char* object, char* record);

    const std::uint8_t* PrimBuffer() const { return m_buffer.data(); }
    // Forgets the list handle and the records found: the drawing they point into is gone.
    void ForgetDrawingPointers();
    // Copies a record (by its own length) into the buffer, as a read does.
    void LoadElement(const std::uint8_t* record, int layer);
    // The plot copy: this header, and this record (by its own length, at most
    // the maximum object size), handed to another window's buffer.
    void CopyHeaderTo(tPrimBuffer& other) const { other.m_header = m_header; }
    void CopyRecordTo(tPrimBuffer& other) const;
    // Sets the current font definition's justification, angle, height and
    // width, and its frame byte unless frame is negative.
    void SetFontShape(short justification, short angle, float height, float width, int frame);

private:
    std::uint8_t* Start(int type, std::int32_t length);
    std::uint8_t* StartLine();
    void PutLineHeader(std::uint8_t* b);
    void ApplyHeader();
    int Type() const;
    void WorldPoint(double& x, double& y) const;
    // Writes vertex index of the polyline in the buffer, a world point made a drawing point.
    void PutVertex(long index, double x, double y, float startWidth, float endWidth, float third,
                   short flags);
    // The same for a point already in drawing units.
    void PutDrawingVertex(long index, double x, double y, float startWidth, float endWidth, float third,
                          short flags);
    void DrawingPoint(double& x, double& y) const;
    double WorldLength(double v) const;
    double DrawingLength(double v) const;
    // Writes the buffer over a record of the drawing: 0, -7 another kind, -8 another length.
    int StoreElement(std::uint8_t* target);
    // The text default of the drawing's dimension defaults (dimension texts take its font).
    std::uint8_t* DimensionFont() const;
    static constexpr std::int32_t kDimensionFontOffset = 66;
    // Starts a dimension of a type: its points (world) and its text.
    std::uint8_t* StartDimension(int type, const double* points, int count, const char* text);
    // Reads a dimension's points back to world units; false when the buffer holds another kind.
    bool DimensionPoints(int type, double* points, int count) const;

    tCadEngine& m_engine;
    std::vector<std::uint8_t> m_buffer;
    tPrimHeader m_header;
    std::uint8_t m_font[86] = {};  // the current font definition (text-default layout)
    std::unique_ptr<tPrimList> m_list;
    std::int64_t m_listId = 0;
    std::int64_t m_nextListId = 1;
    std::uint8_t* m_foundObject = nullptr;
    std::uint8_t* m_foundRecord = nullptr;
};
