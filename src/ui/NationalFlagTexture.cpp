/*
 * Puts a country's icon on a texture widget and falls back to one shared icon, so that a failed
 * lookup does not leave the previous player's flag showing.
 */
#include "ui/NationalFlagTexture.h"

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/ascii.h"
#include "tables/TableManager.h"

void NationalFlagTexture::Awake() {
    Target();
}

engine::Texture* NationalFlagTexture::Target() {
    if (!target && Owner() != nullptr) {
        target = Owner()->GetComponent<engine::Texture>();
    }
    return target.Get();
}

void NationalFlagTexture::Set(const std::string& countryCode) {
    engine::Texture* texture = Target();
    if (texture == nullptr) {
        return;
    }
    ResourceManager& resources = ResourceManager::Instance();
    const auto& countries = TableManager::Instance().countryMapClientDataDic;
    // The code is looked up as given and lowered just for the icon name: if the map holds only KR,
    // then KR gives country_kr while kr falls through to the unknown flag.
    if (!countryCode.empty() && countries.find(countryCode) != countries.end()) {
        if (auto flag = resources.GetCountryIcon(
                TextFormat::Format("country_{0}", {engine::Ascii::Lower(countryCode)}))) {
            texture->SetImage(std::move(flag));
            return;
        }
    }
    texture->SetImage(resources.GetCountryIcon(kUnknownFlag));
}
