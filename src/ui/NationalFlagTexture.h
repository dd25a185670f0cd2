#pragma once
// A flag texture for players' countries (profiles, rankings, friends, clubs, diaries, the top
// bar): the country icon "country_" + the code in lower case, for a code the tables' client
// country map knows (matched exactly, letter case included); "country_000" for an empty or
// unknown code and for a missing icon.

#include <string>

#include "engine/object.h"
#include "engine/widgets/texture.h"

class NationalFlagTexture : public engine::Component {
public:
    static constexpr const char* kUnknownFlag = "country_000";

    // The texture widget that shows the flag; the one on this object when not set.
    engine::Ref<engine::Texture> target;

    void Set(const std::string& countryCode);

    void Awake() override;

private:
    engine::Texture* Target();
};
