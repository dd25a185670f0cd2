#pragma once
// The club raid's referee widgets: the three referee cards of the raid page (mood, multiplier,
// and during the playback the attribute judged with the referee's points), the comment cards
// that follow the scoring (each referee's total with its bonus conditions lighting up), one
// bonus-condition row, a referee card of the hint popup, the hint popup the dress room opens in
// raid mode (eUIPopup 168) and the referee info popup (167). They show what the server decided:
// the multipliers are written, never applied.
//
// Templates: "UI/Popup/UIPopupClubRaidHint", "UI/Popup/UIPopupClubRaidRefereeInfo"; the cards
// are parts of "UI/Page/UIClubRaid" (club/ClubRaidTemplates.cpp).

#include <array>
#include <vector>

#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableManager.h"
#include "ui/CommonAttribute.h"
#include "ui/UIPopup.h"

namespace ClubRaidView {
// Lights mood icon 4 - mood of the four.
void SetFeelingIcons(const std::array<engine::Ref<engine::GameObject>, 4>& icons, int feeling);
// The picture of referee `bossId` (its table row's model name, a club icon).
void SetRefereeImage(const engine::Ref<engine::Texture>& texture, int bossId);
// The bonus conditions of a referee entry; none when the table has no list under its id.
const std::vector<TableManager::ClubBossAddon>* AddonsOf(int addOnId);
}  // namespace ClubRaidView

class ClubRaidReferee : public engine::Component {
public:
    static constexpr float kScoreSeconds = 1.0f;

    engine::Ref<engine::GameObject> readyObj;
    engine::Ref<engine::GameObject> contestObj;
    engine::Ref<engine::Texture> characterTexture;
    engine::Ref<engine::Label> feelingLabel;
    engine::Ref<engine::Label> feelingMagniLabel;
    std::array<engine::Ref<engine::GameObject>, 4> feelingIconObj;
    engine::Ref<engine::GameObject> scoreUpObj;
    engine::Ref<engine::GameObject> scoreDownObj;
    engine::Ref<engine::Label> contestFeelingLabel;
    engine::Ref<engine::Label> attributeLabel;
    engine::Ref<engine::Sprite> attributeSprite;
    engine::Ref<engine::Label> contestScoreLabel;
    bool isContest = false;
    int serverId = 0;

    void Start() override;
    void SetReferee(int serverId, int bossId, int feeling);
    void SetScore(int score, int attr);
    void SetState(bool contest) { isContest = contest; }
    void OnClickComp();

private:
    engine::Routine CoScoreUp(int score);
};

class ClubRaidBonusSlot : public engine::Component {
public:
    engine::Ref<engine::Label> bonusLabel;
    engine::Ref<engine::Label> bonusMagnificationLabel;
    bool _isHintPopup = false;
    std::optional<TableManager::ClubBossAddon> _addonData;

    void SetSlot(const TableManager::ClubBossAddon& addonData, bool isHintPopup);
    static std::string GetBonusStrKey(const TableManager::ClubBossAddon& addonData);
    // In the hint popup: the owned wears that meet the condition go to the dress room.
    void OnClickSlot();
};

// Shows bonus list `addons` in `rows`, every row hidden first.
void FillBonusRows(const std::vector<engine::Ref<ClubRaidBonusSlot>>& rows,
                   const std::vector<TableManager::ClubBossAddon>* addons, bool isHintPopup);

class ClubRaideRefereeCommentSlot : public engine::Component {
public:
    static constexpr float kOrderDelaySeconds = 0.8f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kFxStepSeconds = 0.1f;

    engine::Ref<engine::Label> totalScoreLabel;
    engine::Ref<engine::Texture> characterTexture;
    std::vector<engine::Ref<ClubRaidBonusSlot>> bonusSlotArr;
    std::vector<engine::Ref<engine::ParticleSystem>> scoreUpFxArr;
    int totalScore = 0;
    int totalBonusScore = 0;
    int beforeScore = 0;
    std::vector<int> bonusScoreList;

    void SetReferee(int serverRefereeId, int total, const std::vector<int>& bonuses);
    void SetBonusScore(int orderNum);

private:
    engine::Routine CoScoreUpAnim(int orderNum);
    engine::Routine CoBonusFx(int orderNum);
};

class ClubRaidHintSlot : public engine::Component {
public:
    engine::Ref<engine::Label> styleDescLabel;
    engine::Ref<engine::Label> bonusDescLabel;
    engine::Ref<engine::Label> feelingLabel;
    std::vector<engine::Ref<CommonAttribute>> attrArr;
    std::vector<engine::Ref<ClubRaidBonusSlot>> bonusArr;
    std::array<engine::Ref<engine::GameObject>, 4> feelingIconObj;
    engine::Ref<engine::Texture> refereeTexture;
    bool isSet = false;

    void SetSlot(int refereeId, int attrListId, int feeling, const std::vector<TableManager::ClubBossAddon>& bonusList);
};

class UIPopupClubRaidHint : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    std::array<engine::Ref<ClubRaidHintSlot>, 3> clubHintSlotArr;

    void SetData(const ParameterArray& param) override;
};

class UIPopupClubRaidRefereeInfo : public UIPopup {
public:
    struct PopupData {
        int refereeId = 0;
        int attrListId = 0;
        std::vector<TableManager::ClubBossAddon> bonusList;
        int clubRaidFeeling = 0;
    };

    engine::Ref<engine::Label> titleLable;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> feelingLabel;
    engine::Ref<engine::Label> feelingMagniLabel;
    engine::Ref<engine::Label> styleLabel;
    engine::Ref<engine::Label> bonusTitleLabel;
    engine::Ref<engine::Label> bonusDescLabel;
    engine::Ref<engine::Texture> refereeTexture;
    std::array<engine::Ref<engine::GameObject>, 4> feelingIconObjArr;
    std::vector<engine::Ref<CommonAttribute>> attrArr;
    std::vector<engine::Ref<ClubRaidBonusSlot>> bonusSlotArr;

    void OnAwake() override;
    // [PopupData]
    void SetData(const ParameterArray& param) override;
};
