/*
 * Starts the press and release motions as actions on the picture, so neither call waits for the
 * scaling. With a picture, the deed is the last link of the release sequence and runs only when
 * that reaches it.
 */
#include "platform/engine/button_motion.h"

#include <utility>

#include "platform/engine/action_compose.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"

namespace dd {

void ShrinkPressedButton(Node* picture) {
  if (picture) picture->RunAction(ScaleTo::Create(kButtonMotionSeconds, kPressedButtonScale));
}

void ReleaseButtonThen(Node* picture, std::function<void()> deed) {
  if (!picture) {
    if (deed) deed();
    return;
  }
  if (!deed) {
    picture->RunAction(ScaleTo::Create(kButtonMotionSeconds, 1));
    return;
  }
  picture->RunAction(Sequence::Create(
      {ScaleTo::Create(kButtonMotionSeconds, 1), CallFunc::Create(std::move(deed))}));
}

}  // namespace dd
