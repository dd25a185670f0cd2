#pragma once
// Background work: a few threads the engine owns, for work that must not take a frame's time
// (reading, decrypting and parsing files ahead of their use). Game code never starts a thread of
// its own; it hands a job here.
//
// Contract:
// - `Run` queues a job; jobs start in the order queued, on whichever worker is free, so several
//   run at once. A job touches only what it was given (captured by value or shared ownership),
//   never engine or game state, and hands its result to the main thread with `Dispatcher::Post`,
//   whose call runs in a later frame's drain.
// - `RunNext` queues a job ahead of every job waiting (not of a batch still open): for a share of
//   a job already under way, which that job waits for. A job waiting so must be able to do the
//   share itself when no worker has taken it up, since `Stop` may drop it unstarted.
// - A job that throws is caught and dropped with an error line; the worker goes on.
// - `Stop` (the engine calls it when it is made and destroyed) drops the jobs not yet started and
//   waits for the running ones, so nothing a job posts outlives the engine it was queued under.
//   The threads start again with the next job.
// - Safe to call from any thread.
// - While a `Batch` is open on a thread, the jobs that thread queues wait for the batch's end and
//   are handed over together: one lock, and one wake-up, instead of a lock and a wake-up per job.
//   Batches nest; the outermost one hands them over, and wakes the workers as it says (Wake).
// - A worker that queues jobs wakes one worker, and a worker that takes a job while others wait
//   wakes up to two more, so that a worker queuing shares of its own job, which goes on beside
//   them, is not the one left waiting for a core behind the workers it woke.

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Workers {
public:
    static void Run(std::function<void()> job);
    static void RunNext(std::function<void()> job);
    // RunNext for several shares at once, in their order ahead of every job waiting, with one
    // lock and one wake-up: queued one by one, each wake-up may hand the queuing thread's core to
    // the worker it woke, and on a busy machine the shares not yet queued then wait for the
    // queuing thread's next turn on a core, milliseconds later.
    static void RunNext(std::vector<std::function<void()>> jobs);
    static void Stop();
    // Jobs queued or running (a batch still open does not count until it closes); those queued
    // aside only while an Awaiting is held.
    static bool Busy();
    // No job queued or running, aside or not: nothing of the workers' will wake the loop.
    static bool Idle();

    // While one is held on a thread, the jobs that thread queues are work the game goes on
    // without, or waits for only when it says so by holding an Awaiting: the bands of a shot's
    // picture deflated for its file (on the disk writer's thread), an archive's entries read
    // ahead of the unpacking, which waits only once it has caught up with them. Busy counts them
    // only while an Awaiting is held, so a loop between frames does not hold its frames back for
    // them otherwise. They run as any other job, in their turn; the jobs they queue are aside too.
    class Aside {
    public:
        Aside();
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;

    private:
        bool outer_;
    };

    // While one is held on a thread, the jobs that thread queues are quiet: each one's end wakes
    // no frame loop waiting in `IoLoop::Wait`, unless it leaves the workers with nothing to do.
    // For jobs whose results the main thread takes up as it comes to them, and for which it
    // waits by an Awaiting and a post: the loading pass's files, hundreds of them, whose ends
    // each ran a frame that found nothing, on a core the workers wanted. The jobs quiet jobs
    // queue are quiet too.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        bool outer_;
    };

    // Held, on the main thread, by what can go no further until a worker posts (a routine's wait
    // for a worker's result, across the frames it waits): a loop between frames that finds one
    // held and nothing posted knows the next frame would find nothing new, and may sleep in
    // `IoLoop::Wait`, which a worker's post ends, instead of running frames that spin.
    class Awaiting {
    public:
        Awaiting();
        ~Awaiting();
        Awaiting(const Awaiting&) = delete;
        Awaiting& operator=(const Awaiting&) = delete;
    };
    // Whether an Awaiting is held.
    static bool Awaited();

    // How a batch's end wakes the workers for its jobs, when queued from a thread that is not a
    // worker. All: every worker needed at once, so that they start together. Chained: one, which
    // wakes the others as it takes its job (Work), each from its own core. On a machine with no
    // core idle, the workers woken at once all wait on the queuing thread's own core, which then
    // waits behind them for milliseconds, and they start one after another anyway; for the
    // loading pass, whose first frame queues hundreds of files, that held up the whole pass.
    enum class Wake { All, Chained };
    // RunNext for several shares, waking the workers as `wake` says: Chained for a thread that
    // goes on with work of its own the shares only feed (the cache writer's encryption), which
    // would otherwise pay every wake-up itself before it starts.
    static void RunNext(std::vector<std::function<void()>> jobs, Wake wake);

    class Batch {
    public:
        explicit Batch(Wake wake = Wake::All);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        friend class Workers;
        std::vector<std::function<void()>> jobs_;
        Batch* outer_;
        Wake wake_;
    };

    // How many threads run jobs: a few, leaving a core to the main thread. Six: the login's
    // table pass, the heaviest work they get, reads most of its bytes in one text table split
    // among all of them, and every other file of the pass waits while it is read; with four, that
    // table alone was two thirds of the pass.
    static std::size_t ThreadCount();
};

// A share of a job queued with `RunNext` that the thread waiting for it may do itself: whichever
// of the worker and that thread comes to it first does it, and the waiter never depends on a
// worker having started (`Stop` may drop the job unstarted). Several threads may wait for one
// share; the first to come to it does it and the others wait for that one. Held by shared
// ownership, as the worker's job may start after the waiter has done the share and gone on.
class WorkerShare {
public:
    // From the worker's job: does the share unless a waiter took it first.
    template <class Work>
    void DoOnWorker(Work&& work) {
        if (!taken_.exchange(true)) {
            work();
            Done();
        }
    }
    // From a waiting thread: does the share unless another thread took it; false when one did.
    template <class Work>
    bool TryDo(Work&& work) {
        if (taken_.exchange(true)) {
            return false;
        }
        work();
        Done();
        return true;
    }
    // From a waiting thread: does the share, or waits for the thread that took it.
    template <class Work>
    void DoOrAwait(Work&& work) {
        if (!taken_.exchange(true)) {
            work();
            Done();
        } else if (!SpunUntilDone()) {
            done_.wait(false);
        }
    }

private:
    void Done() {
        done_.store(true);
        done_.notify_all();
    }
    // Watches for the share's end for about as long as a share takes before the waiter sleeps:
    // a waiter put to sleep and woken by the share's end waits for a core again, which on a busy
    // machine takes milliseconds, while the share it waits for is usually nearly done.
    bool SpunUntilDone() const;

    std::atomic<bool> taken_{false};
    std::atomic<bool> done_{false};
};

}  // namespace engine
