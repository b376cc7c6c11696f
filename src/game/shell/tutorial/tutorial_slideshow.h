#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_label.h"
#include "game/prelude.h"

// Turns the tutorial's slides in step with its voice-over. The voice speaks once; the slides go round until closed.
class TutorialSlideshow : public Component {
public:
    struct Slide {
        Ref<engine::Sprite> Picture;
        std::string Caption;
    };

    std::vector<Slide> Slides;
    float SecondsPerSlide = 6.0f;
    Ref<engine::SpriteRenderer> Screen;
    Ref<engine::ui::WorldLabel> Caption;
    Ref<engine::AudioSource> Voice;

    void Close() const { engine::Destroy(Object()); }

private:
    void OnFrame() override {
        _seconds = Voice->IsPlaying() ? Voice->Time() : _seconds + Time::Delta();
        const Slide& slide = Slides.at(static_cast<std::size_t>(_seconds / SecondsPerSlide) % Slides.size());
        Screen->Sprite = slide.Picture;
        Caption->Text = slide.Caption;
    }

    float _seconds = 0.0f;
};
