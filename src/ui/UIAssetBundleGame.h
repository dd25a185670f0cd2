#pragma once
// The screen that hosts the cut-scene slide show while asset packages download. No flow starts
// it yet. Template: "UI/Components/UIAssetBundleGame" (BuildTemplate), hidden until StartGame.

#include "ui/UIBase.h"
#include "ui/UIMiniGameCollection.h"

class UIAssetBundleGame : public UIBase {
public:
    engine::Ref<UIMiniGameCollection> miniGame;

    // Shows this screen, starts the cut-scene show and shows the show's object.
    void StartGame();

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};
