/*
 * Runs a dice board event: rolls are sent to the server, and each answer moves a piece round a
 * ring of tiles, counts laps towards goals and pays out rewards. Opening the page reads the
 * season's rows and the cached player state, builds the goal bar, tiles and piece, and then keeps
 * the refill and season timers going frame by frame. A roll's answer is written to the cache
 * first; a single die is then animated and walked tile by tile, while a larger roll jumps to its
 * end. Refill, rolls and purchases all change the same cached dice count, and rolls and purchases
 * also renew the local notification for full dice.
 */
#include "events/UIEventDice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "core/UtilsScreen.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/BuyWealthAdData.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIEventDice";
// The event type the top-up popup buys dice under.
constexpr int kDiceGoods = 2;

using UIRefs::SetText;
std::string Count(int value) {
    return TextFormat::Format("x{0}", {value});
}
DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}
void TouchBlock(bool on) {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(on);
    }
}
// Object `name` among the children of `root`, shown or hidden; a missing child is skipped.
void ShowChild(engine::GameObject& root, const char* name, bool shown) {
    if (engine::GameObject* child = root.FindChild(name)) {
        child->SetActive(shown);
    }
}

}  // namespace

// ---- a tile ----

void DiceTile::Set(int num, int rewardId) {
    // The start tile shows its text and has no reward of its own, so rewardId is not looked at for
    // it.
    const bool start = num == DiceBoard::kStartTile;
    UIRefs::SetShown(objText, start);
    UIRefs::SetShown(objReward, !start);
    if (start) {
        return;
    }
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    // A tile has room for one reward. Any other number is logged; with several the first is drawn,
    // and with none the icon and count stay as they were.
    if (rewards.size() != 1) {
        engine::Log::Error(kTag, "not matched reward count : " + std::to_string(rewards.size()));
    }
    if (rewards.empty()) {
        return;
    }
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&rewards.front(), eIconSize::icon);
    if (texIcon) {
        texIcon->SetImage(shown.texture);
    }
    SetText(lbCount, shown.count);
}

// ---- the page ----

ServerEventDiceConsumeData& UIEventDice::Dice() {
    // Makes an empty record when the server has sent none, so callers can use the reference
    // without a check. It refers to the shared cache, so a write through it is seen by every other
    // user of that data.
    std::optional<ServerEventDiceConsumeData>& dice = DataManager::Instance().serverEventDiceConsumeData;
    if (!dice) {
        dice.emplace();
    }
    return *dice;
}

void UIEventDice::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
        bar->SetWealthBox(3, eWealthType::free_sapphire);
    }
    const TableManager& tables = TableManager::Instance();
    const int season = DataManager::Instance().serverEventDiceData.current_season;
    // Cleared before the lookup, so a season without a row leaves no season data instead of the
    // previous season's. The methods that need a price, a recharge time or an end date test for
    // this.
    _seasonData.reset();
    if (const auto found = tables.eventDiceSeasonDic.find(season); found != tables.eventDiceSeasonDic.end()) {
        _seasonData = found->second;
    }
    _tileData.clear();
    if (const auto tiles = tables.eventDiceTileDic.find(season); tiles != tables.eventDiceTileDic.end()) {
        for (const auto& [slot, row] : tiles->second) {
            _tileData.push_back(row);
        }
    }
    _goalData.clear();
    if (const auto goals = tables.eventDiceGoalDic.find(season); goals != tables.eventDiceGoalDic.end()) {
        for (const auto& [step, row] : goals->second) {
            _goalData.push_back(row);
        }
    }
    const ServerEventDiceConsumeData& dice = Dice();
    const std::optional<DateTime> last = DateTime::TryParse(dice.last_refill_time);
    // The next die is due refill_remain seconds after the last refill. A last refill at 12:00:00
    // with 90 seconds remaining gives 12:01:30. A time that cannot be read gives MinValue, which
    // stands for no refill running.
    _refillTime = last ? last->AddSeconds(dice.refill_remain) : DateTime::MinValue();

    SetText(lbTitle, Text(TextFormat::Format("dice_event_title_{0}", {season})));
    SetText(lbRunsDesc, Text("dice_runs_count_desc"));
    SetText(lbShowWear, Text("txt_luckyshop_getwearlist"));
    SetText(lbDiceCountDesc, Text("dice_event_countvalue"));
    SetText(lbRoll_1, TextFormat::Format(Text("dice_event_roll_count"), {std::string("1")}));
    SetText(lbRollCount_1, Count(1));
    SetText(lbRoll_Max, TextFormat::Format(Text("dice_event_roll_count"), {dice.max_cnt}));
    SetText(lbRollCount_Max, Count(dice.max_cnt));
    SetText(lbRemainTime, "");
    // RefreshDiceTimer skips text it has already drawn, so the remembered second is reset here to
    // make the first draw happen.
    shownRefillRemain_ = kNoRefillShown;

    _groupId = 1;
    // Starts at 1 so that a season without goals still has one valid group. The arrows show only
    // when there is a second group to turn to.
    _groupIdMax = 1;
    for (const TableManager::EventDiceGoal& goal : _goalData) {
        _groupIdMax = std::max(_groupIdMax, goal.group_id);
    }
    UIRefs::SetShown(objArrowBtn, _groupIdMax > 1);
    UIRefs::SetShown(objWearReward, false);

    // The builders need the season rows gathered above, and the refreshes need what the builders
    // make: the progress refresh, for one, switches the markers' children.
    InitGoalMarkers();
    InitTileReward();
    InitPlayingPiece();
    RefreshGameProgressStatus();
    RefreshDiceCount();
    RefreshDiceTimer();
    UpdateRefillTime();
    // The routine loops only while this is set, so it has to be set before the routine starts.
    _updateSeasonTime = true;
    StartRoutine(UpdateSeasonRemainTime());
}

void UIEventDice::OnDestroying() {
    // A page left mid-walk must not leave the bar's buttons held.
    TouchBlock(false);
}

void UIEventDice::Update() {
    UpdateRefillTime();
}

std::vector<int> UIEventDice::GoalCounts() const {
    std::vector<int> counts;
    counts.reserve(_goalData.size());
    for (const TableManager::EventDiceGoal& goal : _goalData) {
        counts.push_back(goal.complete_cnt);
    }
    return counts;
}

// Searches by the step's value, not by its position in the list, and gives null for a step the
// season does not have. The pointer leads into _goalData and is good only until SetData fills that
// list again.
const TableManager::EventDiceGoal* UIEventDice::GoalOfStep(int step) const {
    for (const TableManager::EventDiceGoal& goal : _goalData) {
        if (goal.step == step) {
            return &goal;
        }
    }
    return nullptr;
}

// ---- the goal bar ----

void UIEventDice::InitGoalMarkers() {
    // SetData can run again on the same page, so the markers of the previous fill are destroyed
    // before new ones are made.
    for (auto& [point, marker] : _scoreMarkers) {
        if (marker) {
            engine::Destroy(marker);
        }
    }
    _scoreMarkers.clear();
    CreateMarker(0, 0, 0.0f);
    const float goals = static_cast<float>(_goalData.size());
    for (size_t k = 1; k <= _goalData.size(); ++k) {
        // Markers stand at equal distances whatever lap counts they carry. With four goals, the
        // second stands at BAR_LENGTH / 4 * 2, the middle of the bar. Without goals the loop does
        // not run, so nothing is divided by zero.
        CreateMarker(static_cast<int>(k), _goalData[k - 1].complete_cnt,
                     static_cast<float>(BAR_LENGTH) / goals * static_cast<float>(k));
    }
}

void UIEventDice::CreateMarker(int idx, int point, float pos) {
    // Odd markers come from one template and even ones from the other, so neighbours alternate.
    // The marker for zero laps counts as even.
    const std::string& original = idx % 2 == 1 ? objOriScoreMarkerUnder : objOriScoreMarker;
    engine::GameObject* marker =
        trScoreMarkerParent ? engine::Templates::Instantiate(original, trScoreMarkerParent.Get()) : nullptr;
    if (marker == nullptr) {
        return;
    }
    marker->SetName("marker" + std::to_string(idx));
    marker->SetActive(true);
    marker->GetTransform().localPosition = {pos, 0.0f};
    if (auto* label = marker->GetComponentInChildren<engine::Label>()) {
        label->SetText(std::to_string(point));
    }
    // The map keeps one marker for each lap count. The goals' counts must therefore differ from
    // each other and from the 0 of the first marker, or a marker drops out of later refreshes.
    _scoreMarkers[point] = marker;
}

// A marker is active from the lap that reaches it. With 5 laps, markers at 0, 3 and 5 are active
// and one at 8 is not.
void UIEventDice::RefreshScoreMarker(int point) {
    for (auto& [markerPoint, marker] : _scoreMarkers) {
        if (engine::GameObject* object = marker.Get()) {
            ShowChild(*object, "Active", point >= markerPoint);
            ShowChild(*object, "Inactive", point < markerPoint);
        }
    }
}

void UIEventDice::RefreshGoalSlider() {
    const int laps = DataManager::Instance().serverEventDiceData.complete_cnt;
    if (!sprSlider) {
        return;
    }
    sprSlider->Owner()->SetActive(laps != 0);
    if (laps == 0) {
        return;
    }
    // The markers are evenly spaced while their lap counts need not be, so the goals' counts go
    // into the width along with the laps.
    sprSlider->SetWidth(static_cast<float>(DiceBoard::GoalBarWidth(laps, GoalCounts(), BAR_LENGTH)));
}

void UIEventDice::RefreshGameProgressStatus() {
    const int laps = DataManager::Instance().serverEventDiceData.complete_cnt;
    SetText(lbRunsValue, std::to_string(laps));
    RefreshGoalSlider();
    RefreshScoreMarker(laps);
}

// ---- the board ----

void UIEventDice::InitTileReward() {
    if (static_cast<int>(_tileData.size()) != TILE_MAX) {
        engine::Log::Error(kTag, "not matched tile count : " + std::to_string(_tileData.size()));
    }
    // Rows are placed by their slot_id and not by their order, so a wrong number of rows is only
    // logged and the valid ones are still drawn.
    for (const TableManager::EventDiceTile& row : _tileData) {
        if (!DiceBoard::IsTile(row.slot_id)) {
            continue;
        }
        if (DiceTile* tile = diceTiles[static_cast<size_t>(row.slot_id - 1)].Get()) {
            tile->Set(row.slot_id, row.slot_reward_id);
        }
    }
}

void UIEventDice::InitPlayingPiece() {
    if (!objBoard) {
        return;
    }
    // The piece is made once and kept, so a second SetData only moves it to the cached tile.
    if (!_playingPiece) {
        engine::GameObject* piece = engine::Templates::Instantiate(objOriPlayingPiece, objBoard.Get());
        if (piece == nullptr) {
            return;
        }
        piece->SetName("PlayingPiece");
        piece->SetActive(true);
        _playingPiece = piece;
        _aniPlayingPiece = piece->GetComponentInChildren<engine::Animator>();
    }
    WarpPlayingPiecePosition(DataManager::Instance().serverEventDiceData.current_slot_id);
}

// Takes an index from 0, while slot numbers start at 1, so callers convert first. An index outside
// the ring, or a tile that is not set, gives the zero position.
engine::Vec2 UIEventDice::TileWorld(int index) const {
    if (index < 0 || index >= TILE_MAX || !diceTiles[static_cast<size_t>(index)]) {
        return {};
    }
    return diceTiles[static_cast<size_t>(index)]->Owner()->WorldPosition();
}

void UIEventDice::WarpPlayingPiecePosition(int slotNum) {
    if (!_playingPiece) {
        return;
    }
    // An unknown slot number is logged and the piece is put on the start tile. The cached slot
    // number is not changed by this.
    if (!DiceBoard::IsTile(slotNum)) {
        engine::Log::Error(kTag, "no such tile : " + std::to_string(slotNum));
        slotNum = DiceBoard::kStartTile;
    }
    _playingPiece->SetWorldPosition(TileWorld(slotNum - 1));
}

// ---- the dice and their refill ----

void UIEventDice::RefreshDiceCount() {
    const ServerEventDiceConsumeData& dice = Dice();
    SetText(lbHasDiceCount, TextFormat::Format("{0}/{1}", {dice.cnt, dice.max_cnt}));
}

void UIEventDice::RefreshDiceTimer() {
    const ServerEventDiceConsumeData& dice = Dice();
    // The count can stand above the maximum, since a die from an ad is added without a cap. The
    // timer is therefore hidden at the maximum and at anything above it.
    const bool refilling = dice.cnt < dice.max_cnt;
    UIRefs::SetShown(objRechargeTime, refilling);
    // Drawn every frame: the text is made again only when its second changes.
    if (refilling && dice.refill_remain != shownRefillRemain_) {
        shownRefillRemain_ = dice.refill_remain;
        SetText(lbRechargeTime, Utils::ConvertRemainTimeToStringHms(dice.refill_remain));
    }
}

void UIEventDice::UpdateRefillTime() {
    // No refill is running, so the frame ends here. This also keeps a full set of dice from being
    // ticked further.
    if (_refillTime == DateTime::MinValue()) {
        return;
    }
    ServerEventDiceConsumeData& dice = Dice();
    // The tick works on a copy of the cached values, and the results are written back below. When
    // it reports a refill, the count, the refill time and the next due time change together;
    // otherwise only the remaining seconds do.
    DiceBoard::Refill refill{.cnt = dice.cnt,
                             .maxCnt = dice.max_cnt,
                             .rechargeSeconds = _seasonData ? _seasonData->recharge_time : 0,
                             .next = _refillTime,
                             .remain = dice.refill_remain};
    if (refill.Tick(Now())) {
        dice.cnt = refill.cnt;
        dice.last_refill_time = refill.lastRefill->ToString();
        dice.refill_remain = refill.remain;
        // No next refill becomes MinValue, which stops the ticking until a roll starts it again.
        _refillTime = refill.next.value_or(DateTime::MinValue());
        RefreshDiceCount();
    } else {
        dice.refill_remain = refill.remain;
    }
    RefreshDiceTimer();
}

engine::Routine UIEventDice::UpdateSeasonRemainTime() {
    // The text is made again only when what it says changes, not in every frame.
    std::optional<std::int64_t> shown;
    while (_updateSeasonTime) {
        const std::int64_t step =
            _seasonData ? Utils::RemainTimeStep(_seasonData->GetEndTime()) : 0;
        // An empty optional differs from every number, so the first pass always goes on to make
        // the text.
        if (step != shown) {
            shown = step;
            const std::string left = _seasonData
                                         ? Utils::ConvertRemainTimeToString(_seasonData->GetEndTime())
                                         : std::string();
            // An empty text ends the routine for good. A page without season data gets here on its
            // first pass, because its text is empty from the start.
            if (left.empty()) {
                SetText(lbRemainTime, "");
                _updateSeasonTime = false;
                co_return;
            }
            SetText(lbRemainTime, left);
        }
        co_await engine::NextFrame{};
    }
}

// ---- a roll ----

void UIEventDice::OnClickedRollDice(int type) {
    const ServerEventDiceConsumeData& dice = Dice();
    // Type 0 rolls one die, and any other type rolls as many as the maximum, not as many as are
    // held. With 7 of 10 dice, the large roll opens the purchase popup instead.
    const int count = type == 0 ? 1 : dice.max_cnt;
    if (count < 1 || dice.cnt < count) {
        OnClickedDiceAdd();
        return;
    }
    engine::Ref<UIEventDice> weak(this);
    // The dice are taken off only when the answer arrives, so a request that brings no data leaves
    // the count unchanged.
    NetworkManager::Instance().RequestPostEventMarble(count, [weak, type, count](const ParameterArray& results) {
        const RecvPostEventMarble* data = UIParam::Get<RecvPostEventMarble>(results, 0);
        UIEventDice* page = weak.Get();
        if (page == nullptr || data == nullptr) {
            return;
        }
        if (type == 0) {
            SoundManager::Instance().PlaySFX(eSoundID::sfx_luckycolor_sound2);
        }
        page->OnRecvPostEventMarble(*data, count);
    });
}

// Writes the whole result into the cache before any animation starts, so a page closed during the
// walk leaves the cached tile, laps and goal step up to date.
void UIEventDice::OnRecvPostEventMarble(const RecvPostEventMarble& data, int count) {
    ServerEventDiceConsumeData& dice = Dice();
    // Must be read before the dice are taken off. A refill starts only on the way from full to
    // below full: 10 of 10 less one starts it, 12 of 10 less one leaves 11 and does not, and 6 of
    // 10 keeps the refill already running.
    const bool wasFull = dice.cnt >= dice.max_cnt;
    dice.cnt -= count;
    RefreshDiceCount();
    if (wasFull && dice.cnt < dice.max_cnt && _seasonData) {
        const DateTime now = Now();
        dice.last_refill_time = now.ToString();
        dice.refill_remain = _seasonData->recharge_time;
        _refillTime = now.AddSeconds(_seasonData->recharge_time);
    }
    ServerEventDiceData& board = DataManager::Instance().serverEventDiceData;
    // The old tile is kept because the cached one is overwritten below, and the walk needs both
    // ends.
    const int currSlotNum = board.current_slot_id;
    // A roll that names no landing tile, or one off the ring, leaves the piece where it is.
    const int lastSlotNum = DiceBoard::LandingTile(currSlotNum, data.passing_slot_list);
    if (lastSlotNum == currSlotNum && !data.passing_slot_list.empty() &&
        !DiceBoard::IsTile(data.passing_slot_list.back())) {
        engine::Log::Error(kTag, "no such tile : " + std::to_string(data.passing_slot_list.back()));
    }
    board.current_slot_id = lastSlotNum;
    board.complete_cnt += data.complete_cnt;
    // An answer without a goal step leaves the step reached earlier in place.
    if (!data.step.empty()) {
        board.complete_reward_step = data.step.back();
    }
    // Decided by the number of dice, not by the button: where the maximum is 1, the large roll is
    // animated as well.
    if (count == 1) {
        TouchBlock(true);
        engine::Ref<UIEventDice> weak(this);
        const int die = data.dice_result.empty() ? 1 : data.dice_result.front();
        // The answer is captured by value, since the one passed in belongs to the request's
        // callback and the walk ends long after that. The weak reference covers a page closed on
        // the way, in which case OnDestroying has released the bar.
        StartRoutine(PlayDiceAnimation(die, [weak, currSlotNum, lastSlotNum, data, count] {
            if (UIEventDice* page = weak.Get()) {
                page->MovePlayingPiece(currSlotNum, lastSlotNum, [weak, data, count] {
                    UIEventDice* arrived = weak.Get();
                    engine::Log::Debug(kTag, "OnFinsihed MovePlayingPiece");
                    TouchBlock(false);
                    if (arrived != nullptr) {
                        arrived->RefreshGameProgressStatus();
                        arrived->ShowReward(data, count);
                    }
                });
            }
        }));
    } else {
        WarpPlayingPiecePosition(lastSlotNum);
        RefreshGameProgressStatus();
        ShowReward(data, count);
    }
    UpdateLocalPush();
}

// The callback runs after kDiceSeconds even if the effect or its pivot is missing. The roll
// depends on that, because the callback starts the walk that ends in releasing the bar and showing
// the rewards.
engine::Routine UIEventDice::PlayDiceAnimation(int diceNum, std::function<void()> onFinisehd) {
    engine::GameObject* made = nullptr;
    const engine::Template fx =
        ResourceManager::Instance().LoadAssetFxObj({}, TextFormat::Format("Dice_{0}", {diceNum}));
    if (fx && trDicePivot) {
        made = fx.Instantiate(trDicePivot.Get());
        made->GetTransform().localPosition = {};
        made->GetTransform().localScale = {1.0f, 1.0f};
    }
    // Held as a weak reference during the wait, because the effect can be destroyed along with its
    // parent before the time is up.
    engine::Ref<engine::GameObject> shown(made);
    co_await engine::WaitForSeconds{kDiceSeconds};
    engine::Destroy(shown);
    if (onFinisehd) {
        onFinisehd();
    }
}

// Walks one tile, then calls itself from the end of the tween until the last tile is reached, and
// runs onFinished there. Equal tiles finish at once, so a roll that ends where it began shows no
// walk. The callback also runs when there is no piece, or the bar would stay blocked.
void UIEventDice::MovePlayingPiece(int currSlotNum, int lastSlotNum, std::function<void()> onFinished) {
    if (currSlotNum == lastSlotNum || !_playingPiece) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // A tile off the ring would never reach the last one: the piece is put there instead.
    if (!DiceBoard::IsTile(lastSlotNum) || currSlotNum < 0 || currSlotNum > TILE_MAX) {
        engine::Log::Error(kTag, "no such tile : " + std::to_string(currSlotNum) + " -> " + std::to_string(lastSlotNum));
        WarpPlayingPiecePosition(lastSlotNum);
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // Turns slot numbers into indices. From slot 5 the piece goes from index 4 to index 5, and the
    // next call starts at slot 6. From slot TILE_MAX it goes on to index 0 and the next call
    // starts at slot 1, which closes the ring.
    const int next = currSlotNum >= TILE_MAX ? 0 : currSlotNum;
    const int current = currSlotNum == 0 ? TILE_MAX - 1 : currSlotNum - 1;
    const engine::Vec2 here = TileWorld(current);
    const engine::Vec2 there = TileWorld(next);
    engine::Vec2& scale = _playingPiece->GetTransform().localScale;
    // Mirrors the piece for a step to the left or straight up or down. Taking the absolute value
    // first keeps repeated steps in one direction from flipping it back and forth.
    scale.x = here.x >= there.x ? -std::abs(scale.x) : std::abs(scale.x);
    float seconds = 0.0f;
    if (_aniPlayingPiece) {
        _aniPlayingPiece->Play(PLYAING_PIECE_ANI_NAME);
        // One step lasts as long as the clip, so it must be playing before its length is read.
        // Without an animator the length is 0.
        seconds = _aniPlayingPiece->CurrentStateLength();
    }
    const engine::Vec2 from = _playingPiece->GetTransform().localPosition;
    const engine::Vec2 world = _playingPiece->WorldPosition();
    // The tween works on local positions while the tiles give world positions, so the gap in world
    // space is added to the local start. This counts one local unit as one world unit.
    const engine::Vec2 to{from.x + there.x - world.x, from.y + there.y - world.y};
    engine::TweenPosition* tween = engine::TweenPosition::Begin(*_playingPiece, seconds, to);
    engine::Ref<UIEventDice> weak(this);
    tween->AddOnFinished(
        [weak, next, lastSlotNum, onFinished = std::move(onFinished)] {
            UIEventDice* page = weak.Get();
            if (page == nullptr) {
                return;
            }
            if (page->_aniPlayingPiece) {
                page->_aniPlayingPiece->Stop();
            }
            page->MovePlayingPiece(next + 1, lastSlotNum, onFinished);
        },
        true);
}

// ---- what a roll gave ----

void UIEventDice::ShowReward(const RecvPostEventMarble& data, int count) {
    DataManager& store = DataManager::Instance();
    std::vector<RewardInfo> laps;
    for (const RecvReward& lap : data.complete_result) {
        std::vector<RewardInfo> gained = RewardInfo::CreateRewardList2(&lap);
        store.OnGainedReward(&gained, false, false);
        laps.insert(laps.end(), gained.begin(), gained.end());
    }
    std::map<int, int> tileRewards;
    for (const TableManager::EventDiceTile& row : _tileData) {
        tileRewards[row.slot_id] = row.slot_reward_id;
    }
    std::vector<RewardInfo> perDie;
    std::vector<RewardInfo> tiles;
    for (const int tile : data.passing_slot_list) {
        if (tile == DiceBoard::kStartTile) {
            // A stop on the start tile gives nothing, but gets an entry with id 0 and count 0 so
            // that it keeps its place in the result list. For the start tile between two tiles
            // with one reward each, perDie has three entries and tiles has two.
            perDie.emplace_back(eRewardType::PetTicket, 0, 0, false);
            continue;
        }
        const auto found = tileRewards.find(tile);
        const std::vector<RewardInfo> entries =
            found != tileRewards.end() ? RewardInfo::CreateRewardList(found->second) : std::vector<RewardInfo>{};
        perDie.insert(perDie.end(), entries.begin(), entries.end());
        tiles.insert(tiles.end(), entries.begin(), entries.end());
    }
    store.OnGainedReward(&tiles, false, false);

    std::vector<RewardInfo> goals;
    int reached = 0;
    for (const int step : data.step) {
        if (const TableManager::EventDiceGoal* goal = GoalOfStep(step)) {
            const std::vector<RewardInfo> entries = RewardInfo::CreateRewardList(goal->reward_id);
            goals.insert(goals.end(), entries.begin(), entries.end());
            // Ends as the lap count of the last known step, or 0 when no goal was reached. The
            // result popup and the log both use it.
            reached = goal->complete_cnt;
        } else {
            engine::Log::Error(kTag, "can not found reward step : " + std::to_string(step));
        }
    }
    if (count == 1) {
        UIManager::Instance().SetCommonRewardPopup(
            std::make_shared<std::vector<RewardInfo>>(RewardInfo::MergeRewardInfo({tiles, laps})));
        if (!goals.empty()) {
            // OnRecvPostEventMarble has already stored the newest step, so the toast names the
            // goal just reached, even when one roll passed several.
            const int step = store.serverEventDiceData.complete_reward_step;
            if (const TableManager::EventDiceGoal* goal = GoalOfStep(step)) {
                UIManager::Instance().SetToastPopup(
                    TextFormat::Format(Text("marble_1completion_reward_msg"), {goal->complete_cnt}));
            } else {
                engine::Log::Error(kTag, "can not found reward step : " + std::to_string(step));
            }
        }
    } else {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupEventRollplayResult,
            Utils::ToParameter(count, perDie, tiles, goals, laps, data.dice_result, reached), false);
    }
    if (!goals.empty()) {
        // The goal's wears come by mail: the cached mailbox is not empty any more.
        store.serverSystemMailItemDataDic.try_emplace(0, ServerMailItemData{});
    }
    std::vector<RewardInfo> logged = tiles;
    logged.insert(logged.end(), laps.begin(), laps.end());
    FirebaseLogManager::Instance().OnEventDiceRoll(count, logged, reached);
}

void UIEventDice::UpdateLocalPush() {
    const ServerEventDiceConsumeData& dice = Dice();
    PlatformManager& platform = PlatformManager::Instance();
    // Full dice need no notification, and without a season there is neither a recharge time nor an
    // end date to work with.
    if (dice.max_cnt - dice.cnt < 1 || !_seasonData) {
        platform.RemoveLocalPushEventDice();
        return;
    }
    const int seconds =
        DiceBoard::SecondsUntilFull(dice.cnt, dice.max_cnt, dice.refill_remain, _seasonData->recharge_time);
    engine::Log::Debug(kTag, TextFormat::Format("event dice full charge remain sec : {0}", {seconds}));
    // A notification is set only if the dice fill up before the season ends; otherwise one set
    // earlier is removed.
    if (Now().AddSeconds(seconds) < _seasonData->GetEndTime()) {
        platform.AddLocalPushEventDice(static_cast<float>(seconds));
    } else {
        platform.RemoveLocalPushEventDice();
    }
}

// ---- buying dice ----

void UIEventDice::OnClickedDiceAdd() {
    int adId = 0;
    const auto& rows = TableManager::Instance().adRewardDic;
    // Takes the first ad in the player's data that gives event dice. The value 0 means none was
    // found, and the popup is then not opened at all, not even for buying with sapphires.
    for (const auto& [id, watched] : DataManager::Instance().serverAdRewardData) {
        const auto row = rows.find(id);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "can not found ad id : " + std::to_string(id));
            continue;
        }
        if (row->second.GetRewardType() == eAdReward::eventDice) {
            adId = id;
            break;
        }
    }
    if (adId == 0 || !_seasonData) {
        engine::Log::Error(kTag, "can not found ad id");
        return;
    }
    engine::Ref<UIEventDice> weak(this);
    BuyWealthAdData data;
    data.type = kDiceGoods;
    data.cost = _seasonData->cost;
    data.costInapp = _seasonData->inapp_cost;
    data.adId = adId;
    // The popup can outlive the page, so both callbacks check a weak reference before touching it.
    data.onConfirmed = [weak](int count) {
        if (UIEventDice* page = weak.Get()) {
            page->OnDiceBought(count);
        }
    };
    data.onShowAd = [weak] {
        if (UIEventDice* page = weak.Get()) {
            // OnDiceBought changes no count itself, so the die for a watched ad is added to the
            // cache before the call.
            Dice().cnt += 1;
            page->OnDiceBought(1);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd, Utils::ToParameter(std::move(data)), false);
}

void UIEventDice::OnDiceBought(int /*count*/) {
    const ServerEventDiceConsumeData& dice = Dice();
    // Once the dice are full the refill is stopped. Below the maximum it goes on, so a purchase
    // does not cost the player the seconds already waited.
    if (dice.cnt >= dice.max_cnt) {
        _refillTime = DateTime::MinValue();
    }
    RefreshDiceCount();
    RefreshDiceTimer();
    UpdateLocalPush();
}

// ---- the goals' wears ----

void UIEventDice::OnClickedWearReward() {
    UIRefs::SetShown(objWearReward, true);
    UIRefs::SetShown(objBottom, false);
    UIRefs::SetShown(objBoard, false);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetBackButtonPreInfo();
    }
    const int rewarded = DataManager::Instance().serverEventDiceData.complete_reward_step;
    for (const TableManager::EventDiceGoal& goal : _goalData) {
        // Opens on the group of the first goal not yet rewarded. If steps 1 to 4 form group 1 and
        // 5 to 8 group 2, a player rewarded up to step 4 sees group 2. With every goal rewarded,
        // the group shown last stays.
        if (goal.step > rewarded) {
            _groupId = goal.group_id;
            break;
        }
    }
    RefreshWearReward();
}

// Builds the view of one group from scratch. The grid is emptied and the model goes back to its
// default wear first, or the previous group's pieces would mix with the new ones.
void UIEventDice::RefreshWearReward() {
    const int season = _seasonData ? _seasonData->season : 0;
    SetText(lbSetName, Text(TextFormat::Format("dice_event_wear_set_name_{0}_{1}", {season, _groupId})));
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        grid->RemoveCellAll();
    }
    if (model) {
        model->SetDefaultWear();
    }
    const int laps = DataManager::Instance().serverEventDiceData.complete_cnt;
    engine::Ref<UIEventDice> weak(this);
    for (const TableManager::EventDiceGoal& goal : _goalData) {
        if (goal.group_id != _groupId) {
            continue;
        }
        const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(goal.reward_id);
        if (rewards.empty()) {
            engine::Log::Error(kTag, "can not found reward : " + std::to_string(goal.reward_id));
            continue;
        }
        // Only the first reward of a goal is shown, and its id is taken as a wear.
        const int wearId = rewards.front().Id;
        if (model) {
            // Looked at, not worn: the working look stays the player's.
            model->SetWearByPrefab(wearId, false, true);
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::diceWear;
        cell->rewardType = eRewardType::Wear;
        cell->id = wearId;
        cell->sub_id = goal.complete_cnt;
        cell->count = 1;
        // Held is worked out from the laps and the goal's count, not from the player's wardrobe,
        // so a wear still waiting in the mail already shows as held.
        cell->isHold = laps >= goal.complete_cnt;
        cell->slotClickAction = [weak](int idx) {
            if (UIEventDice* page = weak.Get()) {
                page->OnClickedWearSlot(idx);
            }
        };
        if (grid != nullptr) {
            grid->AddItem(cell, false);
        }
    }
    if (grid != nullptr) {
        grid->UpdateAllCellData(true);
        for (size_t i = 0; i < grid->Owner()->ChildCount(); ++i) {
            engine::GameObject* child = grid->Owner()->Child(i);
            if (child->Name() != "Touch_Panel") {
                // The scale is set to a fixed value and not multiplied, so turning through the
                // groups does not make the cells smaller each time.
                child->GetTransform().localScale = {0.9f, 0.9f};
            }
        }
    }
}

// The type is the step to take, and the group wraps at both ends. With three groups, 3 and +1
// gives 1, and 1 and -1 gives 3.
void UIEventDice::OnClickedWearArrow(int type) {
    _groupId += type;
    if (_groupId > _groupIdMax) {
        _groupId = 1;
    } else if (_groupId < 1) {
        _groupId = _groupIdMax;
    }
    RefreshWearReward();
}

void UIEventDice::OnClickedWearSlot(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const std::shared_ptr<CommonWearCompactCellData> cell =
        grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(idx) : nullptr;
    // The index is looked up in the grid's present data, so a click that no longer matches a cell
    // does nothing.
    if (cell == nullptr) {
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(cell->id, eRewardType::Wear, 0), false);
}

// While the wear view is open, closing only goes back to the board, undoing what
// OnClickedWearReward hid and showed. The page itself closes on the next call.
void UIEventDice::OnClose() {
    if (objWearReward && objWearReward->ActiveSelf()) {
        UIRefs::SetShown(objWearReward, false);
        UIRefs::SetShown(objBottom, true);
        UIRefs::SetShown(objBoard, true);
        if (ITopBar* bar = UIManager::Instance().TopBar()) {
            bar->SetBackButtonPreInfo();
        }
        return;
    }
    UIPage::OnClose();
}
