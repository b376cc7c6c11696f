#pragma once

#include <gtest/gtest.h>

#include "game/entities/core/physical_entity_2d.h"

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

inline void Hurt(const Game::Core::PhysicalEntity2D& entity, float amount, std::string_view cause = "bullet") {
    entity.Health->ApplyDamage({amount, {}, {}, cause, nullptr});
}

inline float HitPointsLost(const Game::Core::PhysicalEntity2D& entity) {
    return entity.Health->maxHP - entity.Health->CurrentHP;
}
