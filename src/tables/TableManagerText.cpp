// The text tables and the lookup by key: the built-in table of the intro and login scenes, the
// downloaded table of the lobby, and the built-in country table.

#include <string>
#include <string_view>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/assets.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"

namespace {

constexpr std::string_view kTag = "TableManager";

eLanguageType CurrentLanguage() {
    return GameManager::Instance().language;
}

eSceneType CurrentSceneType() {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr ? scene->GetCurSceneType() : eSceneType::End;
}

// The member of a downloaded row that holds the current language's text.
std::string LanguageCode(eLanguageType language) {
    switch (language) {
        case eLanguageType::EN:
            return "EN";
        case eLanguageType::KR:
            return "KR";
        case eLanguageType::JP:
            return "JP";
        case eLanguageType::SC:
            return "SC";
        case eLanguageType::TC:
            return "TC";
        case eLanguageType::None:
            break;
    }
    return "None";
}

// The column of the built-in table: key, KR, EN, JP, TC, SC.
size_t SystemLanguageColumn(eLanguageType language) {
    switch (language) {
        case eLanguageType::KR:
            return 1;
        case eLanguageType::JP:
            return 3;
        case eLanguageType::SC:
            return 5;
        case eLanguageType::TC:
            return 4;
        default:
            return 2;
    }
}

// The lines of a built-in table that hold rows: the first line is a heading and a line that
// starts with a TAB is a comment. A line break may be "\r\n".
std::vector<std::vector<std::string_view>> TableRows(std::string_view text) {
    std::vector<std::vector<std::string_view>> rows;
    bool heading = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (std::exchange(heading, false) || line.empty() || line.front() == '\t') {
            continue;
        }
        std::vector<std::string_view> columns;
        while (true) {
            const size_t tab = line.find('\t');
            columns.push_back(line.substr(0, tab));
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(columns));
    }
    return rows;
}

std::string Column(const std::vector<std::string_view>& columns, size_t index) {
    return index < columns.size() ? std::string(columns[index]) : std::string();
}

// The text of a row's member: a string as it stands, a number as its text; nothing else.
std::string MemberText(const boost::json::object& row, std::string_view name) {
    const boost::json::value* member = row.if_contains(name);
    if (member == nullptr || member->is_object() || member->is_array()) {
        return {};
    }
    return JsonScalarText(*member).value_or(std::string());
}

}  // namespace

engine::Routine TableManager::LoadSystemLanguageData() {
    engine::Log::Info(kTag, "LoadClientLanguageData");
    systemLanguageDataDic.clear();
    const auto language = engine::Assets::LoadText("Data/FirstLanguage");
    if (!language || language->text.empty()) {
        co_return;
    }
    const size_t column = SystemLanguageColumn(CurrentLanguage());
    for (const auto& row : TableRows(language->text)) {
        systemLanguageDataDic.emplace(Column(row, 0), Column(row, column));
    }

    countryMapClientDataDic.clear();
    const auto countries = engine::Assets::LoadText("Data/CountryMapClient");
    if (!countries || countries->text.empty()) {
        co_return;
    }
    for (const auto& row : TableRows(countries->text)) {
        CountryMapClientData country;
        country.nation_code = Column(row, 0);
        country.prefix = Utils::IntConvert(Column(row, 1));
        country.language_code = Column(row, 2);
        countryMapClientDataDic.emplace(country.nation_code, std::move(country));
    }
    // The tables are ready within this frame; whoever waits for them goes on at once.
    co_return;
}

std::string TableManager::CurrentLanguageCode() {
    return LanguageCode(CurrentLanguage());
}

TableManager::LanguageTable TableManager::ReadLanguageTable(const std::string& fileName,
                                                            const std::string& code,
                                                            engine::JsonParser& parser) {
    LanguageTable table;
    const std::string text = Utils::ReadStringFileWithDecript("Table/" + fileName);
    if (text.empty()) {
        engine::Log::Error(kTag, fileName + " file is not exist or empty.");
        return table;
    }
    table.read = true;
    // A row without a key adds nothing.
    const auto addRow = [&](const boost::json::object& row, bool single) {
        const boost::json::value* keyValue = row.if_contains("key");
        if (keyValue == nullptr || keyValue->is_null()) {
            engine::Log::Warning(kTag, fileName + " has a row without a key");
            return;
        }
        std::string key = MemberText(row, "key");
        std::string value = MemberText(row, code);
        if (single && value.empty()) {
            engine::Log::Error(kTag, "key : " + key + " Null or Empty Value");
        }
        std::string korean = MemberText(row, "KR");
        if (!korean.empty()) {
            table.korean.emplace_back(key, std::move(korean));
        }
        const auto [at, added] = table.texts.try_emplace(std::move(key), std::move(value));
        if (!added && single) {
            engine::Log::Error(kTag, "key : " + at->first + " Same Key Error");
        }
    };

    const bool isArray = text.front() == '[' && text.back() == ']';
    const bool isObject = text.front() == '{' && text.back() == '}';
    const boost::json::value* json = isArray || isObject ? parser.Parse(text) : nullptr;
    if (json == nullptr || (isArray && !json->is_array()) || (isObject && !json->is_object())) {
        engine::Log::Error(kTag, fileName + " Parsing Error.");
    } else if (isArray) {
        const boost::json::array& rows = json->get_array();
        if (rows.empty()) {
            engine::Log::Error(kTag, fileName + " Parsing Error.");
        }
        table.texts.reserve(rows.size());
        for (const boost::json::value& row : rows) {
            if (const boost::json::object* object = row.if_object()) {
                addRow(*object, false);
            }
        }
    } else {
        addRow(json->get_object(), true);
    }
    return table;
}

void TableManager::PrepareLanguageData(PreparedTable& table) {
    table.rows = std::make_shared<LanguageTable>(
        ReadLanguageTable(table.fileName, table.languageCode, WorkerParser()));
    table.rowType = &typeid(LanguageTable);
}

engine::Routine TableManager::Load_language_data(std::string _fileName) {
    languageDataDic.clear();
    LanguageTable table;
    if (void* prepared = TakePrepared(_fileName, typeid(LanguageTable))) {
        table = std::move(*static_cast<LanguageTable*>(prepared));
    } else {
        table = ReadLanguageTable(_fileName, CurrentLanguageCode(), tableParser_);
    }
    if (table.read) {
        languageDataDic = std::move(table.texts);
        auto& korStringDic = FirebaseLogManager::Instance().korStringDic;
        for (auto& [key, korean] : table.korean) {
            korStringDic.try_emplace(std::move(key), std::move(korean));
        }
        engine::Log::Info(
            kTag, "[FBLog] KR language dic loaded size : " + std::to_string(korStringDic.size()));
    }
    co_await engine::NextFrame{};
}

std::string TableManager::GetString(const std::string& key) const {
    const std::unordered_map<std::string, std::string>* table = nullptr;
    switch (CurrentSceneType()) {
        case eSceneType::Intro:
        case eSceneType::IntroVideo:
        case eSceneType::Login:
            table = &systemLanguageDataDic;
            break;
        case eSceneType::MainLobby:
            table = &languageDataDic;
            break;
        default:
            return {};
    }
    const auto found = table->find(key);
    if (found == table->end()) {
        return {};
    }
    const std::string& text = found->second;
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '/' || text[i] == '\\') && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string TableText::GetString(const std::string& key) {
    return TableManager::Instance().GetString(key);
}
