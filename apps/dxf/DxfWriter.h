// The groups of an object as the reader reads them: what a record of the
// file must say for the reader to make this object again. One writer per
// kind, beside the reader's files; the groups every entity carries are
// shared. Subclass markers (100) are written as well, so that a group the
// record lacks finds its place in the right subclass.
#pragma once

#include "DbObject.h"
#include "DbSpline.h"

#include <string>
#include <vector>

// The file's version ($ACADVER) as a number: 1009 for AC1009 (R12), 1032
// for AC1032 (2018).
int FxDxfVersionNumber(std::string_view acadver);

// The code of a guard (FxDxfOut::guard): no group of the file.
constexpr int kFxDxfGuard = -1;

struct FxDxfOutGroup {
  int code;
  std::string value;
  // Bits of an integer group that the object decides; the others stay as
  // the file has them. 0: the whole value.
  int mask = 0;
  // The first version that has the group, and the property it holds.
  int since = 0;
  const char* property = nullptr;
  // Written whenever the record is written anew, changed or not: groups
  // whose meaning hangs on others the drawing does not keep (corners in the
  // plane of a normal it drops).
  bool pinned = false;
  // Why a change of it cannot be written (the record holds data derived
  // from it that the writer does not write): the edit is refused.
  const char* fixedWhy = nullptr;
};

class FxDxfOut {
 public:
  // pre2007: text outside ASCII as \U+XXXX (the file's code page is kept).
  explicit FxDxfOut(bool pre2007) : m_pre2007(pre2007) {}
  void text(int code, const OdString& s);
  void raw(int code, std::string value) { m_groups.push_back({code, std::move(value)}); }
  void real(int code, double v);
  void integer(int code, long long v, int mask = 0);
  void point(int code, const OdGePoint3d& p);
  void point2d(int code, double x, double y);
  void subclass(const char* name) { raw(100, name); }
  // The last group needs the version `since` (it names `property`).
  void since(int version, const char* property);
  // The last `groups` groups are pinned, or fixed (naming `property`).
  void pin(int groups);
  void fixed(const char* property, const char* why, int groups = 1);
  // A value the object holds outside the groups the writer writes: never
  // written, a change of it refused (naming `property`, for `why`).
  void guard(const char* property, const char* why, const std::string& value);
  // A text over several groups: chunks of 250 bytes in `chunkCode`, the
  // rest in `lastCode`.
  void longText(int chunkCode, int lastCode, const OdString& s);
  const std::vector<FxDxfOutGroup>& groups() const { return m_groups; }
  std::string joined() const;  // the groups as one text, for comparing states

 private:
  bool m_pre2007;
  std::vector<FxDxfOutGroup> m_groups;
};

// The record name the object is written as ("LINE"), or "" when no writer
// knows its kind; entities of such kinds still have their common groups
// written (`commonOnly` then set).
std::string FxDxfWriteObject(const OdDbObject* object, FxDxfOut& out, bool* commonOnly);

// A spline's NURBS data as the drawing holds it.
struct FxSplineNurbs {
  explicit FxSplineNurbs(const OdDbSpline* spline);
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray control;
  OdGeDoubleArray knots, weights;
};

// A double as its shortest text that reads back as the same number.
std::string FxDxfReal(double v);
