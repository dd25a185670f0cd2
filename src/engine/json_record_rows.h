#pragma once
// A list's rows written apart, for a long list whose text is made in shares on several threads:
// rows [from, to) appended to a text exactly as WriteRecordText writes them between the list's
// brackets, a comma before each row but the list's first. The shares' texts joined in order are
// the list's own.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json_record.h"

namespace engine {

template <class T>
void AppendListRowsText(const std::vector<T>& rows, std::size_t from, std::size_t to,
                        std::string& text) {
    detail::TextOut out(text);
    for (std::size_t i = from; i < to; ++i) {
        if (i > 0) {
            out.Put(',');
        }
        const std::size_t start = out.Used();
        detail::WriteText(rows[i], out);
        if (i == from && to - from > 1) {
            // Rows of a list are alike: the others guessed at the first one's length and an
            // eighth more, so a share of thousands grows its text once.
            out.Expect((out.Used() - start + 1) * (to - from - 1) / 8 * 9 + 1);
        }
    }
}

}  // namespace engine
