// Hooks for tests of code built on the database: a view of an object's
// whole state and switches that make the runtime fail on purpose. Module
// code never includes this header.
#pragma once

#include "DbObject.h"

#include <string>
#include <vector>

// Everything the object's dwgOutFields writes, as one string: two objects
// in the same state give the same text. Owners that keep sub-entities
// (polylines, meshes) include theirs.
std::string odFieldsSnapshot(const OdDbObject& object);

// While on, odrxAlloc returns null: for code paths that must survive an
// exhausted heap.
void odrxSetAllocFailure(bool fail);

// After `succeedingOpens` further successful opens, every open fails until
// the switch is turned off again with a negative count. Opens are
// OdDbObjectId::openObject (it returns null, safeOpenObject throws
// eWasOpenForRead) and OdDbObject::upgradeOpen from read to write (it
// answers eWasOpenForRead and the object stays open for read).
void odSetOpenFailure(int succeedingOpens);

// While a log is set, every OdRxClass::addX and delX appends a line to it:
// "add <class> <key>" or "del <class> <key>", in the order they happen.
// Null stops the log.
void odSetExtensionLog(std::vector<std::string>* log);
