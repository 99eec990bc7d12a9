// Reads a text DXF file into a drawing database (dxflib, GPL-2+: linked by
// the command-line host and its tests only, never by the module).
#pragma once

#include "DbDatabase.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct FxDxfReport {
  // Why the file could not be read; nothing is loaded then.
  std::string error;
  // The reader stopped before the end of the file: what came before is loaded.
  std::string stopped;
  // The objects made from the records of the ENTITIES section, in file
  // order (model and paper space), and the table records made from the file.
  std::vector<OdDbObjectId> entities;
  std::vector<OdDbObjectId> records;
  // Records of ENTITIES that are not shown, per kind ("MLINE"); entities+skipped
  // account for every record of the section.
  std::map<std::string, int> skipped;
  // The same for the entities of block definitions.
  std::map<std::string, int> skippedInBlocks;
  // Parts of shown objects the database cannot hold ("INSERT rows and columns").
  std::map<std::string, int> dropped;
  int entityRecords = 0;  // records of the ENTITIES section (VERTEX and SEQEND are part of theirs)
};

// How far reading has come: `done` of the file's `total` bytes.
using FxDxfProgress = std::function<void(std::size_t done, std::size_t total)>;

// Reads the file into the empty database `db`.
FxDxfReport FxReadDxfFile(const QString& path, OdDbDatabase* db, const FxDxfProgress& progress = nullptr);
// The same from the file's bytes.
FxDxfReport FxReadDxfBytes(std::string_view bytes, OdDbDatabase* db, const FxDxfProgress& progress = nullptr);
