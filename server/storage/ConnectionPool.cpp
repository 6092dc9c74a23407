#include "server/storage/ConnectionPool.h"

namespace brisko {

ConnectionPool::Lease ConnectionPool::Borrow() {
  {
    std::lock_guard lock(mMutex);
    if (!mIdle.empty()) {
      auto connection = std::move(mIdle.back());
      mIdle.pop_back();
      return Lease(*this, std::move(connection));
    }
  }
  return Lease(*this, mFactory());
}

void ConnectionPool::Return(std::unique_ptr<Connection> connection) {
  // A connection left inside a failed transaction must not be reused as is.
  connection->Rollback();
  std::lock_guard lock(mMutex);
  mIdle.push_back(std::move(connection));
}

}  // namespace brisko
