#pragma once
// The club board (eUIPage 43): the club's record lines and its members' posts, oldest first,
// opened at the newest line. Read only; a post's report button opens a prepared support mail.
//
// Template: "UI/Page/UIClubBoard", rows "UI/Components/ClubBoardSlot" (club/ClubTemplates.h).

#include <memory>
#include <string>

#include "player/state/club/ClubRecords.h"
#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class ClubBoardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        enum class eSlotState { system = 0, user = 1 };

        eSlotState cellState = eSlotState::system;
        int lineCount = 0;
        std::string boardText;
        std::string titleText;
        DateTime timeStamp;
    };

    static constexpr int kCellHeight = 230;

    engine::Ref<engine::Label> nickNameLabel;
    engine::Ref<engine::Label> systemTitleLabel;
    engine::Ref<engine::Label> boardLabel;
    engine::Ref<engine::Label> timeStampLabel;
    engine::Ref<engine::GameObject> userConditionObj;
    engine::Ref<engine::GameObject> systemConditionObj;
    engine::Ref<engine::GameObject> reportButtonObj;
    // Layout parts only.
    engine::Ref<engine::GameObject> timeStampTr;
    engine::Ref<engine::Sprite> slotBgSprite;
    engine::Ref<engine::Sprite> slotInnerBgSprite;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void InitData();
    void OnClickReport();
    // The report mail's link for a post, as the mail app receives it.
    static std::string ReportLink(const Cell& post);
    static std::string EscapeURL(const std::string& text);
};

class UIClubBoard : public UIPage {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<UIReuseGrid> reuseGridTov;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void CreateBoard(RecvBoardData board);
};
