#pragma once
// The members of eAssetBundleType as the asset-package mechanism walks them: each kind's value
// and name, in enum order, and the fields of the version record (one per kind but 0, named with
// the kind's lower-case name). The original read both by reflection over the enum and the record;
// here they are one list, which starts as the declared members (MAX alone, so every list of
// kinds is empty and nothing is ever fetched).
//
// Override replaces the list for a build that ships package kinds, and for tests of the
// mechanism, which need at least one kind; ResetToDeclared brings the declared members back.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/eAssetBundleType.h"

class AssetBundleTypes {
public:
    struct Member {
        eAssetBundleType value = eAssetBundleType::MAX;
        std::string name;
    };

    // In enum order.
    static const std::vector<Member>& Members();
    // The fields of the version record, in declaration order.
    static const std::vector<std::string>& VersionFields();

    // The member's name ("Chapter3"); the number as text for a value that is no member.
    static std::string Name(eAssetBundleType type);
    // The name in lower case ("chapter3"): the package's folder, file, version field and size row.
    static std::string LowerName(eAssetBundleType type);
    // The first member, in enum order, of that name; letter case ignored when asked.
    static std::optional<eAssetBundleType> Parse(std::string_view name, bool ignoreCase);

    // `versionFields` defaults to the lower-case names of every member but 0.
    static void Override(std::vector<Member> members,
                         std::optional<std::vector<std::string>> versionFields = std::nullopt);
    static void ResetToDeclared();

    // The largest n of the members named "Chapter" + n; 0 when none reads as a number. Writes
    // "===== max chapter : {0}" with the result to the debug log.
    static int ChapterNumMax();
};
