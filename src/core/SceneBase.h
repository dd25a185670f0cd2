#pragma once
// The base of the one scene component each scene holds: it records which scene is live, starts
// the scene's own start-up, and is the only way to switch scenes.
//
// Contract:
// - The engine's start notice (the component's first frame) calls Initialize. A derived scene's
//   Initialize sets m_eCurScene to its own type, stores itself as GameManager's currentScene,
//   then does its own work, which includes starting CoInitialize as a routine.
// - SetNextScene (called on the live scene) runs, at once: this scene's Clear, then
//   UIManager::Clear, which empties the page stack; the engine then loads the named scene at the
//   end of the frame, in place of the loaded one. The new scene's Initialize therefore runs with
//   an empty page stack. The managers survive the load; pages, popups and the scene component go
//   with the old scene's objects.
// - A switch to End, or to a scene the engine has no builder for, logs an error and changes
//   nothing: the scene, the page stack and the managers stay as they are.
// - Switching to the live scene's own type loads a fresh copy of it.

#include <string>

#include "core/eSceneType.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/signal.h"

class SceneBase : public engine::Component {
public:
    eSceneType GetCurSceneType() const { return m_eCurScene; }

    virtual void Initialize() {}
    // Called on the scene that is being left.
    virtual void Clear() {}
    // The base's waits one frame and ends.
    virtual engine::Routine CoInitialize();
    // The back key, when the page stack hands it to the live scene; a scene without keys of its
    // own ignores it.
    virtual void OnCalledBackButtonAction() {}

    void SetNextScene(eSceneType type);
    // Leaves this scene for the engine scene of that name (the checks and steps of SetNextScene).
    void SceneLoad(const std::string& sceneName);
    // Switches without a live scene to leave (before the first scene registered, or after it
    // was destroyed): as SetNextScene, without a scene's Clear.
    static void SetNextSceneWithoutScene(eSceneType type);

    // "Intro", "Login", ...: the engine scene of each type; empty for End.
    static std::string SceneName(eSceneType type);

    // Announced before the engine is asked for the next scene, once the scene being left has
    // cleared itself: the page stack empties itself. A function's own static: the page stack
    // connects at the game's start-up.
    static engine::Signal<>& Leaving();

protected:
    void Start() override { Initialize(); }

    // The type of this scene; End until the derived scene sets its own.
    eSceneType m_eCurScene = eSceneType::End;

private:
    // The engine scene's name of `type`; empty, with the error logged, for End.
    static std::string NamedScene(eSceneType type);
    // Checks the name, runs `leaving`'s Clear when there is one, announces Leaving and asks the
    // engine for the scene.
    static void Load(SceneBase* leaving, const std::string& sceneName);
};
