#pragma once
// The content-move hub: checks a content's gate, loads its data and opens its page.

#include <optional>

#include "core/MonoSingleton.h"
#include "core/Utils.h"
#include "lobby/eContentsType.h"

class ContentsMoveManager : public MonoSingleton<ContentsMoveManager> {
public:
    void Init() override;

    // ---- lobby-reddot ----
    // Enters a content with the parameters its move handler takes (none: no array).
    void EnterContents(eContentsType contents, std::optional<ParameterArray> param = std::nullopt);
};
