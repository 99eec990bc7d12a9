/*
 * Turns palette rows into property descriptors. Table and Section flatten pieces into row vectors
 * and check each row's category. BuildDescriptor fills one descriptor from a row: translated
 * category and name, type, accessors, read-only test and icons. AddOwnList builds a provider's
 * descriptor list once and hands it to a container. Icon paths come from the row's icon base name,
 * whose folder is either found in a fixed folder list or given before a slash.
 */
#include "framework/FxRows.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace fx {

// These names are only marked for translation and stay in the source language; BuildDescriptor
// translates them when translate is set.
const char* const kGeneral = QT_TRANSLATE_NOOP("property_groups", "General");
const char* const kGeometry = QT_TRANSLATE_NOOP("property_groups", "Geometry");
const char* const kMisc = QT_TRANSLATE_NOOP("property_groups", "Misc");
const char* const kText = QT_TRANSLATE_NOOP("property_groups", "Text");
const char* const kMesh = QT_TRANSLATE_NOOP("property_groups", "Mesh");

namespace {
// Icon folders; several hold an underscore, so the longest match wins.
const char* const kIconFolders[] = {"General", "Geometry",        "Misc",         "Text",         "Table",
                                    "View",    "Mesh",            "Pattern",      "Fit",          "Tolerance",
                                    "Primary_units", "Alternate_units", "Lines_Arrows", "Image_Adjust",
                                    "Plot_style", "Data_Points", "Attenuation", "Render_Shadow_Details"};

// Picks the longest listed folder that is followed by an underscore at the start of baseName, so
// "Geometry_StartX" maps to Geometry. A name that matches no folder gives an empty QString.
QString folderOf(const char* baseName) {
  const char* best = nullptr;
  size_t bestLength = 0;
  for (const char* folder : kIconFolders) {
    size_t n = std::strlen(folder);
    // strncmp compares only n characters, and the '_' test stops a folder from matching just the
    // start of a longer word.
    if (n > bestLength && std::strncmp(baseName, folder, n) == 0 && baseName[n] == '_') {
      best = folder;
      bestLength = n;
    }
  }
  return best ? QString::fromLatin1(best) : QString();
}

// With translate false the source string is taken as UTF-8, unchanged.
CFxString text(const char* context, const char* source, bool translate) {
  return translate ? QCoreApplication::translate(context, source, nullptr, -1) : QString::fromUtf8(source);
}

// Folder and file name of an icon: "F/B" names both, "F_Name" its file and
// the folder in front.
std::pair<QString, QString> iconFile(const char* baseName) {
  // Splits at the first slash, so "Misc/Foo" gives folder Misc and file Foo. Without a slash the
  // whole name is the file and folderOf supplies the folder, which may be empty.
  const QString name = QLatin1String(baseName);
  const int slash = name.indexOf(QLatin1Char('/'));
  if (slash >= 0) return {name.left(slash), name.mid(slash + 1)};
  return {folderOf(baseName), name};
}
}  // namespace

// A null or empty base name gives an empty path, so a row without an icon gets none. Otherwise
// "Geometry_StartX" becomes ":/Geometry/Geometry_StartX.png".
CFxString IconPath(const char* baseName) {
  if (!baseName || !*baseName) return CFxString();
  const auto [folder, file] = iconFile(baseName);
  return QStringLiteral(":/%1/%2.png").arg(folder, file);
}

CFxString DarkIconPath(const char* baseName) {
  if (!baseName || !*baseName) return CFxString();
  const auto [folder, file] = iconFile(baseName);
  // %1 appears twice and both take the folder, giving
  // ":/Geometry/svg_icons/Geometry/Geometry_StartX.svg".
  return QStringLiteral(":/%1/svg_icons/%1/%2.svg").arg(folder, file);
}

Rows Table(std::initializer_list<Piece> pieces) {
  Rows rows;
  for (const Piece& piece : pieces)
    for (const Row& row : piece.rows) {
      // Table assigns no categories, so a row built without one throws, with its name in the
      // message.
      if (!row.category) throw std::logic_error(std::string("row without a category: ") + row.name);
      rows.push_back(row);
    }
  return rows;
}

Rows Section(const char* category, std::initializer_list<Piece> pieces) {
  Rows rows;
  for (const Piece& piece : pieces)
    for (Row row : piece.rows) {
      // A row with a null category adopts this section's category. A row with a different one
      // throws; the comparison is by content, not by pointer.
      if (row.category && std::strcmp(row.category, category) != 0)
        throw std::logic_error(std::string("row of another category: ") + row.name);
      row.category = category;
      rows.push_back(row);
    }
  return rows;
}

CFxPropertyDescriptionImpl* BuildDescriptor(const Row& row, bool dynamic, bool translate) {
  // The caller owns the new descriptor; in AddOwnList it goes into a DescriptorList, which deletes
  // it.
  auto* d = new CFxPropertyDescriptionImpl;
  d->SetCategory(text("property_groups", row.category, translate));
  d->SetName(text("property_types", row.name, translate));
  d->SetIsDynamic(dynamic);
  d->SetType(CFxPropertyTypeImpl(row.kind, row.customType ? *row.customType : CFxString()));
  d->SetDescription(CFxString());
  d->PutGetMethod(row.get);
  if (row.set) d->PutSetMethod(row.set);
  // An explicit read-only test wins. Otherwise a row with a setter is editable and a row without
  // one is always read-only.
  d->PutIsReadOnlyMethod(row.readOnly ? row.readOnly
                                      : (row.set ? &CFxPropertyPEImpl::IsReadOnlyFalse
                                                 : &CFxPropertyPEImpl::IsReadOnlyTrue));
  if (row.groupAction) d->PutGroupActionMethod(row.groupAction);
  d->SetIcon(IconPath(row.icon));
  d->SetDarkIcon(DarkIconPath(row.icon));
  d->SetLightIcon(CFxString());
  return d;
}

bool AddOwnList(const OdRxClass* providerRecord, const OdRxClass* dbClass, DescriptorList& list, const Rows& rows,
                CKestrelonContainerPtr& container, const OdRxClass* objectClass, const OdRxClass* providerClass,
                bool translate) {
  // A provider class not derived from providerRecord, or a null container, returns false before
  // the list is touched.
  if (providerClass && !providerClass->isDerivedFrom(providerRecord)) return false;
  if (container.isNull()) return false;
  // A null objectClass passes the filter.
  const bool passes = !objectClass || objectClass->isDerivedFrom(dbClass);
  // The list is filled only while empty, so descriptors are built once per provider, even when
  // this object fails the class filter.
  if (list.isEmpty())
    for (const Row& row : rows) list.append(BuildDescriptor(row, false, translate));
  if (passes) container->Add(list);
  return passes;
}

}  // namespace fx
