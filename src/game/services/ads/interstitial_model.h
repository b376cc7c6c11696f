#pragma once

#include "game/prelude.h"

// Asks for a fullscreen ad when the player returns to the game: a few times a run, and only when enough time has
// passed since the last one.
class InterstitialModel : public Component {
public:
    static constexpr const char* LAST_APP_OPEN_TIME_KEY = "LastAppOpenTime";

    void OnShow();

private:
    void OnStart() override { StartRoutine(SubscribeNextFrame()); }
    void OnDestroy() override { ForgetLastOpenTime(); }
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override { OnFocus(!paused); }

    Routine SubscribeNextFrame();
    void HandleAppOpen();
    static void ForgetLastOpenTime();

    int _appOpenCount = 0;
    bool _isIncreased = false;
};
