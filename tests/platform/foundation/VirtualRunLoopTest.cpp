/*
 * Tests the virtual run loop that drives the test host: runDue runs everything due now without
 * moving the clock, and advance moves the clock forward, running tasks and timers at their due
 * times. Log records each task's name together with loop.now() as an offset from the fixed start
 * date, so tests can check both the order and the timing. Further tests cover repeating and
 * one-shot timers, discarding pending work and posting from several threads.
 */
#include "kassio/platform/foundation/VirtualRunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kassio::platform {
namespace {

constexpr Date start{1'796'000'000};  // 2026-11-30, a realistic magnitude for rounding

// Records what ran, and at which offset from the start.
struct Log {
  // Each entry holds a task's name and the seconds after start at which it ran.
  std::vector<std::pair<std::string, TimeInterval>> entries;
  VirtualRunLoop& loop;

  std::function<void()> task(std::string name) {
    return [this, name] { add(name); };
  }
  void add(const std::string& name) { entries.emplace_back(name, loop.now().timeIntervalSince(start)); }
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
  }
};

// runDue runs async tasks and asyncAfter tasks of zero or negative delay in posting order. Tasks
// posted for now during that run ("a.async", "a.after0") also run in the same call, after the
// earlier ones. Tasks due later stay pending, and nextDueDate reports the earliest of them, 0.5.
TEST(VirtualRunLoop, RunDueKeepsSchedulingOrderAndRunsTasksPostedForNow) {
  VirtualRunLoop loop(start);
  Log log{{}, loop};
  loop.async([&] {
    log.add("a");
    loop.async(log.task("a.async"));
    loop.asyncAfter(0, log.task("a.after0"));
    loop.asyncAfter(1, log.task("a.later"));
  });
  loop.asyncAfter(0, log.task("b"));
  loop.asyncAfter(-5, log.task("c.negative"));  // counts as now, not as overdue
  loop.async(log.task("d"));
  loop.asyncAfter(0.5, log.task("e.later"));

  loop.runDue();

  EXPECT_EQ(log.names(),
            (std::vector<std::string>{"a", "b", "c.negative", "d", "a.async", "a.after0"}));
  EXPECT_EQ(loop.now(), start);
  EXPECT_EQ(loop.nextDueDate(), start.addingTimeInterval(0.5));
}

// advance runs timed tasks in due order, with ties in posting order. "1+1", posted at 1 for time
// 2, runs after "2a" and "2b", which were already queued for that time. A task due exactly at the
// target runs, and the clock ends at the target. A later advance of 20 runs "1+10" at offset 11.
TEST(VirtualRunLoop, AdvanceRunsEachTaskAtItsDueTimeAndEndsAtTheTarget) {
  VirtualRunLoop loop(start);
  Log log{{}, loop};
  loop.asyncAfter(3, log.task("3"));
  loop.asyncAfter(1, [&] {
    log.add("1");
    loop.asyncAfter(1, log.task("1+1"));   // lands inside the window: runs in this advance
    loop.asyncAfter(10, log.task("1+10"));  // beyond it: stays pending
  });
  loop.asyncAfter(2, log.task("2a"));
  loop.asyncAfter(2, log.task("2b"));
  loop.asyncAfter(5, log.task("5"));  // exactly at the target
  loop.asyncAfter(5.5, log.task("5.5"));

  loop.advance(5);

  using Entries = std::vector<std::pair<std::string, TimeInterval>>;
  EXPECT_EQ(log.entries, (Entries{{"1", 1}, {"2a", 2}, {"2b", 2}, {"1+1", 2}, {"3", 3}, {"5", 5}}));
  EXPECT_EQ(loop.now(), start.addingTimeInterval(5));
  EXPECT_EQ(loop.nextDueDate(), start.addingTimeInterval(5.5));

  loop.advance(-1);  // the clock never goes back
  EXPECT_EQ(loop.now(), start.addingTimeInterval(5));
  loop.advance(20);
  EXPECT_EQ(log.names().back(), "1+10");
  EXPECT_FALSE(loop.hasPendingTasks());
  EXPECT_EQ(loop.nextDueDate(), std::nullopt);
}

// Timer ticks and tasks interleave by time: a tick at 1, the task at 1.5, a tick at 2. The third
// tick, at 3, invalidates the timer, so the long advance adds no more ticks and leaves nothing
// pending.
TEST(VirtualRunLoop, RepeatingTimerFiresOnCadenceBetweenTasksUntilItInvalidatesItself) {
  VirtualRunLoop loop(start);
  Log log{{}, loop};
  int fired = 0;
  auto timer = loop.scheduledTimer(1, true, [&](Timer& self) {
    log.add("tick");
    if (++fired == 3) self.invalidate();
  });
  loop.asyncAfter(1.5, log.task("task"));

  loop.advance(2.5);
  using Entries = std::vector<std::pair<std::string, TimeInterval>>;
  EXPECT_EQ(log.entries, (Entries{{"tick", 1}, {"task", 1.5}, {"tick", 2}}));
  EXPECT_TRUE(timer->isValid());

  loop.advance(10);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(timer->isValid());
  EXPECT_FALSE(loop.hasPendingTasks());
}

// A one-shot timer is still valid inside its own block and invalid afterwards. A timer invalidated
// from outside before it fires must drop its block at once, which the weak_ptr on the captured
// value checks.
TEST(VirtualRunLoop, OneShotTimerFiresOnceAndInvalidatedTimersNeverFire) {
  VirtualRunLoop loop(start);
  int oneShot = 0;
  bool validWhileFiring = false;
  std::shared_ptr<Timer> once;
  once = loop.scheduledTimer(2, false, [&](Timer& self) {
    ++oneShot;
    validWhileFiring = self.isValid();
  });
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> capturedWatch = captured;
  int cancelled = 0;
  auto cancel = loop.scheduledTimer(1, true, [&cancelled, captured](Timer&) { ++cancelled; });
  captured.reset();

  cancel->invalidate();  // from outside, before it ever fires
  EXPECT_TRUE(capturedWatch.expired()) << "invalidating must release what the block holds";
  loop.advance(5);

  EXPECT_EQ(oneShot, 1);
  EXPECT_TRUE(validWhileFiring);
  EXPECT_FALSE(once->isValid());
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(loop.hasPendingTasks());
}

// Tasks that hold the loop (queued, in the inbox, or a timer's block) keep it alive until the
// pending work is dropped; nothing dropped ever runs.
TEST(VirtualRunLoop, DiscardingPendingWorkReleasesWhatItHolds) {
  // Queued, inbox and timer work each capture the shared loop, so use_count stays above 1 until
  // discardPending. After that, advancing runs none of it, and resetting the last owner destroys
  // the loop.
  auto loop = std::make_shared<VirtualRunLoop>(start);
  bool ran = false;
  loop->asyncAfter(5, [loop, &ran] { ran = true; });
  loop->runDue();  // taken into the queue
  loop->async([loop, &ran] { ran = true; });  // still in the inbox
  auto timer = loop->scheduledTimer(1, true, [loop, &ran](Timer&) { ran = true; });
  // Dropping the test's handle leaves the timer reachable only through the loop.
  timer.reset();
  const std::weak_ptr<VirtualRunLoop> watched = loop;
  EXPECT_GT(loop.use_count(), 1);
  loop->discardPending();
  EXPECT_FALSE(loop->hasPendingTasks());
  loop->advance(10);
  EXPECT_FALSE(ran);
  loop.reset();
  EXPECT_TRUE(watched.expired());
}

// nextDueDate counts only live timers: it reports 3 while the timer is valid, then the 10-second
// task once the timer is invalidated.
TEST(VirtualRunLoop, InvalidatedTimerDoesNotCountAsPending) {
  VirtualRunLoop loop(start);
  auto timer = loop.scheduledTimer(3, true, [](Timer&) {});
  loop.asyncAfter(10, [] {});
  EXPECT_EQ(loop.nextDueDate(), start.addingTimeInterval(3));
  timer->invalidate();
  EXPECT_EQ(loop.nextDueDate(), start.addingTimeInterval(10));
}

// Zero, negative and tiny repeat intervals are all raised to the same minimum. runDue at the start
// fires nothing, and ten firings fit in 0.0105 seconds.
TEST(VirtualRunLoop, RepeatingTimerWithoutPositiveIntervalIsClampedInsteadOfSpinning) {
  for (TimeInterval interval : {0.0, -1.0, 0.0001}) {
    VirtualRunLoop loop(start);
    int fired = 0;
    auto timer = loop.scheduledTimer(interval, true, [&](Timer&) { ++fired; });
    loop.runDue();
    EXPECT_EQ(fired, 0) << interval;
    loop.advance(0.0105);
    EXPECT_EQ(fired, 10) << interval;  // every RunLoopTimer::minimumRepeatInterval
    timer->invalidate();
  }
}

// Four threads each post 500 tasks. Nothing runs until runDue on this thread, which runs them all,
// keeping each thread's own order; the interleaving between threads is not checked.
TEST(VirtualRunLoop, TasksPostedFromOtherThreadsRunOnRunDueInEachThreadsOrder) {
  VirtualRunLoop loop(start);
  constexpr int threads = 4;
  constexpr int perThread = 500;
  std::vector<std::vector<int>> seen(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) loop.async([&seen, t, i] { seen[t].push_back(i); });
    });
  }
  for (auto& worker : workers) worker.join();

  EXPECT_TRUE(loop.hasPendingTasks());
  loop.runDue();

  for (int t = 0; t < threads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(perThread));
    for (int i = 0; i < perThread; ++i) EXPECT_EQ(seen[t][i], i);
  }
  EXPECT_FALSE(loop.hasPendingTasks());
}

}  // namespace
}  // namespace kassio::platform
