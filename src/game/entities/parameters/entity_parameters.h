#pragma once

#include <vector>

#include "game/entities/core/destroyed.h"
#include "game/entities/parameters/entity_param.h"

namespace engine {
class RigidBody;
}

namespace Game::Core {

class PhysicalEntity2D;

// The buttons and sliders of an entity, which the parameter panel, the quick buttons and the tools work by name.
// Names are compared without regard to case or surrounding blanks. Subclasses change what they do.
class EntityParameters : public Component {
public:
    std::vector<EntityParam> parameters;
    Event<> applyActivate;
    // These three are taken from the object where the template leaves them empty.
    Ref<engine::RigidBody> rb;
    // What scaling and flipping change.
    Ref<SceneObject> target;
    Ref<PhysicalEntity2D> entity;
    // What "delete" removes; the owning entity puts itself here.
    Ref<IDestroyed> _destroyed;
    bool IsFlippedVertically = false;
    bool IsFlippedHorizontally = false;
    // Blasts pass the entity over.
    bool IsExplosionDefenseEnabled = false;

    // These answer false when there is no entry of that name and type.
    bool Press(std::string_view name);
    // `applied` is the value after clamping.
    bool Set(std::string_view name, float newValue, float& applied);
    bool Set(std::string_view name, float newValue);
    bool Get(std::string_view name, float& value) const;
    using Component::Get;
    // Stores a slider's value without clamping or applying it.
    void SetImmediate(std::string_view name, float newValue);
    bool Has(std::string_view name) const { return FindIndex(name) >= 0; }
    // -1 when there is none.
    int FindIndex(std::string_view name) const;
    static std::string Key(std::string_view s);

    // The built-in action of "freeze", "delete" or "activate", spelled exactly so, whether or not it is listed.
    void PressButtonDefault(std::string_view key, bool isPlayParticle);
    // Takes over another entity's list; the sliders that read the object read this one.
    void Clone(const std::vector<EntityParam>& newParameters);
    // Keeps "delete" last.
    void SortParameters();
    // Reads every slider that is marked for it from the object, and applies it: for a list filled after creation.
    void InitializeSliders();

    void InitDestroy(Ref<IDestroyed> destroyed) { _destroyed = destroyed; }
    // Toggles the freeze of the other blocks of this block's airborne cluster.
    void CheckFreeze();
    void ReloadIcons();
    void EnsureFlipParametersExist() {}

    void OnCreate() override;
    void OnValidate() override;
    // Fills an empty list with the usual entries.
    void OnReset() override;

protected:
    virtual float GetInitialValueFor(std::string_view paramName, float defaultValue) const;
    // A subclass answers true from these two when it has done all there is to do.
    virtual bool OnPressButton(const EntityParam& /*p*/) { return false; }
    virtual bool OnApplySlider(const EntityParam& /*p*/, float /*value*/) { return false; }
    virtual void ApplySliderInternal(const EntityParam& p, float v);
    virtual void ApplyScale(float v);
    virtual void ApplyGravity(float v);
    virtual void ApplyFlipVertical(float v);
    virtual void ApplyFlipHorizontal(float v);
    virtual void ApplyExplosionDefense();
    virtual void ApplyFreeze();
    virtual void ApplyDelete();
    virtual void ApplyActivate();

    // Reads the slider at that index from the object, and applies it.
    void InitializeSlider(std::size_t index);
    // The entity's present body: welding may have replaced the one in `rb`.
    Ref<engine::RigidBody> CurrentBody() const;

private:
    int FindIndex(std::string_view name, EntityParamType type) const;
    void TakeReferences();
};

}  // namespace Game::Core
