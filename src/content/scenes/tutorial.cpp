#include "content/scenes/tutorial.h"

#include "content/room/room.h"
#include "content/ui/kit.h"
#include "content/ui/screen.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/effects/props/tv_props.h"
#include "game/shell/tutorial/tutorial_slideshow.h"
#include "game/shell/tutorial/tv_education_view.h"
#include "game/shell/widgets/ui_view.h"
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
// Of the set's height, the cabinet below the antennas, which stand up from the middle of its top.
constexpr float kCabinetHeight = 3.18f;
constexpr Vec2 kScreenCenter{0.0f, 0.18f};
constexpr Vec2 kScreenSize{3.6f, 2.0f};
constexpr Vec2 kCaptionCenter{0.0f, -1.04f};
constexpr Vec2 kCloseButtonCenter{1.92f, 1.28f};
constexpr float kCloseButtonScale = 0.8f / engine::kIconPixelsPerUnit;
constexpr int kBackOrder = 100;
// Between the set, with its close button, and the edges of the view.
constexpr float kViewMargin = 0.25f;

// Stands the set with the middle of its bottom edge at that point.
void Place(SceneObject& tv, Vec2 foot, float scale) {
    tv.SetLocalPose({foot.x, foot.y + 0.5f * kSetSize.y * scale}, 0.0f, Vec2(scale));
}

// Keeps the set and its close button whole in the view the camera shows after every change of the screen's shape,
// wherever the player has panned or zoomed: the set stands where it does on its own as far as that view lets it, is
// moved only as far as it must be to lie inside it, and shrinks where the view is smaller than the set. So a set that
// lies whole in the view stays where it is, and the same view always shows it in the same place.
class KeepInView : public Component {
    struct Placing {
        Vec2 foot;
        float scale = 0.0f;
    };

    void OnStart() override { _camera = engine::Camera::Main(); }

    void OnLateFrame() override {
        const Vec2 screen = engine::Screen::Size();
        if (!_camera || screen == std::exchange(_placedAt, screen)) return;

        // The inventory hangs from the top left corner, deeper than the panels along the top: the set keeps right of
        // it or its cabinet below it, wherever it is bigger, and else nearer to where it stands on its own.
        const engine::Rect view = FreeView();
        const Vec2 corner = InventoryCorner();
        const Placing right = Fit({{std::max(view.Min.x, corner.x), view.Min.y}, view.Max});
        const Placing below = Fit(view, std::min(view.Max.y, corner.y));
        const auto away = [](const Placing& placing) { return glm::distance(placing.foot, Vec2(kX, kFloor)); };
        Placing placing = right.scale != below.scale ? (right.scale > below.scale ? right : below)
                                                     : (away(right) <= away(below) ? right : below);
        // A view too small for the set beside the inventory.
        if (placing.scale <= 0.0f) placing = Fit(view);
        Place(Object(), placing.foot, placing.scale);
    }

    // As big as that part of the view lets it be, with the cabinet's top no higher than the ceiling, and as near to
    // where it stands on its own.
    static Placing Fit(const engine::Rect& view, float cabinetCeiling = INFINITY) {
        constexpr float kLeftReach = 0.5f * kSetSize.x;
        constexpr float kRightReach = kCloseButtonCenter.x + 0.5f * theme::kSmallButtonSize.x * kCloseButtonScale;
        const Vec2 room = view.Size();
        const float scale = std::min({kScale, room.x / (kLeftReach + kRightReach), room.y / kSetSize.y,
                                      (cabinetCeiling - view.Min.y) / kCabinetHeight});
        // Where the set fills the view, rounding may leave the upper limit a hair below the lower one.
        const float x = engine::Clamp(kX, view.Min.x + scale * kLeftReach, view.Max.x - scale * kRightReach);
        const float top = std::min(view.Max.y - scale * kSetSize.y, cabinetCeiling - scale * kCabinetHeight);
        return {{x, engine::Clamp(kFloor, view.Min.y, top)}, scale};
    }

    // What the camera shows of the room, a margin inside the screen's edges and a gap below the panels along its top.
    // The floor and the walls are drawn over the set, so it keeps clear of them where the view shows them.
    engine::Rect FreeView() const {
        engine::Rect view = _camera->WorldBounds().Grown(-kViewMargin);
        if (const Ref<ui::Canvas> canvas = MainCanvas()) {
            const float depth = (screen::TopPanelsDepth(canvas->ScreenSizeInUnits()) + theme::kGap) * canvas->Scale();
            view.Max.y = std::min(view.Max.y, _camera->ScreenToWorld({0.0f, engine::Screen::Size().y - depth}).y);
        }
        const engine::Rect inRoom{glm::max(view.Min, kRoom.Min), glm::min(view.Max, kRoom.Max)};
        // A view that the camera's limits would not let it have may show no room at all.
        return inRoom.Min.x < inRoom.Max.x && inRoom.Min.y < inRoom.Max.y ? inRoom : view;
    }

    // In the room, a gap beyond the inventory's bottom right corner. It is kept to also while the inventory is folded
    // away, since the set does not move when it unfolds.
    Vec2 InventoryCorner() const {
        const Ref<ui::Canvas> canvas = MainCanvas();
        if (!canvas) return _camera->WorldBounds().Min;
        const Vec2 reach =
            screen::kInventory.Size + Vec2(screen::kInventory.Position.x, -screen::kInventory.Position.y);
        const Vec2 pixels = (reach + theme::kGap) * canvas->Scale();
        return _camera->ScreenToWorld({pixels.x, engine::Screen::Size().y - pixels.y});
    }

    static Ref<ui::Canvas> MainCanvas() {
        const Ref<UIView> ui = engine::Find<UIView>(Inactive::Include);
        return ui ? ui->Get<ui::Canvas>() : nullptr;
    }

    // Nothing to keep to without one.
    Ref<engine::Camera> _camera;
    Vec2 _placedAt;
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
    Place(tv, {kX, kFloor}, kScale);
    tv.Add<KeepInView>();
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
