/*
 * Runs queued jobs one at a time on its own thread: enqueue() adds one and wakes serve(), which
 * takes the front. The destructor drops waiting jobs but lets a running one finish before joining.
 */
#include "engine/core/BackgroundWork.h"

namespace engine {

BackgroundWork::BackgroundWork() : thread_([this] { serve(); }) {}

BackgroundWork::~BackgroundWork() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

BackgroundWork& BackgroundWork::shared() {
  static BackgroundWork work;
  return work;
}

void BackgroundWork::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void BackgroundWork::serve() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run with the mutex released, so that posting need not wait for the job.
    job();
  }
}

}  // namespace engine
