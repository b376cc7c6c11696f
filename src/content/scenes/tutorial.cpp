#include "content/scenes/tutorial.h"

#include "content/room/room.h"
#include "content/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/effects/props/tv_props.h"
#include "game/shell/tutorial/tutorial_slideshow.h"
#include "game/shell/tutorial/tv_education_view.h"
#include "platform/device.h"

namespace content {
namespace {

constexpr std::array kSlides{"tutorial/slide_1_spawn", "tutorial/slide_2_grab",       "tutorial/slide_3_turn",
                             "tutorial/slide_4_zoom",  "tutorial/slide_5_parameters", "tutorial/slide_6_weapon",
                             "tutorial/slide_7_blast"};

struct Captions {
    std::string_view language;
    std::array<const char*, kSlides.size()> lines;
};

// The spoken lines. The font has no Devanagari, so Hindi is written in Latin letters.
constexpr Captions kCaptions[] = {
    {"English",
     {"Drag an item from the list into the room.", "Hold anything to move it or throw it.",
      "Turn it with a second finger, or the mouse wheel.", "Pinch or scroll to zoom.",
      "Double-tap an item to open its settings.",
      "Pick up a weapon in the room, then let go of it at a character's hand.",
      "With the lightning tool, tap TNT to blow it up."}},
    {"Russian",
     {"Перетащите предмет из списка в комнату.", "Держите предмет, чтобы двигать или бросать его.",
      "Вращайте его вторым пальцем или колесом мыши.", "Меняйте масштаб двумя пальцами или колесом.",
      "Нажмите на предмет дважды, чтобы открыть настройки.",
      "Возьмите оружие в комнате и отпустите его у руки персонажа.",
      "Выберите молнию и нажмите на динамит, чтобы взорвать его."}},
    {"Indonesian",
     {"Seret benda dari daftar ke dalam ruangan.", "Tahan benda untuk memindahkan atau melemparnya.",
      "Putar dengan jari kedua atau roda tetikus.", "Cubit atau gulir untuk memperbesar.",
      "Ketuk benda dua kali untuk membuka pengaturannya.",
      "Ambil senjata di ruangan, lalu lepaskan di tangan karakter.",
      "Pilih alat petir, lalu ketuk TNT untuk meledakkannya."}},
    {"Hindi",
     {"Soochi se koi cheez kamre mein kheenchein.", "Hilane ya phenkne ke liye cheez ko pakdein.",
      "Doosri ungli ya mouse wheel se ghumayein.", "Do ungliyon ya wheel se zoom karein.",
      "Setting kholne ke liye cheez par do baar tap karein.",
      "Kamre mein pada hathiyar uthayein, phir kirdar ke haath par chhodein.",
      "Bijli wala tool chunein, phir TNT par tap karke udaayein."}},
    {"Spanish",
     {"Arrastra un objeto de la lista a la sala.", "Sujeta un objeto para moverlo o lanzarlo.",
      "Gíralo con otro dedo o con la rueda del ratón.", "Pellizca o usa la rueda para acercar.",
      "Toca dos veces un objeto para abrir sus ajustes.",
      "Toma un arma de la sala y suéltala en la mano de un personaje.",
      "Elige el rayo y toca el TNT para hacerlo estallar."}},
    {"Turkish",
     {"Listeden bir eşyayı odaya sürükle.", "Taşımak veya fırlatmak için eşyayı tut.",
      "İkinci parmakla veya fare tekerleğiyle döndür.", "İki parmakla veya tekerlekle yakınlaştır.",
      "Ayarlarını açmak için eşyaya iki kez dokun.", "Odadan bir silah al, sonra onu bir karakterin eline bırak.",
      "Şimşek aracını seç, sonra patlatmak için TNT'ye dokun."}},
};

// The set stands on the floor, right of the middle of the first view. Its parts are placed in its own, unscaled units.
constexpr float kScale = 1.4f;
constexpr float kFloor = kRoom.Min.y;
constexpr float kX = 3.4f;
constexpr Vec2 kSetSize{4.0f, 3.6f};
constexpr Vec2 kScreenCenter{0.0f, 0.18f};
constexpr Vec2 kScreenSize{3.6f, 2.0f};
constexpr Vec2 kCaptionCenter{0.0f, -1.04f};
constexpr Vec2 kCloseButtonCenter{1.92f, 1.28f};
constexpr float kCloseButtonScale = 0.8f / engine::kIconPixelsPerUnit;
constexpr int kBackOrder = 100;
// Between the set, with its close button, and the edges of the first view.
constexpr float kViewMargin = 0.25f;

// Stands the set on the floor.
void Place(SceneObject& tv, float x, float scale) {
    tv.SetLocalPose({x, kFloor + 0.5f * kSetSize.y * scale}, 0.0f, Vec2(scale));
}

// Keeps the set and its close button whole in the first view, whatever the shape of the screen: where the view is
// narrower it moves left, and where it is narrower than the set it shrinks too. Once the player has panned or zoomed
// away from that view, the set stands where it is, as everything else in the room does.
class FirstViewPlacement : public Component {
    struct View {
        Vec2 center;
        float halfHeight = 0.0f;
        bool operator==(const View&) const = default;
    };

    static View ViewOf(const engine::Camera& camera) { return {camera.Position(), camera.OrthographicSize}; }

    void OnStart() override {
        _camera = engine::Camera::Main();
        if (_camera) _firstView = ViewOf(*_camera);
    }

    void OnLateFrame() override {
        const Vec2 screen = engine::Screen::Size();
        const float aspect = screen.x / screen.y;
        if (!_camera || aspect == std::exchange(_placedAt, aspect) || ViewOf(*_camera) != _firstView) return;

        constexpr float kLeftReach = 0.5f * kSetSize.x;
        constexpr float kRightReach = kCloseButtonCenter.x + 0.5f * theme::kSmallButtonSize.x * kCloseButtonScale;
        const float room = _firstView.halfHeight * aspect - kViewMargin;
        const float scale = std::min(kScale, 2.0f * room / (kLeftReach + kRightReach));
        Place(Object(), _firstView.center.x + std::min(kX, room - scale * kRightReach), scale);
    }

    // Nothing to keep to without one.
    Ref<engine::Camera> _camera;
    View _firstView;
    float _placedAt = 0.0f;
};

const Captions& CaptionsOfDevice() {
    const auto* found = std::ranges::find(kCaptions, platform::Device().Language, &Captions::language);
    return found == std::end(kCaptions) ? kCaptions[0] : *found;
}

// In front of the room's backdrop and behind every item.
template <typename T>
T& AddPart(SceneObject& tv, std::string name, Vec2 position) {
    auto& part = tv.AddChild(std::move(name), position).Add<T>();
    part.SortingLayer = "Background";
    part.SortingOrder = kBackOrder + tv.ChildCount();
    return part;
}

engine::AudioSource& AddVoice(SceneObject& tv) {
    auto& view = tv.Add<TVEducationView>();
    view._englishClip = engine::LoadAudioClip("tutorial/english_1");
    view._russianClip = engine::LoadAudioClip("tutorial/russian_1");
    view._indonesianClip = engine::LoadAudioClip("tutorial/indonesian_1");
    view._hindiClip = engine::LoadAudioClip("tutorial/hindi_1");
    view._spanishClip = engine::LoadAudioClip("tutorial/spanish_1");
    view._turkishClip = engine::LoadAudioClip("tutorial/turkish_1");
    auto& voice = tv.Add<engine::AudioSource>();
    tv.Add<TVtutorial>();
    voice.Priority = 0;
    return voice;
}

void AddCloseButton(SceneObject& tv, TutorialSlideshow& show) {
    SceneObject& canvas = tv.AddChild("Canvas", kCloseButtonCenter);
    kit::MakeCanvas(canvas, theme::kWorldOrder).Mode = ui::CanvasMode::World;
    canvas.SetLocalScale(kCloseButtonScale);
    kit::AddIconButton(canvas, "Close Tutorial Button", "actions/close", kit::Sized(theme::kSmallButtonSize))
        .Clicked.Add(&show, &TutorialSlideshow::Close);
}

void BuildTelevision(SceneObject& tv) {
    Place(tv, kX, kScale);
    tv.Add<FirstViewPlacement>();
    AddPart<engine::SpriteRenderer>(tv, "Set", {}).Sprite = engine::LoadIcon("tutorial/television");

    auto& show = tv.Add<TutorialSlideshow>();
    for (std::size_t i = 0; i < kSlides.size(); ++i) {
        show.Slides.push_back({engine::LoadIcon(kSlides[i]), CaptionsOfDevice().lines[i]});
    }
    show.Screen = AddPart<engine::SpriteRenderer>(tv, "Screen", kScreenCenter);
    show.Caption = AddPart<ui::WorldLabel>(tv, "Caption", kCaptionCenter);
    show.Caption->Color = theme::kText;
    show.Caption->FontSize = 0.15f;
    show.Caption->WrapWidth = kScreenSize.x;
    show.Voice = AddVoice(tv);
    AddCloseButton(tv, show);
}

}  // namespace

void DefineTutorial() { engine::DefineTemplate("tv", BuildTelevision); }

}  // namespace content
