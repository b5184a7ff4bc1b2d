#pragma once
// The DOS conversion settings dialog: the pen and line-type correspondence
// used when DOS drawings are read ("From DOS") and written ("To DOS").

#include "cad/base/cad_export.h"
#include "cad/file/dos_drawing.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT COldDosSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 147;
    static constexpr int kPenLabelFrom = 101, kPenListFrom = 102, kPenLabelTo = 103, kPenListTo = 104;
    static constexpr int kLinetLabelFrom = 105, kLinetListFrom = 106, kLinetLabelTo = 107, kLinetListTo = 108;
    static constexpr int kSwitch = 120;

    // ini: where the map is kept (CAD.INI of the user folder when null).
    explicit COldDosSettingsDlg(CWnd* parent = nullptr, INI_LIST* ini = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    const tDosPenMap& Map() const { return m_map; }

private:
    void FillLists();
    // The map entries the lists edit in the current direction.
    std::int32_t* PenEntries();
    std::int32_t* LinetEntries();
    void ShowMapped(int fromList, int toList, const std::int32_t* entries);
    void StoreMapped(int fromList, int toList, std::int32_t* entries);

    tDosPenMap m_map;
    INI_LIST* m_ini;
};
