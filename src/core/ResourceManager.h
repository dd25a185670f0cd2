#pragma once
// The one place where the game turns a name into an asset: UI templates of pages, popups and
// widgets, wear and prop templates, character, background and icon textures, effects, cut
// scenes, animations, sound clips and fonts, all built into the app and loaded by path through
// the engine (engine/templates.h, engine/assets.h). The manager owns the folder and naming rule
// of each kind, keeps what it loaded in caches for the whole run, loads the UI fonts once, and
// answers the login flow's asset-package step.
//
// Contract:
// - Every getter returns the asset or empty (a null texture, an empty template, a null object);
//   a missing or refused asset writes its line to the error log and never stops the caller.
// - Caches are filled on demand, never evicted, and emptied only by Clear (the game reset runs
//   it); scene switches keep them. A cached asset is loaded from storage at most once per run.
// - Cache keys carry the asset's kind as well as its name: a popup and a component template of
//   the same name, or an image and an icon of the same file name, are different entries.
// - Templates come back as the template itself: the caller makes the copies that go into the
//   scene. CreateObject_Mannequin and GetMyspacePropCtrl are the exceptions: they return a new
//   copy in the scene, which the scene owns.
// - Fonts are loaded once, by the first LoadDefaultFont, and kept (Clear leaves them): each is a
//   copy of the font's template under the manager's own object, which survives scene switches.
// - Asset packages (one per package kind, core/AssetBundleTypes.h) are fetched from the content
//   host below NetworkManager's asset address and kept under the data folder's AssetBundles/,
//   with a local version file encrypted as every file the client writes. The list of kinds is
//   empty, so with the declared kinds nothing is ever fetched: the check finds nothing to update,
//   downloadFileSize stays 0, and LoadAssetbundle completes at once. The routines below are the
//   mechanism for when kinds exist; the callers run them and wait.
//
// Main thread only.

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <tsl/ordered_map.h>

#include "core/AssetBundleVersionData.h"
#include "core/MonoSingleton.h"
#include "core/UIFont.h"
#include "core/eAssetBundleType.h"
#include "core/eCorvenaCountry.h"
#include "core/eDispatchItem.h"
#include "core/eIconSize.h"
#include "core/eUIType.h"
#include "core/eWealthType.h"
#include "engine/asset_package.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/templates.h"

class UIPropCtrl;

// Ready as soon as it exists: its creation hook runs Init.
class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    // Out of line, so the members' containers are compiled once, not in every user.
    ResourceManager();
    ~ResourceManager() override;

    using TexturePtr = std::shared_ptr<const engine::TextureAsset>;
    using FontPtr = std::shared_ptr<const engine::FontAsset>;

    // The version records of the asset packages (not those of the table groups).
    using VersionData = AssetBundleVersionData;
    using VersionDataWrapper = AssetBundleVersionDataWrapper;
    using BoolCallback = std::function<void(bool)>;

    // ---- Asset-package state read by the login flow and the chapter download page ----
    // The loaded packages by kind.
    tsl::ordered_map<eAssetBundleType, std::shared_ptr<engine::AssetPackage>> dicAssetBundle;
    std::uint64_t downloadFileSize = 0;    // bytes of the packages to download
    std::uint64_t downloadedFileSize = 0;  // bytes received so far
    bool isCatchedError = false;           // a package download of the running list failed
    bool isCompletedLoad = false;          // true once LoadAssetbundle has completed
    // The local and the published version records; none until first read.
    std::optional<VersionDataWrapper> localVersions;
    std::optional<VersionDataWrapper> serverVersions;

    // ---- The UI fonts: a copy of each font template and the dynamic font it prints with ----
    engine::Ref<UIFont> uiFontNotoSans;
    FontPtr fontNotoSans;
    engine::Ref<UIFont> uiFontNotoSerif;
    FontPtr fontNotoSerif;
    engine::Ref<UIFont> uiFontSUITRegular;
    FontPtr fontSUITRegular;
    engine::Ref<UIFont> uiFontSUITMedium;
    FontPtr fontSUITMedium;
    engine::Ref<UIFont> uiFontSUITBold;
    FontPtr fontSUITBold;
    engine::Ref<UIFont> uiFontSUITLight;
    FontPtr fontSUITLight;
    engine::Ref<UIFont> uiFontSUITHeavy;
    FontPtr fontSUITHeavy;
    engine::Ref<UIFont> uiFontSUITThin;
    FontPtr fontSUITThin;
    engine::Ref<UIFont> uiFontSUITSemiBold;
    FontPtr fontSUITSemiBold;
    engine::Ref<UIFont> uiFontSUITExtraBold;
    FontPtr fontSUITExtraBold;
    engine::Ref<UIFont> uiFontSUITExtraLight;
    FontPtr fontSUITExtraLight;

    // ---- Lifecycle ----
    // Writes "ResourceManager Init" to the debug log; nothing else.
    void Init() override;
    // Empties every cache. Fonts and the package state stay.
    void Clear() override;

    // ---- UI templates ----
    // "UI/" + kind + "/" + name, cached by kind and name.
    engine::Template CreateUIObject(eUIType kind, const std::string& name);
    // The same path, not cached.
    engine::Template LoadAssetBundleUIObject(eUIType kind, const std::string& name);

    // ---- Other templates (none cached unless said) ----
    // The country's wear folder + "/" + name. Copies of the template start active.
    engine::Template LoadAssetWearObj(eCorvenaCountry country, const std::string& name);
    // A new copy at the scene root of the wear template; the name "0" means no wear. With
    // caching on, the template is kept by country folder and name.
    engine::GameObject* CreateObject_Mannequin(eCorvenaCountry country, const std::string& name,
                                               bool isCaching);
    // The chapter kind and number play no part in these three.
    engine::Template LoadAssetBundleCharacterObj(int chapterType, int chapterNo,
                                                 const std::string& name);
    engine::Template LoadAssetBundleCutScene(int chapterType, int chapterNo,
                                             const std::string& name);
    engine::Template LoadJourneyMapObj(int chapterType, int chapterNo, const std::string& name);
    engine::Template LoadJourneyMapCommonObj(const std::string& name);
    // `origin` plays no part.
    engine::Template LoadAssetFxObj(const engine::Template& origin, const std::string& name);
    engine::Template LoadAssetBundleAnimation(const std::string& name);
    engine::Template LoadTempleGirlModel(const std::string& name);
    // The mascot grade comes from the club rules (TableManager::clubData) for the club level.
    engine::Template LoadClubMascotModel(int mascotId, int clubLevel);
    engine::Template LoadClubMascotModelMainPage(int mascotId, int clubLevel);
    engine::Template LoadClubMascotModelRankingPage(int mascotId);
    engine::Template LoadAssetBundleIconOther(const std::string& name);
    engine::Template LoadDressroomDecoObj(const std::string& name);
    // A new copy of the prop's template ("Prop/" + its `prop_prefab`, cached) under `parent`
    // (keeping its local placement) or at the scene root, carrying a fresh UIPropCtrl, which is
    // returned. Null for an unknown prop or a missing template. The control is the room's: it is
    // added where the room asks for it, so the resources need not know the room.
    template <class Ctrl = UIPropCtrl>
    Ctrl* GetMyspacePropCtrl(std::int64_t propId, engine::GameObject* parent) {
        engine::GameObject* copy = InstantiateMyspaceProp(propId, parent);
        return copy != nullptr ? copy->AddComponent<Ctrl>() : nullptr;
    }
    // The copy GetMyspacePropCtrl adds its control to; null as there.
    engine::GameObject* InstantiateMyspaceProp(std::int64_t propId, engine::GameObject* parent);
    // The prop's template itself, not cached; empty, with an error line, for an unknown prop.
    engine::Template GetMyspacePropPrefab(std::int64_t propId);
    // The sound clip "Sound/" + name.
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& name);

    // ---- Textures ----
    // "BG/" + name; the empty name and "0" are refused.
    TexturePtr GetBGTexture(const std::string& name, bool isCaching);
    // "Character/popup/" + name with the stage-info switch on, else "Character/standing/" + name.
    TexturePtr GetStoryTexture(const std::string& name, bool isStageInfo, bool isCaching);
    // "Icon_Other/" + name: the texture behind every icon getter below.
    TexturePtr GetOtherIconTexture(const std::string& name, bool isCaching);
    // "Icon_Wear/" + name, always cached, a miss remembered as a miss (logged once).
    TexturePtr GetWearIconTexture(const std::string& name);
    // The wear's UI row's `wear_icon`; empty for an unknown wear.
    TexturePtr GetWearIcon(int wearId);
    // The item's UI row's `large_image` (small), `icon_image` (icon) or `middle_image` (middle).
    TexturePtr GetItemIcon(int itemId, eIconSize size);
    // GetItemIcon, with item 71001 standing for id 0.
    TexturePtr GetNameBox(int itemId, eIconSize size);
    TexturePtr GetWealthIcon(eWealthType type, eIconSize size);
    TexturePtr GetVIPIcon(int level, eIconSize size);
    TexturePtr GetSkillCardImage(int cardId);
    TexturePtr GetTierTexture(int tierId, eIconSize size);
    TexturePtr GetInAppProductIconImage(const std::string& name);
    TexturePtr GetNamecardIcon(const std::string& name);
    // Empty, without a load, for a buff that has no icon.
    TexturePtr GetFriendBonusIcon(int friendBuffId);
    TexturePtr GetCountryIcon(const std::string& name);
    TexturePtr GetClubEmblemIcon(int emblemId, int clubLevel);
    TexturePtr GetClubIconTexure(const std::string& name);
    TexturePtr GetDecoFrameTexure(const std::string& name);
    TexturePtr GetDispatchItemIcon(eDispatchItem type, int id, eIconSize size);
    TexturePtr GetAmbassadorLevelIcon(int ambassadorLevel);
    TexturePtr GetAmbassadorBagdeIcon(int badgeId);
    TexturePtr GetBrandWearIcon(const std::string& name);
    TexturePtr GetChatEmoticon(int emoticonId);
    // "Image/" + name, always cached: the texture behind every image getter below.
    TexturePtr GetImageTexture(const std::string& name);
    TexturePtr GetEtcImageTexture(const std::string& name);
    // "Image/Brand/" + name without a trailing extension; cached under the name as given.
    TexturePtr GetBrandExhibitionProductImg(const std::string& name);
    TexturePtr GetSeasonpassTitle(int seasonPassId);
    TexturePtr GetEventLukcyShopBackground(int eventId);
    TexturePtr GetEventLuckyShopModelImg(const std::string& name);
    TexturePtr GetTheatreImg(int theatreId, eIconSize size);
    // Textures of a personal-room prop's row, always cached by path, misses too. An unknown prop
    // gives empty with an error line.
    TexturePtr GetMyspacePropIcon(std::int64_t propId);
    TexturePtr GetMyspacePropMiddle(std::int64_t propId);
    // "Prop/" + `prop_prefab` + ".png": the extension is part of the name asked for.
    TexturePtr GetMyspacePropImg(std::int64_t propId);

    // ---- Fonts ----
    // Loads the eleven UI fonts; only the first call that finds them loads.
    void LoadDefaultFont();
    // Does nothing: every font is built in.
    void LoadAssetBundleFont();
    // Registers the eleven font templates with the engine (a root carrying a UIFont each), as
    // the app's built-in content. The app calls it once at start, before the intro scene.
    static void RegisterFontTemplates();

    // ---- Asset packages ----
    // The login flow's package-load step: unloads every loaded package with what was loaded from
    // it, then loads each kind but 0 in enum order, one after another, and sets isCompletedLoad.
    // With no kinds it completes in its first step.
    engine::Routine LoadAssetbundle();

    // "ios" when the device is the other phone platform (its system reads "iOS"), "android"
    // everywhere else, this machine included.
    static std::string GetPlatfromUrl();
    // "<data folder>/AssetBundles/<platform>/", ending in "/". Package and version files are
    // joined below it with one more "/", which the file system reads as one separator.
    static std::string GetLocalAssetBundlePath();
    // Reads the local version file into localVersions (creating the local folder first); a
    // missing, empty or unreadable file gives a new record.
    void LoadLocalAssetBundleVersion();
    // Fetches the published version file into serverVersions. The callback gets false on a
    // network or HTTP error (the error text goes to the error log), true otherwise; an empty
    // answer keeps the previous serverVersions, and an answer that is no version record counts
    // as an error.
    engine::Routine DownloadAssetBundleVersion(BoolCallback _onFinished);
    // Resets the byte counts, reads both version records and sets downloadFileSize to the size of
    // every package to update (from the server's size list). The callback gets false when the
    // published versions could not be fetched, true otherwise. With packages to update it comes
    // after the size request's answer, and not at all when the server refuses that request (the
    // common error notice shows instead).
    engine::Routine CheckAssetBundle(BoolCallback _onFinished);
    // Downloads one package into the local folder, reporting progress to the login scene or to
    // the chapter download page, and on success takes its published version into the local
    // record and saves it. The callback gets the outcome.
    engine::Routine DownloadAssetBundle(eAssetBundleType key, BoolCallback _onFinished);
    // Downloads every package of the update list in order, stopping at the first failure; the
    // outcome is isCatchedError.
    engine::Routine DownloadAssetBundle();
    // Loads a downloaded package into dicAssetBundle, replacing (and unloading) one of the same
    // kind, then calls `onFinished` when given. A package that was never downloaded logs and ends
    // without the callback.
    engine::Routine LoadAssetBundle(eAssetBundleType type, std::function<void()> onFinished);
    // The kind of a chapter ("Chapter" + the number, as written); 0 with an error line for a
    // chapter without a package kind.
    static eAssetBundleType GetChapterBundleType(int chapterNum);
    // The update list of the two version records with the chapters after the player's opened
    // chapter left out; a record not read yet counts as one of version 0.0 throughout.
    std::vector<eAssetBundleType> BuildUpdateList() const;

    // The wear folder of a country: "Wear_Kor" for Kor and so on, "Wear_Lab" for every value
    // without a folder of its own.
    static std::string WearFolder(eCorvenaCountry country);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A cache key: the asset's kind (its folder) and its name as the getter passes it.
    struct AssetKey {
        std::string kind;
        std::string name;
        auto operator<=>(const AssetKey&) const = default;
    };

    // How one member of the texture family treats its name and words its miss.
    struct TextureRule {
        std::string_view folder;
        bool refuseZero = true;  // "0" is refused as well as the empty name
        std::string_view missPrefix = "Resoure Load Error. Type:Texture Name:";
        std::string_view missSuffix = {};
    };

    // The shared steps of the cached texture getters: refuse, look up, load, log, cache.
    // `loadName` is the name below the folder to load, `name` the key and the logged name.
    TexturePtr GetCachedTexture(const TextureRule& rule, const std::string& name,
                                const std::string& loadName, bool isCaching);
    // The prop getters' steps: cached by path, misses too.
    TexturePtr GetPathCachedTexture(std::string_view folder, const std::string& name);
    engine::Template LoadTemplate(const std::string& path) const;

    std::map<AssetKey, engine::Template> m_dicCachedSceneObject;
    std::map<AssetKey, TexturePtr> dicCachedTexture;  // null: a remembered miss
    std::map<std::pair<eUIType, std::string>, engine::Template> dicCachedUiObject;
    std::map<std::string, TexturePtr> dicCachedSprite;  // no getter fills it; Clear empties it
};
