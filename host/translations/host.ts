<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CFxObjectAnnotationContext</name>
    <message>
        <source>Annotation Object Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxVariant</name>
    <message>
        <source>*VARIES*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>info_items</name>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linetype</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>info_values</name>
    <message>
        <source>Model space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
