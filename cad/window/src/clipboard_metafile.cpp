// A Windows metafile picture from the clipboard turned into lines, arcs and
// texts: the records are played on a small model of the display context
// (mapping, current position, pen, font, text colour and alignment), and the
// drawing records become elements through the window's immediate adds.
#include <cmath>
#include <cstring>
#include <optional>
#include <variant>

#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/render/pen_matching.h"
#include "cad/store/element_records.h"
#include "cad/store/line_type_table.h"
#include "cad/style/text_attributes.h"
#include "cad/window/cad_window.h"
#include "cad/window/clipboard_commands.h"
#include "platform/gdi/gdi_defs.h"

namespace {

// Turns the bytes of a Windows metafile into drawing elements in two steps. cadReadMetafilePicture
// decodes the records and settles the mapping mode and frame; cadConvertMetafile then plays the
// records in order through one tConverter, whose context carries mapping, position, pen, font and
// object table from one record to the next. Coordinates go from logical units to device pixels,
// are shifted by the paste offset and pass through the viewport into drawing units. Record order
// matters, since a drawing record uses whatever state the earlier ones left.
constexpr int kMmText = 1, kMmLoMetric = 2, kMmHiMetric = 3, kMmLoEnglish = 4, kMmHiEnglish = 5, kMmTwips = 6,
              kMmIsotropic = 7, kMmAnisotropic = 8;
// The display as the information context reports it: pixels per millimetre.
constexpr double kDisplayPixelsPerMm = 96.0 / 25.4;
// These are bit groups, not single flags: centre (6) contains the bit of right (2), and baseline
// (24) contains the bit of bottom (8). Horizontal alignment must therefore be masked with 6 and
// compared as a whole value.
constexpr int kTaRight = 2, kTaCentre = 6, kTaBottom = 8, kTaBaseline = 24;
constexpr std::int32_t kTextFactorOffset = 105;

// Stands in for brushes, palettes, regions and anything else that is not used for drawing here.
// Such objects still need a slot, because records name objects by their position in the table.
struct tOtherObject {};
using tGdiObject = std::variant<tOtherObject, tWmfPen, tWmfFont>;

// The state the records set and later records read.
struct tContext {
    int mapMode = kMmText;
    // Origins of 0 and extents of 1 map a logical unit to one pixel until a record or the
    // picture's frame changes them.
    double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    int currentX = 0, currentY = 0;
    tWmfPen pen;    // the stock black pen until one is selected
    tWmfFont font;  // the system font until one is selected
    std::uint32_t textColour = 0;
    int textAlign = 0;
    // The position in this table is the object's number in the metafile. An empty optional marks a
    // deleted object whose slot may be taken again.
    std::vector<std::optional<tGdiObject>> objects;

    // Logical units per device pixel of the fixed mapping modes; y runs up in them.
    double FixedScale() const {
        // In low metric a unit is 0.1 mm, about 0.378 pixels, so 100 units come to about 37.8
        // pixels; 1440 twips come to 96. The result 0 tells ToDevice that the mode has no fixed
        // scale.
        switch (mapMode) {
            case kMmLoMetric:
                return 0.1 * kDisplayPixelsPerMm;
            case kMmHiMetric:
                return 0.01 * kDisplayPixelsPerMm;
            case kMmLoEnglish:
                return 0.254 * kDisplayPixelsPerMm;
            case kMmHiEnglish:
                return 0.0254 * kDisplayPixelsPerMm;
            case kMmTwips:
                return 25.4 / 1440 * kDisplayPixelsPerMm;
            default:
                return 0;
        }
    }
    void ToDevice(double x, double y, double& dx, double& dy) const {
        if (mapMode == kMmIsotropic || mapMode == kMmAnisotropic) {
            // With a window extent of 1000 and a viewport extent of 96, x = 500 lands 48 pixels
            // from the viewport origin. A zero window extent takes the factor 1 instead of
            // dividing by zero.
            const double sx = windowExtX != 0 ? viewportExtX / windowExtX : 1;
            const double sy = windowExtY != 0 ? viewportExtY / windowExtY : 1;
            dx = (x - windowOrgX) * sx + viewportOrgX;
            dy = (y - windowOrgY) * sy + viewportOrgY;
        } else if (const double f = FixedScale(); f != 0) {
            dx = (x - windowOrgX) * f + viewportOrgX;
            // Negated because y grows upwards in the fixed modes but downwards on the device.
            dy = -(y - windowOrgY) * f + viewportOrgY;
        } else {
            dx = x - windowOrgX + viewportOrgX;
            dy = y - windowOrgY + viewportOrgY;
        }
    }
    // A length along x in device pixels.
    double LengthToDevice(double length) const {
        // Mapping two points and subtracting cancels the origins, leaving the scale alone. The
        // absolute value keeps the length positive when an extent is negative and mirrors the
        // picture.
        double x0, y0, x1, y1;
        ToDevice(0, 0, x0, y0);
        ToDevice(length, 0, x1, y1);
        return std::fabs(x1 - x0);
    }
    void AddObject(tGdiObject object) {
        // The lowest free slot is filled first, as Windows does when it plays a metafile. With
        // objects 0, 1 and 2 and number 1 deleted, the next one created becomes 1; appending it
        // instead would make later selections pick the wrong object.
        for (auto& slot : objects)
            if (!slot) {
                slot = std::move(object);
                return;
            }
        objects.emplace_back(std::move(object));
    }
};

// The picture's extents chosen as the viewport extent (hundredths of a millimetre, or an aspect ratio).
void SetPictureMapping(tContext& dc, const tMetafilePicture& picture) {
    dc.mapMode = picture.mapMode;
    if (picture.mapMode != kMmIsotropic && picture.mapMode != kMmAnisotropic)
        return;
    // A positive extent is a real size: 2540 hundredths of a millimetre are 25.4 mm, which gives
    // 96 pixels. An extent of 0 leaves the viewport as it was.
    if (picture.xExt > 0) {
        dc.viewportExtX = kDisplayPixelsPerMm * picture.xExt / 100;
        dc.viewportExtY = kDisplayPixelsPerMm * picture.yExt / 100;
    } else if (picture.xExt < 0 && picture.yExt != 0) {
        // A negative extent carries only a ratio. The smaller of the two factors fits that ratio
        // inside the present viewport extents, so neither side grows.
        const double rx = -static_cast<double>(picture.xExt),
                     ry = std::fabs(static_cast<double>(picture.yExt));
        const double scale = std::min(dc.viewportExtX / rx, dc.viewportExtY / ry);
        dc.viewportExtX = rx * scale;
        dc.viewportExtY = ry * scale;
    }
}

class tConverter {
public:
    tConverter(tCadEngine& engine, CCadWindow& window, int offsetX, int offsetY)
        : m_engine(engine), m_window(window), m_offsetX(offsetX), m_offsetY(offsetY) {}

    int count = 0;
    // Set once a text record has been decoded. cadPaste reads it to decide whether the clipboard's
    // plain text must be pasted as well.
    bool textMet = false;
    // Public so that cadConvertMetafile can set the picture's mapping before the first record is
    // played.
    tContext dc;

    void Play(const tWmfRecord& r) {
        switch (r.function) {
            case kWmfSetWindowOrg:
                // Metafile records store their parameters in reverse order of the drawing call, so
                // y comes before x here and in the other records that carry coordinates.
                dc.windowOrgY = r.Param(0), dc.windowOrgX = r.Param(1);
                break;
            case kWmfSetWindowExt:
                dc.windowExtY = r.Param(0), dc.windowExtX = r.Param(1);
                break;
            case kWmfLineTo:
                // The line starts at the current position, so it has to be drawn before that
                // position moves to the line's end.
                Line(dc.currentX, dc.currentY, r.Param(1), r.Param(0), false);
                dc.currentX = r.Param(1), dc.currentY = r.Param(0);
                break;
            case kWmfPolyline:
            case kWmfPolygon:
                Polyline(r);
                break;
            case kWmfEllipse:
                Ellipse(r);
                break;
            case kWmfArc:
                Arc(r);
                break;
            case kWmfTextOut:
                Text(r);
                break;
            // These records add no element and change no state. The mapping mode thus stays the
            // one chosen from the picture, whatever the records ask for.
            case kWmfSetMapMode:
            case kWmfSaveDc:
            case kWmfRestoreDc:
            case kWmfInvertRegion:
            case kWmfPaintRegion:
            case kWmfSelectClipRegion:
            case kWmfOffsetClipRgn:
            case kWmfFillRegion:
            case kWmfFloodFill:
            case kWmfRectangle:
            case kWmfSetPixel:
            case kWmfFrameRegion:
            case kWmfRoundRect:
            case kWmfPatBlt:
            case kWmfEscape:
            case kWmfPie:
            case kWmfBitBlt:
            case kWmfStretchBlt:
                break;
            default:
                SetState(r);
                break;
        }
    }

private:
    // The records that only set the context's state.
    void SetState(const tWmfRecord& r) {
        switch (r.function) {
            case kWmfMoveTo:
                dc.currentX = r.Param(1), dc.currentY = r.Param(0);
                break;
            case kWmfSetViewportOrg:
                dc.viewportOrgY = r.Param(0), dc.viewportOrgX = r.Param(1);
                break;
            case kWmfSetViewportExt:
                dc.viewportExtY = r.Param(0), dc.viewportExtX = r.Param(1);
                break;
            case kWmfOffsetWindowOrg:
                dc.windowOrgY += r.Param(0), dc.windowOrgX += r.Param(1);
                break;
            case kWmfOffsetViewportOrg:
                dc.viewportOrgY += r.Param(0), dc.viewportOrgX += r.Param(1);
                break;
            case kWmfScaleWindowExt:
                Scale(dc.windowExtX, dc.windowExtY, r);
                break;
            case kWmfScaleViewportExt:
                Scale(dc.viewportExtX, dc.viewportExtY, r);
                break;
            case kWmfSetTextColor:
                // The colour arrives as two 16-bit words, low word first. Without the casts to
                // unsigned, a low word such as 0x80FF would be sign-extended and set all the upper
                // bits.
                dc.textColour = static_cast<std::uint16_t>(r.Param(0)) |
                                static_cast<std::uint32_t>(static_cast<std::uint16_t>(r.Param(1))) << 16;
                break;
            case kWmfSetTextAlign:
                dc.textAlign = static_cast<std::uint16_t>(r.Param(0));
                break;
            case kWmfCreatePenIndirect: {
                tWmfPen pen;
                // A pen that cannot be read still takes a slot, otherwise every later object would
                // get a number one too low.
                if (cadWmfPen(r, pen))
                    dc.AddObject(pen);
                else
                    dc.AddObject(tOtherObject{});
                break;
            }
            case kWmfCreateFontIndirect: {
                tWmfFont font;
                if (cadWmfFont(r, font))
                    dc.AddObject(font);
                else
                    dc.AddObject(tOtherObject{});
                break;
            }
            case kWmfCreateBrushIndirect:
            case 0x00F7:  // palette
            case 0x01F9:  // pattern brush
            case 0x0142:  // DIB pattern brush
            case 0x06FF:  // region
                dc.AddObject(tOtherObject{});
                break;
            case kWmfSelectObject: {
                const int index = r.Param(0);
                // An index outside the table or an empty slot leaves the current pen and font
                // alone. Selecting copies the object into the context, so deleting it afterwards
                // does not affect what is drawn next.
                if (index >= 0 && static_cast<std::size_t>(index) < dc.objects.size() && dc.objects[index]) {
                    if (const auto* pen = std::get_if<tWmfPen>(&*dc.objects[index]))
                        dc.pen = *pen;
                    else if (const auto* font = std::get_if<tWmfFont>(&*dc.objects[index]))
                        dc.font = *font;
                }
                break;
            }
            case kWmfDeleteObject: {
                const int index = r.Param(0);
                // The slot is emptied rather than erased from the vector, which would renumber the
                // objects behind it.
                if (index >= 0 && static_cast<std::size_t>(index) < dc.objects.size())
                    dc.objects[index].reset();
                break;
            }
            default:
                break;
        }
    }
    static void Scale(double& x, double& y, const tWmfRecord& r) {
        // yDenom, yNum, xDenom, xNum
        if (r.Param(0) != 0 && r.Param(2) != 0) {
            // Numerator 1 over denominator 2 halves the extent, and as the extents are doubles an
            // odd one keeps its half. A zero in either denominator makes the whole record void,
            // for both axes.
            y = y * r.Param(1) / r.Param(0);
            x = x * r.Param(3) / r.Param(2);
        }
    }

    void ToDrawing(double lx, double ly, double& x, double& y) const {
        double dx, dy;
        dc.ToDevice(lx, ly, dx, dy);
        // The offset is the paste position in screen pixels, so it must be added before the
        // viewport turns pixels into drawing units.
        m_engine.GetViewPort().ScreenToDrawingD(dx + m_offsetX, dy + m_offsetY, x, y);
    }
    int Pen() const { return cadNearestPen(m_engine.GetLayerTable(), dc.pen.colour); }

    void Line(int x1, int y1, int x2, int y2, bool checkLineType) {
        double ax, ay, bx, by;
        ToDrawing(x1, y1, ax, ay);
        ToDrawing(x2, y2, bx, by);
        // Windows pen styles start at 0 for solid while line types start at 1, so a solid pen
        // gives line type 1.
        int lineType = dc.pen.style + 1;
        if (checkLineType && dc.pen.style > cadLineTypes().GetCount())
            lineType = 1;
        m_window.gsAddLine(ax, ay, bx, by, Pen(), lineType, dc.LengthToDevice(dc.pen.width), 0);
        ++count;
    }
    void Polyline(const tWmfRecord& r) {
        std::vector<std::pair<int, int>> points;
        if (!cadWmfPoints(r, points))
            return;
        // Starting at the second point means that a single point draws nothing. Equal neighbours
        // are skipped so that no line of zero length is added.
        for (std::size_t i = 1; i < points.size(); ++i)
            if (points[i] != points[i - 1])
                Line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, true);
    }
    // Centre, radius and ratio of the box (left, top, right, bottom) in drawing units.
    bool Box(int left, int top, int right, int bottom, double& cx, double& cy, double& r,
             double& ratio) const {
        // The corners are converted before anything is measured, so a mirrored or upward mapping
        // needs no special case. A box 40 wide and 20 high in drawing units gives radius 20 and
        // ratio 2: the radius runs along x, and the ratio is width over height.
        double x1, y1, x2, y2;
        ToDrawing(left, top, x1, y1);
        ToDrawing(right, bottom, x2, y2);
        cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        r = std::fabs(x2 - x1) / 2;
        if (y2 == y1 || r == 0)
            return false;  // a box without height or width draws nothing
        ratio = std::fabs((x2 - x1) / (y2 - y1));
        return true;
    }
    void Ellipse(const tWmfRecord& r) {
        double cx, cy, radius, ratio;
        if (!Box(r.Param(3), r.Param(2), r.Param(1), r.Param(0), cx, cy, radius, ratio))
            return;
        // Start and end are the same point, the rightmost one, which makes the arc a full turn.
        m_window.gsAddArc(cx + radius, cy, cx, cy, cx + radius, cy, 0, dc.pen.style + 1, Pen(),
                          dc.LengthToDevice(dc.pen.width), 0, ratio, 0);
        ++count;
    }
    void Arc(const tWmfRecord& r) {
        double cx, cy, radius, ratio;
        if (!Box(r.Param(7), r.Param(6), r.Param(5), r.Param(4), cx, cy, radius, ratio))
            return;
        double sx, sy, ex, ey;
        ToDrawing(r.Param(3), r.Param(2), sx, sy);
        ToDrawing(r.Param(1), r.Param(0), ex, ey);
        // The record's start and end points only give directions from the centre and need not lie
        // on the curve. The call below places points on it from these angles: with radius 20 and
        // ratio 2, an angle of 90 degrees gives a point 10 above the centre.
        const double a1 = std::atan2(sy - cy, sx - cx), a2 = std::atan2(ey - cy, ex - cx);
        m_window.gsAddArc(cx + radius * std::cos(a1), cy + radius * std::sin(a1) / ratio, cx, cy,
                          cx + radius * std::cos(a2), cy + radius * std::sin(a2) / ratio, 0, dc.pen.style + 1,
                          Pen(), dc.LengthToDevice(dc.pen.width), 0, ratio, 0);
        ++count;
    }
    void Text(const tWmfRecord& r) {
        std::string text;
        int lx = 0, ly = 0;
        if (!cadWmfTextOut(r, text, lx, ly))
            return;  // a count beyond the record: nothing is read past it
        textMet = true;
        double x, y;
        ToDrawing(lx, ly, x, y);
        // t points into the text prototype. Everything written through it has to be in place
        // before gsAddText, which takes no arguments and adds the element from that prototype.
        std::uint8_t* t = cadFillTextPrototype(m_engine, x, y, text.c_str());
        LOGFONT font;
        font.lfHeight = dc.font.height;
        font.lfWidth = dc.font.width;
        font.lfEscapement = dc.font.escapement;
        font.lfOrientation = dc.font.orientation;
        font.lfWeight = dc.font.weight;
        font.lfItalic = dc.font.italic;
        font.lfUnderline = dc.font.underline;
        font.lfStrikeOut = dc.font.strikeOut;
        font.lfCharSet = dc.font.charSet;
        font.lfPitchAndFamily = dc.font.pitchAndFamily;
        std::strncpy(font.lfFaceName, dc.font.face.c_str(), LF_FACESIZE - 1);
        cadLogFontToTextDefault(font, t + TextLayout::kDefaults);  // the text default's fields from its offset 0
        // The font conversion has just written width and height into the prototype. They are read
        // back, converted from pixels to drawing units and stored again in the same fields.
        double w = 0, h = 0;
        m_engine.GetViewPort().PixelDeltaToDrawing(cadGet<float>(t, TextLayout::kWidth),
                                                   cadGet<float>(t, TextLayout::kHeight), w, h);
        cadPut(t, TextLayout::kWidth, static_cast<float>(w / 10000));
        cadPut(t, TextLayout::kHeight, static_cast<float>(h / 10000));
        cadPut(t, TextLayout::kPen,
               static_cast<std::int32_t>(cadNearestPen(m_engine.GetLayerTable(), dc.textColour)));
        // Baseline and bottom alignment are treated alike.
        const bool bottom = (dc.textAlign & kTaBaseline) != 0 || (dc.textAlign & kTaBottom) != 0;
        const int horizontal = dc.textAlign & kTaCentre;
        // Left, centre and right start from 11, 14 and 17, and text aligned at the top adds 2.
        // Centred baseline text gets 14, right-aligned top text 19.
        const int base = horizontal == kTaCentre ? 14 : horizontal == kTaRight ? 17 : 11;
        t[TextLayout::kLorg] = static_cast<std::uint8_t>(base + (bottom ? 0 : 2));
        cadPut(t, kTextFactorOffset, 1.0f);
        m_window.gsAddText();
        ++count;
    }

    tCadEngine& m_engine;
    CCadWindow& m_window;
    int m_offsetX, m_offsetY;
};

}  // namespace

bool cadReadMetafilePicture(const std::string& bytes, tMetafilePicture& picture) {
    // Clears what an earlier call left in the picture, so mode and extents start from their
    // defaults even when the read fails.
    picture = tMetafilePicture();
    if (cadReadWmf(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), picture.wmf) !=
        tWmfReadResult::ok)
        return false;
    const tWmfPicture& w = picture.wmf;
    if (w.placeable && w.unitsPerInch > 0) {
        // The frame in hundredths of a millimetre.
        picture.mapMode = kMmAnisotropic;
        // A frame 2880 units wide at 1440 units per inch is 2 inches, which gives 5080. The
        // absolute value accepts frames whose corners are swapped.
        picture.xExt = static_cast<int>(std::lround(std::abs(w.right - w.left) * 2540.0 / w.unitsPerInch));
        picture.yExt = static_cast<int>(std::lround(std::abs(w.bottom - w.top) * 2540.0 / w.unitsPerInch));
    } else {
        picture.mapMode = kMmText;  // without a frame a logical unit is a pixel
    }
    return true;
}

int cadConvertMetafile(tCadEngine& engine, const tMetafilePicture& picture, int offsetX, int offsetY,
                       bool& textMet) {
    // Set before the first return, so the caller can read it even when there is no window and the
    // result is -1.
    textMet = false;
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr)
        return -1;
    tConverter converter(engine, *window, offsetX, offsetY);
    // Must come before the records are played: they set origins and extents on top of this
    // mapping, and each drawing record converts its coordinates at once.
    SetPictureMapping(converter.dc, picture);
    for (const tWmfRecord& record : picture.wmf.records)
        converter.Play(record);
    textMet = converter.textMet;
    return converter.count;
}
