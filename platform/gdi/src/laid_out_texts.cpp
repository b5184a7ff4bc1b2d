#include "laid_out_texts.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tvgdi {
namespace {

// The latest: a label measured and then drawn, with room to spare.
constexpr std::size_t kLatest = 4;
// Texts met again (heights of a few decimals repeat across a site) keep
// their layouts, in slots chosen by the text's hash; a slot of the texts met
// once holds the hash of the last text that fell in it, so that a text met a
// second time is known without storing the texts met once. A slot's newcomer
// takes it over. A text taken for met before that was not (another text of
// its hash) only gets a layout of its own, so no text is mistaken.
constexpr std::size_t kRepeatedSlots = 1 << 12;
constexpr std::size_t kMetOnceSlots = 1 << 14;
constexpr std::size_t kMostFonts = 16;
// Only labels are kept as met again: a long text's layout holds its glyphs
// for as long as its slot does.
constexpr qsizetype kLongestRepeated = 64;

// A number's characters: they stand alone, unjoined, left to right, so the
// advance up to one of them is that of the text before it alone (letters
// may be joined, tied or turned round by their neighbours).
bool IsNumber(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+';
    });
}

std::uint64_t HashOf(const QString& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const QChar c : text)
        h = (h ^ c.unicode()) * 1099511628211ull;
    return h | 1;  // never 0, the empty slot
}

struct Kept {
    QString text;
    std::uint64_t hash = 0;  // of the text, compared first
    QTextLayout layout;
    double width = 0;
    double ascent = 0;  // of the line the glyphs stand on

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

    bool hasFont = false;

    void LayOut(const QFont& font, const QString& laidOut, std::uint64_t hashOf) {
        text = laidOut;
        hash = hashOf;
        // A layout's slots serve one font; setting it anew would drop the
        // engines the layout has looked up for it.
        if (!hasFont) {
            layout.setFont(font);
            hasFont = true;
        }
        layout.setText(text);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // The advance, as the metrics measure a text; the line's natural
        // width would add the overhang of a last letter, and the cursor at
        // the end stands at the left of a right-to-left run.
        width = line.isValid() ? line.horizontalAdvance() : 0;
        ascent = line.isValid() ? line.ascent() : 0;
    }
};

// One font's texts: the latest in layouts reused from text to text (making
// a layout costs as much as the shaping), the repeated in their own.
struct FontTexts {
    QFont font;
    std::array<Kept, kLatest> latest;
    std::size_t next = 0;
    std::size_t used = 0;
    std::array<std::unique_ptr<Kept>, kRepeatedSlots> repeated;
    std::array<std::uint64_t, kMetOnceSlots> metOnce{};

    const Kept* Find(const QString& text, std::uint64_t hash) const {
        for (std::size_t i = 0; i < used; ++i)
            if (latest[i].hash == hash && latest[i].text == text)
                return &latest[i];
        const Kept* r = repeated[hash % kRepeatedSlots].get();
        return r != nullptr && r->hash == hash && r->text == text ? r : nullptr;
    }

    const Kept& LaidOut(const QString& text, std::uint64_t hash) {
        if (const Kept* found = Find(text, hash))
            return *found;
        std::uint64_t& once = metOnce[hash % kMetOnceSlots];
        if (once == hash && text.size() <= kLongestRepeated) {
            auto& slot = repeated[hash % kRepeatedSlots];
            if (slot == nullptr)
                slot = std::make_unique<Kept>();
            slot->LayOut(font, text, hash);
            return *slot;
        }
        once = hash;
        Kept& k = latest[next];
        next = (next + 1) % kLatest;
        used = std::max(used, next == 0 ? kLatest : next);
        k.LayOut(font, text, hash);
        return k;
    }
};

struct Texts {
    std::vector<std::unique_ptr<FontTexts>> fonts;
    // The text laid out or found last, and its font's texts.
    const Kept* last = nullptr;
    const FontTexts* lastOf = nullptr;

    FontTexts& Of(const QFont& font) {
        // The contexts share their realised fonts, so the font is mostly the
        // very one (compared by identity first).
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
        return *fonts.back();
    }
    const Kept& Remember(const FontTexts& of, const Kept& k) {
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

double TextWidth(const QFont& font, const QString& text) {
    if (text.isEmpty())
        return 0;
    Texts& texts = KeptTexts();
    FontTexts& of = texts.Of(font);
    const std::uint64_t hash = HashOf(text);
    if (const Kept* found = of.Find(text, hash))
        return texts.Remember(of, *found).width;
    // The part of the number measured just before (a height up to its
    // decimal point): its advance comes from that layout, as the glyphs
    // there stand.
    if (const Kept* whole = texts.last; texts.lastOf == &of && whole->text.size() > text.size() &&
                                        whole->text.startsWith(text) && IsNumber(whole->text))
        return whole->layout.lineAt(0).cursorToX(static_cast<int>(text.size()));
    return texts.Remember(of, of.LaidOut(text, hash)).width;
}

void DrawText(QPainter& painter, QPointF baselineLeft, const QFont& font, const QString& text) {
    if (text.isEmpty())
        return;
    // A layout puts underlines and strike-outs elsewhere than the painter's
    // own texts do; those few are drawn as before.
    if (font.underline() || font.strikeOut() || font.overline()) {
        painter.setFont(font);
        painter.drawText(baselineLeft, text);
        return;
    }
    Texts& texts = KeptTexts();
    FontTexts& of = texts.Of(font);
    const Kept& k = texts.Remember(of, of.LaidOut(text, HashOf(text)));
    k.layout.draw(&painter, QPointF(baselineLeft.x(), baselineLeft.y() - k.ascent));
}

}  // namespace tvgdi
