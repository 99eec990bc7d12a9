// How fxhost shows values and reads them back from the command line.
#include "SampleDrawing.h"
#include "ValueFormat.h"
#include "ValueParse.h"

#include "FxPropertyDescription.h"
#include "FxUtils.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// Tests for fxhost's value handling. They parse colours, transparencies, lineweights and whole
// property values from text, show values as the palette does and as JSON objects, and check that
// the streamed FxJsonWriter writes exactly what QJsonDocument writes. The Values fixture opens one
// sample drawing for the whole suite, so tests that use s_db read the same layers and linetypes. A
// test can look up a layer in that drawing or build a two-entry Yes/No collection. str turns Qt
// strings into std::string so gtest can compare and print them.
std::string str(const QString& s) { return s.toStdString(); }

// Fixture shared by the tests that need a drawing, such as layer and linetype lookups by name or
// handle.
class Values : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The host is started before the sample drawing is
  // created, and detach() takes the drawing out of its smart pointer so it outlives this function.
  static void SetUpTestSuite() {
    FxHostInitialize();
    s_db = FxCreateSampleDrawing().detach();
  }
  // Undoes SetUpTestSuite in reverse order: the drawing is released while the host is still up,
  // and s_db is cleared so no later use sees a freed drawing.
  static void TearDownTestSuite() {
    s_db->release();
    s_db = nullptr;
    FxHostUninitialize();
  }
  // Opens the drawing's layer table and looks up the layer by name. The tests rely on the sample
  // drawing having a layer called "Walls".
  static OdDbObjectId layer(const wchar_t* name) {
    OdDbObjectPtr table = s_db->getLayerTableId().openObject();
    return OdDbSymbolTable::cast(table.get())->getAt(name);
  }
  // Builds a collection with the elements Yes (tag 1) and No (tag 0). As the tests below expect,
  // current picks an element by position, not by tag: yesNo(1) is shown as "No", and its JSON
  // "current" is 1.
  static CFxVariant yesNo(long current) {
    CFxVariantCollection list(current);
    list.Add(CFxVariantCollectionElement(CFxVariant("Yes"), CFxVariant(1)));
    list.Add(CFxVariantCollectionElement(CFxVariant("No"), CFxVariant(0)));
    return CFxVariant(list);
  }
  static CFxDatabase* s_db;
};
CFxDatabase* Values::s_db = nullptr;

// Colour words are trimmed and case-insensitive. Indexes run from 1 to 255, either bare or as
// "Color N". RGB needs exactly three components, each up to 255, so "0", "256", "10,20" and
// "300,0,0" are all rejected.
TEST(ParseColor, AcceptsWordsIndexesAndRgb) {
  const struct {
    const char* text;
    bool ok;
    OdCmColor color;
  } kCases[] = {
      {"ByLayer", true, OdCmColor(OdCmEntityColor::kByLayer)},
      {" byblock ", true, OdCmColor(OdCmEntityColor::kByBlock)},
      {"1", true, OdCmColor::fromIndex(1)},
      {"255", true, OdCmColor::fromIndex(255)},
      {"Red", true, OdCmColor::fromIndex(1)},
      {"white", true, OdCmColor::fromIndex(7)},
      {"Color 42", true, OdCmColor::fromIndex(42)},
      {"10,200,30", true, OdCmColor::fromRGB(10, 200, 30)},
      {"0, 0, 255", true, OdCmColor::fromRGB(0, 0, 255)},
      {"0", false, {}},
      {"256", false, {}},
      {"-1", false, {}},
      {"10,20", false, {}},
      {"300,0,0", false, {}},
      {"purple", false, {}},
      {"", false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    OdCmColor color;
    // ASSERT stops this case when the result flag is wrong, before a colour that may never have
    // been written is compared.
    ASSERT_EQ(FxParseColor(c.text, &color), c.ok);
    if (c.ok) {
      EXPECT_TRUE(color == c.color) << str(CFxUtils::ColorToDisplayString(color));
    }
  }
}

// Round trip: the display string of each colour, whether ByLayer, ByBlock, an index or RGB, must
// parse back to an equal colour.
TEST(ParseColor, ReadsBackWhatThePaletteShows) {
  const OdCmColor kColors[] = {OdCmColor(OdCmEntityColor::kByLayer),
                               OdCmColor(OdCmEntityColor::kByBlock),
                               OdCmColor::fromIndex(1),
                               OdCmColor::fromIndex(5),
                               OdCmColor::fromIndex(7),
                               OdCmColor::fromIndex(8),
                               OdCmColor::fromIndex(255),
                               OdCmColor::fromRGB(1, 2, 3)};
  for (const OdCmColor& color : kColors) {
    const QString text = CFxUtils::ColorToDisplayString(color);
    SCOPED_TRACE(str(text));
    OdCmColor back;
    ASSERT_TRUE(FxParseColor(text, &back));
    EXPECT_TRUE(back == color);
  }
}

// Percentages are accepted from 0 to 90, with or without a % sign, and fractions are rounded when
// shown ("12.5" shows as "13"). Anything above 90, a negative value or a word other than ByLayer
// or ByBlock is rejected.
TEST(ParseTransparency, TakesByLayerByBlockAndPercentsUpToNinety) {
  const struct {
    const char* text;
    bool ok;
    const char* shown;  // as FxTransparencyText shows the result
  } kCases[] = {
      {"ByLayer", true, "ByLayer"},
      {"BYBLOCK", true, "ByBlock"},
      {"0", true, "0"},
      {"50", true, "50"},
      {"50%", true, "50"},
      {"90", true, "90"},
      {"12.5", true, "13"},
      {"91", false, ""},
      {"-1", false, ""},
      {"half", false, ""},
      {"", false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    OdCmTransparency t;
    ASSERT_EQ(FxParseTransparency(c.text, &t), c.ok);
    if (c.ok) {
      EXPECT_EQ(str(FxTransparencyText(t)), c.shown);
    }
  }
  // Zero percent transparency means fully opaque, so alpha is 255.
  OdCmTransparency opaque;
  ASSERT_TRUE(FxParseTransparency("0", &opaque));
  EXPECT_EQ(opaque.alpha(), 255);
}

// The words map to the sentinels -1, -2 and -3. Millimetres become hundredths, so "2.11mm" gives
// 211. A bare integer is already in hundredths, but a bare decimal such as "0.25" has no unit and
// is rejected.
TEST(ParseLineweight, ReadsWordsMillimetresAndHundredths) {
  const struct {
    const char* text;
    bool ok;
    long weight;
  } kCases[] = {
      {"ByLayer", true, -1}, {"byblock", true, -2}, {"Default", true, -3}, {"0.25 mm", true, 25}, {"2.11mm", true, 211},
      {"25", true, 25},      {"0.00 mm", true, 0},  {"thin", false, 0},    {"mm", false, 0},      {"0.25", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Starts at 99 so that a parse which reports success without writing the weight shows up as a
    // mismatch.
    long weight = 99;
    ASSERT_EQ(FxParseLineweight(c.text, &weight), c.ok);
    if (c.ok) {
      EXPECT_EQ(weight, c.weight);
    }
  }
}

// The range -3 to 211 covers the three sentinels and the largest weight. isValidLineWeight keeps
// only the standard weights, and each one must read back from its own display text.
TEST(ParseLineweight, ReadsBackEveryLineweightAsShown) {
  for (int w = -3; w <= 211; ++w) {
    if (!OdDb::isValidLineWeight(w)) continue;
    const QString text = FxLineweightText(w);
    SCOPED_TRACE(str(text));
    long back = 0;
    ASSERT_TRUE(FxParseLineweight(text, &back));
    EXPECT_EQ(back, w);
  }
}

// The row's kind, its optional custom type and the current value together decide what the text
// becomes. A current double made with true shows four decimals ("2.5000"), while one made with
// false shows "2". With kind kAuto the current value picks the type: a double current gives a
// double, and an empty one gives a string. "1'-6\"" is 12 + 6 = 18. For orientations, "100g" in
// grads and pi radians ("r") both become degrees (90 and 180). Layer names match in any case but
// show as stored. A linetype name is not accepted as a layer, and a layer name is not accepted as
// a text style. A transparency custom type turns a string row into a transparency.
TEST_F(Values, ParseValueBuildsTheKindTheRowEdits) {
  using T = CFxPropertyType;
  const struct {
    const char* text;
    int kind;
    const QString* customType;
    CFxVariant current;
    CFxVariant::Type expectedKind;  // kAuto: rejected
    const char* shown;              // the parsed value as the palette would show it
  } kCases[] = {
      {"2.5", CFxVariant::kDouble, nullptr, CFxVariant(1.0, true), CFxVariant::kDouble, "2.5000"},
      {"-2.5", CFxVariant::kDouble, nullptr, CFxVariant(1.0, true), CFxVariant::kDouble, "-2.5000"},
      {"1'-6\"", CFxVariant::kDouble, nullptr, CFxVariant(1.0, true), CFxVariant::kDouble, "18.0000"},
      {"2", CFxVariant::kDouble, nullptr, CFxVariant(1.0, false), CFxVariant::kDouble, "2"},
      {"abc", CFxVariant::kDouble, nullptr, CFxVariant(1.0, true), CFxVariant::kAuto, ""},
      {"90", CFxVariant::kDouble, &T::kAngleGUID, CFxVariant(), CFxVariant::kDouble, "90"},
      {"100g", CFxVariant::kDouble, &T::kOrientGUID, CFxVariant(), CFxVariant::kDouble, "90"},
      {"3.14159265358979r", CFxVariant::kDouble, &T::kOrientGUID, CFxVariant(), CFxVariant::kDouble, "180"},
      {"north", CFxVariant::kDouble, &T::kAngleGUID, CFxVariant(), CFxVariant::kAuto, ""},
      {"7", CFxVariant::kInt32, nullptr, CFxVariant(), CFxVariant::kInt32, "7"},
      {"7.5", CFxVariant::kInt32, nullptr, CFxVariant(), CFxVariant::kAuto, ""},
      {"ByBlock", CFxVariant::kInt32, &T::kLineweightGUID, CFxVariant(), CFxVariant::kInt32, "ByBlock"},
      {"some text", CFxVariant::kString, nullptr, CFxVariant(), CFxVariant::kString, "some text"},
      {"3", CFxVariant::kAuto, nullptr, CFxVariant(1.0, true), CFxVariant::kDouble, "3.0000"},
      {"3", CFxVariant::kAuto, nullptr, CFxVariant(), CFxVariant::kString, "3"},
      {"Blue", CFxVariant::kColor, nullptr, CFxVariant(), CFxVariant::kColor, "Blue"},
      {"30", CFxVariant::kString, &T::kTransparencyGUID, CFxVariant(), CFxVariant::kTransparency, "30"},
      {"Walls", CFxVariant::kObjectId, &T::kLayerGUID, CFxVariant(), CFxVariant::kObjectId, "Walls"},
      {"walls", CFxVariant::kObjectId, &T::kLayerGUID, CFxVariant(), CFxVariant::kObjectId, "Walls"},
      {"DASHED", CFxVariant::kObjectId, &T::kLinetypeGUID, CFxVariant(), CFxVariant::kObjectId, "DASHED"},
      {"DASHED", CFxVariant::kObjectId, &T::kLayerGUID, CFxVariant(), CFxVariant::kAuto, ""},
      {"Walls", CFxVariant::kObjectId, &T::kTextStyleGUID, CFxVariant(), CFxVariant::kAuto, ""},
      {"No", CFxVariant::kCollection, nullptr, yesNo(0), CFxVariant::kCollectionElement, "No"},
      {"1", CFxVariant::kAuto, nullptr, yesNo(1), CFxVariant::kCollectionElement, "Yes"},
      {"maybe", CFxVariant::kCollection, nullptr, yesNo(0), CFxVariant::kAuto, ""},
      {"1,2,3", CFxVariant::kPoint3d, nullptr, CFxVariant(), CFxVariant::kPoint3d, "1.0000, 2.0000, 3.0000"},
      {"1,2", CFxVariant::kPoint3d, nullptr, CFxVariant(), CFxVariant::kAuto, ""},
  };
  for (const auto& c : kCases) {
    // A null customType pointer stands for no custom type, passed on as an empty QString.
    const QString customType = c.customType ? *c.customType : QString();
    SCOPED_TRACE(std::string(c.text) + " as kind " + std::to_string(c.kind) + " " + str(FxCustomTypeName(customType)));
    const FxParsedValue parsed = FxParseValue(c.text, c.kind, customType, c.current, s_db);
    // For rejected input only the failure is checked; value and error are not compared.
    if (c.expectedKind == CFxVariant::kAuto) {
      EXPECT_FALSE(parsed.ok());
      continue;
    }
    // On an unexpected failure the parser's error text is printed.
    ASSERT_TRUE(parsed.ok()) << str(parsed.error);
    EXPECT_EQ(parsed.value.GetType(), c.expectedKind);
    EXPECT_EQ(str(FxValueText(parsed.value, customType, s_db)), c.shown);
  }
}

// A leading '#' followed by a hex handle names an object directly. "#FFFFFF" is expected to name
// no object in the sample drawing, and "#xyz" is not hex.
TEST_F(Values, ObjectsAreFoundByHandle) {
  const OdDbObjectId walls = layer(L"Walls");
  // Builds "#" followed by the handle's hex text.
  const QString text = QLatin1Char('#') + QString::fromStdWString(walls.getHandle().ascii().str());
  const FxParsedValue parsed = FxParseValue(text, CFxVariant::kObjectId, QString(), CFxVariant(), s_db);
  ASSERT_TRUE(parsed.ok()) << str(parsed.error);
  EXPECT_TRUE(parsed.value.GetId() == walls);
  EXPECT_FALSE(FxParseValue("#FFFFFF", CFxVariant::kObjectId, QString(), CFxVariant(), s_db).ok());
  EXPECT_FALSE(FxParseValue("#xyz", CFxVariant::kObjectId, QString(), CFxVariant(), s_db).ok());
}

// Checks both outputs for each kind. Plain numbers, strings and empty values become JSON numbers,
// strings and null, and everything else becomes an object tagged with "kind". A lineweight shows
// as "0.25 mm" but is still a JSON number, and a null object id shows as empty text.
TEST_F(Values, TextShowsEachKindAsThePaletteDoes) {
  using T = CFxPropertyType;
  CFxVariantCollectionElement no(CFxVariant("No"), CFxVariant(0));
  const struct {
    CFxVariant value;
    const QString* customType;
    const char* text;
    const char* jsonKind;  // "kind" of the JSON object, or the JSON type for plain values
  } kCases[] = {
      {CFxVariant(), nullptr, "", "null"},
      {CFxVariant(2.5, true), nullptr, "2.5000", "number"},
      {CFxVariant(2.0, false), nullptr, "2", "number"},
      {CFxVariant(OdaPI / 2, true), &T::kOrientGUID, "90", "number"},
      {CFxVariant(OdaPI, true), &T::kAngleGUID, "180", "number"},
      {CFxVariant(25), &T::kLineweightGUID, "0.25 mm", "number"},
      {CFxVariant(-3), &T::kLineweightGUID, "Default", "number"},
      {CFxVariant(25), nullptr, "25", "number"},
      {CFxVariant("text"), nullptr, "text", "string"},
      {CFxVariant(OdCmColor::fromIndex(1)), nullptr, "Red", "color"},
      {CFxVariant(OdCmColor::fromRGB(1, 2, 3)), nullptr, "1,2,3", "color"},
      {CFxVariant(OdCmTransparency::fromPercent(50)), nullptr, "50", "transparency"},
      {CFxVariant(OdCmTransparency(OdCmTransparency::kByBlock)), nullptr, "ByBlock", "transparency"},
      {CFxVariant(layer(L"Walls")), &T::kLayerGUID, "Walls", "objectId"},
      {CFxVariant(OdDbObjectId()), &T::kLayerGUID, "", "objectId"},
      {yesNo(1), nullptr, "No", "collection"},
      {CFxVariant(no), nullptr, "No", "collectionElement"},
      {CFxVariant(OdGePoint3d(1, 2, 3)), nullptr, "1.0000, 2.0000, 3.0000", "point3d"},
      {CFxVariant(OdGePoint2d(1, 2)), nullptr, "1.0000, 2.0000", "point2d"},
  };
  for (const auto& c : kCases) {
    const QString customType = c.customType ? *c.customType : QString();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(str(FxValueText(c.value, customType, s_db)), c.text);
    const QJsonValue json = FxValueJson(c.value, customType, s_db);
    // Sorts the JSON into the same labels as the jsonKind column, reading the "kind" member for
    // objects.
    const std::string kind = json.isNull()     ? "null"
                             : json.isDouble() ? "number"
                             : json.isString() ? "string"
                                               : str(json.toObject().value("kind").toString());
    EXPECT_EQ(kind, c.jsonKind);
  }
}

// An index colour carries its method and index but no rgb. A transparency carries its alpha and
// the same text the palette shows. An object id carries the handle in the form getHandle().ascii()
// gives. A collection carries its current position and the tag of each element.
TEST_F(Values, JsonCarriesTheDetailsOfEachKind) {
  const QJsonObject aci = FxValueJson(CFxVariant(OdCmColor::fromIndex(42)), QString(), s_db).toObject();
  EXPECT_EQ(str(aci.value("method").toString()), "ACI");
  EXPECT_EQ(aci.value("index").toInt(), 42);
  EXPECT_FALSE(aci.contains("rgb"));

  const QJsonObject transparency =
      FxValueJson(CFxVariant(OdCmTransparency::fromPercent(50)), QString(), s_db).toObject();
  EXPECT_EQ(transparency.value("alpha").toInt(), 128);
  EXPECT_EQ(str(transparency.value("text").toString()), "50");

  const OdDbObjectId walls = layer(L"Walls");
  const QJsonObject id = FxValueJson(CFxVariant(walls), QString(), s_db).toObject();
  EXPECT_EQ(str(id.value("handle").toString()), str(QString::fromStdWString(walls.getHandle().ascii().str())));

  const QJsonObject list = FxValueJson(yesNo(1), QString(), s_db).toObject();
  EXPECT_EQ(list.value("current").toInt(), 1);
  EXPECT_EQ(list.value("elements").toArray().size(), 2);
  EXPECT_EQ(list.value("elements").toArray()[1].toObject().value("tag").toInt(), 0);
}

// The streamed JSON reads as Qt's own: what QJsonDocument writes for a
// tree, the writer writes for it too, byte for byte; and what the writer
// writes for every kind of value is what Qt writes once it reads it back
// (its members in Qt's order, numbers and escapes as Qt writes them).
std::string written(const QJsonValue& value) {
  // Streams the value through FxJsonWriter into a string.
  std::string out;
  FxJsonWriter(&out).value(value);
  return out;
}

// QJsonDocument holds only an array or an object, so anything that is not an array goes through
// toObject(). Only arrays and objects are compared this way. toJson() here uses Qt's default
// indented layout.
std::string qtWritten(const QJsonValue& value) {
  return (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject())).toJson().toStdString();
}

// The tricky string mixes control characters, quotes, a backslash, non-ASCII text, a surrogate
// pair and two lone surrogates, so every escape path is compared with Qt. Keys such as "z" come
// after shorter ones, which tests that members are written in Qt's key order.
TEST(JsonWriter, WritesTreesAsQJsonDocumentDoes) {
  const QString tricky = QString::fromUtf16(u"a\u0001\u001f \"quoted\" back\\slash\b\f\n\r\t \u00e9\u20ac\U0001F600 ") +
                         QChar(0xD800) + QStringLiteral("lone") + QChar(0xDC00);
  const QJsonObject tree{
      {"empty array", QJsonArray{}},
      {"empty object", QJsonObject{}},
      {"nested", QJsonArray{QJsonObject{}, QJsonArray{}, QJsonArray{QJsonArray{1, 2}, QJsonObject{{"b", true}}}}},
      {"strings", QJsonArray{QString(), QStringLiteral(""), tricky}},
      {"literals", QJsonArray{true, false, QJsonValue()}},
      {"z", QJsonObject{{"y", 1}, {"x", QJsonObject{{"w", QJsonArray{QJsonValue()}}}}}},
  };
  EXPECT_EQ(written(tree), qtWritten(tree));
  // Deeper than the writer keeps blanks at hand for.
  QJsonValue deep = QJsonArray{1};
  // Each pass wraps the last value: odd levels in an array together with the level number, even
  // levels in an object with "level" and "n". This gives 80 nested levels of indentation.
  for (int level = 0; level < 80; ++level)
    deep = level % 2 ? QJsonValue(QJsonArray{deep, level}) : QJsonValue(QJsonObject{{"level", deep}, {"n", level}});
  EXPECT_EQ(written(deep), qtWritten(deep));
  // Empty top-level containers are checked too, since they have no members to indent.
  EXPECT_EQ(written(QJsonObject{}), qtWritten(QJsonObject{}));
  EXPECT_EQ(written(QJsonArray{}), qtWritten(QJsonArray{}));
}

// The fixed list holds signed zero, powers of ten near the switch to exponent form, values around
// 2^64 and 2^53, the largest, smallest and subnormal doubles, infinity, NaN and common decimals.
TEST(JsonWriter, WritesNumbersAsQJsonDocumentDoes) {
  QJsonArray numbers;
  for (double d : {0.0, -0.0, 1.0, -1.0, 0.1, 1e-4, 1.5e-5, 123456.7, 1e15, 1e16, 1e19, 1.8446744073709552e19, 1e20, 1e21,
                   9007199254740993.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                   std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 2.52, 25.4, 0.25, 6.283185307179586})
    numbers.append(d);
  // A fixed seed makes every run generate the same numbers. Each pass adds four: raw bit patterns
  // (which can be NaN, infinities or subnormals), scaled decimals over exponents -70 to 69,
  // two-decimal values, and ratios of 64-bit integers. That is 80,000 in all.
  std::mt19937_64 random(29);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    numbers.append(any);
    numbers.append(std::ldexp(double(random() % 1000000) / 1000.0, int(random() % 140) - 70));
    numbers.append(std::round(double(random() % 100000000)) / 100);
    numbers.append(double(std::int64_t(random())) / double(1 + random() % 100000));
  }
  EXPECT_EQ(written(numbers), qtWritten(numbers));
}

// The output of FxWriteValueJson for each kind is wrapped in an array because QJsonDocument needs
// an array or object at the top. It is then parsed by Qt and must equal Qt's own rewrite byte for
// byte.
TEST_F(Values, EveryKindIsWrittenAsQtWritesItsTree) {
  CFxVariantCollectionElement element(CFxVariant("No"), CFxVariant(0));
  const CFxVariant kValues[] = {
      CFxVariant(),
      CFxVariant(2.5, true),
      CFxVariant(QStringLiteral("text \"quoted\"")),
      CFxVariant(long(7)),
      CFxVariant(OdCmColor::fromIndex(42)),
      CFxVariant(OdCmColor::fromRGB(10, 20, 30)),
      CFxVariant(OdCmTransparency::fromPercent(50)),
      CFxVariant(OdCmTransparency(OdCmTransparency::kByBlock)),
      CFxVariant(layer(L"Walls")),
      yesNo(1),
      CFxVariant(element),
      CFxVariant(OdGePoint2d(1, 2)),
      CFxVariant(OdGePoint3d(1, 2.25, -3)),
  };
  for (const CFxVariant& value : kValues) {
    std::string out;
    FxJsonWriter json(&out);
    json.beginArray();
    FxWriteValueJson(json, value, QString(), s_db);
    json.endArray();
    SCOPED_TRACE(out);
    const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(out));
    // If the output is not valid JSON the test stops here, before comparing it with an empty
    // document.
    ASSERT_TRUE(read.isArray());
    EXPECT_EQ(out, read.toJson().toStdString());
  }
}

}  // namespace
