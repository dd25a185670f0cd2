#pragma once
// A brand's stories (page 78): one cell per story stage of the brand, each with the brand's
// designer beside its title; a cell plays its stage in the story player (page 79), which plays
// the front story and then the back story with the story page's typing, choices, cut scenes,
// auto mode, replay and skip, and closes after the back story. Playback is local: nothing is
// rewarded or sent. Parameters: the list [brand id]; the player [chapter id, stage id, back
// story].

#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "story/UIStory.h"
#include "tables/TableManager.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPage.h"

class UIBrandZoneStory : public UIPage {
public:
    engine::Ref<UICommonGrid2> grid;
    engine::Ref<UICommonScrollView> scrollView;
    engine::Ref<engine::Sprite> sprBrandLogo;
    engine::Ref<engine::GameObject> objEmpty;
    engine::Ref<engine::Label> lbEmpty;
    int _brandId = -1;

    void SetData(const ParameterArray& param) override;
    void SetStoryList();
};

class UIBrandZoneStorySlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        TableManager::BrandPageStory storyData;
        bool dirty = true;
        engine::Ref<UICommonScrollView> scrollView;
    };

    engine::Ref<UICommonDragView> dragView;
    engine::Ref<engine::GameObject> trDesignerPos;
    engine::Ref<engine::Label> lbTitle, lbDesc;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void SetDesigner();
    void OnClickSlot();

private:
    std::shared_ptr<Data> Bound() const { return std::dynamic_pointer_cast<Data>(_data); }
};

class UIBrandZoneStoryPlay : public UIStory {
public:
    int _chapterId = 0;
    int _stageId = 0;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    // Past the last line of the front story the back story plays; past the back story's, the
    // page closes.
    void NextStory();
    bool CheckCanSkip() const override { return false; }

protected:
    void SetStory() override;
    void EndStory() override;
};
