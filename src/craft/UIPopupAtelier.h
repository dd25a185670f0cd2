#pragma once
// The atelier (eUIPopup UIPopupAtelier): the menu of the six crafting contents, each drawn
// unlocked or locked, with a red dot on the workshop while a slot has finished. A button moves
// to its content through the navigation hub, which runs the content's gate.
//
// ContentsOpen plays one content's unlock (2 s, back key and touches off) and then tells the
// server; the content is drawn and kept open only once the server has answered (kept also when
// the menu has closed by then), and an error shows its popup and leaves it locked.

#include <array>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "player/eLimitedContents.h"
#include "ui/UIPopup.h"

class UIPopupAtelier : public UIPopup {
public:
    struct Content {
        engine::Ref<engine::Label> label;
        engine::Ref<engine::GameObject> active;
        engine::Ref<engine::GameObject> inactive;
    };

    eLimitedContents curOpenedContent = eLimitedContents::DesignCraft;
    engine::Ref<engine::GameObject> objOpenAnimation;
    engine::Ref<engine::Label> DesignCraft, SoulCraft, RefromCraft, UpcycleCraft, JangAtelierCraft,
        SecretLabCraft;
    engine::Ref<engine::GameObject> objDesignActive, objDesignInactive, objSoulAcitve,
        objSoulInactive, objReformActive, objReformInactive, objUpcycleActive, objUpcycleInactive,
        objJangActive, objJangInactive, objSecretLabActive, objSecretLabInactive;
    engine::Ref<engine::GameObject> objJangNewMark;

    // The six contents' widgets in the menu's order: design craft, soul realisation, reform,
    // upcycle, workshop, secret lab.
    std::array<Content, 6> Contents() const;

    void OnAwake() override;
    void OnClickMakeDesignPageOpen();
    void OnClickMakeSoulPageOpen();
    void OnClickReformPageOpen();
    void OnClickUpcyclePageOpen();
    void OnClickJangAtelierPageOpen();
    void OnClickSecretLab();
    void ContentsOpen(eLimitedContents content);
    void OnFinishedOpenAnimation();
    // The unlock request's answer, [the body sent]: the content it names is open on the server.
    static void OpenContent(const ParameterArray& param);
    // Whether the popup is playing an unlock.
    bool IsOpening() const { return opening_; }

    static int IndexOf(eLimitedContents content);

private:
    void DrawLooks(size_t index, bool unlocked);
    engine::Routine WaitForOpenEffect();
    bool opening_ = false;
};
