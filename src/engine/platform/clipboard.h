#pragma once
// The system clipboard: a text the player can paste into another app.
//
// Copying returns at once: true when the clipboard took the text, false (with a log line) when
// there is no clipboard to take it.

#include <string>

#include "engine/platform/service_answer.h"

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool CopyText(const std::string& text) = 0;
    // The text last copied; empty when nothing was.
    virtual std::string Text() const = 0;
};

// Keeps the copied text in memory. Behaviour Fail (or Cancel) makes it refuse, as a device
// without a clipboard does.
class LocalClipboard final : public Clipboard {
public:
    bool CopyText(const std::string& text) override;
    std::string Text() const override { return text_; }
    LocalBehaviour& Behaviour() { return behaviour_; }

private:
    LocalBehaviour behaviour_{"clipboard"};
    std::string text_;
};

}  // namespace engine
