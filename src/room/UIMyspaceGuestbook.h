#pragma once
// A room's guestbook: the articles players wrote to the room's owner, in the order the server
// sends them, each in a cell with the writer's dressed portrait in its frame, the nickname on its
// name box, the title, the body and its age. From a cell the player visits the writer's room,
// sends a friend request, opens the writer's profile, has the body translated, and edits,
// deletes or reports the article as their part allows. The write popup writes a new article or
// edits one; every change to the list goes through RefreshAction.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AsyncTask.h"
#include "engine/object.h"
#include "engine/short_text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/answers/RecvGetProfile.h"
#include "player/state/room/MyspaceRecords.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

// The keys of the write request besides the session.
struct RequestWriteTimeline {
    std::string dest_userid;
    std::int64_t post_ridx = 0;
    ProfileShort profile;
    std::string bodytext;
};

struct UIMyspaceGuestbookPageData {
    ResponseGetTimeLine timeline;
};

// The guestbook's profiles are keyed by user id, a dozen or so digits: hashed a word at a time,
// and so hashed rather than searched at any size (the standard string hash is taken for slow,
// which has a small map compare each key it is given with every one it holds). Not noexcept, so
// that the map keeps each key's hash beside it and walks a bucket by the kept hashes rather than
// hashing every key it passes again.
struct UserIdHash {
    std::size_t operator()(std::string_view id) const {
        return static_cast<std::size_t>(engine::ShortTextHash(id));
    }
};
struct SameUserId {
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return engine::SameShortText(a, b);
    }
};

class UIMyspaceGuestbook : public UIPage {
public:
    enum class eArticleChangeType { Create = 0, Edit = 1, Delete = 2 };
    using ChangeAction =
        std::function<void(eArticleChangeType, std::int64_t, const ProfileShort::TimelineArticle&)>;
    static constexpr const char* kCellTemplate = "UI/Components/UIMyspaceGuestbookSlot";

    UIMyspaceGuestbookPageData _pageData;
    // Writers' profiles by user id; an entry is empty while its request is out.
    std::unordered_map<std::string, std::shared_ptr<RecvGetProfile>, UserIdHash, SameUserId> profileDic;
    RecvGetProfile ownerProfile;
    engine::Ref<UICommonGrid2> grid;
    engine::Ref<UICommonScrollView> scrollView;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> emptyLabel;

    void SetData(const ParameterArray& param) override;
    void RefreshAction(eArticleChangeType type, std::int64_t ridx,
                       const ProfileShort::TimelineArticle& article);
    // The user's profile, asked of the server at most once while the page lives; a failed
    // request gives a profile holding only the id.
    AsyncTask<std::shared_ptr<RecvGetProfile>> LoadProfile(const std::string& userId);
    void OnClickWrite();
    void OnDestroying() override { _cancel.Cancel(); }

    // The age of an article written at `written`, seen at `now`: days past a day, hours past an
    // hour, else minutes, each cut toward zero; and as its cell shows it.
    struct Age {
        const char* key;
        std::int64_t count;
    };
    static Age AgeOf(const DateTime& now, const DateTime& written);
    static std::string AgeText(const DateTime& now, const DateTime& written);

private:
    CancellationTokenSource _cancel;
    std::map<std::string, std::vector<TaskCompletionSource<std::shared_ptr<RecvGetProfile>>>> _waiting;
    int _opening = 0;
    void ShowList();
    void UpdateEmptyLabel();
    void KeepProfile(const std::string& userId, std::shared_ptr<RecvGetProfile> profile);
};

class UIMyspaceGuestbookSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        ProfileShort::TimelineArticle article;
        std::shared_ptr<RecvGetProfile> profile;
        std::string ownerId;
        UIMyspaceGuestbook::ChangeAction refreshAction;
        engine::Ref<UICommonScrollView> scrollView;
        bool dirty = true;
        bool amIWriter() const;
        std::string writerId() const { return article.userid; }
        bool amIOwner() const;
    };

    // The writer's portrait, the profile thumbnail's template: its IProfileThumbnail draws the
    // frame and the dressed figure.
    engine::Ref<engine::GameObject> userProfileCmp;
    engine::Ref<engine::Label> nicknameLabel;
    // The name box under the nickname.
    engine::Ref<engine::Texture> texNickname;
    engine::Ref<AppellactionSlotCmp> appellactionCmp;
    engine::Ref<engine::Label> bodyLabel;
    engine::Ref<engine::Label> ageLabel;
    engine::Ref<engine::GameObject> menuBtn;
    engine::Ref<engine::GameObject> menuRoot;
    engine::Ref<engine::GameObject> profilePopupRoot;
    engine::Ref<engine::GameObject> translatedIcon;
    engine::Ref<engine::GameObject> untranslatedIcon;
    // The two lists, filled with all-in-one rows each time the cell draws an article, each row
    // named by its text key: under the portrait, the writer's room, a friend request (not to
    // oneself) and the profile; under the menu button, edit, delete and report as the reader's
    // part allows.
    engine::Ref<UICommonGrid> profilePopupList;
    engine::Ref<UICommonGrid> menuList;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClickProfile();
    void OnClickMenu();
    void OnClickTranslate();
    void OnClickVisit();
    void OnClickAddFriend();
    void OnClickWriterProfile();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickReport();
    // An entry chosen closes both lists.
    void CloseLists();
    void OnDestroy() override { _cancel.Cancel(); }

private:
    CancellationTokenSource _cancel;
    std::weak_ptr<Data> _shown;
    void FillLists(const Data& data);
    std::shared_ptr<Data> Mine() const { return std::dynamic_pointer_cast<Data>(_data); }
};

class UIPopupMyspaceWriteGuestbook : public UIPopup {
public:
    static constexpr int MAX_WORD_COUNT = 160;

    engine::Ref<engine::Label> toLabel;
    engine::Ref<engine::Label> ownerNameLabel;
    engine::Ref<engine::InputField> bodyInput;
    engine::Ref<engine::Label> okLabel;
    engine::Ref<engine::Label> countLabel;
    std::string ownerId;
    UserProfile ownerProfile;
    ProfileShort::TimelineArticle article;
    std::int64_t ridx = 0;
    UIMyspaceGuestbook::ChangeAction changeAction;

    void SetData(const ParameterArray& param) override;
    void OnChangeBodytext();
    void OnClickOkBtn();
};

BOOST_DESCRIBE_STRUCT(RequestWriteTimeline, (), (dest_userid, post_ridx, profile, bodytext))
