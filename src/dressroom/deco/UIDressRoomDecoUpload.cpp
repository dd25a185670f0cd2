// The composer's Share step: the picture captured and saved to the gallery or handed to the share
// sheet, and the uploads as a diary style page or a brand-ambassador feed post.

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "core/TimeManager.h"
#include "tables/TableText.h"
#include "ui/StyleCreateTime.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/social/DiaryHubData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIBaseInfo.h"

namespace {

// The present server time as a count of 100-nanosecond ticks since 1 January of year 1.
std::string ServerTicks() { return StyleCreateTime::ToTicks(TimeManager::Instance().presentServerTime()); }

}  // namespace

// ---- capture ----

void UIDressRoomDeco::OnClickSaveBtn() {
    CaptureDeco(false);
}

void UIDressRoomDeco::OnClickShareBtn() {
    CaptureDeco(true);
}

void UIDressRoomDeco::OnClickShareCancel() {
    decoStep = eDecoStep::Decoration;
    SetDecoUI(false);
}

void UIDressRoomDeco::CaptureDeco(bool isShare) {
    if (isDoingCapture) {
        return;
    }
    isDoingCapture = true;
    std::vector<ModelUIData> decoList;
    for (const auto& placed : decoLayer) {
        if (const DressRoomDecoController* live = placed.Get()) {
            decoList.push_back(live->GetModelUIData());
        }
    }
    // The share card rebuilds the picture from the placed objects and the chosen frame; a share
    // reports the daily mission first.
    engine::Ref<UIDressRoomDeco> self(this);
    UIManager::Instance().DoCaptureDressroomDeco(
        [self] {
            if (UIDressRoomDeco* live = self.Get()) {
                live->isDoingCapture = false;
            }
        },
        isShare, bgTexture ? bgTexture->Image() : nullptr, std::move(decoList), selectedFrame);
}

// ---- upload ----

void UIDressRoomDeco::OnClickUploadBtn() {
    if (feedPosted_) {
        // The post is made and only the feed after it failed: a second post would be refused.
        ReloadFeed(joinType == eDecoJoinType::Ambassador);
        return;
    }
    DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    page.bg = currBackground;
    page.card = selectedCard;
    page.frame = selectedFrame;
    std::vector<MagazineObjectData> elements;
    std::vector<const DressRoomDecoController*> characters;
    for (const auto& placed : decoLayer) {
        const DressRoomDecoController* live = placed.Get();
        if (live == nullptr) {
            continue;
        }
        if (live->decoControlType == Kind::Character) {
            characters.push_back(live);
        } else {
            elements.push_back(live->GetModelUIData().ToMagazineObjectData());
        }
    }
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto* a, const auto* b) { return a->id < b->id; });
    // A press after a failed request replaces the looks the earlier press added.
    const size_t keep = page.wearDicList.size() >= static_cast<size_t>(uploadedLooks_)
                            ? page.wearDicList.size() - static_cast<size_t>(uploadedLooks_)
                            : 0;
    page.wearDicList.resize(keep);
    for (const DressRoomDecoController* character : characters) {
        const ModelUIData read = character->GetModelUIData();
        page.wearDicList.emplace_back(read.wearDic);
        elements.push_back(read.ToMagazineObjectData());
    }
    uploadedLooks_ = static_cast<int>(characters.size());
    page.style_object_list = std::move(elements);
    SendUpload();
}

void UIDressRoomDeco::SendUpload() {
    NetworkManager& network = NetworkManager::Instance();
    engine::Ref<UIDressRoomDeco> self(this);
    switch (joinType) {
        case eDecoJoinType::Magazine:
            network.RequestDiaryPageCreate(
                [self](const ParameterArray& reply) {
                    if (UIDressRoomDeco* live = self.Get()) {
                        live->OnDiaryCreated(UIParam::GetOr<std::string>(reply, 0, ""));
                    }
                },
                refPage);
            return;
        case eDecoJoinType::Ambassador:
            UIManager::Instance().SetCommonSelectPopup(Text(""), Text("ambassador_reward_info_2"), [self] {
                NetworkManager::Instance().RequestPostAmbassadorFeed([self](const ParameterArray& reply) {
                    if (UIDressRoomDeco* live = self.Get()) {
                        live->OnFeedPosted(true, reply);
                    }
                });
            });
            return;
        case eDecoJoinType::AmbassadorEdit:
            network.RequestPutAmbassadorFeed([self](const ParameterArray&) {
                UIManager& ui = UIManager::Instance();
                const auto composer = ui.PopUIBaseInfo(eUIPage::UIDressRoomDeco);
                ui.PopUIBaseInfo(eUIPage::UIDressRoom);
                // A stand-in entry for the close to take off, so the page that opened the dress
                // room is rebuilt.
                ui.uiBaseInfoList.push_back(composer ? composer : UIBaseInfo::Make(eUIPage::UIDressRoomDeco));
                if (UIDressRoomDeco* live = self.Get()) {
                    live->UIPage::OnClose();
                }
            });
            return;
        case eDecoJoinType::MainLobbyAmbassador:
            network.RequestPostAmbassadorFeed([self](const ParameterArray& reply) {
                if (UIDressRoomDeco* live = self.Get()) {
                    live->OnFeedPosted(false, reply);
                }
            });
            return;
        case eDecoJoinType::DressroomDeco:
            return;
    }
}

void UIDressRoomDeco::OnDiaryCreated(const std::string& replyText) {
    boost::system::error_code error;
    const boost::json::value reply = boost::json::parse(replyText, error);
    int created = 0;
    if (!error && reply.is_object()) {
        if (const auto* msg = reply.as_object().if_contains("msg"); msg && msg->is_object()) {
            if (const auto* id = msg->as_object().if_contains("created_page_id"); id && id->is_int64()) {
                created = static_cast<int>(id->as_int64());
            }
        }
    }
    DataManager& data = DataManager::Instance();
    DiaryPageDetailData& page = data.currentDiaryPageDetailData;
    page.userID = std::stoll(data.m_cMyInfo->user_id.empty() ? "0" : data.m_cMyInfo->user_id);
    page.pageID = created;
    page.level = data.m_cMyInfo->level;
    page.nickName = data.m_cMyInfo->nickname;
    page.profile_country_code = data.m_cMyInfo->profile_country_code;
    page.createDate = TimeManager::Instance().presentServerTime();
    // The count stops at the limit; the hub warns before every page past it.
    int& made = data.serverUserDiaryData.createCount;
    made = std::min(made + 1, kDiaryCreateLimit);
    engine::Settings::SetString(page.type != 0 ? kStyleCreateTimeKey : kPageCreateTimeKey, ServerTicks());
    AnalyticsTool::DiaryCreate(page.type == 0);
    NetworkManager::MissionAnswered().Emit(replyText);
    // Back to the diary hub on the player's own log, skipping the dress room.
    UIManager& ui = UIManager::Instance();
    ui.PopUIBaseInfo(eUIPage::UIDressRoomDeco);
    const auto room = ui.PopUIBaseInfo(eUIPage::UIDressRoom);
    if (room) {
        if (!ui.uiBaseInfoList.empty()) {
            // The diary hub below comes back on the player's own log, its page view off.
            ui.uiBaseInfoList.back()->pageParam = {
                DiaryHubState{.isPage = false, .selectedSubCat = eUISubCategory::MyLogTab}};
        }
        ui.uiBaseInfoList.push_back(room);
    }
    UIPage::OnClose();
}

engine::Signal<int>& UIDressRoomDeco::AmbassadorPostMade() {
    // A function's own static: the brand zone connects at the game's start-up.
    static engine::Signal<int> posted{"ambassadorPostMade"};
    return posted;
}

void UIDressRoomDeco::OnFeedPosted(bool fromAmbassadorPage, const ParameterArray& reply) {
    DataManager& data = DataManager::Instance();
    feedPosted_ = true;
    if (fromAmbassadorPage) {
        if (const auto* achieved = UIParam::Get<RecvAmbAchieveData>(reply, 0); achieved && data.ambassadorGetData) {
            data.ambassadorGetData->user_amb_achieve_data = achieved->amb_achv_data;
        }
        // The first post has joined the season, whatever becomes of the feed after it.
        AmbassadorPostMade().Emit(data.currentDiaryPageDetailData.brand_id);
    }
    ReloadFeed(fromAmbassadorPage);
}

void UIDressRoomDeco::ReloadFeed(bool fromAmbassadorPage) {
    feedReloading_ = true;
    engine::Ref<UIDressRoomDeco> self(this);
    NetworkManager::Instance().RequestGetAmbassadorFeed({}, [self, fromAmbassadorPage](const ParameterArray& feed) {
        if (UIDressRoomDeco* live = self.Get()) {
            live->feedReloading_ = false;
            live->OnFeedReloaded(fromAmbassadorPage, feed);
        }
    });
}

void UIDressRoomDeco::Update() {
    // A failed feed leaves no request behind and no answer: its error popup is up, and the
    // player learns that the post itself is made and how to see the feed.
    if (feedReloading_ && !NetworkManager::Instance().HasPendingRequest()) {
        feedReloading_ = false;
        UIManager::Instance().SetToastPopup(Text("ambassador_post_done_feed_retry"));
    }
}

void UIDressRoomDeco::OnFeedReloaded(bool fromAmbassadorPage, const ParameterArray& reply) {
    DataManager& data = DataManager::Instance();
    if (const auto* feed = UIParam::Get<RecvAmbOtherUserFeedData>(reply, 0)) {
        data.ambassadorUserFeedData = *feed;
    }
    // The stack is rewritten only now that both answers are in: a failed reload leaves the
    // composer's entry where the page is.
    UIManager& ui = UIManager::Instance();
    const auto composer = ui.PopUIBaseInfo(eUIPage::UIDressRoomDeco);
    if (!fromAmbassadorPage) {
        ui.PopUIBaseInfo(eUIPage::UIDressRoom);
        ui.uiBaseInfoList.push_back(UIBaseInfo::Make(eUIPage::UIBrandAmbassador));
        ui.uiBaseInfoList.push_back(composer ? composer : UIBaseInfo::Make(eUIPage::UIDressRoomDeco));
    }
    UIPage::OnClose();
}
