#pragma once
// A list of callbacks with ids, as the widgets keep them for clicks, changes and submits.
//
// Invoke runs, in the order they were added, the listeners present when it began: one added
// during the walk waits for the next call, one removed during it is skipped. A listener that
// throws is logged with the owner's name and the others still run. Safe for a listener to destroy
// its own widget: the walk holds copies of the callbacks, not references into the widget.

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace engine {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Remove; empty callbacks are refused (id 0).
    int Add(Callback callback) {
        if (!callback) {
            return 0;
        }
        const int id = ++lastId_;
        entries_.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return id;
    }
    bool Remove(int id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(std::string_view owner, Args... args) {
        // A scroll view calls its listeners in every frame it moves: the few a widget has are
        // copied onto the stack, and only a longer list is copied to the heap.
        if (entries_.size() <= kInlineWalk) {
            std::array<Entry, kInlineWalk> walk;
            std::copy(entries_.begin(), entries_.end(), walk.begin());
            Walk(std::span<const Entry>(walk.data(), entries_.size()), owner, args...);
        } else {
            const std::vector<Entry> walk = entries_;
            Walk(std::span<const Entry>(walk), owner, args...);
        }
    }

private:
    struct Entry {
        int id = 0;
        std::shared_ptr<Callback> callback;
    };
    static constexpr std::size_t kInlineWalk = 8;

    void Walk(std::span<const Entry> walk, std::string_view owner, Args... args) {
        for (const Entry& entry : walk) {
            if (!Contains(entry.id)) {
                continue;
            }
            try {
                (*entry.callback)(args...);
            } catch (const std::exception& e) {
                Log::Error("UI", std::string(owner) + " listener: " + e.what());
            } catch (...) {
                Log::Error("UI", std::string(owner) + " listener: unknown exception");
            }
        }
    }
    bool Contains(int id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace engine
