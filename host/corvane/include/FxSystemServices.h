// Message boxes and command-line output of the host. The command-line host
// prints them; tests read what was recorded.
#pragma once

#include "FxVariant.h"

#include <functional>

class CFxHatchPatternLibrary;

struct CFxRecordedMessage {
  enum Kind { kMessageBox, kCommandLine, kDialog } kind;
  CFxString text;
  CFxString title;
};

class CFxSystemServices {
public:
  // A warning box; flags 0 is a plain OK box. Returns the button pressed (1).
  int MessageBox(const CFxString& message, const CFxString& title, int flags);
  void WriteLine(const CFxString& text);
  // A modal dialog of the host, named by its title; `subject` says what it
  // was opened for.
  void ShowDialog(const CFxString& title, const CFxString& subject);

  // The plot style table files the host offers ("acad.ctb", ...), in the
  // order it lists them.
  const std::vector<CFxString>& GetPlotStyleTables() const { return m_plotStyleTables; }
  void SetPlotStyleTables(std::vector<CFxString> files) { m_plotStyleTables = std::move(files); }

  // The hatch pattern library of the host.
  CFxHatchPatternLibrary* GetHatchPatternLibrary() const;

  const std::vector<CFxRecordedMessage>& Recorded() const { return m_recorded; }
  std::vector<CFxRecordedMessage> TakeRecorded();
  // Also hand every message to a listener (the command-line host prints).
  void SetListener(std::function<void(const CFxRecordedMessage&)> listener) { m_listener = std::move(listener); }

private:
  std::vector<CFxRecordedMessage> m_recorded;
  std::function<void(const CFxRecordedMessage&)> m_listener;
  std::vector<CFxString> m_plotStyleTables{QStringLiteral("acad.ctb"), QStringLiteral("monochrome.ctb"),
                                           QStringLiteral("grayscale.ctb")};
};

CFxSystemServices* GetFxSystemServices();
