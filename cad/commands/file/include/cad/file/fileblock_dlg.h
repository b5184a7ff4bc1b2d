#pragma once
// The fileblock dialog: a fileblock's name, scale and rotation and its seeds
// (name, drawing file, offset and the layers loaded from it). It edits the
// caller's seed table in place and never touches the drawing; it only reads
// the layer names of seed files.

#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/fileblock_seeds.h"
#include "platform/ui/dialog.h"

class tCadEngine;

class CAD_EXPORT CFileblockDlg : public CDialog {
public:
    static constexpr int IDD = 182;
    static constexpr int kName = 2652, kScale = 2653, kRotation = 2654, kSeed = 2655, kFile = 2656,
                         kBrowse = 2657, kYOffset = 2658, kXOffset = 2659, kLoaded = 2660, kNotLoaded = 2662,
                         kAddLayers = 2663, kRemoveLayers = 2664, kAddSeed = 2666, kRemoveSeed = 2668,
                         kAllLayers = 2669;

    // With a name: edit mode on the seeds (offsets in world lengths); without: create mode.
    CFileblockDlg(tCadEngine& engine, const char* name, double scale, double rotation, tFileblockSeeds& seeds,
                  CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The name cut to 15 characters.
    std::string GetName() const { return m_name.substr(0, 15); }
    double GetScale() const { return m_scale; }
    double GetRotation() const { return m_rotation; }

    void FillSeedCombo();
    void ShowSeed(int index);
    void StoreSeed(int index);
    void ShowSeedLayers(int index);

private:
    void StoreSeedFields(int index, bool withName);
    void EnableSeedControls(bool enable);
    void EnableLayerControls(bool enable);
    void OnSeedSelected();
    void OnSeedLeft();
    void OnAddSeed();
    void OnRemoveSeed();
    void OnAddLayers();
    void OnRemoveLayers();
    void OnAllLayers();
    void OnBrowse();
    bool SeedFileExists(const std::string& file) const;
    bool Refuse(const std::string& text, int focus);

    tCadEngine& m_engine;
    int m_mode;  // 1 create, 2 edit
    std::string m_name;
    double m_scale, m_rotation;
    tFileblockSeeds& m_seeds;
    int m_current;
    std::string m_cache[kMaxSeeds];  // "?" when not read; else the seed file's layers not loaded
};
