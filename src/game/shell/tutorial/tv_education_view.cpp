/*
 * Chooses the clip on creation and hands it to an audio source found under this object, even an
 * inactive one. Languages are compared by exact name.
 */
#include "game/shell/tutorial/tv_education_view.h"

#include "engine/audio/audio_source.h"
#include "platform/device.h"

void TVEducationView::OnCreate() {
    const auto source = GetInChildren<engine::AudioSource>(Inactive::Include);
    if (!source) return;
    // When the English clip is not set either, the source keeps the clip it has.
    if (const Ref<engine::AudioClip> clip = GetClipForLanguage(platform::Device().Language)) source->Clip = clip;
}

Ref<engine::AudioClip> TVEducationView::GetClipForLanguage(std::string_view language) const {
    const std::pair<std::string_view, Ref<engine::AudioClip>> clips[] = {
        {"Indonesian", _indonesianClip}, {"Russian", _russianClip}, {"Spanish", _spanishClip},
        {"Turkish", _turkishClip},       {"Hindi", _hindiClip},
    };
    for (const auto& [name, clip] : clips) {
        // A listed language whose clip is not set falls through to English.
        if (name == language && clip) return clip;
    }
    return _englishClip;
}
