#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace quillmere::host {

// Work handed to the main thread from any thread, run there in the order it
// was posted. Once the event loop has ended the queue is closed: what is
// still queued, and whatever comes later, is destroyed unrun. So no other
// thread ever runs work meant for the main thread (the toolkit would let a
// worker take over a main loop nobody runs), and a worker waiting on such
// work learns that it will not run.
class MainThreadTasks {
 public:
  // `wake` asks the event loop to call runPending() soon; it is called from
  // the posting thread, once for every batch of tasks.
  explicit MainThreadTasks(std::function<void()> wake);
  MainThreadTasks(const MainThreadTasks&) = delete;
  MainThreadTasks& operator=(const MainThreadTasks&) = delete;

  // Thread-safe. False when closed: the task was destroyed unrun, on the
  // calling thread.
  bool post(std::function<void()> task);
  // Main thread: runs the tasks posted so far; tasks they post wait for the
  // next call.
  void runPending();
  // Main thread: drops the queued tasks and refuses every later one.
  void close();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  bool wakeAsked_ = false;
  bool closed_ = false;
  std::function<void()> wake_;
};

}  // namespace quillmere::host
