#pragma once
// The creation theatre's entry page: one theatre at a time with its cover, its designers (each
// wearing her outfit set) and its magazine completion, the designers whose set the player has
// completed. The arrows and the magazine list popup switch theatres; a designer opens her
// conversation; the designer detail is a mode of the page listing one magazine page per designer
// with her interviews, which open as the conversation advances; the garden button opens the
// garden. Parameters: [theatre id (0 or none: the stored one), the detail's scroll position].
//
// Templates: "UI/Page/UICreationTheaterMain", "UI/Popup/UIPopupCreationTheaterMagazineList" and
// the cells under "UI/Components/" (TheatreTemplates).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UINewNotice.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// Dresses a theatre character in the default wears, then in the set's wears but the foreground
// and background objects, as owned and without writing the look back.
void DressTheatreModel(UIMultiRoleCharacter* model, int wearSetId);

class CreationTheaterDesignerListSlot : public UIReuseScrollViewCell {
public:
    struct Cell : ItemCellData {
        TableManager::TheatreChapter data;
    };
    engine::Ref<engine::Label> lbName;
    engine::Ref<UIMultiRoleCharacter> model;
    std::shared_ptr<Cell> _cell;

    int Index() const override { return _cell ? _cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedSlot();
};

class DesignerInterviewSlot : public engine::Component {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::Label> lbNumber;
    engine::Ref<engine::Label> lbActiveMsg;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::Label> lbInactiveMsg;

    void Set(int idx, const TableManager::TheatreInterviewMagazine* data, int userActiveNum);
};

class CreationTheaterMagazineSlot : public UIReuseScrollViewCell {
public:
    struct Cell : ItemCellData {
        TableManager::TheatreChapter data;
        bool isTop = false;
    };
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesignerName;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<engine::GameObject> grid;
    std::vector<engine::Ref<DesignerInterviewSlot>> slots;
    std::shared_ptr<Cell> _cell;

    int Index() const override { return _cell ? _cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedModel();
};

class CreationTheaterMagazineListSlot : public UIReuseScrollViewCell {
public:
    struct Cell : ItemCellData {
        int theatreId = 0;  // 0 for an empty filler cell
        int completeCnt = 0;
        int maxCnt = 0;
    };
    std::vector<engine::Ref<engine::GameObject>> objActive;
    std::vector<engine::Ref<engine::GameObject>> objInactive;
    engine::Ref<engine::Texture> texMain;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbComplete;
    engine::Ref<engine::Label> lbEmpty;
    std::shared_ptr<Cell> _cell;

    int Index() const override { return _cell ? _cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedSlot();
};

class UICreationTheaterMain : public UIPage {
public:
    static constexpr const char* THEATRE_VIEW_KEY = "theatre_chapter_key";

    int _theatreId = 1;
    std::vector<TableManager::TheatreChapter> _designers;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbCompleteTitle;
    engine::Ref<engine::Label> lbCompleteValue;
    engine::Ref<engine::Label> lbGardenBtn;
    engine::Ref<UINewNotice> newGardenBtn;
    engine::Ref<engine::Texture> texMain;
    engine::Ref<engine::GameObject> objPrevBtn;
    engine::Ref<engine::GameObject> objNextBtn;
    engine::Ref<UIReuseGrid> gridDesigner;
    engine::Ref<engine::GameObject> objDesignerDetail;
    engine::Ref<UIReuseGrid> gridDesignerDetail;
    std::vector<engine::Ref<engine::GameObject>> objDeactiveDetailTarget;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    void OnClickedPrevBtn();
    void OnClickedNextBtn();
    void OnClickedList();
    void OnClickedGarden();
    void OnClickedDesignerDetail();
    void OnClickedDesignerSlot(int designerId);
    void OnClickedModelViewDetail(int wearSetId);
    void OnClickedSlotInMagazineList(int theatreId);
    static void SetTheatreEntryChapter(int value);
    void SetJangAdviceState();

    void OnChangedTheatreId();
    void RefreshMainTexture();
    void RefreshMainBtn();
    void RefreshCompleteCount();
    void RefreshDesigners();

    // Whether the player's collection holds a designer's set complete.
    static bool IsMagazineComplete(const TableManager::TheatreChapter& designer);
    // The designers of a theatre whose magazine page is complete.
    static int CompleteCount(int theatreId);
    bool IsDetailOpen() const;
};

class UIPopupCreationTheaterMagazineList : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<UIReuseGrid> grid;

    void SetData(const ParameterArray& param) override;
    void OnClickedSlot(int theatreId);
};
