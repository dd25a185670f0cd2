/*
 * Runs the carousel with two per-frame routines that share `timer`, `_curPage`, `_dstPage` and
 * `_slideDirection`. A trigger such as an arrow, the end of a swipe or the elapsed wait only
 * records a target page and a direction. CoSlidePosition picks that up, redraws the three
 * pictures, shifts the root and eases it home on later frames. CoAutoSlide supplies the time for
 * both the wait and the easing, so clearing `bAutoSlide` stops both. StartSlide must come after
 * the banners are added, because it places the pictures and starts the routines.
 */
#include "ui/AutoSlideBanner.h"

#include <algorithm>
#include <cmath>

#include "core/UtilsScreen.h"
#include "engine/engine.h"
#include "engine/widgets/ui_root.h"

namespace {

void SetShown(const engine::Ref<engine::Texture>& texture, bool shown) {
    if (texture) {
        texture->Owner()->SetActive(shown);
    }
}

float FrameDelta() {
    return engine::Engine::Get().Time().deltaTime;
}

}  // namespace

float AutoSlideBanner::ScreenWidth() {
    return Utils::GetUIScreenSize().x;
}

bool AutoSlideBanner::IsMovingNow() const {
    // Offsets of up to half a unit count as being at rest; without this tolerance a tiny remainder
    // would keep the arrows blocked.
    return trBannerRoot && std::fabs(RootX() - _originLocalPos.x) > 0.5f;
}

float AutoSlideBanner::RootX() const {
    return trBannerRoot ? trBannerRoot->GetTransform().localPosition.x : 0.0f;
}

void AutoSlideBanner::SetRootX(float x) {
    if (trBannerRoot) {
        trBannerRoot->GetTransform().localPosition.x = x;
    }
}

void AutoSlideBanner::Show(engine::Texture* texture, int page) const {
    // A page outside the list leaves the widget's present picture in place.
    if (texture != nullptr && page >= 0 && page < Count()) {
        texture->SetImage(bannerList[static_cast<size_t>(page)]);
    }
}

void AutoSlideBanner::ResetObject() {
    // The routines are not stopped here. They idle on the cleared `bAutoSlide` until the next
    // StartSlide replaces them.
    bannerList.clear();
    bannerOnClickEvtList.clear();
    _curPage = 0;
    _dstPage = 0;
    _slideDirection = 0;
    SetShown(texLeftBanner, false);
    SetShown(texCurBanner, false);
    SetShown(texRightBanner, false);
    bAutoSlide = false;
}

void AutoSlideBanner::AddBanner(TexturePtr texture, ClickAction onClick) {
    // Both lists grow together, so one page index finds a picture and its action. An empty action
    // is accepted, since OnClickBanner tests it before the call.
    bannerList.push_back(std::move(texture));
    bannerOnClickEvtList.push_back(std::move(onClick));
    SetShown(texLeftBanner, true);
    SetShown(texCurBanner, true);
    SetShown(texRightBanner, true);
}

void AutoSlideBanner::StartSlide() {
    bAutoSlide = true;
    timer = 0.0f;
    if (trBannerRoot) {
        // The root's position at the time of this call becomes the rest point that the easing
        // returns to.
        _originLocalPos = trBannerRoot->GetTransform().localPosition;
    }
    _curPage = 0;
    _dstPage = 0;
    _slideDirection = 0;

    if (Count() >= 1) {
        Show(texLeftBanner.Get(), 0);
        Show(texCurBanner.Get(), 0);
        Show(texRightBanner.Get(), 0);
    }
    // Both neighbours wrap around the list: four banners put page 1 on the right and page 3 on the
    // left, while two banners put page 1 on both sides.
    if (Count() >= 2) {
        Show(texRightBanner.Get(), 1);
        Show(texLeftBanner.Get(), Count() - 1);
    }

    const engine::Vec2 size{std::trunc(bannerSize.x), std::trunc(bannerSize.y)};
    const float width = ScreenWidth();
    const std::pair<engine::Texture*, float> places[] = {
        {texCurBanner.Get(), _originLocalPos.x},
        {texLeftBanner.Get(), _originLocalPos.x - width},
        {texRightBanner.Get(), _originLocalPos.x + width}};
    for (const auto& [texture, x] : places) {
        if (texture != nullptr) {
            texture->SetSize(size);
            texture->Owner()->GetTransform().localPosition.x = x;
        }
    }

    if (isSlideByDrag && bannerTouchAreaListener) {
        // Plain assignments: a second StartSlide replaces the handlers instead of adding more.
        engine::TouchListener& area = *bannerTouchAreaListener;
        area.onDragStart = [this](const engine::TouchEvent& t) { OnDragStart(t); };
        area.onDrag = [this](const engine::TouchEvent& t) { OnDrag(t); };
        area.onDragEnd = [this](const engine::TouchEvent& t) { OnDragEnd(t); };
    }
    if (objArrowRoot) {
        objArrowRoot->SetActive(isSlideByBtn);
    }

    // A second StartSlide restarts the routines rather than running two of each, which would
    // advance and ease twice per frame.
    StopRoutine(autoSlide_);
    StopRoutine(slidePosition_);
    autoSlide_ = StartRoutine(CoAutoSlide());
    slidePosition_ = StartRoutine(CoSlidePosition());
}

engine::Routine AutoSlideBanner::CoAutoSlide() {
    while (true) {
        if (bAutoSlide && IsCanSlide()) {
            // `timer` counts from the last slide and is also the easing factor. With a
            // `slideTermSecond` below 1, the next slide would begin before that factor reaches 1.
            timer += FrameDelta();
            if (timer > slideTermSecond) {
                SlideRight();
            }
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine AutoSlideBanner::CoSlidePosition() {
    while (true) {
        // The count check also protects the remainders below from a division by zero.
        if (bAutoSlide && Count() > 0) {
            const int count = Count();
            const float width = ScreenWidth();
            if (_slideDirection == 1) {
                // With a width of 720 and the root at 0, the root jumps to 720. The left widget,
                // 720 to its left, now shows the old page exactly where the centre one stood, and
                // the new page waits to the right.
                SetRootX(RootX() + width);
                Show(texLeftBanner.Get(), _curPage);
                Show(texCurBanner.Get(), _dstPage);
                Show(texRightBanner.Get(), (_dstPage + 1) % count);
            } else if (_slideDirection == -1) {
                SetRootX(RootX() - width);
                Show(texRightBanner.Get(), _curPage);
                Show(texCurBanner.Get(), _dstPage);
                Show(texLeftBanner.Get(), (_dstPage + count - 1) % count);
            }
            if (_slideDirection != 0) {
                // Committing the page and clearing the direction makes each request apply once.
                // From here on a tap belongs to the incoming banner, even while it is still easing
                // in.
                _curPage = _dstPage;
                _slideDirection = 0;
            } else if (IsMovingNow()) {
                // The factor applies to the remaining distance, not the whole one: 720 units left
                // at 0.1 s become 648. At 1 s the factor is 1 and the root lands exactly on its
                // rest point.
                const float factor = std::clamp(timer, 0.0f, 1.0f);
                const float x = RootX();
                SetRootX(x + (_originLocalPos.x - x) * factor);
            }
        }
        co_await engine::NextFrame{};
    }
}

// With a single banner a slide would lead back to the same picture and leave the root away from
// rest for good (the easing runs on the automatic advance's timer, which needs two banners).
void AutoSlideBanner::SlideRight() {
    if (!IsCanSlide()) {
        return;
    }
    // Only a request is stored. Calling this twice before CoSlidePosition runs still moves one
    // page, because `_curPage` has not changed yet.
    _slideDirection = 1;
    timer = 0.0f;
    _dstPage = (_curPage + 1) % Count();
}

void AutoSlideBanner::SlideLeft() {
    if (!IsCanSlide()) {
        return;
    }
    _slideDirection = -1;
    timer = 0.0f;
    // Adding the count first keeps the remainder from going negative: page 0 of 3 gives 2, whereas
    // -1 % 3 is -1 in C++.
    _dstPage = (_curPage + Count() - 1) % Count();
}

void AutoSlideBanner::OnClickRightArrow() {
    if (!IsMovingNow()) {
        SlideRight();
    }
}

void AutoSlideBanner::OnClickLeftArrow() {
    if (!IsMovingNow()) {
        SlideLeft();
    }
}

void AutoSlideBanner::OnClickBanner() {
    // With no banner there is no action to run; the tap is dropped.
    if (_curPage < 0 || _curPage >= static_cast<int>(bannerOnClickEvtList.size())) {
        return;
    }
    if (const ClickAction& action = bannerOnClickEvtList[static_cast<size_t>(_curPage)]) {
        action(_curPage);
    }
}

engine::Vec2 AutoSlideBanner::ToLocal(engine::Vec2 screen) const {
    const engine::UIRoot* root = engine::UIRoot::Find();
    return root != nullptr ? root->ScreenToLocal(screen) : screen;
}

void AutoSlideBanner::OnDragStart(const engine::TouchEvent& touch) {
    if (!IsCanSlide()) {
        return;
    }
    bAutoSlide = false;
    prevMousePos = touch.position;
    // A zero direction means the axis of this drag is still undecided.
    moveDirection = {};
}

void AutoSlideBanner::OnDrag(const engine::TouchEvent& touch) {
    if (!IsCanSlide()) {
        return;
    }
    bAutoSlide = false;
    // Both points are converted before subtracting, so the movement is in the same UI units as the
    // root's position.
    const engine::Vec2 delta = ToLocal(touch.position) - ToLocal(prevMousePos);
    // The first real movement fixes the axis for the whole drag. A tie counts as vertical, and a
    // vertical drag never moves the root.
    if (moveDirection == engine::Vec2{} && delta != engine::Vec2{}) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            moveDirection = {delta.x > 0.0f ? 1.0f : -1.0f, 0.0f};
        } else {
            moveDirection = {0.0f, delta.y > 0.0f ? 1.0f : -1.0f};
        }
    }
    if (moveDirection.x != 0.0f) {
        SetRootX(RootX() + delta.x);
    }
    prevMousePos = touch.position;
}

void AutoSlideBanner::OnDragEnd(const engine::TouchEvent& touch) {
    if (!IsCanSlide()) {
        return;
    }
    // Set before the axis check, so a vertical drag resumes the automatic advance too.
    bAutoSlide = true;
    const float dx = ToLocal(touch.position).x - ToLocal(prevMousePos).x;
    if (moveDirection.x == 0.0f) {
        return;
    }
    SetRootX(RootX() + dx);
    timer = 0.0f;
    const float x = RootX();
    // Released at -400 on a width of 720, the root is past the 360 limit and slides right. The
    // jump then takes it to 320 and the easing continues from there.
    if (std::fabs(x) > ScreenWidth() * 0.5f) {
        x < 0.0f ? SlideRight() : SlideLeft();
    } else if (std::fabs(dx) / (FrameDelta() * 1000.0f) > 0.7f) {
        dx < 0.0f ? SlideRight() : SlideLeft();
    }
}
