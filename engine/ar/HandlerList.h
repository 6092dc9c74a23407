#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ar/Subscription.h"

namespace brisko {

// Handlers of one event, called in the order they were added. A handler may
// add or remove handlers (itself included) while it runs: one removed is
// not called again, one added is first called at the next event.
template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Add(Handler handler) {
    const std::uint64_t id = ++mEntries->lastId;
    mEntries->handlers.push_back({id, std::move(handler), false});
    std::weak_ptr<Entries> entries = mEntries;
    return Subscription([entries, id] {
      if (auto alive = entries.lock()) alive->Remove(id);
    });
  }

  void Call(Args... args) {
    // Holding the list keeps it alive if a handler clears every subscription.
    const std::shared_ptr<Entries> entries = mEntries;
    ++entries->calling;
    const size_t count = entries->handlers.size();
    for (size_t i = 0; i < count; ++i) {
      // Copied: a handler that removes itself must not free what it runs.
      if (!entries->handlers[i].removed) {
        const Handler handler = entries->handlers[i].handler;
        handler(args...);
      }
    }
    if (--entries->calling == 0) entries->Compact();
  }

  [[nodiscard]] size_t size() const {
    size_t n = 0;
    for (const auto& entry : mEntries->handlers) n += entry.removed ? 0 : 1;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
    bool removed = false;
  };
  struct Entries {
    std::vector<Entry> handlers;
    std::uint64_t lastId = 0;
    int calling = 0;
    void Remove(std::uint64_t id) {
      for (auto& entry : handlers) {
        if (entry.id == id) entry.removed = true;
      }
      if (calling == 0) Compact();
    }
    void Compact() {
      std::erase_if(handlers, [](const Entry& e) { return e.removed; });
    }
  };
  std::shared_ptr<Entries> mEntries = std::make_shared<Entries>();
};

}  // namespace brisko
