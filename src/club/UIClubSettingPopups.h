/*
 * Declares three popups and the reusable grid slots that two of them fill. A slot type has a
 * nested Cell that carries the data, and UpdateData binds a Cell to a slot and draws it. The
 * popups keep a shared pointer to the selected Cell, so they can clear its flag when another one
 * is tapped. A choice stays in the popup's own fields until confirming passes it on.
 */
#pragma once
// The popups the club settings open: the emblem (a frame, and at founding the mascot, which
// stays for good), the hashtag questions one at a time, and the club's new name. Each hands its
// result to the settings page while that page is the current page.
//
// Templates: "UI/Popup/UIPopupClubEmblem", "UI/Popup/UIPopupClubHashtag",
// "UI/Popup/UIPopupClubNameSetting", cells "UI/Components/ClubFrameSlot" and
// "UI/Components/ClubHashtagSlot" (club/ClubTemplates.h).

#include <memory>
#include <vector>

#include "club/ClubWidgets.h"
#include "club/UIClubSetting.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/input_field.h"
#include "ui/BrandSearchCellData.h"
#include "ui/TextInputController.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class ClubFrameSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int frameId = 0;
        // Lives in the cell and not in the slot, since UpdateData redraws a slot from whichever
        // cell it is given.
        bool selected = false;
    };

    engine::Ref<engine::Texture> texFrame;
    engine::Ref<engine::GameObject> objSelected;
    engine::Ref<engine::GameObject> objLock;
    std::shared_ptr<Cell> cell;

    // An unbound slot also reports 0, so index 0 alone does not prove that a cell is there.
    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClicked();
};

class ClubHashtagSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int id = 0;     // the question
        int subId = 0;  // the answer
        bool selected = false;
    };

    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::GameObject> objSelected;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClicked();
};

class UIPopupClubEmblem : public UIPopup {
public:
    // The tab on show, which also decides what confirm and close do.
    enum class eType { frame = 0, mascot = 1 };

    eType currType = eType::frame;
    int selectedMascotId = 0;
    int selectedFrameId = 0;
    // The mascot to go back to when its tab is closed without confirming.
    int prevSelectedMascotId = 0;
    int clubLevel = 1;
    // make offers the mascot tab and asks for a last confirmation before handing back; change does
    // neither.
    UIClubSetting::eType settingType = UIClubSetting::eType::make;
    // Null while selectedFrameId matches no listed frame.
    std::shared_ptr<ClubFrameSlot::Cell> selectedFrameCell;
    std::vector<std::shared_ptr<ClubFrameSlot::Cell>> frameCellData;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<ClubIconCmp> iconCmp;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbNameDefault;
    engine::Ref<engine::Label> lbConfirmBtn;
    engine::Ref<engine::GameObject> objFrame;
    engine::Ref<UIReuseGrid> gridFrame;
    engine::Ref<engine::GameObject> objGoMascotBtn;
    engine::Ref<engine::GameObject> objMascot;
    engine::Ref<engine::GameObject> trMascotModel;

    void SetData(const ParameterArray& param) override;
    void OnClickedFrameSlot(const std::shared_ptr<ClubFrameSlot::Cell>& cell);
    void GoToSelectFrame();
    void OnClickedGoSelectMascot();
    void OnClickedHorizonArrow(int direction);
    void OnClickedNext() { OnClickedHorizonArrow(1); }
    void OnClickedPrev() { OnClickedHorizonArrow(-1); }
    void OnClickConfirm() override;
    void OnClose() override;
    void RefreshEmblemIcon();
    void RefreshName();
    void RefreshMascot();

private:
    // Closes the popup and passes both ids to the page, so both must have been checked before the
    // call.
    void HandBack();
};

class UIPopupClubHashtag : public UIPopup {
public:
    int questionId = 1;
    // Maps a question number to its answer: an answer's sub id below HASHTAG_MAX, a brand id at
    // HASHTAG_MAX.
    tsl::ordered_map<int, int> selectedHashData;
    // Reset for each question, so null means that the current one has no answer picked yet.
    std::shared_ptr<ClubHashtagSlot::Cell> selectedHashCell;
    std::shared_ptr<BrandSearchCellData> selectedBrandCell;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbQuestion;
    engine::Ref<engine::Label> lbNextBtnText;
    engine::Ref<engine::Label> lbNextBtnCount;
    engine::Ref<engine::Label> lbCompleteBtn;
    engine::Ref<engine::GameObject> objNextBtn;
    engine::Ref<engine::GameObject> objCompleteBtn;
    engine::Ref<engine::GameObject> objHash;
    engine::Ref<UIReuseGrid> gridHash;
    engine::Ref<engine::GameObject> objBrand;
    engine::Ref<UIReuseGrid> gridBrand;

    void SetData(const ParameterArray& param) override;
    void OnClickedHashSlot(const std::shared_ptr<ClubHashtagSlot::Cell>& cell);
    void OnClickedBrandSlot(const std::shared_ptr<BrandSearchCellData>& cell);
    void OnClickConfirm() override;
    void OnClose() override;

private:
    void AskQuestion(int question);
};

class UIPopupClubNameSetting : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirmBtn;
    engine::Ref<engine::InputField> inputName;
    // Supplies the length and banned-word checks made on confirm.
    TextInputController inputCtrl;

    void SetData(const ParameterArray& param) override;
    void OnChangedInputName();
    void OnSubmitInputName() {}
    void OnClickConfirm() override;
    // Takes the name that was sent, not the field's text, which may have changed while the request
    // was under way.
    void OnConfirmedChangeName(const std::string& name);
    void OnClose() override;
};
