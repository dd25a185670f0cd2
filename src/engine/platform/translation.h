#pragma once
// Text translation into one target language ("ko", "ja", "zh", "zh-TW", "en", ...).
//
// Translate answers once, in a later frame: Success with the translated text, or Failed.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

class TranslationService {
public:
    virtual ~TranslationService() = default;
    virtual void Translate(const std::string& text, const std::string& targetLanguage,
                           ServiceCallback<std::string> done) = 0;
};

// Works offline: a text found in its table (whole text, exact match) gives the table's
// translation; any other text comes back as a marked echo, "[<target>] <text>", so a test or a
// person can see that it went through translation. An empty target fails.
class LocalTranslation final : public TranslationService {
public:
    void Translate(const std::string& text, const std::string& targetLanguage,
                   ServiceCallback<std::string> done) override;

    void AddEntry(const std::string& targetLanguage, const std::string& text,
                  std::string translation);
    LocalBehaviour& Behaviour() { return behaviour_; }
    // (text, target) of every request, in order.
    const std::vector<std::pair<std::string, std::string>>& Requests() const { return requests_; }

private:
    LocalBehaviour behaviour_{"translation"};
    std::map<std::pair<std::string, std::string>, std::string> table_;  // (target, text)
    std::vector<std::pair<std::string, std::string>> requests_;
};

}  // namespace engine
