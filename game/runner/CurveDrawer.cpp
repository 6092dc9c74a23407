/*
 * Prepares the run when the scene starts. Awake shows the multiplier, switches on the chosen
 * character and hands its animator and renderer to the mover; Start samples the control points and
 * stores the result in the mover's PoAry_2. The mover's own Start reads both the renderer and the
 * path, so these have to be in place by then.
 */
#include "game/runner/CurveDrawer.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"

namespace brisko {

namespace {

float Distance(Vector2 a, Vector2 b) {
  const Vector2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

std::vector<Vector2> CurveDrawer::BuildLoop(const std::vector<Vector2>& p, int stepLimit, float gap) {
  std::vector<Vector2> loop;
  const size_t n = p.size();
  // Without a positive gap every sample would be accepted over and over.
  if (n < 2 || stepLimit <= 0 || !(gap > 0)) {
    LogError("CurveDrawer: the loop needs two control points, a step limit and a positive gap");
    return loop;
  }

  // The tangents are stored at double size and halved in the sum below, so an inner point gets
  // half the way between its neighbours and an end point the plain difference. For (0, 0) and (10,
  // 0) both are (20, 0), and the sample at a = 0.5 is (5, 0).
  std::vector<Vector2> tangents(n);
  tangents[0] = 2.0f * (p[1] - p[0]);
  tangents[n - 1] = 2.0f * (p[n - 1] - p[n - 2]);
  for (size_t i = 1; i + 1 < n; ++i) tangents[i] = p[i + 1] - p[i - 1];

  // A far-off reference lets the first sample pass the gap test, unless it lies within gap of
  // (-100, 0).
  Vector2 last(-100, 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    int k = 0;
    while (k < stepLimit) {
      // With a step limit of 10, a runs from 0 to 0.9; the end of a pair is the next pair's first
      // sample, and the last control point itself is not sampled.
      const float a = static_cast<float>(k) / static_cast<float>(stepLimit);
      const float a2 = a * a;
      const float a3 = a2 * a;
      const float h0 = 1 - 3 * a2 + 2 * a3;
      const float h1 = a3 - 2 * a2 + a;
      const float h2 = a3 - a2;
      const float h3 = 3 * a2 - 2 * a3;
      const Vector2 point = h0 * p[i] + 0.5f * h1 * tangents[i] + h3 * p[i + 1] + 0.5f * h2 * tangents[i + 1];
      // An accepted point becomes the reference and the same parameter is
      // tried again, so one parameter can give several points.
      if (Distance(point, last) > gap) {
        loop.push_back(point);
        last = point;
        continue;
      }
      // The retried sample is at distance 0 from the reference, which cannot exceed a positive
      // gap, so k moves on.
      ++k;
    }
  }
  return loop;
}

void CurveDrawer::Awake() {
  if (MultiplierTXT) {
    ShowText(*MultiplierTXT, lerp ? lerp->Fonts() : FontSet::Game(), TextKey::kCoinMultiplier,
             {std::to_string(ScoreManager::MultiplyVal())});
  }
  const int id = ScoreManager::CharacterID;
  if (id >= 0 && id < static_cast<int>(CharacterAry.size()) && CharacterAry[static_cast<size_t>(id)]) {
    GameObject& character = *CharacterAry[static_cast<size_t>(id)];
    character.SetActive(true);
    if (lerp) {
      lerp->RunAni = character.GetComponentInChildren<Animator>(true);
      if (id < static_cast<int>(CharacterRendererAry.size())) {
        lerp->CharacterRenderer = CharacterRendererAry[static_cast<size_t>(id)];
      }
    }
  }
  if (TutorialObject) TutorialObject->SetActive(ScoreManager::tuteOn);
}

void CurveDrawer::Start() {
  std::vector<Vector2> controlPoints;
  if (PointTree) {
    controlPoints.reserve(static_cast<size_t>(PointTree->childCount()));
    for (const Transform* child : PointTree->children()) controlPoints.emplace_back(child->position());
  }
  if (lerp) lerp->PoAry_2 = BuildLoop(controlPoints, StepLimit, Debug_Gap);
  if (StartTextEffect) StartTextEffect->SetEnabled(true);
}

void CurveDrawer::StartRuninButton() {
  if (lerp) lerp->PlayGame();
}

}  // namespace brisko
