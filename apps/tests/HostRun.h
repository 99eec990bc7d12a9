// Runs the built fxhost (FXHOST_PATH) as a user or a tool would: its exit
// code, its output and its JSON.
#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace fxtest {

struct HostRun {
  int exitCode = -1;
  QByteArray out, err;

  QJsonObject json() const {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << out.toStdString();
    return doc.object();
  }
};

// workingDir: where fxhost runs (empty: here); paths in args are relative to it.
inline HostRun fxhost(const QStringList& args, const QString& workingDir = QString()) {
  QProcess process;
  if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
  process.start(QStringLiteral(FXHOST_PATH), args);
  HostRun run;
  if (!process.waitForFinished(120000)) {
    ADD_FAILURE() << "fxhost did not finish: " << args.join(' ').toStdString();
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return run;
}

}  // namespace fxtest
