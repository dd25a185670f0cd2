#pragma once
// A carousel of banner pictures: it advances by itself every `slideTermSecond` seconds, by the
// arrow buttons, or by a horizontal swipe on its touch area, and runs a click action per banner.
//
// Three texture widgets under a moving root show the previous, current and next banner, one
// screen width apart. A slide is two-phase: a trigger sets the direction; the next frame of the
// position routine swaps the pictures and jumps the root one screen width the other way (the
// picture on screen does not change in that frame), then the root eases back to its rest
// position, with the factor of the time since the slide began, reaching it within one second.
// A drag pauses both the automatic advance and the easing; its end resumes them.
//
// A page fills it with ResetObject, one AddBanner per banner, then StartSlide. With fewer than
// two banners nothing advances, no drag moves anything and the arrows do nothing; with none, a
// banner tap does nothing either. Time is the frame's scaled delta time.

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_handler.h"
#include "engine/widgets/touch_listener.h"

class AutoSlideBanner : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<const engine::TextureAsset>;
    using ClickAction = std::function<void(int)>;

    engine::Vec2 bannerSize;
    float slideTermSecond = 3.0f;
    engine::Ref<engine::GameObject> trBannerRoot;
    engine::Ref<engine::Texture> texLeftBanner;
    engine::Ref<engine::Texture> texCurBanner;
    engine::Ref<engine::Texture> texRightBanner;
    bool isSlideByDrag = true;
    bool isSlideByBtn = true;
    engine::Ref<engine::GameObject> objArrowRoot;
    engine::Ref<engine::TouchListener> bannerTouchAreaListener;

    engine::Vec2 _originLocalPos;
    std::vector<TexturePtr> bannerList;
    std::vector<ClickAction> bannerOnClickEvtList;
    int _curPage = 0;
    int _dstPage = 0;
    int _slideDirection = 0;
    float timer = 0.0f;
    bool bAutoSlide = false;
    engine::Vec2 moveDirection;
    engine::Vec2 prevMousePos;

    bool IsCanSlide() const { return bannerList.size() >= 2; }
    bool IsMovingNow() const;

    void ResetObject();
    void AddBanner(TexturePtr texture, ClickAction onClick);
    void StartSlide();
    void PauseSlide() { bAutoSlide = false; }
    void ResumeSlide() { bAutoSlide = true; }

    void OnClickRightArrow();
    void OnClickLeftArrow();
    void OnClickBanner();
    void SlideRight();
    void SlideLeft();

    void OnDragStart(const engine::TouchEvent& touch);
    void OnDrag(const engine::TouchEvent& touch);
    void OnDragEnd(const engine::TouchEvent& touch);

    // The screen width in UI units: how far apart the three pictures stand.
    static float ScreenWidth();

private:
    engine::Routine CoAutoSlide();
    engine::Routine CoSlidePosition();
    void Show(engine::Texture* texture, int page) const;
    void SetRootX(float x);
    float RootX() const;
    engine::Vec2 ToLocal(engine::Vec2 screen) const;
    int Count() const { return static_cast<int>(bannerList.size()); }

    engine::RoutineHandle autoSlide_;
    engine::RoutineHandle slidePosition_;
};
