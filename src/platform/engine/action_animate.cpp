/*
 * Plays a list of sprite frames by turning an action's progress into a frame index. The FromCells
 * overloads all end in the one that pairs the texture with each rectangle. Start remembers the
 * sprite's picture, Update changes it only when the index moves, and Stop can put it back.
 */
#include "platform/engine/action_animate.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame_clock.h"
#include "platform/engine/texture_cache.h"

namespace dd {

Animation Animation::FromCells(const TexturePtr& texture, const Rect* cells, std::size_t count,
                               float delay) {
  Animation a;
  a.delayPerFrame = delay;
  a.frames.reserve(count);
  for (std::size_t i = 0; i < count; ++i) a.frames.push_back({texture, cells[i]});
  return a;
}

Animation Animation::FromCells(std::string_view file, const Rect* cells, std::size_t count,
                               float delay) {
  return FromCells(LoadTexture(file), cells, count, delay);
}

Animation Animation::FromCells(const TexturePtr& texture, const std::vector<Rect>& cells,
                               float delay) {
  return FromCells(texture, cells.data(), cells.size(), delay);
}

Animation Animation::FromCells(std::string_view file, const std::vector<Rect>& cells, float delay) {
  return FromCells(LoadTexture(file), cells.data(), cells.size(), delay);
}

// The Action base is built before animation_, so the duration is read while the argument still
// holds its frames.
Animate::Animate(Animation animation)
    : Action(animation.delayPerFrame * static_cast<float>(animation.frames.size())),
      animation_(std::move(animation)) {}

std::shared_ptr<Animate> Animate::Create(Animation animation) {
  return MakePooled<Animate>(std::move(animation));
}

void Animate::Start(Node* target) {
  Action::Start(target);
  // No frame has index -1, so the first Update sets a picture even for index 0.
  shown_ = -1;
  if (auto* sprite = dynamic_cast<Sprite*>(target)) original_ = sprite->DisplayFrame();
}

void Animate::Stop() {
  // The picture must go back before Action::Stop, which clears the target.
  if (animation_.restoreOriginalFrame) {
    if (auto* sprite = dynamic_cast<Sprite*>(Target())) sprite->SetDisplayFrame(original_);
  }
  Action::Stop();
}

void Animate::Update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(Target());
  const int n = static_cast<int>(animation_.frames.size());
  if (!sprite || n == 0 || animation_.delayPerFrame <= 0.0f) return;
  const double seconds = std::clamp(static_cast<double>(t), 0.0, 1.0) * Duration();
  // With four frames of 0.1 s, t = 0.5 is 0.2 s and gives index 2; t = 1 would give 4, which the
  // minimum holds at 3.
  const int index = std::min(
      n - 1, static_cast<int>(std::floor((seconds + kTimeEpsilon) / animation_.delayPerFrame)));
  if (index == shown_) return;
  shown_ = index;
  sprite->SetDisplayFrame(animation_.frames[static_cast<std::size_t>(index)]);
}

}  // namespace dd
