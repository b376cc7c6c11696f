#pragma once

#include "engine/audio/audio_clip.h"
#include "game/prelude.h"

// Gives the tutorial its voice-over in the device's language, or else in English.
class TVEducationView : public Component {
public:
    Ref<engine::AudioClip> _englishClip;
    Ref<engine::AudioClip> _russianClip;
    Ref<engine::AudioClip> _indonesianClip;
    Ref<engine::AudioClip> _hindiClip;
    Ref<engine::AudioClip> _spanishClip;
    Ref<engine::AudioClip> _turkishClip;

private:
    void OnCreate() override;

    Ref<engine::AudioClip> GetClipForLanguage(std::string_view language) const;
};
