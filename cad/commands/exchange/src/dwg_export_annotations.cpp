// Texts, data items and block inserts of the export.

#include <cmath>
#include <cstring>
#include <string>

#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_export_conversions.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/text_default.h"
#include "cad/store/virtual_drawing.h"
#include "dwg_export_context.h"
#include "dwg_export_parts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Data items whose text contains this are skipped both as attribute definitions and as insert
// attributes. The match is by substring, so text around it does not save an item.
constexpr const char* kPlaceholder = "PlaceHolder to give empty block some body";

// Splits a justification code into a column and a row (1 bottom, 2 middle, 3 top). Codes 11 to 19
// repeat 1 to 9: 16 gives 5 / 3 = 1 and 5 % 3 + 1 = 3, centre top. Code 0 is centre bottom, and 10
// or a code out of range keeps the left bottom set first.
void TextModes(int code, int& horizontal, int& vertical) {
    horizontal = 0;
    vertical = 1;
    if (code == 0) {
        horizontal = 1;
        return;
    }
    if (code < 1 || code > 19 || code == 10)
        return;
    const int column = (code > 10 ? code - 11 : code - 1) / 3;  // 0 left, 1 centre, 2 right
    horizontal = column;
    vertical = (code > 10 ? code - 11 : code - 1) % 3 + 1;
}

// The text default's size and angle (tenths of a degree), for attribute heights and rotations.
double DefaultSize(tDrawingDocument& engine) {
    return cadGet<float>(engine.GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight);
}
double DefaultAngle(tDrawingDocument& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetTextDefault(), TextDefaultLayout::kAngle);
}

// Lines of a text (breaks written as backslash N) and the longest, every
// line after the first counting the two characters of its break.
int TextLineCount(const std::string& text, std::size_t& longest) {
    int lines = 1;
    std::size_t start = 0;
    longest = 0;
    // Testing i + 1 against the size, not i against size - 1, keeps an empty text from wrapping
    // the unsigned value; it yields one line of length 0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\\' && (text[i + 1] == 'N' || text[i + 1] == 'n')) {
            longest = std::max(longest, i - start);
            start = i;  // the break counts in the next line
            ++lines;
            ++i;
        }
    longest = std::max(longest, text.size() - start);
    return lines;
}

// The background and outline of a framed text: a box of the text's lines
// about its justification point, turned with the text.
void TextFrame(tDwgExportContext& c, const OdDxfStyle& s, const OdGePoint3d& p, double angle, double height,
               const std::string& text, int horizontal, int vertical, int kind) {
    std::size_t longest = 0;
    const int lines = TextLineCount(text, longest);
    // Width and height are estimates from the character count, not font metrics: 10 characters on
    // 2 lines at height 2 give a box of 18 by 6.8.
    const double w = static_cast<double>(longest) * 0.9 * height, t = lines * 1.7 * height;
    const double x0 = p.x - (horizontal == 1 ? w / 2 : horizontal == 2 ? w : 0);
    const double y0 = p.y - (vertical == 2 ? t / 2 : vertical == 3 ? t : 0);
    const double cs = std::cos(angle), sn = std::sin(angle);
    auto turned = [&](double x, double y) {
        return OdGePoint3d{p.x + cs * (x - p.x) - sn * (y - p.y), p.y + sn * (x - p.x) + cs * (y - p.y), 0};
    };
    // The corners run in the zigzag order a DXF solid expects, the last two swapped against a walk
    // round the box. The outline below therefore visits them as 0, 1, 3, 2, 0.
    const OdGePoint3d corners[4] = {turned(x0, y0), turned(x0, y0 + t), turned(x0 + w, y0),
                                    turned(x0 + w, y0 + t)};
    if (kind == 1 || kind == 3) {
        // No colour of its own: by block a reader would fill the box over the text.
        OdDxfStyle background;
        background.layer = "0";
        background.colorIndex = 257;
        c.writer.addSolid(c.block, background, corners);
    }
    if (kind == 2 || kind == 3) {
        OdDxfStyle line = s;
        line.linetype = cadLineTypeNameForDwg(1);
        line.lineWeight = 0;
        const OdGePoint3d outline[5] = {corners[0], corners[1], corners[3], corners[2], corners[0]};
        for (int i = 0; i < 4; ++i)
            c.writer.addLine(c.block, line, outline[i], outline[i + 1]);
    }
}

}  // namespace

// Writes a text without breaks as a single-line text and one with breaks as an MText. Both share
// the style, height and justification worked out first, and a frame goes to the block before the
// text does.
void cadExportText(tDwgExportContext& c, const std::uint8_t* e) {
    using T = TextLayout;
    const OdDxfStyle s = c.Style(cadGet<std::int32_t>(e, T::kPen), 1, 0);
    const OdGePoint3d p = c.World(cadGet<double>(e, T::kX), cadGet<double>(e, T::kY));
    // The record holds tenths of a degree: 450 becomes 45 degrees, about 0.785 radians.
    const double a = cadGet<std::int16_t>(e, T::kAngle) * 0.1 * kPi / 180;
    // The lower limit keeps the width ratio on the next line finite when the record's height is
    // zero.
    const double h = std::max(static_cast<double>(cadGet<float>(e, T::kHeight)), 0.001);
    const double r = cadGet<float>(e, T::kWidth) / h;
    // The wrapper takes a mutable pointer into the record, but only its bold and italic queries
    // are used here, so the element stays const in effect.
    const tTextDefault style(const_cast<std::uint8_t*>(e) + T::kDefaults);
    const std::string font = cadDwgFontName(cadTextField(e, T::kFont));
    // The style name carries weight and slant, so one font can have up to four styles. The text
    // refers to its style by this name, which must stay the one passed to addTextStyle.
    std::string name = font;
    if (style.IsBold())
        name += " Bold";
    if (style.IsItalic())
        name += " Italic";
    c.writer.addTextStyle(name, font, 0, style.IsBold() != 0, style.IsItalic() != 0);
    std::string text = cadTextField(e, T::kText);
    std::string copy;
    // Real newlines become backslash N, so that one search finds them together with breaks typed
    // that way. When none is found, the copy equals the original text.
    for (char ch : text)
        copy += ch == '\n' ? std::string("\\N") : std::string(1, ch);
    const int lorg = e[T::kLorg];
    int horizontal, vertical;
    TextModes(lorg, horizontal, vertical);
    const double height = cadTextHeightToDwg(c.engine, h);
    const int frame = e[T::kDefaults + TextDefaultLayout::kFrame];
    if (frame >= 1 && frame <= 3)
        TextFrame(c, s, p, a, height, copy, horizontal, vertical, frame);
    if (copy.find("\\N") == std::string::npos) {
        OdDxfText t;
        t.position = p;
        if (lorg == 0) {
            // The decimal point stands on the position.
            const std::size_t dot = text.find('.');
            const double k = dot == std::string::npos ? 0 : static_cast<double>(dot);
            const double n = text.empty() ? 1 : static_cast<double>(text.size());
            const double w = std::fabs(r) <= 1e-12 ? 0.75 : r;
            // The text is centred on its point, so it moves along its direction by half its length
            // less the characters before the dot. For "12.345" at height 2 and ratio 0.75 that is
            // 6 * 2 * (0.5 - 2/6) * 0.75 = 1.5. Without a dot k is 0 and the text starts at the
            // position. An empty text counts as one character to avoid dividing by zero.
            const double shift = n * height * (0.5 - k / n) * w;
            t.position = {p.x + shift * std::cos(a), p.y + shift * std::sin(a), 0};
            OdDxfStyle mark = s;
            mark.linetype = cadLineTypeNameForDwg(1);
            mark.lineWeight = 0;
            c.writer.addPoint(c.block, mark, p);
        }
        // Has to follow the decimal point shift: the vertical mode is never 0 here, and DXF places
        // such justified text by its alignment point.
        t.alignment = t.position;
        t.rotation = c.twist + a;
        t.height = height;
        // A width of half the height is the normal factor 1; a ratio of practically zero also
        // falls back to 1 instead of collapsing the text.
        t.widthFactor = std::fabs(r) <= 1e-12 ? 1 : 2 * r;
        t.horizontal = horizontal;
        t.vertical = vertical;
        t.style = name;
        t.text = text;
        c.writer.addText(c.block, s, t);
        return;
    }
    OdDxfMText m;
    m.location = p;
    m.height = height;
    const float spacing = cadGet<float>(e, T::kDefaults + TextDefaultLayout::kSpacing);
    m.lineSpacing = spacing > 0 ? spacing : 1;
    if (cadGet<std::int16_t>(e, T::kAngle) != 0)
        m.rotation = c.twist + a;
    // Attachment from the modes: rows top, middle, bottom; columns left, centre, right.
    const int row = vertical == 3 ? 0 : vertical == 2 ? 1 : 2;
    // Gives 1 to 9, row by row from the top left. Justification 5 is row 1, column 1, so 5 (middle
    // centre); justification 1 is row 2, column 0, so 7 (bottom left).
    m.attachment = row * 3 + horizontal + 1;
    m.style = name;
    // MText breaks its paragraphs at backslash P. Both marks are two characters long, so the
    // search can resume at + 2.
    for (std::size_t at = copy.find("\\N"); at != std::string::npos; at = copy.find("\\N", at + 2))
        copy.replace(at, 2, "\\P");
    m.contents = copy;
    c.writer.addMText(c.block, s, m);
}

// Writes a data item as an attribute definition, cutting its text as prompt:tag=value.
// "Width:W=10" gives prompt "Width", tag "W" and value "10". Height and rotation come from the
// drawing's text default, not from the item.
void cadExportDataItem(tDwgExportContext& c, const std::uint8_t* e) {
    using D = DataItemLayout;
    const std::string text = cadTextField(e, D::kText);
    const int flags = cadGet<std::int16_t>(e, D::kItemFlags);
    // The low five bits are the item's kind; only kinds 0 and 2 get past the next test.
    const int kind = flags & 31;
    if (text.find(kPlaceholder) != std::string::npos || kind == 1 || kind >= 3)
        return;
    OdDxfAttributeDefinition a;
    const std::size_t colon = text.find(':'), equals = text.find('=');
    a.prompt = colon == std::string::npos ? "" : text.substr(0, colon);
    a.text = equals == std::string::npos ? "" : text.substr(equals + 1);
    // A colon after the equals sign belongs to the value, so the tag then starts at 0: "T=a:b" has
    // tag "T" and value "a:b". Without an equals sign the tag runs to the end and the value is
    // empty.
    const std::size_t tagStart =
        colon == std::string::npos || (equals != std::string::npos && colon > equals) ? 0 : colon + 1;
    a.tag = text.substr(tagStart, equals == std::string::npos ? std::string::npos : equals - tagStart);
    // A tag holds no blanks.
    for (char& ch : a.tag)
        if (ch == ' ')
            ch = '_';
    if (a.tag.empty())
        a.tag = "TAG";
    // Bit 32 set means visible, so the flag is inverted here.
    a.invisible = (flags & 32) == 0;
    a.position = c.World(cadGet<double>(e, D::kX), cadGet<double>(e, D::kY));
    a.height = cadTextHeightToDwg(c.engine, DefaultSize(c.engine));
    a.rotation = c.twist + DefaultAngle(c.engine) * 0.1 * kPi / 180;
    c.writer.addAttributeDefinition(c.block, c.Style(256, 255, 0), a);
}

// Writes a block reference along with attributes built from the data items inside the block. The
// block must already be in c.blocks; an insert whose key has no name or whose name is not in the
// map is dropped.
void cadExportInsert(tDwgExportContext& c, const std::uint8_t* e) {
    using I = InsertLayout;
    StyleListbyHandle& blocks = c.engine.GetVirtualDrawing().GetBlocks();
    const std::int16_t key = cadGet<std::int16_t>(e, I::kBlockKey);
    const char* native = blocks.GetNameByHandle(key);
    const auto found = native != nullptr ? c.blocks.find(native) : c.blocks.end();
    if (found == c.blocks.end())
        return;
    const int block = found->second;
    OdDxfStyle s = c.Style(cadGet<std::int32_t>(e, I::kPen), cadGet<std::int16_t>(e, I::kLineType), 0);
    s.lineWeight = 0;
    // Held in whole degrees as a double, unlike the tenths of a degree of the text angles.
    const double rotation = cadGet<double>(e, I::kRotation);
    const OdGePoint3d at = c.World(cadGet<double>(e, I::kX), cadGet<double>(e, I::kY));
    std::vector<OdDxfAttribute> attributes;
    const std::uint8_t* header = blocks.GetByHandle(key);
    // A block without a header or object list still gets its insert, just with no attributes.
    if (const tPatList* objects = header != nullptr ? cadBlockObjects(header) : nullptr) {
        const double bx = cadGet<double>(header, BlockHeaderLayout::kBaseX);
        const double by = cadGet<double>(header, BlockHeaderLayout::kBaseY);
        const double cs = std::cos(rotation * kPi / 180), sn = std::sin(rotation * kPi / 180);
        for (std::int32_t i = 0; i < cadPatListCount(objects); ++i) {
            tPatternHeader object(cadPatListGet(objects, i));
            // The length test ends the walk at a record of length zero, which would otherwise
            // never advance.
            for (std::uint8_t* d = object.FirstElement(); d < object.End() && cadRecordLength(d) > 0;
                 d += cadRecordLength(d)) {
                if (cadRecordType(d) != kRecDataItem)
                    continue;
                const std::string text = cadTextField(d, DataItemLayout::kText);
                if (text.find(kPlaceholder) != std::string::npos)
                    continue;
                OdDxfAttribute a;
                // The tag runs to the first blank and the value follows the equals sign: "W =10"
                // gives "W" and "10". Without an equals sign the whole text is the value.
                const std::size_t blank = text.find(' '), equals = text.find('=');
                a.tag = blank == std::string::npos ? "" : text.substr(0, blank);
                if (a.tag.empty())
                    continue;  // a tag is needed to match a definition
                a.text = equals == std::string::npos ? text : text.substr(equals + 1);
                const double dx = cadGet<double>(d, DataItemLayout::kX) - bx;
                const double dy = cadGet<double>(d, DataItemLayout::kY) - by;
                // Takes the item from block to drawing coordinates: offset from the base point,
                // turned, then moved to the insert. With base (1, 1), item (3, 1), rotation 90 and
                // insert (10, 5) the result is (10, 7).
                a.position = c.World(cadGet<double>(e, I::kX) + cs * dx - sn * dy,
                                     cadGet<double>(e, I::kY) + sn * dx + cs * dy);
                a.height = cadTextHeightToDwg(c.engine, DefaultSize(c.engine));
                a.layer = c.layer;
                attributes.push_back(a);
            }
        }
    }
    // The reference uses the writer's own name for the block, not the native name looked up above.
    c.writer.addInsert(c.block, s, c.writer.blockName(block), at,
                       {cadGet<double>(e, I::kScaleX), cadGet<double>(e, I::kScaleY), 1},
                       c.twist + rotation * kPi / 180, attributes);
}
