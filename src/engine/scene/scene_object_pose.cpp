/*
 * Converts between the local pose, which is stored, and the world pose, which is derived from it.
 * SetLocalPose writes position, angle and scale together and marks the subtree stale; the next
 * read of a world value runs UpdateWorld, which brings the ancestors up to date first. Depth is
 * not cached but summed up the parents on each read.
 */
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPose(Vec2 position, float degrees, Vec2 scale) {
    if (position == _localPosition && degrees == _localAngle && scale == _localScale) return;
    if (!IsFinite(position) || !IsFinite(degrees) || !IsFinite(scale)) {
        Log::Error("[SceneObject] Refused a pose that is not finite for \"{}\"", Name);
        return;
    }
    _localPosition = position;
    _localAngle = degrees;
    _localScale = scale;
    NotifySubtree(ObjectChange::Pose);
}

void SceneObject::SetLocalDepth(float depth) {
    if (!IsFinite(depth)) {
        Log::Error("[SceneObject] Refused a depth that is not finite for \"{}\"", Name);
        return;
    }
    _localDepth = depth;
}

float SceneObject::Angle() const {
    if (_isWorldStale) UpdateWorld();
    return _worldAngle;
}

Vec2 SceneObject::WorldScale() const {
    if (!_parent) return _localScale;
    const Affine& world = LocalToWorld();
    const Vec2 right = Right();
    // Projecting onto the axes keeps the sign that a length would lose: unrotated, an X axis of
    // (-2, 0) gives -2.
    return {Dot(world.X, right), Dot(world.Y, Perpendicular(right))};
}

float SceneObject::Depth() const { return _parent ? _parent->Depth() + _localDepth : _localDepth; }

void SceneObject::SetDepth(float depth) { SetLocalDepth(_parent ? depth - _parent->Depth() : depth); }

void SceneObject::SetPose(Vec2 position, float degrees) {
    if (!_parent) {
        SetLocalPose(position, degrees, _localScale);
        return;
    }
    // What does not change is not converted, so that it gathers no rounding error.
    const Affine& parent = _parent->LocalToWorld();
    const Vec2 localPosition = position == Position() ? _localPosition : parent.Inverse().Point(position);
    // A mirrored parent reverses the turn. With such a parent at 30 degrees, a wanted 50 is stored
    // as -20, and UpdateWorld gets 30 + 20 = 50 back.
    const float localAngle =
        degrees == Angle() ? _localAngle : (degrees - _parent->Angle()) * Sign(parent.Determinant());
    SetLocalPose(localPosition, localAngle, _localScale);
}

void SceneObject::UpdateWorld() const {
    _world = Affine::From(_localPosition, _localAngle, _localScale);
    _worldAngle = _localAngle;
    if (_parent) {
        // This call also refreshes the parent's _worldAngle, which is read below without a check
        // of its own.
        const Affine& parent = _parent->LocalToWorld();
        _world = parent * _world;
        _worldAngle = _parent->_worldAngle + _localAngle * Sign(parent.Determinant());
    }
    _isWorldStale = false;
}

}  // namespace engine
