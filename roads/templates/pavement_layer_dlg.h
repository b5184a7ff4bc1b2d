#pragma once
// "Pavement Layer Designer": proposes layer structures from the built-in
// TRH 4 catalogue for a pavement type, climatic region (granular bases
// only), road category and traffic class, which "&Calculate class" may take
// from the cumulative E80 calculator. The one or two designs found show as
// pictures; pressing one closes the dialog with OK and hands its layers on.
// The lists' positions are kept in the project's [Vazuv] PavementDefaults.

#include <memory>
#include <string>
#include <vector>

#include "shell/dialog_fields.h"
#include "templates/trh4_catalogue.h"

class CPavementLayerDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 211;
    static constexpr int kPavementType = 1549, kClimaticRegion = 1550, kRoadCategory = 1551,
                         kTrafficClass = 1552, kCalculateClass = 1553, kFirstOption = 1554,
                         kSecondOption = 1555;

    explicit CPavementLayerDlg(CWnd* parent);
    ~CPavementLayerDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The designs offered for the lists as they stand.
    const PavementOptions& Options() const { return m_options; }
    // After OK: the option pressed (0 or 1) and its layers, top down.
    int GetChosenOption() const { return m_chosen; }
    int GetLayerCount() const;
    double GetLayerThickness(int layer) const;
    std::string GetLayerDescriptor(int layer) const;

private:
    void LookUp();
    void OnCalculateClass();
    void OnOption(int option);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    PavementOptions m_options;
    int m_chosen = -1;
};

// "Pavement Layer Designer" over parent: true on a design chosen, with its
// layers top down (descriptors of at most 30 characters, thicknesses in
// metres); false, layers untouched, on Cancel.
bool roadDesignPavementLayers(CWnd* parent, std::vector<PavementLayer>& layers);
