#include "engine/platform/clipboard.h"

#include "engine/log.h"

namespace engine {

bool LocalClipboard::CopyText(const std::string& text) {
    if (behaviour_.Mode() != ServiceBehaviour::Succeed) {
        Log::Warning("Platform", "the clipboard took no text");
        return false;
    }
    text_ = text;
    return true;
}

}  // namespace engine
