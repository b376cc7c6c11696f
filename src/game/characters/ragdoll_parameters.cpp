/*
 * Applies a scale or flip set on one limb to the whole character, then writes the new state to the
 * other limbs so that they agree. Scaling keeps each connected piece on its own foot before
 * lifting the character. A vertical flip hangs the limbs under a mirrored pivot, and the next one
 * moves them back and destroys it. A horizontal flip only mirrors certain sprites. Severed limbs,
 * told apart by LinkOk, are kept where they lie when the others are scaled or mirrored.
 */
#include "game/characters/ragdoll_parameters.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character_view.h"
#include "game/characters/ragdoll/ragdoll_balance.h"

namespace Game::Core {
namespace {

constexpr const char* kPivotName = "RagdollCenter";
constexpr float kDefaultHeight = 1.0f;
constexpr float kLeastHeight = 0.1f;
// Changes of scale that follow one another more closely belong to one drag of the slider.
constexpr float kSliderDragGapSeconds = 0.5f;

void Include(std::optional<engine::Rect>& bounds, const engine::Rect& part) {
    // The first part replaces the empty value; starting from a default rectangle would pull the
    // origin into the union.
    bounds = bounds ? bounds->Union(part) : part;
}

float CharacterHeight(const SceneObject& character) {
    std::optional<engine::Rect> bounds;
    for (const auto& renderer : character.GetAllInChildren<engine::SpriteRenderer>()) {
        const Ref<RagdollBalance> limb = renderer->GetInParent<RagdollBalance>();
        // A severed limb across the room would stretch the height, so its sprites are left out.
        // Sprites that belong to no limb count.
        if (renderer->Sprite && (!limb || limb->LinkOk())) Include(bounds, renderer->Bounds());
    }
    if (!bounds) {
        for (const auto& collider : character.GetAllInChildren<engine::Collider>()) Include(bounds, collider->Bounds());
    }
    return bounds ? std::max(kLeastHeight, bounds->Size().y) : kDefaultHeight;
}

float LiftFactor(float scale) {
    // The factor falls as the scale grows: 1.5 gives 0.1, 2.0 gives 0.08 and 2.1 gives 0.05.
    if (scale > 2.0f) return 0.05f;
    return scale > 1.5f ? 0.08f : 0.1f;
}

// Limbs that move as one, and the middle of their underside.
struct Piece {
    std::vector<Ref<RagdollBalance>> limbs;

    // Measured from the live colliders on each call, so the same piece can be asked before and
    // after scaling. Without colliders both answers are zero and the piece is not shifted.
    Vec2 Foot() const {
        std::optional<engine::Rect> bounds;
        for (const Ref<RagdollBalance>& limb : limbs) {
            if (const auto collider = limb->Get<engine::Collider>()) Include(bounds, collider->Bounds());
        }
        return bounds ? Vec2(bounds->Center().x, bounds->Min.y) : Vec2();
    }
};

// What still hangs together comes first; each severed limb is a piece of its own.
std::vector<Piece> PiecesOf(const SceneObject& character) {
    // One piece exists from the start, so front() is valid even when no limb is attached.
    std::vector<Piece> pieces(1);
    for (const Ref<RagdollBalance>& limb : character.GetAllInChildren<RagdollBalance>()) {
        Piece& piece = limb->LinkOk() ? pieces.front() : pieces.emplace_back();
        piece.limbs.push_back(limb);
    }
    return pieces;
}

// The root stays where the character was spawned, so scaling about it would throw the limbs across the room.
void ScaleInPlace(SceneObject& character, float scale) {
    std::vector<std::pair<Piece, Vec2>> pieces;
    // The feet have to be measured before the scale changes.
    for (const Piece& piece : PiecesOf(character)) pieces.emplace_back(piece, piece.Foot());

    character.SetLocalScale(scale);

    for (const auto& [piece, foot] : pieces) {
        // With the root at height 0 and a foot at 3, doubling the scale puts the foot at 6, and a
        // shift of -3 brings it back. All limbs of a piece share the shift, which keeps the piece
        // together.
        const Vec2 shift = foot - piece.Foot();
        for (const Ref<RagdollBalance>& limb : piece.limbs) limb->Object().SetPosition(limb->Position() + shift);
    }
}

bool IsMirroredWithLimbs(const engine::SpriteRenderer& renderer) {
    return engine::Contains(renderer.Name(), "Mask") || engine::Contains(renderer.Name(), "Bone") ||
           renderer.Get<RagdollParameters>();
}

}  // namespace

SceneObject& RagdollParameters::GetRagdollRoot() const {
    Ref<SceneObject> root = Object();
    while (root->Parent() && root->GetAllInChildren<RagdollParameters>().size() <= 1) root = root->Parent();
    return *root;
}

void RagdollParameters::ApplyScale(float v) {
    const Ref<CharacterView> view = GetInParent<CharacterView>();
    if (!view || view->Object().LocalScale() == Vec2(v)) return;
    SceneObject& character = view->Object();
    // The height is that before scaling, since the lift is reckoned from the growth.
    const float lift = TakeLift(v, CharacterHeight(character));

    ScaleInPlace(character, v);
    // The character already has its new scale here, so a limb that applies the value again stops
    // at the check above and adds no second lift.
    for (const auto& limb : view->GetAllInChildren<RagdollParameters>()) limb->SetImmediate(ParamKey::kScale, v);
    // The lift comes last, as ScaleInPlace would otherwise measure feet that had already moved.
    character.SetPosition(character.Position() + engine::kUp * lift);
}

// A slider reports in every frame of a drag: lifting in full each time would carry the character through the ceiling.
float RagdollParameters::TakeLift(float scale, float height) {
    // A scale of 1.4 and a height of 2 give 0.4 * 2 * 0.1 = 0.08.
    const float lift = (scale - 1.0f) * height * LiftFactor(scale);
    const bool isSameDrag = _lastScaleTime && Time::Now() - *_lastScaleTime < kSliderDragGapSeconds;
    // Each change renews the time, so a drag may last any length as long as its changes stay less
    // than half a second apart.
    _lastScaleTime = Time::Now();
    if (!isSameDrag) return _dragLift = lift;

    // Only what exceeds the greatest lift so far is added: lifts of 0.08, 0.12 and 0.10 within one
    // drag move the character by 0.08, 0.04 and 0.
    const float rest = std::max(0.0f, lift - _dragLift);
    _dragLift += rest;
    return rest;
}

void RagdollParameters::ApplyFlipVertical(float v) {
    SceneObject& root = GetRagdollRoot();
    const Limbs limbs = root.GetAllInChildren<RagdollParameters>();
    // Each call toggles the state; v only lends its sign to the mirroring.
    const bool isFlipped = !IsFlippedVertically;
    Log::Info("ApplyFlipVertical: {} for {}", isFlipped ? "True" : "False", Name());

    if (isFlipped) {
        MirrorUnderPivot(root, limbs, engine::Sign(v));
    } else {
        ReleaseFromPivot(limbs);
    }
    // All limbs share the state, so the next flip undoes this one whichever limb it comes from.
    for (const Ref<RagdollParameters>& limb : limbs) limb->IsFlippedVertically = isFlipped;
}

SceneObject& RagdollParameters::GetOrCreateCenterTransform(SceneObject& root, const Limbs& limbs) {
    // The search by name finds a pivot that was made through another limb.
    if (!centerTransform) centerTransform = root.FindChild(kPivotName);
    if (centerTransform) return *centerTransform;

    const auto torso = std::ranges::find_if(limbs, [](auto limb) { return engine::Contains(limb->Name(), "Body"); });
    SceneObject& pivot = root.AddChild(kPivotName);
    // The pivot sits at the torso so that the character is mirrored about it; without a torso,
    // this limb's position serves.
    pivot.SetPose(torso != limbs.end() ? (*torso)->Position() : Position(), 0.0f);
    for (const Ref<RagdollParameters>& limb : limbs) limb->centerTransform = pivot;
    return pivot;
}

void RagdollParameters::MirrorUnderPivot(SceneObject& root, const Limbs& limbs, float direction) {
    SceneObject& pivot = GetOrCreateCenterTransform(root, limbs);
    std::vector<std::pair<Ref<SceneObject>, Vec2>> severed;
    for (const Ref<RagdollParameters>& limb : limbs) {
        limb->Object().SetParent(pivot);
        const Ref<RagdollBalance> balance = limb->Get<RagdollBalance>();
        // The position has to be noted before the pivot's scale changes.
        if (balance && !balance->LinkOk()) severed.emplace_back(limb->Object(), limb->Position());
    }
    const Vec2 scale = pivot.LocalScale();
    // Taking the absolute value makes the result depend on the direction alone: with -1, both 1.5
    // and -1.5 become -1.5.
    pivot.SetLocalScale({scale.x, direction * std::abs(scale.y)});
    // Mirrored about a torso far above or below them, these would leave the room.
    for (const auto& [limb, position] : severed) limb->SetPosition(position);
}

void RagdollParameters::ReleaseFromPivot(const Limbs& limbs) const {
    const Ref<CharacterView> view = GetInParent<CharacterView>();
    if (const Ref<SceneObject> pivot = view ? view->Object().FindDescendant(kPivotName) : nullptr) {
        // The limbs must leave the pivot before it is destroyed, or they would go with it.
        for (const Ref<RagdollParameters>& limb : limbs) limb->Object().SetParent(view->Object());
        // At once: another flip in this frame must not hang the limbs under a pivot that is about to go.
        engine::DestroyNow(pivot);
    }
    for (const Ref<RagdollParameters>& limb : limbs) {
        const Vec2 scale = limb->Object().LocalScale();
        // Dropping the sign clears any mirroring left in the limb's own scale: -1.5 becomes 1.5.
        limb->Object().SetLocalScale({scale.x, std::abs(scale.y)});
    }
}

void RagdollParameters::ApplyFlipHorizontal(float v) {
    Log::Error("ApplyFlipHorizontal: {} for {}", v, Name());
    // The value is only logged; each call turns the character the other way.
    SetFlippedHorizontally(!IsFlippedHorizontally);
}

void RagdollParameters::SetFlippedHorizontally(bool isFlipped) const {
    const SceneObject& root = GetRagdollRoot();
    for (const auto& renderer : root.GetAllInChildren<engine::SpriteRenderer>()) {
        if (IsMirroredWithLimbs(*renderer)) renderer->FlipX = isFlipped;
    }
    // Every limb takes the same state, so a later toggle from another limb starts from the right
    // side.
    for (const auto& limb : root.GetAllInChildren<RagdollParameters>()) limb->IsFlippedHorizontally = isFlipped;
}

void RagdollParameters::ApplyFreeze() {
    EntityParameters::ApplyFreeze();
    if (enableRagdollPhysics) Log::Info("RagdollParameters: Applied freeze to ragdoll {}", Name());
}

}  // namespace Game::Core
