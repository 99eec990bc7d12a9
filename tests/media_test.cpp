// Raster images and wipeouts, OLE frames, PDF and DGN underlays.
#include "support/OwnRows.h"
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <cmath>
#include <limits>

using namespace fxtest;

namespace {

// A quiet NaN, so it can be passed as a value without raising a floating-point signal.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class MediaTest : public DrawingTest {
protected:
  // An image of u by v at the origin; with a definition of 400 by 300
  // pixels of `pixelMM` millimetres when `pixelMM` is positive.
  OdDbRasterImagePtr AddImage(const OdGeVector3d& u, const OdGeVector3d& v, double pixelMM = 0.0,
                              const wchar_t* file = L"C:\\img\\plan.png") {
    OdDbRasterImagePtr image = Add(OdDbRasterImage::createObject());
    EXPECT_EQ(image->setOrientation(OdGePoint3d(), u, v), eOk);
    // With no positive pixel size there is no definition: the image's name and path read empty and
    // its scale reads 1.
    if (pixelMM > 0.0) {
      OdDbRasterImageDefPtr definition = OdDbRasterImageDef::createObject();
      definition->setSourceFileName(file);
      // The natural width is 400 times pixelMM millimetres. At 0.1 mm that is 40 mm.
      definition->setSize(OdGeVector2d(400, 300));
      definition->setResolutionUnits(OdDbRasterImageDef::kMillimeter);
      EXPECT_EQ(definition->setPixelSize(OdGeVector2d(pixelMM, pixelMM)), eOk);
      // The definition is filed in the image dictionary, keyed by its file path.
      image->setImageDefId(odSetNamedObject(db.get(), L"ACAD_IMAGE_DICT", file, definition.get()));
    }
    return image;
  }

  // A frame of `width` by `height` turned by `angle` about its lower-left
  // corner at (10, 20).
  OdDbOle2FramePtr AddFrame(double width, double height, double angle) {
    OdDbOle2FramePtr frame = Add(OdDbOle2Frame::createObject());
    const OdGePoint3d corner(10, 20, 0);
    const OdGeVector3d along(std::cos(angle), std::sin(angle), 0), up(-along.y, along.x, 0);
    frame->setPosition({corner + up * height, corner + along * width + up * height, corner, corner + along * width});
    // The natural size equals the starting size, so both scale percentages start at 100. A width
    // of 6 later reads as 150 % and a height of 1.5 as 50 %.
    EXPECT_EQ(frame->setNaturalSize(width, height), eOk);
    return frame;
  }

  // An underlay of a file item of 100 by 60 (loaded or not) at scale 2.
  template <class Reference, class Definition>
  OdSmartPtr<Reference> AddUnderlay(bool loaded, const wchar_t* dictionary = L"ACAD_PDFDEFINITIONS") {
    // The item name "2" is what "Page Number" shows. Loading gives extents of 100 by 60, so at
    // scale 2 the underlay reads 200 by 120. Without loading there is no size at all.
    OdSmartPtr<Definition> definition = Definition::createObject();
    definition->setSourceFileName(L"C:/projects/details.pdf");
    definition->setItemName(L"2");
    if (loaded) definition->load({0, 0}, {100, 60});
    OdSmartPtr<Reference> underlay = Add(Reference::createObject());
    underlay->setDefinitionId(odSetNamedObject(db.get(), dictionary, L"details-2", definition.get()));
    underlay->setScaleFactors(OdGeScale3d(2.0));
    return underlay;
  }

  // The value of the row in the category (names repeat across categories).
  CFxVariant GetIn(const OdDbObject* object, const char* name, const char* category) {
    // Looked up by category, because the same row name can occur in several categories.
    const CFxPropertyDescription* d = Row(object, name, category);
    EXPECT_NE(d, nullptr) << "no row " << category << "/" << name;
    return d ? d->GetGetMethod()(object, d, CFxVariant()) : CFxVariant();
  }
};

// ---- Raster images and wipeouts -------------------------------------------

TEST_F(MediaTest, ImageAdjustmentsTakeWholePercentagesOnly) {
  OdDbRasterImagePtr image = AddImage({4, 0, 0}, {0, 3, 0});
  struct Case {
    CFxVariant value;
    bool applied;
  };
  // Integers from 0 to 100 are accepted, and values outside that range are refused. A double is
  // refused even when it lies in range, so the value must also be of integer kind.
  const Case cases[] = {{CFxVariant(long(0)), true},     {CFxVariant(long(100)), true},
                        {CFxVariant(long(-1)), false},   {CFxVariant(long(101)), false},
                        {CFxVariant(long(356)), false},  {CFxVariant(long(-200)), false},
                        {CFxVariant(50.0, false), false}};
  for (const char* row : {"Brightness", "Contrast", "Fade"})
    for (const Case& c : cases) {
      // Failures are traced by row and by the value's type code.
      SCOPED_TRACE(std::string(row) + " " + QString::number(c.value.GetType()).toStdString());
      const std::string before = odFieldsSnapshot(*image);
      const long result = Set(image.get(), row, c.value);
      if (c.applied) {
        EXPECT_EQ(result, kFxSetApplied);
        EXPECT_EQ(Get(image.get(), row).GetInt32(), c.value.GetInt32());
      } else {
        EXPECT_EQ(result, kFxSetRefused);
        EXPECT_EQ(odFieldsSnapshot(*image), before);
      }
    }
}

TEST_F(MediaTest, ImageScaleNameAndPathFollowItsDefinition) {
  // 400 pixels of 0.1 mm are 40 mm wide; the image is 80 wide in a millimetre drawing.
  OdDbRasterImagePtr withFile = AddImage({80, 0, 0}, {0, 60, 0}, 0.1);
  EXPECT_DOUBLE_EQ(Double(withFile.get(), "Scale"), 2.0);
  EXPECT_EQ(Get(withFile.get(), "Name").GetString(), QLatin1String("plan"));
  EXPECT_EQ(Get(withFile.get(), "Path").GetString(), QLatin1String("C:\\img\\plan.png"));
  EXPECT_TRUE(IsReadOnly(withFile.get(), "Name"));

  OdDbRasterImagePtr withoutFile = AddImage({80, 0, 0}, {0, 60, 0});
  EXPECT_DOUBLE_EQ(Double(withoutFile.get(), "Scale"), 1.0);
  EXPECT_TRUE(Get(withoutFile.get(), "Name").GetString().isEmpty());
  EXPECT_TRUE(Get(withoutFile.get(), "Path").GetString().isEmpty());

  // In feet the same picture is 40 / 304.8 wide.
  db->setINSUNITS(2);
  EXPECT_NEAR(Double(withFile.get(), "Scale"), 80 / (40 / 304.8), 1e-9);
  // Without a unit of length the natural width is 1.
  db->setINSUNITS(0);
  EXPECT_DOUBLE_EQ(Double(withFile.get(), "Scale"), 80.0);
}

// Without a definition an image has no natural size: its scale reads 1
// whatever its size, so a scale edit could never read back and is refused.
TEST_F(MediaTest, ImageWithoutDefinitionRefusesAScaleItCouldNotShow) {
  // A wipeout and a plain image, both with no definition, must behave the same.
  OdDbWipeoutPtr wipeout = Add(OdDbWipeout::createObject());
  ASSERT_EQ(wipeout->setOrientation(OdGePoint3d(), {12, 0, 0}, {0, 4, 0}), eOk);
  OdDbRasterImagePtr plain = AddImage({12, 0, 0}, {0, 4, 0});
  for (OdDbRasterImage* image : {plain.get(), static_cast<OdDbRasterImage*>(wipeout.get())}) {
    SCOPED_TRACE(image->isA()->name().toUtf8());
    EXPECT_DOUBLE_EQ(Double(image, "Scale"), 1.0);
    const std::string before = odFieldsSnapshot(*image);
    // Even 1.0, the value the scale already reads, is refused.
    for (double scale : {2.0, 1.0, 0.5}) {
      EXPECT_EQ(Set(image, "Scale", CFxVariant(scale, false)), kFxSetRefused) << scale;
      EXPECT_EQ(odFieldsSnapshot(*image), before) << scale;
    }
    // These refusals come without any message.
    EXPECT_TRUE(TakeMessages().empty()) << "refused without a word: the value itself is fine";
    EXPECT_DOUBLE_EQ(Double(image, "Width"), 12.0);
  }
}

TEST_F(MediaTest, WipeoutIsServedByTheImageProviderWithoutFileRows) {
  OdDbWipeoutPtr wipeout = Add(OdDbWipeout::createObject());
  // The wipeout is served by the image provider, but the image's file rows are hidden for it.
  const CFxPropertyPEImpl& provider = *ProviderOf(wipeout.get());
  EXPECT_EQ(CppClassName(typeid(provider)), "CFxRasterImagePE");
  EXPECT_EQ(Row(wipeout.get(), "Name"), nullptr);
  EXPECT_EQ(Row(wipeout.get(), "Path"), nullptr);
  EXPECT_NE(Row(wipeout.get(), "Brightness"), nullptr);
  OdDbRasterImagePtr image = AddImage({4, 0, 0}, {0, 3, 0});
  EXPECT_NE(Row(image.get(), "Name"), nullptr);
}

TEST_F(MediaTest, ImageSizeEditsKeepTheProportionsAndRefuseWhatIsNoSize) {
  OdDbRasterImagePtr image = AddImage({4, 0, 0}, {0, 3, 0});
  // The image starts at 4 by 3. A width of 8 brings the height to 6, and a height of 3 brings the
  // width back to 4.
  EXPECT_EQ(Set(image.get(), "Width", CFxVariant(8.0, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(Double(image.get(), "Height"), 6.0);
  EXPECT_EQ(Set(image.get(), "Height", CFxVariant(3.0, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(Double(image.get(), "Width"), 4.0);
  // A scale keeps the proportions too (a definition in a drawing without unit: natural width 1).
  OdDbRasterImagePtr defined = AddImage({4, 0, 0}, {0, 3, 0}, 0.1);
  db->setINSUNITS(0);
  // With a natural width of 1, a scale of 10 gives a width of 10, and the 4 : 3 shape gives a
  // height of 7.5.
  EXPECT_EQ(Set(defined.get(), "Scale", CFxVariant(10.0, false)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(Double(defined.get(), "Scale"), 10.0);
  EXPECT_DOUBLE_EQ(Double(defined.get(), "Width"), 10.0);
  EXPECT_DOUBLE_EQ(Double(defined.get(), "Height"), 7.5);
  // Clear the messages so far, so each refused case below must produce exactly one.
  TakeMessages();

  struct Case {
    const char* row;
    double value;
    const char* message;
  };
  // Width and height refusals name their row. Scale refusals use a message of their own. NaN and
  // infinity fall into the same two messages.
  const Case cases[] = {
      {"Width", 0.0, "Invalid value for property Width"},
      {"Width", -2.0, "Invalid value for property Width"},
      {"Height", 0.0, "Invalid value for property Height"},
      {"Scale", -1.0, "Invalid argument scaleFactor in ScaleFactor property?"},
      {"Width", kNaN, "Invalid value for property Width"},
      {"Scale", std::numeric_limits<double>::infinity(), "Invalid argument scaleFactor in ScaleFactor property?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    const std::string before = odFieldsSnapshot(*image);
    EXPECT_EQ(Set(image.get(), c.row, CFxVariant(c.value, true)), kFxSetRefused);
    EXPECT_EQ(odFieldsSnapshot(*image), before);
    std::vector<CFxRecordedMessage> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QLatin1String(c.message));
    EXPECT_EQ(messages[0].title, QLatin1String("Error"));
  }
}

TEST_F(MediaTest, DegenerateImagesAreNeverDividedBy) {
  struct Case {
    const char* what;
    OdGeVector3d u, v;
    double pixelMM;
  };
  // A natural width of 0: pixels of no size cannot be set, so no pixels.
  const Case cases[] = {
      {"zero U", {0, 0, 0}, {0, 3, 0}, 0.0},
      {"zero V", {4, 0, 0}, {0, 0, 0}, 0.0},
      {"U along V", {4, 0, 0}, {8, 0, 0}, 0.0},
      {"zero U with a definition", {0, 0, 0}, {0, 3, 0}, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbRasterImagePtr image = AddImage(c.u, c.v, c.pixelMM);
    for (const char* row : {"Width", "Height", "Scale", "Rotation"}) {
      const CFxVariant shown = Get(image.get(), row);
      ASSERT_EQ(shown.GetType(), CFxVariant::kDouble) << row;
      EXPECT_TRUE(std::isfinite(shown.GetDouble())) << row;
      const std::string before = odFieldsSnapshot(*image);
      EXPECT_EQ(Set(image.get(), row, CFxVariant(2.0, true)), kFxSetRefused) << row;
      EXPECT_EQ(odFieldsSnapshot(*image), before) << row;
    }
  }
  // Discard the messages left by the refusals above.
  TakeMessages();

  // A definition without pixels gives a natural width of 0: read as 1, not set.
  OdDbRasterImagePtr image = AddImage({4, 0, 0}, {0, 3, 0}, 0.1);
  OdDbObjectPtr definition = image->imageDefId().openObject(OdDb::kForWrite);
  OdDbRasterImageDef::cast(definition.get())->setSize(OdGeVector2d(0, 0));
  definition = nullptr;
  // With a natural width read as 1 and an image width of 4, the scale reads 4. Setting it is still
  // refused.
  EXPECT_DOUBLE_EQ(Double(image.get(), "Scale"), 4.0);
  EXPECT_EQ(Set(image.get(), "Scale", CFxVariant(2.0, false)), kFxSetRefused);
}

TEST_F(MediaTest, ImageTurnsAboutItsNormalAndMovesInTheUcs) {
  OdDbRasterImagePtr image = AddImage({4, 0, 0}, {0, 3, 0});
  // A quarter turn about the normal takes U (4, 0, 0) to (0, 4, 0) and V (0, 3, 0) to (-3, 0, 0).
  EXPECT_EQ(Set(image.get(), "Rotation", CFxVariant(OdaPI / 2, true)), kFxSetApplied);
  EXPECT_NEAR(Double(image.get(), "Rotation"), OdaPI / 2, 1e-12);
  OdGePoint3d origin;
  OdGeVector3d u, v;
  image->getOrientation(origin, u, v);
  EXPECT_TRUE(u.isEqualTo({0, 4, 0}));
  EXPECT_TRUE(v.isEqualTo({-3, 0, 0}));

  // The UCS is turned 90 degrees with its origin at (5, 0). The image origin (0, 0) reads there as
  // UCS (0, 5). Setting X to 1 gives UCS (1, 5), which is world (5, 0) + 1·(0, 1) + 5·(-1, 0) =
  // (0, 1).
  RotateUcs(90, {5, 0, 0});
  EXPECT_EQ(Set(image.get(), "Position X", CFxVariant(1.0, true)), kFxSetApplied);
  image->getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({0, 1, 0})) << "UCS (1, 5) about the UCS origin (5, 0)";
  EXPECT_TRUE(u.isEqualTo({0, 4, 0})) << "the edges stay";
}

// ---- OLE frames ------------------------------------------------------------

TEST_F(MediaTest, OleFrameShowsAndTakesItsEdgeLengthsWhicheverWayItIsTurned) {
  // 2.5 radians takes the frame past a right angle, and the edge lengths must still come out the
  // same.
  for (double angle : {0.0, OdaPI / 6, OdaPI / 2, 2.5}) {
    SCOPED_TRACE(angle);
    OdDbOle2FramePtr frame = AddFrame(4, 3, angle);
    EXPECT_NEAR(Double(frame.get(), "Width"), 4.0, 1e-12);
    EXPECT_NEAR(Double(frame.get(), "Height"), 3.0, 1e-12);
    EXPECT_EQ(Set(frame.get(), "Width", CFxVariant(6.0, true)), kFxSetApplied);
    EXPECT_EQ(Set(frame.get(), "Height", CFxVariant(1.5, true)), kFxSetApplied);
    EXPECT_NEAR(Double(frame.get(), "Width"), 6.0, 1e-9);
    EXPECT_NEAR(Double(frame.get(), "Height"), 1.5, 1e-9);
    // The percentages are taken against the natural size of 4 by 3.
    EXPECT_NEAR(Double(frame.get(), "Scale width %"), 150.0, 1e-9);
    EXPECT_NEAR(Double(frame.get(), "Scale height %"), 50.0, 1e-9);
    OdRectangle3d corners;
    frame->position(corners);
    EXPECT_TRUE(corners.lowLeft.isEqualTo({10, 20, 0})) << "the lower-left corner stays";
  }
}

TEST_F(MediaTest, OleFrameRefusesSizesAndScalesThatAreNone) {
  OdDbOle2FramePtr frame = AddFrame(4, 3, 0.5);
  const std::string before = odFieldsSnapshot(*frame);
  for (const char* row : {"Width", "Height", "Scale width %", "Scale height %"})
    for (double value : {0.0, -1.0, 1e-12, kNaN, std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(std::string(row) + " " + std::to_string(value));
      EXPECT_EQ(Set(frame.get(), row, CFxVariant(value, true)), kFxSetRefused);
      EXPECT_EQ(odFieldsSnapshot(*frame), before);
    }
  // A scale stored as nearly 0 gives no natural size to work from.
  EXPECT_EQ(frame->setScaleWidth(1e-12), eOk);
  const std::string tiny = odFieldsSnapshot(*frame);
  EXPECT_EQ(Set(frame.get(), "Width", CFxVariant(4.0, true)), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*frame), tiny);
}

TEST_F(MediaTest, OlePrintQualityShowsThreeAsHighAndStoresOnlyItsThreeValues) {
  OdDbOle2FramePtr frame = AddFrame(4, 3, 0);
  // Stored as 3, it reads as "High graphics", but only tags 0, 1 and 2 are offered as choices.
  frame->setOutputQuality(3);
  EXPECT_EQ(CurrentLabel(Get(frame.get(), "Print quality")), QLatin1String("High graphics"));
  EXPECT_EQ(Tags(Get(frame.get(), "Print quality")), (std::vector<long>{0, 1, 2}));
  // Tags out of the offered set are refused, including values that do not fit in a byte, and the
  // stored 3 is kept.
  for (long tag : {3L, -1L, 255L, 256L}) {
    EXPECT_EQ(Set(frame.get(), "Print quality", Choose(tag)), kFxSetRefused) << tag;
    EXPECT_EQ(frame->outputQuality(), 3) << tag;
  }
  EXPECT_EQ(Set(frame.get(), "Print quality", Choose(0)), kFxSetApplied);
  EXPECT_EQ(frame->outputQuality(), OdDbOle2Frame::kMonochrome);
  frame->setType(OdDbOle2Frame::kLink);
  EXPECT_EQ(Get(frame.get(), "Type").GetString(), QLatin1String("Link"));
}

// ---- Underlays ---------------------------------------------------------------

TEST_F(MediaTest, PdfAndDgnUnderlaysShareTheirRowsButTheItem) {
  // Both kinds are expected to list these rows in this order. Only the item row differs ("Page
  // Number" or "Model Name"), and it sits between "Name" and "Path".
  const std::vector<const char*> before = {"Contrast", "Fade", "Monochrome", "Adjusted for background",
                                           "Position X", "Position Y", "Position Z", "Rotation", "Width", "Height",
                                           "Scale", "Name"};
  const std::vector<const char*> after = {"Path", "Show underlay", "Show clipped", "Layer display override"};
  auto rows = [&](const char* item) {
    std::vector<const char*> all = before;
    all.push_back(item);
    all.insert(all.end(), after.begin(), after.end());
    return all;
  };
  auto pdf = AddUnderlay<OdDbPdfReference, OdDbPdfDefinition>(true);
  auto dgn = AddUnderlay<OdDbDgnReference, OdDbDgnDefinition>(true, L"ACAD_DGNDEFINITIONS");
  ExpectGeneralThenOwnRows(pdf.get(), "PDF Underlay", rows("Page Number"));
  ExpectGeneralThenOwnRows(dgn.get(), "DGN Underlay", rows("Model Name"));
  EXPECT_EQ(Get(pdf.get(), "Page Number").GetString(), QLatin1String("2"));
  // "Name" in the Misc category shows the definition's dictionary key, not the file name.
  EXPECT_EQ(GetIn(pdf.get(), "Name", "Misc").GetString(), QLatin1String("details-2"));
  EXPECT_EQ(Get(pdf.get(), "Path").GetString(), QLatin1String("C:/projects/details.pdf"));
}

TEST_F(MediaTest, UnderlayOnADefinitionOfTheOtherKindShowsEmptyFileRows) {
  // A PDF reference pointing at a DGN definition: its file rows read empty, and its width cannot
  // be edited.
  auto pdfOnDgn = AddUnderlay<OdDbPdfReference, OdDbDgnDefinition>(true, L"ACAD_DGNDEFINITIONS");
  for (const char* row : {"Page Number", "Path"}) EXPECT_TRUE(Get(pdfOnDgn.get(), row).GetString().isEmpty()) << row;
  EXPECT_TRUE(GetIn(pdfOnDgn.get(), "Name", "Misc").GetString().isEmpty());
  EXPECT_TRUE(IsReadOnly(pdfOnDgn.get(), "Width"));
}

TEST_F(MediaTest, UnderlayLayerOverrideIsAppliedWhileALayerIsOff) {
  auto pdf = AddUnderlay<OdDbPdfReference, OdDbPdfDefinition>(true);
  EXPECT_EQ(Get(pdf.get(), "Layer display override").GetString(), QLatin1String("None"));
  // Layers that are all on still read "None". Only switching one off turns the value to "Applied".
  pdf->setUnderlayLayers({{L"Walls", OdUnderlayLayer::kOn}, {L"Text", OdUnderlayLayer::kOn}});
  EXPECT_EQ(Get(pdf.get(), "Layer display override").GetString(), QLatin1String("None"));
  EXPECT_EQ(pdf->setUnderlayLayer(1, {L"Text", OdUnderlayLayer::kOff}), eOk);
  EXPECT_EQ(Get(pdf.get(), "Layer display override").GetString(), QLatin1String("Applied"));
  EXPECT_TRUE(IsReadOnly(pdf.get(), "Layer display override"));
}

TEST_F(MediaTest, UnderlaySizeIsTheLoadedItemsAndEmptyWithoutIt) {
  auto loaded = AddUnderlay<OdDbPdfReference, OdDbPdfDefinition>(true);
  EXPECT_DOUBLE_EQ(Double(loaded.get(), "Width"), 200.0);
  EXPECT_DOUBLE_EQ(Double(loaded.get(), "Height"), 120.0);
  EXPECT_FALSE(IsReadOnly(loaded.get(), "Width"));
  // A width of 50 sets the scale to 0.5, so the height follows to 30. A height of 60 then brings
  // the scale back to 1.
  EXPECT_EQ(Set(loaded.get(), "Width", CFxVariant(50.0, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(Double(loaded.get(), "Width"), 50.0);
  EXPECT_DOUBLE_EQ(Double(loaded.get(), "Height"), 30.0);
  EXPECT_EQ(Set(loaded.get(), "Height", CFxVariant(60.0, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(Double(loaded.get(), "Height"), 60.0);
  EXPECT_EQ(Set(loaded.get(), "Scale", CFxVariant(3.0, false)), kFxSetApplied);
  // The scale row sets all three factors to the same value.
  EXPECT_EQ(loaded->scaleFactors(), OdGeScale3d(3.0));

  auto notLoaded = AddUnderlay<OdDbPdfReference, OdDbPdfDefinition>(false);
  for (const char* row : {"Width", "Height"}) {
    // With nothing loaded, the size rows are read-only, read as empty, and refuse edits without
    // changing a field.
    EXPECT_TRUE(IsReadOnly(notLoaded.get(), row)) << row;
    EXPECT_TRUE(Get(notLoaded.get(), row).IsEmpty()) << row;
    const std::string before = odFieldsSnapshot(*notLoaded);
    EXPECT_EQ(Set(notLoaded.get(), row, CFxVariant(5.0, true)), kFxSetRefused) << row;
    EXPECT_EQ(odFieldsSnapshot(*notLoaded), before);
  }
}

TEST_F(MediaTest, UnderlaySizeRefusesValuesItCannotScaleTo) {
  auto pdf = AddUnderlay<OdDbPdfReference, OdDbPdfDefinition>(true);
  TakeMessages();
  struct Case {
    const char* row;
    double value;
    // A null message means the edit is refused without any message being shown.
    const char* message;  // null: refused without a word
  };
  const Case cases[] = {
      {"Width", 0.0, "Invalid value for property Width"},
      {"Height", -3.0, "Invalid value for property Height"},
      {"Scale", 0.0, "Invalid argument scaleFactor in ScaleFactor property?"},
      {"Rotation", kNaN, nullptr},
      {"Position X", std::numeric_limits<double>::infinity(), nullptr},
  };
  for (const Case& c : cases) ExpectSet(pdf.get(), c.row, CFxVariant(c.value, true), kFxSetRefused, c.message);
  // An item of no width cannot be scaled to one.
  OdDbObjectPtr definition = pdf->definitionId().openObject(OdDb::kForWrite);
  // Reloading with both corners at x = 5 leaves the item with no width, so no scale can bring it
  // to a width of 10.
  OdDbUnderlayDefinition::cast(definition.get())->load({5, 0}, {5, 60});
  definition = nullptr;
  const std::string flat = odFieldsSnapshot(*pdf);
  EXPECT_EQ(Set(pdf.get(), "Width", CFxVariant(10.0, true)), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*pdf), flat);
}

}  // namespace

// The module environment is registered before the tests run, so each test finds the module loaded.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
