#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tapyard {

// Work that need not hold up the frame: sounds synthesised, drawings rasterised, pictures encoded. On the desktop a
// few workers, as many as the cores allow up to a small number, take it from one queue. The page has no threads (it
// must run from any web server, without cross-origin isolation): there the host works through the queue between
// frames. Either way, whoever asks for a result that no worker has begun does that work at once, and so does a job
// that cannot get a thread. Work whose result nobody holds any more is dropped, as that of a scene that is gone.
template <class Result>
class Later;

// Where a job waits its turn.
enum class Lane {
  // Work that a frame may wait for.
  Shared,
  // Work that nothing waits for, made one piece after another on a worker of its own that gives way to the frame's
  // threads, among them the graphics driver's: a driver without a graphics card fills each frame on as many
  // threads as there are cores, and waits for the last of them, so one of them kept waiting for a core by work
  // aside holds up the whole picture. Only for such work: a frame that waits for a lowered thread waits all the
  // longer while other programs keep the cores busy.
  Lowered,
};

template <class Work>
Later<std::invoke_result_t<Work&>> DoAside(Work work, Lane lane = Lane::Shared);

// As DoAside, for long work that the page does a little at a time between frames: each call of `step` does a few
// milliseconds of it and answers whether some is left, and `work` then does the rest and gives the result. On the
// desktop a worker does it all in one.
template <class Work, class Step>
Later<std::invoke_result_t<Work&>> DoAsideInSteps(Work work, Step step, Lane lane = Lane::Shared);

// Long work calls this now and then. On a worker it leaves the work, which is then begun afresh by whoever still
// wants it, once nobody holds the result any more or the program is ending. So only work that can begin again
// calls it.
void LeaveIfUnwanted();

// The host's side in the page: does queued work until `seconds` have gone by, at least one piece. Answers whether
// some is left.
bool DoQueuedWork(double seconds);

// The end of a run: drops what is queued, has the work under way left and waits for the workers to end. A result
// that is still wanted is then worked out by whoever asks for it. The next job starts the workers again.
void StopWorkAside();

namespace aside {

// One piece of work, shared by the queue and whoever holds its result.
class Job {
 public:
  explicit Job(Lane lane) : lane_(lane) {}
  virtual ~Job() = default;

  // Does the work here unless it is under way elsewhere, and waits for it to end.
  void Finish();
  bool IsDone() const { return state_.load(std::memory_order_acquire) == State::Done; }
  // Whether the end of a run dropped it, or had it left, before it was done.
  bool WasDropped() const { return state_.load(std::memory_order_acquire) == State::Dropped; }
  // Nobody wants the result any more.
  void Abandon();

  // In the page, a little of the work, done between frames; answers whether some is left. Empty for work that goes
  // in one piece.
  std::function<bool()> step;

 protected:
  void RethrowIfFailed() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  enum class State { Queued, Running, Done, Dropped };
  friend class Pool;

  virtual void Work() = 0;
  // Lets go of what the work holds once it is done.
  virtual void Release() = 0;
  // Answers false if the work was left.
  bool Run();

  const Lane lane_;
  std::atomic<State> state_ = State::Queued;
  std::atomic<bool> abandoned_ = false;
  std::exception_ptr failure_;
};

void Submit(std::shared_ptr<Job> job);

template <class Result>
class ResultJob : public Job {
 public:
  using Job::Job;
  const Result& Get() {
    if (!IsDone()) Finish();
    RethrowIfFailed();
    return *result_;
  }

 protected:
  std::optional<Result> result_;
};

template <class Result, class Make>
class WorkJob final : public ResultJob<Result> {
 public:
  WorkJob(Make make, Lane lane) : ResultJob<Result>(lane), work_(std::move(make)) {}

 private:
  void Work() override { this->result_.emplace((*work_)()); }
  void Release() override { work_.reset(); }

  std::optional<Make> work_;
};

}  // namespace aside

// A result worked out aside, shared by its copies. When the last copy goes, the work is dropped.
template <class Result>
class Later {
 public:
  Later() = default;

  explicit operator bool() const { return bool(held_); }
  bool IsReady() const { return held_ && held_->job->IsDone(); }
  bool WasDropped() const { return held_ && held_->job->WasDropped(); }
  // Waits for the result, or works it out here if no worker has begun it. Throws what the work threw.
  const Result& Get() const { return held_->job->Get(); }

 private:
  template <class Work>
  friend Later<std::invoke_result_t<Work&>> DoAside(Work work, Lane lane);
  template <class Work, class Step>
  friend Later<std::invoke_result_t<Work&>> DoAsideInSteps(Work work, Step step, Lane lane);

  struct Held {
    explicit Held(std::shared_ptr<aside::ResultJob<Result>> job) : job(std::move(job)) {}
    Held(const Held&) = delete;
    ~Held() { job->Abandon(); }
    const std::shared_ptr<aside::ResultJob<Result>> job;
  };

  explicit Later(std::shared_ptr<aside::ResultJob<Result>> job)
      : held_(std::make_shared<const Held>(std::move(job))) {}

  std::shared_ptr<const Held> held_;
};

template <class Work>
Later<std::invoke_result_t<Work&>> DoAside(Work work, Lane lane) {
  using Result = std::invoke_result_t<Work&>;
  auto job = std::make_shared<aside::WorkJob<Result, Work>>(std::move(work), lane);
  Later<Result> later(job);
  aside::Submit(std::move(job));
  return later;
}

template <class Work, class Step>
Later<std::invoke_result_t<Work&>> DoAsideInSteps(Work work, [[maybe_unused]] Step step, Lane lane) {
  using Result = std::invoke_result_t<Work&>;
  auto job = std::make_shared<aside::WorkJob<Result, Work>>(std::move(work), lane);
#ifdef __EMSCRIPTEN__
  job->step = std::move(step);
#endif
  Later<Result> later(job);
  aside::Submit(std::move(job));
  return later;
}

}  // namespace tapyard
