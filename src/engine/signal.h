#pragma once
// A typed signal: the way a lower floor tells whatever listens above it that something changed,
// without knowing who listens.
//
// Connecting:
//   Connect(slot)         returns a Connection, a scoped handle: the slot stays connected until
//                         the handle is destroyed, reassigned or told to Disconnect.
//   Connect(owner, slot)  ties the slot to an object instead (a page, a manager component): it
//                         ends when that object is marked for destruction or gone, with no handle
//                         to keep. A slot that captures its owner can therefore never run on a
//                         destroyed one.
// Emitting: Emit calls, synchronously and in connection order, the slots connected when it
// began. One connected during the walk waits for the next Emit; one disconnected during it (the
// running slot itself or any other) is skipped. A slot that throws is logged under the signal's
// name and the others still run. A slot may destroy the signal's own holder: the walk keeps what
// it needs alive.
// Either side may go first: a Connection that outlives its signal is simply disconnected.
//
// Signals belong to the main thread: emit them there only (a worker's result reaches the main
// thread through the frame before anything is announced).

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"

namespace engine {

namespace detail {

// The part of a signal that a Connection can still reach, and find gone, after the signal is.
class SignalSlots {
public:
    virtual ~SignalSlots() = default;
    virtual void Drop(uint64_t id) = 0;
    virtual bool Has(uint64_t id) const = 0;
};

// Whether an owner tied to a connection still takes calls: neither gone nor marked for
// destruction.
bool OwnerAlive(uint32_t slot, uint32_t generation);

}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : slots_(std::move(other.slots_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slots_ = std::move(other.slots_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (const auto slots = slots_.lock()) {
            slots->Drop(id_);
        }
        slots_.reset();
        id_ = 0;
    }
    bool Connected() const {
        const auto slots = slots_.lock();
        return slots != nullptr && slots->Has(id_);
    }

private:
    template <class... Args>
    friend class Signal;
    Connection(std::weak_ptr<detail::SignalSlots> slots, uint64_t id)
        : slots_(std::move(slots)), id_(id) {}

    std::weak_ptr<detail::SignalSlots> slots_;
    uint64_t id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    // The name goes into the log line of a slot that throws.
    explicit Signal(std::string name = "signal")
        : name_(std::move(name)), slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // An empty slot is refused: the handle comes back disconnected.
    [[nodiscard]] Connection Connect(Slot slot) {
        if (!slot) {
            return {};
        }
        return Connection(slots_, slots_->Add(std::move(slot), nullptr));
    }
    void Connect(const Object& owner, Slot slot) {
        if (slot) {
            slots_->Add(std::move(slot), &owner);
        }
    }

    void Emit(Args... args) {
        const std::shared_ptr<Slots> keep = slots_;
        keep->DropEndedOwners();
        // The list is walked in place, up to its length when the walk began: what is connected
        // during the walk goes after that, and what is disconnected is only marked until the
        // outermost walk ends, so the entries walked stay where they are. Each slot lives behind
        // its own pointer, so an entry that moves when the list grows leaves its slot in place.
        const size_t count = keep->entries.size();
        const typename Slots::Walking walking(*keep);
        for (size_t i = 0; i < count; ++i) {
            const Entry& entry = keep->entries[i];
            if (entry.dropped) {
                continue;
            }
            if (entry.owned && !detail::OwnerAlive(entry.ownerSlot, entry.ownerGeneration)) {
                keep->Drop(entry.id);
                continue;
            }
            Slot& slot = *entry.slot;
            try {
                slot(args...);
            } catch (const std::exception& e) {
                Log::Error("Signal", name_ + " slot: " + e.what());
            } catch (...) {
                Log::Error("Signal", name_ + " slot: unknown exception");
            }
        }
    }

    // Live connections; those whose owner has ended are not counted.
    size_t ConnectionCount() const {
        return static_cast<size_t>(
            std::count_if(slots_->entries.begin(), slots_->entries.end(), [](const Entry& entry) {
                return !entry.dropped &&
                       (!entry.owned || detail::OwnerAlive(entry.ownerSlot, entry.ownerGeneration));
            }));
    }
    void DisconnectAll() { slots_->DropAll(); }

private:
    struct Entry {
        uint64_t id = 0;
        std::shared_ptr<Slot> slot;
        bool owned = false;
        bool dropped = false;  // disconnected during a walk, erased when the walks end
        uint32_t ownerSlot = 0;
        uint32_t ownerGeneration = 0;
    };
    class Slots final : public detail::SignalSlots {
    public:
        uint64_t Add(Slot slot, const Object* owner) {
            DropEndedOwners();
            Entry entry{++lastId, std::make_shared<Slot>(std::move(slot))};
            if (owner != nullptr) {
                entry.owned = true;
                entry.ownerSlot = owner->Slot();
                entry.ownerGeneration = owner->Generation();
            }
            entries.push_back(std::move(entry));
            return lastId;
        }
        void Drop(uint64_t id) override {
            if (walks == 0) {
                std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
                return;
            }
            for (Entry& entry : entries) {
                if (entry.id == id && !entry.dropped) {
                    Mark(entry);
                }
            }
        }
        bool Has(uint64_t id) const override {
            return id != 0 && std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) {
                       return entry.id == id && !entry.dropped;
                   });
        }
        // Connections whose owner is gone would otherwise pile up on a signal that is seldom
        // emitted while pages come and go.
        void DropEndedOwners() {
            const auto ended = [](const Entry& entry) {
                return entry.owned && !detail::OwnerAlive(entry.ownerSlot, entry.ownerGeneration);
            };
            if (walks == 0) {
                std::erase_if(entries, ended);
                return;
            }
            for (Entry& entry : entries) {
                if (!entry.dropped && ended(entry)) {
                    Mark(entry);
                }
            }
        }
        void DropAll() {
            if (walks == 0) {
                entries.clear();
                return;
            }
            for (Entry& entry : entries) {
                Mark(entry);
            }
        }

        // Held by each Emit: a slot may emit the same signal again.
        class Walking {
        public:
            explicit Walking(Slots& slots) : slots_(slots) { ++slots_.walks; }
            ~Walking() {
                if (--slots_.walks == 0 && slots_.marked) {
                    slots_.marked = false;
                    std::erase_if(slots_.entries, [](const Entry& entry) { return entry.dropped; });
                }
            }
            Walking(const Walking&) = delete;
            Walking& operator=(const Walking&) = delete;

        private:
            Slots& slots_;
        };

        std::vector<Entry> entries;
        uint64_t lastId = 0;

    private:
        void Mark(Entry& entry) {
            entry.dropped = true;
            marked = true;
        }

        int walks = 0;
        bool marked = false;
    };

    std::string name_;
    std::shared_ptr<Slots> slots_;
};

}  // namespace engine
