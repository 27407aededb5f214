#include "platform/paint/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/PictureBook.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/gl/Viewport.h"
#include "platform/paint/FontCache.h"
#include "platform/paint/Painter.h"
#include "platform/render/MapView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPreview.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGreyLabel{170, 170, 170, 255};
// Where a notification of the tray shows, on the reference screen.
constexpr UiRect kNotificationArea{190, 8, 900, 48};

Rgba Lighter(const Rgba& c) {
  auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 2); };
  return {up(c.r), up(c.g), up(c.b), c.a};
}

}  // namespace

Rgba UiRenderer::Colour(const std::string& text, const SceneObject& where) {
  if (auto c = Rgba::Parse(text)) return *c;
  if (unknownColours_.insert(text).second)
    log_.Write("Unknown colour \"" + text + "\" on " + where.Name() + ", drawn white");
  return kWhite;
}

void UiRenderer::SetScene(SceneRenderer* scene) {
  scene_ = scene;
  map_.SetRiggedTest([scene](const std::string& mesh) { return scene && scene->Rigged(mesh); });
}

Rgba UiRenderer::FillOf(const UiDrawList::Item& item) {
  const SceneObject& object = *item.object;
  Rgba fill{0, 0, 0, 0};
  auto* image = object.GetComponent<Image>();
  if (image && image->Enabled()) {
    Rgba tint = Colour(image->color, object);
    if (!image->sprite)
      fill = tint;
    else if (!PictureBook::Find(image->sprite.name))
      fill = Rgba::ForName(image->sprite.name).Tinted(tint);  // a plain shape until it has art
  } else if (object.GetComponent<Button>()) {
    fill = kButton;
  }
  if (item.dimmed) fill = fill.Dimmed();
  return fill.WithAlpha(item.opacity);
}

void UiRenderer::Draw(const Runtime& runtime, const UiDrawList& list) {
  runtime_ = &runtime;
  for (const UiDrawList::Item& item : list.Items()) DrawItem(item);
}

void UiRenderer::DrawItem(const UiDrawList::Item& item) {
  const SceneObject& object = *item.object;
  const UiRect box = viewport_.ToWindow(*object.rect);
  const float scale = viewport_.Scale();
  auto faded = [&](Rgba c) { return (item.dimmed ? c.Dimmed() : c).WithAlpha(item.opacity); };

  if (auto* preview = object.GetComponent<ModelPreview>()) {
    auto* model = object.GetComponent<MeshRenderer>();
    if (scene_ && model && preview->Visible() && item.opacity > 0.5f) {
      const Viewport& viewport = viewport_;
      painter_.Call([scene = scene_, preview, model, box, &viewport] {
        scene->DrawPreview(*preview, *model, box, viewport);
      });
    }
  }

  auto* button = object.GetComponent<Button>();
  Rgba fill = FillOf(item);
  if (button && IsPressed(object)) fill = fill.Darker(kPressShade);
  painter_.FillRect(box, fill);
  if (auto* map = object.GetComponent<MapView>(); map && map->Enabled() && runtime_)
    map_.Draw(*runtime_, *map, box);

  auto* image = object.GetComponent<Image>();
  auto* text = object.GetComponent<Text>();

  const PictureBook::Picture* picture = nullptr;
  if (image && image->Enabled() && image->sprite) {
    int number = 0;
    picture = PictureBook::Find(image->sprite.name, &number);
    if (picture) {
      Rgba tint = faded(Colour(image->color, object));
      if (button && IsPressed(object)) tint = tint.Darker(kPressShade);
      pictures_.Draw(*picture, box, tint, object.LocalEulerAngles().z, scale, number);
    } else if (missingPictures_.insert(image->sprite.name).second) {
      log_.Write("No picture for the sprite \"" + image->sprite.name + "\" (on " + object.Name() +
                 "), drawn as a plain shape");
    }
  }

  if (button) {
    // A button with a picture is that picture; others get a frame.
    if (!picture) {
      Rgba frame = item.dimmed ? Rgba{90, 90, 90, 255} : Lighter(fill.a ? fill : kButton);
      painter_.Outline(box, frame.WithAlpha(item.opacity), std::max(1.0f, 2 * scale));
    }
    if (!button->label.empty() && !object.GetComponentInChildren<Text>()) {
      // Under a picture the label is a caption along the bottom.
      const UiRect room =
          picture ? UiRect{box.x, box.y + box.height * 0.64f, box.width, box.height * 0.26f} : box;
      const float largest = picture ? std::min(20.0f, object.rect->height * 0.17f)
                                    : std::min(28.0f, object.rect->height * 0.45f);
      const int px = LabelSize(button->label, room, largest * scale);
      painter_.Text(button->label, (item.dimmed ? kGreyLabel : kWhite).WithAlpha(item.opacity),
                    room, px);
    }
  }

  if (text && text->Enabled() && !text->text.empty()) {
    std::vector<Painter::Run> runs;
    for (const Text::Run& run : text->Runs())
      runs.push_back({run.text, faded(Colour(run.color, object))});
    painter_.Text(runs, box, static_cast<int>(std::lround(text->fontSize * scale)));
  }
}

bool UiRenderer::IsPressed(const SceneObject& object) const {
  return pressed_ && pressed_(object);
}

int UiRenderer::LabelSize(const std::string& label, const UiRect& box, float largest) {
  constexpr int kSmallest = 8;
  const float room = box.width - 8 * viewport_.Scale();  // a margin inside the frame
  std::vector<std::string> words;
  std::string word;
  for (char c : label + ' ') {
    if (c != ' ' && c != '\n') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  int px = std::max(kSmallest, static_cast<int>(largest));
  auto fits = [&](int size) {
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
      return static_cast<float>(painter_.Fonts().Measure(w, size).first) <= room;
    });
  };
  while (px > kSmallest && !fits(px)) --px;
  return px;
}

void UiRenderer::DrawSpinner(double seconds, BusyIndicatorStyle style) {
  const bool small =
      style == BusyIndicatorStyle::Small || style == BusyIndicatorStyle::InversedSmall;
  const bool inversed =
      style == BusyIndicatorStyle::InversedLarge || style == BusyIndicatorStyle::InversedSmall;
  const float cx = viewport_.WindowX(UiRect::kReferenceWidth / 2);
  const float cy = viewport_.WindowY(UiRect::kReferenceHeight / 2);
  const float s = viewport_.Scale() * (small ? 0.5f : 1.0f);
  const Rgba disc = inversed ? Rgba{235, 235, 235, 170} : Rgba{0, 0, 0, 140};
  const Rgba spoke = inversed ? Rgba{30, 30, 30, 255} : kWhite;
  painter_.FillCircle(cx, cy, 56 * s, disc);
  constexpr int kSpokes = 12;
  const int lead = static_cast<int>(seconds * kSpokes) % kSpokes;
  for (int i = 0; i < kSpokes; ++i) {
    float angle = 2 * 3.14159265f * i / kSpokes;
    float fade = static_cast<float>((lead - i + kSpokes) % kSpokes) / kSpokes;
    float dx = std::cos(angle), dy = std::sin(angle);
    painter_.Line(cx + dx * 20 * s, cy + dy * 20 * s, cx + dx * 44 * s, cy + dy * 44 * s, 6 * s,
                  spoke.WithAlpha(1.0f - 0.85f * fade));
  }
}

void UiRenderer::DrawNotification(const std::string& line) {
  const float scale = viewport_.Scale();
  const UiRect box = viewport_.ToWindow(kNotificationArea);
  painter_.FillRect(box, Rgba{16, 20, 28, 235});
  painter_.Outline(box, Rgba{230, 180, 60, 255}, std::max(1.0f, 2 * scale));
  painter_.Text(line, kWhite, box, static_cast<int>(std::lround(24 * scale)));
}

}  // namespace sp
