/*
 * Turns asset names and row ids into engine lookups by building a folder path, asking the engine
 * for it and, for many kinds, remembering the answer. Templates go through LoadTemplate. Most
 * texture getters only compose a name and end in GetCachedTexture, while wear icons and prop
 * pictures take routes of their own that remember misses as well. Ids are first resolved through
 * ContentRows, which supplies the names or the grade that goes into the path. The texture getters
 * share one map and the wear and prop copies share another, kept apart by the folder in the key.
 * Fonts stand outside the caches: RegisterFontTemplates has to run before LoadDefaultFont, which
 * looks up the names it registered.
 */
#include "core/ResourceManager.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "core/ContentRows.h"
#include "engine/log.h"

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

namespace {

constexpr std::string_view kTag = "ResourceManager";

// Gives the enumerator's own spelling, or its number when the value has no described enumerator:
// enum_to_string then returns the nullptr passed as its default. A value 42 without a name becomes
// "42", so a path or log line can be built from any value.
template <class E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name != nullptr ? std::string(name) : std::to_string(static_cast<int>(value));
}

// The enumerator's spelling becomes a folder below "UI/", so renaming an eUIType value changes the
// path of every template of that kind.
std::string UITypeName(eUIType kind) {
    return EnumName(kind);
}
// Used as the last part of many texture names, so the spelling of eIconSize values has to match
// the asset names.
std::string SizeName(eIconSize size) {
    return EnumName(size);
}

// The eleven font pairs, in loading order, with the manager's fields that keep each.
struct FontEntry {
    // The path under which the template is registered and later looked up; the part after the "/"
    // also names the created object.
    std::string_view templateName;
    // The path handed to LoadFont. It equals the template name for the SUIT fonts but not for the
    // two Noto ones, which end in "-M" there and "-Medium" here.
    std::string_view fontName;
    // Pointers to members, not to objects: the table is static and knows no manager, so
    // LoadDefaultFont applies them to its own instance with this->*.
    engine::Ref<UIFont> ResourceManager::*uiFont;
    ResourceManager::FontPtr ResourceManager::*font;
};

// One table drives both registration and loading, so the two cannot disagree on a name. The size
// 11 has to follow the number of rows: a row too many does not compile, but a row too few does,
// and leaves an entry with empty names and null member pointers.
const std::array<FontEntry, 11>& DefaultFonts() {
    using RM = ResourceManager;
    // Built on the first call and kept, so the returned reference stays valid for the callers'
    // loops.
    static const std::array<FontEntry, 11> fonts = {{
        {"Font/NotoSansCJKkr-M", "Font/NotoSansCJKkr-Medium", &RM::uiFontNotoSans,
         &RM::fontNotoSans},
        {"Font/NotoSerifCJKkr-M", "Font/NotoSerifCJKkr-Medium", &RM::uiFontNotoSerif,
         &RM::fontNotoSerif},
        {"Font/SUIT-Regular", "Font/SUIT-Regular", &RM::uiFontSUITRegular, &RM::fontSUITRegular},
        {"Font/SUIT-Medium", "Font/SUIT-Medium", &RM::uiFontSUITMedium, &RM::fontSUITMedium},
        {"Font/SUIT-Bold", "Font/SUIT-Bold", &RM::uiFontSUITBold, &RM::fontSUITBold},
        {"Font/SUIT-Light", "Font/SUIT-Light", &RM::uiFontSUITLight, &RM::fontSUITLight},
        {"Font/SUIT-Heavy", "Font/SUIT-Heavy", &RM::uiFontSUITHeavy, &RM::fontSUITHeavy},
        {"Font/SUIT-Thin", "Font/SUIT-Thin", &RM::uiFontSUITThin, &RM::fontSUITThin},
        {"Font/SUIT-SemiBold", "Font/SUIT-SemiBold", &RM::uiFontSUITSemiBold,
         &RM::fontSUITSemiBold},
        {"Font/SUIT-ExtraBold", "Font/SUIT-ExtraBold", &RM::uiFontSUITExtraBold,
         &RM::fontSUITExtraBold},
        {"Font/SUIT-ExtraLight", "Font/SUIT-ExtraLight", &RM::uiFontSUITExtraLight,
         &RM::fontSUITExtraLight},
    }};
    return fonts;
}

// Copies of a wear template start active, whatever state the template's own root is in.
engine::Template WithActiveCopies(engine::Template found) {
    std::string name = found.Name();
    // The new template wraps the old one: the lambda holds its own copy of `found`, makes the
    // object through it and then switches the object on. The wrapper keeps the original name and
    // passes a null copy through unchanged.
    return engine::Template(std::move(name), [found](engine::GameObject* parent) {
        engine::GameObject* copy = found.Instantiate(parent);
        if (copy != nullptr) {
            copy->SetActive(true);
        }
        return copy;
    });
}

// The name without a trailing extension: the last "." followed by one or more letters, digits
// or underscores up to the end.
std::string WithoutExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) {
        return name;
    }
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        const char c = name[i];
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) {
            return name;
        }
    }
    return name.substr(0, dot);
}

// At least four digits, zero-padded after the sign.
std::string FourDigits(int id) {
    // Widened before abs, because the smallest int has no positive counterpart in int and the
    // result would overflow.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(id)));
    const std::string padded =
        digits.size() < 4 ? std::string(4 - digits.size(), '0') + digits : digits;
    return id < 0 ? "-" + padded : padded;
}

// Empty for an unknown prop. Every prop method tests this before it dereferences the name fields
// of the row.
std::optional<ContentRows::PropNames> FindProp(std::int64_t propId) {
    return ContentRows::Get().Prop(propId);
}

// Shared by the prop methods that report an unknown id; InstantiateMyspaceProp returns null
// without this line.
void LogUnknownProp(std::int64_t propId) {
    engine::Log::Error(kTag, "Resoure Load Error. Prop id:" + std::to_string(propId));
}

}  // namespace

// The base class runs first, then Init, so the instance goes through its set-up as part of its
// creation.
void ResourceManager::Awake() {
    MonoSingleton::Awake();
    Init();
}

void ResourceManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}

void ResourceManager::Init() {
    MonoSingleton::Init();
    engine::Log::Debug(kTag, "ResourceManager Init");
}

// Drops only the manager's own references: a texture still held elsewhere through its shared
// pointer lives on, and the next request for it loads again. The remembered misses go too, so an
// icon that was missing is tried once more. As the font fields are left alone, a later
// LoadDefaultFont still returns at its guard.
void ResourceManager::Clear() {
    MonoSingleton::Clear();
    m_dicCachedSceneObject.clear();
    dicCachedTexture.clear();
    dicCachedUiObject.clear();
    dicCachedSprite.clear();
}

// The single way to the engine's template registry for this class. The result may be empty, so
// callers that cache or log test it first.
engine::Template ResourceManager::LoadTemplate(const std::string& path) const {
    return engine::Templates::Get(path);
}

// ---- UI templates ----

engine::Template ResourceManager::CreateUIObject(eUIType kind, const std::string& name) {
    if (name.empty()) {
        engine::Log::Error(kTag, "UI Object create Error. Name:" + name);
        return {};
    }
    // The kind is part of the key because the same name may exist below several kind folders.
    const auto key = std::make_pair(kind, name);
    if (const auto it = dicCachedUiObject.find(key); it != dicCachedUiObject.end()) {
        return it->second;
    }
    engine::Template found = LoadTemplate("UI/" + UITypeName(kind) + "/" + name);
    if (!found) {
        engine::Log::Error(kTag, "Resoure Load Error. Path:" + name);
        return {};
    }
    dicCachedUiObject.emplace(key, found);
    return found;
}

// Unlike CreateUIObject it neither refuses an empty name nor logs a miss; the caller gets whatever
// the registry answers.
engine::Template ResourceManager::LoadAssetBundleUIObject(eUIType kind, const std::string& name) {
    return LoadTemplate("UI/" + UITypeName(kind) + "/" + name);
}

// ---- Other templates ----

std::string ResourceManager::WearFolder(eCorvenaCountry country) {
    switch (country) {
        case eCorvenaCountry::Kor:
            return "Wear_Kor";
        case eCorvenaCountry::Tha:
            return "Wear_Tha";
        case eCorvenaCountry::Ukr:
            return "Wear_Ukr";
        case eCorvenaCountry::Chn:
            return "Wear_Chn";
        case eCorvenaCountry::Hun:
            return "Wear_Hun";
        case eCorvenaCountry::Usa:
            return "Wear_Usa";
        case eCorvenaCountry::Mem:
            return "Wear_Mem";
        default:
            return "Wear_Lab";
    }
}

// A miss is reported with the full path and returned before the wrapping, since WithActiveCopies
// would otherwise turn an empty template into one that looks present.
engine::Template ResourceManager::LoadAssetWearObj(eCorvenaCountry country,
                                                   const std::string& name) {
    const std::string path = WearFolder(country) + "/" + name;
    engine::Template found = LoadTemplate(path);
    if (!found) {
        engine::Log::Error(kTag, "wear prefab not found :" + path);
        return {};
    }
    return WithActiveCopies(std::move(found));
}

// Two names give null without a lookup: the empty one is logged as an error, while "0" is an
// ordinary "nothing worn" and stays silent. For the rest the template comes from the cache or
// LoadAssetWearObj, and a fresh copy is made on every call.
engine::GameObject* ResourceManager::CreateObject_Mannequin(eCorvenaCountry country,
                                                            const std::string& name,
                                                            bool isCaching) {
    if (name.empty()) {
        engine::Log::Error(kTag,
                           "Object create Error. Type:" + EnumName(country) + " Path:" + name);
        return nullptr;
    }
    if (name == "0") {
        return nullptr;
    }
    // Wear names are keyed with their country folder: two countries may use the same name.
    const AssetKey key{WearFolder(country), name};
    engine::Template wear;
    // With isCaching off the map is neither read nor written, even when it already holds this
    // wear.
    if (const auto it = m_dicCachedSceneObject.find(key);
        isCaching && it != m_dicCachedSceneObject.end()) {
        wear = it->second;
    } else {
        wear = LoadAssetWearObj(country, name);
    }
    if (!wear) {
        engine::Log::Debug(
            kTag, "Resoure Load Error. Country:" + EnumName(country) + " PrefName:" + name);
        return nullptr;
    }
    engine::GameObject* copy = wear.Instantiate(nullptr);
    // The template is kept only once a copy has really been made from it. What is stored is the
    // wrapped template from LoadAssetWearObj, so copies made from the cache start active as well.
    if (isCaching && copy != nullptr && !m_dicCachedSceneObject.contains(key)) {
        m_dicCachedSceneObject.emplace(key, wear);
    }
    return copy;
}

engine::Template ResourceManager::LoadAssetBundleCharacterObj(int /*chapterType*/,
                                                              int /*chapterNo*/,
                                                              const std::string& name) {
    return LoadTemplate("Character/standing/" + name);
}

engine::Template ResourceManager::LoadAssetBundleCutScene(int /*chapterType*/, int /*chapterNo*/,
                                                          const std::string& name) {
    return LoadTemplate("CutScene/" + name);
}

engine::Template ResourceManager::LoadJourneyMapObj(int /*chapterType*/, int /*chapterNo*/,
                                                    const std::string& name) {
    return LoadTemplate("JourneyMap/" + name);
}

// An empty name is answered here, because otherwise the bare folder path "JourneyMap/" would be
// looked up.
engine::Template ResourceManager::LoadJourneyMapCommonObj(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    return LoadTemplate("JourneyMap/" + name);
}

// An empty name means no effect and returns an empty template without a log line.
engine::Template ResourceManager::LoadAssetFxObj(const engine::Template& /*origin*/,
                                                 const std::string& name) {
    if (name.empty()) {
        return {};
    }
    return LoadTemplate("Fx/" + name);
}

engine::Template ResourceManager::LoadAssetBundleAnimation(const std::string& name) {
    return LoadTemplate("Animation/" + name);
}

engine::Template ResourceManager::LoadTempleGirlModel(const std::string& name) {
    return LoadTemplate("Animation/girltemple_pet/" + name);
}

// The path carries the grade that the level maps to, not the level itself: mascot 3 at a level of
// grade 2 gives "Animation/club/club_mascot_3_2".
engine::Template ResourceManager::LoadClubMascotModel(int mascotId, int clubLevel) {
    const int grade = ContentRows::Get().MascotGrade(clubLevel);
    return LoadTemplate("Animation/club/club_mascot_" + std::to_string(mascotId) + "_" +
                        std::to_string(grade));
}

// Same grade rule as LoadClubMascotModel with another name prefix, so both pages show the same
// grade for the same level.
engine::Template ResourceManager::LoadClubMascotModelMainPage(int mascotId, int clubLevel) {
    const int grade = ContentRows::Get().MascotGrade(clubLevel);
    return LoadTemplate("Animation/club/club_lobby_mascot_" + std::to_string(mascotId) + "_" +
                        std::to_string(grade));
}

engine::Template ResourceManager::LoadClubMascotModelRankingPage(int mascotId) {
    return LoadTemplate("Animation/club/clubranking_pet_" + std::to_string(mascotId));
}

engine::Template ResourceManager::LoadAssetBundleIconOther(const std::string& name) {
    return LoadTemplate("Icon_Other/" + name);
}

engine::Template ResourceManager::LoadDressroomDecoObj(const std::string& name) {
    return LoadTemplate("Icon_Other/Icon_Deco/" + name);
}

// Works for GetMyspacePropCtrl, which adds the control to the copy returned here. The template is
// looked up by prefab name, so two prop ids with the same prefab share one cache entry.
engine::GameObject* ResourceManager::InstantiateMyspaceProp(std::int64_t propId,
                                                         engine::GameObject* parent) {
    const std::optional<ContentRows::PropNames> prop = FindProp(propId);
    if (!prop) {
        return nullptr;
    }
    // "Prop" keeps these entries apart from the wear entries in the same map, whose kinds begin
    // with "Wear_".
    const AssetKey key{"Prop", *prop->prefab};
    engine::Template found;
    if (const auto it = m_dicCachedSceneObject.find(key); it != m_dicCachedSceneObject.end()) {
        found = it->second;
    } else {
        found = LoadTemplate("Prop/" + *prop->prefab);
        // Only a template that was found is stored, so a missing one is looked up again next time.
        if (found) {
            m_dicCachedSceneObject.emplace(key, found);
        }
    }
    return found.Instantiate(parent);
}

engine::Template ResourceManager::GetMyspacePropPrefab(std::int64_t propId) {
    const std::optional<ContentRows::PropNames> prop = FindProp(propId);
    if (!prop) {
        LogUnknownProp(propId);
        return {};
    }
    // Templates are registered by name alone: the engine has no file suffix to add.
    return LoadTemplate("Prop/" + *prop->prefab);
}

std::shared_ptr<const engine::AudioClip> ResourceManager::LoadAudioClip(const std::string& name) {
    return engine::Assets::LoadSound("Sound/" + name);
}

// ---- Textures ----

ResourceManager::TexturePtr ResourceManager::GetCachedTexture(const TextureRule& rule,
                                                              const std::string& name,
                                                              const std::string& loadName,
                                                              bool isCaching) {
    // The empty name is refused under every rule, "0" only where the rule says so. Several getters
    // rely on this by passing an empty name for an unknown id, which then costs an error line but
    // no load.
    if (name.empty() || (rule.refuseZero && name == "0")) {
        engine::Log::Error(kTag, "Texture Name is null");
        return nullptr;
    }
    // Keyed by the name as given, not by loadName. Where the two differ, as with brand images,
    // "a.png" and "a" are two entries for the same file.
    const AssetKey key{std::string(rule.folder), name};
    if (isCaching) {
        if (const auto it = dicCachedTexture.find(key); it != dicCachedTexture.end()) {
            return it->second;
        }
    }
    TexturePtr texture = engine::Assets::LoadTexture(std::string(rule.folder) + "/" + loadName);
    if (!texture) {
        engine::Log::Error(kTag,
                           std::string(rule.missPrefix) + name + std::string(rule.missSuffix));
        return nullptr;
    }
    if (isCaching) {
        dicCachedTexture.emplace(key, texture);
    }
    return texture;
}

// Differs from GetCachedTexture in three ways: no name is refused, a miss is not logged, and the
// miss is cached.
ResourceManager::TexturePtr ResourceManager::GetPathCachedTexture(std::string_view folder,
                                                                  const std::string& name) {
    const AssetKey key{std::string(folder), name};
    if (const auto it = dicCachedTexture.find(key); it != dicCachedTexture.end()) {
        return it->second;
    }
    TexturePtr texture = engine::Assets::LoadTexture(std::string(folder) + "/" + name);
    // The pointer is stored even when null. Later calls find the entry and return null without
    // another load until Clear, which is why the lookup above tests for the entry and not for the
    // pointer.
    dicCachedTexture.emplace(key, texture);
    return texture;
}

ResourceManager::TexturePtr ResourceManager::GetBGTexture(const std::string& name, bool isCaching) {
    return GetCachedTexture({.folder = "BG"}, name, name, isCaching);
}

// "0" is let through here, unlike in GetBGTexture, so it is looked up as a normal name. The two
// folders give separate cache entries for the same name.
ResourceManager::TexturePtr ResourceManager::GetStoryTexture(const std::string& name,
                                                             bool isStageInfo, bool isCaching) {
    const TextureRule rule{.folder = isStageInfo ? "Character/popup" : "Character/standing",
                           .refuseZero = false};
    return GetCachedTexture(rule, name, name, isCaching);
}

ResourceManager::TexturePtr ResourceManager::GetOtherIconTexture(const std::string& name,
                                                                 bool isCaching) {
    const TextureRule rule{.folder = "Icon_Other",
                           .refuseZero = false,
                           .missPrefix = "OtherIcon ",
                           .missSuffix = " Is Empty"};
    return GetCachedTexture(rule, name, name, isCaching);
}

// Has its own steps instead of GetCachedTexture because that one does not remember misses. The
// null entries stay under the "Icon_Wear" kind, which no GetCachedTexture rule uses, so the two
// ways of treating a miss do not mix.
ResourceManager::TexturePtr ResourceManager::GetWearIconTexture(const std::string& name) {
    if (name.empty() || name == "0") {
        engine::Log::Error(kTag, "Texture Name is null");
        return nullptr;
    }
    const AssetKey key{"Icon_Wear", name};
    if (const auto it = dicCachedTexture.find(key); it != dicCachedTexture.end()) {
        return it->second;
    }
    TexturePtr texture = engine::Assets::LoadTexture("Icon_Wear/" + name);
    if (!texture) {
        engine::Log::Error(kTag, "can not found icon wear : " + name);
    }
    // A miss is remembered too, so a missing icon costs one load and one line per run.
    dicCachedTexture.emplace(key, texture);
    return texture;
}

// An unknown wear gives null silently, while a row whose icon name is empty or "0" is refused with
// an error line by GetWearIconTexture.
ResourceManager::TexturePtr ResourceManager::GetWearIcon(int wearId) {
    const std::string* icon = ContentRows::Get().WearIcon(wearId);
    if (icon == nullptr) {
        return nullptr;
    }
    return GetWearIconTexture(*icon);
}

// An item without a row leaves the name empty, and the shared texture steps refuse that with an
// error line and no load.
ResourceManager::TexturePtr ResourceManager::GetItemIcon(int itemId, eIconSize size) {
    std::string name;
    if (const auto row = ContentRows::Get().ItemIcons(itemId)) {
        switch (size) {
            case eIconSize::small:
                name = *row->largeImage;
                break;
            case eIconSize::middle:
                name = *row->middleImage;
                break;
            case eIconSize::icon:
                name = *row->iconImage;
                break;
        }
    }
    return GetOtherIconTexture(name, true);
}

ResourceManager::TexturePtr ResourceManager::GetNameBox(int itemId, eIconSize size) {
    return GetItemIcon(itemId == 0 ? 71001 : itemId, size);
}

// The word picks the currency and SizeName adds the size, so coin with the size icon asks for
// "common_hud_coin_icon". Free and total sapphire share one picture; the in-app kind has its own.
ResourceManager::TexturePtr ResourceManager::GetWealthIcon(eWealthType type, eIconSize size) {
    std::string word;
    switch (type) {
        case eWealthType::inapp_sapphire:
            word = "common_hud_inapp_sapphire_";
            break;
        case eWealthType::free_sapphire:
        case eWealthType::total_sapphire:
            word = "common_hud_sapphire_";
            break;
        case eWealthType::coin:
            word = "common_hud_coin_";
            break;
        case eWealthType::princess_coin:
            word = "common_hud_princessCoin_";
            break;
        case eWealthType::heart:
            word = "common_hud_heart_";
            break;
        case eWealthType::upcycle_coin:
            word = "common_hud_upcycleCoin_";
            break;
        case eWealthType::honor_coin:
            word = "common_hud_honorCoin_";
            break;
        default:
            break;
    }
    // The size is added only to a known word. Without this test a type that has no icon would ask
    // for the bare size name, which is not empty and would reach the loader.
    return GetOtherIconTexture(word.empty() ? std::string() : word + SizeName(size), true);
}

ResourceManager::TexturePtr ResourceManager::GetVIPIcon(int level, eIconSize size) {
    return GetOtherIconTexture("vip_rank_" + std::to_string(level) + "_" + SizeName(size), true);
}

// Id 0 stands for a card picture named with eight zeros; other ids are written without padding, so
// 12 gives "Icon_Skill/skillcard_12".
ResourceManager::TexturePtr ResourceManager::GetSkillCardImage(int cardId) {
    const std::string id = cardId == 0 ? "00000000" : std::to_string(cardId);
    return GetOtherIconTexture("Icon_Skill/skillcard_" + id, true);
}

ResourceManager::TexturePtr ResourceManager::GetTierTexture(int tierId, eIconSize size) {
    return GetOtherIconTexture(
        "Icon_Tier/tier_rank_" + std::to_string(tierId) + "_" + SizeName(size), true);
}

ResourceManager::TexturePtr ResourceManager::GetInAppProductIconImage(const std::string& name) {
    return GetOtherIconTexture("Icon_Inapp/" + name, true);
}

ResourceManager::TexturePtr ResourceManager::GetNamecardIcon(const std::string& name) {
    return GetOtherIconTexture("Icon_Namecard/" + name, true);
}

// The ids are not contiguous: 2, 3 and 8, like everything outside the listed cases, return null
// before any log line or load.
ResourceManager::TexturePtr ResourceManager::GetFriendBonusIcon(int friendBuffId) {
    std::string_view name;
    switch (friendBuffId) {
        case 1:
            name = "frienskill_korea_icon";
            break;
        case 4:
            name = "frienskill_hungary_icon";
            break;
        case 5:
            name = "frienskill_ukraine_icon";
            break;
        case 6:
            name = "frienskill_china_icon";
            break;
        case 7:
            name = "frienskill_thailand_icon";
            break;
        case 9:
            name = "frienskill_usa_icon";
            break;
        default:
            return nullptr;
    }
    return GetOtherIconTexture(std::string(name), true);
}

ResourceManager::TexturePtr ResourceManager::GetCountryIcon(const std::string& name) {
    return GetOtherIconTexture("Icon_Country/" + name, true);
}

// A type 2 emblem is named by its id alone, so its picture does not change with the club's level.
// A type 1 emblem also carries the grade of that level: id 12 at grade 3 gives
// "Icon_Club/club_emblem_icon_12_3".
ResourceManager::TexturePtr ResourceManager::GetClubEmblemIcon(int emblemId, int clubLevel) {
    std::string emblem;
    const ContentRows& rows = ContentRows::Get();
    if (const std::optional<int> type = rows.EmblemType(emblemId)) {
        if (*type == 2) {
            emblem = "club_emblem_frame_" + std::to_string(emblemId);
        } else if (*type == 1) {
            emblem = "club_emblem_icon_" + std::to_string(emblemId) + "_" +
                     std::to_string(rows.MascotGrade(clubLevel));
        }
    }
    return GetOtherIconTexture("Icon_Club/" + emblem, true);
}

ResourceManager::TexturePtr ResourceManager::GetClubIconTexure(const std::string& name) {
    return GetOtherIconTexture("Icon_Club/" + name, true);
}

ResourceManager::TexturePtr ResourceManager::GetDecoFrameTexure(const std::string& name) {
    return GetOtherIconTexture("Icon_Deco/" + name, true);
}

// Ids are padded to four digits here, unlike in the other icon names: vehicle 7 in size small
// gives "Icon_Dispatch/vehicle_0007_small".
ResourceManager::TexturePtr ResourceManager::GetDispatchItemIcon(eDispatchItem type, int id,
                                                                 eIconSize size) {
    std::string item;
    if (type == eDispatchItem::vehicle) {
        item = "vehicle_" + FourDigits(id) + "_" + SizeName(size);
    } else if (type == eDispatchItem::teammate) {
        item = "teammate_" + FourDigits(id) + "_" + SizeName(size);
    }
    return GetOtherIconTexture("Icon_Dispatch/" + item, true);
}

// Two levels share each picture, named by the lower odd one: 3 and 4 give 3, and 6 fails the first
// two tests, passes the third and gives 5. Everything below 3, zero and negatives included, gives
// 1, and 9 and above keep the starting value 9.
ResourceManager::TexturePtr ResourceManager::GetAmbassadorLevelIcon(int ambassadorLevel) {
    int step = 9;
    if (ambassadorLevel < 3) {
        step = 1;
    } else if (ambassadorLevel < 5) {
        step = 3;
    } else if (ambassadorLevel < 7) {
        step = 5;
    } else if (ambassadorLevel < 9) {
        step = 7;
    }
    return GetOtherIconTexture("Icon_Ambassador/amb_level_" + std::to_string(step), true);
}

ResourceManager::TexturePtr ResourceManager::GetAmbassadorBagdeIcon(int badgeId) {
    return GetOtherIconTexture("Icon_Ambassador/badge_name_" + std::to_string(badgeId), true);
}

ResourceManager::TexturePtr ResourceManager::GetBrandWearIcon(const std::string& name) {
    return GetOtherIconTexture("Icon_Brand/" + name, true);
}

ResourceManager::TexturePtr ResourceManager::GetChatEmoticon(int emoticonId) {
    return GetOtherIconTexture("Icon_Emoticon/emoticon_" + std::to_string(emoticonId), true);
}

// Its rule leaves refuseZero at the default, so "0" is refused here, whereas GetOtherIconTexture
// lets it through.
ResourceManager::TexturePtr ResourceManager::GetImageTexture(const std::string& name) {
    const TextureRule rule{.folder = "Image", .missPrefix = "Image ", .missSuffix = " Is Empty"};
    return GetCachedTexture(rule, name, name, true);
}

ResourceManager::TexturePtr ResourceManager::GetEtcImageTexture(const std::string& name) {
    const TextureRule rule{
        .folder = "Image/Etc", .missPrefix = "Image/Etc ", .missSuffix = " Is Empty"};
    return GetCachedTexture(rule, name, name, true);
}

// A row may name the picture with its extension while the asset is loaded without it: "bag.png"
// loads "Image/Brand/bag". The cache key and the error line keep "bag.png".
ResourceManager::TexturePtr ResourceManager::GetBrandExhibitionProductImg(const std::string& name) {
    const TextureRule rule{
        .folder = "Image/Brand", .missPrefix = "Image/Brand/", .missSuffix = " Is Empty"};
    return GetCachedTexture(rule, name, WithoutExtension(name), true);
}

ResourceManager::TexturePtr ResourceManager::GetSeasonpassTitle(int seasonPassId) {
    return GetImageTexture("Event_SeasonPass/Seasonpass_title_" + std::to_string(seasonPassId));
}

ResourceManager::TexturePtr ResourceManager::GetEventLukcyShopBackground(int eventId) {
    return GetImageTexture("Event_Gacha/lucky_event_BG_" + std::to_string(eventId));
}

ResourceManager::TexturePtr ResourceManager::GetEventLuckyShopModelImg(const std::string& name) {
    return GetImageTexture("Event_Gacha/" + name);
}

ResourceManager::TexturePtr ResourceManager::GetTheatreImg(int theatreId, eIconSize size) {
    // This only reports the size; the request still goes on with the name built from it.
    if (size == eIconSize::small) {
        engine::Log::Error(kTag, "wrong size : " + SizeName(size));
    }
    return GetImageTexture("CreationTheater/theatre_cover_" + std::to_string(theatreId) + "_" +
                           SizeName(size));
}

ResourceManager::TexturePtr ResourceManager::GetMyspacePropIcon(std::int64_t propId) {
    const std::optional<ContentRows::PropNames> prop = FindProp(propId);
    if (!prop) {
        LogUnknownProp(propId);
        return nullptr;
    }
    return GetPathCachedTexture("Icon_Prop", *prop->iconImage);
}

ResourceManager::TexturePtr ResourceManager::GetMyspacePropMiddle(std::int64_t propId) {
    const std::optional<ContentRows::PropNames> prop = FindProp(propId);
    if (!prop) {
        LogUnknownProp(propId);
        return nullptr;
    }
    return GetPathCachedTexture("Icon_Prop", *prop->middleImage);
}

// The texture entry has the kind "Prop", as the prop's template has, but the two live in different
// maps and cannot collide.
ResourceManager::TexturePtr ResourceManager::GetMyspacePropImg(std::int64_t propId) {
    const std::optional<ContentRows::PropNames> prop = FindProp(propId);
    if (!prop) {
        LogUnknownProp(propId);
        return nullptr;
    }
    return GetPathCachedTexture("Prop", *prop->prefab + ".png");
}

// ---- Fonts ----

void ResourceManager::LoadDefaultFont() {
    // The first entry of the table stands for the whole set. If that one could not be made, the
    // next call goes through the list again.
    if (uiFontNotoSans) {
        return;
    }
    for (const FontEntry& entry : DefaultFonts()) {
        engine::Template found = LoadTemplate(std::string(entry.templateName));
        // The copy lives under the manager's own object, so it survives scene switches.
        engine::GameObject* copy = found.Instantiate(Owner());
        UIFont* uiFont = copy != nullptr ? copy->GetComponent<UIFont>() : nullptr;
        if (uiFont == nullptr) {
            engine::Log::Error(
                kTag, "Resoure Load Error. Type:Font Name:" + std::string(entry.templateName));
            // A copy without a UIFont is of no use and would otherwise stay under the manager's
            // object for good.
            if (copy != nullptr) {
                engine::Destroy(copy);
            }
            continue;
        }
        FontPtr font = engine::Assets::LoadFont(entry.fontName);
        // A missing font is only logged: the UIFont is still kept in its field, with a null font
        // beside it.
        if (!font) {
            engine::Log::Error(kTag,
                               "Resoure Load Error. Type:Font Name:" + std::string(entry.fontName));
        }
        uiFont->SetDynamicFont(font);
        this->*entry.uiFont = uiFont;
        // Moved last, because SetDynamicFont above still needs the pointer.
        this->*entry.font = std::move(font);
    }
}

void ResourceManager::LoadAssetBundleFont() {}

void ResourceManager::RegisterFontTemplates() {
    for (const FontEntry& entry : DefaultFonts()) {
        const std::string name(entry.templateName);
        // Takes the part after the last "/": "Font/SUIT-Bold" gives "SUIT-Bold". A name without a
        // slash would stay whole, since npos + 1 wraps to 0.
        const std::string objectName = name.substr(name.rfind('/') + 1);
        // The name is captured by value because the engine calls this function long after the
        // loop's strings are gone. The parent is the one passed to Instantiate, which is the
        // manager's object in LoadDefaultFont, and the UIFont added here is the component that
        // method looks for.
        engine::Templates::Register(name, [objectName](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create(objectName, parent);
            root->AddComponent<UIFont>();
            return root;
        });
    }
}
