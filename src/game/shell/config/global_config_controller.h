#pragma once

#include <memory>

#include "game/shell/config/global_config_data.h"
#include "game/shell/scene_singleton.h"

// The base configuration. Its record is the live one too, so remote values show here for the rest of the run.
class GlobalConfigSO : public engine::Asset {
public:
    static constexpr const char* kPath = "GlobalConfigSO";

    // Empty when the asset is missing.
    static Ref<GlobalConfigSO> Load() { return Resources::Load<GlobalConfigSO>(kPath); }
    // The asset's record, or a new one with the defaults when the asset is missing.
    static std::shared_ptr<GlobalConfigData> BaseData();

    std::shared_ptr<GlobalConfigData> Data = std::make_shared<GlobalConfigData>();
};

// Holds the live configuration. Whoever keeps values derived from it listens to Updated; the rest read it when needed.
class GlobalConfigController : public SceneSingleton<GlobalConfigController> {
public:
    Event<> Updated;

    static Ref<GlobalConfigController> TryGetInstance() { return TryInstance(); }
    // The live record, or the base one when the scene has no controller.
    static std::shared_ptr<GlobalConfigData> GetSafeData();

    GlobalConfigData& Data();
    void UpdateData(std::shared_ptr<GlobalConfigData> data);

private:
    std::shared_ptr<GlobalConfigData> _data;
};

inline GlobalConfigData& LiveConfig() { return GlobalConfigController::Instance()->Data(); }
