#pragma once
// The notice popup (eUIPopup 28): one big banner at a time. The lobby's entry queue opens it with
// the day's due notices, shown one after another, each with a box that hides it for the rest of
// the day ("Notice<id>" = 0); the notice list opens it for a single notice, whose banner follows
// the notice's route when touched.
//
// A notice's link opens in the device's browser only when it is an http or https address (or the
// coupon word, which opens the coupon page): links come from downloaded tables, and anything else
// is logged and ignored.
//
// Template: "UI/Popup/UIPopupNoticeContents" (LobbyTemplates).

#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

enum class eNoticePopupState { MainLobbyFlow = 0, NoticeList = 1 };

class UIPopupNoticeContents : public UIPopup {
public:
    using NoticeData = TableManager::NoticeData;

    engine::Ref<engine::Texture> bannerTextrue;
    engine::Ref<engine::GameObject> checkIcon;
    engine::Ref<engine::GameObject> checkBoxObj;
    engine::Ref<engine::GameObject> bannerClickObj;
    engine::Ref<engine::Label> lbDailyOff;
    bool isDoNotShowChecked = true;
    int noticeIndex = 0;
    std::vector<NoticeData> noticeList;
    NoticeData noticeData;
    eNoticePopupState noticePopupState = eNoticePopupState::MainLobbyFlow;
    static inline int touchRouteValue = 0;

    // [MainLobbyFlow, std::vector<NoticeData>] or [NoticeList, NoticeData].
    void SetData(const ParameterArray& param) override;
    void ShowNoticeBanner();
    // None for an empty path; else a texture from the file, or a blank 2 x 2 one when the file is
    // missing or no picture.
    static std::shared_ptr<const engine::TextureAsset> LoadBannerImage(const std::string& path);
    void OnClickBannerImage();
    void OnClickSeeCheck();
    // From the list: closes. From the entry queue: hides the notice for today when the box is
    // ticked, then shows the next notice, or after the last closes and moves the queue on.
    void OnClose() override;

    // Follows a notice's link, or else its route into the game.
    static void TouchRoute(const NoticeData& notice);
    // Whether a notice link may be opened: http or https, with a host.
    static bool IsWebLink(const std::string& link);

private:
    const NoticeData* CurrentNotice() const;
    void SetCheck(bool checked);
};
