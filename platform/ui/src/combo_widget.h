#pragma once
// The widget of a combo box: Qt's combo telling CBN_DROPDOWN before its list
// opens, keeping the list at least as wide as the program asked, and, for an
// owner-drawn combo (CBS_OWNERDRAWFIXED), having its items and its face
// drawn by the control through WM_DRAWITEM. Text typed into an editable
// combo reaches its edit field through the field's own events.

#include <QComboBox>

namespace tvui {

class ComboWidget : public QComboBox {
public:
    ComboWidget(bool ownerDrawn, QWidget* parent);
    void showPopup() override;
    int droppedWidth = 0;  // in pixels; 0 leaves the list as wide as the combo

    // Has the control draw item index (-1: no item) into rect of painter's device.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const;
    // The height the control asks for item index; 0 when it asks none.
    int MeasureItem(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Typed text goes to the edit field as an event of its own, so a window
    // object attached to the field sees it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_ownerDrawn;
};

}  // namespace tvui
