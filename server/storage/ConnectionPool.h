#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/ConnectionGate.h"

namespace brisko {

// Reading connections, lent one at a time to whichever thread asks and
// opened on demand (through the database's gate), so every server thread
// can read at once. A connection the database closed is dropped, on its
// return or before it would be lent.
class ConnectionPool {
 public:
  using Factory = ConnectionGate::Factory;
  ConnectionPool(ConnectionGate& gate, Factory factory) : mGate(gate), mFactory(std::move(factory)) {}

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : mPool(&pool), mConnection(std::move(connection)) {}
    Lease(Lease&&) noexcept = default;
    Lease& operator=(Lease&&) noexcept = default;
    ~Lease() {
      if (mConnection) mPool->Return(std::move(mConnection));
    }
    Connection& operator*() const { return *mConnection; }
    Connection* operator->() const { return mConnection.get(); }

   private:
    ConnectionPool* mPool;
    std::unique_ptr<Connection> mConnection;
  };

  [[nodiscard]] Lease Borrow();

 private:
  void Return(std::unique_ptr<Connection> connection);

  ConnectionGate& mGate;
  Factory mFactory;
  std::mutex mMutex;
  std::vector<std::unique_ptr<Connection>> mIdle;
};

}  // namespace brisko
