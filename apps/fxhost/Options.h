// The host's command line.
#pragma once

#include <QString>
#include <QStringList>

struct FxOptions {
  enum Command { kShow, kList, kSet, kClasses, kNothingSelected, kArea, kAction };
  Command command = kShow;
  bool json = false;
  bool help = false;
  int limit = 0;     // list: lines per listing, 0 for all
  int vertex = 0;    // context of per-vertex rows
  QString category;  // set: the row's category
  QString handle;    // set, show: the object (a handle or a name)
  QString property;  // set, action: the row's name
  // set: which of the object's rows of that name (rows of attributes that
  // share a tag), counted from 1.
  int occurrence = 1;
  QString value;     // set: the text to put in
  QStringList objects;  // area, action: the selection (handles or names)
  bool hasUcs = false;
  double ucsDegrees = 0;
  // The document's state: on the sheet "Sheet1" (its overall viewport
  // active), or inside its viewport of that number (0: neither).
  bool onSheet = false;
  int insideViewport = 0;
  QString language;    // .qm file
  QString drawing;     // a DXF file instead of the sample
  // --save: the drawing file patched with the edits, written here; --in-place:
  // over the drawing itself, the file as read kept as FILE.bak.
  QString saveTo;
  bool inPlace = false;
  QString modulePath;  // empty: next to the executable
  QStringList select;  // --select: handles, names, "all" or class names
  int linearUnits = 0;     // LUNITS 1-5; 0: the drawing's
  int angularUnits = -1;   // AUNITS 0-4; -1: the drawing's
  int precision = -1;      // LUPREC 0-8; -1: the drawing's
  bool listInUcs = false;  // the listing printed in the UCS
  // --progress: reading and showing said on stderr as they go (also when
  // stderr is a terminal and the drawing file is large).
  bool progress = false;
  // --cells: the cells selected on the table shown or edited, rows and
  // columns counted from 0: top row, left column, bottom row, right column.
  bool hasCells = false;
  long cells[4] = {0, 0, 0, 0};
};

// Parses the arguments after the program name; false with `error` set on a
// usage error.
bool FxParseOptions(const QStringList& args, FxOptions* options, QString* error);
QString FxUsage();
