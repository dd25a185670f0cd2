#pragma once
// Utils' reader of encrypted files (core/Utils.h) for a file of megabytes that a worker reads
// while a frame waits for it: the Base64 and the AES of a long text are both cut at block
// boundaries, so its shares decode and decrypt side by side on the engine's workers beside the
// calling thread, where one thread would go through the whole file alone.

#include <string>
#include <string_view>

#include "core/Utils.h"

namespace Utils {

// ReadStringFileWithDecript(name, text, bytes), the same result, the same log lines, on the
// calling thread's log; a file too short to share is read as that reads it. The shares never
// log: a text they do not take is read again on this thread, which says why. Waits for the
// shares it handed out, and does any no worker has taken up itself.
FileReadResult ReadStringFileWithDecriptInShares(std::string_view name, std::string& text,
                                                 Utf8Bytes bytes = Utf8Bytes::Mend);

}  // namespace Utils
