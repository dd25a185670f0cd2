#pragma once
// The content-move hub: checks a content's gate, loads its data and opens its page.

#include "core/MonoSingleton.h"

class ContentsMoveManager : public MonoSingleton<ContentsMoveManager> {
public:
    void Init() override;
};
