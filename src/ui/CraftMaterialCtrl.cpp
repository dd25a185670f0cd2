/*
 * Fills the material rows of a craft popup and plays the animation that sends them to the crafted
 * object. Each row computes its need, owned amount and EnoughMat when it gets data, and the strip
 * only reads EnoughMat to tell whether the craft can go ahead. Play stores the finished action,
 * blocks touches and starts CoPlay, which runs the sparkles and then the flights. The last row's
 * flight calls OnFinishedAnimation, which lifts the block and runs the action. ResetRows undoes
 * the fade and movement so the same rows can be used again.
 */
#include "ui/CraftMaterialCtrl.h"

#include <algorithm>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/widget.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "CraftMaterial";
constexpr const char* kDummyIcon = "dummy_wear_icon_0001";
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int kDesignPaper = 7;

using UIRefs::SetText;

using UIRefs::SetShown;

// Returns null for a missing id. The pointer leads into the table itself, so it is good only while
// that entry stays there.
template <class Map>
const typename Map::mapped_type* Row(const Map& map, int id) {
    const auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

// Falls back to the dummy icon both when the wear has no row and when its icon name is empty.
std::string WearIconName(int wearId) {
    const auto* ui = Row(TableManager::Instance().wearUIDataDic, wearId);
    return ui != nullptr && !ui->wear_icon.empty() ? ui->wear_icon : std::string(kDummyIcon);
}

void SetAlpha(engine::GameObject* object, float alpha) {
    if (auto* widget = object->GetComponent<engine::Widget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace

// ---- a row ----

void UIDesignCraftPopupItem::SetData(const CraftMaterialData& data) {
    // Stored before anything else because SetWealthData and UpdateMakeCount work from matData.
    matData = data;
    if (data.wealthType != eWealthType::none) {
        SetWealthData();
        return;
    }
    SetData(data.isWear, data.materialIndex, data.needMaterialNum, data.haveMaterialNum,
            data.makeCount, data.isDesign);
    // The general fill above has already set a name and icon, so the club design's own must be
    // written after it. Without a matching wear, id 0 goes into the name key and the icon lookup.
    if (data.isClubDesign) {
        const TableManager::WearData* made =
            TableManager::Instance().GetResultWearByClubCraft(data.materialIndex);
        const int wear = made != nullptr ? made->id : 0;
        SetText(MaterialName,
                Utils::CreateStringBuilderStrFormat(Text("getroute_club_craft_name"),
                                                    {Text("wear_name_" + std::to_string(wear))}));
        if (engine::Texture* icon = ItemSprite.Get()) {
            icon->SetImage(ResourceManager::Instance().GetWearIconTexture(WearIconName(wear)));
        }
    }
}

// The caller picks the order of the two numbers: material rows pass owned then needed, while
// UpdateMakeCount passes needed then owned. `enough` is passed separately because it cannot be
// told from the order.
void UIDesignCraftPopupItem::SetStatus(int first, int second, bool enough) {
    SetText(MaterialStatus, std::to_string(first) + "/" + std::to_string(second));
    if (engine::Label* status = MaterialStatus.Get()) {
        status->SetColor(enough ? Utils::HexToColor("555555") : kRed);
    }
    EnoughMat = enough;
}

// Works without matData and does not set it, so a row filled only through this overload ignores
// UpdateMakeCount.
void UIDesignCraftPopupItem::SetData(bool bWear, int MaterialIndex, int NeedMatNum, int HaveMatNum,
                                     int makeProductCount, bool bDesign) {
    // Rows can be filled again with another material, so the design mark is cleared first and only
    // the design branch shows it.
    SetShown(designIconObj, false);
    m_MaterialIndex = MaterialIndex;
    m_Material_HaveNum = HaveMatNum;
    EnoughMat = false;
    // A need of 3 at a count of 2 gives 6 for an item and 7 for a wear. The design test comes
    // first, so a design needs 1 even with bWear set.
    m_Material_NeedNum = bDesign ? 1 : NeedMatNum * makeProductCount + (bWear ? 1 : 0);
    const TableManager& tables = TableManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    // A design is looked up as an item even when bWear is set: its index is an item id, and only
    // its picture comes from the wear it makes.
    if (!bWear || bDesign) {
        userItemType = eUserItemType::item;
        SetText(MaterialName, Text("item_name_" + std::to_string(MaterialIndex)));
        std::shared_ptr<const engine::TextureAsset> icon;
        if (bDesign) {
            const TableManager::WearData* made = tables.GetResultWearByCraft(MaterialIndex);
            if (made != nullptr) {
                icon = resources.GetWearIconTexture(WearIconName(made->id));
            }
            SetShown(designIconObj, true);
        } else {
            const auto* ui = Row(tables.itemUIDataDic, MaterialIndex);
            if (ui == nullptr) {
                engine::Log::Error(kTag, "ItemUIData Not Found " + std::to_string(MaterialIndex));
            }
            const std::string name =
                ui != nullptr && !ui->icon_image.empty() ? ui->icon_image : kDummyIcon;
            icon = resources.GetOtherIconTexture(name, true);
        }
        if (icon != nullptr && ItemSprite) {
            ItemSprite->SetImage(icon);
        }
    } else {
        userItemType = eUserItemType::wear;
        const std::string key = "wear_name_" + std::to_string(MaterialIndex);
        const std::string name = Text(key);
        // A wear without a text shows its key, so the row is not left nameless.
        SetText(MaterialName, name.empty() ? key : name);
        if (engine::Texture* sprite = ItemSprite.Get()) {
            sprite->SetImage(resources.GetWearIconTexture(WearIconName(MaterialIndex)));
        }
    }
    SetStatus(HaveMatNum, m_Material_NeedNum, HaveMatNum >= m_Material_NeedNum);
    SetShown(HaveItemIcon, HaveMatNum > 0);
}

void UIDesignCraftPopupItem::SetWealthData() {
    SetShown(designIconObj, false);
    const CraftMaterialData& data = *matData;
    const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(
        Utils::ConvertWealthTypeToRewardType(data.wealthType), 0, eIconSize::icon);
    if (engine::Texture* icon = ItemSprite.Get()) {
        icon->SetImage(ui.texture);
    }
    // The amount in the name is the need for one craft; the total for the chosen count appears in
    // the status that UpdateMakeCount writes.
    SetText(MaterialName, ui.name + " x " + std::to_string(data.needMaterialNum));
    UpdateMakeCount(data.makeCount);
}

// A need of 200 at a count of 3 becomes 600, and owning exactly 600 is enough. The new count is
// kept in matData.
void UIDesignCraftPopupItem::UpdateMakeCount(int val) {
    if (!matData) {
        return;
    }
    matData->makeCount = val;
    const int need = matData->needMaterialNum * val;
    m_Material_NeedNum = need;
    m_Material_HaveNum = matData->haveMaterialNum;
    SetStatus(need, matData->haveMaterialNum, matData->haveMaterialNum >= need);
}

void UIDesignCraftPopupItem::OnClickPathInfo() {
    UIManager& ui = UIManager::Instance();
    if (matData) {
        // SetWealthData does not set m_MaterialIndex, so going on would open the path popup for
        // whatever index the row last held.
        if (matData->wealthType != eWealthType::none) {
            return;
        }
        if (matData->isClubDesign) {
            ui.SetToastPopup(Text(matData->haveMaterialNum > 0 ? "txt_shop_craft_buy_error"
                                                               : "getroute_club_craft_design"));
            return;
        }
    }
    if (userItemType == eUserItemType::item) {
        const auto* item = Row(TableManager::Instance().itemDataDic, m_MaterialIndex);
        // A design paper the player already owns gets a toast instead of a path to another one.
        if (item != nullptr && item->type == kDesignPaper &&
            DataManager::Instance().IsHaveUserItem(eUserItemType::item, m_MaterialIndex)) {
            ui.SetToastPopup(Text("txt_shop_craft_buy_error"));
            return;
        }
    }
    // Asks for the shortfall, but for at least 1 once something is owned: needing 7 and owning 5
    // gives 2, while owning 7 or more gives 1. With nothing owned, the whole need is asked for.
    const int wanted = [this] {
        if (m_Material_HaveNum < 1) {
            return m_Material_NeedNum;
        }
        return m_Material_NeedNum - m_Material_HaveNum < 2 ? 1
                                                           : m_Material_NeedNum - m_Material_HaveNum;
    }();
    ui.AddPopup(eUIPopup::UIPopupGetPath,
                Utils::ToParameter(m_MaterialIndex, userItemType, wanted), false);
}

void UIDesignCraftPopupItem::PlayFx() {
    const bool big = UIManager::Instance().GetCurrentPopupInstance<UIPopup>() != nullptr &&
                     UIManager::Instance().GetCurrentPopupInstance<UIPopup>()->popupEnum() ==
                         eUIPopup::UIPopupSoulSelect;
    const std::string name = big ? "Fx_PopupCraft_big" : "Fx_PopupCraft";
    const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, name);
    if (!fx) {
        engine::Log::Error(kTag, "can not found efx : " + name);
        return;
    }
    if (engine::GameObject* made = fx.Instantiate(Owner())) {
        // Both sizes get the same name, because ResetAnimation finds the effect by it.
        made->SetName("Fx_PopupCraft");
        objEfx = made;
    }
}

void UIDesignCraftPopupItem::Play(engine::GameObject* target, std::function<void()> onFininished) {
    // The place is recorded once, before the first flight moves the row. Recording it on a later
    // call could store the spot where the previous flight ended.
    if (!hasInitPos) {
        initPos = Owner()->GetTransform().localPosition;
        hasInitPos = true;
    }
    if (engine::GameObject* fx = objEfx.Get()) {
        engine::Destroy(fx);
    }
    const engine::Vec2 from = Owner()->WorldPosition();
    // Without a target the row fades where it stands, and the finished callback still comes after
    // the same second. The target's position is read once, so the flight does not follow it if it
    // moves.
    const engine::Vec2 to = target != nullptr ? target->WorldPosition() : from;
    tweenAlpha = StartRoutine(CoFly(from, to, std::move(onFininished)));
}

engine::Routine UIDesignCraftPopupItem::CoFly(engine::Vec2 from, engine::Vec2 to,
                                              std::function<void()> done) {
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Engine::Get().Time().deltaTime;
        const float k = std::min(1.0f, t);
        // The fade ends before the flight does: at t = 0.35 the row is at half alpha and 35% of
        // the way, and from 0.7 on it is invisible.
        SetAlpha(Owner(), 1.0f - std::min(1.0f, t / 0.7f));
        Owner()->SetWorldPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        co_await engine::NextFrame{};
    }
    // Reached only when the flight runs to its end, so a flight stopped by ResetAnimation does not
    // call back.
    if (done) {
        done();
    }
}

void UIDesignCraftPopupItem::ResetAnimation() {
    // The flight must stop before alpha and position are restored, or its next frame would
    // overwrite both.
    if (tweenAlpha) {
        StopRoutine(tweenAlpha);
        tweenAlpha = {};
    }
    if (engine::GameObject* fx = Owner()->FindChild("Fx_PopupCraft")) {
        engine::Destroy(fx);
    }
    SetAlpha(Owner(), 1.0f);
    if (hasInitPos) {
        Owner()->GetTransform().localPosition = initPos;
    }
}

// ---- the strip ----

bool CraftMaterialCtrl::IsEnoughtMeterial() const {
    // Empty slots and hidden rows count as enough, so a strip with no shown rows returns true.
    return std::all_of(materials.begin(), materials.end(), [](const auto& ref) {
        const UIDesignCraftPopupItem* item = ref.Get();
        return item == nullptr || !item->Owner()->ActiveSelf() || item->EnoughMat;
    });
}

void CraftMaterialCtrl::Play(engine::GameObject* target, std::function<void()> onFinished,
                             int frameEfxNum) {
    // The action and the touch block are set before the routine starts, because
    // OnFinishedAnimation uses the one and lifts the other.
    onFinishedAni = std::move(onFinished);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_craft_design_making);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(true);
    }
    StartRoutine(CoPlay(engine::Ref<engine::GameObject>(target), frameEfxNum));
}

engine::Routine CraftMaterialCtrl::CoPlay(engine::Ref<engine::GameObject> target,
                                          int frameEfxNum) {
    // The shown rows are collected first so that the last one is known: the waits between rows and
    // the finished callback depend on it.
    std::vector<UIDesignCraftPopupItem*> shown;
    for (const auto& ref : materials) {
        if (UIDesignCraftPopupItem* item = ref.Get(); item != nullptr && item->Owner()->ActiveSelf()) {
            shown.push_back(item);
        }
    }
    if (shown.empty()) {
        // Nothing flies to end the animation: finish now rather than leave the touch block on.
        OnFinishedAnimation();
        co_return;
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->PlayFx();
        if (i + 1 < shown.size()) {
            co_await engine::WaitForSeconds{0.1f};
        }
    }
    co_await engine::WaitForSeconds{1.0f};
    // Runs as its own routine so that its 0.4 s wait does not hold up the flights. With three rows
    // the sparkles come at 0, 0.1 and 0.2 s, the flights start at 1.2, 1.4 and 1.6 s, the frame
    // effect shows at 1.6 s and the end comes at about 2.6 s.
    StartRoutine(CoFrameEffect(target, frameEfxNum));
    engine::Ref<CraftMaterialCtrl> weak(this);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i + 1 < shown.size()) {
            shown[i]->Play(target.Get(), {});
            co_await engine::WaitForSeconds{0.2f};
        } else {
            // Each flight takes the same second, so the one started last also ends last and can
            // finish for the whole strip. The weak reference covers a strip destroyed during the
            // flight.
            shown[i]->Play(target.Get(), [weak] {
                if (CraftMaterialCtrl* live = weak.Get()) {
                    live->OnFinishedAnimation();
                }
            });
        }
    }
}

engine::Routine CraftMaterialCtrl::CoFrameEffect(engine::Ref<engine::GameObject> target,
                                                 int frameEfxNum) {
    co_await engine::WaitForSeconds{0.4f};
    const std::string name = frameEfxNum == 2 ? FREME_EFX_NAME_2 : FREME_EFX_NAME;
    const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, name);
    // The target is checked after the wait, since it may have been destroyed by then.
    if (fx && target) {
        if (engine::GameObject* made = fx.Instantiate(target.Get())) {
            made->GetTransform().localPosition = {};
        }
    }
}

void CraftMaterialCtrl::OnFinishedAnimation() {
    // The block is lifted before the action runs, so the action can set a block of its own without
    // losing it here.
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(false);
    }
    if (onFinishedAni) {
        onFinishedAni();
    }
}

void CraftMaterialCtrl::ResetRows() {
    for (const auto& ref : materials) {
        if (UIDesignCraftPopupItem* item = ref.Get()) {
            item->ResetAnimation();
        }
    }
}
