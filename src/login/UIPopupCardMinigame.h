#pragma once
// The card-pair mini-game offered while asset packages download: twelve cards, six pairs of brand
// logos, shown face up for two seconds and then turned down; the player turns two at a time.
// Finding all six pairs once marks it cleared, and the login claims the download reward when the
// player enters the lobby. Part of the login scene's layout.
//
// The deal needs six distinct brands of the client brand table besides the lab brand (1001) and
// 8001; with fewer the login does not offer the game at all (HasEnoughBrands).

#include <deque>
#include <random>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UIPopup.h"

class UIPopupCardMinigame;

class CardMinigameSlot : public engine::Component {
public:
    enum class eState { front = 0, back = 1, flip = 2 };
    static constexpr float kHalfFlipSeconds = 0.2f;

    engine::Ref<engine::GameObject> objFront;
    engine::Ref<engine::Sprite> sprBrand;
    engine::Ref<engine::GameObject> objBack;
    engine::Ref<engine::GameObject> objSuccess;

    void Init(UIPopupCardMinigame* popup, int index);
    void Set(int brandId);
    void SetReadyState();
    void SetShowCardState();
    void SetSuceess();
    void SetReEnable();
    void OnClickedSlot();
    // Turns to the face (true) or the back; ignored while a flip runs.
    void Flip(bool toFront);
    int BrandId() const { return _brandId; }
    eState State() const { return _state; }
    bool Matched() const;
    // The angle of the side that shows, about the horizontal axis (0 flat, 90 edge-on).
    float Angle() const { return angle_; }

    void OnDisable() override;

private:
    engine::Routine CoFlip(bool toFront);
    engine::Routine Rotate(float from, float to);
    engine::Ref<UIPopupCardMinigame> _uiPopup;
    int _id = 0;
    int _brandId = 0;
    eState _state = eState::back;
    engine::RoutineHandle _coFlip;
    float angle_ = 0.0f;
};

class UIPopupCardMinigame : public UIPopup {
public:
    enum class eState { Ready = 0, Start = 1, ShowCard = 2, Play = 3, Clear = 4, Finish = 5 };
    static constexpr int PAIR_MAX = 6;
    static constexpr float kShowCardSeconds = 2.0f;
    // The message fade's length; the layout's value.
    static constexpr float kMessageSeconds = 1.0f;

    engine::Ref<engine::Label> lbInfo;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Label> lbBtnPlay;
    engine::Ref<engine::GameObject> objBtnParent;
    engine::Ref<engine::GameObject> objBtnPlay;
    engine::Ref<engine::GameObject> objBtnReplay;
    engine::Ref<engine::GameObject> objGoToLobby;
    engine::Ref<engine::Label> lbGoToLobby;
    engine::Ref<engine::GameObject> objMsg;
    engine::Ref<engine::GameObject> texMsgStart;
    engine::Ref<engine::GameObject> texMsgClear;
    std::vector<engine::Ref<CardMinigameSlot>> slots;

    // The brands a deal may use, in table order.
    static std::vector<int> Candidates();
    static bool HasEnoughBrands() { return Candidates().size() >= PAIR_MAX; }

    // Shows the popup and starts a fresh game.
    void OpenPopup();
    // Shows it again as it was left (the progress panel's button).
    void ShowAgain();
    bool IsShown() const;
    void OnClickedStart();
    void OnClickedSlot(CardMinigameSlot* slot);
    void OnFinishedFlipFront(CardMinigameSlot* slot);
    void OnFinishedMsg();
    engine::Routine PlayShowcard();
    void GoToMainLobby();
    // Refused while the start message, the preview or the clear message plays.
    void OnClose() override;
    void OnFinishedAssetDownload();
    void InitGame();

    eState State() const { return _state; }
    int PairCount() const { return _pairCount; }

    static UIPopupCardMinigame* Create(engine::GameObject* parent);

private:
    void SetCardData();
    void PlayMsg(bool clear);
    engine::Routine CoMsg();
    void OnShown();
    void OnHidden();
    eState _state = eState::Ready;
    int _pairCount = 0;
    std::deque<engine::Ref<CardMinigameSlot>> _selectedSlot;
    std::mt19937 random_{std::random_device{}()};
};
