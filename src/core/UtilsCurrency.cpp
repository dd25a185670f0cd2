// Currency formats by ISO 4217 code, for the shop's store prices.

#include <algorithm>
#include <map>

#include "core/Utils.h"

namespace {

// The specific locales the client knows, by name, with the currency format of each. The device
// platform would offer its own list; ours is fixed so prices read the same on every machine.
std::vector<NumberLocale> MakeLocales() {
    const std::string nbsp = "\xC2\xA0";
    const std::string narrowNbsp = "\xE2\x80\xAF";
    // name, region, currency, symbol, decimals, pattern, group, decimal
    struct Row {
        const char* name;
        const char* region;
        const char* currency;
        std::string symbol;
        int decimals;
        int pattern;
        std::string group;
        std::string point;
    };
    const std::vector<Row> rows = {
        {"de-CH", "CH", "CHF", "CHF", 2, 2, "\xE2\x80\x99", "."},
        {"de-DE", "DE", "EUR", "\xE2\x82\xAC", 2, 3, ".", ","},
        {"en-AU", "AU", "AUD", "$", 2, 0, ",", "."},
        {"en-CA", "CA", "CAD", "$", 2, 0, ",", "."},
        {"en-GB", "GB", "GBP", "\xC2\xA3", 2, 0, ",", "."},
        {"en-IN", "IN", "INR", "\xE2\x82\xB9", 2, 0, ",", "."},
        {"en-NZ", "NZ", "NZD", "$", 2, 0, ",", "."},
        {"en-PH", "PH", "PHP", "\xE2\x82\xB1", 2, 0, ",", "."},
        {"en-SG", "SG", "SGD", "$", 2, 0, ",", "."},
        {"en-US", "US", "USD", "$", 2, 0, ",", "."},
        {"es-ES", "ES", "EUR", "\xE2\x82\xAC", 2, 3, ".", ","},
        {"es-MX", "MX", "MXN", "$", 2, 0, ",", "."},
        {"fr-FR", "FR", "EUR", "\xE2\x82\xAC", 2, 3, narrowNbsp, ","},
        {"hu-HU", "HU", "HUF", "Ft", 2, 3, nbsp, ","},
        {"id-ID", "ID", "IDR", "Rp", 2, 0, ".", ","},
        {"it-IT", "IT", "EUR", "\xE2\x82\xAC", 2, 3, ".", ","},
        {"ja-JP", "JP", "JPY", "\xEF\xBF\xA5", 0, 0, ",", "."},
        {"ko-KR", "KR", "KRW", "\xE2\x82\xA9", 0, 0, ",", "."},
        {"ms-MY", "MY", "MYR", "RM", 2, 0, ",", "."},
        {"pt-BR", "BR", "BRL", "R$", 2, 2, ".", ","},
        {"ru-RU", "RU", "RUB", "\xE2\x82\xBD", 2, 3, nbsp, ","},
        {"th-TH", "TH", "THB", "\xE0\xB8\xBF", 2, 0, ",", "."},
        {"tr-TR", "TR", "TRY", "\xE2\x82\xBA", 2, 0, ".", ","},
        {"uk-UA", "UA", "UAH", "\xE2\x82\xB4", 2, 3, nbsp, ","},
        {"vi-VN", "VN", "VND", "\xE2\x82\xAB", 0, 3, ".", ","},
        {"zh-CN", "CN", "CNY", "\xC2\xA5", 2, 0, ",", "."},
        {"zh-HK", "HK", "HKD", "HK$", 2, 0, ",", "."},
        {"zh-TW", "TW", "TWD", "$", 2, 0, ",", "."},
    };
    std::vector<NumberLocale> locales;
    locales.reserve(rows.size());
    for (const Row& row : rows) {
        NumberLocale locale;
        locale.name = row.name;
        locale.region = row.region;
        locale.currencyCode = row.currency;
        locale.currencySymbol = row.symbol;
        locale.currencyDecimals = row.decimals;
        locale.currencyPattern = row.pattern;
        locale.groupSeparator = row.group;
        locale.decimalSeparator = row.point;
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
