#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

// What a job posted to BackgroundWork makes. Asked for before the background thread has begun
// the job, the asking thread does it itself, so no one waits behind a queue of other jobs or
// for a thread the machine's load starves; begun, it is waited for.
template <class R>
class BackgroundResult {
public:
  BackgroundResult() = default;
  bool valid() const { return future_.valid(); }
  // Once only, as std::future::get.
  R get() {
    job_->runUnlessBegun();
    return future_.get();
  }

private:
  friend class BackgroundWork;
  struct Job {
    template <class F>
    explicit Job(F&& f) : task(std::forward<F>(f)) {}
    void runUnlessBegun() {
      if (!begun.exchange(true)) task();
    }
    std::atomic<bool> begun{false};
    std::packaged_task<R()> task;
  };
  BackgroundResult(std::shared_ptr<Job> job) : job_(std::move(job)), future_(job_->task.get_future()) {}

  std::shared_ptr<Job> job_;
  std::future<R> future_;
};

// One thread beside the game's own for work that must not hold up a frame (parsing a large
// file, synthesising sounds), done in the order it was posted. A job must touch nothing the
// game's thread uses meanwhile (no log, no registry): it works on what it was given by value
// and returns what it made.
class BackgroundWork {
public:
  BackgroundWork();
  ~BackgroundWork();  // jobs not begun are dropped (their results report a broken promise)
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  static BackgroundWork& shared();

  template <class Work>
  BackgroundResult<std::invoke_result_t<Work>> post(Work work) {
    using Result = BackgroundResult<std::invoke_result_t<Work>>;
    auto job = std::make_shared<typename Result::Job>(std::move(work));
    Result result(job);
    enqueue([job] { job->runUnlessBegun(); });
    return result;
  }

private:
  void enqueue(std::function<void()> job);
  void serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
