/*
 * Creates an unlabelled check box and returns its chrome measure.
 */
#include "platform/ui/check_box_room.h"

#include <QCheckBox>

#include "control_fit.h"
#include "qt_app.h"

int uiCheckBoxTextRoom() {
    tvui::EnsureApplication();
    const QCheckBox box;
    return tvui::CheckBoxChrome(box);
}
