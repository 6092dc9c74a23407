#pragma once

namespace brisko {

// Sets the canvas's drawing buffer to its CSS size times the device pixel
// ratio, when either changed (a rotation, a resize, a zoom).
void FollowCssSize();

}  // namespace brisko
