#include "server/storage/ConnectionPool.h"

namespace brisko {

ConnectionPool::Lease ConnectionPool::Borrow() {
  for (;;) {
    std::unique_ptr<Connection> connection;
    {
      std::lock_guard lock(mMutex);
      if (mIdle.empty()) break;
      connection = std::move(mIdle.back());
      mIdle.pop_back();
    }
    // It may have been closed while idle (a restart, an ended backend).
    if (connection->Alive()) return Lease(*this, std::move(connection));
    mGate.Dropped();
  }
  return Lease(*this, mGate.Open(mFactory));
}

void ConnectionPool::Return(std::unique_ptr<Connection> connection) {
  // A connection left inside a failed transaction must not be reused as is.
  connection->Rollback();
  if (!connection->Alive()) {
    mGate.Dropped();
    return;
  }
  std::lock_guard lock(mMutex);
  mIdle.push_back(std::move(connection));
}

}  // namespace brisko
