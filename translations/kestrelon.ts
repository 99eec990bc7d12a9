<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CFxAttributeDefinitionPE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxBlockReferencePE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxCommandScale</name>
    <message>
        <source>Value must be positive and nonzero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxDimensionPE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxDlgCloudSettings</name>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxFcfPE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxHatchPE</name>
    <message>
        <source>Get additive area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxLeaderPE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxMTextPE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxTextPE</name>
    <message>
        <source>Edit annotation scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFxViewportTableRecordPE</name>
    <message>
        <source>Specified layer cannot be made active.&lt;br&gt;&lt;br&gt;The following layers cannot be made active:&lt;ul&gt;&lt;li&gt;Reference-dependent layers&lt;/li&gt;&lt;li&gt;Frozen layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active layer is hidden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>entity_types</name>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RichLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ILine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlockN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2LineAngularDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3PointAngularDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcLengthDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiametricDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimensionStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlignedDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RotatedDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrdinateDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadialDimensionLarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadialDimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface (Extrusion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface (Loft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface (Planar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PolyFaceMesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PolygonMesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D PolyLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D PolyLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PolyLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProxyEntity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface (Revolve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubDMesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface (Sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGN Underlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Underlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RichLineStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ViewportTableRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ViewTableRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcAlignedText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlockAttributeDef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlockAttribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplenote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Invalid input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be non-zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for property Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for property Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator must be one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be non-negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degenerate geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch boundary relation removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters in name. The following characters are not valid in light names: &lt;&gt;/\&quot;&apos;:;?|,=`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for property Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for property Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument scaleFactor in ScaleFactor property?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be positive and non-zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>info_items</name>
    <message>
        <source>Annotative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotative Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet text height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model text height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrusion direction relative to UCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center  point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlay Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlay Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlay Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Point %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>related</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default text position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimensionStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension style overrides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIMTMOVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIMUPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st extension  defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd extension  defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension Line defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st extension defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2st extension defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc center defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimension arc defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feature defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leader defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st extension defined line start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st extension defined line end point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2st extension defined line start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2st extension defined line end point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimension arc defined point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>far defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chord defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jog defining point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forth point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hook Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length in CCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle in XY Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-isolines </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-isolines </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of X Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyface mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyface vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PolyLine Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERTEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounding Box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>origin point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of konts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knot tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of control points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Fit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubDmesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounding Box lower corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounding Box upper corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TableStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obliquing angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>info_values</name>
    <message>
        <source>ATTDEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invisible </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>constant </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aligned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jogged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiddleLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiddleCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiddleRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Closed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-Closed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Periodic, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rational, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Rational, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Planar, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>property_descriptions</name>
    <message>
        <source>Specifies the BlockAttribute value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>property_groups</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlockAttributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines &amp;&amp; Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary UnitSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate UnitSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Shadow Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlay Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrintStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>property_types</name>
    <message>
        <source>LineColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrintStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LineWeight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LineScale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model text height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model defined width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotative Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet text height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet defined width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match orientation to sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Unit Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block UnitSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block UnitScale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc length symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CenterMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CenterMark size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine LWeight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine LColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine LStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text outside align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text pos vert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text inside align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine LWeight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine 1 LStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine 2 LStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text pos hor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection frame shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim scale overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Roundoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress trailing zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance limit lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance limit upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance pos vert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance suppress leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance suppress trailing zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance text height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine fixed length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine LColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimScale overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtLine LStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center location override X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center location override Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jog location X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jog location Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jog angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimLine </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim scale linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim UnitSystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress zero feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress zero inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance suppress zero feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance suppress zero inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt tolerance precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt tolerance suppress leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt tolerance suppress trailing zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt tolerance suppress zero feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt tolerance suppress zero inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt suppress leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt suppress trailing zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt suppress zeros feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt suppress zeros inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major axis vector X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major axis vector Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major axis vector Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor axis vector X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor axis vector Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor axis vector Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taper angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit/Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cross sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Guide curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface normals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RLineStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RLine justification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RLine scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M vertex count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N vertex count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start segment width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End segment width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LineStyleGen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis position Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis direction X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis direction Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis direction Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of revolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obliquing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control point X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control point Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control point Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit point X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit point Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit point Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start tangent vector X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start tangent vector Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start tangent vector Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End tangent vector X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End tangent vector Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End tangent vector Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of control points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of fit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U isolines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V isolines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale along path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist along path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base point X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base point Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base point Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second point X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second point Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second point Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction vector X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction vector Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction vector Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additive area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal region detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print glyph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start limit offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End limit offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale width %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale height %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show clipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted for background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show underlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer display override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCS per viewport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked to sheet view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS icon on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS icon at origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCS name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCS per View Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal cell margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical cell margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UpsideDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line space factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line space distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line space style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text alignment X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text alignment Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text alignment Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>property_values</name>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sq. in. (%2 sq. ft.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preceding Dimension Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above Dimension Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architectural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architectural (stacked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional (stacked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deg/min/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First extension line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second extension line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over first extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over second extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep dimline with text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move text, add leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move text, no leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architectural tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin indicator 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot small blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum triangle filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line with no arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spline with no arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line with arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spline with arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loft with guide curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use draft angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft (shadow map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named without translation table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
