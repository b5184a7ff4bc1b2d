#include "file_dialog_shape.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tvui {

namespace {

// A drawing's preview picture is this size (the preview record's).
constexpr int kPreviewWidth = 190, kPreviewHeight = 136;

// The size and date columns as wide as their longest texts: a size in KiB
// and this locale's date and time, which the list writes so.
void WidenToTheirTexts(QTreeView& list) {
    QHeaderView* header = list.header();
    if (header->count() < 4)
        return;
    const QFontMetrics metrics = list.fontMetrics();
    const int margin = 2 * metrics.averageCharWidth();
    const QString size = QStringLiteral("1023.99 KiB");
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    const std::pair<int, QString> widest[] = {{1, size}, {3, date}};
    for (const auto& [section, text] : widest)
        header->resizeSection(section, std::max(header->sectionSize(section), metrics.horizontalAdvance(text) + margin));
}

// What the detail list lacks to show every column whole.
int ListShortBy(const QTreeView& list) {
    const QHeaderView* header = list.header();
    int columns = 0;
    for (int i = 0; i < header->count(); ++i) {
        if (!header->isSectionHidden(i))
            columns += std::max(header->sectionSize(i), header->sectionSizeHint(i));
    }
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return columns + scrollBar + 2 * list.frameWidth() - list.width();
}

// What the folder box lacks to show its path whole beside its icon.
int PathShortBy(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.currentText = box.currentText();
    option.currentIcon = box.itemIcon(box.currentIndex());
    option.iconSize = box.iconSize();
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return box.fontMetrics().horizontalAdvance(box.currentText()) + icon + 2 - field.width();
}

// Moves the dialog, frame and all, back within the screen's width where
// widening took it past the right side.
void KeepOnScreen(QFileDialog& dialog) {
    const QScreen* screen = dialog.screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = dialog.frameGeometry();
    if (frame.width() > room.width()) {
        dialog.resize(dialog.width() - (frame.width() - room.width()), dialog.height());
        frame = dialog.frameGeometry();
    }
    // A dialog that cannot be made narrower than the screen keeps its left side on it.
    const int rightmost = std::max(room.x(), room.x() + room.width() - frame.width());
    const int x = std::clamp(frame.x(), room.x(), rightmost);
    if (x != frame.x())
        dialog.move(x, frame.y());
}

// Widens the dialog (within the screen, its frame counted) by what its
// list's columns and the folder box's path lack; it never narrows.
void Fit(QFileDialog& dialog) {
    int grow = 0;
    if (auto* list = dialog.findChild<QTreeView*>("treeView"); list != nullptr && list->isVisible()) {
        WidenToTheirTexts(*list);
        grow = std::max(grow, ListShortBy(*list));
    }
    if (const auto* box = dialog.findChild<QComboBox*>("lookInCombo"))
        grow = std::max(grow, PathShortBy(*box));
    if (grow <= 0)
        return;
    int width = dialog.width() + grow;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() -
                                    (dialog.frameGeometry().width() - dialog.width()));
    if (width <= dialog.width())
        return;
    dialog.resize(width, dialog.height());
    KeepOnScreen(dialog);
}

class FitOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = static_cast<QFileDialog*>(watched);
        dialog->removeEventFilter(this);
        deleteLater();
        Fit(*dialog);
        // The dialog's place on the screen is settled only once it shows.
        QMetaObject::invokeMethod(dialog, [dialog] { KeepOnScreen(*dialog); }, Qt::QueuedConnection);
        // A folder chosen later may have a longer path.
        if (auto* box = dialog->findChild<QComboBox*>("lookInCombo"))
            QObject::connect(box, &QComboBox::currentTextChanged, dialog, [dialog] { Fit(*dialog); },
                             Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void AddPreviewPane(QFileDialog& dialog,
                    const std::function<bool(const std::string&, CFilePreview&)>& preview) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The caption "Preview" over the pane, both beside the dialog's own controls.
    auto* side = new QWidget(&dialog);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel("Preview", side);
    caption->setObjectName("Preview");
    auto* pane = new QLabel(side);
    pane->setObjectName("PreviewOwnerDraw");
    // Sunken, so that the pane shows where it stands while it has no picture.
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const int frame = 2 * pane->frameWidth();
    pane->setFixedSize(kPreviewWidth + frame, kPreviewHeight + frame);
    pane->setAlignment(Qt::AlignCenter);
    pane->setAutoFillBackground(true);
    pane->setBackgroundRole(QPalette::Button);
    column->addWidget(caption);
    column->addWidget(pane);
    column->addStretch(1);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
    } else if (dialog.layout() != nullptr) {
        dialog.layout()->addWidget(side);
    }
    QObject::connect(&dialog, &QFileDialog::currentChanged, pane, [pane, preview](const QString& file) {
        CFilePreview picture;
        if (!preview(file.toStdString(), picture) || picture.width <= 0 || picture.height <= 0 ||
            picture.rgb.size() < static_cast<std::size_t>(picture.width) * picture.height * 3) {
            pane->setPixmap(QPixmap());
            return;
        }
        QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                     QImage::Format_RGB888);
        pane->setPixmap(QPixmap::fromImage(image.copy()));
    });
}

void FitToItsTexts(QFileDialog& dialog) {
    dialog.installEventFilter(new FitOnShow(&dialog));
}

}  // namespace tvui
