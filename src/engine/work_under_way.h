#pragma once
// What the next frames wait on that comes in real time: an answer on its way, a worker at its
// job, a write the game waits to land. A driver that steps frames faster than real time (the
// runner unpaced, the tests on a manual clock) waits for it between frames, so the client's clock
// and its time-outs never run ahead of a server or a machine that is only slow.

namespace engine {

// Whether an answer, a worker's result or a disk write the game awaits (DiskWriter::Awaited) is
// still to come. A socket counts only while it connects or a message it sent waits for its
// answer.
bool WorkUnderWay();

// Between two frames stepped faster than real time: no time at all when the next frame has
// something to deliver or nothing is under way, else until an answer, a worker's result or a
// write is ready, `seconds` at most.
void WaitForWork(double seconds);

// Real time spent asleep in WaitForWork over the whole run, for the figures of a run (how much of
// an unpaced run's wall time went to waiting between frames). Main thread only, like the wait.
double WaitedForWorkSeconds();

}  // namespace engine
