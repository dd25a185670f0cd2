/*
 * Shows a room's guestbook and lets visitors write, edit, delete, translate and report its
 * articles. SetData asks for the profiles of the owner and the writers, and ShowList builds the
 * cells when the last one has answered. Each cell's data carries a callback to the page's
 * RefreshAction, and the write popup gets one too, so a change the server has accepted reaches the
 * list by one path without the timeline being loaded again. Cells read what they show from that
 * shared data, whose dirty flag asks for a refill. Server answers can arrive after a page, cell or
 * popup is gone, so the callbacks check a reference or work on copies.
 */
#include "room/UIMyspaceGuestbook.h"
#include "player/state/room/MyspaceVisitData.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/UtilsScreen.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/state/room/MyspacePageData.h"
#include "room/UIMyspaceVisitRoom.h"
#include "tables/TableText.h"
#include "ui/CommonAllinoneSlot.h"
#include "ui/IContentsMove.h"
#include "ui/IProfileThumbnail.h"
#include "ui/ITopBar.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

// A refused write or delete is told; the page stays as it was.
void TellFailure(const char* key) {
    UIManager::Instance().SetCommonNoticePopup(Text("txt_common_error"), Text(key),
                                               Text("btn_common_confirm"), {});
}

// Empty when there is no player info; amIWriter relies on its own check so that an article without
// a writer id is not taken for the player's.
std::string MyId() {
    const DataManager& data = DataManager::Instance();
    return data.m_cMyInfo ? data.m_cMyInfo->user_id : std::string();
}

using UIRefs::SetShown;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to cut from, and substr would throw on npos, so
    // it returns early. In "  hi " the first kept index is 2 and the last is 3, which gives two
    // characters.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Counts the UTF-8 bytes that start a character: continuation bytes have 10 as their top bits and
// are skipped. An "é" is the bytes C3 A9; C3 counts and A9 does not, so it is one. A symbol joined
// from several code points counts once for each of them.
size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// ---- the page ----

void UIMyspaceGuestbook::SetData(const ParameterArray& param) {
    // When no timeline is given, the one the page already holds is shown again.
    if (const auto* given = UIParam::Get<ResponseGetTimeLine>(param, 0)) {
        _pageData.timeline = *given;
    }
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    // ShowList dismisses the notice by this same key, so the two strings must stay equal.
    LoadingManager::Instance().ShowTextLoading("GuestbookInitLoading", Text("txt_loading"), 10.0f);
    if (UICommonGrid2* list = grid.Get()) {
        list->ClearAbsolutely();
        list->onCellChanged = [](int, UICommonGridCell2* cell) {
            if (cell != nullptr && cell->data()) {
                cell->UpdateCell(*cell->data());
            }
        };
    }
    // Emptied so that opening the page again asks for fresh profiles and does not reuse those of
    // the earlier visit.
    profileDic.clear();
    if (titleLabel) {
        titleLabel->SetText(Text("contentname_UIMyspaceGuestbook"));
    }
    if (emptyLabel) {
        emptyLabel->SetText(Text("txt_guestbook_empty"));
    }
    // The owner's profile and every writer's are queued together, each user asked once (a writer
    // met again, or the owner writing, waits for the answer already asked for); the list is built
    // when the last has answered, so that every cell finds its writer's profile.
    const ResponseGetTimeLine& timeline = _pageData.timeline;
    const std::string owner = timeline.user_id;
    engine::Ref<UIMyspaceGuestbook> self(this);
    // One for each article and one for the owner: three articles make 4, and the fourth answer
    // builds the list. An empty guestbook still waits for the owner. The full count is set before
    // the first request, so an answer that comes at once can't bring it to zero early.
    auto left = std::make_shared<size_t>(timeline.articlelist.size() + 1);
    // An earlier open's answers still on their way build no list of their own.
    const int opening = ++_opening;
    const auto settle = [self, left, opening] {
        if (--*left == 0 && self && self->_opening == opening) {
            self->ShowList();
        }
    };
    LoadProfile(owner).Then([self, owner, settle](const auto& loaded) {
        if (UIMyspaceGuestbook* page = self.Get()) {
            // A failed load leaves an empty profile, but the owner's id is set in either case: the
            // cells and the write popup take it from here.
            page->ownerProfile = loaded.IsCompleted() && loaded.Result() ? *loaded.Result() : RecvGetProfile{};
            page->ownerProfile.user_profile_data.user_id = owner;
            page->profileDic[owner] = std::make_shared<RecvGetProfile>(page->ownerProfile);
        }
        settle();
    });
    // The result is not used here, because LoadProfile has already stored the profile by user id
    // for ShowList to find.
    for (const auto& article : timeline.articlelist) {
        LoadProfile(article.userid).Then([settle](const auto&) { settle(); });
    }
}

// Stores a profile and answers everyone who waited for it. A missing profile becomes an empty one
// that carries the user's id, since a null entry in profileDic means that the request is still
// under way.
void UIMyspaceGuestbook::KeepProfile(const std::string& userId, std::shared_ptr<RecvGetProfile> profile) {
    if (!profile) {
        profile = std::make_shared<RecvGetProfile>();
    }
    if (profile->user_profile_data.user_id.empty()) {
        profile->user_profile_data.user_id = userId;
    }
    profileDic[userId] = profile;
    if (auto waiting = _waiting.find(userId); waiting != _waiting.end()) {
        // The waiters are moved out and their entry erased before the first is answered, because
        // an answer may lead to another LoadProfile, which can change _waiting.
        auto waiters = std::move(waiting->second);
        _waiting.erase(waiting);
        for (auto& waiter : waiters) {
            waiter.TrySetResult(profile);
        }
    }
}

// An entry in profileDic has three states: absent means never asked, null means asked and not yet
// answered, and a profile means known. With writers A, B, A the first A sends a request, and the
// second waits for it or gets its profile at once.
AsyncTask<std::shared_ptr<RecvGetProfile>> UIMyspaceGuestbook::LoadProfile(const std::string& userId) {
    if (auto found = profileDic.find(userId); found != profileDic.end()) {
        TaskCompletionSource<std::shared_ptr<RecvGetProfile>> known;
        if (found->second) {
            known.TrySetResult(found->second);
        } else {
            // Asked already: the same answer, when it comes.
            _waiting[userId].push_back(known);
        }
        return known.Task();
    }
    // The null entry goes in before the request, so a second call for this user waits and sends
    // none of its own.
    profileDic[userId] = nullptr;
    TaskCompletionSource<std::shared_ptr<RecvGetProfile>> source;
    engine::Ref<UIMyspaceGuestbook> self(this);
    LoadProfileOrDefault(userId, [self, userId, source](const RecvGetProfile& profile) mutable {
        auto shared = std::make_shared<RecvGetProfile>(profile);
        if (UIMyspaceGuestbook* page = self.Get()) {
            page->KeepProfile(userId, shared);
        }
        // KeepProfile has filled in the id when the page is alive; this covers the case where it
        // is gone. The task is completed either way, so whoever waits on it is not left hanging.
        if (shared->user_profile_data.user_id.empty()) {
            shared->user_profile_data.user_id = userId;
        }
        source.TrySetResult(shared);
    });
    return source.Task();
}

void UIMyspaceGuestbook::ShowList() {
    UICommonGrid2* list = grid.Get();
    if (list == nullptr) {
        // The notice has to go even when there is no grid to fill.
        LoadingManager::Instance().Dismiss("GuestbookInitLoading");
        return;
    }
    engine::Ref<UIMyspaceGuestbook> self(this);
    for (const auto& article : _pageData.timeline.articlelist) {
        auto cell = std::make_shared<UIMyspaceGuestbookSlot::Data>();
        cell->article = article;
        // Every writer's entry is filled by now, as ShowList runs only after the last profile has
        // settled.
        cell->profile = profileDic[article.userid];
        cell->ownerId = ownerProfile.user_profile_data.user_id;
        cell->refreshAction = [self](eArticleChangeType type, std::int64_t ridx,
                                     const ProfileShort::TimelineArticle& changed) {
            if (self) {
                self->RefreshAction(type, ridx, changed);
            }
        };
        cell->scrollView = scrollView;
        list->AddItem(cell, false);
    }
    // The grid is brought up to date once, after all the articles are in.
    list->UpdateAndApplyAllCells(false, true);
    UpdateEmptyLabel();
    if (UICommonScrollView* view = scrollView.Get()) {
        view->ResetPosition();
    }
    list->ResizeGrid();
    LoadingManager::Instance().Dismiss("GuestbookInitLoading");
}

void UIMyspaceGuestbook::UpdateEmptyLabel() {
    if (emptyLabel) {
        emptyLabel->Owner()->SetActive(!grid || grid->dataList.empty());
    }
}

// Brings one accepted change into the list. The writer's profile is loaded first, because a new or
// edited cell needs it, so the change may show only after a further answer. `ridx` names the
// article to remove; an edit goes by the id inside `article`.
void UIMyspaceGuestbook::RefreshAction(eArticleChangeType type, std::int64_t ridx,
                                       const ProfileShort::TimelineArticle& article) {
    engine::Ref<UIMyspaceGuestbook> self(this);
    LoadProfile(article.userid).Then([self, type, ridx, article](const auto& loaded) {
        UIMyspaceGuestbook* page = self.Get();
        UICommonGrid2* list = page != nullptr ? page->grid.Get() : nullptr;
        if (list == nullptr) {
            return;
        }
        auto& slot = page->profileDic[article.userid];
        if (!slot && loaded.IsCompleted()) {
            slot = loaded.Result();
        }
        UICommonScrollView* view = page->scrollView.Get();
        engine::Vec2 at{};
        if (view != nullptr) {
            const auto& local = view->Owner()->GetTransform().localPosition;
            at = {local.x, local.y};
        }
        // Starts at the present scroll position, so a delete leaves the view where it is.
        float target = at.y;
        // Cells are found by article id and not by a remembered index, because inserting or
        // deleting shifts the others. Gives -1 when the article is not in the list.
        const auto indexOf = [list](std::int64_t wanted) {
            for (size_t i = 0; i < list->dataList.size(); ++i) {
                auto cell = std::dynamic_pointer_cast<UIMyspaceGuestbookSlot::Data>(list->dataList[i]);
                if (cell && cell->article.ridx == wanted) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        if (type == eArticleChangeType::Delete) {
            if (const int index = indexOf(ridx); index >= 0) {
                list->DeleteItem(index, true, true);
            }
        } else if (type == eArticleChangeType::Edit) {
            const int index = indexOf(article.ridx);
            if (index < 0) {
                // An edited article that is no longer listed has nothing to update or scroll to.
                return;
            }
            auto cell = std::dynamic_pointer_cast<UIMyspaceGuestbookSlot::Data>(
                list->dataList[static_cast<size_t>(index)]);
            cell->article = article;
            cell->profile = slot;
            // Without this flag a grid that does not reuse its cells would skip the refill in
            // UpdateCell and go on showing the old words.
            cell->dirty = true;
            list->UpdateCell(index, false, false);
            // Worked out from the cell's own place: with a height of 200 and a position.y of -600
            // the target is -100 + 600 - 30 = 470. The lower the cell lies, the larger the target.
            target = -cell->height / 2.0f - cell->position.y - 30.0f;
        } else {
            auto cell = std::make_shared<UIMyspaceGuestbookSlot::Data>();
            cell->article = article;
            // The server's present time stands in for the stored one, so a new article starts with
            // an age of zero minutes.
            cell->article.reg_dt = TimeManager::Instance().presentServerTime().ToString();
            cell->profile = slot;
            cell->ownerId = page->ownerProfile.user_profile_data.user_id;
            cell->refreshAction = [self](eArticleChangeType t, std::int64_t r,
                                         const ProfileShort::TimelineArticle& a) {
                if (self) {
                    self->RefreshAction(t, r, a);
                }
            };
            cell->scrollView = page->scrollView;
            // New articles go in at the top, and the target of 0 takes the view there.
            list->InsertItem(0, cell, true, true);
            target = 0.0f;
        }
        if (view != nullptr) {
            view->MoveSpring(engine::Vec2{at.x, target}, 0.3f);
        }
        page->UpdateEmptyLabel();
    });
}

// No article is passed along, which is how the popup knows that it writes a new one; OnClickEdit
// passes one as the third value.
void UIMyspaceGuestbook::OnClickWrite() {
    engine::Ref<UIMyspaceGuestbook> self(this);
    ChangeAction change = [self](eArticleChangeType type, std::int64_t ridx,
                                 const ProfileShort::TimelineArticle& article) {
        if (self) {
            self->RefreshAction(type, ridx, article);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupMyspaceWriteGuestbook,
                                   Utils::ToParameter(ownerProfile.user_profile_data.user_id, change),
                                   false);
}

// Picks the largest unit that the age exceeds and drops the fraction: 90000 seconds give 1 day,
// 7200 give 2 hours and 90 give 1 minute. The comparisons are strict, so exactly 3600 seconds
// still read as 60 minutes and exactly 86400 as 24 hours.
UIMyspaceGuestbook::Age UIMyspaceGuestbook::AgeOf(const DateTime& now, const DateTime& written) {
    const double seconds = DateTime::TotalSeconds(now - written);
    if (seconds > 86400.0) {
        return {"txt_schedule3", static_cast<std::int64_t>(seconds / 86400.0)};
    }
    if (seconds > 3600.0) {
        return {"txt_schedule2", static_cast<std::int64_t>(seconds / 3600.0)};
    }
    return {"txt_schedule1", static_cast<std::int64_t>(seconds / 60.0)};
}

std::string UIMyspaceGuestbook::AgeText(const DateTime& now, const DateTime& written) {
    const Age age = AgeOf(now, written);
    return TextFormat::Format(Text(age.key), {age.count});
}

// ---- a cell ----

bool UIMyspaceGuestbookSlot::Data::amIWriter() const {
    return !article.userid.empty() && article.userid == MyId();
}

bool UIMyspaceGuestbookSlot::Data::amIOwner() const {
    return ownerId == MyId();
}

// Fills the cell from its record. The record is looked up again in its grid to get it as this
// page's own data type; when that fails, the cell keeps the data it had.
void UIMyspaceGuestbookSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    auto given = std::dynamic_pointer_cast<Data>(record.parentGrid
                                                     ? record.parentGrid->GetItem<Data>(record.Index)
                                                     : nullptr);
    if (given) {
        _data = given;
    }
    UICommonGridCell2::UpdateCell(record);
    // Named by its place in the list, as the list shows it top down.
    Owner()->SetName("article_" + std::to_string(record.Index));
    const std::shared_ptr<Data> data = Mine();
    // The grid binds its cells again as the list scrolls: the lists and the translation close
    // only when the cell shows another article, or its article changed.
    if (data != _shown.lock() || (data && data->dirty)) {
        SetShown(menuRoot, false);
        SetShown(untranslatedIcon, true);
        SetShown(translatedIcon, false);
        SetShown(profilePopupRoot, false);
        _shown = data;
    }
    // A grid that reuses its cells may have bound this one to another article, so there it is
    // filled on every bind. Otherwise only a changed record needs the work.
    const bool optimising = record.parentGrid && record.parentGrid->optimize;
    if (!data || (!data->dirty && !optimising)) {
        return;
    }
    const auto& article = data->article;
    // A visitor's name and words show as typed, never read as markup.
    if (nicknameLabel) {
        nicknameLabel->SetMarkup(false);
        // The name in the writer's profile comes before the one stored with the article, which
        // serves only when there is no profile.
        nicknameLabel->SetText(data->profile ? data->profile->user_profile_data.nickname
                                             : article.nickname);
    }
    // The decorations are the ones the article was stored with, not the writer's of today.
    IProfileThumbnail* portrait =
        userProfileCmp ? userProfileCmp->GetComponentInChildren<IProfileThumbnail>(true) : nullptr;
    if (portrait != nullptr) {
        portrait->SetFrame(article.using_album);
    }
    if (texNickname) {
        texNickname->SetImage(ResourceManager::Instance().GetNameBox(article.using_name_tag, eIconSize::middle));
    }
    if (AppellactionSlotCmp* title = appellactionCmp.Get()) {
        // An id of 0 means that the article was written without a title, and the title's object is
        // hidden.
        title->Owner()->SetActive(article.using_entitle_id != 0);
        if (article.using_entitle_id != 0) {
            title->Set(article.using_entitle_id);
        }
    }
    if (bodyLabel) {
        bodyLabel->SetMarkup(false);
        bodyLabel->SetText(article.bodytext);
    }
    if (ageLabel) {
        // The age is worked out against the server's clock when the cell is filled, and does not
        // move on until the next fill.
        const DateTime written = DateTime::ParseTolerant(article.reg_dt);
        ageLabel->SetText(UIMyspaceGuestbook::AgeText(TimeManager::Instance().presentServerTime(), written));
    }
    if (portrait != nullptr) {
        // A writer without a saved look stands in the default wears.
        const std::optional<IProfileThumbnail::WearDic> look =
            data->profile && data->profile->user_set_data
                ? std::optional(data->profile->user_set_data->GetUserWearDic())
                : std::nullopt;
        // `look` holds the wears itself, so the pointer stays good for the whole call. Null asks
        // for the default wears.
        portrait->SetModel(look ? &*look : nullptr);
        // The grid binds cells as the list scrolls: the new look's pictures are decoded now, not
        // on the frame the cell comes into view.
        if (engine::GameObject* figure = portrait->Figure()) {
            Utils::UpdateAllChildTextureImmediately(figure->FindChild("Pivots"));
        }
    }
    FillLists(*data);
    // Cleared last, when all parts of the cell show the record.
    data->dirty = false;
}

namespace {

// When an entry plays the touch sound: never, as it is pressed down, or then and again as it is
// released.
enum class EntrySound { None, Press, PressAndRelease };

// Adds one row to a popup list and ties its tap to a member function of the cell. `style` is used
// twice, as the row's kind and as the index into rowList; when it is out of range the row gets no
// caption or icon but still takes taps. Without a list, nothing is added.
void AddEntry(UIMyspaceGuestbookSlot& cell, UICommonGrid* list, int style, const char* key,
              const char* icon, void (UIMyspaceGuestbookSlot::*action)(), EntrySound sound) {
    auto* row = list != nullptr ? list->AddItem<CommonAllinoneSlot>(false) : nullptr;
    if (row == nullptr) {
        return;
    }
    row->Init(style, false);
    row->Owner()->SetName(key);
    if (static_cast<size_t>(style) < row->rowList.size()) {
        const CommonAllinoneSlot::Row& look = row->rowList[static_cast<size_t>(style)];
        if (look.label) {
            look.label->SetText(Text(key));
        }
        if (look.sprite && icon != nullptr) {
            look.sprite->SetSpriteName(icon);
        }
    }
    engine::TouchListener* listener = row->EventListener();
    if (listener == nullptr) {
        return;
    }
    // The row holds the cell by a checked reference, so a tap after the cell is gone does nothing.
    engine::Ref<UIMyspaceGuestbookSlot> self(&cell);
    listener->onClick = [self, action](const engine::TouchEvent&) {
        if (UIMyspaceGuestbookSlot* live = self.Get()) {
            (live->*action)();
        }
    };
    if (sound != EntrySound::None) {
        listener->onPress = [sound](bool pressed, const engine::TouchEvent&) {
            if (pressed || sound == EntrySound::PressAndRelease) {
                SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
            }
        };
    }
}

// Every row's separator shown but the last one's.
void EndList(UICommonGrid* list) {
    if (list == nullptr) {
        return;
    }
    const std::vector<ICommonGridCell*> rows = list->cellArray();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* row = dynamic_cast<CommonAllinoneSlot*>(rows[i])) {
            row->SetHorizontalLine(i + 1 < rows.size());
        }
    }
    list->UpdateAllCells();
}

}  // namespace

// Builds both lists from who is looking. A writer can edit and delete the article, also in the
// writer's own room; the owner can delete or report what others wrote; anyone else gets no menu
// entries, and the menu button is hidden. The profile list always offers the visit and the
// profile, and the friend request only for other people's articles.
void UIMyspaceGuestbookSlot::FillLists(const Data& data) {
    UICommonGrid* profile = profilePopupList.Get();
    UICommonGrid* menu = menuList.Get();
    for (UICommonGrid* list : {profile, menu}) {
        if (list != nullptr) {
            // A cell is filled more than once in its life, so the rows of the last fill have to go
            // first or they would pile up.
            list->Clear(false);
        }
    }
    const bool writer = data.amIWriter();
    const bool owner = data.amIOwner();
    constexpr int kIcon = CommonAllinoneSlot::kIconRow;
    constexpr int kText = CommonAllinoneSlot::kTextRow;
    AddEntry(*this, profile, kIcon, "txt_myspace", "icon_myspace", &UIMyspaceGuestbookSlot::OnClickVisit,
             EntrySound::None);
    if (!writer) {
        AddEntry(*this, profile, kIcon, "txt_btn_addfriend", "icon_addsfriend",
                 &UIMyspaceGuestbookSlot::OnClickAddFriend, EntrySound::Press);
    }
    AddEntry(*this, profile, kIcon, "txt_btn_profile", "icon_person",
             &UIMyspaceGuestbookSlot::OnClickWriterProfile, EntrySound::Press);
    if (writer) {
        AddEntry(*this, menu, kText, "txt_btn_edit", nullptr, &UIMyspaceGuestbookSlot::OnClickEdit,
                 EntrySound::Press);
    }
    if (writer || owner) {
        AddEntry(*this, menu, kText, "txt_btn_delete", nullptr, &UIMyspaceGuestbookSlot::OnClickDelete,
                 EntrySound::Press);
    }
    if (owner && !writer) {
        AddEntry(*this, menu, kText, "txt_btn_report", nullptr, &UIMyspaceGuestbookSlot::OnClickReport,
                 EntrySound::PressAndRelease);
    }
    // Asked after the entries are in, since the count decides whether there is a menu to open.
    SetShown(menuBtn, menu != nullptr && menu->childCount() > 0);
    EndList(profile);
    EndList(menu);
}

// The actions behind the list entries call this before they look at their data, so the lists close
// even when there is nothing to act on.
void UIMyspaceGuestbookSlot::CloseLists() {
    SetShown(menuRoot, false);
    SetShown(profilePopupRoot, false);
}

// A second tap closes the list again. Opening it hides the menu, so the two do not lie over each
// other; OnClickMenu does the same the other way round.
void UIMyspaceGuestbookSlot::OnClickProfile() {
    SetShown(profilePopupRoot, !(profilePopupRoot && profilePopupRoot->ActiveSelf()));
    SetShown(menuRoot, false);
    if (UICommonGrid* list = profilePopupList.Get()) {
        list->UpdateAllCells();
    }
}

void UIMyspaceGuestbookSlot::OnClickMenu() {
    SetShown(menuRoot, !(menuRoot && menuRoot->ActiveSelf()));
    SetShown(profilePopupRoot, false);
    if (UICommonGrid* list = menuList.Get()) {
        list->UpdateAllCells();
    }
}

void UIMyspaceGuestbookSlot::OnClickTranslate() {
    const std::shared_ptr<Data> data = Mine();
    if (!data) {
        return;
    }
    // The icon is the only record of the state. Going back needs no request, because a translation
    // is written to the label alone and the article keeps its own words.
    const bool translated = translatedIcon && translatedIcon->ActiveSelf();
    SetShown(translatedIcon, !translated);
    SetShown(untranslatedIcon, translated);
    if (translated) {
        if (bodyLabel) {
            bodyLabel->SetText(data->article.bodytext);
        }
        return;
    }
    engine::Ref<UIMyspaceGuestbookSlot> self(this);
    const std::int64_t ridx = data->article.ridx;
    PlatformManager::Instance().Translate(data->article.bodytext, [self, ridx](bool ok, const std::string& text) {
        UIMyspaceGuestbookSlot* cell = self.Get();
        // The cell may show another article by now.
        if (!ok || cell == nullptr || !cell->Mine() || cell->Mine()->article.ridx != ridx) {
            return;
        }
        if (cell->bodyLabel) {
            cell->bodyLabel->SetText(text);
        }
    });
}

// Two requests run one after the other, the writer's room and then the player's own page data, and
// the room is entered only when both have succeeded. The token is taken at the tap, so a cancel in
// between stops the visit.
void UIMyspaceGuestbookSlot::OnClickVisit() {
    CloseLists();
    const std::shared_ptr<Data> data = Mine();
    if (!data) {
        return;
    }
    const std::string writer = data->writerId();
    const CancellationToken token = _cancel.Token();
    NetworkManager::Instance().RequestMyspaceVisitRoom(writer, [writer, token](const ParameterArray& reply) {
        const bool* ok = UIParam::Get<bool>(reply, 0);
        const auto* visit = UIParam::Get<ServerResponseVisitRoomSpace>(reply, 1);
        if (ok == nullptr || !*ok || visit == nullptr || token.IsCancellationRequested()) {
            return;
        }
        // Converted before the second request: `visit` points into this reply, while the later
        // callback needs data that it owns.
        auto visited = InteriorDataForVisitRoom(*visit);
        NetworkManager::Instance().RequestMyspaceOwnPageData(token).Then([writer, visited](const auto& own) {
            if (!own.IsCompleted()) {
                return;
            }
            IContentsMove::Get().EnterContents(eContentsType::MyspaceVisitRoom,
                                               Utils::ToParameter(writer, own.Result(), visited));
        });
    });
}

void UIMyspaceGuestbookSlot::OnClickAddFriend() {
    CloseLists();
    const std::shared_ptr<Data> data = Mine();
    if (!data) {
        return;
    }
    // The name is copied into the callback, which does not touch the cell and so works even if the
    // cell has gone or shows another article.
    const std::string nick = data->profile ? data->profile->user_profile_data.nickname : data->article.nickname;
    NetworkManager::Instance().RequestAddFriend(data->writerId(), [nick](const ParameterArray& reply) {
        const auto* sent = UIParam::Get<std::int64_t>(reply, 0);
        // A reply without the number in first place is taken as a request that was not sent: no
        // toast, and nothing recorded.
        if (sent == nullptr) {
            return;
        }
        UIManager::Instance().SetToastPopup(TextFormat::Format(Text("txt_addfriend"), {nick}));
        RecordFriendRequest(*sent, nick);
    });
}

void UIMyspaceGuestbookSlot::OnClickWriterProfile() {
    CloseLists();
    const std::shared_ptr<Data> data = Mine();
    if (!data || !data->profile) {
        return;
    }
    constexpr int kProfileInfoView = 0;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile,
                                   Utils::ToParameter(*data->profile, kProfileInfoView), false);
}

void UIMyspaceGuestbookSlot::OnClickEdit() {
    CloseLists();
    const std::shared_ptr<Data> data = Mine();
    if (!data) {
        return;
    }
    // Copied out of the data, so the popup can report its change even after the cell has been
    // bound to another article.
    auto forward = data->refreshAction;
    UIMyspaceGuestbook::ChangeAction change = [forward](UIMyspaceGuestbook::eArticleChangeType type,
                                                        std::int64_t ridx,
                                                        const ProfileShort::TimelineArticle& article) {
        if (forward) {
            forward(type, ridx, article);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupMyspaceWriteGuestbook,
                                   Utils::ToParameter(data->ownerId, change, data->article), false);
}

void UIMyspaceGuestbookSlot::OnClickDelete() {
    CloseLists();
    const std::shared_ptr<Data> data = Mine();
    if (!data) {
        return;
    }
    LoadingManager::Instance().ShowTextLoading("GuestbookDeleteLoading", Text("txt_deleting"), 10.0f);
    // The article is copied because the answer comes later, when this cell may already show
    // another one.
    const ProfileShort::TimelineArticle article = data->article;
    auto forward = data->refreshAction;
    NetworkManager::Instance().RequestMyspaceDeleteGuestbook(article.ridx, [forward, article](const ParameterArray& reply) {
        // Dismissed before the result is looked at, so the notice goes on success and on failure
        // alike.
        LoadingManager::Instance().Dismiss("GuestbookDeleteLoading");
        const bool* ok = UIParam::Get<bool>(reply, 0);
        if (ok != nullptr && *ok) {
            if (forward) {
                // The row leaves the list only now, after the server has agreed; a refused delete
                // leaves it in place.
                forward(UIMyspaceGuestbook::eArticleChangeType::Delete, article.ridx, article);
            }
            return;
        }
        TellFailure("txt_msg_guestbook_delete_failed");
    });
}

void UIMyspaceGuestbookSlot::OnClickReport() {
    CloseLists();
    const std::shared_ptr<Data> data = Mine();
    if (!data) {
        return;
    }
    NetworkManager::Instance().RequestMyspaceReport(
        data->article.ridx, data->article.bodytext, [](const ParameterArray& reply) {
            const bool* ok = UIParam::Get<bool>(reply, 0);
            // Confirmed only when the server took the report.
            if (ok != nullptr && *ok) {
                UIManager::Instance().SetToastPopup(Text("txt_send_report_done"));
            } else {
                TellFailure("txt_msg_guestbook_report_failed");
            }
        });
}

// ---- the write popup ----

void UIPopupMyspaceWriteGuestbook::SetData(const ParameterArray& param) {
    ownerId = UIParam::Text(param, 0);
    if (engine::InputField* input = bodyInput.Get()) {
        input->Focus();
        input->SetPlaceholder({});
        input->SetText({});
        // The limit is set before the edited article's text goes in below.
        input->SetCharacterLimit(MAX_WORD_COUNT);
    }
    if (okLabel) {
        okLabel->SetText(Text("btn_write_guestbook"));
    }
    if (const auto* change = UIParam::Get<UIMyspaceGuestbook::ChangeAction>(param, 1)) {
        changeAction = *change;
    }
    if (const auto* edited = UIParam::Get<ProfileShort::TimelineArticle>(param, 2)) {
        article = *edited;
        // The id decides between the two uses of the popup: 0 sends a new article, anything else
        // edits the one with that id.
        ridx = edited->ridx;
        if (bodyInput) {
            bodyInput->SetText(edited->bodytext);
        }
    }
    engine::Ref<UIPopupMyspaceWriteGuestbook> self(this);
    // The profile serves only to show the owner's name. Sending needs just ownerId, so the player
    // can type and confirm before it arrives.
    LoadProfileOrDefault(ownerId, [self](const RecvGetProfile& profile) {
        UIPopupMyspaceWriteGuestbook* popup = self.Get();
        if (popup == nullptr) {
            return;
        }
        popup->ownerProfile = profile.user_profile_data;
        if (popup->toLabel) {
            popup->toLabel->SetText("To.");
        }
        if (popup->ownerNameLabel) {
            popup->ownerNameLabel->SetMarkup(false);
            popup->ownerNameLabel->SetText(popup->ownerProfile.nickname);
        }
        popup->OnChangeBodytext();
    });
    // Shows the count at once, for an empty field or for the text being edited, without waiting
    // for the profile.
    OnChangeBodytext();
}

// Counts code points, not words or bytes, whatever the constant is called: "né" shows as 2
// although it takes three bytes.
void UIPopupMyspaceWriteGuestbook::OnChangeBodytext() {
    const size_t length = bodyInput ? CodePoints(bodyInput->Text()) : 0;
    if (countLabel) {
        countLabel->SetText(TextFormat::Format("{0}/{1}", {static_cast<int>(length), MAX_WORD_COUNT}));
    }
}

void UIPopupMyspaceWriteGuestbook::OnClickOkBtn() {
    const std::string typed = bodyInput ? bodyInput->Text() : std::string();
    // Trimming is for this test alone; the article is sent as typed, with its outer blanks.
    if (Trimmed(typed).empty()) {
        UIManager::Instance().SetToastPopup(Text("msg_writeguestbook_empty"));
        return;
    }
    engine::Ref<UIPopupMyspaceWriteGuestbook> self(this);
    // The article carries its writer's own decorations, from the writer's profile.
    DataManager::Instance().GetMyProfile([self, typed](const RecvGetProfile* mine) {
        UIPopupMyspaceWriteGuestbook* popup = self.Get();
        if (popup == nullptr) {
            return;
        }
        const DataManager& data = DataManager::Instance();
        ProfileShort::TimelineArticle written;
        written.userid = MyId();
        written.nickname = data.m_cMyInfo ? data.m_cMyInfo->nickname : std::string();
        written.bodytext = typed;
        // Without a profile the article still goes out, with its decoration fields left at their
        // defaults.
        if (mine != nullptr) {
            written.using_name_tag = mine->user_profile_data.using_name_tag;
            written.using_album = mine->user_profile_data.using_album;
            written.using_entitle_id = mine->user_profile_data.using_entitle_id;
        }
        written.ridx = popup->ridx;
        LoadingManager::Instance().ShowTextLoading("GuestbookUploadLoading", Text("txt_uploading"), 10.0f);
        NetworkManager::Instance().RequestMyspaceWriteGuestbook(
            written, popup->ownerId, [self](const ParameterArray& reply) {
                // Comes before the check on the popup, so the notice goes even if the popup was
                // closed in the meantime.
                LoadingManager::Instance().Dismiss("GuestbookUploadLoading");
                const bool* ok = UIParam::Get<bool>(reply, 0);
                const auto* answer = UIParam::Get<ResponseWriteTimeline>(reply, 1);
                UIPopupMyspaceWriteGuestbook* live = self.Get();
                if (live == nullptr) {
                    return;
                }
                // The popup stays open with the text in it, so the player can try again.
                if (ok == nullptr || !*ok || answer == nullptr) {
                    TellFailure("txt_msg_guestbook_write_failed");
                    return;
                }
                // An edit is looked up by id in the answer's articles, so the list gets the
                // server's version of it. If it is not among them, the list is not told, but the
                // popup still closes.
                if (live->ridx != 0) {
                    const auto found = std::find_if(
                        answer->articlelist.begin(), answer->articlelist.end(),
                        [&](const auto& a) { return a.ridx == live->ridx; });
                    if (found != answer->articlelist.end() && live->changeAction) {
                        live->changeAction(UIMyspaceGuestbook::eArticleChangeType::Edit, live->ridx, *found);
                    }
                } else if (!answer->articlelist.empty() && live->changeAction) {
                    // The first article in the answer is taken to be the one just written, and its
                    // id is what later edits and deletes go by.
                    const auto& first = answer->articlelist.front();
                    live->changeAction(UIMyspaceGuestbook::eArticleChangeType::Create, first.ridx, first);
                }
                live->OnClose();
            });
    });
}
