#pragma once
// The version records of the asset packages (ResourceManager::VersionData and
// ResourceManager::VersionDataWrapper; another pair than the table groups' VersionData).
//
// A wrapper is the content of a version file: a JSON object with one member per package kind,
// named with the kind's lower-case name, each an object with the four VersionData keys in
// declaration order. With no kinds it is the empty object "{}". Its index (versionDataDic) maps
// each kind to its record and is not written.
//
// Records are shared: SetVersionData makes the local index entry the published record itself,
// and a record read through the index is the one the member holds until then.
//
// Errors: GetVersionData of a kind without an index entry, and CheckUpdateFile against a record
// that lacks one of this record's kinds, throw std::out_of_range, as the original raised to its
// caller.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/eAssetBundleType.h"

struct AssetBundleVersionData {
    std::string version_date;
    int major_version = 0;
    int id = 0;
    int minor_version = 0;

    // Equal major and minor versions; the date and the id play no part.
    bool IsEqual(const AssetBundleVersionData& _dest) const {
        return major_version == _dest.major_version && minor_version == _dest.minor_version;
    }
};
BOOST_DESCRIBE_STRUCT(AssetBundleVersionData, (), (version_date, major_version, id, minor_version))

class AssetBundleVersionDataWrapper {
public:
    using Record = std::shared_ptr<AssetBundleVersionData>;

    // The record's members (AssetBundleTypes::VersionFields) by name, in declaration order;
    // null: the member holds no record.
    tsl::ordered_map<std::string, Record> members;
    tsl::ordered_map<eAssetBundleType, Record> versionDataDic;

    // Creates the members and the index: every kind but 0, in enum order, with the member of its
    // lower-case name ("can not found filed info : " and the kind's name to the error log when
    // there is none); a member without a record gets a new one of version 0.0.
    AssetBundleVersionDataWrapper();

    // Reads a version file's text: members present as objects take their values (through the
    // tolerant converters), the others are version 0.0; the index is then made again as the
    // constructor makes it. Nothing when the text is no JSON object.
    static std::optional<AssetBundleVersionDataWrapper> FromJson(std::string_view text);
    // The members that hold a record, as the version file's text.
    std::string ToJson() const;

    // The kinds of this record's index, in index order, whose entry differs from `_dest`'s in
    // major or minor version.
    std::vector<eAssetBundleType> CheckUpdateFile(const AssetBundleVersionDataWrapper& _dest) const;
    // Takes over `_dest`'s record of the kind: the index entry becomes that record; the member of
    // the kind, when it holds a record, copies its major, minor and date (not its id); a member
    // set to hold none writes "can not found filed info : " and the kind's name to the error log.
    void SetVersionData(eAssetBundleType _type, const AssetBundleVersionDataWrapper& _dest);
    const AssetBundleVersionData& GetVersionData(eAssetBundleType _type) const;

    // Empties the index and makes it again from the members, as the constructor does.
    void BuildIndex();

private:
    struct NoIndex {};
    explicit AssetBundleVersionDataWrapper(NoIndex) {}
};
