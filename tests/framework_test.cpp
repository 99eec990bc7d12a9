// The row vocabulary on its own, without a provider: checks as data, tables
// from pieces, points whose rows cannot mix up their axes, choices over
// enumerations, the annotative group and row lookups that report a miss.
#include "framework/FxAnnotative.h"
#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/FxVertexList.h"

#include "DbClasses.h"
#include "FxDatabase.h"
#include "FxSystemServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace fx;

class FrameworkTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = CFxDatabasePtr(new CFxDatabase, kOdRxObjAttach);
    doc = std::make_unique<CFxDocument>(db.get());
    SetActiveDocument(doc.get());
    GetFxSystemServices()->TakeRecorded();
  }
  void TearDown() override {
    SetActiveDocument(nullptr);
    doc.reset();
    db = nullptr;
  }

  template <class T>
  OdSmartPtr<T> Add(OdSmartPtr<T> entity) {
    entity->setDatabaseDefaults(db.get());
    OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
    OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(entity.get());
    return entity;
  }

  static std::vector<CFxRecordedMessage> Messages() { return GetFxSystemServices()->TakeRecorded(); }

  CFxDatabasePtr db;
  std::unique_ptr<CFxDocument> doc;
};

// Rows that lookups did not find, as the missing-row hook hears of them
// ("category/name"), and whatever the framework logged meanwhile.
class MissingRowCatcher {
public:
  MissingRowCatcher() {
    s_caught.clear();
    s_logged.clear();
    SetMissingRowHook(&Catch);
    s_previous = qInstallMessageHandler(&Log);
  }
  ~MissingRowCatcher() {
    SetMissingRowHook(nullptr);
    qInstallMessageHandler(s_previous);
  }
  static const QStringList& Caught() { return s_caught; }
  static const QStringList& Logged() { return s_logged; }

private:
  static void Catch(const char* category, const char* name) {
    s_caught.append(QString::fromUtf8(category) + QLatin1Char('/') + QString::fromUtf8(name));
  }
  static void Log(QtMsgType, const QMessageLogContext&, const QString& text) { s_logged.append(text); }
  static inline QtMessageHandler s_previous = nullptr;
  static inline QStringList s_caught;
  static inline QStringList s_logged;
};

constexpr Check kSilentPositive = {&IsPositive, nullptr};

TEST_F(FrameworkTest, ChecksRefuseBeforeWritingAndSpeakOnlyWithAMessage) {
  OdDbCirclePtr circle = Add(OdDbCirclePtr(new OdDbCircle, kOdRxObjAttach));
  circle->setRadius(2.0);
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    FxSetMethod set;
    CFxVariant value;
    long result;
    double radius;
    const char* message;  // null: refused or applied without a word
  };
  using C = OdDbCircle;
  const FxSetMethod any = &FieldSet<codec::Number<>, C, &C::radius, &C::setRadius>;
  const FxSetMethod positive = &FieldSet<codec::Number<kSilentPositive>, C, &C::radius, &C::setRadius>;
  const FxSetMethod ranged = &FieldSet<codec::Number<kQuarterToFour>, C, &C::radius, &C::setRadius>;
  const Case cases[] = {
      {any, CFxVariant(3.0, true), kFxSetApplied, 3.0, nullptr},
      {any, CFxVariant(std::nan(""), true), kFxSetRefused, 3.0, nullptr},
      {any, CFxVariant(inf, true), kFxSetRefused, 3.0, nullptr},
      {any, CFxVariant(3L), kFxSetRefused, 3.0, nullptr},
      {positive, CFxVariant(0.0, true), kFxSetRefused, 3.0, nullptr},
      {positive, CFxVariant(-inf, true), kFxSetRefused, 3.0, nullptr},
      {positive, CFxVariant(0.5, true), kFxSetApplied, 0.5, nullptr},
      {ranged, CFxVariant(4.5, true), kFxSetRefused, 0.5, "Invalid input"},
      {ranged, CFxVariant(0.2, true), kFxSetRefused, 0.5, "Invalid input"},
      // A Double that is no number is refused before any check speaks.
      {ranged, CFxVariant(std::nan(""), true), kFxSetRefused, 0.5, nullptr},
      {ranged, CFxVariant(4.0, true), kFxSetApplied, 4.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value "
                                    << (c.value.GetType() == CFxVariant::kDouble ? c.value.GetDouble() : 0));
    EXPECT_EQ(c.set(circle.get(), nullptr, c.value, CFxVariant()), c.result);
    EXPECT_EQ(circle->radius(), c.radius);
    const std::vector<CFxRecordedMessage> shown = Messages();
    if (c.message) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, QLatin1String(c.message));
      EXPECT_EQ(shown[0].title, QLatin1String("Error"));
    } else {
      EXPECT_TRUE(shown.empty());
    }
  }
}

// A number worked out from what was typed (a distance over a height of 0)
// meets the same check, message and all.
TEST_F(FrameworkTest, WorkedOutNumbersMeetTheCheck) {
  bool applied = false;
  EXPECT_EQ(Checked(kQuarterToFour, 1.0 / 0.0, [&](double) { applied = true; return kFxSetApplied; }), kFxSetRefused);
  EXPECT_FALSE(applied);
  EXPECT_EQ(Messages().size(), 1u);
  // An infinity is positive, and no check needs to say that NaN is no number.
  EXPECT_EQ(Checked(kSilentPositive, 1.0 / 0.0, [&](double) { applied = true; return kFxSetApplied; }), kFxSetRefused);
  EXPECT_EQ(Checked(kAnyNumber, std::nan(""), [&](double) { applied = true; return kFxSetApplied; }), kFxSetRefused);
  EXPECT_FALSE(applied);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Checked(kAnyNumber, 2.0, [&](double v) { applied = v == 2.0; return kFxSetApplied; }), kFxSetApplied);
  EXPECT_TRUE(applied);
}

// Each row of a point shows its own axis, under its own name and icon, in
// the current UCS.
TEST_F(FrameworkTest, PointRowsKeepNameIconAndAxisTogether) {
  using L = OdDbLine;
  const Rows rows = fx::Table({
      ThicknessRow<L>(),
      Section(kGeometry,
              {
                  UcsPoint<L, &L::startPoint, &L::setStartPoint>(row::kStart),
                  UcsPoint<L, &L::endPoint>(row::kEnd),
              }),
  });
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_STREQ(rows[0].name, row::kThickness);
  OdDbLinePtr line = Add(OdDbLinePtr(new OdDbLine, kOdRxObjAttach));
  line->setStartPoint(OdGePoint3d(1, 2, 3));
  line->setEndPoint(OdGePoint3d(4, 5, 6));
  // The UCS moved by (10, 20, 30): every coordinate shows less by its own offset.
  db->setUCS(OdGePoint3d(10, 20, 30), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  const double shown[6] = {1 - 10, 2 - 20, 3 - 30, 4 - 10, 5 - 20, 6 - 30};
  for (int i = 0; i < 6; ++i) {
    const Row& r = rows[size_t(1 + i)];
    const Axes& axes = i < 3 ? row::kStart : row::kEnd;
    EXPECT_STREQ(r.name, axes[i % 3].name);
    EXPECT_STREQ(r.icon, axes[i % 3].icon);
    EXPECT_EQ(r.get(line.get(), nullptr, CFxVariant()).GetDouble(), shown[i]) << r.name;
    // Coordinates with their types; the end rows, without a mutator, are
    // read-only.
    EXPECT_STREQ(r.category, kGeometry);
    EXPECT_EQ(r.kind, int(kDouble));
    EXPECT_EQ(r.customType, kCoordinateGuid[i % 3]);
    EXPECT_EQ(r.set == nullptr, i >= 3);
  }
  // Y of the start point written in the UCS lands on Y only.
  EXPECT_EQ(rows[2].set(line.get(), nullptr, CFxVariant(0.0, true), CFxVariant()), kFxSetApplied);
  EXPECT_EQ(line->startPoint(), OdGePoint3d(1, 20, 3));
}

TEST_F(FrameworkTest, PlanarVertexPointsShowXAndYOnly) {
  using S = OdDbSolid;
  const Rows rows = VertexPoint<S, &FourVertices<S>, &S::getPointAt, &S::setPointAt>(row::kVertexAxes, nullptr,
                                                                                     kGeometry, kVertexGuid, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows[1].name, row::kVertexAxes[1].name);
  EXPECT_EQ(rows[1].customType, kVertexGuid[1]);
}

// A choice over an enumeration hands the mutator the enumerator; a tag of
// no choice changes nothing.
TEST_F(FrameworkTest, ChoicesReachEnumerationMutatorsByTag) {
  using M = OdDbMText;
  static const Choice kFlows[] = {{"Horizontal", M::kLtoR}, {"Vertical", M::kTtoB}};
  const Row choice = Choose<M, &M::flowDirection, &M::setFlowDirection, kFlows>("Direction", nullptr);
  OdDbMTextPtr text = Add(OdDbMTextPtr(new OdDbMText, kOdRxObjAttach));
  text->setFlowDirection(M::kLtoR);
  auto chosen = [](long tag) { return CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(tag))); };
  EXPECT_EQ(choice.set(text.get(), nullptr, chosen(M::kTtoB), CFxVariant()), kFxSetApplied);
  EXPECT_EQ(text->flowDirection(), M::kTtoB);
  EXPECT_EQ(choice.set(text.get(), nullptr, chosen(M::kByStyle), CFxVariant()), kFxSetApplied);
  EXPECT_EQ(text->flowDirection(), M::kTtoB);
  EXPECT_EQ(choice.set(text.get(), nullptr, CFxVariant(QStringLiteral("Vertical")), CFxVariant()), kFxSetRefused);
  EXPECT_EQ(choice.get(text.get(), nullptr, CFxVariant()).GetCollection().GetCurrent(), 1);
}

// A row stands in the section of its category: one made for the table
// takes it, one that brings another is a slip, as is a row left without one.
TEST_F(FrameworkTest, SectionsGiveTheirCategoryAndRefuseAnother) {
  using L = OdDbLine;
  const Rows rows = Section(kGeometry, {Number<L, &L::thickness>("Thickness", nullptr)});
  EXPECT_STREQ(rows[0].category, kGeometry);
  EXPECT_THROW(Section(kGeometry, {ThicknessRow<L>()}), std::logic_error);  // General
  EXPECT_THROW(fx::Table({Number<L, &L::thickness>("Thickness", nullptr)}), std::logic_error);
  EXPECT_NO_THROW(fx::Table({Section(kGeneral, {ThicknessRow<L>()})}));
}

// What the codecs take and what the accessors hand over: a count the
// mutator's own integer type cannot hold is refused, never cut down; a
// range carries its message; a getter that reports a failure shows nothing.
namespace {
OdUInt16 g_narrow = 7;
OdUInt16 Narrow(const OdDbLine*) { return g_narrow; }
void SetNarrow(OdDbLine*, OdUInt16 v) { g_narrow = v; }
std::optional<double> Nothing(const OdDbLine*) { return std::nullopt; }
OdResult Failing(const OdDbLine*, double& out) {
  out = 1.0;
  return eInvalidInput;
}
constexpr Range kOneToTen = {1, 10, QT_TRANSLATE_NOOP("errors", "Invalid input")};
}  // namespace

TEST_F(FrameworkTest, CodecsRefuseWhatTheObjectCannotHold) {
  using L = OdDbLine;
  OdDbLinePtr line = Add(OdDbLinePtr(new OdDbLine, kOdRxObjAttach));
  const Row count = Count<L, &Narrow, &SetNarrow>("Count", nullptr);
  EXPECT_EQ(count.set(line.get(), nullptr, CFxVariant(70000L), CFxVariant()), kFxSetRefused);
  EXPECT_EQ(count.set(line.get(), nullptr, CFxVariant(-1L), CFxVariant()), kFxSetRefused);
  EXPECT_EQ(g_narrow, 7);
  EXPECT_EQ(count.set(line.get(), nullptr, CFxVariant(65535L), CFxVariant()), kFxSetApplied);
  EXPECT_EQ(g_narrow, 65535);
  EXPECT_EQ(count.get(line.get(), nullptr, CFxVariant()).GetInt32(), 65535);

  const Row bounded = Field<codec::Bounded<kOneToTen>, L, &Narrow, &SetNarrow>("Bounded", nullptr);
  EXPECT_EQ(bounded.set(line.get(), nullptr, CFxVariant(11L), CFxVariant()), kFxSetRefused);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(bounded.set(line.get(), nullptr, CFxVariant(3.0, true), CFxVariant()), kFxSetRefused);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(g_narrow, 65535);

  const Row nothing = Number<L, &Nothing>("Nothing", nullptr), failing = Number<L, &Failing>("Failing", nullptr);
  EXPECT_EQ(nothing.get(line.get(), nullptr, CFxVariant()).GetType(), CFxVariant::kAuto);
  EXPECT_EQ(failing.get(line.get(), nullptr, CFxVariant()).GetType(), CFxVariant::kAuto);
  // Another kind of object shows nothing and takes nothing.
  OdDbCirclePtr circle = Add(OdDbCirclePtr(new OdDbCircle, kOdRxObjAttach));
  EXPECT_EQ(count.get(circle.get(), nullptr, CFxVariant()).GetType(), CFxVariant::kAuto);
  EXPECT_EQ(count.set(circle.get(), nullptr, CFxVariant(3L), CFxVariant()), kFxSetRefused);
  EXPECT_EQ(g_narrow, 65535);
}

TEST_F(FrameworkTest, AnnotativeGroupShowsItsRestOnlyToAnnotativeObjects) {
  using T = OdDbText;
  const AnnotativeGroup group(AnnotativeRow<T>(kText),
                              {AnnotationScaleRow<T>(kText, "Edit annotation scales"), MatchOrientationRow<T>(kText)});
  ASSERT_EQ(group.For(false).size(), 1u);
  EXPECT_STREQ(group.For(false)[0].name, row::kAnnotative);
  ASSERT_EQ(group.For(true).size(), 3u);
  EXPECT_STREQ(group.For(true)[0].name, row::kAnnotative);
  EXPECT_STREQ(group.For(true)[1].name, row::kAnnotativeScale);
  EXPECT_STREQ(group.For(true)[2].name, row::kMatchOrientation);
}

// Rows a per-object pass changes: a name the container does not hold is a
// fault of the provider and is reported, never passed over in silence.
TEST_F(FrameworkTest, LookupsReportRowsThatAreNotThere) {
  using T = OdDbText;
  static const Rows rows = Section(kText, {
                                              Id<T, &T::textStyle>(row::kTextStyle, nullptr).Declared(kAuto),
                                              Number<T, &T::height, &T::setHeight>(row::kHeight, "Text_Height")
                                                  .Declared(kAuto),
                                          });
  DescriptorList list;
  for (const Row& r : rows) list.append(BuildDescriptor(r, false));
  CKestrelonContainerPtr container(OdRxObjectImpl<CKestrelonContainerImpl>::createObject());
  container->Add(list);

  MissingRowCatcher catcher;
  Retype(container, kText, row::kTextStyle, kObjectId, CFxPropertyType::kTextStyleGUID);
  EXPECT_TRUE(catcher.Caught().isEmpty());
  EXPECT_EQ(FindRow(container, kText, row::kTextStyle)->GetType().GetKind(), int(kObjectId));
  EXPECT_EQ(FindRow(container, kText, RowName{"TextStyl"}), nullptr);
  Retype(container, kGeometry, row::kTextStyle, kObjectId, CFxString());
  ASSERT_EQ(catcher.Caught().size(), 2);
  EXPECT_EQ(catcher.Caught()[0], QLatin1String("Text/TextStyl"));
  EXPECT_EQ(catcher.Caught()[1], QLatin1String("Geometry/TextStyle"));

  // The model title comes and goes with the object, whichever title the
  // shared row carries when the pass begins; whether the row is read-only
  // stays the question its own test asks of each object.
  const ModelTitle height = {row::kHeight, "Text_Height", row::kModelTextHeight, "Text_model_text_height"};
  const FxIsReadOnlyMethod built = container->GetAt(1)->GetIsReadOnlyMethod();
  for (bool annotative : {true, true, false, false, true}) {
    ShowTitleFor(container, kText, height, annotative);
    const CFxPropertyDescription* d = container->GetAt(1);
    EXPECT_EQ(d->GetName(), QLatin1String(annotative ? row::kModelTextHeight : row::kHeight));
    EXPECT_EQ(d->GetIsReadOnlyMethod(), built);
    EXPECT_TRUE(d->GetIcon().contains(QLatin1String(annotative ? "Text_model_text_height" : "Text_Height")));
  }
  EXPECT_EQ(catcher.Caught().size(), 2);
  EXPECT_TRUE(catcher.Logged().isEmpty()) << catcher.Logged().join(QLatin1Char('\n')).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  FxHostInitialize();
  QCoreApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  FxHostUninitialize();
  return result;
}
