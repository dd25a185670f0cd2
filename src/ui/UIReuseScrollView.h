#pragma once
// The scroll view the recycling grids drive (UIReuseGrid, UIReuseGridTov): the common scroll view
// with these differences.
//
//  - Vertical by default; content that fits its window never moves (`DisableDragIfFits` is forced
//    on when the object wakes, whatever the template set); a spring-back eases at strength 13.
//  - Its content box is not measured from the widgets under it: the grid sets `mBounds` from its
//    data (UpdateBounds), since only a few pooled cells exist. The grid also sizes its touch area
//    to that box, which is what the engine's drag and spring measure, so both agree.
//  - The spring direction: while the view can move horizontally, every move looks at the box's
//    horizontal constraint; within 1 unit it is None, otherwise the first side it leaves on (Left
//    when the content must move left, that is, it was pulled past its start) is kept until the
//    content is back. The horizontal grid does not follow the scroll while it is Left.
//  - onDragFinished is raised on the release of a drag and again when the glide after it ends.

#include "engine/widgets/bounds.h"
#include "ui/UICommonScrollView.h"

class UIReuseScrollView : public UICommonScrollView {
public:
    enum class ESPRING_DIRECTION { None, Left, Right };

    UIReuseScrollView();

    engine::Bounds mBounds;
    ESPRING_DIRECTION mSpringDirection = ESPRING_DIRECTION::None;

    engine::Bounds bounds() override { return mBounds; }
    bool shouldMoveHorizontally() override;
    bool shouldMoveVertically() override;
    bool shouldMove() override;
    void ResetPosition() override;
    void DisableSpring() override;

    void Awake() override;

protected:
    void OnMoved(engine::Vec2 delta) override;

private:
    void UpdateSpringDirection();
};
