#include "quillmere/host/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace quillmere::host {
namespace {

using namespace std::chrono_literals;

// Waits (generously: the machine may be loaded) until the pool has run its
// idle hook `count` times.
bool idleRuns(const std::atomic<int>& runs, int count) {
  for (int i = 0; i < 1000 && runs < count; ++i) std::this_thread::sleep_for(5ms);
  return runs >= count;
}

TEST(WorkerPool, IdleHookRunsOnceAfterEachBurstOfWorkAndNeverWhileWorkIsLeft) {
  std::atomic<int> idle{0};
  std::atomic<int> done{0};
  WorkerPool pool(
      3, [&] { ++idle; }, 20ms);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(idle, 0);

  // A worker still busy keeps the pool from counting as idle, however long
  // the others wait.
  std::promise<void> release;
  pool.post([gate = release.get_future().share()] { gate.wait(); });
  for (int i = 0; i < 50; ++i) pool.post([&] { ++done; });
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(idle, 0);
  release.set_value();
  ASSERT_TRUE(idleRuns(idle, 1));
  EXPECT_EQ(done, 50);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(idle, 1);

  pool.post([&] { ++done; });
  ASSERT_TRUE(idleRuns(idle, 2));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(idle, 2);
}

TEST(WorkerPool, WhatATaskHoldsMayPostMoreWorkWhenReleased) {
  struct PostsWhenReleased {
    WorkerPool* pool = nullptr;
    std::atomic<int>* done = nullptr;
    ~PostsWhenReleased() {
      pool->post([done = done] { ++*done; });
    }
  };
  std::atomic<int> done{0};
  WorkerPool pool(
      2, [] {}, 1ms);
  for (int i = 0; i < 20; ++i) {
    auto held = std::make_shared<PostsWhenReleased>();
    held->pool = &pool;
    held->done = &done;
    pool.post([held] { ++*held->done; });
  }
  for (int i = 0; i < 1000 && done < 40; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(done, 40);
}

}  // namespace
}  // namespace quillmere::host
