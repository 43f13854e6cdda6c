/*
 * Counts game time down each frame and moves on to the next clip when it runs out, beginning with
 * the frame set beforehand.
 */
#include "framework/util/SpriteAnimator.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void SpriteAnimator::OnStart() {
  m_sprite = Owner().Require<SpriteRenderer>();
  Show(frame);
}

void SpriteAnimator::OnUpdate() {
  curFrameTime -= Time::Delta();
  if (curFrameTime <= 0) Show(frame + 1);
}

void SpriteAnimator::Show(int index) {
  curFrameTime = frameTime;
  // An index outside the list becomes 0, which closes the cycle: with 3 clips, index 3 shows clip
  // 0.
  frame = index >= 0 && index < std::ssize(m_clips) ? index : 0;
  if (m_sprite && !m_clips.empty()) m_sprite->sprite = m_clips[frame];
}

}  // namespace moonleaf
