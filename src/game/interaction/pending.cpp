/*
 * Gives the grab and camera controls bodies that do nothing, with Grabbed() returning an empty
 * reference.
 */
#include "game/interaction/camera/camera_controls.h"
#include "game/interaction/grab/physical_entity_controls.h"

Ref<IGrabbed> PhysicalEntityControls::Grabbed() { return {}; }
void PhysicalEntityControls::OnFrame() {}
void PhysicalEntityControls::EndGesture() {}
void CameraControls::OnCreate() {}
void CameraControls::OnFrame() {}
void CameraControls::UpdateConfig(const CameraShakeConfig&) {}
void CameraControls::Shake(float, float) {}
