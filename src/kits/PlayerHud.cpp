#include "kits/PlayerHud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kits/GameSounds.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr const char* kLit = "#ffd24a";  // a control that is switched on

// "#rrggbbaa" of a colour channel triple with an alpha of 0..1.
std::string WithAlpha(int r, int g, int b, float alpha) {
  // An alpha of 0.5 becomes 128, written as 80.
  const int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(9, '#');
  int at = 1;
  for (const int part : {r, g, b, a}) {
    // High digit first: 220 is 13 times 16 plus 12, giving dc.
    text[at++] = kHex[(part >> 4) & 15];
    text[at++] = kHex[part & 15];
  }
  return text;
}

}  // namespace

void PlayerHud::Start() {
  // The authored width is kept as the base, because Crosshair overwrites the rectangle each frame
  // and would otherwise grow it from its own result.
  if (crosshair && crosshair->rect) crosshairSize_ = crosshair->rect->width;
  if (runControl) controlColour_ = runControl->color;
}

void PlayerHud::LateUpdate() {
  const double now = GetRuntime().Time().time;
  Crosshair(GetRuntime().Time().unscaledDeltaTime);
  Markers(now);
  Hurt(now);
  Controls();
}

void PlayerHud::Crosshair(float dt) {
  if (!crosshair || !crosshair->rect) return;
  const Input& input = GetRuntime().GetInput();
  float target = 0;
  if (body) {
    const float moving =
        std::min(1.0f, std::abs(input.GetAxis("Horizontal")) + std::abs(input.GetAxis("Vertical")));
    target += moving * (body->running ? 1.6f : body->crouching ? 0.5f : 1.0f);
    if (body->verticalSpeed > 0.1f) target += 1.2f;  // in the air
  }
  Gun* gun = weapons ? weapons->CurrentGun() : nullptr;
  if (gun && gun->lastShotAt >= 0 && GetRuntime().Time().time - gun->lastShotAt < 0.15)
    target += 0.6f;
  if (weapons && weapons->zoomed) target *= 0.3f;
  // Closes a share of the gap each frame: 16 percent at a dt of 0.016. The clamp makes frames of
  // 0.1 or longer land on the target instead of overshooting.
  spread_ += (target - spread_) * std::clamp(dt * 10, 0.0f, 1.0f);
  // The ticks stand off the middle by a quarter of the picture: it grows to open them.
  const float size = crosshairSize_ * (1 + spread_);
  UiRect& r = *crosshair->rect;
  const float cx = r.CenterX(), cy = r.CenterY();
  r = {cx - size / 2, cy - size / 2, size, size};
  // A gun is found only through weapons, so testing gun first also covers the weapons pointer.
  const bool scoped = gun && weapons->zoomed && gun->zoomFieldOfView <= 20;
  crosshair->SetActive(!scoped);
}

void PlayerHud::Markers(double now) {
  double hit = -1, kill = -1;
  // All the guns are searched, not just the current one, so a marker outlives a weapon change.
  if (weapons)
    for (const Handle<Gun>& g : weapons->guns)
      if (const Gun* gun = g.Get())
        hit = std::max(hit, gun->lastHitAt), kill = std::max(kill, gun->lastKillAt);
  // A kill shows for twice markerSeconds and hides the plain hit marker meanwhile, even for newer
  // hits.
  const bool killing = kill >= 0 && now - kill < markerSeconds * 2;
  if (killMarker) killMarker->SetActive(killing);
  if (hitMarker) hitMarker->SetActive(!killing && hit >= 0 && now - hit < markerSeconds);
}

void PlayerHud::Hurt(double now) {
  if (!health) return;
  const double since = health->lastHurtAt >= 0 ? now - health->lastHurtAt : 1e9;
  const bool low = health->hitPoints <= lowHealthBelow && health->hitPoints > 0;
  // The flash fades after each hurt; low health keeps a slow red pulse round the edges.
  float alpha = since < flashSeconds ? 0.75f * static_cast<float>(1 - since / flashSeconds) : 0;
  const double t = GetRuntime().Time().unscaledTime;
  if (low) alpha = std::max(alpha, 0.18f + 0.14f * static_cast<float>(std::sin(t * 5)));
  if (damageFlash) damageFlash->color = WithAlpha(220, 20, 20, alpha);
  if (lowHealth) {
    lowHealth->SetActive(low);
    if (low && (warnedAt_ < 0 || t - warnedAt_ > 1.2)) {
      warnedAt_ = t;
      GetRuntime().Audio().PlayOneShot(AudioClip{GameSounds::Get().lowHealthBeat});
    }
  }
  if (!damageArc) return;
  const bool showArc = health->lastHurtKnown && since < arcSeconds;
  damageArc->SetActive(showArc);
  if (!showArc) return;
  // The attacker's bearing from where the player faces: 0 ahead (the top of the screen),
  // clockwise on screen.
  const SceneObject& player = health->Object();
  const Vec3 to = health->lastHurtFrom - player.Position();
  const Vec3 f = player.Forward();
  const float bearing = (std::atan2(to.x, to.z) - std::atan2(f.x, f.z)) * kDegrees;
  damageArc->SetLocalEulerAngles({0, 0, bearing});
  if (auto* image = damageArc->GetComponent<Image>())
    image->color = WithAlpha(255, 40, 30, 0.9f * static_cast<float>(1 - since / arcSeconds));
}

void PlayerHud::Controls() {
  if (!body) return;
  // Both buttons return to the one colour Start took from runControl before any tint was applied.
  if (runControl) runControl->color = body->running ? kLit : controlColour_;
  if (crouchControl) crouchControl->color = body->crouching ? kLit : controlColour_;
}

SP_DESCRIBE(PlayerHud, c) {
  c.Field("body", &PlayerHud::body);
  c.Field("weapons", &PlayerHud::weapons);
  c.Field("health", &PlayerHud::health);
  c.Field("crosshair", &PlayerHud::crosshair);
  c.Field("hitMarker", &PlayerHud::hitMarker);
  c.Field("killMarker", &PlayerHud::killMarker);
  c.Field("damageFlash", &PlayerHud::damageFlash);
  c.Field("damageArc", &PlayerHud::damageArc);
  c.Field("lowHealth", &PlayerHud::lowHealth);
  c.Field("runControl", &PlayerHud::runControl);
  c.Field("crouchControl", &PlayerHud::crouchControl);
  c.Field("markerSeconds", &PlayerHud::markerSeconds);
  c.Field("flashSeconds", &PlayerHud::flashSeconds);
  c.Field("arcSeconds", &PlayerHud::arcSeconds);
  c.Field("lowHealthBelow", &PlayerHud::lowHealthBelow);
}

}  // namespace sp
