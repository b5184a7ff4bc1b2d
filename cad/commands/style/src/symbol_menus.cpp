/*
 * Opens the symbol and block menus through functions held in cadSymbolMenus, and answers -1 when
 * the needed one is not set. While a menu is up, a tBandHidden takes the cursor's figure off the
 * view and restores it on return.
 */
#include "cad/style/symbol_menus.h"

#include <algorithm>

#include "cad/draw/symbol_files.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/rubber_band.h"
#include "cad/style/symbol_list_dlg.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int kMostSymbols = 119;

// The cursor's figure taken off the window while a menu is up, and put back.
class tBandHidden {
public:
    explicit tBandHidden(tDrawingDocument& engine) : m_view(cadViewOf(engine)) {
        if (m_view != nullptr) {
            m_x = m_view->Cursor().X();
            m_y = m_view->Cursor().Y();
            cadDrag(*m_view, m_x, m_y, 0);
        }
    }
    ~tBandHidden() {
        // The view may have been closed while the menu was up, so it is checked before use.
        if (m_view != nullptr && cadIsOpenView(m_view)) {
            m_view->HostWindow().SetFocus();
            cadDrag(*m_view, m_x, m_y, 1);
        }
    }
    // A copy would put the figure back a second time.
    tBandHidden(const tBandHidden&) = delete;
    tBandHidden& operator=(const tBandHidden&) = delete;

private:
    tCadView* m_view;
    double m_x = 0, m_y = 0;
};

}  // namespace

tSymbolMenus& cadSymbolMenus() {
    static tSymbolMenus menus;
    return menus;
}

int cadSelectSymbol(tDrawingDocument& engine) {
    // With 200 symbols loaded the menu gets 119, and a current symbol of 150 is clamped to 118.
    const int count = std::min<int>(kMostSymbols, static_cast<int>(cadSymbolTable().entries.size()));
    if (cadSymbolMenus().symbols == nullptr || count == 0)
        return -1;
    tBandHidden hidden(engine);
    return cadSymbolMenus().symbols(count, std::clamp<int>(cadCurrentSymbol(), 0, count - 1));
}

int cadSelectBlock(tDrawingDocument& engine, int current) {
    if (cadSymbolMenus().blocks == nullptr)
        return -1;
    tBandHidden hidden(engine);
    return cadSymbolMenus().blocks(engine, current);
}
