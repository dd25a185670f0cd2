// The dress room's exits: the diary button (the look into the diary page being written, then the
// next question, the page editor or the photo-deco composer), the photo-deco entry, and the
// shortcuts to the atelier, the shop, training and skill cards. Each stores the page's state
// first so coming back rebuilds the dress room as it was.

#include <string>

#include "core/SoundManager.h"
#include "player/state/dressroom/DecorationData.h"
#include "dressroom/UIDressRoom.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eUIPopup.h"
#include "ui/IContentsMove.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"

// Writes the current look into the diary page being edited and moves on, and holds the other ways
// out of the dress room. The diary button has two paths: a styled page stores one whole look and
// goes to the deco composer, while a question page stores its look by number and then opens the
// next question or the page editor. Both the styled path and the deco button go through
// JoinDecoration, which asks the player, loads the decorations and then opens the composer. The
// page state is saved before a new page or popup takes over.
void UIDressRoom::OnClickDiaryButton() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr);
    DataManager& data = DataManager::Instance();
    DiaryPageDetailData& page = data.currentDiaryPageDetailData;
    if (isDiaryStyle) {
        // A styled page holds a single look, so the list is replaced rather than extended.
        page.wearDicList = {data.wearUserDic};
        SaveParam();
        UIDressRoomDeco::eDecoJoinType join = UIDressRoomDeco::eDecoJoinType::Magazine;
        if (previewPage == eUIPage::UIBrandAmbassador) {
            if (isNeedWear) {
                UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorHint, {selectBrandId});
                return;
            }
            // An edit takes priority over an existing ambassador page; with neither, the composer
            // is joined as from the main lobby.
            join = isDiaryEdit ? UIDressRoomDeco::eDecoJoinType::AmbassadorEdit
                   : hasAmbPage ? UIDressRoomDeco::eDecoJoinType::Ambassador
                                : UIDressRoomDeco::eDecoJoinType::MainLobbyAmbassador;
        } else if (!CheckDiaryNeedWear()) {
            return;
        }
        JoinDecoration(static_cast<int>(join));
        return;
    }
    if (!CheckDiaryNeedWear()) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto layout = tables.diaryPageLayoutDic.find(diaryLayoutID);
    // Questions with page_type 1 take no look, so the progress number is reduced by those reached
    // so far. At progress 3 with page types 0, 1, 0 the result is 2, and the look goes to
    // wearDicList[1].
    int lookNumber = diaryProgressNum;
    int stepCount = 0;
    if (layout != tables.diaryPageLayoutDic.end()) {
        stepCount = layout->second.page_step_count;
        const auto& questions = layout->second.pageDataIDList;
        for (int i = 0; i < diaryProgressNum && i < static_cast<int>(questions.size()); ++i) {
            const auto question = tables.diaryPageDataDic.find(questions[static_cast<size_t>(i)]);
            if (question != tables.diaryPageDataDic.end() && question->second.page_type == 1) {
                --lookNumber;
            }
        }
    }
    // Nothing to store, as when progress is 1 and the first question has page_type 1. Going on
    // would index the list with -1.
    if (lookNumber < 1) {
        return;
    }
    // Fills the list with empty looks up to the needed number, so the write below stays in range
    // even when earlier looks are missing.
    while (page.wearDicList.size() < static_cast<size_t>(lookNumber)) {
        page.wearDicList.emplace_back();
    }
    // In parts mode the stored look consists of the picked wear alone, so the slots from 1 up to
    // and including the skin are emptied first.
    if (isDiaryWearParts) {
        for (int type = 1; type <= static_cast<int>(eWearType::skin); ++type) {
            data.wearCurrentDic[static_cast<eWearType>(type)] = 0;
        }
        const auto wear = tables.wearDataDic.find(selectedDiaryPartsID);
        if (wear != tables.wearDataDic.end()) {
            data.wearCurrentDic[static_cast<eWearType>(wear->second.type_id)] = selectedDiaryPartsID;
        }
    }
    page.wearDicList[static_cast<size_t>(lookNumber - 1)] = WearsByType(data.wearCurrentDic);
    // An edit returns to where it came from without advancing. The qualified call runs UIPage's
    // own close directly, not an override of it.
    if (isDiaryEdit) {
        UIPage::OnClose();
        return;
    }
    ++diaryProgressNum;
    UIManager& ui = UIManager::Instance();
    ui.PopUIBaseInfo(eUIPage::UIDressRoom);
    // The number is already raised here. With 3 steps, finishing question 2 gives 3 and opens
    // question 3; finishing question 3 gives 4 and opens the editor. Without a layout row
    // stepCount is 0, so the editor opens.
    if (stepCount < diaryProgressNum) {
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryPageEdit), {false});
    } else {
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryQnA), {diaryProgressNum, false});
    }
}

// The popup and the server reply both come back later, so the lambdas carry a Ref and not a bare
// pointer.
void UIDressRoom::JoinDecoration(int joinType) {
    engine::Ref<UIDressRoom> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("txt_information"), Text("dressroom_deco_join_desc"), [self, joinType] {
        // Emptied before the request, so entries from an earlier load do not survive. If the reply
        // holds no list, the map stays empty and the composer still opens.
        DataManager::Instance().serverDecorationData.clear();
        NetworkManager::Instance().RequestGetDecoration([self, joinType](const ParameterArray& reply) {
            DataManager& data = DataManager::Instance();
            if (const auto* list = UIParam::Get<RecvDecoData>(reply, 0)) {
                for (const DecorationData& deco : list->user_deco_list) {
                    data.serverDecorationData[deco.deco_item_id] = deco;
                }
            }
            // The page is checked after the data is stored: the decorations are kept even if the
            // dress room has closed, but nothing is opened then.
            UIDressRoom* live = self.Get();
            if (live == nullptr) {
                return;
            }
            live->SaveParam();
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoomDeco),
                                                {static_cast<int>(joinType), 0});
        });
    });
}

// Joins straight from the dress room, without the need-wear check that the diary path makes first.
void UIDressRoom::OnClickDeco() {
    JoinDecoration(static_cast<int>(UIDressRoomDeco::eDecoJoinType::DressroomDeco));
}

void UIDressRoom::OnClickAtelier() {
    SaveParam();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAtelier, {});
}

void UIDressRoom::OnClickShop() {
    SaveParam();
    IContentsMove::Get().MoveContents(eMoveContents::Shop);
}

void UIDressRoom::OnClickTraining() {
    SaveParam();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UITraining), {});
}

void UIDressRoom::OnClickSkillcard() {
    SaveParam();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UISkillCard), {});
}
