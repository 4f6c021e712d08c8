/*
 * Runs posted tasks on a fixed set of threads and calls onIdle_ when work has been done and none
 * is left. The workers share the queue, the counter and the flags under mutex_, which is released
 * while a task or onIdle_ runs.
 */
#include "quillmere/host/worker_pool.h"

namespace quillmere::host {

WorkerPool::WorkerPool(unsigned threads, std::function<void()> onIdle, std::chrono::milliseconds idleDelay)
    : onIdle_(std::move(onIdle)), idleDelay_(idleDelay) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

// Queued tasks still run: a worker returns only once the queue is empty, and join() waits for
// that.
WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  const auto woken = [this] { return stopping_ || !tasks_.empty(); };
  std::unique_lock lock(mutex_);
  for (;;) {
    if (onIdle_ && workedSinceIdle_) {
      // True when this worker's wait ran out with nothing queued. running_ must be 0 because
      // another worker may still be busy, and clearing the flag under the lock keeps the others
      // from reporting the same spell.
      if (!wake_.wait_for(lock, idleDelay_, woken) && workedSinceIdle_ && running_ == 0) {
        workedSinceIdle_ = false;
        lock.unlock();
        onIdle_();
        lock.lock();
        continue;
      }
    } else {
      wake_.wait(lock, woken);
    }
    if (tasks_.empty()) {
      if (stopping_) return;
      continue;
    }
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    ++running_;
    lock.unlock();
    task();
    // Destroyed unlocked: what a task holds may post work of its own.
    task = nullptr;
    lock.lock();
    --running_;
    workedSinceIdle_ = true;
  }
}

}  // namespace quillmere::host
