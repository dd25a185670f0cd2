#pragma once
// A private copy of a room page's data: the editing pages replace their page data by one before
// they change anything, and reset to one. The copy is made record by record (DeepCopy), so it
// shares no object with its source; the JSON text form is for the debug log and for restoring a
// copy from text.

#include <memory>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "engine/log.h"
#include "player/state/room/MyspacePageData.h"
#include "ui/UIPage.h"

struct MyspaceCapturePageData;

namespace snapshot_detail {

// The capture page's data: the room copied record by record, the owner's profile by value.
std::shared_ptr<MyspaceCapturePageData> Copy(const MyspaceCapturePageData& value);

inline std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace> Copy(
    const UIMyspacePageData::InteriorData::OwnSpace& value) {
    return value.DeepCopy();
}

inline std::shared_ptr<UIMyspacePageData::InteriorData> Copy(
    const UIMyspacePageData::InteriorData& value) {
    // Plain values all through: the copy constructor copies every record.
    return std::make_shared<UIMyspacePageData::InteriorData>(value);
}

}  // namespace snapshot_detail

template <class T>
struct Snapshot {
    std::shared_ptr<T> value;

    Snapshot() : value(std::make_shared<T>()) {}
    explicit Snapshot(const T& source) : value(snapshot_detail::Copy(source)) {}

    // The JSON text of the value; none when it does not write.
    std::optional<std::string> Serialized() const {
        if (!value) {
            engine::Log::Error("Snapshot", "no value:");
            return std::nullopt;
        }
        return boost::json::serialize(PageDataToJson(*value));
    }

    // The value read from a text; unchanged when the text does not read.
    void Load(const std::string& text) {
        boost::system::error_code error;
        const boost::json::value json = boost::json::parse(text, error);
        auto loaded = std::make_shared<T>();
        if (error || !PageDataFromJson(json, *loaded)) {
            engine::Log::Error("Snapshot", "the snapshot text does not read:" + error.message());
            return;
        }
        value = std::move(loaded);
    }
};

// A page that edits a private copy of its room data.
template <class T>
class SnapshotableUIPage : public UIPage {
public:
    virtual void ApplySnapshot(const Snapshot<T>& snapshot) = 0;

    // A copy of the value that shares nothing with it.
    static Snapshot<T> GenerateSnapshot(const T& value) { return Snapshot<T>(value); }
};
