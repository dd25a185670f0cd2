// The members page's template: the player's own box, the selected member with the rank and
// expel buttons, the sort buttons, the member list and the join-request list.

#include "club/ClubPageTemplates.h"
#include "club/ClubTemplateKit.h"
#include "club/UIClubMember.h"
#include "engine/templates.h"
#include "ui/IProfileThumbnail.h"

namespace ClubPageTemplates {
namespace {

using namespace ClubTemplateKit;

// One template serves both lists of the page, members and join requests. What the two share hangs
// on body; what differs hangs on objMember or objRequest, so the slot can switch a whole group
// through one object.
GameObject* BuildMemberSlot(GameObject* parent) {
    const Vec2 size{640.0f, 130.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubMemberSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubMemberSlot>();
    CustomButton* face = kit::Button("btnSlot", body, {}, {628.0f, 120.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &ClubMemberSlot::OnClickSlot);
    slot->objSelected = Mark("objSelected", body, {-310.0f, 0.0f}, {8.0f, 116.0f}, kRose);
    // The social floor draws the thumbnail (look, flag and frame); the row only places it.
    if (GameObject* thumbnail = engine::Templates::Instantiate(kProfileThumbnailTemplate, body)) {
        thumbnail->GetTransform().localPosition = {-245.0f, 0.0f};
        slot->userProfileCmp = thumbnail;
    }
    slot->lbNickname = Ink("lbNickname", body, {-80.0f, 30.0f}, {200.0f, 30.0f}, 22);
    slot->lbLevel = Ink("lbLevel", body, {-80.0f, -5.0f}, {200.0f, 24.0f}, 18);
    slot->lbLoginTime = Ink("lbLoginTime", body, {-80.0f, -35.0f}, {200.0f, 24.0f}, 16);
    // The group is made without an offset, and the positions of its children are chosen like those
    // in body. Moving the group would shift the point texts and both rank marks together.
    slot->objMember = kit::Object("objMember", body);
    GameObject* member = slot->objMember.Get();
    slot->lbPointCaption = Ink("lbPointCaption", member, {120.0f, 20.0f}, {160.0f, 24.0f}, 16);
    slot->lbPoint = Ink("lbPoint", member, {120.0f, -12.0f}, {160.0f, 28.0f}, 22);
    // Both rank marks stand on the same spot, so they would cover one another if shown together.
    slot->objMasterMark = Mark("objMasterMark", member, {260.0f, 0.0f}, {40.0f, 40.0f}, kGold);
    slot->objSubMasterMark = Mark("objSubMasterMark", member, {260.0f, 0.0f}, {40.0f, 40.0f}, kLilac);
    slot->objRequest = kit::Object("objRequest", body);
    GameObject* request = slot->objRequest.Get();
    slot->lbWearCaption = Ink("lbWearCaption", request, {100.0f, 20.0f}, {140.0f, 24.0f}, 16);
    slot->lbWearCnt = Ink("lbWearCnt", request, {100.0f, -12.0f}, {140.0f, 28.0f}, 20);
    // The button hangs on the request group, so it goes away with the group in a member's row. The
    // last argument hands the button's label to the slot, which can then set its text.
    Button("btnAccept", request, {240.0f, 0.0f}, {110.0f, 56.0f}, kMint, slot,
           &ClubMemberSlot::OnClickAcceptButton, &slot->lbAccept);
    return kit::Finish(root);
}

// A dressed figure standing on `at` in `parent`, at `scale`.
UIMultiRoleCharacter* Figure(GameObject* parent, Vec2 at, float scale) {
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    // A missing template gives null, which the callers store as it is; code that uses the page's
    // figures has to allow for that.
    if (figure == nullptr) {
        return nullptr;
    }
    figure->GetTransform().localPosition = at;
    figure->GetTransform().localScale = {scale, scale};
    return figure->GetComponent<UIMultiRoleCharacter>();
}

// The whole box is one button, and the figure, flag and texts are children of it. Their positions
// count from the box's centre at y 430, so the nickname at 22 stands at 452 on the page.
void MyBox(UIClubMember* page, GameObject* root) {
    CustomButton* box = kit::Button("btnMyInfo", root, {0.0f, 430.0f}, {640.0f, 120.0f});
    box->Owner()->GetComponent<engine::Sprite>()->SetColor(kLilac);
    kit::Bind(box, page, &UIClubMember::OnClickMyInfo);
    GameObject* mine = box->Owner();
    // The holder sets the place and the figure stands at its centre, shrunk to 0.11 to suit a box
    // 120 high. The selected member's figure below uses 0.24 in a box 250 high.
    page->myCharacter = Figure(kit::Object("myCharacter", mine, {-270.0f, 0.0f}, {60.0f, 116.0f}),
                               {}, 0.11f);
    page->myFlag = Flag("myFlag", mine, {-195.0f, 22.0f});
    page->lbMyNickname = Ink("lbMyNickname", mine, {-70.0f, 22.0f}, {180.0f, 28.0f}, 22);
    page->lbMyLevel = Ink("lbMyLevel", mine, {-70.0f, -18.0f}, {180.0f, 24.0f}, 18);
    page->lbMyLogin = Ink("lbMyLogin", mine, {85.0f, -18.0f}, {150.0f, 24.0f}, 16);
    page->lbMyPointCaption = Ink("lbMyPointCaption", mine, {230.0f, 22.0f}, {160.0f, 24.0f}, 16);
    page->lbMyPoint = Ink("lbMyPoint", mine, {230.0f, -18.0f}, {160.0f, 28.0f}, 22);
}

// The box spans y 100 to 350 (225 plus and minus 125). That leaves it clear of the player's own
// box, which ends at 370, and of the sort buttons, which reach up to 75.
void Selected(UIClubMember* page, GameObject* root) {
    page->objSelectedBox = kit::Sprite("objSelectedBox", root, {0.0f, 225.0f}, {640.0f, 250.0f}, kPaper)->Owner();
    GameObject* box = page->objSelectedBox.Get();
    // The selected member's figure stands at the box's left, apart from it: the box goes with the
    // request list, the figure with the member list.
    page->objSelectedCharacter = kit::Object("objSelectedCharacter", root, {-245.0f, 225.0f}, {130.0f, 244.0f});
    page->selectedCharacter = Figure(page->objSelectedCharacter.Get(), {}, 0.24f);
    page->lbSelectedRank = Ink("lbSelectedRank", box, {-60.0f, 90.0f}, {160.0f, 28.0f}, 20);
    // The master and sub-master marks share one spot beside the rank text, so the page should show
    // one of them at most.
    page->objSelectedMaster = Mark("objSelectedMaster", box, {-150.0f, 90.0f}, {30.0f, 30.0f}, kGold);
    page->objSelectedSubMaster = Mark("objSelectedSubMaster", box, {-150.0f, 90.0f}, {30.0f, 30.0f}, kLilac);
    page->lbMandate = Ink("lbMandate", box, {90.0f, 30.0f}, {420.0f, 24.0f}, 14);
    const Vec2 button{130.0f, 56.0f};
    // The buttons stand in three places at x -100, 40 and 180. A step of 140 with a width of 130
    // leaves 10 between neighbours.
    page->objReplaceMasterBtn = Button("btnReplaceMaster", box, {-100.0f, -60.0f}, button, kGold, page,
                                       &UIClubMember::OnClickReplaceMasterButton)->Owner();
    page->objReplaceSubMasterBtn = Button("btnReplaceSubMaster", box, {40.0f, -60.0f}, button, kLilac,
                                          page, &UIClubMember::OnClickReplaceSubMasterButton)->Owner();
    // Takes the same place as the button that names a sub-master, so just one of the two can be
    // usable at a time.
    page->objDismissSubMasterBtn = Button("btnDismissSubMaster", box, {40.0f, -60.0f}, button, kGrey,
                                          page, &UIClubMember::OnClickDismissSubMasterButton)->Owner();
    // Expelling is for another member, leaving for oneself: the two never show together.
    page->objExpulsionBtn = Button("btnExpulsion", box, {180.0f, -60.0f}, button, kRose, page,
                                   &UIClubMember::OnClickExpulsionButton)->Owner();
    page->objLeaveBtn = Button("btnLeave", box, {180.0f, -60.0f}, button, kGrey, page,
                               &UIClubMember::OnClickClubLeaveButton)->Owner();
}

// Builds both lists one over the other, each under its own holder, so that the page can change
// lists by switching objMemberList and objRequestList. The sort buttons, the request button and
// the two buttons at the bottom hang on root and are not touched by that switch.
void Lists(UIClubMember* page, GameObject* root) {
    Button("btnPointSort", root, {-230.0f, 50.0f}, {150.0f, 50.0f}, kGrey, page,
           &UIClubMember::OnClickPointSortButton, &page->lbPointSort);
    // A line just under the button: the button ends at y 25 (50 - 25), and the mark, 6 high,
    // reaches from 23 down to 17.
    page->objPointSortOn = Mark("objPointSortOn", root, {-230.0f, 20.0f}, {150.0f, 6.0f}, kRose);
    Button("btnLoginSort", root, {-70.0f, 50.0f}, {150.0f, 50.0f}, kGrey, page,
           &UIClubMember::OnClickLoginDateSortButton, &page->lbLoginSort);
    page->objLoginSortOn = Mark("objLoginSortOn", root, {-70.0f, 20.0f}, {150.0f, 6.0f}, kRose);
    CustomButton* requests = Button("btnRequestList", root, {200.0f, 50.0f}, {200.0f, 50.0f}, kLilac, page,
                                    &UIClubMember::OnClickRequestListButton, &page->lbRequestList);
    page->objRequestListBtn = requests->Owner();
    // This line and the new mark are children of the request button, so hiding objRequestListBtn
    // hides them too. Their positions count from the button: -28 here is 22 on the page.
    page->objRequestListOn = Mark("objRequestListOn", requests->Owner(), {0.0f, -28.0f}, {200.0f, 6.0f}, kRose);
    page->objRequestNewMark = Mark("objRequestNewMark", requests->Owner(), {90.0f, 20.0f}, {18.0f, 18.0f}, kRose);
    page->objMemberList = kit::Object("objMemberList", root);
    page->memberGrid = kit::ReuseGrid(page->objMemberList.Get(), {0.0f, -305.0f}, {640.0f, 630.0f},
                                      {640.0f, 135.0f}, "UI/Components/ClubMemberSlot", "memberGrid");
    page->objRequestList = kit::Object("objRequestList", root);
    // Both grids begin at y 10, but this one is shorter: it ends at -490 (-240 - 250) where the
    // member grid runs down to -620. The space below it is for the refuse and refresh buttons,
    // whose top edge is at -530.
    page->requestGrid = kit::ReuseGrid(page->objRequestList.Get(), {0.0f, -240.0f}, {640.0f, 500.0f},
                                       {640.0f, 135.0f}, "UI/Components/ClubMemberSlot", "requestGrid");
    // Refuse and refresh stand where the member grid also reaches and do not belong to
    // objRequestList. The page therefore has to switch them itself through these two fields when
    // it changes lists.
    page->objDeleteBtn = Button("btnRefuse", root, {-120.0f, -560.0f}, {180.0f, 60.0f}, kRose, page,
                                &UIClubMember::OnClickDeleteButton)->Owner();
    page->objRefreshBtn = Button("btnRefresh", root, {120.0f, -560.0f}, {180.0f, 60.0f}, kMint, page,
                                 &UIClubMember::OnClickRefreshButton)->Owner();
}

GameObject* BuildMembers(GameObject* parent) {
    GameObject* root = PageRoot("UIClubMember", parent);
    auto* page = root->AddComponent<UIClubMember>();
    page->texBackground = kit::Texture("texBackground", root, {}, {720.0f, 1280.0f});
    page->texBackground->SetImage(ResourceManager::Instance().GetBGTexture("bg_club_member", true));
    // The page is 720 by 1280 around its centre, so {360, -640} is its bottom right corner.
    page->bottomTr = kit::Object("bottomTr", root, {360.0f, -640.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    MyBox(page, root);
    Selected(page, root);
    Lists(page, root);
    return kit::Finish(root);
}

}  // namespace

// Rows() adds these rows to those of the other club pages. The slot's path has to stay equal to
// the one both grids in Lists() name.
std::vector<UITemplateRow> MemberRows() {
    return {
        {"UI/Components/ClubMemberSlot", BuildMemberSlot},
        UITemplateRow::Page(eUIPage::UIClubMember, BuildMembers),
    };
}

}  // namespace ClubPageTemplates
