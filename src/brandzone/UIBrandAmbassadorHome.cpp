// The ambassador page's Home tab: the brand list with its sort and country filter, the feed with
// its endless paging, the post detail view, and the player's own posts of the Setting tab.

#include <algorithm>
#include <unordered_map>

#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorFeed.h"
#include "brandzone/ambassador/AmbassadorHallOfFame.h"
#include "brandzone/ambassador/AmbassadorLinks.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "brandzone/ambassador/AmbassadorSlots.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/DressRoomDecoController.h"
#include "ui/ITopBar.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

namespace Rows = AmbassadorRows;

constexpr float kDropDownSeconds = 3.0f;
// The post detail's picture: the composer's card, drawn whole.
constexpr int kDetailWidth = 720;
constexpr int kDetailHeight = 1280;
// Countries whose rows stand for no brand of the contest.
constexpr int kNoContestCountries[] = {10000, 80000};

using UIRefs::SetShown;

bool Excluded(int brand) {
    const auto& excluded = TableManager::Instance().ambassadorExcludeBrandList;
    return std::find(excluded.begin(), excluded.end(), brand) != excluded.end();
}

// Reads a whole number whether the server sent it as a number or as text, so 12 and "12" match the
// same post id. A row that is no object, or one without the key, gives 0.
std::int64_t IntField(const boost::json::value& row, const char* key) {
    const boost::json::value* value = row.is_object() ? row.as_object().if_contains(key) : nullptr;
    if (value == nullptr) {
        return 0;
    }
    return JsonInteger<std::int64_t>(*value).value_or(Utils::IntConvert(JsonScalarText(*value).value_or("")));
}

// Today's own post brought up to date in the cached feed: its entry and outfit replaced, its
// objects replaced when the feed held any.
void ReplaceCachedPost(RecvAmbOtherUserFeedData& cached, const AmbFeedUserData& post,
                       const RecvAmbMyFeedData& mine) {
    // The returned pointer leads into the player's own answer and is valid only as long as that
    // is. Null when the list is no array or holds no such row.
    const auto firstOf = [](const boost::json::value& list, const char* key, int id) -> const boost::json::value* {
        if (const boost::json::array* rows = list.if_array()) {
            for (const boost::json::value& row : *rows) {
                if (IntField(row, key) == id) {
                    return &row;
                }
            }
        }
        return nullptr;
    };
    // Overwrites rows already there and never adds one, so a post the cached feed does not hold
    // stays out of it. With no fresh row to put in, the cached one is kept.
    const auto replace = [](boost::json::value& list, const char* key, int id, const boost::json::value* with) {
        if (with == nullptr || !list.is_array()) {
            return;
        }
        for (boost::json::value& row : list.as_array()) {
            if (IntField(row, key) == id) {
                row = *with;
            }
        }
    };
    // A post's entry is keyed by its own "id", while outfits and objects point back to it through
    // "feed_id".
    replace(cached.user_feed_data, "id", post.id, firstOf(mine.feed_data, "id", post.id));
    replace(cached.feed_cloth_data, "feed_id", post.id, firstOf(mine.feed_cloth, "feed_id", post.id));
    if (!cached.feed_cloth_object_data.is_array()) {
        return;
    }
    boost::json::array& objects = cached.feed_cloth_object_data.as_array();
    const size_t before = objects.size();
    // The objects are removed and added again instead of being matched one by one, since their
    // number may have changed. Example: the cache holds 10 objects, 3 of them this post's, and the
    // fresh answer has 4; 7 are left after the erase and 11 at the end.
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&post](const boost::json::value& row) { return IntField(row, "feed_id") == post.id; }),
                  objects.end());
    // An unchanged size means the cache held no object of this post, and then none are added.
    if (objects.size() == before) {
        return;
    }
    if (const boost::json::array* fresh = mine.feed_cloth_object.if_array()) {
        for (const boost::json::value& row : *fresh) {
            if (IntField(row, "feed_id") == post.id) {
                objects.push_back(row);
            }
        }
    }
}

}  // namespace

// ---- the brand list ----

void UIBrandAmbassador::SetBrandGrid(int country) {
    // Rebuilds the list from the brand table each time, in three steps: gather the crowding, make
    // a cell for each brand that passes the filters, then sort and fill the grid. `country` 0
    // means no country filter.
    SetShown(brandListObj, true);
    SetShown(feedObj, false);
    const TableManager& tables = TableManager::Instance();
    const int season = AmbassadorSeason::GetSeasonId();
    const auto row = tables.ambassadorSeasonDic.find(season);
    const bool inPlay = row != tables.ambassadorSeasonDic.end() &&
                        AmbassadorRules::InPlay(row->second, TimeManager::Instance().presentServerTime());
    std::unordered_map<int, int> crowding;
    for (const AmbBrandComplexityData& brand : Rows::ListOf<AmbBrandComplexityData>(Season().room_complexity)) {
        // Rows with brand id 0 name no brand and are skipped. Should a brand appear twice, the
        // later row wins.
        if (brand.brand_id != 0) {
            crowding[brand.brand_id] = brand.complexity;
        }
    }
    const auto promoted = tables.ambassadorPromotionBrandDic.find(season);
    std::vector<std::shared_ptr<AmbassadorBrandInfoSlot::Cell>> cells;
    for (const auto& [id, brand] : tables.clientBrandDataDic) {
        // A brand is left out for any one of these: its country is one of the two constants above,
        // it is in the table's own no-brand set, it differs from the country asked for, or the
        // brand is on the exclude list.
        if (std::find(std::begin(kNoContestCountries), std::end(kNoContestCountries), brand.country_id) !=
                std::end(kNoContestCountries) ||
            TableManager::ClientBrandData::noBrandCountry.contains(brand.country_id) ||
            (country != 0 && brand.country_id != country) || Excluded(brand.id)) {
            continue;
        }
        auto cell = std::make_shared<AmbassadorBrandInfoSlot::Cell>();
        cell->brand_id = brand.id;
        cell->season = season;
        cell->isPlaySeason = inPlay;
        cell->isPromotion = promoted != tables.ambassadorPromotionBrandDic.end() && promoted->second.contains(brand.id);
        const auto degree = crowding.find(brand.id);
        // A brand the answer does not mention gets the lowest step the page gives by itself, 1.
        // With an answer that lists only brand 5 at degree 3, brand 5 shows 3 and brand 6 shows 1.
        cell->degree = degree != crowding.end() ? degree->second : 1;
        cells.push_back(std::move(cell));
    }
    const bool byPromotion = promotionSort;
    // Ties fall back to the brand id, so the order is the same on each rebuild although the sort
    // is not stable. With brands 4, 9 and 12, of which 9 and 12 are promoted, the plain order is
    // 4, 9, 12 and the promoted order 9, 12, 4.
    std::sort(cells.begin(), cells.end(), [byPromotion](const auto& a, const auto& b) {
        if (byPromotion && a->isPromotion != b->isPromotion) {
            return a->isPromotion;
        }
        return a->brand_id < b->brand_id;
    });
    if (UIReuseGrid* grid = brandSelectReuseGrid.Get()) {
        // The old cells go first, and the grid is refreshed once after the last cell is in, not
        // for each one.
        grid->ClearItem(false);
        for (auto& cell : cells) {
            grid->AddItem(cell, false);
        }
        grid->UpdateAllCellData(true);
    }
}

void UIBrandAmbassador::OnClickSortDropDown() {
    engine::GameObject* dropDown = sortDropDown.Get();
    if (dropDown == nullptr) {
        return;
    }
    // The button is a toggle: a second tap closes the list before its time is up.
    const bool open = !dropDown->ActiveSelf();
    dropDown->SetActive(open);
    // The running timer is stopped on closing as well as on opening. Otherwise, with a list opened
    // at second 0, closed at 1 and opened again at 2, the first timer would hide it at 3, after
    // one second; now it stays until 5.
    if (dropDownCoroutine) {
        StopRoutine(*dropDownCoroutine);
        dropDownCoroutine.reset();
    }
    if (open) {
        dropDownCoroutine = StartRoutine(CoDropDownTimer());
    }
}

engine::Routine UIBrandAmbassador::CoDropDownTimer() {
    co_await engine::WaitForSeconds{kDropDownSeconds};
    SetShown(sortDropDown, false);
    // The routine drops its own handle at its end, so a later tap does not try to stop a timer
    // that has already finished.
    dropDownCoroutine.reset();
}

void UIBrandAmbassador::OnClickSortDropDownElement(int index) {
    // The choice closes the list itself, so the timer must not run on into a list opened soon
    // after.
    if (dropDownCoroutine) {
        StopRoutine(*dropDownCoroutine);
        dropDownCoroutine.reset();
    }
    SetShown(sortDropDown, false);
    for (size_t entry = 0; entry < sortSelectedLabelArr.size(); ++entry) {
        // Each entry has one label for chosen and one for not chosen; the objects that own them
        // are switched in opposite ways, so one of the pair is shown.
        const bool chosen = static_cast<int>(entry) == index;
        if (engine::Label* label = sortSelectedLabelArr[entry].Get()) {
            label->Owner()->SetActive(chosen);
        }
        if (engine::Label* label = sortUnselectedLabelArr[entry].Get()) {
            label->Owner()->SetActive(!chosen);
        }
    }
    promotionSort = index == 1;
    if (engine::Label* label = sortLabel.Get()) {
        label->SetText(Text(promotionSort ? "ambassador_promotion" : "wardrobe_output_all"));
    }
    // The country is passed on, so a change of order keeps the country filter. It is 0 while no
    // country is chosen.
    SetBrandGrid(searchCountry);
}

void UIBrandAmbassador::OnClickBrandSearch() {
    // With a filter on, the same button takes it off instead of opening the search, and
    // searchCountry goes back to 0 so that a later sort shows all countries again.
    if (isCountrySearch) {
        isCountrySearch = false;
        searchCountry = 0;
        SetShown(countryMarker, false);
        SetBrandGrid(0);
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupInappWearSearch,
                                   Utils::ToParameter(UIPopupInappWearSearch::eState::BrandCountry));
}

void UIBrandAmbassador::BrandCountrySearch(int country) {
    // Flag and country are kept as well as used: the flag makes the next tap on the search button
    // clear the filter, and the country is what a later sort passes to SetBrandGrid.
    isCountrySearch = true;
    searchCountry = country;
    SetShown(countryMarker, true);
    SetBrandGrid(country);
}

void UIBrandAmbassador::OnClickPromotionLinkButton() {
    const auto& promotions = TableManager::Instance().ambassadorPromotionBrandDic;
    const auto season = promotions.find(AmbassadorSeason::GetSeasonId());
    // A season without an entry and one with an empty set of brands both count as having no
    // promotion, and the link is not opened.
    if (season == promotions.end() || season->second.empty()) {
        UIManager::Instance().SetToastPopup(Text("ambassador_toast_nopromotion"));
        return;
    }
    AmbassadorLinks::OpenTableAddress(Text("ambassador_promotion_link"));
}

void UIBrandAmbassador::OnClickRewardInfo() {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.ambassadorSeasonDic.find(AmbassadorSeason::GetSeasonId());
    const bool inPlay = row != tables.ambassadorSeasonDic.end() &&
                        AmbassadorRules::InPlay(row->second, TimeManager::Instance().presentServerTime());
    // The popup gets 1 for a member of a brand in a running season and 0 for everyone else,
    // including a member between seasons.
    if (Joined() && inPlay) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorRewardInfo, Utils::ToParameter(1), true);
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorRewardInfo, Utils::ToParameter(0), false);
}

// ---- the feed ----

void UIBrandAmbassador::SetFeedGrid() {
    SetShown(brandListObj, false);
    SetShown(feedObj, true);
    if (UIReuseGrid* grid = feedGrid.Get()) {
        // AddOtherFeedData only appends, so the grid is emptied here; without this, a second call
        // would show the cached posts twice.
        grid->ClearItem(false);
        // The scroll view is looked for on the grid's parent. If there is none, the cached posts
        // are still shown but nothing here asks for the next page.
        if (auto* view = grid->Owner()->Parent() != nullptr
                             ? grid->Owner()->Parent()->GetComponent<UICommonScrollView>()
                             : nullptr) {
            engine::Ref<UIBrandAmbassador> self(this);
            view->onDownScrollEnd = [self] {
                if (UIBrandAmbassador* live = self.Get()) {
                    live->NextFeedSearch();
                }
            };
        }
    }
    // Fills the grid with all the pages cached so far, not only the first, and starts at the top.
    // With no feed cached nothing is added.
    AddOtherFeedData(DataManager::Instance().ambassadorUserFeedData, true);
}

void UIBrandAmbassador::AddOtherFeedData(const std::optional<RecvAmbOtherUserFeedData>& feed, bool reposition) {
    UIReuseGrid* grid = feedGrid.Get();
    if (!feed || grid == nullptr) {
        return;
    }
    for (AmbassadorFeed::Post& post : AmbassadorFeed::Read(*feed)) {
        auto cell = std::make_shared<AmbassadorFeedSlot::Cell>();
        cell->isBigSize = true;
        // The parts can be moved out because Read gives back posts of its own and takes the feed
        // as const; the cached answer stays whole for the next rebuild.
        cell->detailData = std::move(post.entry);
        cell->ambUserProfile = std::move(post.owner);
        cell->profileSetData = std::move(post.look);
        cell->modelData = post.outfit;
        cell->decoDataList = std::move(post.objects);
        cell->wearDic = std::move(post.wearDic);
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(reposition);
}

void UIBrandAmbassador::NextFeedSearch() {
    // Reaching the end of the scroll can fire again while an answer is on its way. Without this
    // guard the same owners would be sent twice and posts could be added twice.
    if (nextPageLoading) {
        return;
    }
    const auto& held = DataManager::Instance().ambassadorUserFeedData;
    // The owners already shown are sent along with the request, and they are read from the cache,
    // not from the grid. That is why each new page must be appended to the cache below.
    const std::vector<std::string> shown = held ? AmbassadorFeed::Owners(*held) : std::vector<std::string>{};
    // So many owners shown that the server could not read the list: the feed has come to its end.
    if (!AmbassadorFeed::LeftOutFits(shown)) {
        engine::Log::Warning("UIBrandAmbassador", "the feed holds too many owners to ask for more");
        return;
    }
    nextPageLoading = true;
    engine::Ref<UIBrandAmbassador> self(this);
    // A page that fails never answers: Update clears the guard once no request is left, so the
    // next scroll to the end asks again.
    NetworkManager::Instance().RequestGetAmbassadorFeed(shown, [self](const ParameterArray& results) {
        UIBrandAmbassador* live = self.Get();
        if (live == nullptr) {
            return;
        }
        // Cleared before the answer is looked at, so an answer without a usable page does not
        // block the next scroll.
        live->nextPageLoading = false;
        const auto* page = UIParam::Get<RecvAmbOtherUserFeedData>(results, 0);
        if (page == nullptr) {
            return;
        }
        // The grid gets only the new page, without repositioning, so the player keeps their place;
        // the cache then gets the same page for later rebuilds and for the next list of owners.
        live->AddOtherFeedData(*page, false);
        auto& cached = DataManager::Instance().ambassadorUserFeedData;
        // The page is drawn before this point, so it also has to be kept when no first feed was
        // ever cached.
        if (!cached) {
            cached.emplace();
        }
        AmbassadorFeed::Append(*cached, *page);
    });
}

// ---- the post detail ----

void UIBrandAmbassador::SetDetailData(const std::vector<AmbDecoData>& objects, const AmbassadorPost::WearDic& wearDic,
                                      int bg) {
    // From here on Update moves late objects to the camera's layer on each frame, until
    // OnClickDetailClose clears the flag.
    detailOpen = true;
    SetShown(detailObj, true);
    SetShown(cameraObj, true);
    AmbassadorPost::ShowBackground(detailBGTexture.Get(), bg);
    AmbassadorPost::Draw(detailCreatePos.Get(), objects, wearDic, 1.0f);
    // Must come after Draw, which fills the anchor, and before Render below: the camera sees one
    // layer only, and waiting for Update would leave objects on other layers out of this first
    // picture.
    MoveDetailToCameraLayer();
    if (engine::Camera* camera = decoCamera.Get()) {
        const int layer = DressRoomDecoController::DecoLayer();
        // The mask has a single bit set, so layer 9 gives 512 and the camera draws nothing else. A
        // negative layer cannot be shifted by and gives 0, an empty picture.
        camera->SetCullingMask(layer >= 0 ? (1u << layer) : 0u);
        // The height of the top anchor sets how much the camera takes in. Without an anchor 640 is
        // used, half of the target's height of 1280.
        const float top = topAnchorTr ? topAnchorTr->GetTransform().localPosition.y : 640.0f;
        camera->SetOrthographicSize(AmbassadorHallOfFame::PreviewCameraSize(top));
        // A new target is made for each post opened. The page keeps it in detailTarget_ and lets
        // go of the one before.
        detailTarget_ = std::make_shared<engine::RenderTexture>("ambassadorDetail", kDetailWidth, kDetailHeight);
        camera->SetTargetTexture(detailTarget_);
        camera->Render();
        if (engine::Texture* view = detailViewTexture.Get()) {
            view->SetImage(detailTarget_->AsTexture());
        }
    }
    // Gives the back button this page's label while the detail is open, as back then closes the
    // detail and not the page. OnClickDetailClose sets it back.
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->OverrideBackButtonLabel(eUIPage::UIBrandAmbassador);
    }
}

void UIBrandAmbassador::OnClickDetailClose() {
    // Cleared first, so OnClose goes on to the next layer on the following press and Update stops
    // walking the detail's objects.
    detailOpen = false;
    SetShown(detailObj, false);
    SetShown(cameraObj, false);
    // Draws an empty object list at the anchor in place of the post that was shown.
    AmbassadorPost::Draw(detailCreatePos.Get(), {}, {}, 1.0f);
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetBackButtonPreInfo();
    }
}

// ---- the player's own posts ----

void UIBrandAmbassador::OnClickMyFeedTab() {
    // The tab changes only once the answer is in. If the page has gone by then, or the answer
    // holds no data, nothing is changed and the player stays where they were.
    engine::Ref<UIBrandAmbassador> self(this);
    NetworkManager::Instance().RequestGetAmbassadorMyFeed([self](const ParameterArray& results) {
        UIBrandAmbassador* live = self.Get();
        const auto* mine = UIParam::Get<RecvAmbMyFeedData>(results, 0);
        if (live == nullptr || mine == nullptr) {
            return;
        }
        live->SetSettingTabUI(eAmbassadorSettingState::MyFeed);
        live->SetMyFeedUI(*mine);
    });
}

// Joins three lists of the answer by post id: entries, outfits and objects. Besides filling the
// player's own grid it brings today's post up to date in the cached feed and rebuilds the Home
// feed from it, so an edited post looks the same in both places.
void UIBrandAmbassador::SetMyFeedUI(const RecvAmbMyFeedData& data) {
    std::unordered_map<int, AmbModelData> outfits;
    for (AmbModelData& model : Rows::ListOf<AmbModelData>(data.feed_cloth)) {
        // The first outfit for a post is kept and later ones with the same feed_id are ignored. A
        // post without any keeps the cell's default outfit.
        outfits.try_emplace(model.feed_id, std::move(model));
    }
    const std::vector<AmbDecoData> allObjects = Rows::ListOf<AmbDecoData>(data.feed_cloth_object);
    std::vector<AmbFeedUserData> posts = Rows::ListOf<AmbFeedUserData>(data.feed_data);
    // Newest first. The times are compared as dates, not as text, and posts with equal times stay
    // in the order the server sent.
    std::stable_sort(posts.begin(), posts.end(), [](const AmbFeedUserData& a, const AmbFeedUserData& b) {
        return DateTime::ParseTolerant(a.reg_time) > DateTime::ParseTolerant(b.reg_time);
    });
    const TableManager& tables = TableManager::Instance();
    const auto season = tables.ambassadorSeasonDic.find(AmbassadorSeason::GetSeasonId());
    const DateTime now = TimeManager::Instance().presentServerTime();
    UIReuseGrid* grid = myFeedGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    // A reference to the shared cache, not a copy: what ReplaceCachedPost changes in the loop is
    // what AddOtherFeedData reads further down.
    auto& cached = DataManager::Instance().ambassadorUserFeedData;
    for (const AmbFeedUserData& post : posts) {
        auto cell = std::make_shared<AmbassadorFeedSlot::Cell>();
        cell->detailData = post;
        if (const auto outfit = outfits.find(post.id); outfit != outfits.end()) {
            cell->modelData = outfit->second;
        }
        cell->decoDataList = AmbassadorPost::ObjectsOf(allObjects, post.id);
        cell->wearDic = AmbassadorPost::WearDicOf(cell->modelData);
        // Editing needs a season row and a post whose day index is today's by server time; without
        // a row no post can be edited.
        cell->canEdit = season != tables.ambassadorSeasonDic.end() &&
                        AmbassadorRules::IsTodaysPost(season->second, post.reg_day_index, now);
        // Only a post that can still be edited is renewed in the cache, and only if there is a
        // cache; the older ones are left as they were loaded.
        if (cell->canEdit && cached) {
            ReplaceCachedPost(*cached, post, data);
        }
        if (grid != nullptr) {
            grid->AddItem(cell, false);
        }
    }
    // The Home feed is emptied and its slots are reset before it is filled again. Slots that are
    // gone or of another type give null from the cast and are passed over.
    if (UIReuseGrid* feed = feedGrid.Get()) {
        feed->ClearItem(false);
        for (const auto& slot : feed->CellListData()) {
            if (auto* drawn = dynamic_cast<AmbassadorFeedSlot*>(slot.Get())) {
                drawn->SlotInit();
            }
        }
    }
    // Runs after the loop, so the renewed post is in the cache, and after the clearing above, so
    // no post shows twice. The feed is not repositioned, whereas the player's own grid below is.
    AddOtherFeedData(cached, false);
    if (grid != nullptr) {
        grid->UpdateAllCellData(true);
    }
}
