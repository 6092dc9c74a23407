/*
 * Turns engine callbacks into lines of text in a log the test owns, so that call order can be
 * compared as a list. The overrides write through Note, which puts the object's name in front;
 * contacts add the other object's name, as in "Player.Enter:Shot".
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace brisko::testing {

// Writes "<object>.<callback>" to a shared log for every callback it gets.
class Recorder : public Component {
 public:
  // The log is held by reference and written to even during teardown, so it must outlive the
  // component. Per-frame callbacks are left out unless asked for, which keeps expected logs short.
  explicit Recorder(std::vector<std::string>& log, bool perFrame = false) : mLog(log), mPerFrame(perFrame) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (mPerFrame) Note("FixedUpdate");
  }
  void Update() override {
    if (mPerFrame) Note("Update");
  }
  void LateUpdate() override {
    if (mPerFrame) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTriggerEnter(Collider& other) override { Note("Enter:" + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { Note("Exit:" + other.gameObject().name()); }
  void OnCollisionEnter(Collider& other) override { Note("Hit:" + other.gameObject().name()); }
  void OnCollisionExit(Collider& other) override { Note("Part:" + other.gameObject().name()); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Paused" : "Resumed"); }

 private:
  void Note(const std::string& what) { mLog.push_back(gameObject().name() + "." + what); }
  std::vector<std::string>& mLog;
  bool mPerFrame;
};

}  // namespace brisko::testing
