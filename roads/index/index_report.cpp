/*
 * Ties a report to the lifetime of an object: construction shows the status and sets up the output
 * window, destruction closes both off, so the object has to outlive the last line added.
 */
#include "index/index_report.h"

#include "database/points/database_utilities.h"
#include "output/output_wnd.h"
#include "shell/road_state.h"

namespace {

constexpr int kStatusShown = 4;
constexpr int kStatusCleared = 5;

}  // namespace

IndexReport::IndexReport(const char* status) : m_report(roadState().output) {
    dbfDispStatus(status, kStatusShown);
    if (m_report != nullptr)
        m_report->Setup(1);
}

IndexReport::~IndexReport() {
    Blank();
    dbfDispStatus(nullptr, kStatusCleared);
}

void IndexReport::Add(const char* line) {
    if (m_report != nullptr)
        m_report->Add(line);
}
