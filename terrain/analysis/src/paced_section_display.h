#pragma once
// The road window's picture of a run of ground sections, shown when a screen
// could show another picture; one sooner is kept as the newest, and the run
// ends by showing the newest kept: the window follows the run and ends on its
// last section without drawing the many sections no screen would show.

#include <memory>
#include <utility>

#include "cad/base/tick_pacer.h"
#include "platform/ui/screen_picture.h"

template <class Section, void (*kShow)(Section&)>
class tPacedSectionDisplay {
public:
    // Shown now, or kept to show when the spacing has passed or the run
    // ends: a section that can be moved is taken over, the caller's left
    // empty; one that cannot is copied.
    void Show(Section& section) {
        if (!m_pacing.Due()) {
            if (!m_kept)
                m_kept = std::make_unique<Section>();
            *m_kept = std::move(section);
            m_waiting = true;
            return;
        }
        m_waiting = false;
        ShowNow(section);
    }
    // The newest kept section shown; nothing when the last one already was.
    void Finish() {
        if (m_waiting) {
            m_waiting = false;
            ShowNow(*m_kept);
        }
    }

private:
    void ShowNow(Section& section) {
        kShow(section);
        m_pacing.Passed();
    }

    tTickPacer m_pacing{kScreenPictureMs};
    std::unique_ptr<Section> m_kept;
    bool m_waiting = false;
};
