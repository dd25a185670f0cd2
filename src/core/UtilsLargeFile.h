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

// Takes the buffer of a text read by ReadStringFileWithDecriptInShares once the text is let go,
// from any thread, for the next such read to decrypt into when the reading thread's own buffer is
// too small; only the largest one handed back is kept. A table pass's text table keeps its text
// beside its rows until a frame takes them, and lets it go when the pass is done: the worker that
// read it the next time, any of them, then had only a small buffer, and the megabytes were made
// again and each of their pages touched by that one thread before any of the shares could start.
void KeepSharedReadBuffer(std::string&& buffer);

}  // namespace Utils
