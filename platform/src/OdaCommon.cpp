/*
 * Implements OdString's UTF-8 conversion and case-insensitive comparison, names for result codes,
 * error objects built from those names, and an allocator whose failure can be switched on. OdError
 * stores its description both as wide text and as UTF-8.
 */
#include "OdaCommon.h"
#include "RxObject.h"
#include "testing/OdTestHooks.h"

#include <atomic>
#include <codecvt>
#include <cstdlib>
#include <cwctype>
#include <locale>
#include <new>

namespace {
// The lead byte sets the count of continuation bytes, and reading stops early at any byte that is
// not a continuation, so the input is not validated. C3 A9 gives 0x03 after masking, then (0x03 <<
// 6) | 0x29 = 0xE9.
std::wstring fromUtf8(const char* s) {
  std::wstring out;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    unsigned c = *p++;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask keeps the payload bits of the lead byte: 0x1F for one extra byte, 0x0F for two,
    // 0x07 for three.
    if (extra) c &= (0x3F >> extra);
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i) c = (c << 6) | (*p++ & 0x3F);
    out.push_back(wchar_t(c));
  }
  return out;
}
std::atomic<bool> g_allocFails{false};
}  // namespace

const OdString OdString::kEmpty;

// A null pointer gives an empty string.
OdString::OdString(const char* s) : m_s(s ? fromUtf8(s) : std::wstring()) {}

// Encodes each wchar_t on its own by range, with no pairing of surrogates; 0xE9 becomes C3 A9.
std::string OdString::toUtf8() const {
  std::string out;
  out.reserve(m_s.size());
  for (wchar_t wc : m_s) {
    unsigned c = unsigned(wc);
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

int OdString::iCompare(const OdString& other) const {
  size_t n = std::min(m_s.size(), other.m_s.size());
  for (size_t i = 0; i < n; ++i) {
    // towlower goes by the current C locale; after a shared prefix the shorter string sorts first,
    // so "ab" vs "ABC" gives -1.
    wint_t a = std::towlower(wint_t(m_s[i])), b = std::towlower(wint_t(other.m_s[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  return m_s.size() == other.m_s.size() ? 0 : (m_s.size() < other.m_s.size() ? -1 : 1);
}

const char* odResultName(OdResult code) {
  switch (code) {
    case eOk: return "eOk";
    case eNotImplementedYet: return "eNotImplementedYet";
    case eNotApplicable: return "eNotApplicable";
    case eInvalidInput: return "eInvalidInput";
    case eNotThatKindOfClass: return "eNotThatKindOfClass";
    case eWasOpenForRead: return "eWasOpenForRead";
    case eWasOpenForWrite: return "eWasOpenForWrite";
    case eNotOpenForWrite: return "eNotOpenForWrite";
    case eNullObjectId: return "eNullObjectId";
    case eWasErased: return "eWasErased";
    case eInvalidIndex: return "eInvalidIndex";
    case eKeyNotFound: return "eKeyNotFound";
    case eDegenerateGeometry: return "eDegenerateGeometry";
    case eOutOfRange: return "eOutOfRange";
    case eDuplicateKey: return "eDuplicateKey";
    case eNotRegistered: return "eNotRegistered";
    case eAlreadyRegistered: return "eAlreadyRegistered";
  }
  // Any code not listed falls through to "eUnknown".
  return "eUnknown";
}

// The description defaults to the code's own name.
OdError::OdError(OdResult code) : OdError(code, OdString(odResultName(code))) {}

OdError::OdError(OdResult code, const OdString& description)
    : m_code(code), m_description(description), m_what(description.toUtf8()) {}

OdError_NotThatKindOfClass::OdError_NotThatKindOfClass() : OdError(eNotThatKindOfClass) {}

// A null class shows as "?", as in "Object of class ? is not X".
OdError_NotThatKindOfClass::OdError_NotThatKindOfClass(const OdRxClass* objClass, const OdRxClass* expected)
    : OdError(eNotThatKindOfClass,
              OdString(L"Object of class ") + (objClass ? objClass->name() : OdString(L"?")) +
                  OdString(L" is not ") + (expected ? expected->name() : OdString(L"?"))) {}

void* odrxAlloc(size_t nBytes) {
  // While the flag is set, every request returns null whatever its size; the atomic flag may be
  // flipped from another thread.
  if (g_allocFails) return nullptr;
  return std::malloc(nBytes);
}

void odrxFree(void* p) { std::free(p); }

void odrxSetAllocFailure(bool fail) { g_allocFails = fail; }
