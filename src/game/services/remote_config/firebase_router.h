#pragma once

#include "game/shell/router.h"

class FirebaseRemoteConfigManager;

// Publishes the remote values after each fetch.
class FirebaseRouter : public IRouter {
public:
    void Init() override;

private:
    static void OnConfigUpdated();

    Ref<FirebaseRemoteConfigManager> _firebaseRemoteConfigManager;
};
