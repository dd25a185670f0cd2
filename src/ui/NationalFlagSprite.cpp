/*
 * Shows a country's flag by naming an atlas picture on one sprite. Both setters first resolve that
 * sprite through Target, then write the atlas and the sprite name; without a sprite they change
 * nothing.
 */
#include "ui/NationalFlagSprite.h"

#include "core/TextFormat.h"
#include "engine/ascii.h"

void NationalFlagSprite::Awake() {
    Target();
}

// Looks the sprite up when first needed and keeps it, so the setters do not depend on Awake having
// run, and an assigned target wins over the object's own sprite.
engine::Sprite* NationalFlagSprite::Target() {
    if (!target && Owner() != nullptr) {
        target = Owner()->GetComponent<engine::Sprite>();
    }
    return target.Get();
}

std::string NationalFlagSprite::SpriteNameOf(int countryId) {
    switch (countryId) {
        case 10000:
        case 80000:
            return "country_000";
        case 20000:
            return "country_kr";
        case 30000:
            return "country_th";
        case 40000:
            return "country_ua";
        case 50000:
            return "country_cn";
        case 60000:
            return "country_hu";
        case 70000:
            return "country_us";
        case 980000:
            return "country_980000";
        default:
            return {};
    }
}

void NationalFlagSprite::Set(int countryId) {
    engine::Sprite* sprite = Target();
    if (sprite == nullptr) {
        return;
    }
    const std::string name = SpriteNameOf(countryId);
    if (name.empty()) {
        // The atlas and the previous name stay on the sprite; only its visibility changes.
        sprite->SetEnabled(false);
        return;
    }
    sprite->SetEnabled(true);
    sprite->SetAtlasName(kAtlas);
    sprite->SetSpriteName(name);
}

void NationalFlagSprite::Set(const std::string& countryCode) {
    if (engine::Sprite* sprite = Target()) {
        sprite->SetAtlasName(kAtlas);
        sprite->SetSpriteName(TextFormat::Format("country_{0}", {engine::Ascii::Lower(countryCode)}));
    }
}
