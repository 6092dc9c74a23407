#pragma once

#include <functional>
#include <vector>

namespace brisko {

void ReportListenerFailure(const char* what);

// A list of listeners bound by scene builders (a button's onClick, a
// toggle's onValueChanged). A listener may add or clear listeners while the
// event runs; a listener that throws is logged and the rest still run.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { mListeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { mListeners.clear(); }
  [[nodiscard]] size_t listenerCount() const { return mListeners.size(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> listeners = mListeners;
    for (const Listener& listener : listeners) {
      try {
        listener(args...);
      } catch (const std::exception& e) {
        ReportListenerFailure(e.what());
      } catch (...) {
        ReportListenerFailure("unknown exception");
      }
    }
  }

 private:
  std::vector<Listener> mListeners;
};

}  // namespace brisko
