/*
 * Fills the cells of the ambassador page's lists and handles their taps. A list hands a slot its
 * data through UpdateData, which casts it to the slot's own Cell, keeps it and redraws from it;
 * the click handlers read that kept cell, so they do nothing before a first successful bind.
 * Claims go to the server first, and the reply then edits the season data held by DataManager,
 * shows the rewards and has the page refresh. Slots are reused and replies come late, so callbacks
 * that need the item hold their own copy or share of it.
 */
#include "brandzone/ambassador/AmbassadorSlots.h"

#include "analytics/FirebaseLogManager.h"
#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorLinks.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/INewMarks.h"
#include "ui/IProfileThumbnail.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

using UIRefs::SetShown;

// Compared with the type column of an item's table row when a pass level is claimed, to pick the
// tickets out of its rewards.
constexpr int kVoteTicketType = 24;

// Looked up afresh at each use instead of being kept, since a popup's answer or a server reply can
// come after the player has left the page. Callers test the result for null and then skip the
// page's refresh.
UIBrandAmbassador* LivePage() { return UIManager::Instance().GetCurrentPageInstance<UIBrandAmbassador>(); }

}  // namespace

// ---- a feed post ----

void AmbassadorFeedSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another cell type, or null, makes the cast give null; the slot then keeps its former
    // cell and picture.
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    // The id of the last post drawn decides whether the costly part runs: rebuilding the figure,
    // the frame and the background. Scrolling the same post back into the same slot skips it.
    // SlotInit sets id to -1 to force it.
    const bool same = bound->detailData.id == id;
    if (!same) {
        id = bound->detailData.id;
        // The two scales go with the picture areas BuildFeedSlot lays out, 300 by 530 for a large
        // cell and 170 by 300 for a small one, so change them together.
        AmbassadorPost::Draw(createPos.Get(), bound->decoDataList, bound->wearDic, bound->isBigSize ? 0.4f : 0.25f);
        const auto& decorations = TableManager::Instance().dressroomDecoDataDic;
        // A frame id without a table row gives a null picture, which hides the frame object;
        // otherwise a reused slot would go on showing the frame of the post before.
        if (engine::Texture* frame = frameTexture.Get()) {
            // The composer's frame at the card's size, over the post's picture.
            const auto row = decorations.find(bound->modelData.frame);
            ResourceManager::TexturePtr picture =
                row != decorations.end() ? ResourceManager::Instance().GetDecoFrameTexure(row->second.deco_name + "_middle")
                                         : nullptr;
            // The null test has to come before the move on the next line, which empties picture.
            frame->Owner()->SetActive(picture != nullptr);
            frame->SetImage(std::move(picture));
        }
        // The resolved background is written back into the cell, because OnClickSlot hands
        // modelData.bg on to the detail view.
        bound->modelData.bg = AmbassadorPost::Background(bound->modelData.bg);
        AmbassadorPost::ShowBackground(bgTexture.Get(), bound->modelData.bg);
    }
    // From here on the work is done at every bind, even for the same post, since its votes and the
    // right to edit it can change while its id stays.
    SetShown(editBtn, bound->canEdit);
    if (bound->isBigSize) {
        if (engine::Sprite* logo = brandSprite.Get()) {
            logo->SetSpriteName(TableManager::Instance().GetStringBrandLogoSpriteName(bound->detailData.brand_id));
        }
        Utils::SetNicknameLabel(nicknameLabel.Get(), bound->ambUserProfile.nickname);
        // The search includes inactive children, so a thumbnail that is currently hidden is still
        // found. A cell without a thumbnail object skips this block.
        if (IProfileThumbnail* thumbnail =
                userProfileCmp ? userProfileCmp->GetComponentInChildren<IProfileThumbnail>(true) : nullptr) {
            thumbnail->SetFrame(bound->ambUserProfile.using_album);
            // SetModel takes a pointer, so the dictionary is kept in this local for the length of
            // the call. An owner without profile data passes null.
            const std::optional<IProfileThumbnail::WearDic> look =
                bound->profileSetData ? std::optional(bound->profileSetData->GetUserWearDic()) : std::nullopt;
            thumbnail->SetModel(look ? &*look : nullptr);
        }
    } else {
        // In a small cell the score and the edit button take turns: a post that can be edited
        // hides its score.
        SetShown(pointObj, !bound->canEdit);
    }
    if (engine::Label* label = pointLabel.Get()) {
        label->SetText(AmbassadorRules::FeedScore(bound->detailData.feed_vote_cnt, bound->detailData.appearing_cnt,
                                                  TableManager::Instance().ambassadorFeedDetail.cnt_like));
    }
}

void AmbassadorFeedSlot::OnClickSlot() {
    // Cells marked isProfile show a post but don't open the detail view.
    if (!cell || cell->isProfile) {
        return;
    }
    if (UIBrandAmbassador* page = LivePage()) {
        page->SetDetailData(cell->decoDataList, cell->wearDic, cell->modelData.bg);
    }
}

void AmbassadorFeedSlot::OnClickEditBtn() {
    if (!cell) {
        return;
    }
    // Copied by value because the confirm popup stays open for as long as the player likes, and
    // the slot may be bound to another post by then.
    const AmbFeedUserData post = cell->detailData;
    UIManager::Instance().SetCommonSelectPopup(Text("txt_information"), Text("ambassador_modify_info"), [post] {
        // The page stores its state before the dressing room opens, while it is still the current
        // page.
        if (UIBrandAmbassador* page = LivePage()) {
            page->SaveParam();
        }
        DataManager& data = DataManager::Instance();
        // Without season data the brand falls back to 0, both in the record below and in the
        // parameters of the way back.
        const int brand = data.ambassadorGetData ? data.ambassadorGetData->user_amb_data.inv_brand_id : 0;
        DiaryPageDetailData page;
        page.frameID = 0;
        page.type = 1;
        page.brand_id = brand;
        page.feed_day = post.reg_day_index;
        page.feed_id = post.id;
        // Put in place before the page change is requested, so the post to edit is already there
        // when the dressing room starts.
        data.currentDiaryPageDetailData = page;
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                            Utils::ToParameter(eUIPage::UIBrandAmbassador, true, brand, true));
    });
}

// ---- a brand to join ----

void AmbassadorBrandInfoSlot::Awake() {
    // These four captions are the same for each brand, so they are set once here and UpdateData
    // leaves them alone.
    SetText(joinBtnLabel, Text("ambassador_participate"));
    SetText(promotionLabel, Text("ambassador_promotion"));
    SetText(promotionBtnLabel, Text("ambassador_productinfo"));
    SetText(participationLabel, Text("ambassador_participationrate"));
}

void AmbassadorBrandInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    const TableManager& tables = TableManager::Instance();
    SetText(brandNameLabel, tables.GetStringBrandName(bound->brand_id));
    if (engine::Sprite* logo = brandSprite.Get()) {
        logo->SetSpriteName(tables.GetStringBrandLogoSpriteName(bound->brand_id));
    }
    // The promotion mark, its caption and its info button all hang under promotionObj, so this one
    // call shows or hides the three.
    SetShown(promotionObj, bound->isPromotion);
    SetShown(joinObj, bound->isPlaySeason);
    engine::Label* rate = rateLabel.Get();
    if (rate == nullptr) {
        return;
    }
    // With no season being played there is no rate to show: a black "--" replaces it and degree is
    // not looked at. The colour is set as well as the text, since a reused label may still be red,
    // yellow or green from another brand.
    if (!bound->isPlaySeason) {
        rate->SetText("--");
        rate->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        return;
    }
    // Degree 3 reads high in red, 2 average in yellow and 1 low in green. Another value blanks the
    // text, and the label's colour then doesn't matter.
    switch (bound->degree) {
        case 3: rate->SetText(Text("ambassador_high")); rate->SetColor({1.0f, 0.0f, 0.0f, 1.0f}); break;
        case 2:
            rate->SetText(Text("ambassador_average"));
            rate->SetColor({1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
            break;
        case 1: rate->SetText(Text("ambassador_low")); rate->SetColor({0.0f, 1.0f, 0.0f, 1.0f}); break;
        default: rate->SetText(""); break;
    }
}

void AmbassadorBrandInfoSlot::OnClickSlot() {
    if (!cell) {
        return;
    }
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    // The running season is looked up, not the one in the cell. On its last day joining is refused
    // with a toast; if the season has no table row, the day isn't checked and the join popup
    // opens.
    const auto row = seasons.find(AmbassadorSeason::GetSeasonId());
    if (row != seasons.end() && AmbassadorRules::IsLastDay(row->second, TimeManager::Instance().presentServerTime())) {
        UIManager::Instance().SetToastPopup(Text("amb_perticipate_error"));
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorJoin, Utils::ToParameter(cell->brand_id, cell->season));
}

void AmbassadorBrandInfoSlot::OnClickPromotionInfo() {
    if (!cell) {
        return;
    }
    const auto& promotions = TableManager::Instance().ambassadorPromotionBrandDic;
    // Promotions are nested, first by season and then by brand. A miss at either level ends the
    // tap quietly, before the brand's row is read.
    const auto season = promotions.find(cell->season);
    if (season == promotions.end()) {
        return;
    }
    const auto brand = season->second.find(cell->brand_id);
    if (brand != season->second.end()) {
        AmbassadorLinks::OpenTableAddress(TableManager::Instance().GetString(brand->second.promotion_link));
    }
}

// ---- a ranking row ----

void AmbassadorRankSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    SetText(profileLabel, Text("profile_title"));
    // At most one of the three medals shows. Rank 2 lights secondObj alone, while rank 7 or 0
    // lights none and leaves the rank text by itself.
    SetShown(firstObj, bound->rank == 1);
    SetShown(secondObj, bound->rank == 2);
    SetShown(thirdObj, bound->rank == 3);
    // Rank 0 stands for a player outside the ranking and reads as a text instead of a number.
    SetText(rankLabel, bound->rank == 0 ? Text("common_outrank") : std::to_string(bound->rank));
    Utils::SetNicknameLabel(nicknameLabel.Get(), bound->rankData.nickname);
    SetText(pointLabel, AmbassadorRules::Points(bound->rankData.collected_point));
    // The player's own row has no profile button. This reads m_cMyInfo directly, so the player's
    // info must be loaded before a row is bound.
    SetShown(profileBtn, bound->rankData.user_id != DataManager::Instance().m_cMyInfo->user_id);
}

void AmbassadorRankSlot::OnClickSlot() {
    // The same test as for the button, so that a tap arriving another way can't request the
    // player's own profile either.
    if (!cell || cell->rankData.user_id == DataManager::Instance().m_cMyInfo->user_id) {
        return;
    }
    // The reply handler captures nothing from the slot, so it doesn't matter if the row has been
    // reused or destroyed by then.
    NetworkManager::Instance().RequestGetProfile(cell->rankData.user_id, [](const ParameterArray& results) {
        if (results.empty()) {
            return;
        }
        UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile, Utils::ToParameter(results[0], 0));
    });
}

// ---- a pass level ----

void AmbassadorPassSlot::Awake() {
    if (CommonButtonCtrl* button = rewardBtn.Get()) {
        // The button keeps its handler for as long as it lives, so the handler holds an
        // engine::Ref and checks it at each press instead of trusting a raw this.
        engine::Ref<AmbassadorPassSlot> self(this);
        button->SetButton(0, [self](int) {
            if (AmbassadorPassSlot* live = self.Get()) {
                live->OnClickReward();
            }
        }, Text("common_receive_do"));
        // SetActive on the control itself is a different call from SetActive on its Owner(), which
        // UpdateData uses to show or hide the whole button.
        button->SetActive(true);
    }
    if (CommonButtonCtrl* button = progressBtn.Get()) {
        button->SetButton(0, [](int) {}, Text("common_proceeding"));
    }
    // Its caption follows the level's state in UpdateData, which may come first.
    if (CommonButtonCtrl* button = inactiveBtn.Get()) {
        button->SetButton(0, [](int) {}, nullptr);
        button->SetActive(false);
    }
}

void AmbassadorPassSlot::ShowReward(int rewardId, engine::Texture* icon, engine::Label* count) {
    // Only the first reward of the list is drawn. An empty list hides icon and count, and a filled
    // one shows them again, which a reused slot needs after a level without a reward.
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    if (icon != nullptr) {
        icon->Owner()->SetActive(!rewards.empty());
    }
    if (count != nullptr) {
        count->Owner()->SetActive(!rewards.empty());
    }
    if (rewards.empty()) {
        return;
    }
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&rewards.front(), eIconSize::icon);
    if (icon != nullptr) {
        icon->SetImage(shown.texture);
    }
    if (count != nullptr) {
        count->SetText(shown.count);
    }
}

void AmbassadorPassSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    const auto& held = DataManager::Instance().ambassadorGetData;
    const bool premium = held && held->user_amb_data.pass_purchase_yn == "Y";
    // The highest level reached so far, or 0 without season data, which makes level 1 the one
    // being filled. Without that data the pass also counts as not bought, so the lock shows.
    const int reached = held ? AmbassadorRows::OneOf<AmbPassData>(held->pass_data).level : 0;
    if (engine::Sprite* bar = progressBar.Get()) {
        bar->SetFillAmount(bound->sliderVal);
    }
    SetText(levelLabel, std::to_string(bound->level));
    SetText(expLabel, std::to_string(bound->totalExp));
    SetText(reqLabel, std::to_string(bound->reqExp));
    // With reached at 3, level 3 gets the filled bar, level 4 the experience, the highlight and
    // the requirement, and level 5 just the requirement.
    SetShown(filledBarObj, reached >= bound->level);
    SetShown(expHolder, bound->level == reached + 1);
    SetShown(currentLevelObj, bound->level == reached + 1);
    SetShown(reqHolder, bound->level >= reached + 1);
    SetShown(premiumLock, !premium);
    SetShown(freeReceivedObj, bound->receivedReward && bound->isClear);
    // The pass mark also needs premium, so it can't appear together with the lock, which takes the
    // same place.
    SetShown(passReceivedObj, premium && bound->receivedReward && bound->isClear);
    // One button shows: claimed, claimable, out of reach, or the level being filled.
    enum class Look { Claimed, Claimable, Ahead, Filling };
    // The tests run in order, and each one relies on the earlier ones having failed. A claimed
    // level is also clear, so claimed is asked first; with reached at 3, an uncleared level 4 is
    // Filling and level 5 is Ahead.
    const Look look = bound->receivedReward ? Look::Claimed
                      : bound->isClear      ? Look::Claimable
                      : bound->level > reached + 1 ? Look::Ahead
                                                   : Look::Filling;
    if (CommonButtonCtrl* button = rewardBtn.Get()) {
        button->Owner()->SetActive(look == Look::Claimable);
    }
    if (CommonButtonCtrl* button = progressBtn.Get()) {
        button->Owner()->SetActive(look == Look::Filling);
    }
    if (CommonButtonCtrl* button = inactiveBtn.Get()) {
        button->Owner()->SetActive(look == Look::Claimed || look == Look::Ahead);
        const std::string caption = Text(look == Look::Claimed ? "common_receive_complete" : "common_receive_do");
        // The same button serves two states, so its caption is rewritten at each bind: "complete"
        // for a claimed level, "receive" for one out of reach.
        for (const auto& label : button->buttonNameLabelArr) {
            SetText(label, caption);
        }
    }
    ShowReward(bound->freeRewardId, freeRewardIcon.Get(), freeRewardCount.Get());
    ShowReward(bound->passRewardId, passRewardIcon.Get(), passRewardCount.Get());
}

void AmbassadorPassSlot::OnClickReward() {
    // Checked again at the tap: nothing is sent for a level not yet cleared, already claimed or
    // without a table id.
    if (!cell || !cell->isClear || cell->receivedReward || cell->tableId == 0) {
        return;
    }
    // Shares the Cell, so the reply credits the level that was tapped even if the slot shows
    // another one by then.
    const std::shared_ptr<Cell> claimed = cell;
    NetworkManager::Instance().RequestGetAmbassadorReward(2, claimed->tableId, [claimed](const ParameterArray&) {
        DataManager& data = DataManager::Instance();
        if (!data.ambassadorGetData) {
            return;
        }
        RecvAmbassadorGetData& season = *data.ambassadorGetData;
        const bool premium = season.user_amb_data.pass_purchase_yn == "Y";
        // A level with 2 free votes and 3 pass votes adds 5 for a premium player and 2 for the
        // others.
        season.user_amb_data.vote_cnt += claimed->freeVoteRewardCnt + (premium ? claimed->passVoteRewardCnt : 0);
        std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(claimed->freeRewardId);
        if (premium) {
            const std::vector<RewardInfo> more = RewardInfo::CreateRewardList(claimed->passRewardId);
            rewards.insert(rewards.end(), more.begin(), more.end());
        }
        // Every reward of the level reaches the cache, not only its votes.
        data.OnGainedReward(&rewards, true, false);
        std::vector<RewardInfo> tickets;
        const auto& items = TableManager::Instance().itemDataDic;
        // The reward type is tested along with the item lookup, because an id alone could match an
        // item's number while the reward is of another kind.
        for (const RewardInfo& reward : rewards) {
            const auto item = items.find(reward.Id);
            if (reward.rewardType == eRewardType::Item && item != items.end() && item->second.type == kVoteTicketType) {
                tickets.push_back(reward);
            }
        }
        if (!tickets.empty()) {
            UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(tickets));
        }
        if (claimed->freeVoteRewardCnt == 0 || claimed->passVoteRewardCnt == 0 || !premium) {
            UIManager::Instance().SetToastPopup(Text("common_ticket_des_2"));
        }
        if (const boost::json::array* rows = season.pass_reward_data.if_array()) {
            for (const boost::json::value& row : *rows) {
                if (row.is_object() && AmbassadorRows::OneOf<AmbPassRewardData>(row).id == claimed->tableId) {
                    // The held season data is edited in place, so a level claimed now no longer
                    // reads as claimable without a new download. The pass half is marked just for
                    // premium players; for the others its flag stays as it was.
                    boost::json::object& edited = const_cast<boost::json::value&>(row).as_object();
                    edited["reward_yn"] = "N";
                    if (premium) {
                        edited["p_reward_yn"] = "N";
                    }
                }
            }
        }
        // Comes after the edits above, so what the page rebuilds from the season data already
        // counts this claim.
        if (UIBrandAmbassador* page = LivePage()) {
            page->SetPassData(false);
            page->SetNewMark();
        }
        FirebaseLogManager::Instance().OnEventAmbassadorPassLevelChange(premium, claimed->level, claimed->level + 1,
                                                                        tickets);
    });
}

// ---- an achievement ----

void AmbassadorAchievementSlot::Awake() {
    if (CommonButtonCtrl* button = rewardBtn.Get()) {
        engine::Ref<AmbassadorAchievementSlot> self(this);
        button->SetButton(0, [self](int) {
            if (AmbassadorAchievementSlot* live = self.Get()) {
                live->OnClickReward();
            }
        }, Text("reward_receive"));
    }
}

void AmbassadorAchievementSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    if (CommonButtonCtrl* button = rewardBtn.Get()) {
        // An unfinished achievement is inactive and reads "proceeding"; a claimable one is active
        // and reads "receive"; a claimed one keeps "receive" but is inactive.
        button->SetActive(bound->canRecvReward);
        const std::string caption = Text(!bound->canRecvReward && !bound->isClear ? "common_proceeding" : "reward_receive");
        for (const auto& label : button->buttonNameLabelArr) {
            SetText(label, caption);
        }
    }
    const TableManager& tables = TableManager::Instance();
    const std::string id = std::to_string(bound->achieveId);
    // The key holds a literal {0}: the text is fetched from the table first, and the id is put
    // into it afterwards.
    SetText(titleLabel, TextFormat::Format(tables.GetString("amb_achievement_name_{0}"), {FormatArg(id)}));
    SetText(descLabel, TextFormat::Format(tables.GetString("amb_achievement_des_{0}"), {FormatArg(id)}));
    SetText(progressLabel, TextFormat::ToString(bound->currCnt, "N0") + "/" + TextFormat::ToString(bound->reqCnt, "N0"));
    engine::Texture* picture = rewardIcon.Get();
    if (picture == nullptr) {
        return;
    }
    engine::GameObject* holder = picture->Owner();
    // Removes the title badge a previous bind left under the icon. Each child is detached before
    // it is destroyed, since the loop runs on ChildCount and must see it fall even if the engine
    // destroys objects later.
    while (holder->ChildCount() > 0) {
        engine::GameObject* child = holder->Child(holder->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    const bool title = bound->reward_entitle != 0;
    // Only the texture is switched off, not its object: the badge is made as a child of that
    // object and would vanish with it.
    picture->SetEnabled(!title);
    if (engine::Label* count = rewardCountLabel.Get()) {
        count->Owner()->SetActive(!title);
        count->SetText(std::to_string(bound->reward_exp));
    }
    if (!title) {
        return;
    }
    const engine::Template slot =
        ResourceManager::Instance().LoadAssetBundleUIObject(eUIType::Components, "ChatAppellationSlot");
    // The slot comes from an asset bundle, so a failed load or instantiation is allowed for and
    // just leaves the badge out.
    if (engine::GameObject* badge = slot ? slot.Instantiate(holder) : nullptr) {
        badge->GetTransform().localScale = {0.5f, 0.5f};
        if (auto* titleSlot = badge->GetComponent<AppellactionSlotCmp>()) {
            titleSlot->Set(bound->reward_entitle);
        }
    }
}

void AmbassadorAchievementSlot::OnClickReward() {
    if (!cell || !cell->canRecvReward) {
        return;
    }
    const std::shared_ptr<Cell> claimed = cell;
    NetworkManager::Instance().RequestGetAmbassadorReward(1, claimed->id, [claimed](const ParameterArray& results) {
        DataManager& data = DataManager::Instance();
        if (results.empty() || !data.ambassadorGetData) {
            return;
        }
        boost::json::array* records = data.ambassadorGetData->user_amb_achieve_data.if_array();
        boost::json::object* record = nullptr;
        // The search stops at the first record whose id matches. It keeps a pointer to the stored
        // object itself, because the claim is written into that object further down.
        for (size_t i = 0; records != nullptr && i < records->size() && record == nullptr; ++i) {
            boost::json::value& row = (*records)[i];
            if (row.is_object() && AmbassadorRows::OneOf<AmbassadorAchieveData>(row).id == claimed->id) {
                record = &row.as_object();
            }
        }
        if (record == nullptr) {
            return;
        }
        // An achievement pays either a title or experience. A title gets the reward popup, a new
        // mark on the profile and a log entry; experience gets a toast.
        if (claimed->reward_entitle != 0) {
            auto rewards = std::make_shared<std::vector<RewardInfo>>();
            rewards->push_back(RewardInfo(eRewardType::Entitle, 1, claimed->reward_entitle, false));
            UIManager::Instance().SetCommonRewardPopup(rewards);
            INewMarks::Get().SetProfileEntitle();
            FirebaseLogManager::Instance().OnBrandAmbassadorAchievementReward(
                TextFormat::Format(Text("amb_achievement_name_{0}"), {FormatArg(std::to_string(claimed->id))}),
                rewards.get());
        } else {
            UIManager::Instance().SetToastPopup(Text("exp_reward_msg"));
        }
        (*record)["achieved_reward_yn"] = "N";
        if (UIBrandAmbassador* page = LivePage()) {
            page->SetAmbassadorAchievementUI(false);
            page->SetNewMark();
        }
    });
}

// ---- a badge ----

void AmbassadorBadgeSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = bound;
    if (engine::Texture* picture = icon.Get()) {
        picture->SetImage(ResourceManager::Instance().GetItemIcon(bound->id, eIconSize::middle));
    }
    // The first count stars show: a count of 3 lights stars 0 to 2, 0 lights none, and a count
    // above the number of stars lights them all.
    for (size_t i = 0; i < stars.size(); ++i) {
        SetShown(stars[i], static_cast<int>(i) < bound->count);
    }
}
