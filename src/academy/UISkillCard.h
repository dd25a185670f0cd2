#pragma once
// The skill card manager (eUIPage 36): the owned cards in one list shared by three tabs — the
// equipped card (list), a card's level-up with its materials (levelup) and a composition of up to
// ten cards at their cap into one card of the next grade (compose) — with the sort toggle, the
// attribute filter, the sale, the storage count and its expansion. The rules are GrowthRules';
// the server decides every outcome and the page applies the expected change to the cache.
//
// Template: "UI/Page/UISkillCard" (SkillCardTemplates).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "academy/SkillCardWidgets.h"
#include "engine/routine.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"

class UISkillCard : public UIPage {
public:
    enum class eTap { list = 0, levelup = 1, compose = 2 };
    static constexpr int SELLING_MAX = 10;
    static constexpr int MATERIAL_MAX = 10;

    eTap _curTap = eTap::list;
    std::optional<std::set<int>> _selectedAttribute;
    const ServerCardData* _selectedCard = nullptr;
    std::vector<std::uint64_t> _selectedMaterialCard;
    std::unordered_map<std::uint64_t, std::shared_ptr<UISkillCardSlot::Cell>> reuseData;

    engine::Ref<UIReuseGrid> reuseGrid, reuseComposeGrid;
    std::array<engine::Ref<engine::GameObject>, 3> objPage, objTapActive, objTabInactive;
    engine::Ref<engine::GameObject> objSortByGrade, objSortByRecent, objSearchActive, objSearchInactive;
    engine::Ref<engine::Label> lbSearchActive, lbSearchInactive, lbSlotStatus, lbSlotStatusMax, lbCoin;
    engine::Ref<engine::GameObject> objSlotStatus, objSlotStatusMax;
    // list tab
    engine::Ref<engine::GameObject> objEmpty, objEquip, objCardInfo;
    engine::Ref<engine::Label> lbListLevel, lbName;
    engine::Ref<UISkillCardImage> cardImage;
    std::array<engine::Ref<UISkillCardAttribute>, 3> skillCardAttribute;
    // level-up tab
    engine::Ref<UISkillCardInformation> levelupCurInfomation, levelupNextInfomation;
    engine::Ref<engine::GameObject> objLevelupCur, objLevelupNext, objLevelupArrow;
    engine::Ref<engine::GameObject> sprLevelupMainIconPlus, sprLevelupMainIconMinus, sprLevelupSubIconPlus,
        sprLevelupSubIconMinus, sprLevelupOppIconPlus, sprLevelupOppIconMinus;
    engine::Ref<engine::GameObject> objLevelupNeedCard, objLevelupBtn, objLevelupBtnCoinLack, objLevelupBtnCardLack;
    engine::Ref<engine::Label> lbLevelupNeedCount, lbLevelupLevel, lbLevelupCurLevel, lbLevelupNextLevel, lbLevelupCost;
    // compose tab
    engine::Ref<engine::Label> lbGetPercentValue, lbEntryState, lbComposeCost;
    engine::Ref<engine::GameObject> objComposeBtn, objComposeBtnCoinLack, objEquipEfx, objLevelupEfx, objComposeEfx;

    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;
    void RefreshCoin();
    void RefreshHasCardList();
    void RefreshSlotStatus();
    void RefreshTabButtons();
    void RefreshPage();
    void SetSelectedCardSlot(const ServerCardData* card);

    void OnChangedEquipCard();
    void OnSelectedLevelUpCard(const ServerCardData* card);
    void OnChangedSearch(std::optional<std::set<int>> attributes);
    void OnFinishedAddCardForLevelup(const std::vector<std::uint64_t>* ids);
    void OnConfirmedCompose();

    void OnClickedTap(int tab);
    void OnClickedTapList() { OnClickedTap(0); }
    void OnClickedTapLevelup() { OnClickedTap(1); }
    void OnClickedTapCompose() { OnClickedTap(2); }
    void OnClickedSort();
    void OnClickedSearch();
    void OnClickedSell();
    void OnClickedSlotExpand();
    void OnClickedUnequip();
    void OnClickedAddCardForLevelup();
    void OnClickedLevelup();
    void OnClickedAutoEntryForCompose();
    void OnClickedCompose();
    // The info buttons: the hub of the cards and the lucky colour, and the equipped card's
    // activation as a contest shows it.
    void OnClickedCardHub();
    void OnClickedActivation();
    void OnClickedCardSlot(UISkillCardSlot::Cell& cell);
    void OnClickedCardSlotInComposeGrid(UISkillCardSlot::Cell& cell);

private:
    void DrawListTab();
    void DrawLevelupTab();
    void DrawComposeTab();
    void ClearMaterials();
    void AddComposeCell(const ServerCardData& card);
    void MarkMaterials(bool marked);
    int ComposeCost() const;
    const ServerCardData* Card(std::uint64_t id) const;
    engine::Routine PlayComposeAnimation(ServerCardData made);
    // The id of _selectedCard: a sale, a level-up or a composition removes cards from the cache,
    // which moves the records _selectedCard and the cells point at, so the list is rebuilt from
    // ids.
    std::uint64_t selectedId_ = 0;
};
