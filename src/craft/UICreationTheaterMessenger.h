#pragma once
// A conversation with one theatre designer: the talk so far as bubbles, the designer in her
// outfit set, the progress over her chats, today's conversation energy as a battery and the
// choices of the chat at which the talk stands. A choice costs one step of energy and is judged by
// the server; a right one moves the talk on by one chat, grants the chat's reward and plays the
// next chat's lines one by one; a wrong one shows for a second and goes. A chat may ask for a
// mission first (a hand-in, a stage, arena or fashion-week counts, a theatre stage); its bubble
// shows the mission and leads to where it is done.
//
// Parameters: [the designer's TheatreChapter, true when rebuilt after a won theatre stage].
// Templates: "UI/Page/UICreationTheaterMessenger" and "UI/Components/MessageSlot"
// (TheatreTemplates).

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGridTov.h"
#include "ui/UIReuseScrollViewCell.h"

class UICreationTheaterMessenger;

class MessangerItemListSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> objGet;
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbCount;
    TableManager::TheatreConvDetail _data;
    bool _hasData = false;
    int _count = 0;
    int _missionCnt = 0;

    void Set(const TableManager::TheatreConvDetail* data);
    void OnClickedSlot();
};

class MessageSlot : public UIReuseScrollViewCell {
public:
    struct Cell : ItemCellData {
        UICreationTheaterMessenger* uiMessenger = nullptr;
        TableManager::TheatreConvClient convClientData;
        int convSettingId = 0;
        std::string msg;
        int savedChatLabelHeight = 0;
        bool isCleared = false;
    };

    engine::Ref<engine::Widget> widgetMin;
    engine::Ref<engine::Widget> widgetNeedWear;
    engine::Ref<engine::Widget> widgetMission;
    engine::Ref<engine::GameObject> objDesigner;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::Label> lbNormal;
    engine::Ref<engine::GameObject> objNeedWear;
    engine::Ref<engine::Label> lbNeedWear;
    engine::Ref<engine::GameObject> objNeedWearProc;
    std::vector<engine::Ref<MessangerItemListSlot>> needWearSlots;
    engine::Ref<engine::GameObject> objMission;
    engine::Ref<engine::Label> lbMission;
    engine::Ref<engine::GameObject> objMissionProc;
    engine::Ref<engine::Label> lbMissionTitle;
    engine::Ref<engine::Label> lbMissionSliderValue;
    engine::Ref<engine::Slider> sliderMissionValue;
    engine::Ref<engine::GameObject> objMyMsg;
    engine::Ref<engine::Label> lbMyMsg;
    std::shared_ptr<Cell> _data;
    bool _initModel = false;

    int Index() const override { return _data ? _data->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedGoToContent();

    // The row height of a text as `lbTarget` wraps it: outArea plus the wrapped lines times
    // (font size + line spacing), never below minHeight; labelHeight gets the text's height.
    static int CalcHeight(const engine::Label* lbTarget, const std::string& msg, int outArea,
                          int minHeight, int& labelHeight);

private:
    void ShowDesigner(const Cell& cell);
    void ShowNeedWear(const Cell& cell);
    void ShowMission(const Cell& cell);
};

class CreationTheaterAnswerSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::Label> lbMsg;
    int _idx = 0;
    TableManager::TheatreConvChoice _data;
    bool _hasData = false;

    void Set(int idx, const TableManager::TheatreConvChoice* data);
    void OnClickedSlot();
};

class UICreationTheaterMessenger : public UIPage {
public:
    using ChatLines = tsl::ordered_map<int, std::vector<TableManager::TheatreConvClient>>;
    using ChatChoices = tsl::ordered_map<int, std::vector<TableManager::TheatreConvChoice>>;

    TableManager::TheatreChapter _theatreData;
    std::vector<TableManager::TheatreConvSetting> _convSettingData;
    ChatLines _convClientData;
    ChatChoices _convChoiceData;
    int _currConvId = 0;
    tsl::ordered_map<eWearType, int> _modelWears;
    int _chatSlotMinHeight = 0;
    int _chatSlotNeedWearHeight = 0;
    int _chatSlotMissionHeight = 0;
    int _chatSlotOutArea = 0;

    engine::Ref<engine::Label> lbDesigner;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<engine::Label> lbSliderTitle;
    engine::Ref<engine::Label> lbSliderValue;
    engine::Ref<engine::Slider> sliderBar;
    engine::Ref<UIReuseGridTov> grid;
    engine::Ref<engine::GameObject> objWrongEfx;
    std::vector<engine::Ref<engine::GameObject>> batteryFills;
    engine::Ref<engine::Label> lbBattery;
    engine::Ref<engine::GameObject> objAnswer;
    engine::Ref<engine::GameObject> gridAnswer;
    std::vector<engine::Ref<CreationTheaterAnswerSlot>> answerSlots;
    engine::Ref<engine::Label> lbAnswerDone;
    engine::Ref<MessageSlot> messageSlotSample;

    int CurrConvId() const { return _currConvId; }
    const tsl::ordered_map<eWearType, int>& GetModelWears() const { return _modelWears; }

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnClickedAnswer(const TableManager::TheatreConvChoice* data);
    void OnClickedSewing();
    void OnClickedMoveToContent(const MessageSlot::Cell& cell);
    void RefreshPurchasedItem();
    void RefreshSliderBar();
    void RefreshBattary();
    void InitChatMsg(bool afterContest);
    void SetAnswerMsg();
    void AddMsg(const TableManager::TheatreConvSetting& settingData,
                const TableManager::TheatreConvClient& clientData, int wrongAnswerNum);
    static bool IsReactionMsg(int chatId, const TableManager::TheatreConvClient& clientData);
    engine::Routine PlayAnswer(int chatId, int answerNum, std::vector<RewardInfo> rewards);
    engine::Routine PlayMsg(std::vector<RewardInfo> rewards);
    void DoPlayAnswer(int chatId, int answerNum, std::vector<RewardInfo> rewards);

    // The chat row of a chat id; null when the designer has none.
    const TableManager::TheatreConvSetting* ChatOf(int chatId) const;
    // The chat row of a row id (MessageSlot::Cell::convSettingId); null when none.
    const TableManager::TheatreConvSetting* ChatById(int rowId) const;

private:
    bool LoadScript(const TableManager::TheatreChapter& designer);
    void MeasureSample();
    void OnAnswered(const TableManager::TheatreConvChoice& choice, const ParameterArray& answer);
    void LeadToMission(const TableManager::TheatreConvSetting& chat,
                       const std::vector<TableManager::TheatreConvDetail>* details);
    std::vector<TableManager::TheatreConvDetail> HandIn(const TableManager::TheatreConvSetting& chat);
    void ScrollToEnd();
};

// Dresses a conversation's character in the default wears, then in an outfit (owned, not
// written back, without the foreground and background objects).
void DressConversationModel(UIMultiRoleCharacter* model, const tsl::ordered_map<eWearType, int>& wears);
