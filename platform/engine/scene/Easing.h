// The easing curves, in one place: each maps progress t in [0, 1] to eased progress.
//   easeIn(t, r)     = t^r            (r < 1 starts fast: 0.2 gives t^0.2)
//   easeOut(t, r)    = t^(1/r)        (0.2 gives t^5: a slow start, a fast end)
//   easeInOut(t, r)  = (2t)^r / 2 for t < 1/2, else 1 - (2 - 2t)^r / 2
//   sineIn(t)        = 1 - cos(t pi / 2)
//   sineOut(t)       = sin(t pi / 2)
//   sineInOut(t)     = (1 - cos(pi t)) / 2
//   quadraticOut(t)  = 1 - (1 - t)^2  (timeline key frames)
#pragma once

namespace engine::easing {

float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadraticOut(float t);

} // namespace engine::easing
