#pragma once
// The dice board page (eUIPage 47): a ring of sixteen tiles that a playing piece walks round. A
// roll spends dice; the server throws them, says where the piece lands after each die and pays
// the tiles and the laps; the page walks the piece (one die) or puts it on its last tile and opens
// the roll's result popup (more dice). Dice refill on the page's own clock, one per recharge time
// up to the ceiling, and are bought through the common top-up popup.
//
// The wear view dresses the page's own figure with the goals' wears without touching the working
// look the dress room keeps: the player only looks at them here.
//
// Template: "UI/Page/UIEventDicegame" (events/DiceTemplates.h), with the piece's hop clip
// "EventDicegamePiece" and the die effects "Fx/Dice_1" to "Fx/Dice_6".

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "events/DiceBoard.h"
#include "player/RewardInfo.h"
#include "player/state/events/EventRecords.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

// One tile of the ring: the start tile's text, or the reward it pays.
class DiceTile : public UIBase {
public:
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::GameObject> objText;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::Texture> texIcon;

    void Set(int num, int rewardId);
};

class UIEventDice : public UIPage {
public:
    static constexpr int TILE_MAX = DiceBoard::kTiles;
    static constexpr int BAR_LENGTH = DiceBoard::kBarLength;
    static constexpr const char* PLYAING_PIECE_ANI_NAME = "EventDicegamePiece";
    // How long a die's effect shows before the piece sets off.
    static constexpr float kDiceSeconds = 2.3f;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::Label> lbRunsValue;
    engine::Ref<engine::Label> lbRunsDesc;
    engine::Ref<engine::Label> lbShowWear;
    engine::Ref<engine::Sprite> sprSlider;
    engine::Ref<engine::GameObject> trScoreMarkerParent;
    // The templates of the two markers and of the piece.
    std::string objOriScoreMarker;
    std::string objOriScoreMarkerUnder;
    std::string objOriPlayingPiece;
    engine::Ref<engine::GameObject> objBoard;
    engine::Ref<engine::GameObject> objWearReward;
    engine::Ref<engine::GameObject> objBottom;
    std::array<engine::Ref<DiceTile>, TILE_MAX> diceTiles;
    engine::Ref<engine::GameObject> trDicePivot;
    engine::Ref<engine::Label> lbDiceCountDesc;
    engine::Ref<engine::Label> lbHasDiceCount;
    engine::Ref<engine::Label> lbRoll_1;
    engine::Ref<engine::Label> lbRoll_Max;
    engine::Ref<engine::Label> lbRollCount_1;
    engine::Ref<engine::Label> lbRollCount_Max;
    engine::Ref<engine::GameObject> objRechargeTime;
    engine::Ref<engine::Label> lbRechargeTime;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> objArrowBtn;

    std::optional<TableManager::EventDiceSeason> _seasonData;
    std::vector<TableManager::EventDiceTile> _tileData;
    std::vector<TableManager::EventDiceGoal> _goalData;
    engine::Ref<engine::Animator> _aniPlayingPiece;
    engine::Ref<engine::GameObject> _playingPiece;
    int _groupId = 1;
    int _groupIdMax = 1;
    bool _updateSeasonTime = false;
    // The refill's seconds left that the recharge label shows, kNoRefillShown before any.
    static constexpr int kNoRefillShown = std::numeric_limits<int>::min();
    int shownRefillRemain_ = kNoRefillShown;
    std::map<int, engine::Ref<engine::GameObject>> _scoreMarkers;
    // The next refill; the smallest date-time while no refill is running.
    DateTime _refillTime = DateTime::MinValue();

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnDestroying() override;
    void Update() override;

    void InitGoalMarkers();
    void CreateMarker(int idx, int point, float pos);
    void InitTileReward();
    void InitPlayingPiece();
    void WarpPlayingPiecePosition(int slotNum);
    void RefreshGameProgressStatus();
    void RefreshGoalSlider();
    void RefreshScoreMarker(int point);
    void RefreshDiceCount();
    void RefreshDiceTimer();
    void UpdateRefillTime();
    engine::Routine UpdateSeasonRemainTime();
    // 0 one die, 1 all the dice.
    void OnClickedRollDice(int type);
    void OnClickedRollOne() { OnClickedRollDice(0); }
    void OnClickedRollAll() { OnClickedRollDice(1); }
    void OnRecvPostEventMarble(const RecvPostEventMarble& data, int count);
    engine::Routine PlayDiceAnimation(int diceNum, std::function<void()> onFinisehd);
    void MovePlayingPiece(int currSlotNum, int lastSlotNum, std::function<void()> onFinished);
    void ShowReward(const RecvPostEventMarble& data, int count);
    void UpdateLocalPush();
    void OnClickedDiceAdd();
    void OnClickedWearReward();
    void RefreshWearReward();
    void OnClickedWearArrow(int type);
    void OnClickedWearLeft() { OnClickedWearArrow(-1); }
    void OnClickedWearRight() { OnClickedWearArrow(1); }
    void OnClickedWearSlot(int idx);

    // The tiles' world positions as the template places them (tile n at index n - 1).
    engine::Vec2 TileWorld(int index) const;

private:
    static ServerEventDiceConsumeData& Dice();
    void OnDiceBought(int count);
    std::vector<int> GoalCounts() const;
    const TableManager::EventDiceGoal* GoalOfStep(int step) const;
};
