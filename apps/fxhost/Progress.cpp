/*
 * Reports on standard error how far a long job has come. The constructor decides whether to print
 * at all and whether standard error is a terminal. at records the count and prints at most every
 * 200 ms on a terminal, or every second otherwise. finish prints the final line with the elapsed
 * time once, then turns reporting off.
 */
#include "Progress.h"

#include "Commands.h"

#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
}

// m_terminal is false whenever reporting is off, so isatty is not called then.
FxProgress::FxProgress(bool on, const QString& what, std::size_t total)
    : m_on(on), m_terminal(on && isatty(STDERR_FILENO)), m_what(what), m_total(total), m_start(Clock::now()),
      m_last(m_start) {}

void FxProgress::at(std::size_t done) {
  m_done = done;
  if (!m_on) return;
  const Clock::time_point now = Clock::now();
  if (now - m_last < (m_terminal ? std::chrono::milliseconds(200) : std::chrono::milliseconds(1000))) return;
  m_last = now;
  print(false);
}

void FxProgress::finish() {
  if (!m_on) return;
  m_done = m_total;
  print(true);
  // Turning reporting off makes the destructor's own call to finish print nothing more.
  m_on = false;
}

void FxProgress::print(bool last) {
  // A total of 0 shows 100%. Example: 420 done of 1000 gives 42.
  const int percent = m_total ? int(100.0 * double(m_done) / double(m_total)) : 100;
  QString line = QStringLiteral("fxhost: %1 %2%").arg(m_what).arg(percent);
  if (last)
    line += QStringLiteral(" (%1 s)").arg(std::chrono::duration<double>(Clock::now() - m_start).count(), 0, 'f', 1);
  // "\r" returns to the start of the line and "\033[K" erases what an earlier, longer line left
  // there.
  if (m_terminal)
    FxPrintError(QStringLiteral("\r") + line + QStringLiteral("\033[K") + (last ? QStringLiteral("\n") : QString()));
  else
    FxPrintError(line + '\n');
}
