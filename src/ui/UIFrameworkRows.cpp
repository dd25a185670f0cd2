/*
 * Builds the table that pairs resource paths with the functions that build the objects found
 * there. Popup rows are made from the popup's enum value, the others from a written path or from a
 * name constant of the class concerned. Nothing is built here: the rows carry the functions
 * themselves, to be called later with a parent. Each call returns a new vector and keeps no state.
 */
#include "ui/UIFrameworkRows.h"

#include <string>

#include "ui/CommonAllinoneSlot.h"
#include "ui/UIAssetBundleGame.h"
#include "ui/UIFrameworkTemplates.h"
#include "ui/UIPopupAssetBundleDownloadInGame.h"
#include "ui/UIPopupCommonRewardList.h"
#include "ui/UIPopupCompactRewardList.h"
#include "ui/UIRewardPopupTemplates.h"

namespace UIFrameworkRows {

namespace {

// Takes the cell names from the popup classes' own constants, so a renamed cell changes its row
// too. A name "Cell" gives "UI/Components/Cell".
std::string Component(const char* name) {
    return std::string("UI/Components/") + name;
}

}  // namespace

std::vector<UITemplateRow> Rows() {
    namespace framework = UIFrameworkTemplates;
    namespace reward = UIRewardPopupTemplates;
    // The UIFrameworkTemplates builders share one signature, so the compiler accepts a row with
    // the wrong one. Take care with the like-named pairs: BuildNotice makes UIPopupCommonNotice
    // while BuildSceneNotice makes UIPopupNotice, and BuildLoadingPopup makes UILoading while
    // BuildCommonLoading makes CommonLoadingPrefab.
    return {
        // The framework's common popups, loading screens and overlays.
        UITemplateRow::Popup(eUIPopup::UIPopupToastMsg, framework::BuildToast),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonNotice, framework::BuildNotice),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonSelect, framework::BuildSelect),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonSpend, framework::BuildSpend),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonCount, framework::BuildCount),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonInput, framework::BuildInput),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonConfirm, framework::BuildConfirm),
        UITemplateRow::Popup(eUIPopup::UILoading, framework::BuildLoadingPopup),
        {"UI/UIPrefabs/CommonLoadingPrefab", framework::BuildCommonLoading},
        {"UI/UIPrefabs/TextLoadingPrefab", framework::BuildTextLoading},
        {"UI/Prefabs/TopLetterBox", framework::BuildTopLetterBox},
        {"UI/Prefabs/BottomLetterBox", framework::BuildBottomLetterBox},
        {"UI/Prefabs/RightLetterBox", framework::BuildRightLetterBox},
        {"UI/Prefabs/LeftLetterBox", framework::BuildLeftLetterBox},
        {"UI/Prefabs/NetworkBlock", framework::BuildNetworkBlock},
        {"UI/Prefabs/UIPopupNotice", framework::BuildSceneNotice},
        {"UI/Prefabs/UIPopupAssetBundleDownload", framework::BuildDownloadPrompt},
        {"Fx/TouchFx", framework::BuildTouchFx},
        // The reward and item-detail popups with their cells and effects.
        UITemplateRow::Popup(eUIPopup::UIPopupCommonReward, reward::BuildReward),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonItemDetail, reward::BuildItemDetail),
        {Component(UIPopupCommonRewardList::kRankCell), reward::BuildRankCell},
        {Component(UIPopupCompactRewardList::kCell), reward::BuildCompactCell},
        UITemplateRow::Popup(eUIPopup::UIPopupCommonRewardList, reward::BuildRewardList),
        UITemplateRow::Popup(eUIPopup::UIPopupCompactRewardList, reward::BuildCompactList),
        {"UI/Components/ChatAppellationSlot", reward::BuildAppellationSlot},
        {CommonAllinoneSlot::kTemplate, CommonAllinoneSlot::BuildTemplate},
        {"Fx/Fx_WearInfoPopup", reward::BuildWearInfoEffect},
        {"Fx/Fx_WearInfoPopup_Back", reward::BuildWearInfoBackEffect},
        // The in-game download popup and its game.
        UITemplateRow::Popup(eUIPopup::UIPopupAssetbundleDownloadInGame,
                             UIPopupAssetBundleDownloadInGame::BuildTemplate),
        {"UI/Components/UIAssetBundleGame", UIAssetBundleGame::BuildTemplate},
    };
}

}  // namespace UIFrameworkRows
