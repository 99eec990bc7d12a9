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
        <source>Paper space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>property_values</name>
    <message>
        <source>Unitless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nanometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hectometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsecs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
