#pragma once
// A read-only view of a dictionary that someone else owns: every read passes through to it, so
// the view shows the owner's later changes too. The view offers no way to change the dictionary
// at all (adding, removing, setting and clearing do not compile), which is stronger than a view
// that refuses at run time.
//
// Ownership: the wrapped dictionary must outlive the view.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

template <class TKey, class TValue, class TMap = tsl::ordered_map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using value_type = std::pair<TKey, TValue>;

    explicit ReadOnlyDictionary(const TMap& dictionary) : dictionary_(&dictionary) {}

    static constexpr bool IsReadOnly = true;

    // The value of a key that is present; a missing key throws std::out_of_range, as the
    // wrapped map's `at` does. Test with ContainsKey, or use TryGetValue, when it may be absent.
    const TValue& operator[](const TKey& key) const { return dictionary_->at(key); }

    bool ContainsKey(const TKey& key) const { return dictionary_->find(key) != dictionary_->end(); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = dictionary_->find(key);
        if (found == dictionary_->end()) {
            return false;
        }
        value = found->second;
        return true;
    }

    // In the wrapped dictionary's order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(dictionary_->size());
        for (const auto& entry : *dictionary_) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(dictionary_->size());
        for (const auto& entry : *dictionary_) {
            values.push_back(entry.second);
        }
        return values;
    }

    std::size_t Count() const { return dictionary_->size(); }

    // Whether the key is present with that very value.
    bool Contains(const value_type& item) const {
        const auto found = dictionary_->find(item.first);
        return found != dictionary_->end() && found->second == item.second;
    }

    // Copies every entry, in order, into `destination` from `index` on. False, copying nothing,
    // when the entries do not fit there.
    bool CopyTo(std::span<value_type> destination, std::size_t index) const {
        if (index > destination.size() || destination.size() - index < dictionary_->size()) {
            return false;
        }
        for (const auto& entry : *dictionary_) {
            destination[index++] = value_type(entry.first, entry.second);
        }
        return true;
    }

    auto begin() const { return dictionary_->begin(); }
    auto end() const { return dictionary_->end(); }

private:
    const TMap* dictionary_;
};
