#pragma once

#include "game/prelude.h"

// Marks the panel that asks for a review.
class AskForReviewView : public Component {
public:
    // Empty: the component's own object.
    Ref<SceneObject> panel;
};

// Shows that panel after some minutes of play, once for an installation. Its times are real seconds.
class AskForReviewWindow : public Component {
public:
    static constexpr const char* ReviewShownKey = "AskForReviewShown";

    float _delaySeconds = 300.0f;
    float _retryIntervalSeconds = 5.0f;

    // False while the scene has no active view.
    static bool TryShowPanel();

private:
    void OnStart() override;
    void OnDestroy() override { _routine.Stop(); }

    Routine Prompt();

    engine::RoutineHandle _routine;
};

// Opens the game's page in the store.
class WriteReview : public Component {
public:
    std::string _androidAppId;
    std::string _iosAppId;
    bool _fallbackToStorePage = true;
    bool _preferInAppReviewOnAndroid = true;

    void ShowReview() const;
    void OpenStorePage() const;
};
