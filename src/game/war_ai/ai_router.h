#pragma once

#include <memory>

#include "game/shell/router.h"
#include "game/war_ai/ai_conditional.h"

// Builds the rules of the war AI, and runs them in every frame.
class AiRouter : public IRouter {
public:
    void Init() override;
    void OnUpdateActions();

private:
    std::vector<std::unique_ptr<IAiConditional>> _aiConditionals;
};
