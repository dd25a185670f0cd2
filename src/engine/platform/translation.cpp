/*
 * Answers translation requests from a table, or with a marked echo when the table has no entry,
 * and logs each request.
 */
#include "engine/platform/translation.h"

namespace engine {

void LocalTranslation::AddEntry(const std::string& targetLanguage, const std::string& text,
                                std::string translation) {
    // Adding the same target and text again replaces the earlier translation.
    table_[{targetLanguage, text}] = std::move(translation);
}

void LocalTranslation::Translate(const std::string& text, const std::string& targetLanguage,
                                 ServiceCallback<std::string> done) {
    // Logged before the target check, so rejected requests appear too. The pair is (text, target),
    // the reverse of the table's key.
    requests_.emplace_back(text, targetLanguage);
    if (targetLanguage.empty()) {
        PostAnswer(std::move(done), ServiceAnswer<std::string>::Failed("no target language"));
        return;
    }
    const auto it = table_.find({targetLanguage, text});
    // Without an entry, "hello" for "ko" gives "[ko] hello".
    std::string translated = it != table_.end() ? it->second : "[" + targetLanguage + "] " + text;
    PostAnswer(std::move(done), behaviour_.Answer(std::move(translated)));
}

}  // namespace engine
