#include "core/AssetBundleTypes.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include "core/TextFormat.h"
#include "engine/ascii.h"
#include "engine/log.h"

namespace {

std::vector<AssetBundleTypes::Member> DeclaredMembers() {
    std::vector<AssetBundleTypes::Member> members;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eAssetBundleType>>(
        [&members](auto member) {
            members.push_back({member.value, member.name});
        });
    return members;
}

std::vector<std::string> FieldsOf(const std::vector<AssetBundleTypes::Member>& members) {
    std::vector<std::string> fields;
    for (const AssetBundleTypes::Member& member : members) {
        if (static_cast<int>(member.value) != 0) {
            fields.push_back(engine::Ascii::Lower(member.name));
        }
    }
    return fields;
}

struct Catalog {
    std::vector<AssetBundleTypes::Member> members = DeclaredMembers();
    std::vector<std::string> fields = FieldsOf(members);
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

}  // namespace

const std::vector<AssetBundleTypes::Member>& AssetBundleTypes::Members() {
    return TheCatalog().members;
}

const std::vector<std::string>& AssetBundleTypes::VersionFields() {
    return TheCatalog().fields;
}

std::string AssetBundleTypes::Name(eAssetBundleType type) {
    for (const Member& member : Members()) {
        if (member.value == type) {
            return member.name;
        }
    }
    return std::to_string(static_cast<int>(type));
}

std::string AssetBundleTypes::LowerName(eAssetBundleType type) {
    return engine::Ascii::Lower(Name(type));
}

std::optional<eAssetBundleType> AssetBundleTypes::Parse(std::string_view name, bool ignoreCase) {
    for (const Member& member : Members()) {
        if (ignoreCase ? engine::Ascii::EqualsNoCase(member.name, name) : member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

void AssetBundleTypes::Override(std::vector<Member> members,
                                std::optional<std::vector<std::string>> versionFields) {
    Catalog& catalog = TheCatalog();
    catalog.fields = versionFields ? std::move(*versionFields) : FieldsOf(members);
    catalog.members = std::move(members);
}

void AssetBundleTypes::ResetToDeclared() {
    TheCatalog() = Catalog{};
}

int AssetBundleTypes::ChapterNumMax() {
    static constexpr std::string_view kChapter = "Chapter";
    int result = 0;
    for (const Member& member : Members()) {
        const size_t at = member.name.find(kChapter);
        if (at == std::string::npos) {
            continue;
        }
        std::string rest = member.name;
        rest.erase(at, kChapter.size());
        int number = 0;
        const char* end = rest.data() + rest.size();
        const auto parsed = std::from_chars(rest.data(), end, number);
        if (parsed.ec == std::errc() && parsed.ptr == end && number > result) {
            result = number;
        }
    }
    engine::Log::Debug("ResourceManager", TextFormat::Format("===== max chapter : {0}", {result}));
    return result;
}
