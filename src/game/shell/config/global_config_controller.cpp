/*
 * Hands out one shared record, taken from the asset on first use and replaced by UpdateData.
 */
#include "game/shell/config/global_config_controller.h"

std::shared_ptr<GlobalConfigData> GlobalConfigSO::BaseData() {
    const Ref<GlobalConfigSO> asset = Load();
    return asset ? asset->Data : std::make_shared<GlobalConfigData>();
}

std::shared_ptr<GlobalConfigData> GlobalConfigController::GetSafeData() {
    const Ref<GlobalConfigController> controller = TryGetInstance();
    if (!controller) return GlobalConfigSO::BaseData();
    // Called for its effect: it fills _data when nothing was published yet.
    controller->Data();
    return controller->_data;
}

GlobalConfigData& GlobalConfigController::Data() {
    if (!_data) _data = GlobalConfigSO::BaseData();
    return *_data;
}

void GlobalConfigController::UpdateData(std::shared_ptr<GlobalConfigData> data) {
    // Stored before the event, since listeners read it through LiveConfig.
    _data = std::move(data);
    Updated.Raise();
}
