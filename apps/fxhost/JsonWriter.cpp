#include "JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// A comma, a line feed and the blanks of 64 levels: the start of every
// member or element but the first, and (from its blanks) of the first.
constexpr std::size_t kLevels = 64;
struct LineBreaks {
  char text[2 + 4 * kLevels];
  LineBreaks() {
    text[0] = ',';
    text[1] = '\n';
    std::fill(text + 2, std::end(text), ' ');
  }
};

void indentJson(std::string* out, std::size_t levels, bool comma) {
  static const LineBreaks breaks;
  if (levels > kLevels) {
    if (comma) out->append(",\n");
    out->append(4 * levels, ' ');
  } else {
    out->append(breaks.text + (comma ? 0 : 2), 4 * levels + (comma ? 2 : 0));
  }
}

char hexDigit(unsigned v) { return char(v < 10 ? '0' + v : 'a' + v - 10); }

}  // namespace

FxJsonWriter& FxJsonWriter::key(std::string_view name) {
  item();
  // "name": in one piece: most keys are short.
  char quoted[64];
  if (name.size() + 4 > sizeof quoted) {
    m_out->append(1, '"').append(name).append("\": ", 3);
  } else {
    quoted[0] = '"';
    std::memcpy(quoted + 1, name.data(), name.size());
    std::memcpy(quoted + 1 + name.size(), "\": ", 3);
    m_out->append(quoted, name.size() + 4);
  }
  m_afterKey = true;
  return *this;
}

void FxJsonWriter::item() {
  if (m_afterKey) {
    m_afterKey = false;
    return;
  }
  if (m_items.empty()) return;
  indentJson(m_out, m_items.size(), m_items.back()++ > 0);
}

void FxJsonWriter::open(char bracket) {
  item();
  m_out->push_back(bracket);
  m_out->push_back('\n');
  m_items.push_back(0);
}

void FxJsonWriter::close(char bracket) {
  const int items = m_items.back();
  m_items.pop_back();
  if (items > 0) m_out->push_back('\n');
  indentJson(m_out, m_items.size(), false);
  m_out->push_back(bracket);
  if (m_items.empty()) m_out->push_back('\n');
}

void FxJsonWriter::string(const QString& text) {
  item();
  appendString(m_out, text);
}

void FxJsonWriter::number(double value) {
  item();
  appendNumber(m_out, value);
}

void FxJsonWriter::boolean(bool value) {
  item();
  m_out->append(value ? "true" : "false");
}

void FxJsonWriter::null() {
  item();
  m_out->append("null");
}

void FxJsonWriter::value(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return null();
    case QJsonValue::Bool: return boolean(v.toBool());
    case QJsonValue::Double: return number(v.toDouble());
    case QJsonValue::String: return string(v.toString());
    case QJsonValue::Array:
      beginArray();
      for (const QJsonValue& element : v.toArray()) value(element);
      return endArray();
    case QJsonValue::Object: {
      beginObject();
      const QJsonObject o = v.toObject();
      for (auto it = o.begin(); it != o.end(); ++it) {
        item();
        appendString(m_out, it.key());
        m_out->append(": ");
        m_afterKey = true;
        value(it.value());
      }
      return endObject();
    }
  }
}

namespace {
// A text as UTF-8: as a JSON string (quoted, with the escapes Qt writes:
// the short ones, \u00XX for other control characters and \uXXXX for a
// surrogate without its pair), or plain as QString::toUtf8 gives it (such a
// surrogate as '?'). Written into room for the longest it can be (six bytes
// a unit), on the stack for the short texts most are, then appended.
template <bool Json>
void appendUtf8(std::string* out, const QString& text) {
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  const std::size_t n = std::size_t(text.size()), room = 2 + 6 * n;
  char onStack[512];
  std::unique_ptr<char[]> onHeap(room > sizeof onStack ? new char[room] : nullptr);
  char* const begin = onHeap ? onHeap.get() : onStack;
  char* p = begin;
  auto escape = [&p](char16_t u) {
    *p++ = '\\';
    *p++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4) *p++ = hexDigit((u >> shift) & 15);
  };
  if (Json) *p++ = '"';
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = s[i];
    if (u < 0x80 && (!Json || (u >= 0x20 && u != '"' && u != '\\'))) {
      *p++ = char(u);
    } else if (u < 0x80) {
      *p++ = '\\';
      switch (u) {
        case '"': *p++ = '"'; break;
        case '\\': *p++ = '\\'; break;
        case '\b': *p++ = 'b'; break;
        case '\f': *p++ = 'f'; break;
        case '\n': *p++ = 'n'; break;
        case '\r': *p++ = 'r'; break;
        case '\t': *p++ = 't'; break;
        default: --p, escape(u);
      }
    } else if (u < 0x800) {
      *p++ = char(0xC0 | (u >> 6));
      *p++ = char(0x80 | (u & 0x3F));
    } else if (u < 0xD800 || u > 0xDFFF) {
      *p++ = char(0xE0 | (u >> 12));
      *p++ = char(0x80 | ((u >> 6) & 0x3F));
      *p++ = char(0x80 | (u & 0x3F));
    } else if (u < 0xDC00 && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      const char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(s[++i]) - 0xDC00);
      *p++ = char(0xF0 | (c >> 18));
      *p++ = char(0x80 | ((c >> 12) & 0x3F));
      *p++ = char(0x80 | ((c >> 6) & 0x3F));
      *p++ = char(0x80 | (c & 0x3F));
    } else if (Json) {
      escape(u);
    } else {
      *p++ = '?';
    }
  }
  if (Json) *p++ = '"';
  out->append(begin, std::size_t(p - begin));
}
}  // namespace

void FxJsonWriter::appendString(std::string* out, const QString& text) { appendUtf8<true>(out, text); }

void FxAppendUtf8(std::string* out, const QString& text) { appendUtf8<false>(out, text); }

// The shortest digits that read back the same number, in plain decimals from
// 1e-4 up to 2^64 as Qt writes them; Qt's own form outside that range.
void FxJsonWriter::appendNumber(std::string* out, double d) {
  if (!std::isfinite(d)) {
    out->append("null");
    return;
  }
  if (d == 0) {
    out->push_back('0');
    return;
  }
  char buffer[40];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer - 1, d, std::chars_format::scientific);
  *r.ptr = '\0';
  const char* e = std::find(buffer, r.ptr, 'e');
  const int exponent = std::atoi(e + 1);
  if (exponent < -4 || std::abs(d) >= 18446744073709551616.0) {
    out->append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest).constData());
    return;
  }
  const char* p = buffer;
  if (*p == '-') out->push_back(*p++);
  char digits[24];
  int count = 0;
  for (; p < e; ++p)
    if (*p != '.') digits[count++] = *p;
  if (exponent < 0) {
    out->append("0.");
    out->append(std::size_t(-exponent - 1), '0');
    out->append(digits, std::size_t(count));
  } else if (count <= exponent + 1) {
    out->append(digits, std::size_t(count));
    out->append(std::size_t(exponent + 1 - count), '0');
  } else {
    out->append(digits, std::size_t(exponent + 1));
    out->push_back('.');
    out->append(digits + exponent + 1, std::size_t(count - exponent - 1));
  }
}
