#pragma once
// What a section command's run showed, taken once for its reference to show
// again: the report window's lines and the lines a drawing of the road
// window draws.

#include <cstddef>
#include <string>
#include <vector>

#include "../cad/recorded_lines.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "output/output_wnd.h"
#include "platform/gdi/recording_dc.h"

inline std::vector<std::string> ReportLines(const COutputWnd& report) {
    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    return lines;
}

inline RECT RoadWindowClient() {
    RECT client{};
    dbfRoadWnd()->GetClientRect(&client);
    return client;
}

// The road window's drawing by draw(), recorded; its calls too when asked.
template <class Draw>
tRecordedDrawing RoadWindowDrawing(Draw&& draw, std::vector<std::string>* calls = nullptr) {
    const RECT client = RoadWindowClient();
    CRecordingDC recording(client.right, client.bottom);
    recording.ClearCalls();
    dbfRoadWnd()->SetDrawingDevice(&recording);
    draw();
    dbfRoadWnd()->SetDrawingDevice(nullptr);
    if (calls)
        *calls = recording.GetCalls();
    return RecordedDrawingOf(recording.GetCalls());
}

// The run's report lines added again as the reference walks the road: an
// even share at each chainage, the rest at the end.
class tReportReplay {
  public:
    tReportReplay(std::vector<std::string> lines, int chainages)
        : m_lines(std::move(lines)), m_perChainage(m_lines.size() / static_cast<std::size_t>(chainages)) {}
    void Start(COutputWnd& report) {
        report.Clear();
        m_next = 0;
    }
    void Chainage(COutputWnd& report) {
        for (std::size_t k = 0; k < m_perChainage && m_next < m_lines.size(); ++k)
            report.Add(m_lines[m_next++].c_str());
    }
    void Rest(COutputWnd& report) {
        while (m_next < m_lines.size())
            report.Add(m_lines[m_next++].c_str());
    }
    std::size_t Lines() const { return m_lines.size(); }

  private:
    std::vector<std::string> m_lines;
    std::size_t m_perChainage;
    std::size_t m_next = 0;
};
