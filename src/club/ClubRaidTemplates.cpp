// The club raid's templates: the page with its referee and comment cards and its ranking panel,
// the hint and referee info popups, the reward list with its tier rows and the tier reward.

#include "club/ClubPageTemplates.h"
#include "club/ClubRaidWidgets.h"
#include "club/ClubTemplateKit.h"
#include "club/UIClubRaid.h"
#include "club/UIClubRaidRewards.h"
#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"

namespace ClubPageTemplates {

using namespace ClubTemplateKit;

namespace {

// Cell template shared by the tier rows and the weekly rank rows, so a change to it shows in both
// reward tabs.
constexpr const char* kRewardCell = "UI/Components/UIFashionWeekRewardSlotItem";
// Used for the cells of the ranking grid and for the player's own slot below it, which keeps the
// two alike.
constexpr const char* kRankCell = "UI/Components/UIRankUserSlot";
// Indexed by icon, not by mood: ClubRaidRules::FeelingIcon returns 4 - mood, so the first colour
// belongs to mood 4 and the last to mood 1.
constexpr Color kMoods[4] = {{0.98f, 0.45f, 0.6f, 1.0f}, {0.98f, 0.8f, 0.3f, 1.0f}, {0.55f, 0.85f, 0.72f, 1.0f},
                             {0.5f, 0.55f, 0.75f, 1.0f}};

// Fills a holder that already has its size, by index, and puts the icons all on the same spot, so
// they cover one another unless one alone is shown. The holder may have at most four entries, the
// length of kMoods. It is a template so that each card can pass its own kind of holder.
template <class Holder>
void MoodIcons(Holder& icons, GameObject* parent, Vec2 at) {
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i] = Mark("feelingIcon" + std::to_string(i), parent, at, {40.0f, 40.0f}, kMoods[i]);
    }
}

// Builds one bonus condition line. The positions follow from the width: the text ends 70 short of
// the right edge and the multiplier starts 58 short of it, which leaves a gap of 12 at any width.
// At 360 the text spans -170 to 110 and the multiplier 122 to 178.
ClubRaidBonusSlot* BonusRow(int k, GameObject* parent, Vec2 at, float width, bool tappable) {
    GameObject* holder = Mark("bonusSlot" + std::to_string(k), parent, at, {width, 34.0f}, kWhite);
    auto* row = holder->AddComponent<ClubRaidBonusSlot>();
    row->bonusLabel = Ink("bonusLabel", holder, {-30.0f, 0.0f}, {width - 80.0f, 30.0f}, 14);
    row->bonusMagnificationLabel = Ink("bonusMagnificationLabel", holder, {width * 0.5f - 30.0f, 0.0f}, {56.0f, 30.0f}, 16);
    // The hint and referee info popups ask for a tappable row, the comment cards do not. The
    // button covers the whole row, and its alpha of 0.01 keeps the texts under it readable.
    if (tappable) {
        CustomButton* tap = kit::Button("btnBonus", holder, {}, {width, 34.0f});
        tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
        kit::Bind(tap, row, &ClubRaidBonusSlot::OnClickSlot);
    }
    return row;
}

// Appends to the holder, so it must start out empty, unlike the one MoodIcons fills by index. The
// first badge sits 125 left of `at` and each further one 125 to the right, which centres the row
// on `at` only when count is 3.
template <class Badges>
void AttributeBadges(Badges& badges, GameObject* parent, Vec2 at, int count) {
    for (int k = 0; k < count; ++k) {
        engine::Sprite* badge = kit::Sprite("attr" + std::to_string(k), parent,
                                            {at.x - 125.0f + 125.0f * static_cast<float>(k), at.y}, {115.0f, 34.0f});
        badge->SetDepth(1);
        // The attribute component sits on the badge's own object and points back at that sprite,
        // so colouring or hiding the badge needs no further lookup.
        auto* attribute = badge->Owner()->AddComponent<CommonAttribute>();
        attribute->attrSprite = badge;
        attribute->attrLabel = Ink("label", badge->Owner(), {}, {110.0f, 30.0f}, 14);
        badges.emplace_back(attribute);
    }
}

// Builds one referee with two groups of details, readyObj for before the try and contestObj for
// the contest. Each group's labels are its children, so the page can switch a whole group through
// one object. The index sets the place: 0, 1 and 2 land at x -230, 0 and 230, and a width of 215
// leaves 15 between cards.
ClubRaidReferee* RefereeCard(int i, GameObject* parent) {
    const Vec2 at{-230.0f + 230.0f * static_cast<float>(i), 0.0f};
    GameObject* holder = kit::Sprite("referee" + std::to_string(i), parent, at, {215.0f, 330.0f}, kPaper)->Owner();
    auto* card = holder->AddComponent<ClubRaidReferee>();
    // The tap area covers the portrait, from y -40 to 160 within the card, and not the details in
    // the lower part. It is made nearly clear so the portrait, which is added after it, remains
    // visible.
    CustomButton* tap = kit::Button("btnReferee", holder, {0.0f, 60.0f}, {200.0f, 200.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
    kit::Bind(tap, card, &ClubRaidReferee::OnClickComp);
    card->characterTexture = kit::Texture("characterTexture", holder, {0.0f, 70.0f}, {150.0f, 150.0f});
    MoodIcons(card->feelingIconObj, holder, {-70.0f, 140.0f});
    card->readyObj = kit::Object("readyObj", holder, {0.0f, -60.0f}, {200.0f, 80.0f});
    card->feelingLabel = Ink("feelingLabel", card->readyObj.Get(), {-20.0f, 0.0f}, {150.0f, 26.0f}, 14);
    card->feelingMagniLabel = Ink("feelingMagniLabel", card->readyObj.Get(), {70.0f, 0.0f}, {50.0f, 26.0f}, 18);
    // The up and down marks lie on the same spot, so they are alternatives: with both active one
    // would hide the other.
    card->scoreUpObj = Mark("scoreUpObj", card->readyObj.Get(), {90.0f, 24.0f}, {20.0f, 20.0f}, kMint);
    card->scoreDownObj = Mark("scoreDownObj", card->readyObj.Get(), {90.0f, 24.0f}, {20.0f, 20.0f}, kRose);
    card->contestObj = kit::Object("contestObj", holder, {0.0f, -120.0f}, {200.0f, 80.0f});
    card->contestFeelingLabel = Ink("contestFeelingLabel", card->contestObj.Get(), {0.0f, 30.0f}, {200.0f, 24.0f}, 13);
    card->attributeSprite = kit::Sprite("attributeSprite", card->contestObj.Get(), {0.0f, 0.0f}, {160.0f, 30.0f});
    card->attributeSprite->SetDepth(1);
    card->attributeLabel = Ink("attributeLabel", card->contestObj.Get(), {0.0f, 0.0f}, {150.0f, 26.0f}, 15);
    card->contestScoreLabel = Ink("contestScoreLabel", card->contestObj.Get(), {0.0f, -32.0f}, {180.0f, 32.0f}, 24);
    return card;
}

// Uses the same horizontal spacing as RefereeCard, so comment i stands in the same column as
// referee i.
ClubRaideRefereeCommentSlot* CommentCard(int i, GameObject* parent) {
    const Vec2 at{-230.0f + 230.0f * static_cast<float>(i), 0.0f};
    GameObject* holder = kit::Sprite("comment" + std::to_string(i), parent, at, {215.0f, 200.0f}, kLilac)->Owner();
    auto* card = holder->AddComponent<ClubRaideRefereeCommentSlot>();
    card->characterTexture = kit::Texture("characterTexture", holder, {-60.0f, 60.0f}, {70.0f, 70.0f});
    card->totalScoreLabel = Ink("totalScoreLabel", holder, {40.0f, 60.0f}, {120.0f, 36.0f}, 26);
    // Row k and effect k are appended in the same pass, so one index addresses both bonusSlotArr
    // and scoreUpFxArr. The rows sit at y 5, -35 and -75, and each effect takes the height of its
    // row.
    for (int k = 0; k < 3; ++k) {
        const Vec2 row{0.0f, 5.0f - 40.0f * static_cast<float>(k)};
        card->bonusSlotArr.emplace_back(BonusRow(k, holder, row, 205.0f, false));
        GameObject* fx = kit::Object("scoreUpFx" + std::to_string(k), holder, {95.0f, row.y}, {20.0f, 20.0f});
        auto* particles = fx->AddComponent<engine::ParticleSystem>();
        // Without this the effect would keep repeating instead of running once for each time it is
        // played.
        particles->looping = false;
        card->scoreUpFxArr.emplace_back(particles);
    }
    return card;
}

// Builds the ranking and the character that slides out beside it. The panel spans y -560 to 440 on
// the page and so lies over the start, charge and rank buttons.
void RankPanel(UIClubRaid* page, GameObject* root) {
    GameObject* rank = kit::Sprite("rankObj", root, {0.0f, -60.0f}, {680.0f, 1000.0f}, kPaper)->Owner();
    // A panel component of its own gives the ranking a separate depth and sorting order, so it can
    // be layered against the rest of the page as one unit.
    auto* panel = rank->AddComponent<engine::Panel>();
    panel->SetDepth(5);
    panel->SetSortingOrder(20);
    page->rankObj = rank;
    page->rankPanel = panel;
    page->myRankLabel = Ink("myRankLabel", rank, {0.0f, 460.0f}, {400.0f, 34.0f}, 24);
    // The view is 720 high and a cell 110, so about six and a half rows are in sight and a longer
    // list has to scroll.
    page->rankGrid = kit::ReuseGrid(rank, {130.0f, 40.0f}, {400.0f, 720.0f}, {400.0f, 110.0f}, kRankCell, "rankGrid");
    GameObject* mine = engine::Templates::Instantiate(kRankCell, rank);
    // If the template cannot be created, myRankSlot stays unset while the rest of the panel is
    // still built.
    if (mine != nullptr) {
        mine->GetTransform().localPosition = {-70.0f, -350.0f};
        page->myRankSlot = mine->GetComponent<UIReuseScrollViewCell>();
    }
    // Bound to the same handler as rankBtn, so OnClickRank has to serve both opening and closing.
    // The close button is needed here because the open panel covers rankBtn.
    Button("btnRankClose", rank, {260.0f, 460.0f}, {100.0f, 50.0f}, kGrey, page, &UIClubRaid::OnClickRank);
    // Child of the page root rather than of the panel, so it moves on its own. Its x of -220
    // equals startPosition below; if they differed, the character would jump when the slide
    // begins.
    GameObject* stage = kit::Object("rankCharObj", root, {-220.0f, -60.0f}, {240.0f, 700.0f});
    page->rankCharObj = stage;
    auto* move = stage->AddComponent<CustomUIMove>();
    // The move waits until it is started. It carries the character 260 to the left, from -220 to
    // -480, and so past the panel's left edge at -340.
    move->startPlay = false;
    move->startPosition = -220.0f;
    move->endPosition = -480.0f;
    // Taken from the page class, so the page's own timing and the slide share one duration.
    move->durationTime = UIClubRaid::kRankSlideSeconds;
    page->uIMove = move;
    GameObject* model = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", stage);
    if (model != nullptr) {
        model->GetTransform().localScale = {0.3f, 0.3f};
        page->rankCharacter = model->GetComponent<UIMultiRoleCharacter>();
    }
}

// The buttons are bound to the page's handlers as they are created and stored in its fields, so
// the page can reach them later. They are grouped in three heights: exit and reward info at -570,
// start at -470, charge and rank at -380.
void RaidButtons(UIClubRaid* page, GameObject* root) {
    page->exitBtn = Button("exitBtn", root, {-250.0f, -570.0f}, {160.0f, 64.0f}, kGrey, page, &UIClubRaid::OnClickClose);
    page->rewardInfoBtn = Button("rewardInfoBtn", root, {250.0f, -570.0f}, {160.0f, 64.0f}, kGold, page,
                                 &UIClubRaid::OnClickRewardInfo);
    page->startBtn = Button("startBtn", root, {0.0f, -470.0f}, {280.0f, 90.0f}, kRose, page, &UIClubRaid::OnClickStart);
    page->chargeBtn = Button("chargeBtn", root, {-230.0f, -380.0f}, {220.0f, 60.0f}, kMint, page,
                             &UIClubRaid::OnClickCharge);
    page->rankBtn = Button("rankBtn", root, {230.0f, -380.0f}, {220.0f, 60.0f}, kLilac, page, &UIClubRaid::OnClickRank);
}

// The page component is added before the parts, because each part is written straight into one of
// its fields and the helpers take the page as their target. A new field on the page needs its part
// made here, before kit::Finish hands back the root.
GameObject* BuildRaid(GameObject* parent) {
    GameObject* root = PageRoot("UIClubRaid", parent);
    auto* page = root->AddComponent<UIClubRaid>();
    page->anim = root->AddComponent<engine::Animator>();
    page->titleLabel = Ink("titleLabel", root, {0.0f, 505.0f}, {400.0f, 40.0f}, 30);
    page->timeLabel = Ink("timeLabel", root, {0.0f, 472.0f}, {400.0f, 26.0f}, 18);
    page->todayRefereeLabel = Ink("todayRefereeLabel", root, {0.0f, 443.0f}, {400.0f, 30.0f}, 22);
    GameObject* referees = kit::Object("refereeListObj", root, {0.0f, 260.0f}, {700.0f, 340.0f});
    page->refereeListObj = referees;
    // The page's array decides how many cards are made, and RefereeCard turns the index into a
    // position inside refereeListObj.
    for (size_t i = 0; i < page->clubRaidRefereeArr.size(); ++i) {
        page->clubRaidRefereeArr[i] = RefereeCard(static_cast<int>(i), referees);
    }
    GameObject* score = kit::Sprite("scoreObj", root, {0.0f, 35.0f}, {600.0f, 90.0f}, kLilac)->Owner();
    page->totalScoreDescLabel = Ink("totalScoreDescLabel", score, {-120.0f, 25.0f}, {300.0f, 28.0f}, 18);
    page->scoreLabel = Ink("scoreLabel", score, {-120.0f, -15.0f}, {300.0f, 44.0f}, 36);
    page->totalScoreRankTexture = kit::Texture("totalScoreRankTexture", score, {220.0f, 0.0f}, {90.0f, 90.0f});
    // Shown once the ready state has a tier badge for the club's score.
    page->totalScoreRankTexture->Owner()->SetActive(false);
    page->trainingScoreObj = kit::Sprite("trainingScoreObj", root, {0.0f, -30.0f}, {400.0f, 34.0f}, kMint)->Owner();
    page->trainingScoreLabel = Ink("trainingScoreLabel", page->trainingScoreObj.Get(), {}, {390.0f, 30.0f}, 18);
    page->bonusLabel = Ink("bonusLabel", root, {0.0f, -50.0f}, {400.0f, 30.0f}, 18);
    // The comment cards hang under the bonus label's object, so they move and hide with that
    // label. Their offset counts from it: -50 and -130 put the cards at y -180 on the page.
    GameObject* comments = page->bonusLabel->Owner();
    for (size_t i = 0; i < page->contestRefereeSlotArr.size(); ++i) {
        // The holders all share one point, as the horizontal spread comes from CommentCard. They
        // give each card a parent that can be moved or switched without touching the card's own
        // position.
        GameObject* place = kit::Object("place" + std::to_string(i), comments, {0.0f, -130.0f});
        page->contestRefereeSlotArr[i] = CommentCard(static_cast<int>(i), place);
    }
    page->resultObj = kit::Sprite("resultObj", root, {0.0f, -315.0f}, {600.0f, 48.0f}, kGold)->Owner();
    page->resultJangLabel = Ink("resultJangLabel", page->resultObj.Get(), {}, {580.0f, 44.0f}, 18);
    GameObject* model = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", root);
    // A page without the character model is still complete otherwise; multiRoleCharacter then
    // stays unset.
    if (model != nullptr) {
        model->GetTransform().localPosition = {0.0f, -190.0f};
        model->GetTransform().localScale = {0.25f, 0.25f};
        page->multiRoleCharacter = model->GetComponent<UIMultiRoleCharacter>();
    }
    RaidButtons(page, root);
    RankPanel(page, root);
    return kit::Finish(root);
}

// Cards stand at y 240, -10 and -260. With a height of 235 and a step of 250 they keep 15 between
// them, so a taller card needs a larger step here.
ClubRaidHintSlot* HintCard(int i, GameObject* parent) {
    GameObject* holder = kit::Sprite("hintSlot" + std::to_string(i), parent,
                                     {0.0f, 240.0f - 250.0f * static_cast<float>(i)}, {560.0f, 235.0f}, kPaper)->Owner();
    auto* card = holder->AddComponent<ClubRaidHintSlot>();
    card->refereeTexture = kit::Texture("refereeTexture", holder, {-210.0f, 40.0f}, {110.0f, 110.0f});
    MoodIcons(card->feelingIconObj, holder, {-250.0f, -60.0f});
    card->feelingLabel = Ink("feelingLabel", holder, {-170.0f, -60.0f}, {170.0f, 26.0f}, 13);
    card->styleDescLabel = Ink("styleDescLabel", holder, {80.0f, 95.0f}, {360.0f, 24.0f}, 15);
    AttributeBadges(card->attrArr, holder, {80.0f, 62.0f}, 3);
    card->bonusDescLabel = Ink("bonusDescLabel", holder, {80.0f, 28.0f}, {360.0f, 24.0f}, 15);
    // The rows are 34 high in steps of 38, at y -8, -46 and -84. The last one ends at -101, just
    // inside the card's lower edge at -117.5, so a fourth would not fit.
    for (int k = 0; k < 3; ++k) {
        card->bonusArr.emplace_back(
            BonusRow(k, holder, {80.0f, -8.0f - 38.0f * static_cast<float>(k)}, 360.0f, true));
    }
    return card;
}

// Parts are placed relative to the centre of the window, not of the root. The same `size` goes to
// the window, the close button and the title, which keeps those two in line with the frame when it
// changes.
GameObject* BuildHint(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubRaidHint", parent);
    auto* popup = root->AddComponent<UIPopupClubRaidHint>();
    const Vec2 size{620.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    for (size_t i = 0; i < popup->clubHintSlotArr.size(); ++i) {
        popup->clubHintSlotArr[i] = HintCard(static_cast<int>(i), window);
    }
    return kit::Finish(root);
}

// Shows a single referee with the same building blocks as a hint card, only wider: the bonus rows
// take 500 instead of 360 and are tappable as well. Both appended lists end up in display order,
// from left to right and from top to bottom.
GameObject* BuildRefereeInfo(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubRaidRefereeInfo", parent);
    auto* popup = root->AddComponent<UIPopupClubRaidRefereeInfo>();
    const Vec2 size{580.0f, 760.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLable = kit::PopupTitle(window, size);
    popup->refereeTexture = kit::Texture("refereeTexture", window, {-150.0f, 200.0f}, {160.0f, 160.0f});
    popup->nameLabel = Ink("nameLabel", window, {90.0f, 250.0f}, {280.0f, 34.0f}, 24);
    popup->feelingLabel = Ink("feelingLabel", window, {60.0f, 200.0f}, {220.0f, 28.0f}, 16);
    popup->feelingMagniLabel = Ink("feelingMagniLabel", window, {200.0f, 200.0f}, {60.0f, 28.0f}, 20);
    MoodIcons(popup->feelingIconObjArr, window, {60.0f, 150.0f});
    popup->styleLabel = Ink("styleLabel", window, {0.0f, 80.0f}, {500.0f, 28.0f}, 18);
    AttributeBadges(popup->attrArr, window, {0.0f, 40.0f}, 3);
    popup->bonusTitleLabel = Ink("bonusTitleLabel", window, {0.0f, -20.0f}, {500.0f, 28.0f}, 18);
    popup->bonusDescLabel = Ink("bonusDescLabel", window, {0.0f, -55.0f}, {500.0f, 26.0f}, 14);
    for (int k = 0; k < 3; ++k) {
        popup->bonusSlotArr.emplace_back(
            BonusRow(k, window, {0.0f, -100.0f - 42.0f * static_cast<float>(k)}, 500.0f, true));
    }
    return kit::Finish(root);
}

// Position 0 is the top row at y 240, and each further one is 150 lower, so four rows reach down
// to -210.
ClubRaidPoinRewardSlot* TierRow(int position, GameObject* parent) {
    GameObject* holder = kit::Sprite("pointRewardSlot" + std::to_string(position), parent,
                                     {0.0f, 240.0f - 150.0f * static_cast<float>(position)}, {540.0f, 140.0f}, kPaper)->Owner();
    auto* row = holder->AddComponent<ClubRaidPoinRewardSlot>();
    const Color tiers[4] = {kGold, kRose, kLilac, kMint};
    // The range marks are stacked on one spot, one colour for each tier, and are told apart by
    // which is active. The colour table has four entries, so pointRangeObjArr must not be longer.
    for (size_t i = 0; i < row->pointRangeObjArr.size(); ++i) {
        row->pointRangeObjArr[i] = Mark("pointRange" + std::to_string(i), holder, {-200.0f, 0.0f}, {110.0f, 110.0f}, tiers[i]);
    }
    row->pointRangeLabel = Ink("pointRangeLabel", holder, {-200.0f, 0.0f}, {110.0f, 100.0f}, 14);
    // Raises the range text above the marks, which share its place and would otherwise compete
    // with it.
    row->pointRangeLabel->SetDepth(3);
    row->rewardGrid = kit::ReuseGrid(holder, {60.0f, 0.0f}, {390.0f, 110.0f}, {97.0f, 110.0f}, kRewardCell, "rewardGrid");
    // Four cells of 97 take 388 of the grid's 390 width. A change to the column count has to go
    // together with the cell width.
    row->rewardGrid->m_Column = 4;
    return row;
}

// Takes the rank itself, starting from 1, and subtracts 1 for the position: ranks 1, 2 and 3 land
// at y 150, 20 and -110.
ClubWeeklyRankRewardSlot* RankRewardRow(int rank, GameObject* parent) {
    GameObject* holder = kit::Sprite("rankReward" + std::to_string(rank), parent,
                                     {0.0f, 150.0f - 130.0f * static_cast<float>(rank - 1)}, {540.0f, 120.0f}, kPaper)->Owner();
    // The number is written once at build time and the label is not kept, because a row's rank
    // never changes.
    Ink("lbRank", holder, {-230.0f, 0.0f}, {60.0f, 40.0f}, 26)->SetText(std::to_string(rank));
    auto* row = holder->AddComponent<ClubWeeklyRankRewardSlot>();
    row->grid = kit::ReuseGrid(holder, {40.0f, 0.0f}, {420.0f, 110.0f}, {105.0f, 110.0f}, kRewardCell, "grid");
    // Four cells of 105 fill the width of 420 exactly.
    row->grid->m_Column = 4;
    return row;
}

// Makes a tab button and hands back two things: the button as the result and its underline through
// `on`, which the caller binds to a field of the popup. The method type is a template parameter,
// so it is deduced from the handler that is passed.
template <class Method>
engine::Ref<CustomButton> Tab(const std::string& name, GameObject* window, Vec2 at, UIPopupClubRaidRewardList* popup,
                              Method method, engine::Ref<GameObject>& on) {
    CustomButton* made = Button(name, window, at, {250.0f, 60.0f}, kGrey, popup, method);
    on = Mark("on", made->Owner(), {0.0f, -32.0f}, {250.0f, 6.0f}, kRose);
    return made;
}

// Builds both tabs in one popup. The daily and the weekly content use the same place and size, so
// switching tabs means showing one object and hiding the other, and both are filled here whichever
// is shown first.
GameObject* BuildRewardList(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubRaidRewardList", parent);
    auto* popup = root->AddComponent<UIPopupClubRaidRewardList>();
    const Vec2 size{620.0f, 1000.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->dailyRewardTabBtn = Tab("dailyRewardTabBtn", window, {-135.0f, 400.0f}, popup,
                                   &UIPopupClubRaidRewardList::OnClickDailyTab, popup->dailyTabOn);
    popup->weeklyRewardTabBtn = Tab("weeklyRewardTabBtn", window, {135.0f, 400.0f}, popup,
                                    &UIPopupClubRaidRewardList::OnClickWeeklyTab, popup->weeklyTabOn);
    popup->dailyRewardObj = kit::Object("dailyRewardObj", window, {0.0f, -20.0f}, {580.0f, 760.0f});
    // Despite its name this is a plain object that arranges nothing; TierRow works out each row's
    // place from its index.
    popup->dailyRewardGrid = kit::Object("dailyRewardGrid", popup->dailyRewardObj.Get(), {}, {580.0f, 620.0f});
    for (size_t i = 0; i < popup->pointRewardSlotArr.size(); ++i) {
        popup->pointRewardSlotArr[i] = TierRow(static_cast<int>(i), popup->dailyRewardGrid.Get());
    }
    GameObject* weekly = kit::Object("weeklyRewardObj", window, {0.0f, -20.0f}, {580.0f, 760.0f});
    popup->weeklyRewardObj = weekly;
    popup->descLabel = Ink("descLabel", weekly, {0.0f, 340.0f}, {540.0f, 30.0f}, 15);
    popup->weeklyRewardLevelDescLabel = Ink("weeklyRewardLevelDescLabel", weekly, {-60.0f, 290.0f}, {200.0f, 30.0f}, 18);
    popup->weeklyRewardLevelLabel = Ink("weeklyRewardLevelLabel", weekly, {60.0f, 290.0f}, {60.0f, 34.0f}, 26);
    popup->weeklyLeftArrowBtn = Button("weeklyLeftArrowBtn", weekly, {-240.0f, 290.0f}, {60.0f, 60.0f}, kLilac, popup,
                                       &UIPopupClubRaidRewardList::OnClickLeftArrow);
    // The arrow is drawn by the icon added next, so the caption that came with the button is
    // emptied.
    popup->weeklyLeftArrowBtn->m_Label->SetText("");
    kit::Sign(popup->weeklyLeftArrowBtn.Get(), "icon_arrow_left");
    popup->leftArrowOn = Mark("on", popup->weeklyLeftArrowBtn->Owner(), {0.0f, -32.0f}, {60.0f, 6.0f}, kRose);
    popup->weeklyRightArrowBtn = Button("weeklyRightArrowBtn", weekly, {240.0f, 290.0f}, {60.0f, 60.0f}, kLilac, popup,
                                        &UIPopupClubRaidRewardList::OnClickRightArrow);
    popup->weeklyRightArrowBtn->m_Label->SetText("");
    kit::Sign(popup->weeklyRightArrowBtn.Get(), "icon_arrow_right");
    popup->rightArrowOn = Mark("on", popup->weeklyRightArrowBtn->Owner(), {0.0f, -32.0f}, {60.0f, 6.0f}, kRose);
    popup->weeklyRewardScoreSlider = Bar("weeklyRewardScoreSlider", weekly, {0.0f, 245.0f}, 460.0f, kWhite);
    // Relies on the fill being the first child of the bar's object. Another child put in front of
    // it would make the popup colour the wrong sprite or find none.
    popup->weeklyRewardScoreFill = popup->weeklyRewardScoreSlider->Owner()->Child(0)->GetComponent<engine::Sprite>();
    popup->weeklyRewardLevelScoreLabel = Ink("weeklyRewardLevelScoreLabel", weekly, {0.0f, 215.0f}, {300.0f, 28.0f}, 16);
    // Ranks are appended in order, so index 0 of weeklyRewardArr holds rank 1.
    for (int rank = 1; rank <= 3; ++rank) {
        popup->weeklyRewardArr.emplace_back(RankRewardRow(rank, weekly));
    }
    return kit::Finish(root);
}

// Unlike the other raid popups this one gets no close button, so the confirm button is the only
// control it offers for leaving.
GameObject* BuildTierReward(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubRaidTierReward", parent);
    auto* popup = root->AddComponent<UIPopupClubRaidTierReward>();
    const Vec2 size{580.0f, 720.0f};
    GameObject* window = kit::PopupWindow(root, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->tierTexture = kit::Texture("tierTexture", window, {0.0f, 170.0f}, {150.0f, 150.0f});
    popup->rewardTitleLabel = Ink("rewardTitleLabel", window, {0.0f, 60.0f}, {520.0f, 30.0f}, 20);
    popup->rewardDescLabel = Ink("rewardDescLabel", window, {0.0f, 25.0f}, {520.0f, 28.0f}, 15);
    // Each pass appends one picture, one name and one count, so index k means the same reward in
    // the three lists. The places are centred at x -195, -65, 65 and 195, and a width of 120
    // leaves 10 between them.
    for (int k = 0; k < 4; ++k) {
        GameObject* place = Mark("reward" + std::to_string(k), window,
                                 {-195.0f + 130.0f * static_cast<float>(k), -110.0f}, {120.0f, 160.0f}, kPaper);
        popup->rewardTextureArr.emplace_back(kit::Texture("rewardTexture", place, {0.0f, 25.0f}, {90.0f, 90.0f}));
        popup->rewardNameArr.emplace_back(Ink("rewardName", place, {0.0f, -40.0f}, {115.0f, 22.0f}, 13));
        popup->rewardCountLabelArr.emplace_back(Ink("rewardCount", place, {0.0f, -62.0f}, {115.0f, 22.0f}, 14));
    }
    engine::Ref<engine::Label> caption;
    // OnClickConfirm is named through UIPopup, so the target is cast to that base to match the
    // member pointer. The last argument receives the button's label, which is then kept so the
    // popup can set its text.
    Button("btnConfirm", window, {0.0f, -280.0f}, {240.0f, 70.0f}, kGold, static_cast<UIPopup*>(popup),
           &UIPopup::OnClickConfirm, &caption);
    popup->confirmButttonLabel = caption;
    return kit::Finish(root);
}

}  // namespace

// Pairs each page or popup id with its builder. The builders are passed as functions and not
// called, so nothing is created here. A new raid popup needs both a builder above and a row in
// this list, with Page or Popup chosen to match the kind of id.
std::vector<UITemplateRow> RaidRows() {
    return {
        UITemplateRow::Page(eUIPage::UIClubRaid, BuildRaid),
        UITemplateRow::Popup(eUIPopup::UIPopupClubRaidHint, BuildHint),
        UITemplateRow::Popup(eUIPopup::UIPopupClubRaidRefereeInfo, BuildRefereeInfo),
        UITemplateRow::Popup(eUIPopup::UIPopupClubRaidRewardList, BuildRewardList),
        UITemplateRow::Popup(eUIPopup::UIPopupClubRaidTierReward, BuildTierReward),
    };
}

}  // namespace ClubPageTemplates
