// The chapter download page, its size prompt and the slide show: browsing a chapter's brand
// looks, the download chain against the stand-in server's content host over loopback (with
// package kinds of the test's own: the game declares none), the progress text, and both slide
// shows on the manual clock.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <thread>
#include <vector>

#include "core/AssetBundleTypes.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "engine/archive.h"
#include "engine/assets.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "lobby/UIHUD.h"
#include "loopback_steps.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "story/DownloadResourceBtn.h"
#include "story/UIResourceDownload.h"
#include "tables/TableManager.h"
#include "ui/GachaPageIndicator.h"
#include "ui/UIAssetBundleGame.h"
#include "ui/UIManager.h"
#include "ui/UIMiniGameCollection.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopupAssetBundleDownloadInGame.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = eAssetBundleType;
using State = UIResourceDownload::eState;

// Initialize makes this the current scene by hand, with the lobby as its type. SetUp adds it and
// runs one frame before the session is opened.
class LobbyScene : public SceneBase {
public:
    void Initialize() override {
        m_eCurScene = eSceneType::MainLobby;
        GameManager::Instance().SetCurScene(this);
    }
};

// Pages and popups of other subsystems, standing in with what they were given.
class RecorderPage : public UIPage {
public:
    // Holds the latest parameters only: a second SetData on the same instance replaces the first.
    ParameterArray received;
    void SetData(const ParameterArray& param) override { received = param; }
};
class RecorderPopup : public UIPopup {
public:
    ParameterArray received;
    void SetData(const ParameterArray& param) override { received = param; }
};

// Registers a builder under the path from which the real page or popup would be instantiated, so
// navigation can be followed without those subsystems. The lambda takes name by value because it
// runs long after this call has returned.
template <class T>
void RegisterRecorder(const std::string& path, const std::string& name) {
    engine::Templates::Register(path, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<T>();
        return UITemplateKit::Finish(root);
    });
}

// Builds one row of the download table. The id stands for the row's place in the file, and skin
// stays 0 for a look that names none.
MenuTables::DownloadUI Look(int id, int chapter, int brand, int hair, int skin = 0) {
    MenuTables::DownloadUI row;
    row.id = id;
    row.chapter_id = chapter;
    row.brand_id = brand;
    row.hair = hair;
    row.skin = skin;
    return row;
}

class ChapterDownloadTest : public loopback::StandInTest {
protected:
    void SetUp() override {
        // The one size row gives 3145728 bytes, which is 3 * 1024 * 1024 and so reads 3.00 MB in
        // the prompt. Its f_type is lower case while the package kind below is spelled Chapter3;
        // the two still have to match.
        StartStandIn(
            R"({"file_size": [{"id": 1, "d_type": 1, "f_type": "chapter3", "size": 3145728}]})");
        // A fatal assertion inside StartStandIn leaves only that function, so SetUp has to look
        // for it and stop before using a server that did not start.
        if (HasFatalFailure()) {
            return;
        }
        RegisterRecorder<RecorderPage>("UI/Page/UIMainLobby", "UIMainLobby");
        RegisterRecorder<RecorderPage>("UI/Page/UIDressRoom", "UIDressRoom");
        RegisterRecorder<RecorderPage>("UI/Page/UIChapter", "UIChapter");
        RegisterRecorder<RecorderPopup>("UI/Popup/UIPopupInappPackageInfo",
                                        "UIPopupInappPackageInfo");
        engine::GameObject::Create("Scene")->AddComponent<LobbyScene>();
        engine.RunFrames(1);
        OpenSession();
        // The numbers 3 and 4 are the chapter numbers the tests open. Chapter 3 is the one that
        // can be published, while chapter 4 has a kind but no size row.
        AssetBundleTypes::Override({{Kind::MAX, "MAX"},
                                    {static_cast<Kind>(3), "Chapter3"},
                                    {static_cast<Kind>(4), "Chapter4"}});

        FillTables();
        DataManager& data = DataManager::Instance();
        // These objects are reached through static accessors and can outlive a test, so whatever
        // the assertions read later is emptied before it is filled.
        data.wearCurrentDic.clear();
        data.serverSystemMailItemDataDic.clear();
        data.serverJourneyData = ServerJourneyData{};
        ServerUserChapterData previous;
        previous.chapter_id = 2;
        previous.chapter_num = 2;
        previous.is_open = "Y";
        previous.cleared_yn = "N";
        data.serverJourneyData.userChapterDataDic[2] = previous;
        // The index operators create chapter record 10100 and its stage 777 on the spot. The stage
        // starts closed so that the download chain can be seen opening it.
        data.serverJourneyData.userChapterDataDic[10100].stageDataDic[777].is_open = "N";
        UIManager::Instance().isEnableAndroidBackButton = true;
    }

    // Chapter 3 shows brand 5 (two looks) and brand 7 (one look), in file order 5, 7, 5.
    void FillTables() {
        TableManager& tables = TableManager::Instance();
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"brand_name_5", "Maison Five"},
                 {"brand_name_7", "Atelier Seven"},
                 {"chapter3_desc", "Chapter three"},
                 {"common_download2", "Download"},
                 {"chapter_move", "Go"},
                 {"txt_intro_data_update", "{0} / {1} ({2})"},
                 {"txt_intro_data_download_warning", "Download?"},
                 {"txt_intro_data_download_fail", "Failed"},
                 {"common_confirm", "OK"},
                 {"common_cancel", "Cancel"},
                 {"txt_connect_retry", "Retry"},
                 {"txt_intro_move_first", "Later"},
             }) {
            tables.languageDataDic.Set(key, text);
        }
        tables.clientBrandDataDic.clear();
        tables.clientBrandDataDic[5].logo_prefab = "logo_five";
        tables.clientBrandDataDic[7].logo_prefab = "logo_seven";
        // The table is keyed by chapter and then brand, which loses the file order across brands.
        // The ids keep it: 1 and 3 belong to brand 5 and 2 to brand 7, so first appearance gives
        // 5, 7.
        tables.downloadUIDataDic.clear();
        tables.downloadUIDataDic[3][5] = {Look(1, 3, 5, 1101), Look(3, 3, 5, 1103, 4)};
        tables.downloadUIDataDic[3][7] = {Look(2, 3, 7, 1102)};
        tables.downloadRewardDataDic.clear();
        // Both reward rows carry chapter 3 and differ in the second column, the download type.
        // Getting 444 instead of 555 would mean the type was not compared.
        tables.downloadRewardDataDic[1] = {1, 2, 3, 444};  // another download type
        tables.downloadRewardDataDic[2] = {2, 1, 3, 555};
        tables.chapterDataDic.clear();
        tables.chapterDataDic[2].id = 2;
        tables.chapterDataDic[2].chapter_num = 2;
        // Links chapter 2 to the stage that SetUp left closed; finishing the download of chapter 3
        // is expected to open it.
        tables.chapterDataDic[2].labyrinth_open_stage_id = 777;
        tables.chapterDataDic[3].id = 3;
        tables.chapterDataDic[3].chapter_num = 3;
        tables.chapterDataDic[4].id = 4;
        tables.chapterDataDic[4].chapter_num = 4;
        tables.skinListDataDic.clear();
        // Skin 4 is the one named by look 3, the second look of brand 5.
        tables.skinListDataDic[4].id = 4;
        tables.wearDataDic.clear();
        tables.wearUIDataDic.clear();
        // For each hair the wear row, the prefab name and the template path have to agree: 1101
        // gives the prefab hair_1101, registered under the Korean wear folder with the same last
        // part. If one of them differed, the model would have nothing to put on.
        for (int id : {1101, 1102, 1103}) {
            tables.wearDataDic[id].id = id;
            tables.wearDataDic[id].country_id = static_cast<int>(eCorvenaCountry::Kor);
            tables.wearDataDic[id].type_id = static_cast<int>(eWearType::hair);
            tables.wearUIDataDic[id].wear_prefab = "hair_" + std::to_string(id);
            engine::Templates::Register(
                ResourceManager::WearFolder(eCorvenaCountry::Kor) + "/hair_" + std::to_string(id),
                [id](engine::GameObject* parent) {
                    return engine::GameObject::Create("hair_" + std::to_string(id), parent);
                });
        }
    }

    // The page for chapter 3 after chapter 2, over a lobby and the dress room.
    UIResourceDownload* OpenPage(int prev = 2, int chapter = 3) {
        // Stacks the lobby, the dress room and the download page, in that order, then runs a frame
        // before asking for the instance. The result is null if the current page is of another
        // type, so callers assert on it before going further.
        UIManager& ui = UIManager::Instance();
        for (eUIPage page : {eUIPage::UIMainLobby, eUIPage::UIDressRoom}) {
            ui.AddUIBaseInfo(UIBaseInfo::Make(page), {}, false);
        }
        // The order is previous chapter, then the chapter to download. The same array goes into
        // the stack entry and into the call that opens the page.
        const ParameterArray param = Utils::ToParameter(prev, chapter);
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIResourceDownload, false, param), param, false);
        engine.RunFrames(1);
        return ui.GetCurrentPageInstance<UIResourceDownload>();
    }

    // Null while no such prompt is open, which is why it also serves as a wait condition. The
    // tests ask again after each close or reopen instead of keeping the pointer.
    UIPopupAssetBundleDownloadInGame* Prompt() const {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupAssetBundleDownloadInGame>();
    }

    void PublishChapter3() {
        WriteBytes(folder / "host" / "android" / "version.json",
                   R"({"chapter3": {"version_date": "2024-06-01", "major_version": 1, "id": 1,)"
                   R"( "minor_version": 0}})");
        const fs::path file = folder / "host" / "android" / "chapter3" / "chapter3.pack";
        fs::create_directories(file.parent_path());
        // The packed text is 9000 equal characters, far from the 3145728 bytes of the size row.
        // The prompt's figure comes from that row and not from this file.
        ASSERT_TRUE(engine::ZipWriter::Write(file, {{"Story/c3.txt", std::string(9000, 'z')}}, ""));
    }

};

// ---- browsing ----

TEST_F(ChapterDownloadTest, BrandsInFirstAppearanceOrderAndTheirLooksWithArrows) {
    UIResourceDownload* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Brands(), (std::vector<int>{5, 7}));
    EXPECT_EQ(page->SelectedBrandId(), 5);
    EXPECT_EQ(page->lbTitle->Text(), "Maison Five");
    EXPECT_EQ(page->lbSubDesc->Text(), "Chapter three");
    EXPECT_EQ(page->lbBtnDownload->Text(), "Download");
    EXPECT_FALSE(page->slider->Owner()->ActiveSelf());

    std::vector<DownloadResourceBtn*> buttons;
    page->gridBrand->Owner()->GetComponentsInChildren<DownloadResourceBtn>(buttons, true);
    // The count is asserted fatally because the lines below index the vector.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0]->objDeactive->ActiveSelf());  // selected
    EXPECT_TRUE(buttons[1]->objDeactive->ActiveSelf());
    EXPECT_EQ(buttons[1]->sprIcon->SpriteName(), "logo_seven");

    // Brand 5's two looks in file order; the model wears the first and records it.
    ASSERT_EQ(page->Wears().size(), 2u);
    EXPECT_EQ(page->Wears()[0].id, 1);
    EXPECT_EQ(page->Wears()[1].id, 3);
    // Browsing has a side effect outside the page: the look being shown is written to the player's
    // current wear, so both places are compared.
    EXPECT_EQ(DataManager::Instance().wearCurrentDic.at(eWearType::hair), 1101);
    EXPECT_EQ(page->model->WornId(eWearType::hair), 1101);
    EXPECT_FALSE(page->objArrowLeft->ActiveSelf());
    EXPECT_TRUE(page->objArrowRight->ActiveSelf());

    // The index is 0 here, so a step of -1 would leave the list; the click is dropped and nothing
    // wraps round to the last look.
    page->OnClickedArrow(-1);  // before the first look: nothing
    EXPECT_EQ(page->SelectedWearIdx(), 0);
    page->OnClickedArrow(1);
    EXPECT_EQ(page->SelectedWearIdx(), 1);
    EXPECT_TRUE(page->objArrowLeft->ActiveSelf());
    EXPECT_FALSE(page->objArrowRight->ActiveSelf());
    EXPECT_EQ(page->model->WornId(eWearType::hair), 1103);
    // Look 3 is the one with a skin, so stepping to it has to record the skin as well as the hair.
    EXPECT_EQ(DataManager::Instance().wearCurrentDic.at(eWearType::skin), 4);
    page->OnClickedArrow(1);  // past the last look: nothing
    EXPECT_EQ(page->SelectedWearIdx(), 1);

    std::vector<GachaPageIndicator*> dots;
    page->gridIndicator->Owner()->GetComponentsInChildren<GachaPageIndicator>(dots, true);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_FALSE(dots[0]->activeObj->ActiveSelf());
    EXPECT_TRUE(dots[1]->activeObj->ActiveSelf());

    // The second button selects brand 7: one look, no arrow.
    buttons[1]->OnClickedSlot();
    // The dots are counted a frame after the click. Finding one shows that the two of brand 5 are
    // gone and were not merely added to.
    engine.RunFrames(1);
    EXPECT_EQ(page->SelectedBrandId(), 7);
    EXPECT_EQ(page->lbTitle->Text(), "Atelier Seven");
    EXPECT_TRUE(buttons[0]->objDeactive->ActiveSelf());
    EXPECT_EQ(page->SelectedWearIdx(), 0);
    EXPECT_FALSE(page->objArrowLeft->ActiveSelf());
    EXPECT_FALSE(page->objArrowRight->ActiveSelf());
    dots.clear();
    page->gridIndicator->Owner()->GetComponentsInChildren<GachaPageIndicator>(dots, true);
    EXPECT_EQ(dots.size(), 1u);
}

TEST_F(ChapterDownloadTest, MissingRowsAreLoggedAndLeaveThePageAsItWas) {
    TableManager& tables = TableManager::Instance();
    // The brand has a look but no entry in clientBrandDataDic, so the page opens and only the
    // brand lookup fails.
    tables.downloadUIDataDic[8][9] = {Look(9, 8, 9, 0)};  // brand 9 has no brand row
    UIResourceDownload* page = OpenPage(2, 8);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Logged("can not found brand id : 9"));

    // Chapter 99 has no rows at all: the page still opens, with an empty brand list and a log
    // line.
    UIResourceDownload* empty = OpenPage(2, 99);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(Logged("can not found chapter num : 99"));
    EXPECT_TRUE(empty->Brands().empty());

    // A brand without looks keeps what the model and the dots showed.
    UIResourceDownload* chapter3 = OpenPage();
    // Moving to the second look first makes the outcome readable: index 1 afterwards means the
    // state was kept, whereas a reset would give 0.
    chapter3->OnClickedArrow(1);
    chapter3->OnClickedBrandSlot(42);
    EXPECT_TRUE(Logged("can not found wear data"));
    EXPECT_EQ(chapter3->SelectedWearIdx(), 1);
    EXPECT_EQ(chapter3->Wears().size(), 2u);
}

// ---- progress ----

TEST_F(ChapterDownloadTest, ProgressShowsBothSizesAndThePercentAndZeroForNoTotal) {
    UIResourceDownload* page = OpenPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        std::uint64_t downloaded;
        std::uint64_t total;
        const char* text;
        float value;
    };
    const Case cases[] = {
        {5242880, 10485760, "5.00 MB / 10.00 MB (50.00 %)", 0.5f},
        {10485760, 10485760, "10.00 MB / 10.00 MB (100.00 %)", 1.0f},
        // No size row: the total is 0, which shows no progress instead of dividing by it.
        {2097152, 0, "2.00 MB / 0.00 bytes (0.00 %)", 0.0f},
    };
    for (const Case& c : cases) {
        // Called directly with no download running, so the numbers are exact. 5242880 of 10485760
        // bytes is 5 of 10 MB at 1024 * 1024 each; the label shows that as 50.00 % and the slider
        // as the fraction 0.5.
        page->ProcDownload(c.downloaded, c.total);
        EXPECT_EQ(page->lbDesc->Text(), c.text);
        EXPECT_FLOAT_EQ(page->slider->Value(), c.value) << c.text;
    }
}

// ---- the size prompt ----

TEST_F(ChapterDownloadTest, ThePromptFollowsItsModeAndRunsItsActionOnce) {
    OpenPage();
    struct Case {
        ParameterArray param;
        const char* title;
        const char* left;
        const char* right;
    };
    int runs = 0;
    // Captures the counter by reference, so runs has to stay in scope for as long as a prompt can
    // still call the action.
    const UIAction count = [&runs] { ++runs; };
    using EType = UIPopupAssetBundleDownloadInGame::EType;
    // The array holds mode, size and action. The plain 7 matches neither mode, so title and
    // buttons keep their empty texts, yet the size label is filled in for this case too.
    const Case cases[] = {
        {Utils::ToParameter(EType::Confirm, std::uint64_t{3145728}, count), "Download?", "OK",
         "Cancel"},
        {Utils::ToParameter(EType::Fail, std::uint64_t{3145728}, count), "Failed", "Retry",
         "Later"},
        {Utils::ToParameter(7, std::uint64_t{3145728}, count), "", "", ""},  // left as built
    };
    for (const Case& c : cases) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupAssetbundleDownloadInGame, c.param);
        UIPopupAssetBundleDownloadInGame* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->lbTitle->Text(), c.title);
        EXPECT_EQ(prompt->lbLeftBtn->Text(), c.left);
        EXPECT_EQ(prompt->lbRightBtn->Text(), c.right);
        EXPECT_EQ(prompt->lbFileSize->Text(), "3.00 MB");
        // Each prompt is closed and given a frame to go away, so that the next lookup finds the
        // new one.
        prompt->OnClose();
        engine.RunFrames(1);
    }
    EXPECT_EQ(runs, 0);  // closing runs nothing

    UIManager::Instance().AddPopup(eUIPopup::UIPopupAssetbundleDownloadInGame,
                                   Utils::ToParameter(EType::Confirm, std::uint64_t{1}, count));
    // Confirming both runs the action and closes the prompt; the count of exactly one is read
    // after a frame, when a late second call would also have shown.
    Prompt()->OnClickConfirm();
    engine.RunFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Prompt(), nullptr);

    // Without an action the confirmation only closes.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAssetbundleDownloadInGame,
                                   Utils::ToParameter(EType::Confirm, std::uint64_t{1}));
    Prompt()->OnClickConfirm();
    engine.RunFrames(1);
    EXPECT_EQ(Prompt(), nullptr);
}

// ---- the download chain ----

TEST_F(ChapterDownloadTest, DownloadUnlocksTheChapterAndMovesToItWithItsReward) {
    // Publishing comes first, since the page fetches the version file and the package as soon as
    // the prompt is confirmed.
    PublishChapter3();
    UIResourceDownload* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The tap goes through the input system by object path, so it also covers the button being in
    // the hierarchy and wired to the page.
    ASSERT_TRUE(engine::Input::TapObject("UI Root/Page/UIResourceDownload/objBtnDownload"));
    // The size is asked over loopback, so the number of frames until the prompt is not fixed and
    // has to be waited for.
    ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; }));
    EXPECT_EQ(Received("/v1/file_size"), 1u);
    EXPECT_EQ(page->FileSize(), 3145728u);
    EXPECT_EQ(ResourceManager::Instance().downloadFileSize, 3145728u);
    EXPECT_EQ(Prompt()->lbFileSize->Text(), "3.00 MB");

    // A second press opens the prompt again without asking for the size.
    Prompt()->OnClose();
    engine.RunFrames(1);
    page->OnClickedDownload();
    // No wait this time: the prompt must be there as soon as the click returns, because the size
    // is already known. The three frames after it give an unwanted second request time to arrive.
    ASSERT_NE(Prompt(), nullptr);
    engine.RunFrames(3);
    EXPECT_EQ(Received("/v1/file_size"), 1u);

    Prompt()->OnClickConfirm();
    // The state is read without running a frame, so the confirm action must start the download
    // within the click itself. The back button is off from this point until the move to the
    // chapter page.
    EXPECT_EQ(page->State(), State::download);
    EXPECT_FALSE(UIManager::Instance().isEnableAndroidBackButton);
    EXPECT_FALSE(page->objBtnDownload->ActiveSelf());
    page->OnClickedDownload();  // ignored while downloading
    ASSERT_TRUE(RunUntil([page] { return page->State() == State::openEfx; }));
    // A finished download leaves two traces: the pack in the local bundle folder and an entry for
    // its kind in the resource manager.
    EXPECT_TRUE(fs::exists(ResourceManager::GetLocalAssetBundlePath() + "/chapter3.pack"));
    EXPECT_EQ(ResourceManager::Instance().dicAssetBundle.count(static_cast<Kind>(3)), 1u);

    // The wait ends on either outcome, the unlock effect showing or the page being destroyed, and
    // the assertion after it tells them apart. Through a raw pointer a destroyed page could not be
    // noticed.
    engine::Ref<UIResourceDownload> alive(page);
    ASSERT_TRUE(RunUntil([alive] { return !alive || alive->objUnlockAni->ActiveSelf(); }));
    ASSERT_TRUE(alive);
    EXPECT_EQ(Received("/v1/chapter/clear"), 1u);
    auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    // The stand-in opens the requested chapter and answers its record, which is stored.
    EXPECT_EQ(chapters.at(2).is_open, "Y");
    EXPECT_EQ(chapters.at(10100).stageDataDic.at(777).is_open, "Y");  // the garden's stage
    // Touches are blocked while the unlock effect plays and released when the page completes.
    EXPECT_TRUE(UIManager::Instance().UserInformationUI()->IsTouchBlocked());

    // The unlock effect's end completes the page.
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(page->State(), State::complete);
    EXPECT_EQ(page->RewardId(), 555);
    EXPECT_FALSE(UIManager::Instance().UserInformationUI()->IsTouchBlocked());
    // Completing gives back touch but not the back button; that returns only with the move below.
    EXPECT_FALSE(UIManager::Instance().isEnableAndroidBackButton);
    EXPECT_EQ(page->lbBtnDownload->Text(), "Go");

    // The same button now has its second meaning: in the complete state it moves to the chapter
    // instead of asking for a download.
    page->OnClickedDownload();
    engine.RunFrames(1);
    std::vector<eUIPage> stack;
    for (const auto& entry : UIManager::Instance().uiBaseInfoList) {
        stack.push_back(entry->pageEnum);
    }
    // The dress room and the download page have both left the stack, so going back from the
    // chapter leads to the lobby.
    EXPECT_EQ(stack, (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIChapter}));
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
    // The lobby, dress room and chapter pages share one recorder type, so this lookup cannot say
    // which page it found; the stack comparison above settles that.
    auto* chapterPage = UIManager::Instance().GetCurrentPageInstance<RecorderPage>();
    ASSERT_NE(chapterPage, nullptr);
    // The fallbacks differ from the expected values, true against false and 0 against 3, so a
    // parameter that was not passed fails here instead of looking right.
    EXPECT_EQ(UIParam::GetOr<bool>(chapterPage->received, 0, true), false);
    EXPECT_EQ(UIParam::GetOr<int>(chapterPage->received, 1, 0), 3);
    auto* rewards = UIManager::Instance().GetCurrentPopupInstance<RecorderPopup>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(*UIParam::Get<UIPopupInappPackageInfo::eType>(rewards->received, 0),
              UIPopupInappPackageInfo::eType::rewards);
    EXPECT_EQ(UIParam::GetOr<int>(rewards->received, 1, 0), 555);
    // A mail entry under key 0 goes with the reward; without a reward the dictionary stays empty,
    // as the next test shows.
    EXPECT_EQ(DataManager::Instance().serverSystemMailItemDataDic.count(0), 1u);
}

TEST_F(ChapterDownloadTest, WithoutADownloadRewardTheChapterPageOpensAlone) {
    // Row 1 stays in the table. It has the same chapter but the other type, so a reward id of 0
    // also shows that it was not taken instead.
    TableManager::Instance().downloadRewardDataDic.erase(2);
    UIResourceDownload* page = OpenPage();
    // Called directly to reach the complete state without a download or a server request, which
    // makes the next click the move to the chapter.
    page->OnFinishedOpenAnimation();
    EXPECT_EQ(page->RewardId(), 0);
    page->OnClickedDownload();
    engine.RunFrames(1);
    EXPECT_NE(UIManager::Instance().GetCurrentPageInstance<RecorderPage>(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<RecorderPopup>(), nullptr);
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.empty());
}

TEST_F(ChapterDownloadTest, AChapterWithoutASizeRowPromptsForZeroBytes) {
    // Chapter 4 borrows the looks of chapter 3 so that its page has something to show; what it
    // lacks is a size row on the server.
    TableManager::Instance().downloadUIDataDic[4] = TableManager::Instance().downloadUIDataDic[3];
    UIResourceDownload* page = OpenPage(3, 4);
    page->OnClickedDownload();
    // A size that cannot be found is logged and counted as 0, and the prompt opens all the same.
    ASSERT_TRUE(RunUntil([this] { return Prompt() != nullptr; }));
    EXPECT_TRUE(Logged("can not found file size : Chapter4"));
    EXPECT_EQ(page->FileSize(), 0u);
    EXPECT_EQ(Prompt()->lbFileSize->Text(), "0.00 bytes");
}

TEST_F(ChapterDownloadTest, AFailedVersionFetchOrPackageEndsInTheResetNotice) {
    struct Case {
        const char* name;
        bool publishVersion;
    };
    // The order of the cases matters: the version file written for the second stays in the folder,
    // so the case without one has to run first.
    for (const Case c : {Case{"no version file", false}, Case{"no package", true}}) {
        // Drops the log lines of the previous round; otherwise its error line would satisfy the
        // wait below at once.
        lines.clear();
        if (c.publishVersion) {
            WriteBytes(folder / "host" / "android" / "version.json", "{}");
        }
        UIResourceDownload* page = OpenPage();
        // Enters the chain past the prompt, so neither the size request nor a confirmation is
        // involved.
        page->OnClickedDownloadAsset();
        ASSERT_TRUE(RunUntil([this] { return Logged("CommonErrorPopup : 500"); })) << c.name;
        // The page stays in its download state after the failure and the chapter is not reported
        // as cleared.
        EXPECT_EQ(page->State(), State::download) << c.name;
        EXPECT_EQ(Received("/v1/chapter/clear"), 0u) << c.name;
        UIManager::Instance().Clear();
    }
}

// ---- the slide show ----

class SlideShowTest : public ChapterDownloadTest {
protected:
    // Needs the UI root's Popup object as the parent and returns null when the template cannot be
    // instantiated.
    UIAssetBundleGame* Build() {
        engine::GameObject* object = engine::Templates::Instantiate(
            "UI/Components/UIAssetBundleGame", engine::GameObject::Find("UI Root/Popup"));
        return object != nullptr ? object->GetComponent<UIAssetBundleGame>() : nullptr;
    }

    // The index of the one cut-scene picture fully shown, or -1.
    static int Shown(const UIMiniGameCollection& show) {
        // The comparison with 1 is exact, so pictures in mid-fade do not count. Alphas 0, 1, 0
        // give index 1; 0.5, 0.5, 0 give -1, and so do 1, 1, 0, because two full pictures mean no
        // single one is shown.
        int shown = -1;
        for (size_t i = 0; i < show.cutsceneAlphaList.size(); ++i) {
            if (show.cutsceneAlphaList[i]->Alpha() == 1.0f) {
                if (shown != -1) {
                    return -1;
                }
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
};

TEST_F(SlideShowTest, CutScenesLoopInOrderAndATextureTakesNoPart) {
    UIAssetBundleGame* game = Build();
    ASSERT_NE(game, nullptr);
    UIMiniGameCollection* show = game->miniGame.Get();
    // Placed under the same parent before the start, so it is there when the pictures are
    // collected; the list still has to hold three.
    UITemplateKit::Texture("still", show->cutscenePrentTr.Get(), {}, {10.0f, 10.0f});
    game->StartGame();
    EXPECT_TRUE(game->Owner()->ActiveSelf());
    EXPECT_TRUE(show->Owner()->ActiveSelf());
    ASSERT_EQ(show->cutsceneAlphaList.size(), 3u);

    // Starts with the picture shown before any frame has run, which also means seen.back() has an
    // element to read.
    std::vector<int> seen{Shown(*show)};
    // 120 frames at 60 a second make two seconds. Frames in mid-fade report -1 and are skipped, so
    // a picture is noted once, when it is fully shown.
    for (int frame = 0; frame < 60 * 2; ++frame) {
        engine.RunFrames(1);
        const int now = Shown(*show);
        if (now != -1 && now != seen.back()) {
            seen.push_back(now);
        }
    }
    // One change every half second plus a one-frame cross-fade: four changes in two seconds.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));

    // The gallery cannot start once the cut scenes have; it still asks for its music.
    show->SetModelSwapData();
    EXPECT_TRUE(show->indicatorArr.empty());
    EXPECT_EQ(SoundManager::Instance().GetCurrentPlayBgm(), eSoundID::bgm_mini_game_bgm_01);
}

TEST_F(SlideShowTest, WithoutPicturesTheCutSceneShowDoesNothing) {
    auto* show = engine::GameObject::Create("show")->AddComponent<UIMiniGameCollection>();
    show->cutscenePrentTr = engine::GameObject::Create("empty", show->Owner());
    show->SetCutsceneSwapData();
    // One and a half seconds covers several half-second changes, so a show that had started would
    // have had to touch its empty list by now.
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(show->once);
    EXPECT_TRUE(show->cutsceneAlphaList.empty());
}

TEST_F(SlideShowTest, TheGalleryStepsThroughItsPicturesOneCrossFadeAtATime) {
    // The content root is static state shared by the whole process, so it is saved here and put
    // back at the end of the test.
    const fs::path previousRoot = engine::Assets::ContentRoot();
    const fs::path content = folder / "content";
    for (int i = 1; i <= 3; ++i) {
        for (const char* part : {"bg", "txt", "cha"}) {
            fs::create_directories(content / "Texture" / "MiniGame");
            // The width grows with the picture number, 10, 20 and 30 pixels, so a texture's width
            // later tells which picture it shows.
            engine::Image image(10 * i, 20);
            image.Fill({200, 100, 50, 255});
            ASSERT_TRUE(
                image.WritePng(content / "Texture" / "MiniGame" /
                               ("game_" + std::string(part) + "_0" + std::to_string(i) + ".png")));
        }
    }
    // The root has to point at the new files before SetModelSwapData loads them.
    engine::Assets::SetContentRoot(content);
    UIAssetBundleGame* game = Build();
    ASSERT_NE(game, nullptr);
    UIMiniGameCollection* show = game->miniGame.Get();
    show->textureCount = 3;
    // Switched on by hand instead of through StartGame, which would start the cut scenes and so
    // keep the gallery from starting.
    game->Owner()->SetActive(true);
    show->Owner()->SetActive(true);
    show->SetModelSwapData();

    ASSERT_EQ(show->indicatorArr.size(), 3u);
    EXPECT_TRUE(show->indicatorArr[0]->activeObj->ActiveSelf());
    EXPECT_FALSE(show->leftArrowObj->ActiveSelf());
    EXPECT_TRUE(show->rightArrowObj->ActiveSelf());
    ASSERT_TRUE(show->frontBgTexture->Image());
    EXPECT_EQ(show->frontBgTexture->Image()->Name(), "Texture/MiniGame/game_bg_01");
    EXPECT_EQ(show->frontCharacterTexture->Width(), 10.0f);  // pixel size
    // Unlike the character, the background does not take the file's size: its picture is 10 x 20
    // pixels and fills 720 x 1280.
    EXPECT_EQ(show->frontBgTexture->Size(), (engine::Vec2{720.0f, 1280.0f}));
    EXPECT_EQ(SoundManager::Instance().GetCurrentPlayBgm(), eSoundID::bgm_mini_game_bgm_01);

    // The index moves to 1 at once while the fade is still ahead, so the second click would give 2
    // if it were not dropped.
    show->OnClickArrow(true);
    show->OnClickArrow(true);  // during the cross-fade: ignored
    EXPECT_EQ(show->nowIndex, 1);
    // The gallery has two layers. The next picture is loaded into the hidden one and the two are
    // faded across, so after one step the back layer is in view and isFront is false.
    EXPECT_EQ(show->backBgTexture->Image()->Name(), "Texture/MiniGame/game_bg_02");
    EXPECT_EQ(show->backCharacterTexture->Width(), 20.0f);
    engine.AdvanceSeconds(0.4);
    EXPECT_FALSE(show->nowSwap);
    EXPECT_FALSE(show->isFront);
    // The fade stops at 0.99 and 0.01, not at 1 and 0, hence the comparison with a small
    // tolerance.
    EXPECT_NEAR(show->backBgTexture->Alpha(), 0.99f, 1e-5f);
    EXPECT_NEAR(show->frontTitleTexture->Alpha(), 0.01f, 1e-5f);

    show->OnClickArrow(true);
    engine.AdvanceSeconds(0.4);
    EXPECT_EQ(show->nowIndex, 2);
    EXPECT_FALSE(show->rightArrowObj->ActiveSelf());
    // With three pictures the last index is 2, and a further step is ignored instead of wrapping
    // to 0.
    show->OnClickArrow(true);  // past the last picture
    EXPECT_EQ(show->nowIndex, 2);

    // A tap pressed and released at the same x shows the previous picture.
    engine::Input::Tap({360.0f, 300.0f});
    engine.RunFrames(3);
    EXPECT_EQ(show->nowIndex, 1);
    // The fade started by the tap has to finish first, since input during a fade is dropped.
    engine.AdvanceSeconds(0.4);
    // A swipe to the left shows the next one.
    engine::Input::Drag({500.0f, 300.0f}, {200.0f, 300.0f}, 5);
    engine.RunFrames(8);
    EXPECT_EQ(show->nowIndex, 2);
    engine::Assets::SetContentRoot(previousRoot);
}

TEST_F(SlideShowTest, TheCentredGalleryIndexAndTheWearTemplatesBySetName) {
    auto* show = engine::GameObject::Create("show")->AddComponent<UIMiniGameCollection>();
    show->textureCount = 3;
    show->setNameArr = {"set_a", "set_b", "set_c"};
    show->setNameLabel = UITemplateKit::Label("name", show->Owner(), {}, {100.0f, 20.0f});
    // set_b is given no text, and none of the positions below lands on it.
    TableManager::Instance().languageDataDic.Set("set_a", "A");
    TableManager::Instance().languageDataDic.Set("set_c", "C");
    engine::GameObject* centred = engine::GameObject::Create("centred");
    struct Case {
        float x;
        const char* label;
    };
    // The C case sits between the two A cases, so the last one has to change the label back. A
    // negative x still gives the first name, and 539 does not yet reach the second.
    for (const Case c : {Case{-100.0f, "A"}, Case{1100.0f, "C"}, Case{539.0f, "A"}}) {
        centred->GetTransform().localPosition.x = c.x;
        show->OnCenterCallBack(centred);
        EXPECT_EQ(show->setNameLabel->Text(), c.label) << c.x;
    }

    // Registered out of order and with a summer set among them, so the result shows both the
    // filtering by set name and the sorting that puts 01 before 02.
    for (const char* name : {"wear_spring_02", "wear_summer_01", "wear_spring_01"}) {
        engine::Templates::Register(std::string("MiniGame/Prefab/Wear/") + name,
                                    [name](engine::GameObject* parent) {
                                        return engine::GameObject::Create(name, parent);
                                    });
    }
    std::vector<std::string> names;
    for (const engine::Template& wear : show->GetWearPrefabArr("spring")) {
        names.push_back(wear.Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MiniGame/Prefab/Wear/wear_spring_01",
                                               "MiniGame/Prefab/Wear/wear_spring_02"}));
}

}  // namespace
