/*
 * Gravity is applied when Updated is raised, so GravityRouter has to subscribe before
 * GlobalConfigRouter publishes the base record.
 */
#include "game/shell/config/config_routers.h"

#include "engine/physics/physics.h"
#include "game/shell/config/global_config_controller.h"

void GlobalConfigRouter::Init() { GlobalConfigController::Instance()->UpdateData(GlobalConfigSO::BaseData()); }

void GravityRouter::Init() { GlobalConfigController::Instance()->Updated.Add(this, &GravityRouter::OnUpdateData); }

void GravityRouter::OnUpdateData() { engine::physics::SetGravity({0.0f, LiveConfig().BaseGravity}); }
