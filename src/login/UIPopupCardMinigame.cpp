/*
 * Plays a pair-matching card game during login, in which cards are shown briefly, turned face down
 * and then opened two at a time. The popup's _state drives the round: Ready, Start, ShowCard,
 * Play, Clear, Finish, with timed coroutines moving it through the message and preview steps. Each
 * slot has its own state for back, flip and front, and passes a tap to the popup only when it lies
 * face down. The popup collects up to two slots in _selectedSlot, and the end of the second flip
 * decides the match. Closing hands the player back to the login scene's progress panel.
 */
#include "login/UIPopupCardMinigame.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/engine.h"
#include "login/SceneLogin.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;

namespace {

// Candidates keeps this brand id out of the deal, along with LAB_BRAND_ID.
constexpr int kExcludedBrand = 8001;

// Null when another kind of scene is current; callers then skip the login part of their work.
SceneLogin* LoginScene() {
    return dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
}

}  // namespace

// ---- card ----

void CardMinigameSlot::Init(UIPopupCardMinigame* popup, int index) {
    // Until this has run, the slot has no popup to report to and its taps have no effect.
    _uiPopup = popup;
    _id = index;
}

void CardMinigameSlot::Set(int brandId) {
    _brandId = brandId;
    if (sprBrand) {
        sprBrand->SetSpriteName(TableManager::Instance().GetStringBrandLogoSpriteName(brandId));
    }
}

// Lays the card face down, ready for a tap. It also removes the success overlay and with it the
// record of a match, so callers that must keep matched cards check Matched first.
void CardMinigameSlot::SetReadyState() {
    SetShown(objBack, true);
    SetShown(objFront, false);
    SetShown(objSuccess, false);
    angle_ = 0.0f;
    _state = eState::back;
}

void CardMinigameSlot::SetShowCardState() {
    SetShown(objFront, true);
    SetShown(objBack, false);
    SetShown(objSuccess, false);
    angle_ = 0.0f;
    _state = eState::front;
}

void CardMinigameSlot::SetSuceess() {
    SetShown(objSuccess, true);
    // The front state makes the slot ignore further taps, so a matched card stays out of play.
    _state = eState::front;
}

bool CardMinigameSlot::Matched() const {
    // The overlay's active flag is the only record of a match. A slot without an overlay therefore
    // never counts as matched.
    const engine::GameObject* overlay = objSuccess.Get();
    return overlay != nullptr && overlay->ActiveSelf();
}

void CardMinigameSlot::SetReEnable() {
    if (!Matched()) {
        SetReadyState();
    }
}

void CardMinigameSlot::OnClickedSlot() {
    // Taps on a card that is turning or already face up end here and never reach the popup.
    if (_state != eState::back) {
        return;
    }
    if (UIPopupCardMinigame* popup = _uiPopup.Get()) {
        popup->OnClickedSlot(this);
    }
}

void CardMinigameSlot::Flip(bool toFront) {
    // A running flip wins, and a request made meanwhile is dropped, not queued.
    if (_coFlip.IsRunning()) {
        return;
    }
    _coFlip = StartRoutine(CoFlip(toFront));
}

// Moves angle_ evenly from one value to the other over kHalfFlipSeconds. Going from 0 to 90, it
// stands at 45 when half that time has passed. The share is capped at 1, so a long frame can't
// overshoot, and the last line sets the exact end value.
engine::Routine CardMinigameSlot::Rotate(float from, float to) {
    float elapsed = 0.0f;
    angle_ = from;
    while (elapsed < kHalfFlipSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
        angle_ = from + (to - from) * std::min(elapsed / kHalfFlipSeconds, 1.0f);
    }
    angle_ = to;
}

// Turns the card in two halves and swaps the faces at 90 degrees, when it is edge-on and the
// change can't be seen. The second half runs back from 90 to 0, so either face ends upright at
// angle 0.
engine::Routine CardMinigameSlot::CoFlip(bool toFront) {
    _state = eState::flip;
    // Despite its name, shown is the face that is visible before the flip and gets hidden halfway;
    // other is the one that appears.
    const engine::Ref<engine::GameObject>& shown = toFront ? objBack : objFront;
    const engine::Ref<engine::GameObject>& other = toFront ? objFront : objBack;
    co_await Rotate(angle_, 90.0f);
    SetShown(shown, false);
    SetShown(other, true);
    co_await Rotate(90.0f, 0.0f);
    _state = toFront ? eState::front : eState::back;
    // Must be cleared before the popup is told. OnFinishedFlipFront may call Flip(false) on this
    // same slot, and Flip refuses while _coFlip still counts as running.
    _coFlip = {};
    if (toFront) {
        if (UIPopupCardMinigame* popup = _uiPopup.Get()) {
            popup->OnFinishedFlipFront(this);
        }
    }
}

// Hiding the popup mid-flip would leave a card half turned, so the flip is stopped and the card
// laid face down. Matched cards keep their face and overlay for when the popup is shown again.
void CardMinigameSlot::OnDisable() {
    if (_coFlip.IsRunning()) {
        StopRoutine(_coFlip);
    }
    _coFlip = {};
    if (!Matched()) {
        SetReadyState();
    }
}

// ---- popup ----

std::vector<int> UIPopupCardMinigame::Candidates() {
    std::vector<int> ids;
    for (const auto& [id, row] : TableManager::Instance().clientBrandDataDic) {
        if (id != TableManager::LAB_BRAND_ID && id != kExcludedBrand) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Starts a new round from the beginning, unlike ShowAgain, which keeps the cards and the state of
// the current one.
void UIPopupCardMinigame::OpenPopup() {
    Owner()->SetActive(true);
    OnShown();
    if (lbInfo) lbInfo->SetText(Text("card_minigame_reward_1"));
    if (lbBtnPlay) lbBtnPlay->SetText(Text("card_minigame_start"));
    int count = 0;
    TableManager& tables = TableManager::Instance();
    for (const auto& [id, row] : tables.downloadRewardDataDic) {
        // The first row with download_type 0 decides the count and ends the search. If its
        // reward_id is 0 or unknown the count stays 0; if the reward has an item_cnt of 30, the
        // label reads "30".
        if (row.download_type == 0) {
            if (row.reward_id != 0) {
                if (const auto it = tables.rewardDataDic.find(row.reward_id);
                    it != tables.rewardDataDic.end()) {
                    count = it->second.item_cnt;
                }
            }
            break;
        }
    }
    if (lbItemCount) {
        lbItemCount->SetText(Utils::CreateStringBuilderStrFormat("{0}", {count}));
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        if (CardMinigameSlot* slot = slots[i].Get()) {
            slot->Init(this, static_cast<int>(i));
        }
    }
    SetShown(objMsg, false);
    SetShown(objBtnParent, true);
    SetShown(objBtnPlay, true);
    SetShown(objBtnReplay, false);
    _state = eState::Ready;
    _pairCount = 0;
    SetCardData();
}

void UIPopupCardMinigame::ShowAgain() {
    Owner()->SetActive(true);
    OnShown();
}

bool UIPopupCardMinigame::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

void UIPopupCardMinigame::OnShown() {
    SceneLogin* login = LoginScene();
    if (lbGoToLobby) {
        lbGoToLobby->SetText(Text(login != nullptr && login->IsCompleted() ? "txt_intro_start_button"
                                                                           : "common_close"));
    }
    // Drops a half-finished selection. The cards in it were turned back by OnDisable, so keeping
    // them would block the next taps.
    _selectedSlot.clear();
}

// Leaves the player a way on: the lobby button if login has completed, otherwise the button that
// reopens this game.
void UIPopupCardMinigame::OnHidden() {
    SceneLogin* login = LoginScene();
    if (login == nullptr) {
        return;
    }
    if (UILoginProcess* process = login->uiLoginProcess.Get()) {
        if (login->IsCompleted()) {
            process->EnableGoToLobbyBtn();
        } else {
            process->EnableBtnMinigame();
        }
    }
}

// Lays every card face down, then deals random brands in pairs. Resetting comes first because it
// also removes the success overlays of the last round.
void UIPopupCardMinigame::SetCardData() {
    for (auto& ref : slots) {
        if (CardMinigameSlot* slot = ref.Get()) {
            slot->SetReadyState();
        }
    }
    std::vector<int> candidates = Candidates();
    std::vector<int> deal;
    // Draws up to PAIR_MAX different brands, or fewer if the candidates run out. A drawn brand is
    // added twice and then erased so it can't form a second pair: from 3, 5, 9 with at = 1, the
    // deal gains 5, 5 and leaves 3, 9.
    for (int i = 0; i < PAIR_MAX && !candidates.empty(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
        const size_t at = pick(random_);
        deal.push_back(candidates[at]);
        deal.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Shuffles by giving each card a random key and sorting on it. The deal 5, 5, 9, 9 with keys
    // 7, 2, 9, 4 comes out as 5, 9, 5, 9. Equal keys keep their dealt order.
    std::vector<std::pair<std::uint32_t, int>> keyed;
    for (int brand : deal) {
        keyed.emplace_back(static_cast<std::uint32_t>(random_() >> 1), brand);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < slots.size() && i < keyed.size(); ++i) {
        if (CardMinigameSlot* slot = slots[i].Get()) {
            slot->Set(keyed[i].second);
        }
    }
}

// Serves both the play and the replay button, and the state tells them apart. In Ready the cards
// are already dealt; in Finish a new deal and a zero pair count are needed first.
void UIPopupCardMinigame::OnClickedStart() {
    SetShown(objBtnParent, false);
    if (_state == eState::Ready) {
        PlayMsg(false);
    } else if (_state == eState::Finish) {
        _state = eState::Ready;
        _pairCount = 0;
        SetCardData();
        PlayMsg(false);
    }
}

// Shows the start or the clear message. The state is set before the coroutine starts because
// OnFinishedMsg reads it to choose the next step.
void UIPopupCardMinigame::PlayMsg(bool clear) {
    if (clear) {
        _state = eState::Clear;
        if (SceneLogin* login = LoginScene()) {
            login->IsClearedMinigame = true;
        }
        if (lbInfo) lbInfo->SetText(Text("card_minigame_reward_2"));
    } else {
        _state = eState::Start;
    }
    SetShown(texMsgStart, !clear);
    SetShown(texMsgClear, clear);
    SetShown(objMsg, true);
    StartRoutine(CoMsg());
}

engine::Routine UIPopupCardMinigame::CoMsg() {
    co_await engine::WaitForSeconds{kMessageSeconds};
    OnFinishedMsg();
}

void UIPopupCardMinigame::OnFinishedMsg() {
    SetShown(objMsg, false);
    if (_state == eState::Clear) {
        _state = eState::Finish;
        SetShown(objBtnParent, true);
        SetShown(objBtnReplay, true);
        SetShown(objBtnPlay, false);
    } else if (_state == eState::Start) {
        // The start message is followed by the preview of the cards, and play begins only after
        // that.
        StartRoutine(PlayShowcard());
    }
}

// Shows all the cards for kShowCardSeconds, then turns them down at once without a flip. Taps
// count only from the change to Play at the end.
engine::Routine UIPopupCardMinigame::PlayShowcard() {
    _state = eState::ShowCard;
    for (auto& ref : slots) {
        if (CardMinigameSlot* slot = ref.Get()) {
            slot->SetShowCardState();
        }
    }
    co_await engine::WaitForSeconds{kShowCardSeconds};
    for (auto& ref : slots) {
        if (CardMinigameSlot* slot = ref.Get()) {
            slot->SetReadyState();
        }
    }
    _state = eState::Play;
}

void UIPopupCardMinigame::OnClickedSlot(CardMinigameSlot* slot) {
    // At most two cards can be open at once; a third tap is ignored until the pair has been
    // judged.
    if (_state != eState::Play || _selectedSlot.size() >= 2) {
        return;
    }
    for (const auto& chosen : _selectedSlot) {
        if (chosen.Get() == slot) {
            return;
        }
    }
    // Recorded before the flip starts, since OnFinishedFlipFront looks the slot up in this list.
    _selectedSlot.emplace_back(slot);
    slot->Flip(true);
}

void UIPopupCardMinigame::OnFinishedFlipFront(CardMinigameSlot* slot) {
    // Only the second card's flip settles the pair. With A tapped and then B, the end of A's flip
    // finds either one entry or B at the back, and returns; the end of B's flip goes on.
    if (_selectedSlot.size() != 2 || _selectedSlot.back().Get() != slot) {
        return;
    }
    CardMinigameSlot* first = _selectedSlot.front().Get();
    // Emptied before the comparison so the player can open another pair while a mismatched one is
    // still turning back.
    _selectedSlot.clear();
    if (first == nullptr) {
        return;
    }
    if (first->BrandId() != slot->BrandId()) {
        first->Flip(false);
        slot->Flip(false);
        return;
    }
    first->SetSuceess();
    slot->SetSuceess();
    // Counts this pair before comparing, so the match numbered PAIR_MAX ends the round.
    if (++_pairCount >= PAIR_MAX) {
        PlayMsg(true);
    }
}

void UIPopupCardMinigame::GoToMainLobby() {
    SceneLogin* login = LoginScene();
    if (login != nullptr && login->IsCompleted()) {
        login->OnClickGameStart();
        return;
    }
    OnClose();
}

void UIPopupCardMinigame::OnClose() {
    // In these three states a timed coroutine is due to move the round on, so closing is refused
    // until it has reached Play or Finish.
    if (_state == eState::Start || _state == eState::ShowCard || _state == eState::Clear) {
        return;
    }
    Owner()->SetActive(false);
    OnHidden();
}

void UIPopupCardMinigame::OnFinishedAssetDownload() {
    if (lbGoToLobby) {
        lbGoToLobby->SetText(Text("txt_intro_start_button"));
    }
}

// Resets the round and deals again, but leaves the buttons, texts and visibility as they are;
// OpenPopup sets those too.
void UIPopupCardMinigame::InitGame() {
    _state = eState::Ready;
    _pairCount = 0;
    SetCardData();
}

UIPopupCardMinigame* UIPopupCardMinigame::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{660.0f, 1100.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupCardMinigame", parent);
    auto* popup = root->AddComponent<UIPopupCardMinigame>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->lbInfo = kit::Label("lbInfo", window, {0.0f, 480.0f}, {600.0f, 50.0f}, 22);
    popup->lbItemCount = kit::Label("lbItemCount", window, {0.0f, 430.0f}, {200.0f, 40.0f}, 22);
    engine::GameObject* cards = kit::Object("cards", window, {0.0f, 60.0f});
    // Four cards to a row, 150 apart, with rows 170 apart. Card 5 is in column 1 of row 1, at x =
    // -225 + 150 = -75 and y = 240 - 170 = 70.
    for (int i = 0; i < 2 * PAIR_MAX; ++i) {
        const float x = -225.0f + 150.0f * static_cast<float>(i % 4);
        const float y = 240.0f - 170.0f * static_cast<float>(i / 4);
        CustomButton* button =
            kit::Button("card_" + std::to_string(i), cards, {x, y}, {130.0f, 150.0f});
        auto* slot = button->Owner()->AddComponent<CardMinigameSlot>();
        engine::GameObject* front = kit::Object("objFront", button->Owner());
        slot->objFront = front;
        slot->sprBrand = kit::Sprite("sprBrand", front, {}, {110.0f, 110.0f},
                                     engine::Color{1, 1, 1, 1});
        slot->objBack = kit::Sprite("objBack", button->Owner(), {}, {130.0f, 150.0f},
                                    engine::Color{0.4f, 0.3f, 0.5f, 1.0f})
                            ->Owner();
        slot->objSuccess = kit::Sprite("objSuccess", button->Owner(), {}, {130.0f, 150.0f},
                                       engine::Color{1.0f, 0.9f, 0.4f, 0.5f})
                               ->Owner();
        // The tap goes to the slot first, which checks its own state before asking the popup.
        kit::Bind(button, slot, &CardMinigameSlot::OnClickedSlot);
        popup->slots.emplace_back(slot);
    }
    engine::GameObject* buttons = kit::Object("objBtnParent", window, {0.0f, -380.0f});
    popup->objBtnParent = buttons;
    // Play and replay sit at the same spot under objBtnParent, so only one of them should be
    // active at a time. OpenPopup shows play; the end of the clear message swaps in replay.
    CustomButton* play = kit::Button("btnPlay", buttons, {}, {260.0f, 80.0f}, "lbBtnPlay");
    popup->objBtnPlay = play->Owner();
    popup->lbBtnPlay = kit::Caption(play, "lbBtnPlay");
    kit::Bind(play, popup, &UIPopupCardMinigame::OnClickedStart);
    CustomButton* replay = kit::Button("btnReplay", buttons, {}, {260.0f, 80.0f}, "lbReplay");
    kit::Caption(replay, "lbReplay")->SetText("↻");
    popup->objBtnReplay = replay->Owner();
    kit::Bind(replay, popup, &UIPopupCardMinigame::OnClickedStart);
    CustomButton* lobby =
        kit::Button("objGoToLobby", window, {0.0f, -480.0f}, {320.0f, 80.0f}, "lbGoToLobby");
    popup->objGoToLobby = lobby->Owner();
    popup->lbGoToLobby = kit::Caption(lobby, "lbGoToLobby");
    kit::Bind(lobby, popup, &UIPopupCardMinigame::GoToMainLobby);
    engine::GameObject* msg = kit::Object("objMsg", window, {0.0f, 60.0f});
    popup->objMsg = msg;
    popup->texMsgStart = kit::Label("texMsgStart", msg, {}, {400.0f, 80.0f}, 40)->Owner();
    popup->texMsgClear = kit::Label("texMsgClear", msg, {}, {400.0f, 80.0f}, 40)->Owner();
    kit::Finish(root);
    // Built hidden; OpenPopup or ShowAgain activates it.
    root->SetActive(false);
    return popup;
}
