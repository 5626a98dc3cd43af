#include "platform/scene/aside.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tapyard {
namespace aside {
namespace {

// Thrown through work that is left.
struct Unwanted {};

// The job that a worker is on, for LeaveIfUnwanted.
thread_local Job* working = nullptr;

}  // namespace

// One queue for every lane. Jobs go in and come out under one lock; the work itself is done outside it.
class Pool {
 public:
  static Pool& Get() {
    // Never destroyed, for results held by values that outlive everything else end their work through it.
    static Pool& pool = *new Pool;
    return pool;
  }

  void Submit(std::shared_ptr<Job> job) {
    std::unique_lock lock(mutex_);
    StartWorkers();
    if (!IsTaken(job->lane_)) {
      lock.unlock();
      return job->Finish();
    }
    queue_.push_back(std::move(job));
    wanted_.notify_all();
  }

  void Finish(Job& job) {
    std::unique_lock lock(mutex_);
    while (job.state_ == Job::State::Running) ended_.wait(lock);
    if (job.state_ == Job::State::Done) return;
    std::shared_ptr<Job> taken = Unqueue(job);
    job.state_ = Job::State::Running;
    lock.unlock();
    if (!job.Run()) throw Unwanted{};
  }

  void Abandon(Job& job) {
    job.abandoned_ = true;
    std::unique_lock lock(mutex_);
    if (job.state_ != Job::State::Queued) return;
    std::shared_ptr<Job> taken = Unqueue(job);
    job.state_ = Job::State::Dropped;
    lock.unlock();
  }

  void End(Job& job, Job::State state) {
    std::lock_guard lock(mutex_);
    job.state_.store(state, std::memory_order_release);
    ended_.notify_all();
  }

  bool ShouldLeave(const Job& job) const { return job.abandoned_ || stopping_; }

  std::shared_ptr<Job> First() {
    std::lock_guard lock(mutex_);
    return queue_.empty() ? nullptr : queue_.front();
  }

  void Stop() {
    std::deque<std::shared_ptr<Job>> dropped;
    std::vector<std::thread> leaving;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      for (auto& job : queue_) job->state_ = Job::State::Dropped;
      dropped.swap(queue_);
      leaving.swap(threads_);
      wanted_.notify_all();
    }
    for (std::thread& thread : leaving) thread.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }

 private:
#ifdef __EMSCRIPTEN__
  // The page has no workers: its queue is worked through between frames.
  void StartWorkers() {}
  bool IsTaken(Lane) const { return true; }
#else
  // The frame's own threads and the graphics driver's need the cores more.
  static int SharedWorkers() {
    constexpr int kMost = 4;
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kMost);
  }

  // A thread that cannot be had now is tried for again with the next job; meanwhile the work runs where it is.
  void StartWorkers() {
    const int wanted[] = {SharedWorkers(), 1};
    for (Lane lane : {Lane::Shared, Lane::Lowered}) {
      try {
        while (alive_[int(lane)] < wanted[int(lane)]) {
          threads_.emplace_back([this, lane] { Serve(lane); });
          ++alive_[int(lane)];
        }
      } catch (const std::system_error&) {
      }
    }
    if (!std::exchange(endsWithProgram_, true)) std::atexit(StopWorkAside);
  }

  bool IsTaken(Lane lane) const { return alive_[int(Lane::Shared)] > 0 || alive_[int(lane)] > 0; }

  bool endsWithProgram_ = false;
#endif

  // A shared worker also makes what would be lowered when no lowered worker could be had.
  bool Takes(Lane worker, Lane job) const {
    return job == worker || (worker == Lane::Shared && alive_[int(Lane::Lowered)] == 0);
  }

  void Serve(Lane lane) {
    constexpr int kLowest = 19;
    // On Linux a niceness belongs to the thread.
    if (lane == Lane::Lowered) setpriority(PRIO_PROCESS, 0, kLowest);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      auto found =
          std::find_if(queue_.begin(), queue_.end(), [&](const auto& job) { return Takes(lane, job->lane_); });
      if (found == queue_.end()) {
        wanted_.wait(lock);
        continue;
      }
      std::shared_ptr<Job> job = std::move(*found);
      queue_.erase(found);
      job->state_ = Job::State::Running;
      lock.unlock();
      working = job.get();
      job->Run();
      working = nullptr;
      job.reset();
      lock.lock();
    }
    --alive_[int(lane)];
  }

  std::shared_ptr<Job> Unqueue(const Job& job) {
    auto found =
        std::find_if(queue_.begin(), queue_.end(), [&](const auto& queued) { return queued.get() == &job; });
    if (found == queue_.end()) return nullptr;
    std::shared_ptr<Job> taken = std::move(*found);
    queue_.erase(found);
    return taken;
  }

  std::mutex mutex_;
  std::condition_variable wanted_, ended_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  int alive_[2] = {0, 0};
  std::atomic<bool> stopping_ = false;
};

void Job::Finish() { Pool::Get().Finish(*this); }

void Job::Abandon() { Pool::Get().Abandon(*this); }

bool Job::Run() {
  State end = State::Done;
  try {
    Work();
  } catch (const Unwanted&) {
    end = State::Dropped;
  } catch (...) {
    failure_ = std::current_exception();
  }
  if (end == State::Done) {
    Release();
    step = nullptr;
  }
  Pool::Get().End(*this, end);
  return end == State::Done;
}

void Submit(std::shared_ptr<Job> job) { Pool::Get().Submit(std::move(job)); }

}  // namespace aside

void LeaveIfUnwanted() {
  if (aside::working && aside::Pool::Get().ShouldLeave(*aside::working)) throw aside::Unwanted{};
}

bool DoQueuedWork(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::shared_ptr<aside::Job> job = aside::Pool::Get().First()) {
    // Work that goes in steps stays first in the queue until its last step, so that no one turn holds all of it.
    if (!job->step || !job->step()) job->Finish();
    if (std::chrono::steady_clock::now() >= end) break;
  }
  return aside::Pool::Get().First() != nullptr;
}

void StopWorkAside() { aside::Pool::Get().Stop(); }

}  // namespace tapyard
