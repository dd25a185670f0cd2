#include "core/AssetBundleVersionData.h"

#include <stdexcept>

#include "core/AssetBundleTypes.h"
#include "core/TolerantConverters.h"
#include "engine/json_record.h"
#include "engine/log.h"

namespace {

constexpr const char* kTag = "ResourceManager";
constexpr const char* kNoField = "can not found filed info : ";

}  // namespace

AssetBundleVersionDataWrapper::AssetBundleVersionDataWrapper() {
    for (const std::string& field : AssetBundleTypes::VersionFields()) {
        members.emplace(field, std::make_shared<AssetBundleVersionData>());
    }
    BuildIndex();
}

void AssetBundleVersionDataWrapper::BuildIndex() {
    versionDataDic.clear();
    for (const AssetBundleTypes::Member& kind : AssetBundleTypes::Members()) {
        if (static_cast<int>(kind.value) == 0) {
            continue;
        }
        auto member = members.find(AssetBundleTypes::LowerName(kind.value));
        if (member == members.end()) {
            engine::Log::Error(kTag, kNoField + kind.name);
            continue;
        }
        if (!member->second) {
            member.value() = std::make_shared<AssetBundleVersionData>();
        }
        versionDataDic[kind.value] = member->second;
    }
}

std::optional<AssetBundleVersionDataWrapper> AssetBundleVersionDataWrapper::FromJson(
    std::string_view text) {
    engine::JsonParser parser(text.size() + 256);
    const boost::json::value* json = parser.Parse(text);
    if (json == nullptr || !json->is_object()) {
        return std::nullopt;
    }
    AssetBundleVersionDataWrapper read{NoIndex{}};
    for (const std::string& field : AssetBundleTypes::VersionFields()) {
        Record record = std::make_shared<AssetBundleVersionData>();
        const boost::json::value* value = json->get_object().if_contains(field);
        if (value != nullptr && value->is_object()) {
            ReadGameRecord(*value, *record);
        }
        read.members.emplace(field, std::move(record));
    }
    read.BuildIndex();
    return read;
}

std::string AssetBundleVersionDataWrapper::ToJson() const {
    boost::json::object out;
    for (const auto& [name, record] : members) {
        if (record) {
            out[name] = engine::WriteRecord(*record);
        }
    }
    return boost::json::serialize(out);
}

std::vector<eAssetBundleType> AssetBundleVersionDataWrapper::CheckUpdateFile(
    const AssetBundleVersionDataWrapper& _dest) const {
    std::vector<eAssetBundleType> list;
    for (const auto& [kind, record] : versionDataDic) {
        const auto other = _dest.versionDataDic.find(kind);
        if (other == _dest.versionDataDic.end()) {
            throw std::out_of_range("no version of package kind " + AssetBundleTypes::Name(kind));
        }
        if (!record->IsEqual(*other->second)) {
            list.push_back(kind);
        }
    }
    return list;
}

void AssetBundleVersionDataWrapper::SetVersionData(eAssetBundleType _type,
                                                   const AssetBundleVersionDataWrapper& _dest) {
    const auto published = _dest.versionDataDic.find(_type);
    if (published == _dest.versionDataDic.end()) {
        throw std::out_of_range("no version of package kind " + AssetBundleTypes::Name(_type));
    }
    versionDataDic[_type] = published->second;
    const auto member = members.find(AssetBundleTypes::LowerName(_type));
    if (member == members.end()) {
        return;
    }
    if (!member->second) {
        engine::Log::Error(kTag, kNoField + AssetBundleTypes::Name(_type));
        return;
    }
    AssetBundleVersionData& own = *member->second;
    own.major_version = published->second->major_version;
    own.minor_version = published->second->minor_version;
    own.version_date = published->second->version_date;
}

const AssetBundleVersionData& AssetBundleVersionDataWrapper::GetVersionData(
    eAssetBundleType _type) const {
    const auto found = versionDataDic.find(_type);
    if (found == versionDataDic.end()) {
        throw std::out_of_range("no version of package kind " + AssetBundleTypes::Name(_type));
    }
    return *found->second;
}
