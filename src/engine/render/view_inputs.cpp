/*
 * Flattens all that a view is drawn from into one byte string, so that two renders are compared by
 * comparing bytes. Record writes the view's own values first, then hands each owned widget in turn
 * to PutWidget, which appends to the same string. Assets go in as addresses and are kept alive in
 * the held list beside it. Once something marks the record live, the walk stops early, since a
 * live record matches nothing.
 */
#include "engine/render/view_inputs.h"

#include "engine/assets_cached.h"
#include "engine/object.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/turn.h"
#include "engine/widgets/clip_panels.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_effect.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// Which painter draws a widget, in the order the painter asks.
enum class Kind : uint8_t { Plain, Label, Sprite, Texture };

}  // namespace

// Also releases the held assets. With the recorded flag down, even two empty records do not count
// as the same.
void ViewInputs::Clear() {
    bytes_.clear();
    held_.clear();
    live_ = false;
    recorded_ = false;
}

// The length goes first so that neighbouring texts cannot run together: "ab" then "c" would
// otherwise give the same bytes as "a" then "bc".
void ViewInputs::PutText(std::string_view text) {
    Put(text.size());
    Put(text.data(), text.size());
}

void ViewInputs::Record(const std::vector<Widget*>& order, Rect area, Color background,
                        Rect viewport, uint32_t cullingMask, const RenderTexture& target) {
    Clear();
    recorded_ = true;
    Put(area);
    Put(background);
    Put(viewport);
    Put(cullingMask);
    Put(&target);
    Put(target.Width());
    Put(target.Height());
    PutText(Renderer::TextLanguage());
    // Counts the ownerless widgets too, though the loop writes nothing more for them.
    Put(order.size());
    for (const Widget* widget : order) {
        if (widget->Owner() != nullptr) {
            PutWidget(*widget, target);
        }
        // The bytes are left incomplete here, which is harmless because Same refuses a live record
        // before comparing them.
        if (live_) {
            return;
        }
    }
}

// The widget must have an owner, which Record checks before calling.
void ViewInputs::PutWidget(const Widget& widget, const RenderTexture& target) {
    const GameObject& owner = *widget.Owner();
    Put(widget.Slot());
    Put(widget.Generation());
    Put(owner.WorldPosition());
    Put(owner.WorldScale());
    Put(owner.GetTransform().size);
    Put(owner.GetTransform().pivot);
    Put(Turn::WorldRotation(owner));
    Put(widget.FinalAlpha());
    Put(widget.GetColor());
    // The clipping panels at and above it, nearest first, as the painter gathers them.
    ForEachClippingPanel(
        owner,
        [this](const Panel& panel, const GameObject& on) {
            Put(panel.WorldClipRect());
            Put(panel.ClipSoftness());
            Put(on.WorldScale());
        },
        // One mark per object climbed, so clips cannot shift between them.
        [this](const GameObject&) { Put(uint8_t{0xFF}); });
    if (const auto* label = ComponentCast<Label>(&widget)) {
        Put(Kind::Label);
        PutText(label->Text());
        PutText(label->ProcessedText());
        Put(label->FinalFontSize());
        Put(label->FontSize());
        Put(label->GetOverflow());
        Put(label->MaxLineCount());
        Put(label->GetAlignment());
        Put(label->SpacingY());
        Put(label->Bold());
        Put(label->Markup());
        PutText(label->FontName());
        // An empty font name looks nothing up and does not make the view live.
        if (!label->FontName().empty() && !PutAsset(assets_cached::Font(label->FontName()))) {
            return;
        }
        if (const auto* effect = owner.GetComponent<TextEffect>()) {
            // A presence byte, so a label with an effect cannot match one without.
            Put(uint8_t{1});
            Put(effect->GetStyle());
            Put(effect->GetColor());
        } else {
            Put(uint8_t{0});
        }
    } else if (const auto* sprite = ComponentCast<Sprite>(&widget)) {
        Put(Kind::Sprite);
        PutText(sprite->AtlasName());
        PutText(sprite->SpriteName());
        Put(sprite->GetType());
        Put(sprite->FillAmount());
        Put(sprite->GetFillDirection());
        Put(sprite->InvertFill());
        if (!sprite->AtlasName().empty() && !PutAsset(assets_cached::Atlas(sprite->AtlasName()))) {
            return;
        }
    } else if (const auto* texture = ComponentCast<Texture>(&widget)) {
        Put(Kind::Texture);
        Put(texture->UvRect());
        std::shared_ptr<const TextureAsset> picture = texture->Image();
        // An image already set wins; the name is looked up only without one.
        if (picture == nullptr && !texture->TextureName().empty()) {
            picture = assets_cached::Texture(texture->TextureName());
            if (picture == nullptr) {
                live_ = true;
                return;
            }
        }
        if (picture != nullptr && picture == target.AsTexture()) {
            live_ = true;
            return;
        }
        // Null when the texture has neither image nor name, which is a steady state and not a live
        // one.
        Put(picture.get());
        if (picture != nullptr) {
            Put(RenderTexture::RevisionOf(*picture));
            // Moved last, as the address and revision above are read through this pointer.
            held_.push_back(std::move(picture));
        }
    } else {
        Put(Kind::Plain);
    }
}

}  // namespace engine
