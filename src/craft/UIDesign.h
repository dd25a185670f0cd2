#pragma once
// The design page. So far what its openers pass: the page state first, and for the secret lab the
// tab; the page itself comes with the crafting pages.

#include "craft/eDesignPageState.h"
#include "ui/IDesignPage.h"
#include "ui/UIPage.h"

class UIDesign : public UIPage, public IDesignPage {
public:
    enum class eSecretLabTab { potion = 0, study = 1 };

    // ---- what the guide-mission jump and the help button ask of it ----
    // The state the page was opened with (its first parameter); DesignCraft without one.
    eDesignPageState nowPageState = eDesignPageState::DesignCraft;
    // The wear category whose list is shown.
    int nCurrKey = 0;

    void SetData(const ParameterArray& param) override;
    // Switches the page to a wear category (the category lists come with the crafting pages).
    void onClickCategory(int cat) override;
    // With `isGetPath` the index is a wear id: saves the page's re-entry parameters [state,
    // category] and opens the state's crafting popup for that wear with the needed count, kept in
    // the page's popup history (the workshop's popup with the wear alone; the secret lab opens
    // nothing). A grid row (`isGetPath` false) needs the page's lists, which are not built yet:
    // logged, nothing opens.
    void OpenIteminfoPopup(int index, bool isGetPath, int needCnt) override;
};
