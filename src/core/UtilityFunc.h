#pragma once
// The self-creating utility object of the scene: child lookup, hierarchy and effect-pool
// operations, a list of spawned names, and its time and money texts (static, they need no
// instance).
//
// Inst: the cached instance while alive; else any live UtilityFunc in the scene; else a new scene
// object "UtilityFunc" carrying one. It is not kept across scene loads, so a scene switch leads to
// a fresh one on the next use. When it is created it finds the scene objects "EffectPool" and
// "EtcPool".
//
// The hierarchy operations walk the given root's hierarchy depth first, the root itself and
// hidden objects included.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/templates.h"

class UtilityFunc : public engine::Component {
public:
    engine::Ref<engine::GameObject> effectPool;
    engine::Ref<engine::GameObject> etcPool;
    std::vector<std::string> spawnList;

    static UtilityFunc& Inst();

    // The first object, depth first from the root (this object when none is given), whose name
    // equals `name`; with `contained`, whose name contains it. Null when none matches.
    engine::GameObject* GetChildObj(const std::string& name, engine::GameObject* root = nullptr);
    static engine::GameObject* GetChildObj(engine::GameObject* root, const std::string& name,
                                           bool contained);

    // Detaches and destroys every object whose name differs from `name` (the root's own name
    // keeps the root).
    static void DestroyAllChild(const std::string& name, engine::GameObject* root);
    // Hides every object whose name differs from `name`.
    static void DeActivateChildren(const std::string& name, engine::GameObject* root);
    // Shows every object.
    static void ActivateAll(engine::GameObject* root);
    // Without a name, the root alone is parked when it carries an AutoRestorePoolObject and
    // destroyed otherwise; with a name, every object whose name differs from it is.
    static void RestorePoolObject(const std::string& name, engine::GameObject* root);

    // The remainder with the sign of the number; a unit of 0 gives the number.
    static int CalcRemainder(int number, int unit);
    // The text unchanged.
    static std::string getEucKrString(const std::string& text) { return text; }
    // The sprite atlas at the path, or null.
    static std::shared_ptr<const engine::AtlasAsset> getAtlas(const std::string& path);

    // Appends the name and returns true, or returns false when it is listed already.
    bool AddSpawnList(const std::string& name);
    bool IsExistSpawnList(const std::string& name) const;
    void ClearSpawnList() { spawnList.clear(); }

    // Gives the player a new override in which the clip named `clipName` is replaced by `clip`
    // (engine/animator.h: overrides stay keyed by the clip's first name). Nothing without a player.
    static void ChangeAnimatorClip(engine::Animator* animator, const std::string& clipName,
                                   const engine::AnimationClip& clip);
    // Every renderer in the object's hierarchy (hidden ones included) whose first material has a
    // shader gets the registry's shader of that name, when there is one: a shader registered again
    // under its name reaches the materials built with the earlier one.
    static void _refresh_shader(engine::GameObject* object);

    // A hidden copy of the effect from the effect pool (its physics body removed), shown, or else
    // the object passed in, or else a new copy of the template at the scene root named like the
    // template; the object handed out gets an AutoRestorePoolObject when it has none.
    engine::GameObject* GetEffectPoolObject(const engine::Template& effect,
                                            engine::GameObject*& object);
    // The same over the etc pool, without the AutoRestorePoolObject; a new copy keeps the name
    // its builder gave it.
    engine::GameObject* GetEtcPoolObject(const engine::Template& effect,
                                         engine::GameObject*& object);

    // A path in the device's documents area: on this platform the data folder's parent joined
    // with "/Texts/" and the file name.
    static std::string pathForDocumentsFile(const std::string& fileName);

    void Awake() override;

    // The largest non-zero unit of `seconds`, computed in single precision: days
    // ("common_schedule4"), hours ("common_schedule5"), minutes ("common_schedule6") or seconds
    // ("common_schedule7"); "00:00:00:00" when none is at least 1. Exactly one day shows 1 day.
    static std::string ConvertToTimeDDHHMMSS(float seconds);
    // The same texts in double precision.
    static std::string ConvertToTimeDDHHMMSS(double seconds);
    // What ConvertToTimeDDHHMMSS(seconds) says, as one number: it changes exactly when that
    // text's unit or count does, so a countdown can keep its text until then without making it
    // again every second.
    static std::int64_t ConvertToTimeDDHHMMSSStep(float seconds);
    static std::int64_t ConvertToTimeDDHHMMSSStep(double seconds);
    // "hh:mm:ss" of whole hours, minutes and seconds; "00:00:00" for zero or less.
    static std::string ConvertToTime(float seconds);
    // Digits grouped by three with ",", "-" kept: -1234567 → "-1,234,567".
    static std::string maskMoney(std::int64_t money);

private:
    engine::GameObject* TakeFromPool(engine::GameObject* pool, const engine::Template& effect,
                                     engine::GameObject*& object, bool autoRestore);

    static inline engine::Ref<UtilityFunc> UtilityInst;
};
