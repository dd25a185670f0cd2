#pragma once
// A flag sprite: the flag of the country a wear or chapter belongs to (by the tables' country
// id), or of a country code picked in a nation list. Flags are sprites named "country_" + a
// country's code in the flag atlas, which a flag names on the sprite it shows (the templates make
// it a plain sprite, as any other).

#include <string>

#include "engine/object.h"
#include "engine/widgets/sprite.h"

class NationalFlagSprite : public engine::Component {
public:
    static constexpr const char* kAtlas = "UI/Atlas/Flags";

    // The sprite that shows the flag; the sprite on this object when not set.
    engine::Ref<engine::Sprite> target;

    // The flag of a country id: 10000 and 80000 show "country_000", 20000 "country_kr", 30000
    // "country_th", 40000 "country_ua", 50000 "country_cn", 60000 "country_hu", 70000
    // "country_us" and 980000 "country_980000". A found name enables the sprite; any other id
    // disables it.
    void Set(int countryId);
    // "country_" + the code in lower case; the sprite is not enabled or disabled.
    void Set(const std::string& countryCode);

    // The sprite name of a country id; empty for an id without a flag.
    static std::string SpriteNameOf(int countryId);

    void Awake() override;

private:
    engine::Sprite* Target();
};
