#include "control_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <algorithm>

namespace tvui {

namespace {

// Most a table is widened: beyond it a control is left to cut its text.
constexpr double kMostScale = 3.0;

// The text as shown: a single '&' marks the mnemonic, "&&" shows one.
QString ShownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int TextWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).horizontalAdvance(ShownText(text));
}

// Pixels beside the text: the box or circle of check and radio boxes, the
// margins of buttons and the frame of a group box's title.
int Chrome(const DlgControl& c, const QWidget& widget) {
    const QStyle* style = widget.style();
    switch (c.kind) {
        case DlgKind::CheckBox:
            return CheckBoxChrome(widget);
        case DlgKind::RadioButton:
            return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget) +
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget) + 2;
        case DlgKind::PushButton:
        case DlgKind::DefPushButton:
            return 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget) +
                        style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget));
        case DlgKind::GroupBox:
            return 2 * QFontMetrics(widget.font()).averageCharWidth() + 8;
        default:
            return 0;
    }
}

QString TextOf(const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->icon().isNull() ? button->text() : QString();
    if (auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    return {};
}

bool HasText(const DlgControl& c) {
    switch (c.kind) {
        case DlgKind::Static:
            return (c.style & SS_TYPEMASK) != SS_ICON && (c.style & SS_TYPEMASK) != SS_BLACKFRAME;
        case DlgKind::CheckBox:
        case DlgKind::RadioButton:
        case DlgKind::PushButton:
        case DlgKind::DefPushButton:
        case DlgKind::GroupBox:
            return true;
        default:
            return false;
    }
}

// A static as tall as two lines or more wraps its words: the width it needs
// is the narrowest at which its lines fit its height.
int WrappedWidthNeeded(QLabel& label, int width, int height) {
    label.setWordWrap(true);
    if (label.heightForWidth(width) <= height)
        return width;
    const int most = static_cast<int>(width * kMostScale);
    int step = std::max(1, width / 20);
    int needed = width;
    while (needed < most && label.heightForWidth(needed) > height)
        needed += step;
    return needed;
}

}  // namespace

int CheckBoxChrome(const QWidget& widget) {
    const QStyle* style = widget.style();
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget) + 2;
}

double WidthScaleToFitTexts(const std::vector<BuiltControl>& built, double unitX, double unitY) {
    double scale = 1.0;
    for (const BuiltControl& b : built) {
        const DlgControl& c = *b.entry;
        if (!HasText(c) || c.cx <= 0)
            continue;
        const int width = static_cast<int>(c.cx * unitX + 0.5);
        const int height = static_cast<int>(c.cy * unitY + 0.5);
        auto* label = qobject_cast<QLabel*>(b.widget);
        const bool tall = label != nullptr && height >= 2 * QFontMetrics(label->font()).height();
        // A tall static wraps its words, also those of a text it is given later.
        if (tall)
            label->setWordWrap(true);
        const QString text = TextOf(*b.widget);
        if (text.isEmpty())
            continue;
        int needed = TextWidth(*b.widget, text) + Chrome(c, *b.widget);
        if (tall)
            needed = WrappedWidthNeeded(*label, width, height);
        if (width > 0)
            scale = std::max(scale, static_cast<double>(needed) / width);
    }
    return std::min(scale, kMostScale);
}

}  // namespace tvui
