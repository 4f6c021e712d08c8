#include "quillmere/host/main_thread_tasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace quillmere::host {
namespace {

TEST(MainThreadTasks, RunsInPostedOrderWithOneWakePerBatch) {
  int wakes = 0;
  MainThreadTasks tasks([&] { ++wakes; });
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tasks.post([&ran, i] { ran.push_back(i); }));
  });
  worker.join();
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(ran.empty());

  // What a task posts waits for the next turn of the loop, which it wakes.
  EXPECT_TRUE(tasks.post([&] { tasks.post([&] { ran.push_back(5); }); }));
  tasks.runPending();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(wakes, 2);
  tasks.runPending();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 5}));
}

TEST(MainThreadTasks, ClosedTasksAreDestroyedUnrunAndReleaseWhatTheyHold) {
  int wakes = 0;
  MainThreadTasks tasks([&] { ++wakes; });
  bool ran = false;
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  EXPECT_TRUE(tasks.post([&ran, held = std::move(held)] { ran = true; }));
  tasks.close();
  EXPECT_TRUE(watch.expired());

  // Later work is refused at once, on the thread that hands it over.
  auto late = std::make_shared<int>(0);
  std::weak_ptr<int> watchLate = late;
  std::thread worker([&] { EXPECT_FALSE(tasks.post([&ran, late = std::move(late)] { ran = true; })); });
  worker.join();
  EXPECT_TRUE(watchLate.expired());
  tasks.runPending();
  EXPECT_FALSE(ran);
  EXPECT_EQ(wakes, 1);
}

TEST(MainThreadTasks, ADroppedTaskMayPostAsItIsDestroyed) {
  MainThreadTasks tasks([] {});
  struct PostsWhenDestroyed {
    // For make_shared: clang 14 has no aggregate initialisation from parentheses.
    PostsWhenDestroyed(MainThreadTasks& tasks, bool& refused) : tasks(tasks), refused(refused) {}
    MainThreadTasks& tasks;
    bool& refused;
    ~PostsWhenDestroyed() {
      refused = !tasks.post([] {});
    }
  };
  bool refused = false;
  auto poster = std::make_shared<PostsWhenDestroyed>(tasks, refused);
  tasks.post([poster = std::move(poster)] {});
  tasks.close();
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace quillmere::host
