// Tutorial page steps that no sample tutorial plays, each on its own page of a quiet lobby's
// player against the stand-in with the sample tables, opened as a player or the tutorial opens
// it: the shop's wear tab counted among the shown tabs, the stage dress room's hint, the item
// detail's properties and brand link, the garden map's friend note, the workshop's catalysts, a
// dispatch crew cell and the stage information's dispatch button. A pointer is tapped where it
// is drawn and its touch reaches the page's own operation; a highlight frames its target. On a
// page of another kind each step fails or is cancelled as its kind says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "academy/UIGirlTemple.h"
#include "academy/UIPopupDispatch.h"
#include "ui/CategoryScrollView.h"
#include "craft/UIPopupJangWorkshop.h"
#include "dressroom/UIDressRoom.h"
#include "engine/input.h"
#include "engine/render/renderer.h"
#include "engine/platform/platform.h"
#include "engine/widgets/widget_tree.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/UIShop.h"
#include "story/UIChapter.h"
#include "ui/eChapterState.h"
#include "story/UIPopupHint.h"
#include "story/UIPopupStageInfo.h"
#include "support/tutorial_pointer.h"
#include "support/tutorial_step.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UICountController.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIReuseGrid.h"

namespace logintest {
namespace {

using State = TutorialCompletionSource::eState;

const std::string kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
const std::string kGardenMap = "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Labyrinth_1";
const std::string kStageStart = "UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart";
const std::string kStorySkip = "UI Root/Page/UIStory/bottomButtonParentObj/skipButton";
const std::string kSelectConfirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
constexpr int kFirstChapter = 21100;
constexpr int kFirstStage = 21101;

template <class T>
T* LivePage() {
    return UIManager::Instance().GetCurrentPageInstance<T>();
}
template <class T>
T* LivePopup() {
    return UIManager::Instance().GetCurrentPopupInstance<T>();
}

// The newest marker a step put under the object.
engine::Widget* MarkerOn(engine::GameObject* object) {
    engine::GameObject* marker = object != nullptr && object->ChildCount() > 0 ? object->Child(0) : nullptr;
    return marker != nullptr && marker->Name() == "TutorialMarker" ? engine::Widget::On(*marker) : nullptr;
}

// What paints over the middle of a control the guide points at, above the control's own widgets:
// the names of those widgets. The pointer's hand stands beside it, and its marker paints nothing.
std::vector<std::string> PaintedOver(const engine::GameObject* control) {
    const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
    const engine::Widget* own = control != nullptr ? engine::Widget::On(*control) : nullptr;
    const auto at = std::find(order.begin(), order.end(), own);
    if (own == nullptr || at == order.end()) {
        return {"<the control does not draw>"};
    }
    const engine::Rect rect = own->WorldRect();
    const engine::Vec2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    std::vector<std::string> over;
    for (auto it = at + 1; it != order.end(); ++it) {
        const engine::GameObject* object = (*it)->Owner();
        // The control's own parts, but not what the guide put under it.
        bool ownPart = false;
        for (const engine::GameObject* o = object; o != nullptr; o = o->Parent()) {
            if (o->Name() == "TutorialMarker" || o->Name() == "TutorialEffectPanel") {
                break;
            }
            if (o == control) {
                ownPart = true;
                break;
            }
        }
        if (!ownPart && (*it)->FinalAlpha() > 0.0f && (*it)->WorldRect().Contains(middle)) {
            over.push_back(object->Name());
        }
    }
    return over;
}

// Whether the guide frames the target: a highlight at its centre, of its size.
bool Framed(const engine::Widget* target) {
    const TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj();
    if (target == nullptr || guide == nullptr) {
        return false;
    }
    const engine::Rect rect = target->WorldRect();
    const engine::Vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    for (const auto& highlight : guide->highlightObjList) {
        const engine::GameObject* frame = highlight ? highlight->FindChild("frame") : nullptr;
        const engine::Widget* drawn = frame != nullptr ? engine::Widget::On(*frame) : nullptr;
        const engine::Vec2 at = highlight ? highlight->WorldPosition() : engine::Vec2{};
        if (drawn != nullptr && std::fabs(at.x - centre.x) < 0.5f && std::fabs(at.y - centre.y) < 0.5f &&
            drawn->Size() == target->Size()) {
            return true;
        }
    }
    return false;
}

// Whether the pointer stands on the object (a marker or a widget of it).
bool PointsAt(const engine::GameObject* object) {
    const std::string pointer = support::TutorialPointerPath();
    return object != nullptr && !pointer.empty() && pointer.rfind(object->Path() + "/", 0) == 0;
}

class PageSteps : public LoginTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
        standIn.PinTheDayFarFromMidnight();
        ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    }
    void TearDown() override { TutorialManager2::Instance().Clear(); }

    // Plays the one step of that code; its result once it has ended or its pointer is up.
    std::shared_ptr<TutorialAction::PlayResult> PlayStep(int code, std::vector<std::string> params) {
        ClearGuide();
        return support::StartTutorialStep(engine, 16, code, std::move(params), action);
    }
    // Taps the pointer where it is drawn; whether the step ended by the touch.
    bool TouchPointer(const std::shared_ptr<TutorialAction::PlayResult>& result) {
        const std::string pointer = support::TutorialPointerPath();
        if (pointer.empty() || !engine::Input::TapObject(pointer)) {
            return false;
        }
        engine.RunFrames(4);
        return result->ended;
    }
    void ClearGuide() {
        if (TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj()) {
            guide->DestroyPointingEffectObj();
            guide->DestroyAllHighlightObj();
            guide->InactiveTouchBlock();
        }
    }
    bool Settle() {
        return player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    bool TapWhenShown(const std::string& path) {
        if (!player.WaitFor([&path] { return Shown(path); })) {
            return false;
        }
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
        const bool tapped = player.Tap(path);
        engine.AdvanceSeconds(0.5);
        return tapped && Settle();
    }

    support::StandIn standIn;
    std::shared_ptr<TutorialAction> action;
};

TEST_F(PageSteps, OnAPageOfAnotherKindEachStepFailsOrIsCancelled) {
    struct Case {
        int code;
        std::vector<std::string> params;
        State state;
        std::string message;  // the start of the error's message; empty for a cancel or any error
    };
    const Case cases[] = {
        {302, {"0"}, State::Error, ""},
        {403, {}, State::Cancelled, ""},
        {405, {}, State::Cancelled, ""},
        {406, {}, State::Cancelled, ""},
        {2001, {}, State::Error, "page is not UIChapter"},
        {2102, {"0"}, State::Error, "popup is not UIPopupJangWorkshop "},
        {2104, {"0"}, State::Error, "popup is not UIPopupJangWorkshop "},
        {2705, {"0"}, State::Error, "popup is not UIPopupDispatchSelectDetail "},
        {2712, {}, State::Error, "popup is not UIPopupStageInfo "},
    };
    ASSERT_NE(LivePage<UIMainLobby>(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto result = PlayStep(c.code, c.params);
        EXPECT_FALSE(result->ended);
        EXPECT_EQ(result->failure, c.state);
        EXPECT_EQ(result->error.rfind(c.message, 0), 0u) << result->error;
        EXPECT_TRUE(support::TutorialPointerPath().empty());
    }
}

TEST_F(PageSteps, EachStepGuidesToItsControlOnItsPage) {
    // The garden map from the journey menu, as the friend note's lesson finds it.
    ASSERT_TRUE(TapWhenShown(kMenu + "bottomMenu1"));
    ASSERT_TRUE(TapWhenShown(kMenu + "bottomMenuPanel1/list/submenu_1"));
    ASSERT_TRUE(TapWhenShown("UI Root/Page/UIChapter/journeyObj/buttons/labyrinthGardenBtnObj"));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kGardenMap); }));
    UIChapter* garden = LivePage<UIChapter>();
    ASSERT_NE(garden, nullptr);
    ASSERT_FALSE(DataManager::Instance().serverTempleGirlDataDic.empty());
    DataManager::Instance().serverTempleGirlDataDic.begin().value().is_open = true;
    {
        SCOPED_TRACE("2001, the friend note");
        const auto result = PlayStep(2001, {});
        EXPECT_TRUE(PointsAt(garden->girlTempleBtnObj->Child(0)));
        EXPECT_TRUE(TouchPointer(result)) << result->error;
        ASSERT_TRUE(player.WaitFor([] { return LivePage<UIGirlTemple>() != nullptr; })) << "the temple girl page";
    }
    engine::Input::PressKey(engine::Key::Escape);
    ASSERT_TRUE(player.WaitFor([] { return LivePage<UIChapter>() != nullptr && Shown(kGardenMap); }));

    // The journey's first stage's information, as its spot opens it, then its dress room past
    // its story.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupStageInfo,
                                   Utils::ToParameter(eChapterState::Journey, kFirstChapter, kFirstStage));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStageStart); }));
    UIPopupStageInfo* info = LivePopup<UIPopupStageInfo>();
    ASSERT_NE(info, nullptr);
    {
        SCOPED_TRACE("2712, the dispatch button");
        const auto result = PlayStep(2712, {});
        EXPECT_TRUE(result->ended) << result->error;
        EXPECT_TRUE(Framed(MarkerOn(info->objDispatchBtn.Get())));
        // The marker is a place, not a picture: left behind on its control it paints nothing.
        engine::Widget* marker = MarkerOn(info->objDispatchBtn.Get());
        ClearGuide();
        const std::uint64_t withMarker = engine::Renderer::Screen().Hash();
        marker->Owner()->SetActive(false);
        EXPECT_EQ(engine::Renderer::Screen().Hash(), withMarker);
        marker->Owner()->SetActive(true);
    }
    ClearGuide();
    ASSERT_TRUE(TapWhenShown(kStageStart));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStorySkip) || LivePage<UIDressRoom>() != nullptr; }));
    if (Shown(kStorySkip)) {
        ASSERT_TRUE(player.Tap(kStorySkip));
        ASSERT_TRUE(TapWhenShown(kSelectConfirm));
    }
    ASSERT_TRUE(player.WaitFor([] { return LivePage<UIDressRoom>() != nullptr; }));
    engine.AdvanceSeconds(1.0);
    UIDressRoom* room = LivePage<UIDressRoom>();
    {
        SCOPED_TRACE("403, the stage's hint");
        const auto result = PlayStep(403, {});
        EXPECT_TRUE(PointsAt(MarkerOn(room->hintBtnObj.Get())->Owner()));
        EXPECT_EQ(PaintedOver(room->hintBtnObj.Get()), std::vector<std::string>{})
            << "the hint button stays as the player knows it under the pointer";
        EXPECT_TRUE(TouchPointer(result)) << result->error;
        EXPECT_NE(LivePopup<UIPopupHint>(), nullptr) << "the journey's hint";
    }

    // The shop's wear tabs, the second of them hidden: the second shown tab is the third.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), Utils::ToParameter(eShopState::normal));
    ASSERT_TRUE(player.WaitFor([] { return LivePage<UIShop>() != nullptr; }));
    ASSERT_TRUE(Settle());
    UIShop* shop = LivePage<UIShop>();
    CategoryScrollView& tabs = *shop->categoryView;
    ASSERT_GE(tabs.categoryObjArr.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        tabs.categoryObjArr[i]->SetActive(i != 1);
    }
    {
        SCOPED_TRACE("302, a wear tab");
        const auto result = PlayStep(302, {"1"});
        EXPECT_TRUE(PointsAt(MarkerOn(tabs.categoryObjArr[2].Get())->Owner()));
        EXPECT_TRUE(TouchPointer(result)) << result->error;
        EXPECT_EQ(shop->curCategory, 2);
    }

    // A wear's detail: its two properties, then its brand's page.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(501, eRewardType::Wear, 0));
    engine.RunFrames(3);
    UIPopupCommonItemDetail* detail = LivePopup<UIPopupCommonItemDetail>();
    ASSERT_NE(detail, nullptr);
    {
        SCOPED_TRACE("405, the properties");
        const auto result = PlayStep(405, {});
        EXPECT_TRUE(result->ended) << result->error;
        ASSERT_EQ(detail->wearAttribute.size(), 2u);
        for (const auto& attribute : detail->wearAttribute) {
            EXPECT_TRUE(Framed(MarkerOn(attribute.Get())));
        }
    }
    {
        SCOPED_TRACE("406, the brand's page");
        const size_t opened = engine::Platform::Locals().webView.Opened().size();
        const auto result = PlayStep(406, {});
        EXPECT_TRUE(PointsAt(MarkerOn(detail->btnViewOnline.Get())->Owner()));
        EXPECT_TRUE(TouchPointer(result)) << result->error;
        ASSERT_TRUE(Settle());
        engine.RunFrames(4);
        EXPECT_EQ(engine::Platform::Locals().webView.Opened().size(), opened + 1) << "the brand's page opened";
    }
    UIManager::Instance().RemovePopup();

    // A workshop job: the catalysts, two time catalysts held.
    const TableManager& tables = TableManager::Instance();
    ASSERT_FALSE(tables.jangWorkshopDataDic.empty());
    DataManager::Instance().ChangeNormalItemNum(tables.jangWorkshopSettingData.time_buff_item_id, 2);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshop,
                                   Utils::ToParameter(tables.jangWorkshopDataDic.begin()->first), true);
    engine.RunFrames(3);
    UIPopupJangWorkshop* workshop = LivePopup<UIPopupJangWorkshop>();
    ASSERT_NE(workshop, nullptr);
    {
        SCOPED_TRACE("2102, a catalyst");
        const auto result = PlayStep(2102, {"2"});
        EXPECT_TRUE(result->ended) << result->error;
        EXPECT_TRUE(Framed(engine::Widget::On(*workshop->uiCatalyst[2]->Owner())));
        EXPECT_EQ(PlayStep(2102, {"3"})->failure, State::Error) << "there are three";
    }
    {
        SCOPED_TRACE("2104, a catalyst's plus");
        const auto result = PlayStep(2104, {"1"});
        EXPECT_TRUE(PointsAt(workshop->uiCatalyst[1]->uiCount->objPlusBtn.Get()));
        EXPECT_TRUE(TouchPointer(result)) << result->error;
        EXPECT_EQ(workshop->uiCatalyst[1]->Count(), 1);
        EXPECT_EQ(workshop->uiCatalyst[0]->Count(), 0);
    }
    UIManager::Instance().RemovePopup();

    // A dispatch crew's vehicles, the player's one scooter among them.
    const std::string user = DataManager::Instance().m_cMyInfo->user_id;
    ASSERT_TRUE(standIn.game.SetUserTable(
        user, "user_dispatch_vehicle",
        boost::json::array{boost::json::object{{"vehicle_id", 1}, {"on_dispatch", 0}, {"new_mark", "N"}}}));
    bool loaded = false;
    NetworkManager::Instance().RequestGetDispatch([&loaded](const ParameterArray&) { loaded = true; });
    ASSERT_TRUE(player.WaitFor([&loaded] { return loaded; }));
    const int stage = tables.stageDataDic.begin()->first;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchSelectDetail, Utils::ToParameter(stage, false, 502));
    engine.RunFrames(3);
    UIPopupDispatchSelectDetail* crew = LivePopup<UIPopupDispatchSelectDetail>();
    ASSERT_NE(crew, nullptr);
    {
        SCOPED_TRACE("2705, a crew cell");
        ASSERT_FALSE(crew->reuseGrid->m_cellList.empty());
        auto* cell = dynamic_cast<CommonCompactWearSlot*>(crew->reuseGrid->m_cellList[0].Get());
        ASSERT_NE(cell, nullptr);
        const auto result = PlayStep(2705, {"0"});
        EXPECT_TRUE(result->ended) << result->error;
        engine::GameObject* picture = cell->objItemPart ? cell->objItemPart->Child(0) : nullptr;
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(Framed(engine::Widget::On(*picture)));
        const auto outside = PlayStep(2705, {std::to_string(crew->reuseGrid->m_cellList.size())});
        EXPECT_EQ(outside->failure, State::Error);
    }
}

}  // namespace
}  // namespace logintest
