/*
 * Gives callers shared path prefixes to put in front of an asset's own name, along with the app's
 * link and version. The folders are fixed strings, while the chapter folder is built from a number
 * when asked for.
 */
#pragma once
// Link and asset-folder constants: each asset folder is "Assets/AssetBundleResources/" followed
// by its folder and "/".

#include <string>

// Each folder constant spells out the root in full, so moving the root means changing every one of
// them and the pattern in GetAssetPathChapter.
class CommonType {
public:
    // The store link: the empty text.
    static inline const std::string APP_STORE_URL;
    // The community page link, a build setting ("cafe_url").
    static std::string CAFE_URL();
    // The app's own version, a build setting ("app_version").
    static std::string APP_VERSION();

    // The closing "/" is part of the value, so a file name is appended directly. These are inline
    // variables set up before main's work begins; a plain global in a source file that includes
    // this header can use them in its own initializer.
    static inline const std::string ASSET_PATH_UI = "Assets/AssetBundleResources/UI/";
    static inline const std::string ASSET_PATH_FX = "Assets/AssetBundleResources/Fx/";
    static inline const std::string ASSET_PATH_WEAR_LAB = "Assets/AssetBundleResources/Wear_Lab/";
    static inline const std::string ASSET_PATH_WEAR_KOR = "Assets/AssetBundleResources/Wear_Kor/";
    static inline const std::string ASSET_PATH_WEAR_THA = "Assets/AssetBundleResources/Wear_Tha/";
    static inline const std::string ASSET_PATH_WEAR_UKR = "Assets/AssetBundleResources/Wear_Ukr/";
    static inline const std::string ASSET_PATH_WEAR_CHN = "Assets/AssetBundleResources/Wear_Chn/";
    static inline const std::string ASSET_PATH_WEAR_HUN = "Assets/AssetBundleResources/Wear_Hun/";
    static inline const std::string ASSET_PATH_WEAR_USA = "Assets/AssetBundleResources/Wear_Usa/";
    static inline const std::string ASSET_PATH_SOUND = "Assets/AssetBundleResources/Sound/";
    static inline const std::string ASSET_PATH_CUTSCENE = "Assets/AssetBundleResources/CutScene/";
    // Standing and Popup are sibling folders under Character, which has no constant of its own.
    static inline const std::string ASSET_PATH_CHARACTER_STANDING =
        "Assets/AssetBundleResources/Character/Standing/";
    static inline const std::string ASSET_PATH_CHARACTER_STAGEINFO =
        "Assets/AssetBundleResources/Character/Popup/";
    static inline const std::string ASSET_PATH_JOURNEYMAP =
        "Assets/AssetBundleResources/JourneyMap/";
    static inline const std::string ASSET_PATH_IMAGE = "Assets/AssetBundleResources/Image/";
    static inline const std::string ASSET_PATH_ANIMATION = "Assets/AssetBundleResources/Animation/";
    static inline const std::string ASSET_PATH_ATLAS = "Assets/AssetBundleResources/Atlas/";
    static inline const std::string ASSET_PATH_ICON_OTHER =
        "Assets/AssetBundleResources/Icon_Other/";
    // The last folder is lower-case here, unlike SetIcon beside it; keep the spelling, since a
    // case-sensitive lookup tells them apart.
    static inline const std::string ASSET_PATH_ICON_WEAR =
        "Assets/AssetBundleResources/Icon_Wear/wear/";
    static inline const std::string ASSET_PATH_ICON_SET =
        "Assets/AssetBundleResources/Icon_Wear/SetIcon/";
    static inline const std::string ASSET_PATH_BG = "Assets/AssetBundleResources/BG/";
    static inline const std::string ASSET_PATH_FONT = "Assets/AssetBundleResources/Font/";

    // "Assets/AssetBundleResources/Chapter{0}/" with the chapter number; the kind plays no part.
    static std::string GetAssetPathChapter(int chapterNo, int kind);
};
