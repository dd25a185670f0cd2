#pragma once
// Another player's room (or the player's own) in play mode, with what a room offers a visitor:
// the owner's profile, a friend request, the guestbook, a like within the day's limit, and the
// way into the capture page. Both page data objects belong to the caller; the page only reads
// them, except for the own interior record's like state, which it keeps as the server does.

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "player/state/room/MyspacePageData.h"
#include "room/UIMyspaceSpaceWidget.h"
#include "ui/UIPage.h"

struct RecvGetProfile;

class UIMyspaceVisitRoom : public UIPage {
public:
    using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;
    using InteriorData = UIMyspacePageData::InteriorData;

    std::string ownerId;
    std::shared_ptr<OwnSpace> _mydata;
    std::shared_ptr<InteriorData> _ownerPageData;
    engine::Ref<UIMyspaceSpaceWidget> space;
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::GameObject> openedMenuRoot;
    engine::Ref<engine::GameObject> closedMenuRoot;
    engine::Ref<engine::GameObject> myMenuRoot;
    engine::Ref<engine::GameObject> otherMenuRoot;
    std::vector<engine::Ref<engine::Label>> profileLabels;
    std::vector<engine::Ref<engine::Label>> guestbookLabels;
    std::vector<engine::Ref<engine::Label>> addFriendLabels;
    engine::Ref<engine::GameObject> addFriendActiveRoot;
    engine::Ref<engine::GameObject> addFriendInactiveRoot;
    engine::Ref<engine::Label> addFriendPendingLabel;
    engine::Ref<engine::GameObject> likeActiveRoot;
    engine::Ref<engine::GameObject> likeInactiveRoot;
    std::vector<engine::Ref<engine::Label>> likeNameLabels;
    std::vector<engine::Ref<engine::Label>> likeCountLabels;
    engine::Ref<engine::Label> albumLabel;

    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void Init(std::shared_ptr<OwnSpace> mydata, std::shared_ptr<InteriorData> ownerPageData);
    void OnClickMenuBtn();
    void OnClickOwnerProfileBtn();
    void OnClickAddFriendBtn();
    void OnClickGuestBookBtn();
    void OnClickAlbumBtn() {}
    void OnClickLikeBtn();
    void OnClickMoveToCaptureBtn();
    void OnClose() override;
    void OnDestroying() override { _loadCancel.Cancel(); }

    // The liked-today text after a like of `ownerId`: the old ids (quoted or not, in brackets or
    // not) then the new one, written as a bracketed list of bare ids.
    static std::string AppendVoteDest(const std::string& old, const std::string& ownerId);
    // Whether the like is used up for this owner today: the day's likes at the configured
    // maximum, or this owner liked already.
    bool LikeExhausted() const;

private:
    CancellationTokenSource _loadCancel;
    void SetLikeButton(bool exhausted);
    void RefreshLikeCount();
    void OnLiked();
};

// The owner's profile for a visit or guestbook page: the server's answer, or, when that request
// fails, a profile holding nothing but the user id, so the page never waits for an answer that
// will not come.
void LoadProfileOrDefault(const std::string& userId, std::function<void(const RecvGetProfile&)> done);

// A friend request sent from a room or a guestbook, kept until the next friend list: the
// social-network friend's entry marked sent, or else a sent request lapsing after its hours.
void RecordFriendRequest(std::int64_t id, const std::string& nick);
