#pragma once
// The material strip of the craft popups and one of its rows.
//
// A row (UIDesignCraftPopupItem) shows one material: icon, name, owned over needed in #555555 or
// red, whether it is enough, and a tap that leads to where the material is earned. Its needed
// amount is the need per craft times the count, a design paper 1 at any count, and a wear that is
// not a design one copy more (the player always keeps one).
//
// The strip (CraftMaterialCtrl) plays the craft: each shown row sparkles 0.1 s apart, 1 s later
// the rows fly 0.2 s apart onto the target over 1 s while fading out over 0.7 s, and the frame
// effect shows 0.4 s after the first flight; the last flight's end runs the finished action. The
// top bar's touch block (which also stops the back key) is on from Play to that end. A strip
// without a shown row finishes at once, so the block never stays on.

#include <array>
#include <functional>
#include <optional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "core/eWealthType.h"
#include "tables/eUserItemType.h"

class UIDesignCraftPopupItem : public engine::Component {
public:
    struct CraftMaterialData {
        bool isWear = false;
        int materialIndex = 0;
        int needMaterialNum = 0;
        int haveMaterialNum = 0;
        int makeCount = 1;
        bool isDesign = false;
        bool isClubDesign = false;
        eWealthType wealthType = eWealthType::none;
    };

    int m_MaterialIndex = 0;
    int m_Material_HaveNum = 0;
    int m_Material_NeedNum = 0;
    eUserItemType userItemType = eUserItemType::item;
    bool EnoughMat = false;
    std::optional<CraftMaterialData> matData;
    engine::Ref<engine::GameObject> objEfx;
    engine::Vec2 initPos{};
    // Whether initPos holds the row's laid-out place: a reset before any flight keeps the row
    // where the layout put it rather than moving every row to the strip's centre.
    bool hasInitPos = false;

    engine::Ref<engine::Label> MaterialName;
    engine::Ref<engine::Label> MaterialStatus;
    engine::Ref<engine::Texture> ItemSprite;
    engine::Ref<engine::GameObject> HaveItemIcon;
    engine::Ref<engine::GameObject> designIconObj;

    void SetData(const CraftMaterialData& data);
    void SetData(bool bWear, int MaterialIndex, int NeedMatNum, int HaveMatNum,
                 int makeProductCount, bool bDesign);
    void SetWealthData();
    void UpdateMakeCount(int val);
    bool CheckMatBool() const { return EnoughMat; }
    void OnClickPathInfo();
    void Play(engine::GameObject* target, std::function<void()> onFininished);
    void PlayFx();
    void ResetAnimation();

private:
    engine::Routine CoFly(engine::Vec2 from, engine::Vec2 to, std::function<void()> done);
    void SetStatus(int first, int second, bool enough);
    // The fade and flight started by Play.
    engine::RoutineHandle tweenAlpha;
};

class CraftMaterialCtrl : public engine::Component {
public:
    static constexpr const char* FREME_EFX_NAME = "Fx_Infoframe_";
    static constexpr const char* FREME_EFX_NAME_2 = "Fx_Infoframe_2";

    std::array<engine::Ref<UIDesignCraftPopupItem>, 5> materials;
    std::function<void()> onFinishedAni;

    void Play(engine::GameObject* target, std::function<void()> onFinished, int frameEfxNum);
    bool IsEnoughtMeterial() const;
    void OnFinishedAnimation();
    // The rows back where they stood, shown again, for another try after a refusal.
    void ResetRows();

private:
    engine::Routine CoPlay(engine::Ref<engine::GameObject> target, int frameEfxNum);
    engine::Routine CoFrameEffect(engine::Ref<engine::GameObject> target, int frameEfxNum);
};
