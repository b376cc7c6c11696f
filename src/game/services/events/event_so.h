#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

// Each style record has a half for an event's small button and one for its full view. Lengths are interface units.

struct EventPosition {
    Vec2 CompactView{87.3f, 0.0f};
    Vec2 FullView{-120.0f, 0.0f};
};

struct EventScale {
    Vec2 CompactView{100.0f, 100.0f};
    Vec2 FullView{262.0f, 262.0f};
};

struct EventRotation {
    float CompactView = 0.0f;
    float FullView = 0.0f;
};

struct EventColor {
    Color CompactView = engine::kWhite;
    Color FullView = engine::kWhite;
};

struct EventUnderlay {
    Color CompactView = engine::kBlack;
    Color FullView = engine::kBlack;
};

struct EventPulsationSettings {
    // Each way.
    float Duration = 0.5f;
    float TargetScale = 1.1f;
};

struct EventPulsation {
    EventPulsationSettings CompactView;
    EventPulsationSettings FullView;
};

struct EventNotification {
    std::string Title;
    std::string Description = "You unlocked new event!";
};

// A timed event. The position, scale, rotation and pulsation are its icon's; the colour and underlay are its texts'.
class EventSO : public engine::Asset {
public:
    static constexpr const char* kFolder = "Ui/Events";

    Ref<engine::Sprite> Sprite;
    // Also the key of its saved countdown.
    std::string Title;
    int Hours = 0;
    int Minutes = 0;
    EventPosition Position;
    EventScale Scale;
    EventRotation Rotation;
    EventColor Color;
    EventUnderlay Underlay;
    std::optional<EventPulsation> Pulsation = EventPulsation();
    EventNotification Notification;

    Event<Ref<EventSO>> Changed;

    // For whoever edits the asset while the game runs.
    void OnValidate() {
        Log::Error("Event changed: {}", Title);
        Changed.Raise(this);
    }
};
