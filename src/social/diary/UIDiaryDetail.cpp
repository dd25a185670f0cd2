/*
 * Shows one diary page at a time from a copied list and lets the user step through it, like,
 * follow, share, preview, edit or delete. SetData is the way in: it picks the list by tab, finds
 * the page by id, sets the author's or visitor's buttons and builds a question page or a style
 * page; stepping runs through it again. Server replies come back through weak references and
 * update both the viewer's copy and the lists in DataManager that the hub uses. Style edits work
 * on the shared currentDiaryPageDetailData, and the viewer's own record takes them over once the
 * editing request has answered.
 */
#include "social/diary/UIDiaryDetail.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "analytics/SocialAnalytics.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/widgets/layers.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/DecoFigures.h"
#include "ui/DressRoomDecoController.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIDecoCard.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UIShareDetail.h"

namespace {

constexpr const char* kTag = "UIDiaryDetail";

void Touch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

using UIRefs::SetText;

using UIRefs::SetShown;

// Walks from the last child to the first, so the indices still to come stay right even if Destroy
// takes a child out at once. A null holder is allowed.
void ClearChildren(engine::GameObject* holder) {
    if (holder == nullptr) {
        return;
    }
    for (size_t index = holder->ChildCount(); index > 0; --index) {
        engine::Destroy(holder->Child(index - 1));
    }
}

bool HasUser(const std::vector<DiaryUserSearchData>& users, std::int64_t id) {
    return std::any_of(users.begin(), users.end(), [id](const auto& user) { return user.user_id == id; });
}

// Removes the first page with the id; nothing when there is none.
void RemoveFirst(std::vector<DiaryPageDetailData>& pages, int pageID) {
    const auto found = std::find_if(pages.begin(), pages.end(), [pageID](const auto& page) { return page.pageID == pageID; });
    if (found != pages.end()) {
        pages.erase(found);
    }
}

// Overwrites the whole record of the first page with the same id. A list without that page is left
// as it is; nothing is added.
void ReplaceFirst(std::vector<DiaryPageDetailData>& pages, const DiaryPageDetailData& edited) {
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [&](const auto& page) { return page.pageID == edited.pageID; });
    if (found != pages.end()) {
        *found = edited;
    }
}

// Gives a tag's display text by its number range: 0 is the dashes for no tag, above 10000 is
// looked up in the magazine tag table, and the rest are brands. So 10000 still reads the key
// brand_name_10000, while 10001 goes to the table and gives an empty text if it has no row.
std::string TagText(int tag) {
    if (tag == 0) {
        return "----";
    }
    if (tag > 10000) {
        const auto& tags = TableManager::Instance().magazineTagDataDic;
        const auto row = tags.find(tag);
        return row != tags.end() ? Text(row->second.key) : "";
    }
    return Text("brand_name_" + std::to_string(tag));
}

// Empty while the player's info is missing. A page's user id turned into text is never empty, so
// in that state no page counts as the player's own.
std::string MyUserId() {
    const DataManager& data = DataManager::Instance();
    return data.m_cMyInfo ? data.m_cMyInfo->user_id : "";
}

// The placed objects of a style page, each character in the next look from look 1 on.
std::vector<ModelUIData> PlacedObjects(const DiaryPageDetailData& page) {
    std::vector<ModelUIData> placed;
    // Look 0 belongs to the card, which SetMagazineData dresses with the first entry. With three
    // looks, the first two characters get looks 1 and 2, and a third keeps what its object data
    // gave it.
    size_t look = 1;
    for (const MagazineObjectData& object : page.style_object_list) {
        ModelUIData model(object);
        // Objects that are not characters do not use up a look, so the pairing depends on the
        // order of the characters alone.
        if (object.type == 0 && look < page.wearDicList.size()) {
            model.wearDic = page.wearDicList[look++];
        }
        placed.push_back(std::move(model));
    }
    return placed;
}

}  // namespace

// Takes the page id, the current diary state and the state to return to, which defaults to the
// current one. It also runs for each step to another page, so it first clears what the last page
// left in the two holders.
void UIDiaryDetail::SetData(const ParameterArray& param) {
    ClearChildren(createPos.Get());
    ClearChildren(magazineCreatePos.Get());
    const int pageID = UIParam::GetOr<int>(param, 0, 0);
    currDiaryState = UIParam::GetOr<DiaryState>(param, 1, DiaryState{});
    beforeDiaryState = UIParam::GetOr<DiaryState>(param, 2, currDiaryState);
    SetText(followLabel, Text("brand_follow"));
    SetText(unFollowLabel, Text("brand_unfollow"));
    SetText(editBtnLabel, Text("diary_edit"));
    DataManager& data = DataManager::Instance();
    // The three feed tabs share one list; the player's own diary and another user's have their
    // own. The viewer works on its own copy, so later changes have to be written to both. An
    // unknown tab keeps the list already held.
    switch (currDiaryState.selectedSubCat) {
        case eUISubCategory::PopularityTab:
        case eUISubCategory::SearchTab:
        case eUISubCategory::FollowTab: dataList = data.diaryPageDetailDataList; break;
        case eUISubCategory::MyLogTab: dataList = data.serverUserDiaryData.diaryDetailDataList; break;
        case eUISubCategory::OtherLogTab: dataList = data.serverOtherDiaryData.diaryDetailDataList; break;
        default: break;
    }
    // The last match of a repeated id; an id not in the list leaves the viewer.
    int found = -1;
    for (size_t i = 0; i < dataList.size(); ++i) {
        if (dataList[i].pageID == pageID) found = static_cast<int>(i);
    }
    if (found < 0) {
        engine::Log::Error(kTag, "page not in the list : " + std::to_string(pageID));
        UIPage::OnClose();
        return;
    }
    pageIndex = found;
    diaryPageDetail = dataList[static_cast<size_t>(found)];
    // Sets isMyPage, which the like button's state and later the delete step depend on.
    SetAuthorButtons();
    const bool style = diaryPageDetail.type == 1;
    SetShown(magazineCreatePos, style);
    SetShown(magazineBgTr, style);
    // A missing card is passed on as an empty reference instead of being dereferenced.
    SetShown(decoCard ? engine::Ref<engine::GameObject>(decoCard->Owner())
                      : engine::Ref<engine::GameObject>(),
             style);
    SetShown(previewObj, false);
    if (style) {
        SetMagazineData();
        // Reads the tags of the page just loaded, not those of the shared edit copy, which may
        // belong to another page.
        SetTagLabel(false);
    } else {
        SetQuestionPage();
    }
    SetShown(magazineAttrObj, style);
    isPreview = false;
    SetLabels();
}

// Decides ownership by comparing ids as text, then shows either delete and edit or the like,
// follow and author buttons.
void UIDiaryDetail::SetAuthorButtons() {
    isMyPage = std::to_string(diaryPageDetail.userID) == MyUserId();
    if (isMyPage) {
        SetShown(likeBtnCollider, false);
        SetShown(deleteBtnObj, true);
        SetShown(editBtnObj, true);
        SetShown(followBtnObj, false);
        SetShown(unFollowBtnObj, false);
        SetShown(otherUserBtnObj, false);
        SetShown(likedObj, false);
        return;
    }
    SetShown(likeBtnCollider, true);
    SetShown(deleteBtnObj, false);
    SetShown(editBtnObj, false);
    SetShown(otherUserBtnObj, true);
    // Uses the local following list, without a request. ChangePage brings that list up to date for
    // the next author before it gets here.
    const bool following = HasUser(DataManager::Instance().diaryMyFollowingUserList, diaryPageDetail.userID);
    SetShown(followBtnObj, !following);
    SetShown(unFollowBtnObj, following);
    // Comes last because it takes the like button away again when the page is already liked.
    SetLikeBtn();
}

void UIDiaryDetail::SetLabels() {
    SetText(levelLabel, TextFormat::Format("LV.{0}", {diaryPageDetail.level}));
    Utils::SetNicknameLabel(nicknameLabel.Get(), diaryPageDetail.nickName);
    // The index counts from 0 and the label from 1, so index 0 of twelve pages reads 1/12.
    SetText(pageIndexLabel, TextFormat::Format("{0}/{1}", {pageIndex + 1, static_cast<int>(dataList.size())}));
    SetText(likeCountLabel, Utils::DiaryLikeCountToString(diaryPageDetail.pageLikeCount));
}

// Goes from the page's frameID to a layout row, from there to a template name that must also be in
// layoutList, and builds that template under createPos. A frameID without a row leaves the area
// empty; a name that is not in layoutList is logged too.
void UIDiaryDetail::SetQuestionPage() {
    const auto& layouts = TableManager::Instance().diaryPageLayoutDic;
    const auto layout = layouts.find(diaryPageDetail.frameID);
    if (layout == layouts.end() || !createPos) {
        return;
    }
    const auto named = std::find(layoutList.begin(), layoutList.end(), layout->second.layout_image);
    if (named == layoutList.end()) {
        engine::Log::Error(kTag, "no page template : " + layout->second.layout_image);
        return;
    }
    engine::GameObject* made = engine::Templates::Instantiate("UI/Components/" + *named, createPos.Get());
    pageSlot = made != nullptr ? made->GetComponentInChildren<DiaryPageSlot>(true) : nullptr;
    // The slot can be set only if the template was made, so made is not null here.
    if (pageSlot) {
        made->SetActive(true);
        pageSlot->SetData(diaryPageDetail, false, false);
    }
}

void UIDiaryDetail::SetLikeBtn() {
    // Reads whether the mark was showing before the lines below change it. A first like therefore
    // only shows the mark, and the burst is replayed when it was already up.
    if (likedObj && likedObj->ActiveSelf()) {
        // The mark already shows: its burst plays once more.
        if (auto* animator = likedObj->GetComponent<engine::Animator>()) {
            animator->SetTrigger("isActive");
        }
        std::vector<engine::ParticleSystem*> bursts;
        likedObj->GetComponentsInChildren(bursts);
        for (engine::ParticleSystem* burst : bursts) {
            burst->Play();
        }
    }
    SetShown(likedObj, diaryPageDetail.isLiked);
    // The button takes touches only for a page that is not yet liked and not the player's own.
    SetShown(likeBtnCollider, !diaryPageDetail.isLiked && !isMyPage);
}

// Fills a style page: background, the author's card, the placed objects and the frame. A
// background id without a row passes a null picture on, to the page and the preview alike.
void UIDiaryDetail::SetMagazineData() {
    const TableManager& tables = TableManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    const auto bg = tables.itemUIDataDic.find(diaryPageDetail.bg);
    const auto picture = bg != tables.itemUIDataDic.end() ? resources.GetBGTexture(bg->second.middle_image, true) : nullptr;
    if (magazineBgTexture) magazineBgTexture->SetImage(picture);
    if (previewBgTexture) previewBgTexture->SetImage(picture);
    if (UIDecoCard* card = decoCard.Get()) {
        const auto title = tables.diaryStyleTitleDic.find(diaryPageDetail.frameID);
        engine::Ref<UIDiaryDetail> self(this);
        // Turns a method into a callback with a weak reference, so a press on the card after the
        // viewer is gone does nothing.
        auto call = [self](void (UIDiaryDetail::*method)()) {
            return [self, method] {
                if (UIDiaryDetail* live = self.Get()) (live->*method)();
            };
        };
        // The first look dresses the card; a page without looks gets an empty one. An unknown
        // title id gives an empty title.
        card->SetCard(UIDecoCard::CardState::None, diaryPageDetail.nickName,
                      title != tables.diaryStyleTitleDic.end() ? Text(title->second.style_txt) : "",
                      diaryPageDetail.profile_country_code, call(&UIDiaryDetail::OnClickTitleChangeButton),
                      call(&UIDiaryDetail::ClickShareUser), call(&UIDiaryDetail::ClickDetail),
                      diaryPageDetail.wearDicList.empty() ? DecoFigures::Look{} : diaryPageDetail.wearDicList.front());
        card->SetNameCardTexture(diaryPageDetail.card);
    }
    using Create = UIShareDetail::eCreateType;
    for (const ModelUIData& object : PlacedObjects(diaryPageDetail)) {
        // The kind picks the builder: 0 a character, 1 a prop, 2 a decoration. Other kinds are
        // skipped, and creation follows the order of the page's object list.
        switch (object.decoType) {
            case 1: UIShareDetail::CreateDecoProp(object, magazineCreatePos.Get(), Create::Magazine); break;
            case 2: UIShareDetail::CreateDecoration(object, magazineCreatePos.Get(), Create::Magazine); break;
            case 0: UIShareDetail::CreateDecoCharacter(object, magazineCreatePos.Get(), Create::Magazine); break;
            default: break;
        }
    }
    // Cleared before the lookup, so a style page whose frame has no row does not keep the frame of
    // the page before it.
    ClearChildren(frameCreatePos.Get());
    const auto frame = tables.dressroomDecoDataDic.find(diaryPageDetail.frame);
    if (frame != tables.dressroomDecoDataDic.end() && frameCreatePos) {
        // The table holds the base name and the suffix picks the template for this size, so a
        // deco_name of abc loads abc_middle.
        const engine::Template made = resources.LoadDressroomDecoObj(frame->second.deco_name + "_middle");
        if (made) made.Instantiate(frameCreatePos.Get());
    }
}

// While editing, the chosen tags exist only in the shared edit copy, so the caller says which
// record to read.
void UIDiaryDetail::SetTagLabel(bool fromEdit) {
    const DiaryPageDetailData& page = fromEdit ? DataManager::Instance().currentDiaryPageDetailData : diaryPageDetail;
    SetText(tag1Label, TagText(page.tag_1));
    SetText(tag2Label, TagText(page.tag_2));
}

// Shows the edited tags, then applies the present preview state again, which renders a fresh
// picture if the preview is open.
void UIDiaryDetail::Refresh() {
    SetTagLabel(true);
    SetPreview();
}

// Takes the title from the edit copy. The viewed record keeps its old frameID until the edit has
// been answered.
void UIDiaryDetail::ChangeCardTitle() {
    const auto& titles = TableManager::Instance().diaryStyleTitleDic;
    const auto title = titles.find(DataManager::Instance().currentDiaryPageDetailData.frameID);
    if (UIDecoCard* card = decoCard.Get()) {
        card->ChangeTitle(title != titles.end() ? Text(title->second.style_txt) : "");
    }
}

// ---- stepping ----

void UIDiaryDetail::OnClickNextBtn() {
    Touch();
    // Stepping stops at the ends and does not wrap around: with twelve pages, index 11 would lead
    // to 12, which is not below 12.
    if (pageIndex + 1 < static_cast<int>(dataList.size())) {
        ChangePage(pageIndex + 1);
    }
}

void UIDiaryDetail::OnClickPrevBtn() {
    Touch();
    if (pageIndex > 0) {
        ChangePage(pageIndex - 1);
    }
}

// Shows the page at an index the callers have checked. For another user's page it first asks the
// server whether the player follows the author, because SetAuthorButtons reads the answer from the
// local list.
void UIDiaryDetail::ChangePage(int index) {
    // A copy, not a reference: SetData replaces dataList, and the reply arrives after this method
    // has returned.
    const DiaryPageDetailData next = dataList[static_cast<size_t>(index)];
    engine::Ref<UIDiaryDetail> self(this);
    // Passes the id and not the index, since SetData copies the list anew and looks the page up in
    // it.
    auto show = [self, id = next.pageID] {
        if (UIDiaryDetail* live = self.Get()) {
            live->SetData(Utils::ToParameter(id, live->currDiaryState, live->beforeDiaryState));
        }
    };
    if (std::to_string(next.userID) == MyUserId()) {
        show();
        return;
    }
    NetworkManager::Instance().RequestGetFollowCheck(
        std::to_string(next.userID), [show, next](const ParameterArray& result) {
            auto& following = DataManager::Instance().diaryMyFollowingUserList;
            // Adds the author only when missing, so stepping back and forth does not fill the list
            // with repeats. A negative answer removes nothing, and the page is shown either way.
            if (UIParam::GetOr<bool>(result, 0, false) && !HasUser(following, next.userID)) {
                following.emplace_back(DiaryUserSearchData{next.nickName, "", next.userID, next.level});
            }
            show();
        });
}

// ---- like and follow ----

void UIDiaryDetail::OnClickLikeBtn() {
    Touch();
    if (diaryPageDetail.isLiked || isMyPage) {
        return;
    }
    engine::Ref<UIDiaryDetail> self(this);
    NetworkManager::Instance().RequestDiaryPageLike(
        diaryPageDetail.pageID, diaryPageDetail.type, [self](const ParameterArray& reply) {
            if (UIDiaryDetail* live = self.Get()) {
                live->AfterLike();
                if (const auto* whole = UIParam::Get<boost::json::value>(reply, 0)) {
                    NetworkManager::MissionAnswered().Emit(boost::json::serialize(*whole));
                }
            }
        });
}

// Records the like in the viewer's record, the lists the hub shows and the player's count of likes
// given, then marks a reached like reward and redraws.
void UIDiaryDetail::AfterLike() {
    DataManager& data = DataManager::Instance();
    diaryPageDetail.isLiked = true;
    ++diaryPageDetail.pageLikeCount;
    // The lists the hub shows hold their own records of the page.
    for (auto* list : {&data.diaryPageDetailDataList, &data.serverOtherDiaryData.diaryDetailDataList}) {
        ReplaceFirst(*list, diaryPageDetail);
    }
    // The viewer's own list needs the change too, or stepping away and back within it would rest
    // on an outdated record.
    dataList[static_cast<size_t>(pageIndex)] = diaryPageDetail;
    const bool style = diaryPageDetail.type == 1;
    // A reference to the counter of the page's kind, so the increase lands in the player's data
    // and the reward check below sees the new number.
    int& given = style ? data.serverUserDiaryData.styleFavoriteCount : data.serverUserDiaryData.pageFavoriteCount;
    ++given;
    int missionCount = 0;
    const auto& rows = TableManager::Instance().diaryFavoriteRewardDic;
    for (ServerDiaryRewardData& state : data.diaryRewardDataList) {
        const auto row = rows.find(state.f_id);
        if (row == rows.end()) continue;
        // Looks for a like-giving row of the same kind whose goal is reached. With a goal of 5,
        // the fifth like gives 5 <= 5 and marks the state, while the fourth does not. The first
        // match ends the search, and missionCount stays 0 if there is none.
        if (row->second.take_type == diaryPageDetail.type && row->second.condition_type == 0 &&
            row->second.condition_cnt <= given) {
            state.isReceivedReward = true;
            missionCount = row->second.condition_cnt;
            break;
        }
    }
    SetLabels();
    SetLikeBtn();
    AnalyticsTool::DiaryLike(!style);
    SocialAnalytics::OnDiaryLike(missionCount);
}

// Asks the server to follow, code 0; OnClickUnFollowBtn sends code 1. In both the reply's value,
// not the button pressed, decides what AfterFollowSet does, and a reply without a value counts as
// not following.
void UIDiaryDetail::OnClickFollowBtn() {
    Touch();
    engine::Ref<UIDiaryDetail> self(this);
    NetworkManager::Instance().RequestDiaryFollowSet(0, diaryPageDetail.userID, [self](const ParameterArray& result) {
        if (UIDiaryDetail* live = self.Get()) live->AfterFollowSet(UIParam::GetOr<bool>(result, 0, false));
    });
}

void UIDiaryDetail::OnClickUnFollowBtn() {
    Touch();
    engine::Ref<UIDiaryDetail> self(this);
    NetworkManager::Instance().RequestDiaryFollowSet(1, diaryPageDetail.userID, [self](const ParameterArray& result) {
        if (UIDiaryDetail* live = self.Get()) live->AfterFollowSet(UIParam::GetOr<bool>(result, 0, false));
    });
}

// Keeps the following list, its count and the two buttons in step with the server's answer.
void UIDiaryDetail::AfterFollowSet(bool followed) {
    DataManager& data = DataManager::Instance();
    auto& following = data.diaryMyFollowingUserList;
    const std::int64_t author = diaryPageDetail.userID;
    if (followed) {
        following.emplace_back(DiaryUserSearchData{diaryPageDetail.nickName, "", author, diaryPageDetail.level});
        ++data.serverUserDiaryData.userFollowingCount;
        SocialAnalytics::OnDiaryFollow(author);
    } else {
        const auto found = std::find_if(following.begin(), following.end(),
                                        [author](const auto& user) { return user.user_id == author; });
        // The count goes down only when an entry was really removed, so list and count move
        // together.
        if (found != following.end()) {
            following.erase(found);
            --data.serverUserDiaryData.userFollowingCount;
        }
        SocialAnalytics::OnDiaryUnfollow(author);
    }
    SetShown(followBtnObj, !followed);
    SetShown(unFollowBtnObj, followed);
}

// ---- the author's diary ----

void UIDiaryDetail::OnClickOtherUser() {
    Touch();
    // The author's diary opens only from the plain hub. From a diary that was itself opened this
    // way the button does nothing more than click.
    if (currDiaryState.diaryStep != eDiaryState::none) {
        return;
    }
    engine::Ref<UIDiaryDetail> self(this);
    const int kind = diaryPageDetail.type;
    NetworkManager::Instance().RequestDiaryUserData(
        std::to_string(diaryPageDetail.userID), kind, 0, [self, kind](const ParameterArray& result) {
            UIDiaryDetail* live = self.Get();
            if (live == nullptr) {
                return;
            }
            DataManager::Instance().InitServerDiaryData(DiaryRules::Parsed(UIParam::Text(result, 0)), true);
            UIManager& ui = UIManager::Instance();
            // The rebuild below needs both the viewer's entry and the one beneath it on the page
            // stack.
            if (ui.uiBaseInfoList.size() < 2) {
                return;
            }
            // The top entry is the viewer and the next is the hub, so they come off in that order
            // and go back in reverse. In between the hub's entry gets new parameters: other user's
            // log, scrolled to the top, the same kind of page, and the page id to start from.
            const auto viewer = ui.PopUIBaseInfo();
            const auto hub = ui.PopUIBaseInfo();
            DiaryState& state = live->currDiaryState;
            state.scrollPosition = 0.0f;
            state.selectedSubCat = eUISubCategory::OtherLogTab;
            state.isPage = kind == 0;
            state.diaryStep = eDiaryState::isOtherLog;
            hub->pageParam = Utils::ToParameter(state, live->beforeDiaryState, live->diaryPageDetail.pageID);
            ui.uiBaseInfoList.push_back(hub);
            ui.uiBaseInfoList.push_back(viewer);
            // Closes the viewer through the base class, once the stack is in order again, so the
            // hub beneath it already carries the new parameters.
            live->UIPage::OnClose();
        });
}

// ---- delete and edit ----

void UIDiaryDetail::OnClickPageDeleteBtn() {
    Touch();
    engine::Ref<UIDiaryDetail> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("txt_diary_page_delete"), [self] {
        UIDiaryDetail* live = self.Get();
        if (live == nullptr) {
            return;
        }
        NetworkManager::Instance().RequestDiaryPageRemove(
            live->diaryPageDetail.pageID, live->diaryPageDetail.type, [self](const ParameterArray&) {
                if (UIDiaryDetail* page = self.Get()) page->AfterDelete();
            });
    });
}

// Takes the page out of the player's own list and the feed, lowers the count of created pages and
// closes the viewer, which no longer has a page to show. A list without the page is left alone.
void UIDiaryDetail::AfterDelete() {
    DataManager& data = DataManager::Instance();
    if (isMyPage) {
        RemoveFirst(data.serverUserDiaryData.diaryDetailDataList, diaryPageDetail.pageID);
    }
    RemoveFirst(data.diaryPageDetailDataList, diaryPageDetail.pageID);
    --data.serverUserDiaryData.createCount;
    UIPage::OnClose();
}

void UIDiaryDetail::OnClickEditButton() {
    Touch();
    DataManager& data = DataManager::Instance();
    // Question pages are edited on a page of their own: the viewer's entry is taken off the stack
    // first, so the editor takes its place instead of lying on top of it.
    if (currDiaryState.isPage) {
        data.currentDiaryPageDetailData = DiaryRules::CopyForEdit(diaryPageDetail);
        UIManager& ui = UIManager::Instance();
        ui.PopUIBaseInfo(eUIPage::UIDiaryDetail);
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryPageEdit), {true});
        return;
    }
    // Style pages are edited in place, and the same button starts and ends the edit. The copy is
    // made before the card enters its edit state, because the title and tag updates read from that
    // copy.
    if (!isEditting) {
        data.currentDiaryPageDetailData = DiaryRules::CopyForEdit(diaryPageDetail);
        isEditting = true;
        if (UIDecoCard* card = decoCard.Get()) card->ChangeState(UIDecoCard::CardState::Edit);
        SetText(editBtnLabel, Text("txt_edit_complete"));
        // Stepping is hidden during an edit, since it would load another page while the edit copy
        // still belongs to this one.
        SetShown(prevBtnObj, false);
        SetShown(nextBtnObj, false);
        SetShown(themeBtnObj, true);
        return;
    }
    FinishStyleEdit();
}

// Puts the buttons and the card back at once and sends the edit. The stored records change only in
// the reply, so an edit that gets no answer leaves them as they were.
void UIDiaryDetail::FinishStyleEdit() {
    isEditting = false;
    if (UIDecoCard* card = decoCard.Get()) card->ChangeState(UIDecoCard::CardState::None);
    SetText(editBtnLabel, Text("diary_edit"));
    SetShown(prevBtnObj, true);
    SetShown(nextBtnObj, true);
    SetShown(themeBtnObj, false);
    engine::Ref<UIDiaryDetail> self(this);
    NetworkManager::Instance().RequestDiaryPageEditing([self] {
        DataManager& data = DataManager::Instance();
        // The shared lists are updated even if the viewer has closed meanwhile; its own record and
        // list follow only if it is still there.
        ReplaceFirst(data.serverUserDiaryData.diaryDetailDataList, data.currentDiaryPageDetailData);
        ReplaceFirst(data.diaryPageDetailDataList, data.currentDiaryPageDetailData);
        if (UIDiaryDetail* live = self.Get()) {
            live->diaryPageDetail = data.currentDiaryPageDetailData;
            live->dataList[static_cast<size_t>(live->pageIndex)] = live->diaryPageDetail;
            live->SetTagLabel(false);
        }
    });
}

// The theme search opens only during an edit, as its choice goes into the edit copy.
void UIDiaryDetail::OnClickThemeSelect() {
    if (isEditting) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoSearch, {});
    }
}

void UIDiaryDetail::OnClickTitleChangeButton() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryLayoutSelect, Utils::ToParameter(false, false));
}

// ---- the card's lists ----

void UIDiaryDetail::ClickShareUser() {
    engine::Ref<UIDiaryDetail> self(this);
    NetworkManager::Instance().RequestGetMagazinePageRef(diaryPageDetail.pageID, [self](const ParameterArray& reply) {
        UIDiaryDetail* live = self.Get();
        if (live == nullptr) {
            return;
        }
        const auto& page = live->diaryPageDetail;
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupDecoTogetherList,
            Utils::ToParameter(UIParam::GetOr<boost::json::value>(reply, 0, boost::json::value()), page.nickName,
                               page.profile_country_code,
                               page.wearDicList.empty() ? DecoFigures::Look{} : page.wearDicList.front()));
    });
}

// Chains two requests: the friend list, then the details of the users in styleUserIdList. Friends
// are stored first, so they are in place when the popup opens, and they are stored even if the
// viewer is gone.
void UIDiaryDetail::ClickDetail() {
    engine::Ref<UIDiaryDetail> self(this);
    NetworkManager::Instance().RequestGetFriendList([self](const ParameterArray& friends) {
        if (const auto* envelope = UIParam::Get<boost::json::value>(friends, 0)) {
            DataManager::Instance().SetFriendData(*envelope);
        }
        UIDiaryDetail* live = self.Get();
        if (live == nullptr) {
            return;
        }
        NetworkManager::Instance().RequestGetMagazineUserInfo(
            live->diaryPageDetail.styleUserIdList, [self](const ParameterArray& reply) {
                UIDiaryDetail* page = self.Get();
                if (page == nullptr) {
                    return;
                }
                const auto& shown = page->diaryPageDetail;
                UIManager::Instance().AddPopup(
                    eUIPopup::UIPopupDecoWearInfo,
                    Utils::ToParameter(0, UIParam::GetOr<boost::json::value>(reply, 0, boost::json::value()),
                                       shown.pageID, shown.styleUserIdList, shown.wearDicList, 0),
                    true);
            });
    });
}

// ---- share, preview and hide ----

void UIDiaryDetail::OnClickSareButton() {
    Touch();
    if (isDoingCapture) {
        return;
    }
    isDoingCapture = true;
    engine::Ref<UIDiaryDetail> self(this);
    auto done = [self] {
        if (UIDiaryDetail* live = self.Get()) live->isDoingCapture = false;
    };
    UIManager& ui = UIManager::Instance();
    if (diaryPageDetail.type == 1) {
        // Reuses the background picture already on screen and the same object list that built the
        // page, so looks are paired with characters in the same way.
        ui.DoCaptureDiaryStyle(done, magazineBgTexture ? magazineBgTexture->Image() : nullptr,
                               PlacedObjects(diaryPageDetail), diaryPageDetail.frame);
    } else if (diaryPageDetail.type == 0) {
        ui.DoCaptureDiaryStory(done, diaryPageDetail);
    } else {
        // No capture was started, so done will not be called and the flag has to be cleared here.
        isDoingCapture = false;
        engine::Log::Error(kTag, "no capture of page type : " + std::to_string(diaryPageDetail.type));
    }
}

void UIDiaryDetail::OnClickScreenChange() {
    isPreview = !isPreview;
    SetPreview(isPreview);
}

void UIDiaryDetail::SetPreview() {
    SetPreview(isPreview);
}

// Moves the page's objects between the normal interface layer and the decoration layer that the
// preview camera sees. It starts at the parent of magazineCreatePos, so the siblings of that
// holder move as well.
void UIDiaryDetail::MoveToLayer(bool decoUI) {
    const int layer = decoUI ? DressRoomDecoController::DecoLayer()
                             : engine::Layers::NameToLayer(DressRoomDecoController::kUILayer);
    // A std::function, because the lambda has to call itself to reach children at any depth.
    std::function<void(engine::GameObject&)> apply = [&](engine::GameObject& object) {
        object.SetLayer(layer);
        for (size_t i = 0; i < object.ChildCount(); ++i) apply(*object.Child(i));
    };
    if (magazineCreatePos && magazineCreatePos->Parent() != nullptr) apply(*magazineCreatePos->Parent());
    if (magazineBgTr) apply(*magazineBgTr);
}

// Opens or closes the preview. Opening moves the objects to the decoration layer, renders them
// once into a texture and shows that still picture; closing hides it and moves them back.
void UIDiaryDetail::SetPreview(bool active) {
    SetShown(previewObj, active);
    MoveToLayer(active);
    if (!active) {
        return;
    }
    // The camera is made at the first preview and reused afterwards. Without a background object
    // to hold it there is none, and the method stops below.
    if (!decoCamera && magazineBgTr) {
        engine::GameObject* holder = engine::GameObject::Create("decoCamera", magazineBgTr.Get());
        decoCamera = holder->AddComponent<engine::Camera>();
    }
    engine::Camera* camera = decoCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const int layer = DressRoomDecoController::DecoLayer();
    // One bit for each layer: layer 9 would give 512. An unknown layer, below 0, gives an empty
    // mask, which also avoids shifting by a negative number.
    camera->SetCullingMask(layer >= 0 ? (1u << layer) : 0u);
    const float top = topAnchorTr ? topAnchorTr->GetTransform().localPosition.y : 640.0f;
    // Fits the view to the anchor's height. The standard 640, of either sign, and 0 keep size 1,
    // which also avoids a division by zero; an anchor at 800 gives 1280 / 1600 = 0.8.
    camera->SetOrthographicSize(std::fabs(top) == 640.0f || top == 0.0f ? 1.0f : 1280.0f / (2.0f * top));
    auto target = std::make_shared<engine::RenderTexture>("diaryPreview", 720, 1280);
    camera->SetTargetTexture(target);
    // Rendered by hand, so the texture holds the picture before it is handed to the preview.
    camera->Render();
    if (previewTexture) previewTexture->SetImage(target->AsTexture());
}

// Flips the listed objects between shown and hidden for an undisturbed view of the page. It does
// nothing during an edit or a preview, which control the same screen.
void UIDiaryDetail::OnClickMagazineUIHide() {
    if (isEditting || isPreview || hideObjArr.empty()) {
        return;
    }
    bool lastWasShown = false;
    for (const auto& object : hideObjArr) {
        if (!object) continue;
        // Each object is flipped from its own state, and the last one present decides the top bar:
        // if it was shown and is now hidden, the bar goes off; otherwise it returns with just the
        // back button.
        lastWasShown = object->ActiveSelf();
        object->SetActive(!lastWasShown);
    }
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(lastWasShown ? eHUDState::DISABLE : eHUDState::ONLY_BACK_BUTTON);
    }
}
