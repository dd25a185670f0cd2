#pragma once
// The one overlay through which tutorial steps talk to the player: a touch block over the whole
// interface, a pointer that marks the one control to touch and takes that touch, highlight frames
// around controls, a message box with a portrait, the block shown while a cut scene plays, and a
// skip control that no step shows.
//
// Touch order: the overlay draws on its own panel above every layer of the UI root; the pointer
// draws on a panel of its own above that, parented to its target so that it follows the target
// and goes with its page. While the touch block is up only the pointer takes taps (input by path,
// as the runner taps, is hit-tested the same way). The tutorial manager creates the overlay from
// the template "TutorialGuideObj" of the components kind and shows or hides it.

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

class TutorialGuideObj : public engine::Component {
public:
    // Where the message box stands: the side of the screen the overlay's first child anchors to.
    enum class eAnchorSide { Top, Center, Bottom };

    static constexpr const char* kTemplate = "UI/Components/TutorialGuideObj";
    static constexpr int kPanelOrder = 11000;
    static constexpr int kPointerOrder = 12000;

    engine::Ref<engine::GameObject> block;
    engine::Ref<engine::GameObject> touchBlock;
    engine::Ref<engine::GameObject> skip;
    engine::Ref<engine::GameObject> messageBox;
    engine::Ref<engine::Texture> characterImg;
    engine::Ref<engine::Label> messageText;
    // Copied for each pointer and each highlight. The pointer's copy carries a widget, a button
    // (its touch) and a touch listener (its long press).
    engine::Template pointingEffectPrefab;
    engine::Template hightlightEffectPrefab;
    // The anchor object (the overlay's first child) and its side.
    engine::Ref<engine::GameObject> anchor;
    eAnchorSide anchorSide = eAnchorSide::Center;

    engine::Ref<engine::GameObject> pointingPanel;
    std::vector<engine::Ref<engine::GameObject>> highlightObjList;

    void Awake() override;

    void SetBlock(bool set);
    void ActiveTouchBlock();
    void InactiveTouchBlock();
    // position 1 top, 2 centre, 3 bottom; any other keeps the box where it is.
    void SetMessageBox(int position, const std::string& characterName, const std::string& text,
                       bool isAdvice);
    void InactiveMessageBox();
    // Puts the pointer on the target's rectangle; returns the pointer panel's object.
    engine::GameObject* SetPointingEffect(engine::Widget& target, std::function<void()> onClick,
                                          std::function<void()> onLongClick,
                                          int longClickDetectMs);
    void DestroyPointingEffectObj();
    void SetHighlight(engine::Widget& target);
    void DestroyAllHighlightObj();
    void Skip();

    // The anchor's side applied to its object: top and bottom at the reference screen's edges.
    void SetAnchorSide(eAnchorSide side);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};
