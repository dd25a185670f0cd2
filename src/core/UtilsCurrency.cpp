// Currency formats by ISO 4217 code, for the shop's store prices.

#include <algorithm>
#include <map>

#include "core/Utils.h"
#include "engine/unicode.h"

namespace {

// The specific locales the client knows. The platform offers hundreds, many of which write
// prices in digits other than the Latin ones; these are the ones the game is sold in. What each
// one writes comes from ICU, so formats follow CLDR rather than a copy of it.
constexpr const char* kLocaleNames[] = {
    "de-CH", "de-DE", "en-AU", "en-CA", "en-GB", "en-IN", "en-NZ", "en-PH", "en-SG", "en-US",
    "es-ES", "es-MX", "fr-FR", "hu-HU", "id-ID", "it-IT", "ja-JP", "ko-KR", "ms-MY", "pt-BR",
    "ru-RU", "th-TH", "tr-TR", "uk-UA", "vi-VN", "zh-CN", "zh-HK", "zh-TW",
};

int CurrencyPattern(const engine::Unicode::NumberConventions& conventions) {
    if (conventions.currencySymbolFirst) {
        return conventions.currencySymbolSpaced ? 2 : 0;
    }
    return conventions.currencySymbolSpaced ? 3 : 1;
}

int PercentPattern(const engine::Unicode::NumberConventions& conventions) {
    if (conventions.percentSymbolFirst) {
        return 2;
    }
    return conventions.percentSymbolSpaced ? 0 : 1;
}

std::vector<NumberLocale> MakeLocales() {
    std::vector<NumberLocale> locales;
    for (const char* name : kLocaleNames) {
        const auto conventions = engine::Unicode::NumberConventionsOf(name);
        if (!conventions) {
            engine::Log::Warning("Utils", std::string("no locale data for ") + name);
            continue;
        }
        NumberLocale locale;
        locale.name = name;
        locale.region = conventions->region;
        locale.currencyCode = conventions->currencyCode;
        locale.currencySymbol = conventions->currencySymbol;
        locale.currencyDecimals = conventions->currencyDecimals;
        locale.currencyPattern = CurrencyPattern(*conventions);
        locale.groupSeparator = conventions->groupSeparator;
        locale.groupSize = conventions->groupSize;
        locale.secondaryGroupSize = conventions->secondaryGroupSize;
        locale.decimalSeparator = conventions->decimalSeparator;
        locale.percentSymbol = conventions->percentSymbol;
        locale.percentPattern = PercentPattern(*conventions);
        locales.push_back(std::move(locale));
    }
    std::sort(locales.begin(), locales.end(),
              [](const NumberLocale& a, const NumberLocale& b) { return a.name < b.name; });
    return locales;
}

const std::vector<NumberLocale>& Locales() {
    static const std::vector<NumberLocale> locales = MakeLocales();
    return locales;
}

// Built once: each currency code to the first locale, by name, of the regions using it.
const std::map<std::string, const NumberLocale*, std::less<>>& ByCurrency() {
    static const std::map<std::string, const NumberLocale*, std::less<>> table = [] {
        std::map<std::string, const NumberLocale*, std::less<>> byCode;
        for (const NumberLocale& locale : Locales()) {
            if (!locale.region.empty()) {
                byCode.emplace(locale.currencyCode, &locale);
            }
        }
        return byCode;
    }();
    return table;
}

}  // namespace

namespace Utils::CurrencyTools {

bool TryGetISOLanguageCode(std::string_view isoCurrencyCode, NumberLocale& locale) {
    const auto& table = ByCurrency();
    const auto found = table.find(isoCurrencyCode);
    if (found == table.end()) {
        return false;
    }
    locale = *found->second;
    return true;
}

std::span<const NumberLocale> KnownLocales() {
    return Locales();
}

}  // namespace Utils::CurrencyTools
