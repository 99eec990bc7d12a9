// Saving a drawing read from a DXF file back to DXF by patching the file:
// the records of objects that changed since reading are written anew from
// the objects (groups the reader does not read carried over in place), the
// records of erased objects are taken out, and every other byte stays.
#pragma once

#include "DbDatabase.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct FxDxfSaveResult {
  // Why nothing was written: the edits the file cannot hold ("2F: Color
  // needs AC1018, the file is AC1015"), or the failure of the write.
  std::vector<std::string> refused;
  std::string error;
  // Objects written anew and taken out, per record kind.
  std::map<std::string, int> changed, erased;
  bool ok() const { return refused.empty() && error.empty(); }
};

class FxDxfSaver {
 public:
  // What the objects of `db`, just read from the file's `bytes` (moved in),
  // hold now: the state that later edits are measured against.
  FxDxfSaver(std::string bytes, OdDbDatabase* db);
  ~FxDxfSaver();
  FxDxfSaver(const FxDxfSaver&) = delete;
  FxDxfSaver& operator=(const FxDxfSaver&) = delete;

  // The file's bytes patched with the edits made since; `out` is untouched
  // unless the result is ok.
  FxDxfSaveResult patch(std::string* out) const;
  // The patched file written to `path` through a temporary file in its
  // folder, flushed to the disk and renamed over it; with `backup`, the
  // file at `path` is first kept under that name. Nothing is written
  // unless the result is ok. Once written, the file is what later edits are
  // measured against and what the next save patches.
  FxDxfSaveResult save(const QString& path, const QString& backup = QString());

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};
