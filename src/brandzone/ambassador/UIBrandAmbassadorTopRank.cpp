/*
 * Runs the ranked-list page, which first shows a mini-game of guessing the top look when the
 * stored answer says it has not been played. SetData copies the stored hall of fame and picks one
 * of the two views; SetMinigame and SetTopRank turn the copy into cells, which the slot classes
 * draw. A tap on a candidate comes back through the cell's clickAction, and the confirm button
 * sends the result. The answer is credited to the player data first, then CoWait plays the effect
 * and leads on to the detail page.
 */
#include "brandzone/ambassador/UIBrandAmbassadorTopRank.h"

#include "analytics/FirebaseLogManager.h"
#include "brandzone/ambassador/AmbassadorHallOfFame.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "brandzone/ambassador/UIAmbassadorTopRankDetail.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/answers/RecvReward.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/eMoveContents.h"

namespace {

namespace Hall = AmbassadorHallOfFame;

// How long the right or wrong effect plays before the reward popup or the move to the detail page.
constexpr float kAnswerSeconds = 1.5f;

using UIRefs::SetText;

using UIRefs::SetShown;

// Puts an outfit on a figure drawn as owned, without touching the player's own outfit.
void Dress(UIMultiRoleCharacter* figure, const AmbassadorPost::WearDic& wearDic) {
    if (figure == nullptr) {
        return;
    }
    // Slots are reused for other cells, so the figure is reset first; otherwise pieces of the
    // former outfit would show through where the new one has none.
    figure->SetDefaultWear();
    for (const auto& [type, id] : wearDic) {
        // An id of 0 means nothing is worn in that place, and the default piece stays.
        if (id == 0) {
            continue;
        }
        if (type == eWearType::skin) {
            figure->SetSkinByPrefab(id, false);
        } else {
            figure->SetWearByPrefab(id, false, true);
        }
    }
}

// Names no rank; the detail page's SetData takes index 0, the first rank, when it gets no
// parameter.
void MoveToDetail() { IContentsMove::Get().MoveContents(eMoveContents::AmbassadorTopRankDetail); }

}  // namespace

// ---- a mini-game candidate ----

void AmbassadorMinigameSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Cell data of another type, or null, leaves the slot as it was.
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    // Set before the index check below, because a selection changes isSelect while the index stays
    // the same. After the early return the check mark would never follow a tap.
    SetShown(checkObj, bound->isSelect);
    // The look is drawn only when the slot moves to another index, so refreshing the grid after
    // each tap does not rebuild the decorations. The comparison is by index alone, not by content.
    if (bound->Index() == shownIndex_) {
        return;
    }
    shownIndex_ = bound->Index();
    SetText(numLabel, std::to_string(bound->num));
    AmbassadorPost::Draw(createPos.Get(), bound->decoDataList, bound->wearDic, 0.22f);
    // The resolved background is stored in the cell before it is shown, so the cell holds the
    // value in use.
    bound->bg = AmbassadorPost::Background(bound->bg);
    AmbassadorPost::ShowBackground(bgTexture.Get(), bound->bg);
}

void AmbassadorMinigameSlot::OnClickSlot() {
    if (cell && cell->clickAction) {
        cell->clickAction(cell->Index());
    }
}

// ---- a ranked look ----

void AmbassadorTopRankSlot::Awake() {
    // The button handlers look the slot up through a Ref at click time, so they do nothing once it
    // is gone.
    engine::Ref<AmbassadorTopRankSlot> self(this);
    if (CommonButtonCtrl* button = detailBtn.Get()) {
        button->SetButton(0, [self](int id) {
            if (AmbassadorTopRankSlot* live = self.Get()) {
                live->OnClickDetail(id);
            }
        }, Text("common_detail_view"));
        button->SetActive(true);
    }
    if (CommonButtonCtrl* button = profileBtn.Get()) {
        button->SetButton(0, [self](int id) {
            if (AmbassadorTopRankSlot* live = self.Get()) {
                live->OnClickProfile(id);
            }
        }, Text("profile_title"));
        button->SetActive(true);
    }
}

void AmbassadorTopRankSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    // As with the candidates, a slot that already shows this index is not dressed again. Nothing
    // in a ranked cell changes on a tap, so no part needs updating before this check.
    if (bound->Index() == shownIndex_) {
        return;
    }
    shownIndex_ = bound->Index();
    SetShown(firstRnakObj, bound->rank == 1);
    SetText(pointLabel, Text("halloffame_score") + " : " + AmbassadorRules::Points(bound->point));
    Utils::SetNicknameLabel(nicknameLabel.Get(), bound->nickName);
    if (engine::Sprite* sprite = brandSprite.Get()) {
        sprite->SetSpriteName(TableManager::Instance().GetStringBrandLogoSpriteName(bound->brandId));
    }
    Dress(character.Get(), bound->wearDic);
}

void AmbassadorTopRankSlot::OnClickDetail(int) {
    if (!cell) {
        return;
    }
    // The index is copied before the list closes, since closing the page may take this slot and
    // its cell with it. Nothing below touches a member for the same reason.
    const int index = cell->Index();
    UIManager& ui = UIManager::Instance();
    // The list has to close first: the second lookup asks for the current page again and must find
    // the one that lay beneath.
    if (UIPage* live = ui.GetCurrentPageInstance<UIPage>()) {
        live->OnClose();
    }
    // The list was opened over the detail page: that page shows the chosen rank. Any other page
    // under the list is left alone and the detail page opens through the content move.
    if (auto* detail = ui.GetCurrentPageInstance<UIAmbassadorTopRankDetail>()) {
        detail->SetData(Utils::ToParameter(index));
        return;
    }
    IContentsMove::Get().MoveContents(eMoveContents::AmbassadorTopRankDetail, Utils::ToParameter(index));
}

void AmbassadorTopRankSlot::OnClickProfile(int) {
    // A tap on the player's own entry does nothing.
    if (!cell || cell->user_id == DataManager::Instance().m_cMyInfo->user_id) {
        return;
    }
    // The callback captures nothing from the slot, so the profile opens even if the list has
    // scrolled or closed. Empty results open no popup.
    NetworkManager::Instance().RequestGetProfile(cell->user_id, [](const ParameterArray& results) {
        if (!results.empty()) {
            UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile, Utils::ToParameter(results[0], 0));
        }
    });
}

// ---- the page ----

void UIBrandAmbassadorTopRank::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    SetText(titleLabel, Text("ambassador_top_rank_title"));
    SetText(minigameDescLabel, Text("ambassador_top_rank_minigame_desc"));
    SetText(topRankDescLabel, Text("ambassador_top_rank_desc"));
    if (CommonButtonCtrl* button = minigameConfirmBtn.Get()) {
        engine::Ref<UIBrandAmbassadorTopRank> self(this);
        button->SetButton(0, [self](int id) {
            if (UIBrandAmbassadorTopRank* live = self.Get()) {
                live->OnClickMinigameConfirm(id);
            }
        }, Text("common_select_do"));
    }
}

void UIBrandAmbassadorTopRank::SetData(const ParameterArray&) {
    INewMarks::Get().SetAmbassadorTopRankSeason();
    const auto& stored = DataManager::Instance().ambassadorCelebrationData;
    // This is a copy, so the page works on one state throughout. The played mark set after the
    // mini-game goes to the shared record and reaches this copy only at the next SetData.
    celebData = stored ? *stored : RecvAmbCelebData{};
    const boost::json::value* played = celebData.user_data.is_object()
                                           ? celebData.user_data.as_object().if_contains("season_minigame_yn")
                                           : nullptr;
    // Only the exact string "N" starts the mini-game. A missing user_data, a missing key, a null
    // or any other value leads to the ranked list.
    const bool isMinigame = played != nullptr && played->is_string() && played->as_string() == "N";
    if (isMinigame) {
        if (CommonButtonCtrl* button = minigameConfirmBtn.Get()) {
            // The confirm button stays hidden until OnClickMinigameSlot has a choice to confirm.
            button->SetActive(false);
        }
        SetMinigame();
    } else {
        SetTopRank();
    }
    UiStateSet(isMinigame);
}

// Shows exactly one of the two views, since both sets of objects get opposite values.
void UIBrandAmbassadorTopRank::UiStateSet(bool isMinigame) {
    for (const auto& object : miniGameObjArr) {
        SetShown(object, isMinigame);
    }
    SetShown(topRankObj, !isMinigame);
}

std::vector<int> UIBrandAmbassadorTopRank::GetRandomRangeIndex(int count, int range, int first) {
    return AmbassadorRules::RandomRangeIndex(count, range, first);
}

// Two draws feed Arrange: picked holds indexes into the feeds, and order is drawn over the size of
// picked. The arranged game gives the feed for each grid position and the position of the
// first-ranked look, which OnClickMinigameConfirm compares with the choice.
void UIBrandAmbassadorTopRank::SetMinigame() {
    const Hall::Index index = Hall::Read(celebData);
    const std::vector<int> picked = GetRandomRangeIndex(10, static_cast<int>(index.feeds.size()), 0);
    const std::vector<int> order = GetRandomRangeIndex(10, static_cast<int>(picked.size()), -1);
    const Hall::Minigame game = Hall::Arrange(index.feeds, picked, order);
    // The cells and the selection are reset together, as the selection is an index into this list.
    minigameCells_.clear();
    selectedMinigameSlot = -1;
    // With no first-ranked look among the candidates, position 0 takes its place.
    firstRnakIndex = game.firstRankIndex < 0 ? 0 : game.firstRankIndex;
    UIReuseGrid* grid = minigameGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    engine::Ref<UIBrandAmbassadorTopRank> self(this);
    for (size_t p = 0; p < game.feedIndexes.size(); ++p) {
        const AmbCelebFeedData& feed = index.feeds[static_cast<size_t>(game.feedIndexes[p])];
        auto cell = std::make_shared<AmbassadorMinigameSlot::Cell>();
        // The number shown counts from one: position 0 is labelled 1. Clicks and firstRnakIndex
        // use the zero-based position.
        cell->num = static_cast<int>(p) + 1;
        const auto model = index.models.find(feed.feed_id);
        // A feed without a stored model gets a default one, so its candidate still appears and the
        // positions stay in step.
        const AmbModelData outfit = model != index.models.end() ? model->second : AmbModelData{};
        cell->wearDic = AmbassadorPost::WearDicOf(outfit);
        cell->bg = outfit.bg;
        if (const auto objects = index.objects.find(feed.feed_id); objects != index.objects.end()) {
            cell->decoDataList = objects->second;
        }
        cell->clickAction = [self](int idx) {
            if (UIBrandAmbassadorTopRank* live = self.Get()) {
                live->OnClickMinigameSlot(idx);
            }
        };
        // The cells go into this list and the grid in the same order, because the index a tap
        // reports is used to look the cell up here.
        minigameCells_.push_back(cell);
        if (grid != nullptr) {
            grid->AddItem(cell, false);
        }
    }
    if (grid != nullptr) {
        grid->UpdateAllCellData(true);
    }
}

// The rank comes from the order of the feeds and not from the points, so the list must arrive
// sorted: entry 0 becomes rank 1 and shows the first-rank mark.
void UIBrandAmbassadorTopRank::SetTopRank() {
    const Hall::Index index = Hall::Read(celebData);
    UIReuseGrid* grid = topRankGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (size_t i = 0; i < index.feeds.size(); ++i) {
        const AmbCelebFeedData& feed = index.feeds[i];
        auto cell = std::make_shared<AmbassadorTopRankSlot::Cell>();
        cell->user_id = feed.user_id;
        // A missing profile or outfit does not drop the entry: the nickname stays empty or the
        // figure keeps its default wear, and later ranks are not shifted.
        if (const auto profile = index.profiles.find(feed.user_id); profile != index.profiles.end()) {
            cell->nickName = profile->second.nickname;
        }
        // Rounds to the nearest whole number: 12.6 becomes 13. In the default rounding mode halves
        // go to the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14.
        cell->point = static_cast<int>(std::nearbyint(feed.collected_point));
        cell->brandId = feed.brand_id;
        cell->rank = static_cast<int>(i) + 1;
        if (const auto outfit = index.outfits.find(feed.user_id); outfit != index.outfits.end()) {
            cell->wearDic = outfit->second;
        }
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIBrandAmbassadorTopRank::OnClickMinigameSlot(int idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= minigameCells_.size()) {
        return;
    }
    // The old choice is cleared before the new one is set. If the same slot is tapped twice, the
    // flag goes off and on again and the slot stays selected; the other order would leave it
    // unmarked.
    if (selectedMinigameSlot >= 0 && static_cast<size_t>(selectedMinigameSlot) < minigameCells_.size()) {
        minigameCells_[static_cast<size_t>(selectedMinigameSlot)]->isSelect = false;
    }
    if (CommonButtonCtrl* button = minigameConfirmBtn.Get()) {
        button->SetActive(true);
    }
    minigameCells_[static_cast<size_t>(idx)]->isSelect = true;
    selectedMinigameSlot = idx;
    if (UIReuseGrid* grid = minigameGrid.Get()) {
        // Runs UpdateData on the slots, which moves the check mark without drawing the looks
        // again.
        grid->UpdateAllCellData(false);
    }
}

void UIBrandAmbassadorTopRank::OnClickMinigameConfirm(int) {
    // Nothing is sent without a choice or while an earlier request is still open.
    if (selectedMinigameSlot == -1 || sending_) {
        return;
    }
    // Both are grid positions: with the first-ranked look at position 3, choosing the slot
    // numbered 4 gives "Y".
    const std::string correct = selectedMinigameSlot == firstRnakIndex ? "Y" : "N";
    engine::Ref<UIBrandAmbassadorTopRank> self(this);
    sending_ = true;
    NetworkManager::Instance().RequestPostAmbassadorMinigame(correct, [self, correct](const ParameterArray& results) {
        UIBrandAmbassadorTopRank* live = self.Get();
        // The page may have closed while the request ran. The flag is cleared before any return so
        // the button works again, and the reward below is credited without needing the page.
        if (live != nullptr) {
            live->sending_ = false;
        }
        const auto* answer = UIParam::Get<RecvAmbCeleMiniReward>(results, 0);
        if (answer == nullptr) {
            return;
        }
        if (!answer->reward_data.is_object()) {
            // The answer cannot say what the server paid: the error notice's way out brings the
            // account back from the server, whose answer is recorded.
            engine::Log::Error("UIBrandAmbassadorTopRank", "the mini-game's reward does not read");
            NetworkManager::Instance().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
            return;
        }
        RecvReward reward;
        ReadGameRecord(answer->reward_data, reward);
        std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&reward);
        DataManager& data = DataManager::Instance();
        data.OnGainedReward(&rewards, false, false);
        FirebaseLogManager::Instance().OnBrandAmbassadorMinigame(correct == "Y", &rewards);
        if (data.ambassadorCelebrationData && data.ambassadorCelebrationData->user_data.is_object()) {
            // Written to the shared record so that the next SetData opens the ranked list and not
            // the game again.
            data.ambassadorCelebrationData->user_data.as_object()["season_minigame_yn"] = "Y";
        }
        // Only the effect and the popup need the page. The rewards can be moved here because
        // crediting and logging are done with them.
        if (live != nullptr) {
            live->StartRoutine(live->CoWait(std::move(rewards), correct));
        }
    });
}

// Both parameters are taken by value, as the routine outlives the callback that starts it and
// still needs the rewards after the wait.
engine::Routine UIBrandAmbassadorTopRank::CoWait(std::vector<RewardInfo> rewardList, std::string correct) {
    const bool right = correct == "Y";
    if (engine::ParticleSystem* fx = (right ? correctFx : wrongFx).Get()) {
        fx->Owner()->SetActive(true);
        fx->Play();
    }
    SoundManager::Instance().PlaySFX(right ? eSoundID::sfx_char_wear_choice : eSoundID::sfx_popup_close);
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(true);
    }
    co_await engine::WaitForSeconds{kAnswerSeconds};
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(false);
    }
    engine::Ref<UIBrandAmbassadorTopRank> self(this);
    // Closes this page if it still exists, then opens the detail page in either case. It is used
    // directly below, or handed to the reward popup.
    const auto leave = [self] {
        if (UIBrandAmbassadorTopRank* live = self.Get()) {
            live->OnClose();
        }
        MoveToDetail();
    };
    // Without rewards there is no popup to carry leave, so it is called here; otherwise the player
    // would remain on the finished game.
    if (rewardList.empty()) {
        leave();
        co_return;
    }
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(std::move(rewardList)), "",
                                               leave, 0, {}, true);
}
