#pragma once
// The main lobby scene: where the login ends. It registers itself as the live scene; the lobby's
// own start (day key, hearts, tutorials, the maintenance poll and the lobby page) is built with
// the lobby's work.
//
// Template: the scene "MainLobby" (Register).

#include "core/SceneBase.h"

class SceneMainLobby : public SceneBase {
public:
    void Initialize() override;

    static void Register();
};
