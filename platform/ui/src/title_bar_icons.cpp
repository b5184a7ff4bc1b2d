/*
 * Replaces the application's style with a proxy that remembers title-bar icons, so that asking
 * again gives the stored icon. It starts from the running style's name, so the QApplication has to
 * exist first.
 */
#include "title_bar_icons.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <map>

namespace {

bool IsTitleBarIcon(QStyle::StandardPixmap which) {
    switch (which) {
        case QStyle::SP_TitleBarMenuButton:
        case QStyle::SP_TitleBarMinButton:
        case QStyle::SP_TitleBarMaxButton:
        case QStyle::SP_TitleBarCloseButton:
        case QStyle::SP_TitleBarNormalButton:
        case QStyle::SP_TitleBarShadeButton:
        case QStyle::SP_TitleBarUnshadeButton:
        case QStyle::SP_TitleBarContextHelpButton:
            return true;
        default:
            return false;
    }
}

// Asked without an option, a title-bar icon depends on nothing but the style.
class tSharedTitleBarIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (option != nullptr || !IsTitleBarIcon(which)) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        auto found = m_icons.find(which);
        if (found == m_icons.end()) {
            // The base is asked once per icon, with the widget of that first request. The icons
            // belong to this style object and go with it.
            found = m_icons.emplace(which, QProxyStyle::standardIcon(which, nullptr, widget)).first;
        }
        return found->second;
    }

private:
    mutable std::map<StandardPixmap, QIcon> m_icons;
};

}  // namespace

void tvui::ShareTitleBarIcons() {
    // The initialiser of a static runs once, so later calls change nothing, and a first call that
    // failed is not tried again.
    static const bool shared = [] {
        // A fresh style of the same name is needed, because the proxy takes ownership of its base
        // while setStyle replaces the running style.
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        if (base == nullptr) {
            return false;
        }
        QApplication::setStyle(new tSharedTitleBarIconStyle(base));
        return true;
    }();
    static_cast<void>(shared);
}
