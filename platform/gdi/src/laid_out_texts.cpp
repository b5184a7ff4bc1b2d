#include "laid_out_texts.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvgdi {
namespace {

// The latest: a label measured and then drawn, with room to spare.
constexpr std::size_t kLatest = 4;
// Texts met again (heights of a few decimals repeat across a site) keep
// their layouts, in sets of four slots chosen by the text's hash; a set of
// the texts met once holds the hashes of the last four texts that fell in
// it, so that a text met a second time is known without storing the texts
// met once (with sets of one or two, the names of a view of thousands drawn
// again put out each other where they shared a set). A newcomer takes an
// empty slot of its set or one not found since it was last contested: a
// text that keeps coming is not put out by texts met only twice (the names
// of a view drawn again), nor by other texts of its set. A text taken for
// met before that was not (another text of its hash) only gets a layout of
// its own, so no text is mistaken.
constexpr std::size_t kSetSlots = 4;
constexpr std::size_t kRepeatedSets = 1 << 11;
constexpr std::size_t kMetOnceSets = 1 << 12;
constexpr std::size_t kMostFonts = 16;
// Only labels are kept as met again: a long text's layout holds its glyphs
// for as long as its slot does.
constexpr std::size_t kLongestRepeated = 64;

// A number's characters: they stand alone, unjoined, left to right, so the
// advance up to one of them is that of the text before it alone (letters
// may be joined, tied or turned round by their neighbours). They are ASCII,
// so a number's bytes are its characters.
bool IsNumber(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+';
    });
}

std::uint64_t HashOf(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const char c : text)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h | 1;  // never 0, the empty slot
}

// A hash's place among count sets: its lowest bit is always set, so the
// place comes from the bits above it (else every even set stands empty).
std::size_t PlaceOf(std::uint64_t hash, std::size_t count) {
    return static_cast<std::size_t>((hash >> 1) % count);
}

thread_local std::size_t layoutsMade = 0;

// The characters of a UTF-8 text, put in place of those the string holds:
// ASCII (most labels) is copied byte for byte into the string's own memory,
// anything else decoded.
void Decode(std::string_view text, QString& into) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        into = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    into.resize(static_cast<qsizetype>(text.size()));
    QChar* out = into.data();
    for (const char c : text)
        *out++ = QChar(static_cast<char16_t>(c));
}

struct Kept {
    std::string text;        // as given, compared after the hash
    std::uint64_t hash = 0;  // of the text
    QString characters;      // what the layout lays out
    QTextLayout layout;
    // The layout's glyphs as placed, taken at its second drawing on a
    // bitmap and drawn straight from then on, without the layout's drawing
    // making its fonts and formats again each time (taking them costs more
    // than one drawing saves, and a text met once is drawn once).
    QList<QGlyphRun> glyphs;
    int bitmapDrawings = 0;
    double width = 0;
    double ascent = 0;  // of the line the glyphs stand on
    // The advance up to a character, as asked last (a height's part up to
    // its decimal point, asked again whenever the height comes back).
    std::size_t beginning = 0;
    double beginningWidth = -1;
    bool hasFont = false;

    Kept() {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        // The painter's own texts take their direction from their first
        // letter that has one: a Hebrew label ends at its left.
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        // Without it the layout lets its glyphs go and shapes again to draw.
        layout.setCacheEnabled(true);
    }

    bool Is(std::string_view t, std::uint64_t h) const { return hash == h && text == t; }

    void LayOut(const QFont& font, std::string_view laidOut, std::uint64_t hashOf) {
        ++layoutsMade;
        text.assign(laidOut);
        hash = hashOf;
        beginningWidth = -1;
        // A layout's slots serve one font; setting it anew would drop the
        // engines the layout has looked up for it.
        if (!hasFont) {
            layout.setFont(font);
            hasFont = true;
        }
        // The layout lets go of the characters first, so that they are
        // refilled where they stand instead of in memory of their own.
        layout.setText(QString());
        Decode(laidOut, characters);
        layout.setText(characters);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // The advance, as the metrics measure a text; the line's natural
        // width would add the overhang of a last letter, and the cursor at
        // the end stands at the left of a right-to-left run.
        width = line.isValid() ? line.horizontalAdvance() : 0;
        ascent = line.isValid() ? line.ascent() : 0;
        glyphs.clear();
        bitmapDrawings = 0;
    }

    // The glyphs to draw on a bitmap, none while the layout draws itself.
    const QList<QGlyphRun>* BitmapGlyphs() {
        if (bitmapDrawings < 2 && ++bitmapDrawings == 2)
            glyphs = layout.glyphRuns();
        return bitmapDrawings == 2 ? &glyphs : nullptr;
    }

    double WidthUpTo(std::size_t characterCount) {
        if (beginningWidth < 0 || beginning != characterCount) {
            beginning = characterCount;
            beginningWidth = layout.lineAt(0).cursorToX(static_cast<int>(characterCount));
        }
        return beginningWidth;
    }
};

// One font's texts: the latest in layouts reused from text to text (making
// a layout costs as much as the shaping), the repeated in their own.
struct FontTexts {
    QFont font;
    // A layout puts underlines and strike-outs elsewhere than the painter's
    // own texts do; those few are drawn as before.
    bool decorated = false;
    std::array<Kept, kLatest> latest;
    std::size_t next = 0;
    std::size_t used = 0;
    struct Repeated {
        std::uint64_t hash = 0;  // of the slot's text, read before its layout
        bool found = false;
        std::unique_ptr<Kept> kept;
    };
    std::array<std::array<Repeated, kSetSlots>, kRepeatedSets> repeated;
    std::array<std::array<std::uint64_t, kSetSlots>, kMetOnceSets> metOnce{};

    Kept* Find(std::string_view text, std::uint64_t hash) {
        for (std::size_t i = 0; i < used; ++i)
            if (latest[i].Is(text, hash))
                return &latest[i];
        for (Repeated& slot : repeated[PlaceOf(hash, kRepeatedSets)])
            if (slot.hash == hash && slot.kept->text == text) {
                slot.found = true;
                return slot.kept.get();
            }
        return nullptr;
    }

    // The slot a newcomer of the hash takes, if any; a contested slot's
    // text must be found again to keep it from the next newcomer.
    Repeated* FreeSlot(std::uint64_t hash) {
        auto& set = repeated[PlaceOf(hash, kRepeatedSets)];
        for (Repeated& slot : set)
            if (slot.kept == nullptr)
                return &slot;
        for (Repeated& slot : set)
            if (!slot.found)
                return &slot;
        for (Repeated& slot : set)
            slot.found = false;
        return nullptr;
    }

    Kept& LaidOut(std::string_view text, std::uint64_t hash) {
        if (Kept* found = Find(text, hash))
            return *found;
        std::array<std::uint64_t, kSetSlots>& once = metOnce[PlaceOf(hash, kMetOnceSets)];
        if (std::find(once.begin(), once.end(), hash) == once.end()) {
            // The newest first, the oldest let go.
            std::copy_backward(once.begin(), once.end() - 1, once.end());
            once[0] = hash;
        } else if (Repeated* slot = text.size() <= kLongestRepeated ? FreeSlot(hash) : nullptr) {
            if (slot->kept == nullptr)
                slot->kept = std::make_unique<Kept>();
            slot->kept->LayOut(font, text, hash);
            slot->hash = hash;
            slot->found = false;
            return *slot->kept;
        }
        Kept& k = latest[next];
        next = (next + 1) % kLatest;
        used = std::max(used, next == 0 ? kLatest : next);
        k.LayOut(font, text, hash);
        return k;
    }
};

struct Texts {
    std::vector<std::unique_ptr<FontTexts>> fonts;
    // The text laid out or found last, and its font's texts: a label is
    // drawn just after it is measured.
    Kept* last = nullptr;
    FontTexts* lastOf = nullptr;

    FontTexts& Of(const QFont& font) {
        // The contexts share their realised fonts, so the font is mostly the
        // very one (compared by identity first).
        if (lastOf != nullptr && lastOf->font.isCopyOf(font))
            return *lastOf;
        for (const auto& f : fonts)
            if (f->font == font && f->font.styleStrategy() == font.styleStrategy())
                return *f;
        if (fonts.size() >= kMostFonts) {
            fonts.clear();
            last = nullptr;
            lastOf = nullptr;
        }
        fonts.push_back(std::make_unique<FontTexts>());
        fonts.back()->font = font;
        fonts.back()->decorated = font.underline() || font.strikeOut() || font.overline();
        return *fonts.back();
    }
    Kept* Find(FontTexts& of, std::string_view text, std::uint64_t hash) {
        return lastOf == &of && last->Is(text, hash) ? last : of.Find(text, hash);
    }
    Kept& LaidOut(FontTexts& of, std::string_view text, std::uint64_t hash) {
        Kept* found = Find(of, text, hash);
        return Remember(of, found != nullptr ? *found : of.LaidOut(text, hash));
    }
    Kept& Remember(FontTexts& of, Kept& k) {
        lastOf = &of;
        last = &k;
        return k;
    }
};

Texts& KeptTexts() {
    thread_local Texts texts;
    return texts;
}

}  // namespace

double TextWidth(const QFont& font, std::string_view text) {
    if (text.empty())
        return 0;
    Texts& texts = KeptTexts();
    FontTexts& of = texts.Of(font);
    const std::uint64_t hash = HashOf(text);
    if (Kept* found = texts.Find(of, text, hash))
        return texts.Remember(of, *found).width;
    // The part of the number measured just before (a height up to its
    // decimal point): its advance comes from that layout, as the glyphs
    // there stand.
    if (Kept* whole = texts.last; texts.lastOf == &of && whole->text.size() > text.size() &&
                                  whole->text.starts_with(text) && IsNumber(whole->text))
        return whole->WidthUpTo(text.size());
    return texts.LaidOut(of, text, hash).width;
}

namespace {

// Whether the kept glyphs, drawn straight, put down the layout's own pixels.
// Printers and pictures keep texts as texts, which only the layout's drawing
// hands them. On an opaque background the layout's drawing also fills the
// box of each run, and glyphs turned or scaled past the size the painter
// keeps as images are filled as outlines, placed apart in the two ways.
bool GlyphsDrawAsLayout(const QPainter& painter, const QFont& font) {
    constexpr double kLargestKeptGlyphPixels = 64;
    if (painter.paintEngine()->type() != QPaintEngine::Raster || painter.backgroundMode() == Qt::OpaqueMode)
        return false;
    const QTransform& mapping = painter.transform();
    const int pixels = font.pixelSize();  // none for a font sized in points
    return mapping.type() <= QTransform::TxTranslate ||
           (pixels > 0 && pixels * std::sqrt(std::abs(mapping.determinant())) < kLargestKeptGlyphPixels);
}

}  // namespace

void DrawText(QPainter& painter, QPointF baselineLeft, const QFont& font, std::string_view text) {
    if (text.empty())
        return;
    Texts& texts = KeptTexts();
    FontTexts& of = texts.Of(font);
    if (of.decorated) {
        painter.setFont(font);
        painter.drawText(baselineLeft, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    Kept& k = texts.LaidOut(of, text, HashOf(text));
    const QPointF topLeft(baselineLeft.x(), baselineLeft.y() - k.ascent);
    const QList<QGlyphRun>* glyphs = GlyphsDrawAsLayout(painter, font) ? k.BitmapGlyphs() : nullptr;
    if (glyphs == nullptr) {
        k.layout.draw(&painter, topLeft);
        return;
    }
    for (const QGlyphRun& run : *glyphs)
        painter.drawGlyphRun(topLeft, run);
}

std::size_t LayoutsMade() {
    return layoutsMade;
}

}  // namespace tvgdi
