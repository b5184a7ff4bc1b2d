#pragma once
// The crossing-pipes dialog: the services whose pipes a long section or plot
// shows where they cross it, kept in the project as [LongSection]
// CrossingPipes ("mask,road") and returned as a mask of service bits.

#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"

class CCrossingPipesDlg : public CDialog {
public:
    static constexpr int kResourceId = 10194;
    static constexpr int kSelect = 1786, kRemove = 1710, kPlotList = 1711, kAvailableList = 1818;
    static constexpr int kRoadLabel = 1753, kRoadCombo = 1752;
    // Service bits of the mask; pipe database j (0..19) is kFirstPipeDatabase << j.
    static constexpr std::int32_t kSewer = 1, kStorm = 2, kWater = 4, kPipe = 8;
    static constexpr std::int32_t kFirstPipeDatabase = 16, kErfConnections = 1 << 24;
    static constexpr int kPipeDatabases = 20;

    // kind: 1 also offers erf connections, 4 hides "Pipe".
    CCrossingPipesDlg(CWnd* parent, std::int16_t kind);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // The tips of the buttons and lists; other controls have none.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    std::int32_t m_mask = 0;

private:
    void FillRoads();
    void FillAvailable();
    void FillPlotList(int road);
    void SelectService();
    void RemoveService();
    // The road combo is enabled exactly when the selected plot entry is "Pipe".
    void EnableRoadForSelection();
    std::string PipeDatabaseName(int number) const;
    bool ErfConnectionsOffered() const;

    std::int16_t m_kind;
    bool m_roadsFilled = false;
    int m_roads = 100;
};

// Shows the dialog for the caller's kind over parent (null: the main frame):
// the mask chosen on OK, else 0.
long dbfDisplayPipeCrossingDlg(CWnd* parent, short kind);
