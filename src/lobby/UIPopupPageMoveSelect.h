#pragma once
// The popup (eUIPopup 73) that offers a short list of places to go when something blocks the
// player, in two kinds:
// - a currency to get (UIManager::CheckWealth and SetWealthAddPopup, for princess, honor and
//   upcycle coins): one row per content where it is earned, each moving there through the content
//   hub; the popup stays until the move replaces it, and a refused move leaves it open;
// - a lost contest (the contest page, after a lost story or club stage): the stage-clear guide,
//   the tag-stage guide (tag stages only) and the training.
//
// Template: "UI/Popup/UIPopupPageMoveSelect", its row "UI/Components/PageMoveSlot"
// (NavPopupTemplates).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/eLimitedContents.h"
#include "ui/PageMoveSelectData.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// A currency row: the content and what a tap does with it.
class PageMoveCellData : public ItemCellData {
public:
    eLimitedContents contents = eLimitedContents::Shop;
    std::function<void(eLimitedContents)> clickAction;
};

// A lost-contest row: its text key, its icon and what a tap does.
class StageLosePageMoveCell : public ItemCellData {
public:
    std::string slotTitle;
    std::string slotIcon;
    std::function<void()> clickAction;
};

class PageMoveSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> imgTexture;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::GameObject> arrowObj;
    std::shared_ptr<PageMoveCellData> cellData;
    std::shared_ptr<StageLosePageMoveCell> loseCellData;

    int Index() const override;
    // A currency row: the arrow, the icon "pagemove_<content name>_icon" and the text of
    // "txt_pagemove_<content name>". A lost-contest row: its own icon and text; the arrow is
    // left as it is. Anything else changes nothing.
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void OnClickCell();
};

class UIPopupPageMoveSelect : public UIPopup {
public:
    // The popup's one parameter.
    using PopupData = PageMoveSelectData;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<UIReuseGrid> reuseGrid;
    PopupData popupData;

    // Reads the PopupData at position 0 and builds its kind; an array without one, or a state
    // outside the three, leaves the template's texts and no rows.
    void SetData(const ParameterArray& param) override;
    void SetNotEnoughCurrencyPopup();
    void SetStageLosePopup();
    // A currency row's tap: the content's move (SkillCard, Club, SecretLab and others without
    // one do nothing).
    void ClickSlotAction(eLimitedContents request);
    // The lost-contest rows' taps: the two guide pages, and the training entered from the page
    // below the contest's three entries.
    void ShowStageGuide();
    void ShowTagGuide();
    void MoveTraining();

private:
    void AddRow(std::shared_ptr<ItemCellData> cell);
    void ShowRows();
};
