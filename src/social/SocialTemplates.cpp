/*
 * Builds the object trees behind the friend row, the ranking row and the profile thumbnail, and
 * lists them with the other social templates by resource path. Each row builder makes a root with
 * CellRoot, adds the slot component, hangs the parts on a centred "body", stores them in the
 * slot's fields, binds clicks to the slot's methods and ends with kit::Finish. Thumbnail is shared
 * by both rows and by callers elsewhere through ProfileThumbnail. Rows joins this list to those of
 * the profile, friend popup, chat and mail builders.
 */
#include "social/SocialTemplates.h"

#include <string>

#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "social/FriendUserSlot.h"
#include "social/UIFriend.h"
#include "social/UIRankUserSlot.h"
#include "ui/CustomButton.h"
#include "ui/IProfileThumbnail.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIShareDetail.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// One palette for both rows: kGrey colours objDailyHeartOff as well as rank_2nd, and kGold both
// btnAccept and rank_1st, so changing a colour here shows up in more than one place.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kPaper{0.99f, 0.95f, 0.97f, 1.0f};
constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
constexpr Color kGrey{0.7f, 0.7f, 0.74f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    return label;
}

// The pivot at the top left puts the root's origin in that corner, with y falling below it. That
// is why the builders place "body" at half the width and minus half the height: a 600 by 150 cell
// gives (300, -75), and the parts on the body then count from the cell's centre.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// A thumbnail: the flag, a small character clipped to the frame, and the frame over both.
UserProfileCmp* Thumbnail(GameObject* parent, Vec2 at, float size) {
    // Everything but the flag's own size follows from `size`, so one function serves the 110 of
    // the friend row and the 100 of the ranking row.
    GameObject* holder = kit::Object("userProfileCmp", parent, at, {size, size});
    auto* thumb = holder->AddComponent<UserProfileCmp>();
    kit::Sprite("bg", holder, {}, {size, size}, Color{0.92f, 0.88f, 0.95f, 1.0f});
    GameObject* clipObject = kit::Object("characterPanel", holder, {}, {size, size});
    auto* clip = clipObject->AddComponent<engine::Panel>();
    // The clip region is 4 smaller than the holder, 106 for a size of 110, while the frame is 6
    // larger, 116. The figure is therefore cut off inside the frame's outer edge.
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({0.0f, 0.0f}, {size - 4.0f, size - 4.0f});
    kit::SortAboveEnclosingPanel(*clip);
    // A null figure leaves `model` unset and the rest of the thumbnail is still built. For a size
    // of 120 the figure is scaled by 0.5 and lowered by 144, so both its scale and its drop keep
    // step with the holder.
    if (GameObject* figure =
            engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", clipObject)) {
        figure->GetTransform().localPosition = {0.0f, -size * 1.2f};
        figure->GetTransform().localScale = {size / 240.0f, size / 240.0f};
        thumb->model = figure->GetComponent<UIMultiRoleCharacter>();
    }
    thumb->texFrame = kit::Texture("texFrame", holder, {}, {size + 6.0f, size + 6.0f});
    thumb->texFrame->SetDepth(3);
    engine::Texture* flag =
        kit::Texture("nationalFlag", holder, {size * 0.35f, -size * 0.38f}, {30.0f, 20.0f});
    // The flag lies wholly within the frame's rectangle (at size 110 its right edge is at 53.5,
    // the frame's at 58), so its depth has to differ from the frame's 3 to settle which is drawn
    // over the other.
    flag->SetDepth(4);
    thumb->nationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();
    return thumb;
}

// The thumbnail as a template of its own, for the rows of floors below this one.
GameObject* BuildProfileThumbnailTemplate(GameObject* parent) {
    // This template comes in the one size of 100; a builder that needs another calls
    // ProfileThumbnail with it.
    GameObject* root = kit::BeginRoot("UserProfileThumbnail", parent);
    Thumbnail(root, {}, 100.0f);
    return kit::Finish(root);
}

CustomButton* ColouredButton(const char* name, GameObject* parent, Vec2 at, Vec2 size,
                             Color colour, const char* caption) {
    // `caption` is both the name the label is made under and the name it is looked up by
    // afterwards, so the two uses must stay the same. The colour goes on the Sprite that sits on
    // the button's own object.
    CustomButton* made = kit::Button(name, parent, at, size, caption);
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    kit::Caption(made, caption)->SetDepth(2);
    return made;
}

// The heart button, the heart countdown object, the requested object, the request button and the
// accept button share one place and size. They are all left active here, so the slot has to choose
// which of them shows, or they are drawn on top of each other.
void FriendSlotActions(FriendUserSlot* slot, GameObject* body) {
    const Vec2 at{215.0f, -20.0f};
    const Vec2 size{150.0f, 56.0f};
    CustomButton* heart = ColouredButton("btnSendHeart", body, at, size, kRose, "lbSendHeart");
    slot->btnSendHeart = heart;
    kit::Bind(heart, slot, &FriendUserSlot::OnClickHeartSend);
    slot->objHeartRemain = kit::Object("objHeartRemain", body, at, size);
    slot->lbHeartRemain = Ink("lbHeartRemain", slot->objHeartRemain.Get(), {}, size, 22);
    slot->objRequested = kit::Object("objRequested", body, at, size);
    slot->lbRequested = Ink("lbRequested", slot->objRequested.Get(), {}, size, 20);
    CustomButton* request =
        ColouredButton("btnSendRequest", body, at, size, kMint, "lbSendRequest");
    slot->btnSendRequest = request;
    kit::Bind(request, slot, &FriendUserSlot::OnClickSendRequest);
    CustomButton* accept = ColouredButton("btnAccept", body, at, size, kGold, "lbAccept");
    slot->btnAccept = accept;
    kit::Bind(accept, slot, &FriendUserSlot::OnClickAcceptRequest);
    slot->heartAnim = kit::Sprite("heartAnim", body, {215.0f, 30.0f}, {40.0f, 40.0f}, kRose)->Owner();
    // Both anim sprites start switched off, so that a fresh row shows neither until something
    // activates it.
    slot->heartAnim->SetActive(false);
    slot->acceptAnim =
        kit::Sprite("acceptAnim", body, {215.0f, 30.0f}, {40.0f, 40.0f}, kMint)->Owner();
    slot->acceptAnim->SetActive(false);
}

GameObject* BuildFriendUserSlot(GameObject* parent) {
    const Vec2 size{600.0f, 150.0f};
    GameObject* root = CellRoot("FriendUserSlot", parent, size);
    auto* slot = root->AddComponent<FriendUserSlot>();
    // The body spans x from -300 to 300. The thumbnail's frame ends at -167, the text column runs
    // from -150 to 70 and the action buttons from 140 to 290; moving or widening one part means
    // checking its neighbours against these edges.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    CustomButton* face = kit::Button("btnSlot", body, {}, {588.0f, 140.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &FriendUserSlot::OnClickSlot);
    slot->objSelect = kit::Sprite("objSelect", body, {-292.0f, 0.0f}, {8.0f, 136.0f}, kRose)->Owner();
    slot->userProfileCmp = Thumbnail(body, {-225.0f, 0.0f}, 110.0f);
    slot->lbNickname = Ink("lbNickname", body, {-40.0f, 45.0f}, {220.0f, 32.0f}, 24);
    slot->lbLevel = Ink("lbLevel", body, {-40.0f, 12.0f}, {220.0f, 26.0f}, 18);
    slot->lbCollectCaption = Ink("lbCollectCaption", body, {-80.0f, -18.0f}, {140.0f, 24.0f}, 16);
    slot->lbCollectCount = Ink("lbCollectCount", body, {20.0f, -18.0f}, {80.0f, 24.0f}, 16);
    slot->lbLoginTime = Ink("lbLoginTime", body, {-40.0f, -48.0f}, {220.0f, 24.0f}, 16);
    slot->lbRequestRemain = Ink("lbRequestRemain", body, {215.0f, 40.0f}, {150.0f, 24.0f}, 16);
    slot->objNew = kit::Sprite("objNew", body, {-170.0f, 55.0f}, {20.0f, 20.0f}, kRose)->Owner();
    slot->objHeartRecv = kit::Object("objHeartRecv", body, {100.0f, 30.0f}, {90.0f, 60.0f});
    GameObject* hearts = slot->objHeartRecv.Get();
    // The on and off hearts sit on the same spot, so one is meant to be hidden while the other
    // shows. Their positions count from objHeartRecv, not from the body.
    slot->objDailyHeartOn = kit::Sprite("objDailyHeartOn", hearts, {-30.0f, 12.0f}, {22.0f, 22.0f}, kRose)->Owner();
    slot->objDailyHeartOff = kit::Sprite("objDailyHeartOff", hearts, {-30.0f, 12.0f}, {22.0f, 22.0f}, kGrey)->Owner();
    slot->lbHeartRecvCnt = Ink("lbHeartRecvCnt", hearts, {15.0f, 12.0f}, {60.0f, 24.0f}, 16);
    slot->lbHeartSentCnt = Ink("lbHeartSentCnt", hearts, {15.0f, -16.0f}, {60.0f, 24.0f}, 16);
    FriendSlotActions(slot, body);
    return kit::Finish(root);
}

GameObject* BuildRankUserSlot(GameObject* parent) {
    const Vec2 size{600.0f, 130.0f};
    GameObject* root = CellRoot("UIRankUserSlot", parent, size);
    auto* slot = root->AddComponent<UIRankUserSlot>();
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    CustomButton* face = kit::Button("btnSlot", body, {}, {588.0f, 120.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &UIRankUserSlot::OnClickBaseSlot);
    slot->rankLbl = Ink("rankLbl", body, {-250.0f, 0.0f}, {90.0f, 40.0f}, 24);
    // The three medals are centred on the rank label's own position, so a medal and the number
    // cover each other if both are active.
    slot->rank_1st = kit::Sprite("rank_1st", body, {-250.0f, 0.0f}, {50.0f, 50.0f}, kGold)->Owner();
    slot->rank_2nd = kit::Sprite("rank_2nd", body, {-250.0f, 0.0f}, {50.0f, 50.0f}, kGrey)->Owner();
    slot->rank_3rd = kit::Sprite("rank_3rd", body, {-250.0f, 0.0f}, {50.0f, 50.0f},
                                 Color{0.8f, 0.55f, 0.35f, 1.0f})->Owner();
    slot->userProfileCmp = Thumbnail(body, {-150.0f, 0.0f}, 100.0f);
    // The name spans x from -80 to 160 and the points from 160 to 280. They touch at 160, so
    // widening either one makes them overlap.
    slot->nameLbl = Ink("nameLbl", body, {40.0f, 15.0f}, {240.0f, 32.0f}, 24);
    slot->pointLbl = Ink("pointLbl", body, {220.0f, 0.0f}, {120.0f, 32.0f}, 22);
    return kit::Finish(root);
}

}  // namespace

namespace SocialTemplates {

// Opens no root and finishes none: that stays with the builder whose template the thumbnail goes
// into.
UserProfileCmp* ProfileThumbnail(GameObject* parent, Vec2 at, float size) {
    return Thumbnail(parent, at, size);
}

std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        {kFriendUserSlot, BuildFriendUserSlot},
        {kRankUserSlot, BuildRankUserSlot},
        {kProfileThumbnailTemplate, BuildProfileThumbnailTemplate},
        UITemplateRow::Page(eUIPage::UIFriend, SocialTemplates::BuildFriendPage),
        {"UI/UIPrefabs/UIShareDetail", UIShareDetail::BuildTemplate},
    };
    // The four functions must share one signature, since the braced list holds pointers of a
    // single type. Each call returns a fresh vector that lives until its inner loop ends, so its
    // rows can be moved out rather than copied.
    for (auto* more : {&ProfileRows, &FriendPopupRows, &ChatRows, &MailRows}) {
        for (UITemplateRow& row : more()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace SocialTemplates
