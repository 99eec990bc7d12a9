// Table records and block definitions the sample objects refer to.
#include "recipes/Recipes.h"

#include "FxDynBlocks.h"

namespace fxrecipe {

void addTables(FxSampleBuilder& b) {
  b.addLinetype(L"DASHED", L"Dashed __ __ __ __", 0.75);
  b.addLayer(L"Walls", OdCmColor::fromIndex(1));
  b.addLayer(L"Hidden", OdCmColor::fromIndex(7), true);
  b.addLayer(L"XREF|Doors", OdCmColor::fromIndex(3));
  b.addBlock(L"Door", {{{0, 0, 0}, {0.9, 0, 0}}, {{0.9, 0, 0}, {0.9, 2.1, 0}}});
  // An anonymous definition showing the dynamic block Door in a changed state.
  OdDbObjectId representation = b.addBlock(L"*U1", {{{0, 0, 0}, {1.2, 0, 0}}, {{1.2, 0, 0}, {1.2, 2.1, 0}}});
  OdDbObjectPtr anonymous = representation.safeOpenObject(OdDb::kForWrite);
  CFxModuleDynBlocks::SetRepresentedBlock(OdDbBlockTableRecord::cast(anonymous.get()).get(), b.blockId(L"Door"));
  b.addBlock(L"*U2", {{{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 3, 0}}, {{4, 3, 0}, {0, 3, 0}}, {{0, 3, 0}, {0, 0, 0}}});
  b.addTextStyle(L"Notes", L"Arial", L"arial.ttf");
  b.addTextStyle(L"Mirrored", OdString(), L"romans.shx");
}

}  // namespace fxrecipe
