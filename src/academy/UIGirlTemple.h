#pragma once
// The temple girls: the list page (eUIPage 17), one slot per girl in table order, centred on the
// girl the caller names by index; the detail page (eUIPage 18) with her likeability, force,
// speech and profile; and the tower page (eUIPage 19), which nothing opens.
//
// A girl's index is her place in table order (ids 1, 2, 3, ... in that order, so callers that
// know only an id pass id - 1). The detail page reads her state from DataManager; a girl without
// a record shows level 0 and an empty bar rather than stopping the page.
//
// Templates: "UI/Page/UIGirlTemple", "UI/Page/UIGirlTempleCharacter", "UI/Page/UIGirlTempleTower",
// "UI/Components/GirlTempleSelectSlot" (GrowthTemplates).

#include <random>
#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"

class UIGirlTemple : public UIPage {
public:
    static constexpr float kGirlWidth = 600.0f;

    engine::Ref<engine::Label> titlelabel;
    // The slot template each girl's slot is made from.
    std::string girlslot = "UI/Components/GirlTempleSelectSlot";
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::Panel> uiPanel;
    // The panel's glide: its target x, moved towards each frame while enabled.
    struct SpringPanel {
        float target = 0.0f;
        bool enabled = false;
    } springPanel;
    int horiCnt = 0;
    int horiIndex = 0;
    int selectGirlNum = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Update() override;
    // right 1: the next girl; any other value the previous.
    void OnClickArrow(int right);
    void OnClickPrev() { OnClickArrow(0); }
    void OnClickNext() { OnClickArrow(1); }
    // One line of a girl's idle speech: line 1 when `isDefault`, else a random one of four.
    static std::string GetGirlSpeechMsg(int girlId, bool isDefault);
    static std::mt19937& Random();
};

class GirlTempleSelectSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> goLock, GirlTemple_Girl_pivot, newMark;
    engine::Ref<engine::Sprite> Guardian;
    engine::Ref<engine::Label> namelabel, lbSpeech;
    const TableManager::GirlTempleClientData* m_girltempleData = nullptr;
    int IndexProperty = 0;

    void Init(const TableManager::GirlTempleClientData* data, int index);
    void onClickOpen();
    void RequestUnNewMarkCallBack();

private:
    void Open();
};

// A girl's likeability gauge; only shows both bars once made.
class LikeAbilityGuage : public UIBase {
public:
    engine::Ref<engine::Label> LikeLevel;
    engine::Ref<engine::Slider> GuageBar, GuageBar_move;
    void OnAwake() override;
};

class UIGirlTempleCharacter : public UIPage {
public:
    static constexpr int PROFILE_MAX = 6;

    engine::Ref<engine::Label> lbTitle, charactername, characterdesc, Favorability_tag, Favorabilityval,
        Favorabilitylevel, skilltag, skillname, skilldesc, buttontag_sendgift, lbSpeech, lbProfile;
    engine::Ref<engine::Slider> likeslider;
    engine::Ref<engine::Texture> skiltexture;
    engine::Ref<engine::GameObject> trCharacterPivot;
    // The typewriter of the speech: how many characters show, advanced each frame.
    struct TypeWriter {
        std::string full;
        float shown = 0.0f;
    } efxSpeech;
    const TableManager::GirlTempleClientData* currentData = nullptr;
    int girllevel = 0;
    int levelMax = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Update() override;
    void SetCharacterData();
    void PlaySpeech(bool isDefault);
    void OnClickLikeRewardInfo();
    void OnClickSkillInfo();
    void OnClickSendGiftBtn();
    void OnClickedSpeech();
    void OnClosedPopupGift();

    // The profile-unlock flag of a girl, in the settings store.
    static bool HasUnlockedProfileData(int girlId);
    static void RemoveUnlockedProfileData(int girlId);
    static void SaveUnlockedProfileData(int girlId, int prevLevel, int currLevel);

private:
    void ShowProfileToast();
};

class UIGirlTempleTower : public UIPage {};
class GirlTempleTowerFloor : public engine::Component {};

// The model of a girl's pet under `pivot`, named "CharacterModel", replacing the one before.
void PlaceGirlModel(engine::GameObject* pivot, const TableManager::GirlTempleClientData& girl);
