<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CFxObjectAnnotationContext</name>
    <message>
        <source>Annotation Object Scale</source>
        <translation>Beschriftungsobjektmaßstab</translation>
    </message>
</context>
<context>
    <name>CFxVariant</name>
    <message>
        <source>*VARIES*</source>
        <translation>*VARIIERT*</translation>
    </message>
</context>
<context>
    <name>info_items</name>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Handle</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Linetype</source>
        <translation>Linientyp</translation>
    </message>
</context>
<context>
    <name>info_values</name>
    <message>
        <source>Model space</source>
        <translation>Modellbereich</translation>
    </message>
</context>
</TS>
