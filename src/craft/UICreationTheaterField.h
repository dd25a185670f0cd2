#pragma once
// The theatre's garden: a field of cells in rows of 8, each hiding an item. One shovel digs one
// cell (the server picks the item); a dug cell next to the grand prize shows a hint, and finding
// the prize starts the garden over. Shovels refill by the server clock up to a cap while the page
// lives, and are bought, got from an advert or from a shovel ticket through the common buy popup;
// the whole garden is reset through the stage-charge popup's garden mode, which refreshes this
// page (OnResetField) once the reset is answered.
//
// Template: "UI/Page/UICreationTheaterField" (TheatreTemplates). No parameters are read.

#include <vector>

#include "craft/TheatreRules.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/UIPage.h"

class UICreationTheaterField;

class CreationTheaterFieldSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> objUndug;
    engine::Ref<engine::GameObject> objDug;
    engine::Ref<engine::GameObject> objDustEfx;
    engine::Ref<engine::GameObject> objHint;
    engine::Ref<engine::GameObject> objHintAni;
    engine::Ref<engine::GameObject> objHintHold;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::GameObject> objWinning;
    engine::Ref<UICreationTheaterField> page;
    int _idx = 0;

    void Init(int idx);
    void SetPlayedState(bool isNearPlace);
    // Forwards the tap to the page while the cell is undug.
    void OnClickedSlot();
    bool IsDug() const;
    engine::Routine PlayOpenAndDust(bool isWinning);
    engine::Routine PlayShowItemOnGround(int id);
    engine::Routine PlayEncounterHint();
    void DoPlayEncounterHint();
};

class UICreationTheaterField : public UIPage {
public:
    static constexpr int SHOVEL_TICKET_ID = 22008;
    static constexpr int kLineMax = TheatreRules::kLineMax;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objRemainTime;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::Label> lbShovelCnt;
    engine::Ref<engine::Texture> texReward;
    engine::Ref<engine::Label> lbReward;
    engine::Ref<engine::Texture> texShovel;
    std::vector<engine::Ref<CreationTheaterFieldSlot>> slots;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // The reset popup's refresh after a reset it sent was answered.
    void Refresh() override;
    void Update() override;

    void OnClickedSlot(int idx);
    void OnClickedAddShovel();
    void OnClickedRewardReset();
    void OnResetField();
    void IncreaseShovelCount(int value);
    static bool IsNearPlace(int winningIdx, int targetIdx);
    void RefreshReward();
    void RefreshShovelCount();
    engine::Routine PlayOpenAnimation(bool needToReset, int idx, std::vector<RewardInfo> rewards);

private:
    void OnDug(int idx, const ParameterArray& answer);
    TheatreRules::ShovelRefill refill_;
};
