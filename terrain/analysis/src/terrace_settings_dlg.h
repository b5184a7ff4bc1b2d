#pragma once
// What the bank and terrace dialogs share: each shows the terrace settings
// and changes them on OK, opens its own help page on F1, gives its controls'
// tips while the library's tips are on, and refuses a surface the database
// does not take with the focus on its list.

#include "core/number_edit.h"
#include "dialog_tool_tips.h"
#include "platform/ui/dialog.h"

class CSurfaceCombo;
struct TerraceCommandState;

// The polygon fences the project defines: the entries of its "Polygon Names"
// list before the first "NULL".
int terrainPolygonFenceCount();

class CTerraceSettingsDlg : public CDialog {
public:
    // The volume settings' controls, the same in every dialog that has them.
    static constexpr int kCompactionLabel = 1101, kCompaction = 1102, kTopsoilLabel = 1103, kTopsoil = 1104,
                         kExclusions = 1105, kReportLabel = 1106, kBand = 1107, kPrism = 1108;

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    CTerraceSettingsDlg(const DlgTemplate& dialogTemplate, CWnd* parent, const char* helpPage,
                        tToolTipText tips);

    static TerraceCommandState& Settings();
    // The surface chosen in the list; false, with the focus on the list, when
    // the database refuses it (it has told the user why).
    bool TakeSurface(CSurfaceCombo& list, unsigned short& surface);
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void Check(int id, bool checked) { CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }
    void Enable(int id, bool enabled) { GetDlgItem(id)->EnableWindow(enabled ? TRUE : FALSE); }
    // A number field of the dialog, shown with three decimals.
    void InitNumber(CFloatEdit& field, int id, double least, double most, double value);

    // Where a dialog whose table numbers them its own way has the volume
    // settings' controls.
    struct VolumeControlIds {
        int compaction, topsoil, exclusions, band, prism;
    };

    // Compaction, topsoil, the exclusions box (never ticked without polygon
    // fences to exclude) and the report by band or by prism.
    void InitVolumeSettings(int polygonFences) {
        InitVolumeSettings(polygonFences, {kCompaction, kTopsoil, kExclusions, kBand, kPrism});
    }
    void InitVolumeSettings(int polygonFences, const VolumeControlIds& ids);
    // Compaction and topsoil read, each put back into its range with a
    // message when out of it; true when either was, and OK is refused.
    bool VolumeSettingsCorrected();
    void TakeVolumeSettings();
    // The job's DTM Compact, Topsoil and BandVol and TerraceVolume Exclusions.
    static void WriteVolumeSettings();
    // The job's Banks Spacing, SearchDist and Optimize (the box and the
    // tolerance), as the bank runners read them back.
    static void WriteBankDetails();

private:
    const char* m_helpPage;
    tToolTipText m_tips;
    CFloatEdit m_compaction;
    CFloatEdit m_topsoil;
    VolumeControlIds m_volumeIds{kCompaction, kTopsoil, kExclusions, kBand, kPrism};
};
