#pragma once
// What the guide-mission jump does on the live design page once its move has opened it: the
// lobby finds the page on the stack through this, without including it.

class IDesignPage {
public:
    virtual ~IDesignPage() = default;

    // Switches the page to a wear category.
    virtual void onClickCategory(int cat) = 0;
    // With `isGetPath` the index is a wear id, and its crafting popup opens for `needCnt`.
    virtual void OpenIteminfoPopup(int index, bool isGetPath, int needCnt) = 0;
};
