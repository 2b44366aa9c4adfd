// Everything that the benchmark measures. Each prints its own lines, and throws if it cannot measure what it
// claims to.
#pragma once

namespace hexwick::bench {

// In this process.
void measureFrame();
void measureStep();
void countDrawCalls();
void measureSceneSwitch();

// Of whole processes.
void measureStart();
void measureMemory();
void measureGrowth();
void measureMinimised();

}  // namespace hexwick::bench
