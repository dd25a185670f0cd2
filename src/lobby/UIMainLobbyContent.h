#pragma once
// A stand-alone content button for UI templates: a plain component, not a menu entry of the
// lobby's map. Shows its content's name, a red dot, the locked look and the unlock animation,
// and reports its click with its content.

#include <functional>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"

class UIMainLobbyContent : public engine::Component {
public:
    // The content a button stands for; the values 10 to 13 and 15 are bottom icons.
    enum class eContent {
        InappShop = 0,
        LuckyShop = 1,
        StyleArena = 2,
        AmbassadorTopRank = 3,
        FashionWeek = 4,
        Shop = 5,
        Workshop = 6,
        Diary = 7,
        Club = 8,
        Journey = 9,
        Dressroom = 10,
        Closet = 11,
        Collection = 12,
        Friends = 13,
        Ambassador = 14,
        Chat = 15,
        Training = 16,
        Theatre = 17,
        MySpaceInterior = 18,
    };

    eContent content = eContent::InappShop;
    engine::Ref<engine::GameObject> newNotice;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::GameObject> objLimited;
    engine::Ref<engine::Label> lbLimitedName;
    engine::Ref<engine::GameObject> objLockIcon;
    engine::Ref<engine::GameObject> objOpenAnimation;

    static constexpr float kOpenAnimationSeconds = 2.0f;

    void Awake() override;
    void Init(std::function<void(eContent)> onClickedFunc);
    bool IsBottomIcon() const;
    void SetNewNotice(bool enable);
    void SetLimitedContent(bool isLimited);
    // Only while the locked look shows: the unlock, then the lobby's OnOpenAnimationEnd.
    void PlayOpenAnimation();
    void OnClicked();

    // The text key of a content's name; empty for those without one.
    static const char* NameKey(eContent value);

private:
    engine::Routine CoPlayOpenAnimation();
    std::function<void(eContent)> _onClickedFunc;
};
