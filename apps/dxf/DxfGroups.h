// The groups of one record of a DXF file and the reading of their values:
// what every part of the reader shares.
#pragma once

#include "DbClasses.h"
#include "DxfScan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The groups of one record of the file (its group 0 aside), in file order;
// their values are views into the file's bytes, which outlive the reading.
struct FxDxfGroups {
  std::string name;
  std::vector<std::pair<int, std::string_view>> groups;
  int index = -1;          // position among the entity records of its section
  bool inEntities = false; // a record of ENTITIES (else of a block definition)

  const std::string_view* find(int code) const;
  std::string text(int code, const std::string& otherwise = std::string()) const;
  double real(int code, double otherwise = 0.0) const;
  int integer(int code, int otherwise = 0) const;
  OdGePoint3d point(int code, const OdGePoint3d& otherwise = OdGePoint3d()) const;
  OdGeVector3d normal() const;  // 210/220/230, Z when absent or zero
  // The point whose x is the group at `*at`, its y and z the groups of the
  // next two codes (10, 20, 30) right after it, 0 where they are not;
  // `*at` moves to the last group read.
  OdGePoint3d pointFrom(std::size_t* at) const;
};

namespace fxdxf {

const double kDegree = OdaPI / 180.0;

std::string upper(std::string_view s);
// Text of the file: UTF-8 from AutoCAD 2007 on, a single-byte code page
// before; \U+XXXX escapes are the characters they name.
OdString od(std::string_view bytes);
// 0 for what is no finite number.
double toReal(std::string_view s);
// Clamped to the range of int.
int toInt(std::string_view s);
// The angle brought into [0, 2 pi).
double inTurn(double radians);
// Object coordinates of the normal's plane to world coordinates.
OdGePoint3d wcs(const OdGePoint3d& p, const OdGeVector3d& normal);
// 420 (true colour) or 62 (index), by layer when neither.
OdCmColor colorOf(const FxDxfGroups& r);

// A cursor over the groups of a record that reads items in file order.
class GroupCursor {
 public:
  GroupCursor(const FxDxfGroups& r, std::size_t from = 0) : m_r(r), m_at(from) {}
  // Moves to the next group of the code before any group of `stop`; false
  // when there is none.
  bool next(int code, std::string_view* value, int stop = -1) {
    for (std::size_t i = m_at; i < m_r.groups.size(); ++i) {
      if (m_r.groups[i].first == stop) return false;
      if (m_r.groups[i].first == code) {
        *value = m_r.groups[i].second;
        m_at = i + 1;
        return true;
      }
    }
    return false;
  }
  double real(int code, int stop = -1) {
    std::string_view v;
    return next(code, &v, stop) ? toReal(v) : 0.0;
  }
  int integer(int code, int stop = -1) {
    std::string_view v;
    return next(code, &v, stop) ? toInt(v) : 0;
  }
  // The group right here, if it has the code.
  bool peek(int code) const { return m_at < m_r.groups.size() && m_r.groups[m_at].first == code; }
  std::size_t position() const { return m_at; }

 private:
  const FxDxfGroups& m_r;
  std::size_t m_at;
};

}  // namespace fxdxf
