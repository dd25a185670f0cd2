#pragma once
// The version records of the table groups: what the content host publishes for a group and what
// the data folder holds of it. A group whose local record is not equal to its published one is
// downloaded again.

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

class VersionBase {
public:
    virtual ~VersionBase() = default;

    // The base answers true: a record of no kind never asks for a download.
    virtual bool IsEqual(const VersionBase& other) const;
    // The version's part of the archive address; the base has none.
    virtual std::string GetVersionUri() const;
};
BOOST_DESCRIBE_STRUCT(VersionBase, (), ())

// The version of the "static", "client" and "language" groups. An empty record reads 0.0.
class VersionData : public VersionBase {
public:
    std::string description;
    int major_version = 0;
    std::string version_date;
    int id = 0;
    int minor_version = 0;

    // Equal when the other is a VersionData of the same major and minor version; the date, the
    // id and the description do not count.
    bool IsEqual(const VersionBase& other) const override;
    // "v<major>.<minor>/", for example "v3.12/".
    std::string GetVersionUri() const override;
};
BOOST_DESCRIBE_STRUCT(VersionData, (VersionBase),
                      (description, major_version, version_date, id, minor_version))

// The version of the "notice" group. An empty record has no version.
class NoticeVersionData : public VersionBase {
public:
    int id = 0;
    std::optional<std::string> version;
    std::string version_date;

    // Equal when the other is a NoticeVersionData with the same version text; two records
    // without a version are equal.
    bool IsEqual(const VersionBase& other) const override;
    // "v.<version>/".
    std::string GetVersionUri() const override;
};
BOOST_DESCRIBE_STRUCT(NoticeVersionData, (VersionBase), (id, version, version_date))
