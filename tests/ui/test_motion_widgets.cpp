// Banners and motion widgets: the self-advancing banner with its arrows and swipes, the one-axis
// move, the cross-fade, the coin flight, the animation-event relay and the colour blink.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_listener.h"
#include "ui/AnimatorEventListener.h"
#include "ui/AutoSlideBanner.h"
#include "ui/CustomUIMove.h"
#include "ui/CustomUISwapAnim.h"
#include "ui/GetCoinAnimation.h"
#include "ui/UICustomToggle.h"
#include "widgets_fixture.h"

namespace {

using engine::Vec2;
using widgettest::kCentre;

class BannerTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("banner", root);
        object->GetTransform().localPosition = {0.0f, 200.0f};
        banner = object->AddComponent<AutoSlideBanner>();
        banner->bannerSize = {680.7f, 300.2f};
        banner->slideTermSecond = 3.0f;
        banner->trBannerRoot = engine::GameObject::Create("root", object);
        for (auto* texture :
             {&banner->texLeftBanner, &banner->texCurBanner, &banner->texRightBanner}) {
            *texture = engine::GameObject::Create("tex", banner->trBannerRoot.Get())
                           ->AddComponent<engine::Texture>();
        }
        engine::GameObject* area = SpriteObject("touchArea", {}, {700.0f, 300.0f}, object);
        banner->bannerTouchAreaListener = engine::TouchListener::Get(*area);
        banner->objArrowRoot = engine::GameObject::Create("arrows", object);
    }

    void Fill(int count) {
        banner->ResetObject();
        for (int i = 0; i < count; ++i) {
            auto picture =
                std::make_shared<engine::TextureAsset>("b" + std::to_string(i), "", 680, 300);
            banner->AddBanner(picture, [this](int index) { clicks.push_back(index); });
        }
        banner->StartSlide();
    }

    std::string Current() const {
        const auto& image = banner->texCurBanner->Image();
        return image ? image->Name() : "<none>";
    }
    float RootX() const { return banner->trBannerRoot->GetTransform().localPosition.x; }

    // Where the banner's touch area is on screen.
    static constexpr Vec2 kArea = kCentre + Vec2{0.0f, 200.0f};

    AutoSlideBanner* banner = nullptr;
    std::vector<int> clicks;
};

TEST_F(BannerTest, FourBannersAdvanceEveryThreeSecondsAndEaseInWithinASecond) {
    Fill(4);
    EXPECT_EQ(banner->texCurBanner->Size(), (Vec2{680.0f, 300.0f}));  // truncated
    EXPECT_FLOAT_EQ(banner->texLeftBanner->Owner()->GetTransform().localPosition.x, -720.0f);
    EXPECT_FLOAT_EQ(banner->texRightBanner->Owner()->GetTransform().localPosition.x, 720.0f);
    EXPECT_EQ(banner->texLeftBanner->Image()->Name(), "b3");
    EXPECT_EQ(banner->texRightBanner->Image()->Name(), "b1");

    // Frame by frame: when the picture changes, and whether the root is back at rest a second
    // after each change.
    std::vector<std::string> shown{Current()};
    std::vector<double> changedAt;
    std::vector<double> restingAt;
    const double startedAt = engine.Time().time;
    while (engine.Time().time - startedAt < 13.2) {
        engine.RunFrames(1);
        const double now = engine.Time().time - startedAt;
        if (Current() != shown.back()) {
            shown.push_back(Current());
            changedAt.push_back(now);
            EXPECT_TRUE(banner->IsMovingNow());  // the jump keeps the old picture on screen
        }
        if (!changedAt.empty() && restingAt.size() < changedAt.size() && !banner->IsMovingNow()) {
            restingAt.push_back(now - changedAt.back());
        }
    }
    ASSERT_EQ(changedAt.size(), 4u);
    for (size_t i = 0; i < changedAt.size(); ++i) {
        EXPECT_NEAR(changedAt[i], 3.0 * static_cast<double>(i + 1), 0.1) << i;
        ASSERT_LT(i, restingAt.size());
        EXPECT_LE(restingAt[i], 1.0) << i;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b0", "b1", "b2", "b3", "b0"}));
}

TEST_F(BannerTest, WithoutBannersTapsAndArrowsDoNothing) {
    Fill(0);
    banner->OnClickBanner();
    banner->OnClickRightArrow();
    banner->OnClickLeftArrow();
    Seconds(4.0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(banner->IsMovingNow());
    EXPECT_FALSE(banner->texCurBanner->Owner()->ActiveSelf());  // hidden by ResetObject

    Fill(1);  // one banner: it shows, taps run its action, nothing slides
    banner->OnClickRightArrow();
    Seconds(4.0);
    banner->OnClickBanner();
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_EQ(Current(), "b0");
    EXPECT_FALSE(banner->IsMovingNow());
}

TEST_F(BannerTest, ArrowsSlideButNotWhileTheRootIsAwayFromRest) {
    Fill(3);
    EXPECT_EQ(banner->objArrowRoot->ActiveSelf(), true);
    banner->OnClickLeftArrow();
    engine.RunFrames(1);
    EXPECT_EQ(Current(), "b2");
    EXPECT_FLOAT_EQ(RootX(), -720.0f);  // the jump: the old picture still on screen
    banner->OnClickRightArrow();        // ignored: the root is still easing
    engine.RunFrames(1);
    EXPECT_EQ(Current(), "b2");
    Seconds(1.0);
    banner->OnClickRightArrow();
    engine.RunFrames(1);
    EXPECT_EQ(Current(), "b0");
    banner->OnClickBanner();
    EXPECT_EQ(clicks, std::vector<int>{0});
}

TEST_F(BannerTest, ALongSwipeSlidesAShortOneSpringsBackAndAVerticalOneMovesNothing) {
    Fill(3);
    // Slowly left by 400 units, past half the screen: the next banner.
    engine::Input::Drag(kArea, kArea + Vec2{-400.0f, 0.0f}, 20);
    engine.RunFrames(21);
    EXPECT_EQ(Current(), "b0");
    engine.RunFrames(2);
    EXPECT_EQ(Current(), "b1");
    Seconds(1.0);
    EXPECT_FALSE(banner->IsMovingNow());

    // Slowly right by 100: back to where it was, still on the same banner.
    engine::Input::Drag(kArea, kArea + Vec2{100.0f, 0.0f}, 20);
    engine.RunFrames(20);
    // The root follows the finger (less what the drag threshold took), and the easing waits.
    EXPECT_GT(RootX(), 85.0f);
    EXPECT_LE(RootX(), 101.0f);
    engine.RunFrames(2);
    Seconds(1.0);
    EXPECT_EQ(Current(), "b1");
    EXPECT_FALSE(banner->IsMovingNow());

    // Up and a little sideways: the axis is vertical, nothing moves.
    const float rest = RootX();
    engine::Input::Drag(kArea, kArea + Vec2{20.0f, 150.0f}, 10);
    engine.RunFrames(11);
    EXPECT_FLOAT_EQ(RootX(), rest);
    engine.RunFrames(2);
    EXPECT_EQ(Current(), "b1");
}

TEST_F(BannerTest, AFlickInTheLastFrameSlidesEvenAShortSwipe) {
    Fill(3);
    engine::Input::Press(kArea);
    engine.RunFrames(1);
    for (int i = 1; i <= 5; ++i) {
        engine::Input::Move(kArea + Vec2{4.0f * static_cast<float>(i), 0.0f});
        engine.RunFrames(1);
    }
    // 20 units in one frame of 1/60 s: 1.2 units per millisecond, faster than 0.7.
    engine::Input::Release(kArea + Vec2{40.0f, 0.0f});
    engine.RunFrames(2);
    EXPECT_EQ(Current(), "b2");  // to the right: the previous banner
}

TEST_F(BannerTest, PauseFreezesTheAdvanceAndResumeGoesOn) {
    Fill(2);
    Seconds(2.0);
    banner->PauseSlide();
    Seconds(5.0);
    EXPECT_EQ(Current(), "b0");
    banner->ResumeSlide();
    Seconds(1.1);
    EXPECT_EQ(Current(), "b1");
}

// ---- one-axis move ----

class MotionTest : public widgettest::WidgetTest {};

TEST_F(MotionTest, MoveLandsOnItsTargetAndKeepsOneMoveAtATime) {
    engine::GameObject* object = engine::GameObject::Create("mover", root);
    object->SetActive(false);
    object->GetTransform().localPosition = {0.0f, 50.0f};
    auto* move = object->AddComponent<CustomUIMove>();
    move->startPosition = -300.0f;
    move->endPosition = 300.0f;
    move->durationTime = 0.5f;
    object->SetActive(true);

    engine.RunFrames(1);  // starts with the object
    EXPECT_TRUE(move->IsMoving());
    Seconds(0.25);
    const float halfway = object->GetTransform().localPosition.x;
    EXPECT_NEAR(halfway, 0.0f, 30.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().localPosition.y, 50.0f);

    move->StartMove(0.0f, 10.0f, 0.1f);  // ignored while a move runs
    Seconds(0.3);
    EXPECT_FLOAT_EQ(object->GetTransform().localPosition.x, 300.0f);
    EXPECT_FALSE(move->IsMoving());

    move->moveDirection = CustomUIMove::Direction::vertical;
    move->StartReverseMove();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(object->GetTransform().localPosition.y, -300.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().localPosition.x, 300.0f);

    move->StartMove(0.0f, 10.0f, 0.1f);  // idle now: taken
    Seconds(0.2);
    EXPECT_FLOAT_EQ(object->GetTransform().localPosition.y, 10.0f);
}

// ---- cross-fade ----

TEST_F(MotionTest, CrossFadeMeetsHalfwayAndEndsWithTheBeforePictureHidden) {
    engine::GameObject* object = engine::GameObject::Create("swap", root);
    auto* swap = object->AddComponent<CustomUISwapAnim>();
    swap->beforeTexture =
        engine::GameObject::Create("before", object)->AddComponent<engine::Texture>();
    swap->afterTexture =
        engine::GameObject::Create("after", object)->AddComponent<engine::Texture>();
    swap->beforeWidget =
        SpriteObject("beforeMark", {}, {10.0f, 10.0f}, object)->GetComponent<engine::Sprite>();
    swap->afterWidget =
        SpriteObject("afterMark", {}, {10.0f, 10.0f}, object)->GetComponent<engine::Sprite>();
    swap->durationTime = 0.5f;
    swap->beforeTexture->Owner()->SetActive(false);

    swap->StartAnim();
    EXPECT_TRUE(swap->beforeTexture->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(swap->afterTexture->Alpha(), 0.01f);
    engine.RunFrames(15);  // 0.25 s
    EXPECT_NEAR(swap->beforeTexture->Alpha(), 0.5f, 0.001f);
    EXPECT_NEAR(swap->afterTexture->Alpha(), 0.5f, 0.001f);
    EXPECT_NEAR(swap->afterWidget->Alpha(), 0.5f, 0.001f);

    Seconds(0.3);
    EXPECT_FALSE(swap->isPlay);
    EXPECT_FALSE(swap->beforeTexture->Owner()->ActiveSelf());
    EXPECT_FALSE(swap->beforeWidget->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(swap->beforeTexture->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(swap->afterTexture->Alpha(), 1.0f);
}

// ---- coin flight ----

TEST_F(MotionTest, CoinDropsBouncesWaitsFliesToItsTargetAndGoes) {
    engine::GameObject* coin = SpriteObject("coin", {0.0f, 0.0f}, {40.0f, 40.0f});
    auto* animation = coin->AddComponent<GetCoinAnimation>();
    animation->texture = coin->AddComponent<engine::Texture>();
    engine::GameObject* target = SpriteObject("wallet", {200.0f, 500.0f}, {40.0f, 40.0f});
    auto picture = std::make_shared<engine::TextureAsset>("coin_icon", "", 40, 40);
    int ended = 0;
    const engine::Ref<engine::GameObject> alive(coin);

    animation->StartAnim(picture, target, 0.5f, [&ended] { ++ended; });
    EXPECT_EQ(animation->texture->Image(), picture);

    struct Sample {
        double t;
        float y;
    };
    std::vector<Sample> path;
    engine::Vec2 last;
    const double startedAt = engine.Time().time;
    for (int frame = 0; frame < 300 && alive; ++frame) {
        last = coin->WorldPosition();
        path.push_back({engine.Time().time - startedAt, coin->GetTransform().localPosition.y});
        engine.RunFrames(1);
    }
    ASSERT_FALSE(alive);
    EXPECT_EQ(ended, 1);
    // 0.2 + 0.2 + 0.1 s of bouncing, a wait of 1 s and a flight of 0.4 s, a frame or so each.
    EXPECT_NEAR(path.back().t, 1.9, 0.15);
    EXPECT_EQ(last, target->WorldPosition());  // landed on the target

    // The lowest and highest points within a stretch of time.
    auto range = [&path](double from, double to) {
        std::pair<float, float> lowHigh{1e9f, -1e9f};
        for (const Sample& sample : path) {
            if (sample.t >= from && sample.t <= to) {
                lowHigh.first = std::min(lowHigh.first, sample.y);
                lowHigh.second = std::max(lowHigh.second, sample.y);
            }
        }
        return lowHigh;
    };
    EXPECT_FLOAT_EQ(range(0.0, 0.3).first, -100.0f);    // dropped 100
    EXPECT_FLOAT_EQ(range(0.3, 0.5).second, -60.0f);    // bounced up 40
    EXPECT_FLOAT_EQ(range(0.55, 1.45).first, -100.0f);  // settled, and waiting there
    EXPECT_FLOAT_EQ(range(0.55, 1.45).second, -100.0f);
}

// ---- animation events and the colour blink ----

TEST_F(MotionTest, AnimationEventsReachTheirCallbacksByName) {
    engine::GameObject* object = engine::GameObject::Create("anim", root);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->AddState(
        {"open",
         0.5f,
         false,
         {{0.1f, "OnFiredEvent"}, {0.2f, "OnTagMatchFail"}, {0.5f, "OnFinishedAnimationClip"}}});
    auto* listener = object->AddComponent<AnimatorEventListener>();
    std::vector<std::string> calls;
    listener->SetOnFiredEventAnimationClip([&calls] { calls.push_back("fired"); });
    listener->SetOnFinishedAnimationClip([&calls] { calls.push_back("finished"); });

    animator->Play("open");
    Seconds(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"fired"});
    Seconds(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"fired", "finished"}));
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(MotionTest, BlinkSwitchesEveryHalfSecondAndFreezesWhenStopped) {
    engine::GameObject* object = SpriteObject("blink", {}, {10.0f, 10.0f});
    auto* blink = object->AddComponent<UICustomToggle>();
    blink->m_Sprite = object->GetComponent<engine::Sprite>();
    const engine::Color on = blink->m_OnColor;
    const engine::Color off = blink->m_OffColor;

    blink->SetAction(true);
    engine.RunFrames(1);
    EXPECT_EQ(blink->m_Sprite->GetColor(), off);  // a new blinker starts off
    std::vector<double> switches;
    engine::Color last = off;
    const double startedAt = engine.Time().time;
    while (engine.Time().time - startedAt < 2.1) {
        engine.RunFrames(1);
        if (!(blink->m_Sprite->GetColor() == last)) {
            last = blink->m_Sprite->GetColor();
            switches.push_back(engine.Time().time - startedAt);
        }
    }
    ASSERT_EQ(switches.size(), 4u);
    for (size_t i = 0; i < switches.size(); ++i) {
        EXPECT_NEAR(switches[i], 0.5 * static_cast<double>(i + 1), 0.04) << i;
    }
    EXPECT_EQ(last, off);

    Seconds(0.3);
    blink->SetAction(false);
    const engine::Color frozen = blink->m_Sprite->GetColor();
    Seconds(1.5);
    EXPECT_EQ(blink->m_Sprite->GetColor(), frozen);
    EXPECT_TRUE(frozen == on || frozen == off);
}

}  // namespace
