/*
 * Measures work in processor milliseconds of the calling thread, and sums up the samples.
 */
#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace bench {

// This thread's processor time, which leaves out the waiting on a busy machine.
inline double threadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template <class Work>
double millisecondsOf(Work work) {
  const double start = threadMilliseconds();
  work();
  return threadMilliseconds() - start;
}

class Samples {
 public:
  void add(double value) { values_.push_back(value); }
  size_t count() const { return values_.size(); }
  double last() const { return values_.back(); }

  double mean() const { return std::reduce(values_.begin(), values_.end()) / values_.size(); }
  double median() { return percentile(50); }
  double max() { return percentile(100); }
  // Sorts the samples in place, after which last() gives the largest and not the newest. The rank
  // rounds down: of 10 samples, the 50th percentile is at 9 * 50 / 100 = 4. Needs at least one
  // sample.
  double percentile(size_t percent) {
    std::ranges::sort(values_);
    return values_[(values_.size() - 1) * percent / 100];
  }

 private:
  std::vector<double> values_;
};

}  // namespace bench
