/*
 * Splits scheduling into two stages. push() links a Request onto an atomic list from any thread,
 * and takeInbox() on the loop thread reverses that list and files each request into queue_, keyed
 * by due time and a sequence number. runThrough() repeatedly takes the inbox in and runs the
 * earliest entry within its limit, moving now_ to that entry's due time. runDue and advance are
 * built on it. Timers are entries too and are re-filed after each firing that fire() reports as
 * continuing.
 */
#include "kassio/platform/foundation/VirtualRunLoop.h"

#include <algorithm>

#include "kassio/platform/foundation/RunLoopTimer.h"

namespace kassio::platform {

VirtualRunLoop::VirtualRunLoop(Date start) : now_(start) {}

VirtualRunLoop::~VirtualRunLoop() { discardPending(); }

void VirtualRunLoop::discardPending() {
  // Inbox requests were never scheduled, so they are freed here along with their tasks and timer
  // references.
  for (Request* request = inbox_.exchange(nullptr); request != nullptr;) {
    delete std::exchange(request, request->next);
  }
  // Emptied before the tasks go: a task's captures may schedule again as they are destroyed.
  const auto dropped = std::exchange(queue_, {});
}

void VirtualRunLoop::async(std::function<void()> task) { asyncAfter(0, std::move(task)); }

void VirtualRunLoop::asyncAfter(TimeInterval delay, std::function<void()> task) {
  // An empty task is dropped so runThrough never calls an empty function.
  if (task) push(std::max(0.0, delay), std::move(task), nullptr);
}

std::shared_ptr<Timer> VirtualRunLoop::scheduledTimer(TimeInterval interval, bool repeats,
                                                      std::function<void(Timer&)> block) {
  auto timer = std::make_shared<RunLoopTimer>(interval, repeats, std::move(block));
  // The first firing is one interval from when the loop takes the request in, not from this call.
  push(timer->interval(), nullptr, timer);
  return timer;
}

void VirtualRunLoop::push(TimeInterval delay, std::function<void()> task,
                          std::shared_ptr<RunLoopTimer> timer) {
  auto* request = new Request{delay, std::move(task), std::move(timer)};
  request->next = inbox_.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads the head into request->next, so the loop retries
  // until the node links to the latest head. Release ordering publishes the node to the thread
  // that exchanges the list out.
  while (!inbox_.compare_exchange_weak(request->next, request, std::memory_order_release,
                                       std::memory_order_relaxed)) {
  }
}

void VirtualRunLoop::takeInbox() {
  // Take the whole list at once (so no node is ever popped while another thread pushes), then
  // schedule it oldest first.
  Request* newestFirst = inbox_.exchange(nullptr, std::memory_order_acquire);
  // Pushes A, B, C arrive as C, B, A. Reversing gives A, B, C, so A gets the lowest sequence
  // number and runs first among equal due times.
  Request* oldestFirst = nullptr;
  while (newestFirst != nullptr) {
    Request* next = newestFirst->next;
    newestFirst->next = oldestFirst;
    oldestFirst = newestFirst;
    newestFirst = next;
  }
  while (oldestFirst != nullptr) {
    std::unique_ptr<Request> request(std::exchange(oldestFirst, oldestFirst->next));
    schedule(now_.addingTimeInterval(request->delay),
             Entry{std::move(request->task), std::move(request->timer)});
  }
}

void VirtualRunLoop::schedule(Date due, Entry entry) {
  // The sequence number orders equal due times by scheduling order within the map's pair ordering.
  queue_.emplace(Key{due, nextSequence_++}, std::move(entry));
}

void VirtualRunLoop::runThrough(Date limit) {
  for (;;) {
    // Taken in each round, so tasks just scheduled by the previous task or by another thread are
    // seen before the next pick.
    takeInbox();
    auto first = queue_.begin();
    if (first == queue_.end() || first->first.first > limit) return;
    Date due = first->first.first;
    Entry entry = std::move(first->second);
    queue_.erase(first);
    now_ = std::max(now_, due);  // a nested advance may already have moved past it
    if (entry.timer) {
      if (entry.timer->fire()) {
        // Re-armed from its due time, not from now_, so firings do not drift. A 1-second timer due
        // at 10 fires at 11, 12 and so on within one long advance. When fire() returns false the
        // entry is dropped.
        Date next = due.addingTimeInterval(entry.timer->interval());
        schedule(next, std::move(entry));
      }
    } else {
      entry.task();
    }
  }
}

void VirtualRunLoop::runDue() { runThrough(now_); }

void VirtualRunLoop::advance(TimeInterval seconds) {
  // now_ is raised after runThrough because the queue may hold nothing up to the target. From 10,
  // advance(2.5) runs tasks due up to 12.5 and ends with now() at 12.5.
  Date target = now_.addingTimeInterval(std::max(0.0, seconds));
  runThrough(target);
  now_ = std::max(now_, target);
}

bool VirtualRunLoop::hasPendingTasks() { return nextDueDate().has_value(); }

std::optional<Date> VirtualRunLoop::nextDueDate() {
  takeInbox();
  // Invalidated timers at the front are discarded so they neither count as pending nor report a
  // due date.
  while (!queue_.empty() && queue_.begin()->second.timer &&
         !queue_.begin()->second.timer->isValid()) {
    queue_.erase(queue_.begin());
  }
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

}  // namespace kassio::platform
