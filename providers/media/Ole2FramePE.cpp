#include "providers/media/Ole2FramePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxOle2FramePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxOle2FramePE::s_Names;

namespace {
using Ole = OdDbOle2Frame;

OdRectangle3d Corners(const Ole* frame) {
  OdRectangle3d corners;
  frame->position(corners);
  return corners;
}

OdGePoint3d LowerLeft(const Ole* frame) { return Corners(frame).lowLeft; }

// The frame's edge lengths, whichever way it is turned.
double EdgeWidth(const Ole* frame) {
  const OdRectangle3d c = Corners(frame);
  return c.lowLeft.distanceTo(c.lowRight);
}
double EdgeHeight(const Ole* frame) {
  const OdRectangle3d c = Corners(frame);
  return c.lowLeft.distanceTo(c.upLeft);
}

OdResult MoveTo(Ole* frame, const OdGePoint3d& lowerLeft) {
  return frame->transformBy(OdGeMatrix3d::translation(lowerLeft - LowerLeft(frame)));
}

// A scale this close to 0 gives no natural size to work from.
bool IsUsableScale(double percent) { return std::isfinite(percent) && percent > 1e-10; }

// Sets a scale and brings the lower-left corner back to where it was.
long Rescale(Ole* frame, OdResult (Ole::*setScale)(double), double percent) {
  if (!IsUsableScale(percent)) return fx::kRefused;
  const OdGePoint3d corner = LowerLeft(frame);
  const OdRectangle3d before = Corners(frame);
  const OdResult scaled = (frame->*setScale)(percent);
  if (scaled != eOk) return fx::kRefused;
  if (MoveTo(frame, corner) != eOk) {
    frame->setPosition(before);
    return fx::kRefused;
  }
  return fx::kApplied;
}

// The scale that gives the edge the length typed: the edge's natural length
// is its length now against its scale now.
long ResizeEdge(OdDbObject* object, const CFxVariant& value, double (*edge)(const Ole*), double (Ole::*scale)() const,
                OdResult (Ole::*setScale)(double)) {
  auto frame = fx::Writable<Ole>(object);
  if (frame.isNull() || !fx::IsFiniteDouble(value) || !(value.GetDouble() > 0.0)) return fx::kRefused;
  const double current = (frame.get()->*scale)(), length = edge(frame.get());
  if (!IsUsableScale(current) || !(length > 0.0)) return fx::kRefused;
  return Rescale(frame.get(), setScale, value.GetDouble() / (length / current));
}

long SetScale(OdDbObject* object, const CFxVariant& value, OdResult (Ole::*setScale)(double)) {
  auto frame = fx::Writable<Ole>(object);
  if (frame.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  return Rescale(frame.get(), setScale, value.GetDouble());
}

const fx::Choice kQualities[] = {
    {QT_TRANSLATE_NOOP("property_values", "Monochrome"), OdDbOle2Frame::kMonochrome},
    {QT_TRANSLATE_NOOP("property_values", "Low graphics"), OdDbOle2Frame::kLowGraphics},
    {QT_TRANSLATE_NOOP("property_values", "High graphics"), OdDbOle2Frame::kHighGraphics},
};

CFxVariant GetOle2FrameType(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto frame = fx::Readable<Ole>(object);
  if (frame.isNull()) return CFxVariant();
  const char* text = QT_TRANSLATE_NOOP("property_values", "Unknown");
  switch (frame->getType()) {
    case Ole::kEmbedded: text = QT_TRANSLATE_NOOP("property_values", "Embedded"); break;
    case Ole::kLink: text = QT_TRANSLATE_NOOP("property_values", "Link"); break;
    case Ole::kStatic: text = QT_TRANSLATE_NOOP("property_values", "Static"); break;
    default: break;
  }
  return CFxVariant(QCoreApplication::translate("property_values", text));
}

// Quality 3 is the host's other way of asking for high graphics.
CFxVariant GetPrintQuality(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto frame = fx::Readable<Ole>(object);
  if (frame.isNull()) return CFxVariant();
  const long quality = frame->outputQuality() == 3 ? long(Ole::kHighGraphics) : long(frame->outputQuality());
  return fx::ChoiceList(std::begin(kQualities), std::end(kQualities), quality);
}

long SetOle2FrameWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return ResizeEdge(object, value, &EdgeWidth, &Ole::scaleWidth, &Ole::setScaleWidth);
}

long SetOle2FrameHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return ResizeEdge(object, value, &EdgeHeight, &Ole::scaleHeight, &Ole::setScaleHeight);
}

long SetScaleWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetScale(object, value, &Ole::setScaleWidth);
}

long SetScaleHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetScale(object, value, &Ole::setScaleHeight);
}

// Only the three qualities of the list are stored.
long SetPrintQuality(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto frame = fx::Writable<Ole>(object);
  long tag = 0;
  if (frame.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag < Ole::kMonochrome || tag > Ole::kHighGraphics) return fx::kRefused;
  frame->setOutputQuality(OdUInt8(tag));
  return fx::kApplied;
}
}  // namespace

const fx::Rows& CFxOle2FramePE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      UcsPoint<Ole, &LowerLeft, &MoveTo>(kGeometry, row::kPosition),
      {kGeometry, row::kWidth, kAuto, nullptr, "Geometry_Width", &GetDouble<Ole, &EdgeWidth>, &SetOle2FrameWidth},
      {kGeometry, row::kHeight, kAuto, nullptr, "Geometry_Height", &GetDouble<Ole, &EdgeHeight>, &SetOle2FrameHeight},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Scale width %"), kAuto, nullptr, "Geometry_ScaleWidth",
       &GetDouble<Ole, &Ole::scaleWidth, false>, &SetScaleWidth},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Scale height %"), kAuto, nullptr, "Geometry_ScaleHeight",
       &GetDouble<Ole, &Ole::scaleHeight, false>, &SetScaleHeight},
      YesNo<Ole, &Ole::lockAspect, &Ole::setLockAspect>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Lock aspect ratio"),
                                                  "Geometry_LockAspect"),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Type"), kAuto, nullptr, "Misc_Type", &GetOle2FrameType},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Print quality"), kAuto, nullptr, "Misc_PlotQuality",
       &GetPrintQuality, &SetPrintQuality},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Source application"), kAuto, nullptr, "Misc_SourceApplication",
       &GetText<Ole, &Ole::getUserType>},
  });
  return rows;
}
