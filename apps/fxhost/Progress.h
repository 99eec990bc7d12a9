// That reading and showing a large drawing are under way, on standard error:
// "fxhost: showing 100000 objects 42%", rewritten in place on a terminal,
// a line every second or so otherwise, and the time taken at the end.
#pragma once

#include <QString>

#include <chrono>
#include <cstddef>

class FxProgress {
 public:
  // Says nothing unless `on`; `total` units of work make the whole.
  FxProgress(bool on, const QString& what, std::size_t total);
  ~FxProgress() { finish(); }
  FxProgress(const FxProgress&) = delete;
  FxProgress& operator=(const FxProgress&) = delete;

  // `done` units of the whole are done.
  void at(std::size_t done);
  // One more unit: the clock is read every 256 of them only, so that a step
  // costs next to nothing.
  void step() {
    if ((++m_done & 255) == 0) at(m_done);
  }
  void finish();

 private:
  void print(bool last);

  bool m_on;
  bool m_terminal;
  QString m_what;
  std::size_t m_total, m_done = 0;
  std::chrono::steady_clock::time_point m_start, m_last;
};
