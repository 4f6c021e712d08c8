#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillmere::host {

// The host's asynchronous worker threads: asset requests and host commands
// run here, never on the main thread.
class WorkerPool {
 public:
  // `onIdle`, when given, runs on a worker once no task has been queued or
  // running for `idleDelay` after some ran: once per burst of work, not per task.
  explicit WorkerPool(unsigned threads, std::function<void()> onIdle = {},
                      std::chrono::milliseconds idleDelay = std::chrono::seconds(1));
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::function<void()> task);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  bool workedSinceIdle_ = false;
  unsigned running_ = 0;
  std::function<void()> onIdle_;
  std::chrono::milliseconds idleDelay_;
  std::vector<std::thread> threads_;
};

}  // namespace quillmere::host
