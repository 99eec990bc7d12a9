// A JSON document written as it is made, laid out as QJsonDocument's
// indented form lays it out (four blanks a level, numbers and escapes as
// Qt writes them), so that a report streamed object by object reads the
// same as one built whole. Members come out in the order they are given:
// callers give them in QJsonObject's order, sorted by key.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class FxJsonWriter {
 public:
  // Appends to `out`; the caller takes what is written from it when it likes.
  explicit FxJsonWriter(std::string* out) : m_out(out) {}

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }
  // The key of the next member; `name` is plain ASCII.
  FxJsonWriter& key(std::string_view name);

  void string(const QString& text);
  void number(double value);
  void boolean(bool value);
  void null();
  // A small tree written whole.
  void value(const QJsonValue& value);

  // The text of a string or a number alone, as they appear in a document.
  static void appendString(std::string* out, const QString& text);
  static void appendNumber(std::string* out, double value);

 private:
  void item();  // the separator and indentation before a value
  void open(char bracket);
  void close(char bracket);

  std::string* m_out;
  std::vector<int> m_items;  // per open object or array: its values so far
  bool m_afterKey = false;
};

// The text as UTF-8, as QString::toUtf8 gives it, appended to `out`.
void FxAppendUtf8(std::string* out, const QString& text);

// What `write` writes with a writer, read back as a tree.
template <class Write>
QJsonValue FxJsonTree(Write write) {
  std::string text;
  FxJsonWriter json(&text);
  json.beginArray();
  write(json);
  json.endArray();
  return QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), int(text.size()))).array().at(0);
}
