#pragma once
// A row of the chat list: the player's own line (the fixed caption, the bubble or the emoticon)
// or another player's (thumbnail, title badge, nickname over the name box, the bubble or the
// emoticon, and a menu to view the profile, ask as a friend or report the line). The row's
// translation and whether it shows live in the row data, so a recycled widget shows a row as the
// player left it; the menu is the widget's own and closes when it is bound to another row.

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"
#include "social/UIChat.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/UIReuseScrollViewCell.h"
#include "ui/UserProfileCmp.h"

class ChatSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        UIChat::ChatData chatData;
        int savedChatLabelHeight = 0;
        std::string translatedMsg;
        bool enableTranslatedMsg = false;
    };

    engine::Ref<engine::GameObject> objMy;
    engine::Ref<engine::GameObject> objOther;
    engine::Ref<engine::GameObject> objMyChat;
    engine::Ref<engine::Label> lbMyMsg;
    engine::Ref<engine::GameObject> objMyEmoticon;
    engine::Ref<engine::Texture> texMyEmoticon;
    engine::Ref<engine::Label> lbMyNickname;
    engine::Ref<UserProfileCmp> userProfileCmp;
    engine::Ref<AppellactionSlotCmp> appellactionCmp;
    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Texture> texNickname;
    engine::Ref<engine::GameObject> objChat;
    engine::Ref<engine::Label> lbChat;
    engine::Ref<engine::Texture> texChat;
    engine::Ref<engine::GameObject> objEmoticon;
    engine::Ref<engine::Texture> texEmoticon;
    engine::Ref<engine::GameObject> objMenu;
    engine::Ref<engine::GameObject> objMenuSlot2;
    engine::Ref<engine::GameObject> objMenuSlot3;
    engine::Ref<engine::Label> lbProfileView;
    engine::Ref<engine::Label> lbFriend;
    engine::Ref<engine::Label> lbDeclare;
    engine::Ref<engine::GameObject> objMaster;
    engine::Ref<engine::Widget> widgetMin;
    engine::Ref<engine::Widget> widgetEmoticon;

    void Awake() override;
    int Index() const override { return GetCellIndex(); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void RefreshChatMsg();
    void OnClickedTranslate();
    void OnRecevedTranslate();
    void OnClickedMenu();
    void OnClickedProfile();
    void OnClickedAddFriend();
    void OnClickedDeclare();
    // -1 while no row is bound.
    int GetCellIndex() const { return cell_ ? cell_->m_Index : -1; }
    const std::shared_ptr<Cell>& BoundCell() const { return cell_; }

    // A URL query value: percent-encoded as UTF-8, every space as "%20".
    static std::string EscapeURL(const std::string& text);
    // The row height of a text as the template's label wraps it (never under minHeight);
    // labelHeight gets the text's own height.
    static int CalcHeight(const engine::Label* label, const std::string& text, int outArea,
                          int minHeight, int& labelHeight);
    // The mail link of a report of `frame` in the room named `roomName`.
    static std::string ReportLink(const UIChat::ChatData& frame, const std::string& roomName,
                                  const std::string& reporterId);

private:
    std::shared_ptr<Cell> cell_;
    bool Mine() const;
    void ShowMine();
    void ShowOther();
};
