// The display widgets: flags, grade stars, the red-dot badge, the reward cell, the menu cell and
// the page dot.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "core/ResourceManager.h"
#include "engine/assets.h"
#include "engine/render/renderer.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/CommonAllinoneSlot.h"
#include "ui/NationalFlagSprite.h"
#include "ui/NationalFlagTexture.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UINewNotice.h"
#include "widgets_fixture.h"

namespace {

using engine::Vec2;

// The tests build small widget trees by hand, fill the public fields that a layout would fill,
// call the setters and read back sprite names, texts and active flags. The flag and star tests fix
// how ids, codes and ranks turn into picture names; the badge and cell tests fix what is shown or
// hidden. Where picture files matter, a test points the content root at the sample content or at a
// folder of its own. Tables and loaded resources sit in shared singletons, so FlagTextureTest
// clears them before and after use.
class DisplayWidgetTest : public widgettest::WidgetTest {};

TEST_F(DisplayWidgetTest, FlagSpriteByCountryIdDisablesUnknownIdsAndComesBack) {
    engine::GameObject* object = SpriteObject("flag", {}, {40.0f, 30.0f});
    auto* flag = object->AddComponent<NationalFlagSprite>();
    auto* sprite = object->GetComponent<engine::Sprite>();
    ASSERT_EQ(flag->target.Get(), sprite);  // found on its own object

    struct Case {
        int id;
        const char* name;
    };
    // The names follow no single rule: 10000 and 80000 share country_000, and 980000 keeps its
    // number in the name.
    const Case cases[] = {
        {10000, "country_000"}, {80000, "country_000"}, {20000, "country_kr"},
        {30000, "country_th"},  {40000, "country_ua"},  {50000, "country_cn"},
        {60000, "country_hu"},  {70000, "country_us"},  {980000, "country_980000"}};
    for (const Case& c : cases) {
        flag->Set(c.id);
        EXPECT_TRUE(sprite->Enabled()) << c.id;
        EXPECT_EQ(sprite->SpriteName(), c.name) << c.id;
    }
    // An id outside the list above disables the sprite. The known id after it has to enable it
    // again, so that a flag object can be reused.
    flag->Set(90000);
    EXPECT_FALSE(sprite->Enabled());
    flag->Set(20000);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_EQ(sprite->SpriteName(), "country_kr");

    // Disabled first, so that the by-code call can show that it leaves the enabled state alone.
    flag->Set(90000);
    flag->Set(std::string("KR"));  // by code: the name only, nothing enabled
    EXPECT_EQ(sprite->SpriteName(), "country_kr");
    EXPECT_FALSE(sprite->Enabled());
}

// The sample's flag atlas holds every flag the sprite names: each table id's and each country's
// of the nation list, which would otherwise draw as a plain white block.
TEST_F(DisplayWidgetTest, FlagSpriteDrawsEveryFlagItNamesFromTheFlagAtlas) {
    engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
    engine::GameObject* object = SpriteObject("flag", {}, {60.0f, 40.0f});
    auto* flag = object->AddComponent<NationalFlagSprite>();
    // Draws a whole screen and reads its statistics, because the sprite's name alone does not tell
    // whether the atlas holds that picture.
    const auto drawsFlag = [&] {
        engine::RenderStats stats;
        engine::Renderer::Screen(&stats);
        return object->GetComponent<engine::Sprite>()->AtlasName() == NationalFlagSprite::kAtlas &&
               stats.missingPictures == 0;
    };
    for (const int id : {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 980000}) {
        flag->Set(id);
        EXPECT_TRUE(drawsFlag()) << id;
    }
    std::ifstream countries(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Data" /
                            "CountryMapClient.txt");
    std::string row;
    std::getline(countries, row);  // the column names
    while (std::getline(countries, row)) {
        // The code is the text before the first tab. In a row without a tab, find() gives npos and
        // substr() takes the whole row.
        const std::string code = row.substr(0, row.find('\t'));
        flag->Set(code);
        EXPECT_TRUE(drawsFlag()) << code;
    }
}

// Sets up icons for just two names and a table with two countries. That gives a country with both
// a row and an icon (KR), one with a row but no icon (JP), and codes with neither.
class FlagTextureTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        // copy_file() does not create missing folders, so these must exist first.
        std::filesystem::create_directories(content / "Icon_Other" / "Icon_Country");
        const std::filesystem::path sample =
            std::filesystem::path(RUNWAY_CONTENT_DIR) / "Textures" / "sample.png";
        for (const char* name : {"country_kr", "country_000"}) {
            // Both icons are copies of one picture, so the tests tell them apart by name and not
            // by how they look. copy_file() fails on an existing target, so the folder has to
            // start without them.
            std::filesystem::copy_file(
                sample, content / "Icon_Other" / "Icon_Country" / (name + std::string(".png")));
        }
        engine::Assets::SetContentRoot(content);
        // Cleared after the root has changed, so that nothing loaded under an earlier root is
        // reused.
        ResourceManager::Instance().Clear();
        auto& countries = TableManager::Instance().countryMapClientDataDic;
        countries.clear();
        countries["KR"] = {"KR", "ko", 82};
        countries["JP"] = {"JP", "ja", 81};  // in the map, but no icon
    }
    void TearDown() override {
        // The dictionary belongs to a singleton, so rows left here would be seen by later tests of
        // the same process.
        TableManager::Instance().countryMapClientDataDic.clear();
        ResourceManager::Instance().Clear();
    }

    std::string Shown(NationalFlagTexture& flag) {
        const auto& image = flag.target->Image();
        return image ? image->Name() : "<none>";
    }

    support::TempFolder content{"flag-icons"};
};

TEST_F(FlagTextureTest, KnownCodesShowTheirIconAndEverythingElseTheUnknownFlag) {
    engine::GameObject* object = engine::GameObject::Create("flag", root);
    object->AddComponent<engine::Texture>();
    auto* flag = object->AddComponent<NationalFlagTexture>();

    flag->Set("KR");
    EXPECT_EQ(Shown(*flag), "Icon_Other/Icon_Country/country_kr");
    for (const char* code : {"", "kr", "FR", "JP"}) {  // empty, wrong case, unknown, no icon
        // Goes back to a real icon before each code, so the unknown flag must come from the call
        // under test and cannot be left over from the round before.
        flag->Set("KR");
        flag->Set(code);
        EXPECT_EQ(Shown(*flag), "Icon_Other/Icon_Country/country_000") << code;
    }
}

class StarTest : public widgettest::WidgetTest {
protected:
    // Builds a row of `count` stars that all start with `firstName`, plus the decoration. The
    // starting name matters because the control derives its default name from it:
    // page_icon_grade_star_1_big gives page_icon_grade_star_1.
    StarGridCtrl* MakeStars(const std::string& firstName, int count = 5) {
        engine::GameObject* object = engine::GameObject::Create("stars", root);
        auto* stars = object->AddComponent<StarGridCtrl>();
        engine::GameObject* row = engine::GameObject::Create("grid", object);
        stars->grid = row->AddComponent<engine::Grid>();
        // Cells 30 wide put the third star at x = 2 * 30 = 60, which the rank test checks.
        stars->grid->SetCellSize(30.0f, 30.0f);
        for (int i = 0; i < count; ++i) {
            auto* sprite = SpriteObject("star" + std::to_string(i), {}, {28.0f, 28.0f}, row)
                               ->GetComponent<engine::Sprite>();
            sprite->SetSpriteName(firstName);
            stars->sprStar.push_back(sprite);
        }
        stars->objGradeDeco = engine::GameObject::Create("deco", object);
        return stars;
    }

    // One entry for each star in order, "-" for an inactive one, so a single comparison covers
    // number, order and look.
    static std::vector<std::string> Shown(const StarGridCtrl& stars) {
        std::vector<std::string> names;
        for (const auto& star : stars.sprStar) {
            names.push_back(star->Owner()->ActiveSelf() ? star->SpriteName() : "-");
        }
        return names;
    }
};

TEST_F(StarTest, RanksShowStarsLooksAndTheTopDecoration) {
    StarGridCtrl* stars = MakeStars("page_icon_grade_star_1_big");
    const std::string base = "page_icon_grade_star_1";

    stars->Set(3);
    EXPECT_EQ(stars->ResourceNameDefault(), base);
    EXPECT_EQ(Shown(*stars), (std::vector<std::string>{base, base, base, "-", "-"}));
    EXPECT_FALSE(stars->objGradeDeco->ActiveSelf());
    EXPECT_EQ(stars->sprStar[2]->Owner()->GetTransform().localPosition.x, 60.0f);  // laid out

    // Rank 7 shows all five stars in the _2 look; rank 8 moves to _3 and adds the decoration. Rank
    // 6, further down, still has the plain look, so the first change lies between 6 and 7.
    stars->Set(7);
    EXPECT_EQ(Shown(*stars), std::vector<std::string>(5, base + "_2"));
    EXPECT_FALSE(stars->objGradeDeco->ActiveSelf());
    stars->Set(8);
    EXPECT_EQ(Shown(*stars), std::vector<std::string>(5, base + "_3"));
    EXPECT_TRUE(stars->objGradeDeco->ActiveSelf());

    // Rank 0 switches off the whole grid object, so the next rank has to switch it on again before
    // any star can be seen.
    stars->Set(0);
    EXPECT_FALSE(stars->grid->Owner()->ActiveSelf());
    stars->Set(6);  // above the number of stars: all of them
    EXPECT_TRUE(stars->grid->Owner()->ActiveSelf());
    EXPECT_EQ(Shown(*stars), std::vector<std::string>(5, base));
}

TEST_F(StarTest, ThePopupLookIsReadAndAnUnknownNameIsLogged) {
    StarGridCtrl* popup = MakeStars("popup_icon_grade_star_2");
    popup->Set(1);
    // For the popup family the trailing _2 is part of the default name and is kept.
    EXPECT_EQ(popup->ResourceNameDefault(), "popup_icon_grade_star_2");

    StarGridCtrl* odd = MakeStars("icon_heart");
    odd->Set(2);
    // A name of neither family leaves the default empty, and the log entry carries the name that
    // was not recognised.
    EXPECT_EQ(odd->ResourceNameDefault(), "");
    EXPECT_TRUE(Logged("can not found resource name : icon_heart"));
}

TEST_F(DisplayWidgetTest, BadgeMarksShowTheBadgeButNeverHideIt) {
    engine::GameObject* badge = engine::GameObject::Create("badge", root);
    auto* notice = badge->AddComponent<UINewNotice>();
    notice->objEvent = engine::GameObject::Create("event", badge);
    notice->objReward = engine::GameObject::Create("reward", badge);
    // Starts hidden, so that the first mark has to bring the badge itself up.
    badge->SetActive(false);

    notice->SetRewardNotice(true);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_TRUE(notice->objReward->ActiveSelf());
    notice->SetRewardNotice(false);
    notice->SetEventNotice(false);
    EXPECT_TRUE(badge->ActiveSelf());  // present, showing nothing
    EXPECT_FALSE(notice->objReward->ActiveSelf());
    EXPECT_FALSE(notice->objEvent->ActiveSelf());
}

TEST_F(DisplayWidgetTest, RewardCellShowsACountOrARange) {
    engine::GameObject* object = engine::GameObject::Create("slot", root);
    auto* cell = object->AddComponent<UIFashionWeekRewardSlotItem>();
    cell->nameLbl = engine::GameObject::Create("name", object)->AddComponent<engine::Label>();
    cell->costLbl = engine::GameObject::Create("cost", object)->AddComponent<engine::Label>();
    cell->objectIcon = engine::GameObject::Create("icon", object)->AddComponent<engine::Texture>();

    auto data = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
    data->data = std::make_shared<RewardInfo>(eRewardType::Coin, 2, 0, false);
    data->SetIndex(4);
    cell->UpdateData(data);
    EXPECT_EQ(cell->costLbl->Text(), "2");
    EXPECT_EQ(cell->Index(), 4);

    // A maxValue above 0 turns the text into a range from Count to maxValue. Setting it back to 0
    // below returns to a single number.
    data->maxValue = 5;
    cell->UpdateData(data);
    EXPECT_EQ(cell->costLbl->Text(), "2-5");

    data->data->Count = 1200;
    data->maxValue = 0;
    cell->UpdateData(data);
    EXPECT_EQ(cell->costLbl->Text(), "1,200");
    data->data->Count = 0;
    cell->UpdateData(data);
    EXPECT_EQ(cell->costLbl->Text(), "1");  // a count of 0 reads as one

    data->data.reset();  // no reward: empty data, count "1"
    cell->UpdateData(data);
    EXPECT_EQ(cell->costLbl->Text(), "1");
    EXPECT_EQ(cell->nameLbl->Text(), "");
}

TEST_F(DisplayWidgetTest, MenuCellShowsOneRowAndSetsTheLinesOfTheShownRows) {
    engine::GameObject* object = engine::GameObject::Create("slot", root);
    auto* slot = object->AddComponent<CommonAllinoneSlot>();
    for (int i = 0; i < 3; ++i) {
        // Filled in before it is stored, because push_back() copies the row and later changes to
        // this local would not reach the list.
        CommonAllinoneSlot::Row row;
        row.rootGo = engine::GameObject::Create("row" + std::to_string(i), object);
        if (i != 0) {  // the title row has no separator
            row.horizontalLine = engine::GameObject::Create("line", row.rootGo.Get());
        }
        slot->rowList.push_back(row);
    }
    auto shown = [slot] {
        std::vector<bool> rows;
        for (const auto& row : slot->rowList) {
            rows.push_back(row.rootGo->ActiveSelf());
        }
        return rows;
    };

    slot->Init(1, true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    slot->SetHorizontalLine(false);
    EXPECT_FALSE(slot->rowList[1].horizontalLine->ActiveSelf());
    EXPECT_TRUE(slot->rowList[2].horizontalLine->ActiveSelf());  // hidden rows are skipped

    // A shown row without a line ends the walk before the rows after it.
    slot->rowList[0].rootGo->SetActive(true);
    slot->SetHorizontalLine(true);
    // Still false from the earlier call: row 0 comes first and has no line, so the walk ended
    // before it could set row 1 to true.
    EXPECT_FALSE(slot->rowList[1].horizontalLine->ActiveSelf());

    slot->Init(7, false);  // past the end: every row hidden
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
