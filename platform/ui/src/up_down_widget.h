#pragma once
// The up-down control's widget: two arrow buttons and a position that only
// moves when the UDN_DELTAPOS notification allows it.

#include <QPointer>
#include <QWidget>

#include "platform/ui/ui_defs.h"

class QToolButton;

namespace tvui {

class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent);
    int lower = 100;  // Windows' default range runs from 100 down to 0
    int upper = 0;
    int pos = 0;
    QPointer<QWidget> buddy;  // whichever window object holds it now
    // One click: +1 for the up arrow, -1 for the down arrow.
    void Step(int arrow);

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace tvui
