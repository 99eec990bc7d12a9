<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>property_groups</name>
    <message><source>General</source><translation>Allgemein</translation></message>
    <message><source>Geometry</source><translation>Geometrie</translation></message>
    <message><source>Misc</source><translation>Verschiedenes</translation></message>
</context>
<context>
    <name>property_types</name>
    <message><source>LineColor</source><translation>Farbe</translation></message>
    <message><source>Start X</source><translation>Startpunkt X</translation></message>
    <message><source>Visible</source><translation>Sichtbar</translation></message>
</context>
<context>
    <name>property_values</name>
    <message><source>Yes</source><translation>Ja</translation></message>
    <message><source>No</source><translation>Nein</translation></message>
</context>
<context>
    <name>entity_types</name>
    <message><source>Line</source><translation>Linie</translation></message>
    <message><source>Entity</source><translation>Objekt</translation></message>
</context>
<context>
    <name>info_items</name>
    <message><source>DIMTMOVE</source><translation>Textverschiebung</translation></message>
    <message><source>DIMUPT</source><translation>Text vom Benutzer platziert</translation></message>
    <message><source>DIMASZ</source><translation>Pfeilgröße</translation></message>
    <message><source>Dimension style overrides</source><translation>Bemaßungsstil-Überschreibungen</translation></message>
</context>
<context>
    <name>CFxEntityPE</name>
    <message><source>Color</source><translation>Farbe</translation></message>
</context>
</TS>
