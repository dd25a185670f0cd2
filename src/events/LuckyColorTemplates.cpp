// The lucky colour's page: the card in the middle (its four clips; opening it calls the page at
// its start and its end), the result below it (the brand, then the collection and its bonus),
// and the day's ten wears in two rows at the bottom, each over its sparkle.

#include "events/LuckyColorTemplates.h"

#include <string>

#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/renderer_component.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "events/UILuckyColor.h"
#include "tables/TableText.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace LuckyColorTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kInk{0.3f, 0.16f, 0.36f, 1.0f};
const Color kCard{0.55f, 0.32f, 0.78f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kPanel{1.0f, 0.97f, 1.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Both the length of the opening clip and the time of its end event, so the two cannot drift
// apart.
constexpr float kOpenSeconds = 1.2f;

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font, Color color = kInk) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// The two effect rows in Rows share this builder and differ only in the root's name.
GameObject* BuildSparkle(GameObject* parent, const char* name) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* system = root->AddComponent<engine::ParticleSystem>();
    system->duration = 1.0f;
    system->startLifetime = 1.0f;
    system->looping = true;
    // With looping also set, the sparkle starts by itself when it wakes and keeps running until it
    // is stopped or removed.
    system->playOnAwake = true;
    root->AddComponent<engine::ParticleSystemRenderer>();
    return kit::Finish(root);
}

// The card forwards its clip events to the page it belongs to.
class CardEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Ref<UILuckyColor> page;
    void OnAnimationEvent(std::string_view function) override {
        // An event that arrives when the page is gone is dropped.
        if (UILuckyColor* live = page.Get()) {
            live->OnAnimationEvent(function);
        }
    }
};

void BuildCard(GameObject* root, UILuckyColor* page) {
    // The parent of the whole card, so the page can hide the picture, the button and its text in
    // one step.
    page->objNormal = kit::Object("objNormal", root, {0.0f, 250.0f});
    GameObject* card = kit::Sprite("card", page->objNormal.Get(), {}, {260.0f, 360.0f}, kCard)->Owner();
    kit::Sprite("cardStar", card, {}, {90.0f, 90.0f}, kGold)->SetDepth(2);
    auto* animator = card->AddComponent<engine::Animator>();
    animator->AddState({"none", 0.0f, false, {}});
    animator->AddState({"01_normal", 1.0f, true, {}});
    // The event at 0 s starts the sound and the one at 1.2 s reports the end. Both names are
    // passed on as text to UILuckyColor::OnAnimationEvent, so they have to match what the page
    // expects.
    animator->AddState({"02_open", kOpenSeconds, false,
                        {{0.0f, "PlayAnimationSound"}, {kOpenSeconds, "OnAnimationEnd"}}});
    animator->AddState({"03_result", 0.0f, false, {}});
    page->cardAnimator = animator;
    // Without the page set here, CardEvents would drop every clip event and the page would never
    // learn that the card has opened.
    card->AddComponent<CardEvents>()->page = page;
    CustomButton* open = kit::Button("btnOpen", card, {}, {260.0f, 360.0f});
    // The button covers the card completely, so its sprite is made almost invisible to leave the
    // card's picture in view.
    open->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
    page->btnOpen = open->Owner();
    // The card's back says what a tap does: a card alone reads as a picture.
    Ink("lbOpen", open->Owner(), {0.0f, -140.0f}, {240.0f, 40.0f}, 24, kWhite)
        ->SetText(TableText::GetString("luckycolor_card_open"));
    kit::Bind(open, page, &UILuckyColor::OnClickOpen);
}

// Positions count from objResult at y 20: the brand panel spans y 55 to -15 and the collection
// panel -35 to -105, both under the card, whose lower edge is at 70.
void BuildResult(GameObject* root, UILuckyColor* page) {
    page->objResult = kit::Object("objResult", root, {0.0f, 20.0f});
    GameObject* result = page->objResult.Get();
    page->lbResult = Ink("lbResult", result, {0.0f, 60.0f}, {600.0f, 30.0f}, 20);
    page->brandPanel = kit::Sprite("brandPanel", result, {0.0f, 0.0f}, {600.0f, 70.0f}, kPanel)->Owner();
    // The brands' logos are drawn into the brand zone's atlas.
    page->sprBrandLogo = kit::Sprite("sprBrandLogo", page->brandPanel.Get(), {-230.0f, 0.0f}, {96.0f, 56.0f});
    page->sprBrandLogo->SetAtlasName("UI/Atlas/BrandZone");
    page->sprBrandLogo->SetDepth(2);
    page->lbBrand = Ink("lbBrand", page->brandPanel.Get(), {40.0f, 0.0f}, {480.0f, 60.0f}, 22);
    page->lbBrand->SetDepth(2);
    page->collectPanel = kit::Sprite("collectPanel", result, {0.0f, -90.0f}, {600.0f, 70.0f}, kPanel)->Owner();
    // The total is fixed text, not taken from UILuckyColor::kWears, so it has to be changed along
    // with the number of wears. The collected count is a label of its own to the left.
    Ink("lbCollectCaption", page->collectPanel.Get(), {-170.0f, 0.0f}, {80.0f, 40.0f}, 20)->SetText("/ 10");
    page->lbCollect = Ink("lbCollect", page->collectPanel.Get(), {-230.0f, 0.0f}, {60.0f, 40.0f}, 26);
    page->lbCollect->SetDepth(2);
    page->lbBonus = Ink("lbBonus", page->collectPanel.Get(), {180.0f, 0.0f}, {160.0f, 40.0f}, 28, kCard);
    page->lbBonus->SetDepth(2);
}

// The shared compact wear cell is a list row (560 by 120, from its top-left corner): the day's
// wears stand in two columns of five rows at a little over half its size.
constexpr float kWearScale = 0.55f;

void BuildWears(GameObject* root, UILuckyColor* page) {
    GameObject* wears = kit::Object("objWears", root, {0.0f, -170.0f});
    for (int i = 0; i < UILuckyColor::kWears; ++i) {
        // Wears 0 to 4 fill the left column and 5 to 9 the right, 70 units per row: i = 7 gives
        // {10, -140}. A scaled cell is 308 by 66, which leaves 32 units between the columns and 4
        // between the rows.
        const Vec2 at{i < 5 ? -330.0f : 10.0f, -70.0f * static_cast<float>(i % 5)};
        GameObject* holder = kit::Object("wear" + std::to_string(i + 1), wears, at);
        auto* sparkle = holder->AddComponent<LuckyColorItemSlot>();
        sparkle->effectHolder = kit::Object("effectHolder", holder);
        // Entry i of itemSlots and entry i of wearSlots belong to the same holder, so the page can
        // pair a wear with its sparkle by index.
        page->itemSlots[static_cast<size_t>(i)] = sparkle;
        GameObject* cell = engine::Templates::Instantiate("UI/Components/CommonCompactWearSlot", holder);
        // If the shared cell cannot be created, the holder and its sparkle remain and only this
        // wearSlots entry stays unset; code that walks wearSlots has to allow for that.
        if (cell != nullptr) {
            // The cell's origin is its top-left corner, so scaling shrinks it towards the holder's
            // position and the columns stay aligned.
            cell->GetTransform().localScale = {kWearScale, kWearScale};
            page->wearSlots[static_cast<size_t>(i)] = cell->GetComponent<CommonCompactWearSlot>();
        }
    }
}

GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UILuckyColor", parent);
    auto* page = root->AddComponent<UILuckyColor>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.96f, 0.92f, 1.0f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 520.0f}, {600.0f, 56.0f}, 36);
    BuildCard(root, page);
    BuildResult(root, page);
    BuildWears(root, page);
    page->lbCountdown = Ink("lbCountdown", root, {0.0f, -570.0f}, {400.0f, 36.0f}, 24);
    // The button has the same centre as the countdown and is larger than its text, so the two are
    // meant for different moments of the page.
    CustomButton* receive = kit::Button("btnReceive", root, {0.0f, -570.0f}, {280.0f, 80.0f}, "lbReceive");
    receive->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
    page->lbReceive = kit::Caption(receive, "lbReceive");
    page->lbReceive->SetColor(kWhite);
    page->btnReceive = receive->Owner();
    kit::Bind(receive, page, &UILuckyColor::OnClickGetResult);
    return kit::Finish(root);
}

}  // namespace

// The lambdas give BuildSparkle the one-argument form a row needs, passing the last part of the
// path as the root's name.
std::vector<UITemplateRow> Rows() {
    return {
        {"Fx/Fx_GetItem_common Variant", [](GameObject* p) { return BuildSparkle(p, "Fx_GetItem_common Variant"); }},
        {"Fx/Fx_GetItem_common Variant Prewarm",
         [](GameObject* p) { return BuildSparkle(p, "Fx_GetItem_common Variant Prewarm"); }},
        UITemplateRow::Page(eUIPage::UILuckyColor, BuildPage),
    };
}

}  // namespace LuckyColorTemplates
