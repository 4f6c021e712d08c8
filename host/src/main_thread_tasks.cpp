/*
 * Holds posted tasks under a mutex until runPending takes them as a batch, with one wake asked for
 * per batch; after close, post refuses new ones.
 */
#include "quillmere/host/main_thread_tasks.h"

#include <utility>

namespace quillmere::host {

MainThreadTasks::MainThreadTasks(std::function<void()> wake) : wake_(std::move(wake)) {}

bool MainThreadTasks::post(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  if (closed_) {
    lock.unlock();
    // Destroyed unlocked: what it holds may post in turn.
    task = nullptr;
    return false;
  }
  tasks_.push_back(std::move(task));
  const bool wake = !std::exchange(wakeAsked_, true);
  lock.unlock();
  if (wake) wake_();
  return true;
}

void MainThreadTasks::runPending() {
  std::deque<std::function<void()>> batch;
  {
    const std::lock_guard lock(mutex_);
    batch.swap(tasks_);
    // Cleared together with the swap, so a task posted while this batch runs lands in the next one
    // and asks for its own wake.
    wakeAsked_ = false;
  }
  for (std::function<void()>& task : batch) {
    task();
    task = nullptr;
  }
}

void MainThreadTasks::close() {
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(tasks_);
  }
}

}  // namespace quillmere::host
