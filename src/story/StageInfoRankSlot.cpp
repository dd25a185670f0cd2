/*
 * Draws one ranking line from a list cell and can also build the line's object tree in code.
 * UpdateData takes the cell from the scroll list, keeps it in slotData and calls InitSlot, which
 * copies the entry into the widgets. BuildTemplate creates those widgets and stores them in the
 * same fields that InitSlot later fills.
 */
#include "story/StageInfoRankSlot.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/widgets/widget.h"
#include "story/StoryUI.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace {

using storyui::SetText;
using storyui::Show;

}  // namespace

void StageInfoRankSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    // A null cell or one of another type leaves the line showing what it had.
    auto data = std::dynamic_pointer_cast<StageInfoRankSlotCellData>(CellData);
    if (!data) {
        return;
    }
    if (slotData && slotData->entry.nickName == data->entry.nickName) {
        return;
    }
    // InitSlot reads slotData, so the new cell has to be in place before the call.
    slotData = std::move(data);
    InitSlot();
}

void StageInfoRankSlot::InitSlot() {
    if (!slotData) {
        return;
    }
    const StageInfoRankSlotData& entry = slotData->entry;
    Show(objFristRank, entry.rank == 1);
    Show(objSecondRank, entry.rank == 2);
    Show(objThirdRank, entry.rank == 3);
    // Rank 0 means no place and shares the plain mark with ranks from 4 up, so for ranks of 0 or
    // more exactly one of the four marks is shown.
    Show(objNormalRank, entry.rank == 0 || entry.rank > 3);
    SetText(lbRank, std::to_string(entry.rank));
    Utils::SetNicknameLabel(lbNickName.Get(), entry.nickName);
    SetText(lbScore, TextFormat::ToString(entry.score, "N0"));
    if (NationalFlagTexture* flag = nationalFlag.Get()) {
        flag->Set(entry.profile_country_code);
    }
    // Other lines stop here and leave the frame and figure untouched.
    if (!entry.isFirendSlot) {
        return;
    }
    if (engine::Texture* frame = texProfileFrame.Get()) {
        // An album of 0 means no frame: the object is hidden and no icon is requested.
        frame->Owner()->SetActive(entry.using_album != 0);
        if (entry.using_album != 0) {
            frame->SetImage(ResourceManager::Instance().GetItemIcon(entry.using_album, eIconSize::middle));
        }
    }
    if (UIMultiRoleCharacter* figure = profileCharacter.Get()) {
        // The default look goes on first and the entry's pieces follow, with the skin taking its
        // own call.
        figure->SetDefaultWear();
        for (const auto& [type, wearId] : entry.wearDic) {
            if (type == eWearType::skin) {
                figure->SetSkinByPrefab(wearId, false);
            } else {
                figure->SetWearByPrefab(wearId, false, true);
            }
        }
    }
}

engine::GameObject* StageInfoRankSlot::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    using engine::Color;
    engine::GameObject* root = kit::BeginRoot("StageInfoRankSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({kWidth, kHeight});
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<StageInfoRankSlot>();
    // The root's pivot is its top left corner, so x grows to the right from 0 and y is negative
    // downwards: at a height of 56 the middle row lies at -28.
    const float mid = -kHeight * 0.5f;
    kit::Sprite("bg", root, {kWidth * 0.5f, mid}, {kWidth - 4.0f, kHeight - 6.0f},
                Color{0.97f, 0.95f, 0.97f, 1.0f});
    // The four marks share one spot because InitSlot shows one at a time. Depth 1 puts them over
    // the background and under the labels at depth 2.
    const auto medal = [&](const char* name, Color colour) {
        engine::Sprite* sprite = kit::Sprite(name, root, {28.0f, mid}, {40.0f, 40.0f}, colour);
        sprite->SetDepth(1);
        return sprite->Owner();
    };
    slot->objFristRank = medal("objFristRank", Color{0.98f, 0.8f, 0.3f, 1.0f});
    slot->objSecondRank = medal("objSecondRank", Color{0.78f, 0.8f, 0.84f, 1.0f});
    slot->objThirdRank = medal("objThirdRank", Color{0.82f, 0.56f, 0.36f, 1.0f});
    slot->objNormalRank = medal("objNormalRank", Color{0.9f, 0.88f, 0.92f, 1.0f});
    const Color ink{0.25f, 0.22f, 0.3f, 1.0f};
    const auto label = [&](const char* name, float x, float width, int font) {
        engine::Label* made = kit::Label(name, root, {x, mid}, {width, 30.0f}, font);
        made->SetColor(ink);
        made->SetDepth(2);
        return made;
    };
    // Centred on the marks at x 28, so the number is drawn over whichever one is shown.
    slot->lbRank = label("lbRank", 28.0f, 40.0f, 20);
    engine::Texture* flag = kit::Texture("nationalFlag", root, {74.0f, mid}, {36.0f, 24.0f});
    flag->SetDepth(1);
    slot->nationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();
    slot->nationalFlag->target = flag;
    slot->texProfileFrame = kit::Texture("texProfileFrame", root, {116.0f, mid}, {40.0f, 40.0f});
    slot->texProfileFrame->SetDepth(1);
    // Hidden until a friend entry with an album turns it on. No profileCharacter is created here,
    // so InitSlot skips the figure unless one is assigned later.
    slot->texProfileFrame->Owner()->SetActive(false);
    slot->lbNickName = label("lbNickName", 230.0f, 170.0f, 20);
    slot->lbScore = label("lbScore", 380.0f, 110.0f, 20);
    return kit::Finish(root);
}
