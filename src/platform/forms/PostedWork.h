#pragma once
// The queue of work posted to run after the running handler returns (a posted key, say),
// shared by the desktops: first posted, first run.
#include <deque>
#include <functional>
#include <utility>

namespace zev::forms {

class PostedWork {
 public:
  void Add(std::function<void()> work) { queue_.push_back(std::move(work)); }
  bool Empty() const { return queue_.empty(); }
  // Runs what has been posted, and what that posts in turn, until nothing is left. Work
  // that throws leaves the rest queued for the next run.
  void RunAll() {
    while (!queue_.empty()) {
      auto work = std::move(queue_.front());
      queue_.pop_front();
      work();
    }
  }

 private:
  std::deque<std::function<void()>> queue_;
};

}  // namespace zev::forms
