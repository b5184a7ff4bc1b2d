#include "laid_out_texts.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <array>

namespace tvgdi {
namespace {

// A label and the part of it before its decimal point, with room to spare;
// a repaint meets each label once, so more would only be looked through.
constexpr std::size_t kKept = 4;

struct Kept {
    QFont font;
    QString text;
    QTextLayout layout;  // reused: making one costs as much as the shaping
    double width = 0;
    double ascent = 0;  // of the line the glyphs stand on
    bool valid = false;

    bool Holds(const QFont& f) const {
        return valid && font == f && font.styleStrategy() == f.styleStrategy();
    }
};

struct Texts {
    std::array<Kept, kKept> kept;
    std::size_t next = 0;

    Texts() {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        for (Kept& k : kept) {
            k.layout.setTextOption(option);
            // Without it the layout lets its glyphs go and shapes again to draw.
            k.layout.setCacheEnabled(true);
        }
    }

    const Kept* Find(const QFont& font, const QString& text) const {
        for (const Kept& k : kept)
            if (k.text == text && k.Holds(font))
                return &k;
        return nullptr;
    }

    const Kept& LaidOut(const QFont& font, const QString& text) {
        if (const Kept* found = Find(font, text))
            return *found;
        Kept& k = kept[next];
        next = (next + 1) % kKept;
        k.valid = false;
        k.font = font;
        k.text = text;
        k.layout.setFont(font);
        k.layout.setText(text);
        k.layout.beginLayout();
        QTextLine line = k.layout.createLine();
        k.layout.endLayout();
        // The advance to the end, as the metrics measure a text; the line's
        // natural width would add the overhang of a last letter.
        k.width = line.isValid() ? line.cursorToX(static_cast<int>(text.size())) : 0;
        k.ascent = line.isValid() ? line.ascent() : 0;
        k.valid = true;
        return k;
    }

    // The part of a text laid out lately that the text begins: its advance
    // comes from that layout, as the glyphs there stand.
    const Kept* Beginning(const QFont& font, const QString& part) const {
        for (const Kept& k : kept)
            if (k.text.size() > part.size() && k.text.startsWith(part) && k.Holds(font) &&
                k.layout.isValidCursorPosition(static_cast<int>(part.size())))
                return &k;
        return nullptr;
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
    if (const Kept* found = texts.Find(font, text))
        return found->width;
    if (const Kept* whole = texts.Beginning(font, text))
        return whole->layout.lineAt(0).cursorToX(static_cast<int>(text.size()));
    return texts.LaidOut(font, text).width;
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
    const Kept& k = KeptTexts().LaidOut(font, text);
    k.layout.draw(&painter, QPointF(baselineLeft.x(), baselineLeft.y() - k.ascent));
}

}  // namespace tvgdi
