// The registration table: one line per database class the module serves,
// in the order their providers are attached, with the provider, the printer
// (void: the class takes its nearest base's) and when the provider is
// attached. The module's instances, the attachment and detachment, and the
// runtime class records of the providers all follow from it.
#pragma once

#include "providers/blocks/BlockReferencePE.h"
#include "providers/blocks/MInsertBlockPE.h"
#include "providers/dimension/2LineAngularDimensionPE.h"
#include "providers/dimension/3PointAngularDimensionPE.h"
#include "providers/dimension/LinearDimensionPE.h"
#include "providers/dimension/ArcDimensionPE.h"
#include "providers/dimension/DiametricDimensionPE.h"
#include "providers/dimension/Dimension1ArrowPE.h"
#include "providers/dimension/Dimension2ArrowPE.h"
#include "providers/dimension/DimensionPE.h"
#include "providers/dimension/DimensionStylePE.h"
#include "providers/dimension/FcfPE.h"
#include "providers/dimension/LeaderPE.h"
#include "providers/dimension/OrdinateDimensionPE.h"
#include "providers/dimension/RadialDimensionLargePE.h"
#include "providers/dimension/RadialDimensionPE.h"
#include "providers/entity/EntityPE.h"
#include "providers/geometry/ArcPE.h"
#include "providers/geometry/BodyPE.h"
#include "providers/geometry/CirclePE.h"
#include "providers/geometry/EllipsePE.h"
#include "providers/geometry/ExtrudedSurfacePE.h"
#include "providers/geometry/FacePE.h"
#include "providers/geometry/HelixPE.h"
#include "providers/geometry/LinePE.h"
#include "providers/geometry/LoftedSurfacePE.h"
#include "providers/geometry/MlinePE.h"
#include "providers/geometry/PlaneSurfacePE.h"
#include "providers/geometry/PointPE.h"
#include "providers/geometry/PolyFaceMeshPE.h"
#include "providers/geometry/PolygonMeshPE.h"
#include "providers/geometry/Polyline2dPE.h"
#include "providers/geometry/Polyline3dPE.h"
#include "providers/geometry/PolylinePE.h"
#include "providers/geometry/ProxyEntityPE.h"
#include "providers/geometry/RayPE.h"
#include "providers/geometry/RegionPE.h"
#include "providers/geometry/RevolvedSurfacePE.h"
#include "providers/geometry/ShapePE.h"
#include "providers/geometry/Solid3dPE.h"
#include "providers/geometry/SolidPE.h"
#include "providers/geometry/SplinePE.h"
#include "providers/geometry/SubDMeshPE.h"
#include "providers/geometry/SurfacePE.h"
#include "providers/geometry/SweptSurfacePE.h"
#include "providers/geometry/TracePE.h"
#include "providers/geometry/VertexPE.h"
#include "providers/geometry/XlinePE.h"
#include "providers/media/DgnReferencePE.h"
#include "providers/media/HatchPE.h"
#include "providers/media/LightPE.h"
#include "providers/media/Ole2FramePE.h"
#include "providers/media/PdfReferencePE.h"
#include "providers/media/RasterImagePE.h"
#include "providers/media/ViewportPE.h"
#include "providers/objects/GroupPE.h"
#include "providers/objects/LayerPE.h"
#include "providers/objects/LineStylePE.h"
#include "providers/objects/RichLineStylePE.h"
#include "providers/objects/TableStylePE.h"
#include "providers/objects/TextStylePE.h"
#include "providers/objects/ViewportTableRecordPE.h"
#include "providers/objects/ViewTableRecordPE.h"
#include "providers/tables/TablePE.h"
#include "providers/text/ArcAlignedTextPE.h"
#include "providers/text/AttributeDefinitionPE.h"
#include "providers/text/AttributePE.h"
#include "providers/text/MTextPE.h"
#include "providers/text/TextPE.h"
#include "info/ArcInfo.h"
#include "info/AttributeDefinitionInfo.h"
#include "info/BlockAttributeInfo.h"
#include "info/BlockReferenceInfo.h"
#include "info/CircleInfo.h"
#include "info/DgnReferenceInfo.h"
#include "info/DimensionInfo.h"
#include "info/EllipseInfo.h"
#include "info/FaceInfo.h"
#include "info/HatchInfo.h"
#include "info/HelixInfo.h"
#include "info/LeaderInfo.h"
#include "info/LineInfo.h"
#include "info/MlineInfo.h"
#include "info/MTextInfo.h"
#include "info/Ole2FrameInfo.h"
#include "info/PdfReferenceInfo.h"
#include "info/PlainInfo.h"
#include "info/PlaneSurfaceInfo.h"
#include "info/PointInfo.h"
#include "info/PolyFaceMeshInfo.h"
#include "info/PolygonMeshInfo.h"
#include "info/Polyline2dInfo.h"
#include "info/Polyline3dInfo.h"
#include "info/PolylineInfo.h"
#include "info/RayInfo.h"
#include "info/RegionInfo.h"
#include "info/ShapeInfo.h"
#include "info/Solid3dInfo.h"
#include "info/SplineInfo.h"
#include "info/SubDMeshInfo.h"
#include "info/TableInfo.h"
#include "info/TextInfo.h"
#include "info/ViewportInfo.h"
#include "info/XlineInfo.h"

#include "DbClasses.h"

#include "RxObject.h"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kestrelon {

// Where in the module's setup a line's provider is attached. A line that names no value gets
// kWithEntities from Serves; in the table below only the six style and record lines ask for
// kWithRecords, and the group line asks for kUnderOwnClass.
enum class Attach {
  kWithEntities,   // before the provider classes are registered
  kWithRecords,    // after them
  kUnderOwnClass,  // keyed by the provider's own class record (groups)
};

// One line of the table, used only as a type: its four arguments come back out as member types and
// a constant. ForEachLine can therefore hand a default-constructed line to a callback that reads
// Line::DbClass, Line::ProviderClass, Line::PrinterClass and Line::kWhen. A void Printer is
// allowed and makes Instances hold no printer for that line.
template <class Db, class Provider, class Printer, Attach When = Attach::kWithEntities>
struct Serves {
  using DbClass = Db;
  using ProviderClass = Provider;
  using PrinterClass = Printer;
  // A compile-time constant, so code walking the table can pick the attachment step per line
  // without storing anything. Each line keeps the value given as its fourth argument, or
  // kWithEntities when there is none.
  static constexpr Attach kWhen = When;
};

// Has no members and carries its lines only as template arguments. ForEachLine and the Instances
// specialization both take it apart by deducing Lines..., so the order written in Registrations is
// the order in which both of them see the lines.
template <class... Lines>
struct RegistrationTable {};

using Registrations = RegistrationTable<
    Serves<OdDb2LineAngularDimension, CFx2LineAngularDimensionPE, CFx2LineAngularDimensionInfo>,
    Serves<OdDb2dPolyline, CFx2dPolylinePE, CFx2dPolylineInfo>,
    Serves<OdDb3dPolyline, CFx3dPolylinePE, CFx3dPolylineInfo>,
    Serves<OdDb3dSolid, CFx3dSolidPE, CFx3dSolidInfo>,
    Serves<OdDb3PointAngularDimension, CFx3PointAngularDimensionPE, CFx3PointAngularDimensionInfo>,
    Serves<OdDbAlignedDimension, CFxAlignedDimensionPE, CFxAlignedDimensionInfo>,
    Serves<OdDbArcAlignedText, CFxArcAlignedTextPE, void>,
    Serves<OdDbArcDimension, CFxArcDimensionPE, CFxArcDimensionInfo>,
    Serves<OdDbArc, CFxArcPE, CFxArcInfo>,
    Serves<OdDbAttributeDefinition, CFxAttributeDefinitionPE, CFxAttributeDefinitionInfo>,
    Serves<OdDbAttribute, CFxAttributePE, CFxBlockAttributeInfo>,
    Serves<OdDbBlockReference, CFxBlockReferencePE, CFxBlockReferenceInfo>,
    Serves<OdDbBody, CFxBodyPE, CFxBodyInfo>,
    Serves<OdDbCircle, CFxCirclePE, CFxCircleInfo>,
    Serves<OdDbDiametricDimension, CFxDiametricDimensionPE, CFxDiametricDimensionInfo>,
    Serves<OdDbDimension, CFxDimensionPE, void>,
    Serves<OdDbEllipse, CFxEllipsePE, CFxEllipseInfo>,
    Serves<OdDbEntity, CFxEntityPE, CFxPrintObjectInfoPE>,
    Serves<OdDbExtrudedSurface, CFxExtrudedSurfacePE, CFxExtrudedSurfaceInfo>,
    Serves<OdDbViewportTableRecord, CFxViewportTableRecordPE, void>,
    Serves<OdDbViewTableRecord, CFxViewTableRecordPE, void>,
    Serves<OdDbFace, CFxFacePE, CFxFaceInfo>,
    Serves<OdDbFcf, CFxFcfPE, CFxFcfInfo>,
    Serves<OdDbHatch, CFxHatchPE, CFxHatchInfo>,
    Serves<OdDbLeader, CFxLeaderPE, CFxLeaderInfo>,
    Serves<OdDbLine, CFxLinePE, CFxLineInfo>,
    Serves<OdDbMInsertBlock, CFxMInsertBlockPE, void>,
    Serves<OdDbMline, CFxMlinePE, CFxMlineInfo>,
    Serves<OdDbMText, CFxMTextPE, CFxMTextInfo>,
    Serves<OdDbOle2Frame, CFxOle2FramePE, CFxOle2FrameInfo>,
    Serves<OdDbOrdinateDimension, CFxOrdinateDimensionPE, CFxOrdinateDimensionInfo>,
    Serves<OdDbSurface, CFxSurfacePE, CFxSurfaceInfo>,
    Serves<OdDbPlaneSurface, CFxPlaneSurfacePE, CFxPlaneSurfaceInfo>,
    Serves<OdDbLoftedSurface, CFxLoftedSurfacePE, CFxLoftedSurfaceInfo>,
    Serves<OdDbPoint, CFxPointPE, CFxPointInfo>,
    Serves<OdDbPolyFaceMesh, CFxPolyFaceMeshPE, CFxPolyFaceMeshInfo>,
    Serves<OdDbPolygonMesh, CFxPolygonMeshPE, CFxPolygonMeshInfo>,
    Serves<OdDbSubDMesh, CFxSubDMeshPE, CFxSubDMeshInfo>,
    Serves<OdDbPolyline, CFxPolylinePE, CFxPolylineInfo>,
    Serves<OdDbProxyEntity, CFxProxyEntityPE, CFxProxyEntityInfo>,
    Serves<OdDbRadialDimensionLarge, CFxRadialDimensionLargePE, CFxRadialDimensionLargeInfo>,
    Serves<OdDbRadialDimension, CFxRadialDimensionPE, CFxRadialDimensionInfo>,
    Serves<OdDbRasterImage, CFxRasterImagePE, void>,
    Serves<OdDbPdfReference, CFxPdfReferencePE, CFxPdfReferenceInfo>,
    Serves<OdDbDgnReference, CFxDgnReferencePE, CFxDgnReferenceInfo>,
    Serves<OdDbRay, CFxRayPE, CFxRayInfo>,
    Serves<OdDbRegion, CFxRegionPE, CFxRegionInfo>,
    Serves<OdDbRotatedDimension, CFxRotatedDimensionPE, CFxRotatedDimensionInfo>,
    Serves<OdDbShape, CFxShapePE, CFxShapeInfo>,
    Serves<OdDbSolid, CFxSolidPE, CFxSolidInfo>,
    Serves<OdDbSpline, CFxSplinePE_Prop, CFxSplineInfo>,
    Serves<OdDbTable, CFxTablePE, CFxTableInfo>,
    Serves<OdDbText, CFxTextPE, CFxTextInfo>,
    Serves<OdDbTrace, CFxTracePE, CFxTraceInfo>,
    Serves<OdDbVertex, CFxVertexPE, CFxVertexInfo>,
    Serves<OdDbViewport, CFxViewportPE, CFxViewportInfo>,
    Serves<OdDbXline, CFxXlinePE, CFxXlineInfo>,
    Serves<OdDbHelix, CFxHelixPE, CFxHelixInfo>,
    Serves<OdDbRevolvedSurface, CFxRevolvedSurfacePE, CFxRevolvedSurfaceInfo>,
    Serves<OdDbSweptSurface, CFxSweptSurfacePE, CFxSweptSurfaceInfo>,
    Serves<OdDbLight, CFxLightPE, CFxLightInfo>,
    Serves<OdDbTextStyleTableRecord, CFxTextStylePE, void, Attach::kWithRecords>,
    Serves<OdDbTableStyle, CFxTableStylePE, void, Attach::kWithRecords>,
    Serves<OdDbDimStyleTableRecord, CFxDimensionStylePE, void, Attach::kWithRecords>,
    Serves<OdDbMlineStyle, CFxRichLineStylePE, void, Attach::kWithRecords>,
    Serves<OdDbLinetypeTableRecord, CFxLineStylePE, void, Attach::kWithRecords>,
    Serves<OdDbLayerTableRecord, CFxLayerPE, void, Attach::kWithRecords>,
    Serves<OdDbGroup, CFxGroupPE, void, Attach::kUnderOwnClass>>;

// Provider classes registered ahead of the others, bases before the classes
// derived from them: every provider class another derives from, and the
// image's, whose class serves wipeouts too.
template <class... Providers>
struct BaseProviders {};
using BaseProviderClasses = BaseProviders<CFxEntityPE, CFxDimensionPE, CFxSurfacePE, CFxRasterImagePE,
                                          CFxDimension1ArrowPE, CFxDimension2ArrowPE>;

// A provider with a runtime class record of its own declares its class
// members itself; the styles' providers answer the host's record instead.
template <class P>
inline constexpr bool kHasOwnClassRecord = std::is_same_v<decltype(P::cast(nullptr)), OdSmartPtr<P>>;

// The C++ name of a class, as its class record is named.
template <class T>
constexpr std::string_view CppName() {
  // __PRETTY_FUNCTION__ is a GCC and Clang extension that holds this function's signature with the
  // template argument spelled out. Because the string and begin are constexpr, the search position
  // is fixed at compile time for each T.
  constexpr std::string_view function = __PRETTY_FUNCTION__;  // "... [with T = CFxLinePE; ...]"
  // The 4 is the length of "T = ", so begin lands on the first character of the name: in the
  // example, on the C of CFxLinePE.
  constexpr size_t begin = function.find("T = ") + 4;
  // The name ends at whichever comes first, ';' or ']'. GCC follows the name with "; " and further
  // bindings, as in the example, while Clang prints only "[T = CFxLinePE]" and closes with ']'.
  // The length is the end position minus begin, which gives "CFxLinePE" in both cases.
  return function.substr(begin, function.find_first_of(";]", begin) - begin);
}

// Calls f(line) for each line of the table, in order.
template <class... Lines, class F>
void ForEachLine(RegistrationTable<Lines...>, F&& f) {
  (f(Lines{}), ...);
}

// One static instance of every provider and printer of the table, made
// and destroyed with the module object.
template <class Table>
class Instances;

// Only table types have a definition, so Instances of anything but a RegistrationTable fails to
// compile. Here Lines... is unpacked to build the tuple type.
template <class... Lines>
class Instances<RegistrationTable<Lines...>> {
public:
  // Looks up its instance by type with std::get, which compiles only when exactly one element of
  // the tuple is OdStaticRxObject<T>. A class named neither as a provider nor as a printer, or
  // named twice across the two columns, is rejected at compile time.
  template <class T>
  T* Of() {
    // The pointer addresses storage inside m_objects, so it stays valid only while this Instances
    // object lives. OdStaticRxObject's addRef and release do not delete the object, so reference
    // counting on it leaves that storage alone.
    return &std::get<OdStaticRxObject<T>>(m_objects);
  }

private:
  // Maps a line's printer to the tuple it contributes. void gives std::tuple<>, which adds nothing
  // under tuple_cat; any other printer gives a one-element tuple. For example,
  // OdDbArcAlignedText's line adds no printer, while OdDbArc's adds OdStaticRxObject<CFxArcInfo>.
  template <class Printer>
  using PrinterSlot =
      std::conditional_t<std::is_void_v<Printer>, std::tuple<>, std::tuple<OdStaticRxObject<Printer>>>;
  using Objects = decltype(std::tuple_cat(
      std::declval<std::tuple<OdStaticRxObject<typename Lines::ProviderClass>...>>(),
      std::declval<PrinterSlot<typename Lines::PrinterClass>>()...));
  // std::declval and decltype keep tuple_cat unevaluated, so only the type is built: every
  // provider first, in table order, then the printers of the lines that have one, also in table
  // order. Each element is default-constructed with this object and destroyed with it, so every
  // provider and printer of the table needs a default constructor.
  Objects m_objects;
};

}  // namespace kestrelon
