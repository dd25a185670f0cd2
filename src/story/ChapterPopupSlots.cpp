/*
 * Builds the chapter popups' cells in code and fills them from the records the popups hand over. A
 * recycling grid calls UpdateData with a data record; the cell keeps it if the type fits, then
 * redraws its labels, pictures and active flags from it. Clicks go back out through UIManager: an
 * entry moves the chapter map, a set row opens the set's detail page, and a reward button asks the
 * open reward popup to claim. The reward tier is the exception to the grid path: its popup writes
 * its fields first and then calls Init.
 */
#include "story/ChapterPopupSlots.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "story/ChapterPopups.h"
#include "story/JourneyRules.h"
#include "story/StoryUI.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "ui/INewMarks.h"
#include "ui/NationalFlagSprite.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using storyui::SetText;
using storyui::Show;

TableManager& Tables() { return TableManager::Instance(); }

constexpr Color kCover{0.2f, 0.18f, 0.22f, 0.55f};
constexpr Color kSelect{0.98f, 0.8f, 0.35f, 1.0f};
constexpr Color kRed{0.95f, 0.2f, 0.3f, 1.0f};
constexpr Color kCard{0.97f, 0.95f, 0.97f, 1.0f};
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};

// A cell root pivoted at its top-left corner, as the recycling grid places cells.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    // With the pivot at the top left, children sit at positive x and negative y. The middle of a
    // 150 high strip is therefore y = -75.
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

engine::Label* InkLabel(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font = 20) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(3);
    return label;
}

GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour, int depth = 2) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, colour);
    sprite->SetDepth(depth);
    return sprite->Owner();
}

}  // namespace

// ---- chapter list ----

std::string UIChapterStageSlot::CountrySprite(int countryId) {
    // The ids are matched exactly, so a new country needs its own case here. Without one the
    // result is empty and SetSlot leaves the sprite name alone.
    switch (countryId) {
        case 10000: return "Chapter_labyrinth_1";
        case 20000: return "Chapter_nation_Korea";
        case 30000: return "Chapter_nation_Thailand";
        case 40000: return "Chapter_nation_Ukraine";
        case 50000: return "Chapter_nation_China";
        case 60000: return "Chapter_nation_Hungary";
        case 70000: return "Chapter_nation_Usa";
        case 80000: return "Chapter_nation_Corvena";
        default: return {};
    }
}

void UIChapterStageSlot::SetSlot(const ChapterSlotUIData& _uiData) {
    // The copy is kept because OnClickSlot later decides from it, long after the caller's list may
    // have changed.
    uiData = _uiData;
    const int id = uiData.chapterID;
    // The mark needs all three: the new-mark service reports the chapter as clearable, its stages
    // are all cleared, and a chapter follows it. It is set before the early return below, so it is
    // also refreshed for entries that are not normal chapters.
    Show(newMark, INewMarks::Get().GetCanChapterClear(id) && JourneyRules::CheckChapterAllClear(id) &&
                      JourneyRules::HasNextChapter(id));
    if (!uiData.isNormalChapter) {
        return;
    }
    const auto row = Tables().chapterDataDic.find(id);
    // A chapter without a table row falls back to country 0, which still yields a text key but no
    // picture name.
    const int country = row != Tables().chapterDataDic.end() ? row->second.country_id : 0;
    SetText(slotNameLabel, Text("contentname_UIChapter") + " " + std::to_string(uiData.chapterNum));
    SetText(stageNumLabel, Text("country_name_" + std::to_string(country)));
    if (const std::string sprite = CountrySprite(country); !sprite.empty() && slotImage) {
        slotImage->SetSpriteName(sprite);
    }
    Show(lockObject, !uiData.isOpen);
    Show(inactiveObject, !uiData.isOpen);
    Show(selectObject, uiData.isSelected);
    // Reads as crowns held over crowns possible, such as 12/30.
    SetText(gradeCrownCountLabel, Utils::CreateStringBuilderStrFormat(
                                      "{0}/{1}", {uiData.currentCrown, uiData.maxCrown}));
}

void UIChapterStageSlot::OnClickSlot() { MoveToChapter(uiData); }

void UIChapterStageSlot::MoveToChapter(const ChapterSlotUIData& entry) {
    // A locked entry and the chapter already on the map do nothing at all; the list stays open.
    if (!entry.isOpen || entry.isSelected) {
        return;
    }
    // The current page may be something other than the map. The move is then skipped, but the
    // popup is closed all the same.
    if (auto* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>()) {
        map->ChapterChange(entry.chapterID);
    }
    UIManager::Instance().RemovePopup();
}

void ChapterListFilmSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    // A record of another type casts to null, and the cell goes on showing what it had.
    auto data = std::dynamic_pointer_cast<ChapterListFilmSlotData>(CellData);
    if (!data) {
        return;
    }
    slotData = std::move(data);
    // The loop runs over the cell's places and not over the data, so places without data are
    // visited too. With two entries in the strip, places 0 and 1 are filled and 2 and 3 are
    // hidden.
    for (size_t i = 0; i < stageSlotArr.size(); ++i) {
        UIChapterStageSlot* entry = stageSlotArr[i].Get();
        if (entry == nullptr) {
            continue;
        }
        const bool held = i < slotData->uiDataList.size();
        // The flag is written in both directions, because a recycled cell may have had this place
        // hidden by a shorter strip before.
        entry->Owner()->SetActive(held);
        if (held) {
            entry->SetSlot(slotData->uiDataList[i]);
        }
    }
}

GameObject* ChapterListFilmSlot::BuildTemplate(GameObject* parent) {
    GameObject* root = CellRoot("ChapterListFilmSlot", parent, {kWidth, kHeight});
    auto* strip = root->AddComponent<ChapterListFilmSlot>();
    const Vec2 size{128.0f, 138.0f};
    for (size_t i = 0; i < kEntries; ++i) {
        // The centres fall at x = 70, 210, 350 and 490. Buttons 128 wide on a step of 140 leave
        // gaps of 12 and end at 554, inside the 560 of the strip.
        const Vec2 at{70.0f + 140.0f * static_cast<float>(i), -kHeight * 0.5f};
        CustomButton* button = kit::Button("slot" + std::to_string(i), root, at, size);
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
        // The slot component sits on the button's own object, so switching off its owner in
        // UpdateData hides the whole entry and its click area together.
        auto* slot = button->Owner()->AddComponent<UIChapterStageSlot>();
        kit::Bind(button, slot, &UIChapterStageSlot::OnClickSlot);
        GameObject* entry = button->Owner();
        slot->slotImage = kit::Sprite("slotImage", entry, {0.0f, 18.0f}, {96.0f, 64.0f},
                                      Color{0.78f, 0.86f, 0.95f, 1.0f});
        slot->slotImage->SetDepth(1);
        slot->slotNameLabel = InkLabel("slotNameLabel", entry, {0.0f, 58.0f}, {124.0f, 22.0f}, 16);
        slot->stageNumLabel = InkLabel("stageNumLabel", entry, {0.0f, -30.0f}, {124.0f, 22.0f}, 15);
        slot->gradeCrownCountLabel =
            InkLabel("gradeCrownCountLabel", entry, {0.0f, -54.0f}, {124.0f, 22.0f}, 16);
        slot->selectObject = Mark("selectObject", entry, {0.0f, -68.0f}, {120.0f, 6.0f}, kSelect);
        // Depth decides what the cover dims: picture 1, select bar 2 and labels 3 lie under it at
        // 4, while the lock and the new mark at 5 stay bright above it.
        slot->inactiveObject = Mark("inactiveObject", entry, {}, size, kCover, 4);
        slot->lockObject = Mark("lockObject", entry, {0.0f, 18.0f}, {30.0f, 36.0f}, kInk, 5);
        slot->newMark = Mark("newMark", entry, {56.0f, 62.0f}, {16.0f, 16.0f}, kRed, 5);
        strip->stageSlotArr[i] = slot;
    }
    return kit::Finish(root);
}

// ---- chapter unlock ----

void ChapterUnlockConditionSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    // The record is replaced only after the cast succeeds, so Fill can dereference slotData
    // without a test of its own.
    auto data = std::dynamic_pointer_cast<ChapterUnlockConditionSlotData>(CellData);
    if (!data) {
        return;
    }
    slotData = std::move(data);
    Fill();
}

void ChapterUnlockConditionSlot::Fill() {
    const ChapterUnlockConditionSlotData& data = *slotData;
    // The kind picks one of five pictures, and the other four are switched off because the cell
    // may have shown another kind before. A kind outside 1 to 5 hides them all and leaves title
    // and description untouched, while the progress at the end is still written.
    const int kind = data.condition;
    Show(objTotalWearCollect, kind == 1);
    Show(objBrandWearCollect, kind == 2);
    Show(objCountryWearCollect, kind == 3);
    Show(objCrownCollect, kind == 4);
    Show(objWearSetCollect, kind == 5);
    const std::string item = std::to_string(data.requireItem);
    switch (kind) {
        case 1:
            SetText(lbTitle, Text("collect_wear_all"));
            SetText(lbAllWearCollect, Text("common_all_wear"));
            // The target amount goes into the {0} of the translated text, so the word order stays
            // with the translation.
            SetText(lbDesc, Utils::CreateStringBuilderStrFormat(Text("collect_wear_all_desc"), {data.clearValue}));
            break;
        case 2: {
            const std::string name = Text("brand_name_" + item);
            SetText(lbTitle, Text("collect_wear_brand"));
            SetText(lbBrandWearCollect, name);
            const auto brand = Tables().clientBrandDataDic.find(data.requireItem);
            if (brand != Tables().clientBrandDataDic.end() && brandIconSprite) {
                brandIconSprite->SetSpriteName(brand->second.logo_prefab);
            }
            SetText(lbDesc, Utils::CreateStringBuilderStrFormat(Text("collect_wear_desc"), {name, data.clearValue}));
            break;
        }
        case 3: {
            const std::string name = Text("country_name_" + item);
            SetText(lbTitle, Text("collect_wear_brand"));
            SetText(lbCountryWearCollect, name);
            if (NationalFlagSprite* flag = nationalFlagSprite.Get()) {
                flag->Set(data.requireItem);
            }
            SetText(lbDesc, Utils::CreateStringBuilderStrFormat(Text("collect_wear_desc"), {name, data.clearValue}));
            break;
        }
        case 4:
            SetText(lbTitle, Text("collect_crown_cnt"));
            SetText(lbCrownCollect, Text("common_crown"));
            SetText(lbDesc, Utils::CreateStringBuilderStrFormat(Text("collect_crown_cnt_desc"), {data.clearValue}));
            break;
        case 5:
            SetText(lbTitle, Text("collect_wear_set"));
            SetText(lbDetailBtn, Text("common_detail_view"));
            // The figure is missing when its template could not be instantiated; the row then
            // works with its texts alone.
            if (UIMultiRoleCharacter* figure = character.Get()) {
                figure->SetWearBySet(data.requireItem, false, false, false);
            }
            SetText(lbDesc, Utils::CreateStringBuilderStrFormat(
                                "{0} {1}", {Text("set_name_" + item), Text("collect_wear_set")}));
            break;
        default: break;
    }
    // The numbers are shown as they are, while the bar below is clamped. With 45 collected of 40
    // the text reads 45 / 40 and the bar is simply full.
    SetText(lbProgress, Utils::CreateStringBuilderStrFormat("{0} / {1}", {data.collectCnt, data.clearValue}));
    if (engine::Sprite* bar = slProgress.Get()) {
        // A condition of nothing to collect is full.
        const float fraction = data.clearValue > 0
                                   ? std::clamp(static_cast<float>(data.collectCnt) / static_cast<float>(data.clearValue), 0.0f, 1.0f)
                                   : 1.0f;
        // Only the width changes: 30 of 40 gives 0.75 and a bar 225 wide out of 300. The test for
        // a positive target above also keeps the division away from zero.
        bar->SetSize({kBarWidth * fraction, bar->Size().y});
    }
}

void ChapterUnlockConditionSlot::OnClickSetDetail() {
    // Only the set kind has a detail page, and before the first UpdateData there is no record to
    // read.
    if (!slotData || slotData->condition != 5) {
        return;
    }
    const int setId = slotData->requireItem;
    // The page receives the chosen set and the list of sets to show, which here holds just that
    // one.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(setId, std::vector<int>{setId}));
}

GameObject* ChapterUnlockConditionSlot::BuildTemplate(GameObject* parent) {
    GameObject* root = CellRoot("ChapterUnlockConditionSlot", parent, {kWidth, kHeight});
    auto* slot = root->AddComponent<ChapterUnlockConditionSlot>();
    Mark("bg", root, {kWidth * 0.5f, -kHeight * 0.5f}, {kWidth - 8.0f, kHeight - 8.0f}, kCard, 0);
    // The picture of each kind, at the row's left.
    const Vec2 look{62.0f, -kHeight * 0.5f};
    const Vec2 lookSize{100.0f, 100.0f};
    // Each label is made a child of its kind's picture, so the single Show per kind in Fill hides
    // both. The label comes back through the reference parameter, which lets one helper fill
    // different fields.
    const auto kindLook = [&](const char* name, Color colour, const char* labelName,
                              engine::Ref<engine::Label>& label) {
        GameObject* object = Mark(name, root, look, lookSize, colour, 1);
        label = InkLabel(labelName, object, {0.0f, -36.0f}, {96.0f, 22.0f}, 14);
        return object;
    };
    slot->objTotalWearCollect = kindLook("objTotalWearCollect", Color{0.95f, 0.75f, 0.82f, 1.0f},
                                         "lbAllWearCollect", slot->lbAllWearCollect);
    slot->objBrandWearCollect = kindLook("objBrandWearCollect", Color{0.8f, 0.78f, 0.95f, 1.0f},
                                         "lbBrandWearCollect", slot->lbBrandWearCollect);
    slot->brandIconSprite = kit::Sprite("brandIconSprite", slot->objBrandWearCollect.Get(), {0.0f, 10.0f},
                                        {70.0f, 40.0f}, kSelect);
    slot->brandIconSprite->SetDepth(2);
    slot->objCountryWearCollect = kindLook("objCountryWearCollect", Color{0.78f, 0.9f, 0.82f, 1.0f},
                                           "lbCountryWearCollect", slot->lbCountryWearCollect);
    slot->countryIconSprite = kit::Sprite("countryIconSprite", slot->objCountryWearCollect.Get(), {}, {1.0f, 1.0f});
    slot->countryIconSprite->Owner()->SetActive(false);
    engine::Sprite* flag = kit::Sprite("nationalFlagSprite", slot->objCountryWearCollect.Get(), {0.0f, 10.0f},
                                       {60.0f, 40.0f});
    flag->SetDepth(2);
    slot->nationalFlagSprite = flag->Owner()->AddComponent<NationalFlagSprite>();
    // The flag component is told which sprite to draw on; here it is the one on its own object.
    slot->nationalFlagSprite->target = flag;
    slot->objCrownCollect = kindLook("objCrownCollect", Color{0.98f, 0.88f, 0.6f, 1.0f}, "lbCrownCollect",
                                     slot->lbCrownCollect);
    slot->objWearSetCollect = Mark("objWearSetCollect", root, look, lookSize, Color{0.9f, 0.9f, 0.9f, 1.0f}, 1);
    // Instantiate can return null, in which case character stays empty and Fill skips the figure.
    if (GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter",
                                                            slot->objWearSetCollect.Get())) {
        // A quarter of the full size, to fit the figure to the 100 by 100 picture area.
        figure->GetTransform().localScale = {0.25f, 0.25f};
        slot->character = figure->GetComponent<UIMultiRoleCharacter>();
    }
    CustomButton* detail = kit::Button("btnSetDetail", slot->objWearSetCollect.Get(), {0.0f, -40.0f},
                                       {96.0f, 30.0f}, "lbDetailBtn");
    slot->lbDetailBtn = kit::Caption(detail, "lbDetailBtn");
    kit::Bind(detail, slot, &ChapterUnlockConditionSlot::OnClickSetDetail);
    slot->lbTitle = InkLabel("lbTitle", root, {300.0f, -26.0f}, {360.0f, 28.0f}, 22);
    slot->lbDesc = InkLabel("lbDesc", root, {300.0f, -60.0f}, {360.0f, 26.0f}, 16);
    Mark("progressBg", root, {300.0f, -100.0f}, {kBarWidth, 16.0f}, Color{0.85f, 0.82f, 0.86f, 1.0f}, 1);
    slot->slProgress = kit::Sprite("slProgress", root, {150.0f, -100.0f}, {kBarWidth, 16.0f}, kRed);
    // Pivoted at its left edge, the bar grows rightwards when Fill changes its width. Its x of 150
    // is the left end of the background, which is centred at 300 and 300 wide.
    slot->slProgress->SetPivot({0.0f, 0.5f});
    slot->slProgress->SetDepth(2);
    slot->lbProgress = InkLabel("lbProgress", root, {500.0f, -100.0f}, {100.0f, 24.0f}, 16);
    return kit::Finish(root);
}

// ---- chapter reward ----

void ChapterRewardItemSlot::Init(const std::string& imageName, int count) {
    if (engine::Texture* image = itemImage.Get()) {
        // The icon is looked up by name at each call, so the same slot can show an item now and a
        // currency later.
        image->SetImage(ResourceManager::Instance().GetOtherIconTexture(imageName, true));
    }
    SetText(itemCountLabel, TextFormat::ToString(count, "N0"));
}

void ChapterRewardSlot::OnAwake() {
    // These captions do not depend on the tier, so they are set once here and not in Init, which
    // can run again after a claim.
    SetText(rewardButtonLabel, Text("tower_reward"));
    SetText(completeLabel, Text("txt_complete"));
}

void ChapterRewardSlot::Init() {
    // rewardId, totalCrown and chapterRewardState must be set before this runs, since Init only
    // reads them. The crown count goes to two labels because the open tier and the completed tier
    // each have their own.
    SetText(crownCountLabel, std::to_string(totalCrown));
    SetText(completeCrownCountLabel, std::to_string(totalCrown));
    // Both places are hidden first and shown again only when filled. A tier without a reward row,
    // or with only one kind of reward, thus leaves no old icon behind after a second Init.
    for (const auto& entry : itemSlotList) {
        if (entry) {
            entry->Owner()->SetActive(false);
        }
    }
    const auto row = Tables().rewardDataDic.find(rewardId);
    if (row != Tables().rewardDataDic.end()) {
        const WearTables::RewardData& reward = row->second;
        if (reward.item_id != 0 && itemSlotList[0]) {
            const auto ui = Tables().itemUIDataDic.find(reward.item_id);
            itemSlotList[0]->Init(ui != Tables().itemUIDataDic.end() ? ui->second.icon_image : std::string(),
                                  reward.item_cnt);
            itemSlotList[0]->Owner()->SetActive(true);
        }
        // The order is the priority, as place 1 has room for a single currency. A reward of 500
        // coins and 10 sapphires shows the 500 coins, because the loop stops at the first amount
        // that is not zero.
        const std::pair<int, const char*> currencies[] = {
            {reward.coin, "common_hud_coin_icon"},
            {reward.heart, "common_hud_heart_icon"},
            {reward.princess_coin, "common_hud_princessCoin_icon"},
            {reward.sapphire, "common_hud_sapphire_icon"}};
        for (const auto& [amount, icon] : currencies) {
            if (amount != 0 && itemSlotList[1]) {
                itemSlotList[1]->Init(icon, amount);
                itemSlotList[1]->Owner()->SetActive(true);
                break;
            }
        }
    }
    // The state has three values and each has its own object, so exactly one of the three is
    // shown.
    Show(crownObj, chapterRewardState == eChapterRewardState::Not_Available);
    Show(rewardButton, chapterRewardState == eChapterRewardState::Available);
    Show(completeObj, chapterRewardState == eChapterRewardState::Already_Get);
}

void ChapterRewardSlot::OnClickRewardButton() {
    // After a successful claim the state is Already_Get, so a further click ends here and sends
    // nothing.
    if (chapterRewardState != eChapterRewardState::Available) {
        return;
    }
    // The slot passes itself along so that the popup can mark this very tier as taken when the
    // answer arrives.
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupChapterReward>()) {
        popup->RequestReward(this);
    }
}
