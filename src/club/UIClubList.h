#pragma once
// The club list (eUIPage 39) a player without a club sees: recommended clubs, the full list,
// the clubs asked to join and a search by name, a row per club with the buttons to join or to
// withdraw a request, and the button to found a club. A club that admits at once leads to the
// club home; one that asks its master leaves a request on its row.
//
// Template: "UI/Page/UIClubList", rows "UI/Components/ClubJoinSlot" (club/ClubTemplates.h).

#include <array>
#include <memory>
#include <vector>

#include "player/state/club/ClubRecords.h"
#include "club/ClubWidgets.h"
#include "net/eClubListTab.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/input_field.h"
#include "ui/NationalFlagTexture.h"
#include "ui/TextInputController.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class ClubJoinSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        ServerClubMergedData data;
    };

    engine::Ref<ClubIconCmp> iconCmp;
    std::array<engine::Ref<ClubTagCmp>, TableManager::ClubData::HASHTAG_MAX> tagCmp;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbMasterName;
    engine::Ref<engine::Label> lbMemberCnt;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::GameObject> objJoinManualBtn;
    engine::Ref<engine::Label> lbJoinManualBtn;
    engine::Ref<engine::Label> lbJoinManualCondition;
    engine::Ref<engine::GameObject> objJoinAutoBtn;
    engine::Ref<engine::Label> lbJoinAutoBtn;
    engine::Ref<engine::Label> lbJoinAutoCondition;
    engine::Ref<engine::GameObject> objJoinCancleBtn;
    engine::Ref<engine::Label> lbJoinCancle;

    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void Awake() override;
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // The leaver's penalty: true when the player may join now; else the notice of the hours left.
    bool CheckCanRequestJoin();
    void OnClickedJoin();
    void OnClickedJoinCancle();

    // The rejoin notice with its hours.
    static void ShowRejoinNotice(int hours);
};

class UIClubList : public UIPage {
public:
    using eTab = eClubListTab;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbMake;
    std::array<engine::Ref<engine::Label>, 4> lbTab;
    std::array<engine::Ref<engine::GameObject>, 4> objTabActivated;
    engine::Ref<engine::GameObject> objList;
    engine::Ref<UIReuseGrid> reuseList;
    engine::Ref<engine::GameObject> objListSearch;
    engine::Ref<UIReuseGrid> reuseListSearch;
    engine::Ref<engine::Label> lbSearchValue;
    engine::Ref<engine::InputField> inputSearch;
    TextInputController inputCtrl;

    eTab currTap = eTab::recommend;
    std::vector<ServerClubMergedData> clubList;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void RefreshTab();
    void RefreshList();

    void OnClickedTab(int tab);
    void OnClickedTabRecommend() { OnClickedTab(0); }
    void OnClickedTabList() { OnClickedTab(1); }
    void OnClickedTabWaiting() { OnClickedTab(2); }
    void OnClickedTabSearch() { OnClickedTab(3); }
    void OnClickedMake();
    void OnSubmitSearchName();
    void OnChangedSearchName();
    void OnClickedSearch();

    void OnClickedJoin(const std::shared_ptr<ClubJoinSlot::Cell>& cell);
    void OnFinishedAutoJoin(const std::shared_ptr<ClubJoinSlot::Cell>& cell);
    void OnClickedJoinCancle(const std::shared_ptr<ClubJoinSlot::Cell>& cell);

private:
    UIReuseGrid* GridInUse() const;
    void TakeClubs(const RecvGetClubSearch& found);
};
