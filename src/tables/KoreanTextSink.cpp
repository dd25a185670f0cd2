/*
 * Routes loaded texts through one pointer: Target picks the attached table or the held fallback,
 * and Attach empties the fallback into the new table.
 */
#include "tables/KoreanTextSink.h"

#include <utility>

namespace KoreanTextSink {
namespace {

Texts* attached = nullptr;

Texts& Held() {
    static Texts held;
    return held;
}

}  // namespace

Texts& Target() {
    return attached != nullptr ? *attached : Held();
}

void Attach(Texts* store) {
    attached = store;
    Texts& held = Held();
    if (store == nullptr || held.empty()) {
        return;
    }
    if (store->empty()) {
        *store = std::move(held);
    } else {
        // Keys the store already has keep their text.
        for (auto& [key, text] : held) {
            store->try_emplace(key, std::move(text));
        }
    }
    // Needed after the move too: a moved-from map has unspecified content.
    held.clear();
}

void Detach(const Texts* store) {
    if (attached == store) {
        attached = nullptr;
    }
}

void ClearHeld() {
    Held().clear();
}

}  // namespace KoreanTextSink
