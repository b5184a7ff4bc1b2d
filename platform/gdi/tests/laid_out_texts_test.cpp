#include "laid_out_texts.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

// The texts as the contexts pass them on.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// A font as the device contexts make it for bitmaps (the installed faces
// they put in place of Windows names). Measuring a text starts the toolkit.
QFont BitmapFont(const char* face, int pixels, int weight = 400, bool antialiased = false) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.GetTextExtent(std::string("x"));
    QFont font(face);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setKerning(false);
    font.setStyleStrategy(antialiased ? QFont::PreferDefault : QFont::NoAntialias);
    return font;
}

QList<QFont> Fonts() {
    QFont underlined = BitmapFont("Liberation Sans", 17);
    underlined.setUnderline(true);
    return {BitmapFont("Liberation Sans", 11),      BitmapFont("Liberation Sans", 30),
            BitmapFont("Liberation Sans", 11, 700), BitmapFont("Liberation Sans", 11, 400, true),
            BitmapFont("Liberation Serif", 21),     underlined};
}

const QString kTexts[] = {"100.25",
                          "100.",
                          "-3.5",
                          "P12345",
                          "  fifl office ",
                          "K\u00b0 12",
                          "\u00d8 300",
                          "\u05e9\u05dc\u05d5\u05dd 12.5",
                          "\u05e9\u05dc\u05d5\u05dd 12.",
                          "P1 \u0628\u0628\u0628",
                          "e\u0301e\u0301",
                          ""};

// Fonts that differ in size, weight or smoothing only, met in turn with the
// same texts and with many others in between: each width is its own font's.
TEST(LaidOutTexts, EachFontAndTextKeepsItsOwnWidthHoweverManyComeBetween) {
    const QList<QFont> fonts = Fonts();
    for (int round = 0; round < 3; ++round) {
        for (const QFont& font : fonts) {
            for (const QString& text : kTexts) {
                SCOPED_TRACE(text.toStdString());
                EXPECT_DOUBLE_EQ(tvgdi::TextWidth(font, Utf8(text)),
                                 QFontMetricsF(font).horizontalAdvance(text));
            }
        }
        for (int i = 0; i < 20; ++i)
            tvgdi::TextWidth(fonts[i % 5], Utf8(QString::number(i)));
    }
}

// Many more texts than are kept, each met a few times in a shuffled order
// (so texts of one slot contest it, are found, put out and laid out again):
// each is as wide as its metrics measure it.
TEST(LaidOutTexts, TextsContestingTheirSlotsKeepTheirOwnWidths) {
    const QFont font = BitmapFont("Liberation Sans", 11);
    const QFontMetricsF metrics(font);
    std::vector<QString> texts;
    for (int i = 0; i < 12000; ++i)
        texts.push_back(QString::number(100 + i * 0.01, 'f', 2));
    std::vector<int> order;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 12000; ++i)
            order.push_back((i * 7919 + round * 104729) % 12000);
    int wrong = 0;
    for (const int i : order)
        wrong += tvgdi::TextWidth(font, Utf8(texts[i])) != metrics.horizontalAdvance(texts[i]);
    EXPECT_EQ(wrong, 0);
}

// A view of a few thousand names (PI or point labels) drawn again and again:
// from the third drawing on, nearly every name is found kept, not laid out.
TEST(LaidOutTexts, AViewOfThousandsOfNamesDrawnAgainFindsThemKept) {
    const QFont font = BitmapFont("Liberation Sans", 14);
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    constexpr int kNames = 2000;
    std::size_t laidOut = 0;
    for (int pass = 0; pass < 4; ++pass) {
        const std::size_t before = tvgdi::LayoutsMade();
        for (int i = 0; i < kNames; ++i) {
            const std::string name = "IP" + std::to_string(i);
            tvgdi::TextWidth(font, name);
            tvgdi::DrawText(painter, QPointF(1, 15), font, name);
        }
        laidOut = tvgdi::LayoutsMade() - before;
    }
    EXPECT_LT(laidOut, kNames / 50u);
}

// A height's part up to its decimal point is measured from the whole
// height's layout: it is as wide as when measured alone.
TEST(LaidOutTexts, TheBeginningOfATextLaidOutLatelyIsAsWideAsAlone) {
    const std::pair<QString, QString> cases[] = {{"100.25", "100."},
                                                 {"-0.75", "-0."},
                                                 {"12345.678", "1"},
                                                 {"fifl.5", "fifl."},
                                                 {"K\u00b0 12.5", "K\u00b0 12."}};
    for (const QFont& font : Fonts()) {
        for (const auto& [whole, part] : cases) {
            SCOPED_TRACE(part.toStdString());
            tvgdi::TextWidth(font, Utf8(whole));
            EXPECT_DOUBLE_EQ(tvgdi::TextWidth(font, Utf8(part)), QFontMetricsF(font).horizontalAdvance(part));
        }
    }
}

// Numbers whose beginnings are as long but not as wide, in turn and again,
// so that each layout (the latest, then the kept) held others before: each
// beginning is its own whole's.
TEST(LaidOutTexts, ABeginningIsMeasuredFromItsOwnWholeWhateverTheLayoutHeldBefore) {
    const QFont font = BitmapFont("Liberation Sans", 17);
    const QFontMetricsF metrics(font);
    const QString wholes[] = {"-1.5", "11.5", "+1.5", "-7.25", "44.25", "1,1.5"};
    for (int round = 0; round < 4; ++round)
        for (const QString& whole : wholes) {
            const QString part = whole.left(whole.indexOf('.') + 1);
            SCOPED_TRACE(part.toStdString());
            tvgdi::TextWidth(font, Utf8(whole));
            EXPECT_DOUBLE_EQ(tvgdi::TextWidth(font, Utf8(part)), metrics.horizontalAdvance(part));
        }
}

QImage Blank() {
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Drawn from its kept layout, a text puts down the pixels the painter's own
// drawText does, on a plain and on a turned painter, in the pen's colour,
// the first time and when drawn again (from the glyphs the layout placed).
TEST(LaidOutTexts, ATextDrawsAsThePainterDrawsIt) {
    const QTransform turns[] = {QTransform(), QTransform().translate(80, 45).rotate(-30).translate(-80, -45)};
    for (const QFont& font : Fonts()) {
        for (const QString& text : kTexts) {
            for (const QTransform& turn : turns) {
                SCOPED_TRACE(text.toStdString() + " " + std::to_string(font.pixelSize()));
                QImage theirs = Blank();
                const QPointF at(7, 40.5 + QFontMetricsF(font).ascent());
                tvgdi::TextWidth(font, Utf8(text));  // laid out by its measure, as the renderer does
                // Others between, so that from the second turn on the text is
                // drawn from the layout it keeps as a text met again.
                for (int i = 0; i < 6; ++i)
                    tvgdi::TextWidth(font, Utf8(QString::number(i)));
                {
                    QPainter p(&theirs);
                    p.setTransform(turn);
                    p.setPen(QColor(200, 30, 60));
                    p.setFont(font);
                    p.drawText(at, text);
                }
                for (int drawing = 1; drawing <= 3; ++drawing) {
                    QImage ours = Blank();
                    {
                        QPainter p(&ours);
                        p.setTransform(turn);
                        p.setPen(QColor(200, 30, 60));
                        tvgdi::DrawText(p, at, font, Utf8(text));
                    }
                    EXPECT_TRUE(ours == theirs) << "drawing " << drawing;
                }
            }
        }
    }
}

// How a context may have set the painter up for a text: turned, its
// background opaque, drawing in exclusive or.
struct tTextPainterLook {
    const char* name;
    QTransform turn;
    bool opaque;
    QPainter::CompositionMode mode;
};

// A text drawn again puts down the pixels of its first drawing (the layout's
// own), however the painter is set up.
TEST(LaidOutTexts, ATextDrawnAgainPutsDownItsFirstDrawingsPixels) {
    const QTransform turn = QTransform().translate(80, 45).rotate(-30).translate(-80, -45);
    const tTextPainterLook looks[] = {
        {"upright", QTransform(), false, QPainter::CompositionMode_SourceOver},
        {"turned", turn, false, QPainter::CompositionMode_SourceOver},
        {"on its background", QTransform(), true, QPainter::CompositionMode_SourceOver},
        {"turned on its background", turn, true, QPainter::CompositionMode_SourceOver},
        {"in exclusive or", QTransform(), false, QPainter::RasterOp_SourceXorDestination},
        {"on its background in exclusive or", QTransform(), true, QPainter::RasterOp_SourceXorDestination},
    };
    // Glyphs this large are drawn as outlines once turned.
    const QFont fonts[] = {BitmapFont("Liberation Sans", 11), BitmapFont("Liberation Sans", 63),
                           BitmapFont("Liberation Sans", 90)};
    const QString texts[] = {"100.25", "P12345", "\u05e9\u05dc\u05d5\u05dd 12.5"};
    int met = 0;
    for (const tTextPainterLook& look : looks) {
        for (const QFont& font : fonts) {
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString() + " " + std::to_string(font.pixelSize()) + " " + look.name);
                // A text not met before, so that its first drawing is the layout's.
                const std::string fresh = Utf8(text + " " + QString::number(++met));
                const QPointF at(7, 40.5 + QFontMetricsF(font).ascent());
                QImage first;
                for (int drawing = 1; drawing <= 3; ++drawing) {
                    QImage ours = Blank();
                    {
                        QPainter p(&ours);
                        p.setTransform(look.turn);
                        p.setBackground(QColor(255, 255, 0));
                        p.setBackgroundMode(look.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
                        p.setCompositionMode(look.mode);
                        p.setPen(QColor(200, 30, 60));
                        tvgdi::DrawText(p, at, font, fresh);
                    }
                    if (drawing == 1)
                        first = ours;
                    EXPECT_TRUE(ours == first) << "drawing " << drawing;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Right-to-left and joined scripts, alone and as the beginning of a longer
// text measured just before: each as wide as its metrics measure it alone.
TEST(LaidOutTexts, RightToLeftAndJoinedTextsAreAsWideAsTheirMetricsSay) {
    const std::pair<QString, QString> cases[] = {
        {"\u05e9\u05dc\u05d5\u05dd 12.5", "\u05e9\u05dc\u05d5\u05dd 12."},
        {"\u05e9\u05dc\u05d5\u05dd", "\u05e9"},
        {"P1 \u05e9\u05dc\u05d5\u05dd.5", "P1 \u05e9\u05dc\u05d5\u05dd."},
        {"\u0628\u0628\u0628.5", "\u0628\u0628\u0628."},
        {"\u0628\u0628\u0628", "\u0628"},
        {"e\u0301e\u0301.5", "e\u0301e\u0301."},
        {"fi", "f"},
        {"office", "of"},
    };
    for (const QFont& font : {BitmapFont("DejaVu Sans", 15), BitmapFont("Liberation Sans", 11)}) {
        for (const auto& [whole, part] : cases) {
            SCOPED_TRACE(part.toStdString());
            EXPECT_NEAR(tvgdi::TextWidth(font, Utf8(whole)), QFontMetricsF(font).horizontalAdvance(whole),
                        1e-6);
            EXPECT_NEAR(tvgdi::TextWidth(font, Utf8(part)), QFontMetricsF(font).horizontalAdvance(part),
                        1e-6);
        }
    }
}

// Bytes that are not UTF-8 (a record's own single-byte letters, a damaged
// text) are measured and drawn as their decoding reads: the painter's
// replacement character in their place.
TEST(LaidOutTexts, BytesThatAreNotUtf8AreMeasuredAndDrawnAsTheirDecodingReads) {
    const QFont font = BitmapFont("Liberation Sans", 13);
    for (const std::string bytes : {"Caf\xe9", "bad\xff\xfe end", "\xb0", "12.\xc3"}) {
        SCOPED_TRACE(bytes);
        const QString decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        EXPECT_DOUBLE_EQ(tvgdi::TextWidth(font, bytes), QFontMetricsF(font).horizontalAdvance(decoded));
        QImage ours = Blank(), theirs = Blank();
        const QPointF at(7, 40);
        {
            QPainter p(&ours);
            tvgdi::DrawText(p, at, font, bytes);
        }
        {
            QPainter p(&theirs);
            p.setFont(font);
            p.drawText(at, decoded);
        }
        EXPECT_TRUE(ours == theirs);
    }
}

}  // namespace

namespace {

long ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4 / 1024;
}

// Long texts met twice, each once more after many others: their layouts are
// not kept for good, so memory stays near what one of them takes.
TEST(LaidOutTexts, LongTextsMetAgainAreNotKept) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so the resident size tells nothing";
#endif
    const QFont font = BitmapFont("Liberation Sans", 11);
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    const QString body(10000, 'W');
    const long before = ResidentMegabytes();
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 1000; ++i)
            tvgdi::DrawText(painter, QPointF(1, 15), font, Utf8(QString::number(i) + body));
    EXPECT_LT(ResidentMegabytes() - before, 60);
}

}  // namespace
