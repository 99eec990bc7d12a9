// Basic types of the drawing-database runtime: integers, strings, arrays,
// result codes, errors and the runtime allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

typedef int32_t OdInt32;
typedef uint32_t OdUInt32;
typedef int16_t OdInt16;
typedef uint16_t OdUInt16;
typedef uint8_t OdUInt8;
typedef int8_t OdInt8;
typedef int64_t OdInt64;
typedef uint64_t OdUInt64;

enum OdResult {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eNotThatKindOfClass = 5,
  eWasOpenForRead = 6,
  eWasOpenForWrite = 7,
  eNotOpenForWrite = 8,
  eNullObjectId = 9,
  eWasErased = 10,
  eInvalidIndex = 11,
  eKeyNotFound = 12,
  eDegenerateGeometry = 13,
  eOutOfRange = 14,
  eDuplicateKey = 15,
  eNotRegistered = 255,       // no class record of that name
  eAlreadyRegistered = 313,   // a class record of that name exists
};

// Wide string of the runtime. Stored as std::wstring; converts from narrow
// (UTF-8) and wide literals.
class OdString {
public:
  OdString() = default;
  OdString(const wchar_t* s) : m_s(s ? s : L"") {}
  OdString(const std::wstring& s) : m_s(s) {}
  OdString(const char* s);
  const wchar_t* c_str() const { return m_s.c_str(); }
  operator const wchar_t*() const { return m_s.c_str(); }
  const std::wstring& str() const { return m_s; }
  std::string toUtf8() const;
  int getLength() const { return int(m_s.size()); }
  bool isEmpty() const { return m_s.empty(); }
  int iCompare(const OdString& other) const;  // case-insensitive, ASCII
  bool operator==(const OdString& o) const { return m_s == o.m_s; }
  bool operator!=(const OdString& o) const { return m_s != o.m_s; }
  bool operator<(const OdString& o) const { return m_s < o.m_s; }
  OdString operator+(const OdString& o) const { return OdString(m_s + o.m_s); }
  static const OdString kEmpty;

private:
  std::wstring m_s;
};

// Growable array with the runtime's names over std::vector.
template <class T>
class OdArray {
public:
  typedef T* iterator;
  typedef const T* const_iterator;
  OdArray() = default;
  OdArray(std::initializer_list<T> l) : m_v(l) {}
  unsigned size() const { return unsigned(m_v.size()); }
  unsigned length() const { return size(); }
  bool isEmpty() const { return m_v.empty(); }
  bool empty() const { return m_v.empty(); }
  T& operator[](unsigned i) { return m_v[i]; }
  const T& operator[](unsigned i) const { return m_v[i]; }
  T& at(unsigned i) { return m_v.at(i); }
  const T& at(unsigned i) const { return m_v.at(i); }
  OdArray& append(const T& v) { m_v.push_back(v); return *this; }
  void push_back(const T& v) { m_v.push_back(v); }
  OdArray& insertAt(unsigned i, const T& v) { m_v.insert(m_v.begin() + i, v); return *this; }
  OdArray& removeAt(unsigned i) { m_v.erase(m_v.begin() + i); return *this; }
  void resize(unsigned n) { m_v.resize(n); }
  void resize(unsigned n, const T& v) { m_v.resize(n, v); }
  void reserve(unsigned n) { m_v.reserve(n); }
  void clear() { m_v.clear(); }
  T* asArrayPtr() { return m_v.data(); }
  const T* getPtr() const { return m_v.data(); }
  T* begin() { return m_v.data(); }
  T* end() { return m_v.data() + m_v.size(); }
  const T* begin() const { return m_v.data(); }
  const T* end() const { return m_v.data() + m_v.size(); }
  const T& first() const { return m_v.front(); }
  const T& last() const { return m_v.back(); }
  bool operator==(const OdArray& o) const { return m_v == o.m_v; }

private:
  std::vector<T> m_v;
};

// Error thrown by the runtime; carries a result code.
class OdError : public std::exception {
public:
  explicit OdError(OdResult code);
  OdError(OdResult code, const OdString& description);
  OdResult code() const { return m_code; }
  OdString description() const { return m_description; }
  const char* what() const noexcept override { return m_what.c_str(); }

private:
  OdResult m_code;
  OdString m_description;
  std::string m_what;
};

class OdRxClass;

// Thrown when an object does not open or cast as the expected class.
class OdError_NotThatKindOfClass : public OdError {
public:
  OdError_NotThatKindOfClass();
  OdError_NotThatKindOfClass(const OdRxClass* objClass, const OdRxClass* expected);
};

// Runtime allocator; odrxAlloc returns null when the heap is exhausted.
void* odrxAlloc(size_t nBytes);
void odrxFree(void* p);

const char* odResultName(OdResult code);
