/*
 * Looks ahead of a fighter's torso for obstacles and gets it over them. At intervals, one checker
 * per character casts three level rays toward the enemy, or failing that the way the character
 * moves or faces. An obstacle at the right distance brings a jump; at any other distance the
 * torso's horizontal speed is corrected, and a later check may then jump. The last look is kept
 * for the gizmos. Apart from this, the leg's triggers and contacts are passed on as an event.
 */
#include "game/war_ai/movement/leg_checker.h"

#include <map>

#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/entities/core/physical_entity_2d.h"
#include "game/interaction/items/item_controller.h"
#include "game/war_ai/ai_controller.h"
#include "game/war_ai/character_parts.h"
#include "game/war_ai/hands/pick_up_ai_controller.h"
#include "game/war_ai/war/found_entity_ai_handler.h"

using Game::Core::PhysicalEntity2D;

namespace {

constexpr engine::physics::Filter kSolids{.Mask = engine::LayerMask::All(), .IncludeTriggers = false};
constexpr float kRayHeights[] = {0.0f, -0.8f, 0.8f};
// From the edge of the torso.
constexpr float kSight = 1.0f;
constexpr float kDirectionEpsilon = 0.01f;
constexpr float kCorrectionSpeedPerUnit = 6.0f;
constexpr float kMinCorrectionSpeed = 0.5f;
constexpr float kMaxCorrectionSpeed = 3.0f;
constexpr float kJumpSpeed = 12.0f;

constexpr Color kHitColor{1.0f, 0.2f, 0.2f};
constexpr Color kMissColor{0.2f, 1.0f, 0.2f};
constexpr Color kCorrectionColor{1.0f, 0.9f, 0.2f};
constexpr float kMarkRadius = 0.03f;
constexpr float kCorrectionMarkLength = 0.5f;

struct SharedChecks {
    // Shared by all checkers, as the two legs of a character must see each other's claims.
    std::map<Ref<CharacterView>, int> LastFixedFrameByCharacter;
};

// Colliders without an entity do not count, nor do living characters or weapons that a character
// holds. A body that is no longer living does, and has to be jumped.
bool IsObstacle(const engine::Collider& collider) {
    const Ref<PhysicalEntity2D> entity = collider.GetInParent<PhysicalEntity2D>();
    return entity && !IsLiving(entity->GetInParent<CharacterView>()) &&
           !PickUpAiController::Instance()->GetCharacterByWeapon(entity);
}

}  // namespace

void LegChecker::OnCreate() {
    _characterView = GetInParent<CharacterView>();
    if (_characterView) _humonoidController = _characterView->Get<HumonoidController>();
    // Drops characters that have been destroyed, so that the shared map does not grow without end.
    engine::EraseDestroyed(engine::State<SharedChecks>().LastFixedFrameByCharacter);
}

void LegChecker::OnTriggerBegin(Ref<engine::Collider> other) {
    const Ref<PhysicalEntity2D> entity = other ? other->Get<PhysicalEntity2D>() : nullptr;
    if (entity && entity->GetInParent<CharacterView>() != _characterView) OnTriggered.Raise(entity);
}

void LegChecker::OnContactBegin(const engine::Contact& contact) { OnTriggerBegin(contact.OtherCollider); }

void LegChecker::OnPhysicsStep() {
    if (!_characterView || Time::Now() < _nextJumpCheckTime) return;
    _nextJumpCheckTime = Time::Now() + _jumpCheckInterval;
    if (!ClaimStep()) return;

    // Cleared before the conditions below, so that a check that stops early leaves no old rays on
    // the screen.
    _lastLook.reset();
    // The demonstration scenes have characters, but no war.
    const Ref<AiController> ai = AiController::TryInstance();
    if (!ai || !ai->IsStartWar()) return;
    if (!_humonoidController || !_humonoidController->IsWorking()) return;
    if (!_humonoidController->AnyLimbTouchingGround()) return;
    if (const Ref<engine::RigidBody> torso = TorsoBody(_humonoidController)) Check(*torso);
}

// Both legs carry a checker, so that either may be lost; together they would jump twice as hard.
bool LegChecker::ClaimStep() const {
    // Rounded, as the division may fall just short of a whole number: 2.9999 must count as step 3,
    // not 2.
    const int step = engine::RoundToInt(Time::Now() / engine::kPhysicsStepSeconds);
    const auto [entry, isFirst] =
        engine::State<SharedChecks>().LastFixedFrameByCharacter.try_emplace(_characterView, step);
    // The first claim inserts the step. Later ones store the present step and succeed only if
    // another was there, so the second leg in the same step gets false.
    return isFirst || std::exchange(entry->second, step) != step;
}

void LegChecker::Check(engine::RigidBody& torso) {
    const Ref<engine::Collider> shape = torso.Get<engine::Collider>();
    const float extent = shape ? shape->Bounds().Extents().x : 0.0f;
    // The rays start at the torso's centre, so half its width is added to the sight: 0.3 + 1.0
    // gives a length of 1.3.
    _lastLook = Look{.direction = {WayAhead(torso), 0.0f}, .length = extent + kSight};
    for (std::size_t i = 0; i < _lastLook->rays.size(); ++i) {
        const Vec2 origin = torso.Position() + engine::kUp * kRayHeights[i];
        _lastLook->rays[i] = {origin, FindObstacle(origin)};
    }

    for (const Ray& ray : _lastLook->rays) {
        if (!ray.obstacle) continue;
        // The gap is the free space in front of the torso less the distance to keep. With an
        // extent of 0.3, a hit at 1.0 leaves 0.7 free and a gap of 0.2, so the torso moves closer;
        // a hit at 0.85 gives 0.05, within tolerance, and it jumps. A hit inside the torso counts
        // as no space at all, a gap of -0.5.
        const float gap = std::max(ray.obstacle.Distance - extent, 0.0f) - KeepDistance;
        if (std::abs(gap) <= KeepDistanceTolerance) {
            // Multiplying by the mass makes the jump add the same upward speed to a light torso
            // and a heavy one.
            torso.AddForce(engine::kUp * kJumpSpeed * torso.Mass(), engine::ForceMode::Impulse);
            return;
        }
        Correct(torso, gap);
    }
}

float LegChecker::WayAhead(const engine::RigidBody& torso) {
    if (const std::optional<float> direction = EnemyDirection(torso)) return *direction;
    if (std::abs(torso.Velocity().x) >= kDirectionEpsilon) return engine::Sign(torso.Velocity().x);
    return _characterView->IsRight() ? 1.0f : -1.0f;
}

std::optional<float> LegChecker::EnemyDirection(const engine::RigidBody& torso) {
    const auto towardCachedEnemy = [&]() -> std::optional<float> {
        // Also covers a search that found nobody. An enemy almost straight above or below gives no
        // direction, since the sign of so small a difference could change from one check to the
        // next.
        if (!IsLiving(_cachedEnemy)) return {};
        const float dx = TorsoOrRoot(*_cachedEnemy).Position().x - torso.Position().x;
        return std::abs(dx) >= kDirectionEpsilon ? std::optional(engine::Sign(dx)) : std::nullopt;
    };
    // The cached enemy serves until the interval is over. If it has died or gives no direction, a
    // new search is made at once.
    if (const auto direction = towardCachedEnemy(); direction && Time::Now() < _nextEnemySearchTime) return direction;

    const Ref<ItemController> items = ItemController::Instance();
    if (!items) return {};
    _cachedEnemy = FoundEntityAiHandler::ClosestEnemyAmong(items->GetViewsBy<CharacterView>(), *_characterView);
    _nextEnemySearchTime = Time::Now() + _enemySearchInterval;
    return towardCachedEnemy();
}

engine::physics::Hit LegChecker::FindObstacle(Vec2 origin) {
    engine::physics::RaycastAll(origin, _lastLook->direction, _lastLook->length, kSolids, _raycastHits);
    // The rays start inside the character, so its own parts can be among the hits; IsObstacle
    // passes them over while it is living. An empty hit means that the way is clear.
    for (const engine::physics::Hit& hit : _raycastHits) {
        if (IsObstacle(*hit.Collider)) return hit;
    }
    return {};
}

// Toward the obstacle for a positive gap, away from it for a negative one.
void LegChecker::Correct(engine::RigidBody& torso, float gap) {
    const Vec2 way = _lastLook->direction * engine::Sign(gap);
    const float speed =
        engine::Clamp(kCorrectionSpeedPerUnit * std::abs(gap), kMinCorrectionSpeed, kMaxCorrectionSpeed);
    // The impulse replaces the horizontal speed instead of adding to it. Facing right with a gap
    // of -0.2, the wanted speed is -1.2; a torso of mass 2 moving at 3 gets 2 * (-1.2 - 3) = -8.4.
    // The vertical speed is left alone, so a fall goes on.
    torso.AddForce({torso.Mass() * (way.x * speed - torso.Velocity().x), 0.0f}, engine::ForceMode::Impulse);
    _lastLook->correction = way;
}

void LegChecker::OnDrawGizmos() {
    if (!_showGizmos || !_lastLook) return;
    for (const Ray& ray : _lastLook->rays) {
        const Vec2 end = ray.origin + _lastLook->direction * _lastLook->length;
        engine::Gizmos::Line(ray.origin, end, ray.obstacle ? kHitColor : kMissColor);
        if (ray.obstacle) engine::Gizmos::Disc(ray.obstacle.Point, kMarkRadius, kHitColor);
    }
    if (!_lastLook->correction) return;
    // The first ray starts at the torso's own height, so the correction is drawn from its centre.
    const Vec2 center = _lastLook->rays.front().origin;
    const Vec2 end = center + *_lastLook->correction * kCorrectionMarkLength;
    engine::Gizmos::Line(center, end, kCorrectionColor);
    engine::Gizmos::Disc(end, kMarkRadius, kCorrectionColor);
}
