// Block references: plain, dynamic, and a revision cloud.
#include "recipes/Recipes.h"

#include "FxDynBlocks.h"

namespace fxrecipe {

OdDbObjectId doorReference(FxSampleBuilder& b) {
  OdDbBlockReferencePtr door = b.blockReference(L"Door", {0, 30, 0});
  door->setScaleFactors(OdGeScale3d(2, 2, 1));
  door->setRotation(OdaPI / 2);
  return b.append(door.get());
}

// A dynamic block in a changed state: the reference inserts the anonymous
// representation and carries a property of every kind, a visibility with
// its states, a property the palette does not show and one it may not change.
OdDbObjectId dynamicDoorReference(FxSampleBuilder& b) {
  typedef CFxModuleDynBlocks Dyn;
  OdDbBlockReferencePtr door = b.blockReference(L"*U1", {5, 30, 0});
  OdDbObjectId id = b.append(door.get());
  Dyn::DbDynBlockReference_wrapper(door.get())
      .setBlockProperties(door.get(), {
                                          {L"Width", Dyn::kDistance, 1.2, L"Door leaf width"},
                                          {L"Swing", Dyn::kAngle, OdaPI / 2},
                                          {L"Hinge side", Dyn::kFlip, OdInt32(1)},
                                          {L"Visibility", Dyn::kString, OdString(L"Double leaf"), L"", true,
                                           false, {OdString(L"Single leaf"), OdString(L"Double leaf")}},
                                          {L"Panels", Dyn::kInteger, OdInt32(3)},
                                          {L"Handle position", Dyn::kPoint, OdGePoint3d(6.1, 31, 0)},
                                          {L"Glass ratio", Dyn::kReal, 0.25},
                                          {L"Opening", Dyn::kArea, 2.52, L"", true, true},
                                          {L"Origin", Dyn::kPoint, OdGePoint3d(5, 30, 0), L"", false},
                                      });
  return id;
}

// A revision cloud kept as a block reference with its "PE_CLOUD" data.
OdDbObjectId revisionCloud(FxSampleBuilder& b) {
  OdDbBlockReferencePtr cloud = b.blockReference(L"*U2", {10, 30, 0});
  OdDbObjectId id = b.append(cloud.get());
  b.db()->newRegApp(L"PE_CLOUD");
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"PE_CLOUD")));
  data.append(OdResBuf(kDxfXdAsciiString, OdString(L"RECTANGULAR")));
  for (const OdGePoint3d& p : {OdGePoint3d(10, 30, 0), OdGePoint3d(14, 33, 0)})
    data.append(OdResBuf(kDxfXdWorldXCoord, p));
  data.append(OdResBuf(kDxfXdDist, 0.5));
  cloud->setXData(data);
  return id;
}

}  // namespace fxrecipe
