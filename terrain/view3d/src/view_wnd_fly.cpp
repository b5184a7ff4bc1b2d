// The fly-through: the fly path file's frames shown one by one, each held
// for the frame delay or captured into the AVI file.
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/file_functions.h"
#include "damaged_file_message.h"
#include "database/points/database_utilities.h"
#include "fly_file.h"
#include "pump_messages.h"
#include "view_wnd.h"

// Plays the fly path file on the calling thread: each frame sets the label, aims the camera with
// LookAt, redraws, then waits or goes into the AVI. m_flyRunning is the shared switch: StartFly
// raises it, StopFly lowers it, and the loop tests it before each read.
bool CViewWnd::StartFly(double frameDelay) {
    m_flyRunning = true;
    const bool played = PlayFly(frameDelay);
    m_flyRunning = false;
    return played;
}

void CViewWnd::StopFly() {
    m_flyRunning = false;
    m_label.clear();
}

bool CViewWnd::PlayFly(double frameDelay) {
    if (m_view == nullptr || m_context == nullptr)
        return false;
    char path[MAX_PATH] = "";
    dbfFileName(path, "fly", 2, 0);
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    if (m_view->aviOutput != 0 && StartAviCapture() == 0) {
        coreFileClose(file);
        return false;
    }
    // A delay of 0 becomes 10 ms.
    if (frameDelay <= 0.01)
        frameDelay = 0.01;
    std::rewind(file);
    FlyFrame frame;
    long offset = 0;
    // Starts as kEnd in case the loop stops before the first read. A stop between frames leaves
    // kFrame, so just a read that found damage leads to the report.
    FlyFileRead read = FlyFileRead::kEnd;
    while (m_flyRunning && (read = terrainReadFlyFrame(file, frame, offset)) == FlyFileRead::kFrame) {
        char label[64];
        std::snprintf(label, sizeof label, "Chg %.1f", frame.distance);
        m_label = label;
        const double eye[3] = {MapH(frame.eye[1]), MapV(frame.eye[0]), MapZ(frame.eye[2])};
        const double target[3] = {MapH(frame.target[1]), MapV(frame.target[0]), MapZ(frame.target[2])};
        LookAt(eye, target);
        Redraw();
        if (m_view->aviOutput == 0) {
            if (!WaitFrame(frameDelay))
                break;
        } else if (CaptureAviFrame() == 0) {
            StopAviCapture();
            break;
        }
    }
    if (read == FlyFileRead::kDamaged)
        terrainReportDamagedFile("fly path file", path, offset, m_hWnd);
    if (m_aviOpen)
        StopAviCapture();
    coreFileClose(file);
    // DrawScene shows the label only while this flag is set, so it falls before the last Redraw.
    m_flyRunning = false;
    Redraw();
    return true;
}

// False means PumpMessages returned 0 and playback must end; a cleared running flag returns true,
// and PlayFly's own loop test then ends it.
bool CViewWnd::WaitFrame(double frameDelay) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameDelay));
    // The page's Stop button is a message: it clears the running flag.
    while (m_flyRunning && Clock::now() < until) {
        if (PumpMessages() == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
