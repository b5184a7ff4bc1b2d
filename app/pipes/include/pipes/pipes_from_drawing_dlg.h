#pragma once
// The dialog choosing the drawing layer whose lines become pipes, and
// whether their ends' coordinates and the level texts beside them are taken.
// It lists the shown layers of the current CAD window.

#include <string>

#include "platform/ui/dialog.h"

class ImportPipesFromDrgDlg : public CDialog {
public:
    static constexpr int kResourceId = 467;
    static constexpr int kLayer = 1595, kCoordinates = 1776, kInverts = 1844;

    explicit ImportPipesFromDrgDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // After OK: the layer's index in the CAD window (-1 when the name is no
    // layer) and the two options (1 on, 0 off).
    void GetOptions(int& layer, int& coordinates, int& inverts) const;

private:
    int m_layer = -1;
    int m_coordinates = 1;
    int m_inverts = 1;
};

// Runs the dialog without a parent; the layer is -1 unless OK was pressed.
void AskPipesFromDrawing(int& layer, int& coordinates, int& inverts);
