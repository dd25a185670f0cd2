#pragma once
// The main lobby scene: where the login ends. It prepares what every lobby visit needs (wear
// and set validity, today's lucky-day buffs, the re-armed notice steps, the lobby's day key,
// hearts, the event bus and the tutorial triggers, the maintenance poll) and hands over to the
// tutorial manager's start-up check, which opens the main lobby page. A cover hides the scene
// until the lobby page or the tutorial takes over.
//
// The scene "MainLobby" (Register); its page and popups are in the game's template list.

#include "core/SceneBase.h"
#include "engine/object.h"
#include "ui/ICoveredScene.h"

class SceneMainLobby : public SceneBase, public ICoveredScene {
public:
    // The cover over the whole scene; shown by Initialize, hidden by SetActiveCover(false).
    engine::Ref<engine::GameObject> objCover;

    void Initialize() override;
    // Runs the tutorial manager's start-up check to its end.
    engine::Routine CoInitialize() override;
    void SetActiveCover(bool active) override;

    static void Register();
};
