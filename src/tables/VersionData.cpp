/*
 * Compares version records through their base class and turns each into its part of the archive
 * address. Each derived comparison first checks the other record's kind, so a mismatch gives false
 * instead of throwing.
 */
#include "tables/VersionData.h"

bool VersionBase::IsEqual(const VersionBase& /*other*/) const {
    return true;
}

std::string VersionBase::GetVersionUri() const {
    return {};
}

bool VersionData::IsEqual(const VersionBase& other) const {
    const auto* published = dynamic_cast<const VersionData*>(&other);
    return published != nullptr && published->major_version == major_version &&
           published->minor_version == minor_version;
}

std::string VersionData::GetVersionUri() const {
    std::string uri = "v";
    uri += std::to_string(major_version);
    uri += '.';
    uri += std::to_string(minor_version);
    uri += '/';
    return uri;
}

bool NoticeVersionData::IsEqual(const VersionBase& other) const {
    const auto* published = dynamic_cast<const NoticeVersionData*>(&other);
    // Compares the optionals themselves, so a record without a version differs from one with any
    // text.
    return published != nullptr && published->version == version;
}

std::string NoticeVersionData::GetVersionUri() const {
    return "v." + version.value_or(std::string()) + "/";
}
