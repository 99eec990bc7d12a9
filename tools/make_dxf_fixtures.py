#!/usr/bin/python3
"""Writes the DXF fixtures of tests/data/ (run by hand; the outputs are committed).

Needs Debian's python3-ezdxf:  /usr/bin/python3 tools/make_dxf_fixtures.py

  dxf_kinds_mm.dxf        every kind the reader maps, in its interesting states, and
                          kinds it skips; millimetres, decimal units
  dxf_inch_architectural.dxf   inches, architectural units
  dxf_binary.dxf          the same drawing as binary DXF (the reader refuses it)

Cases where readers go wrong, each in a small drawing of its own:

  dxf_dimstyles.dxf       dimension styles of the file's own values, dimensions with overrides
  dxf_angular_sectors.dxf two-line and three-point angular dimensions, the arc in every sector
  dxf_mtext_columns.dxf   multiline texts turned by angle or by direction, with column data
  dxf_ellipse_arcs.dxf    elliptic arcs of ratios below and above 1 (the latter invalid but written)
  dxf_heavy_polylines.dxf open and closed 2D polylines with bulges beside light twins, fitted ones
  dxf_insert_turns.dxf    inserts turned beyond a turn and backwards, with attributes
  dxf_long_field.dxf      a text field whose value is longer than 1,024 characters
  dxf_multileaders.dxf    multileaders of text and of a block
  dxf_mixed_ucs.dxf       some thousand objects of every common kind, a turned current UCS

  /usr/bin/python3 tools/make_dxf_fixtures.py [NAME.dxf ...]   writes the named ones only
"""
import math
import os
import random
import sys

import ezdxf
from ezdxf.math import Vec3

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data")


def tables(doc):
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="Dashed __ __ __")
    doc.layers.add("Walls", color=1, linetype="DASHED", lineweight=50)
    doc.layers.add("Frozen", color=3).freeze()
    doc.layers.add("Locked", color=4).lock()
    off = doc.layers.add("Off", color=5)
    off.off()
    doc.layers.add("NoPlot", color=6).dxf.plot = 0
    doc.styles.add("Narrow", font="arial.ttf").dxf.width = 0.8
    doc.header["$CLAYER"] = "Walls"
    doc.header["$LTSCALE"] = 2.5
    doc.header["$ANGBASE"] = 90.0
    doc.header["$ANGDIR"] = 1


def blocks(doc):
    door = doc.blocks.new("DOOR", base_point=(0, 0))
    door.add_line((0, 0), (0, 10))
    door.add_arc((0, 0), 10, 0, 90)
    door.add_attdef("NUMBER", (1, 1), dxfattribs={"height": 0.5, "prompt": "Door number"})
    door.add_attdef("MAKER", (1, 2), dxfattribs={"height": 0.5, "flags": 1})


def every_kind(msp, doc):
    # Entity properties on lines.
    msp.add_line((0, 0), (10, 0))
    msp.add_line((0, 1), (10, 1), dxfattribs={"color": 1, "linetype": "DASHED", "lineweight": 25,
                                              "ltscale": 2.0, "layer": "Walls"})
    truecolour = msp.add_line((0, 2), (10, 2))
    truecolour.rgb = (255, 128, 0)
    msp.add_line((0, 3), (10, 3), dxfattribs={"thickness": 2.5, "extrusion": (0, 1, 0)})
    linked = msp.add_line((0, 4), (10, 4))
    linked.set_hyperlink("https://example.com/plan", "The plan")
    msp.add_line((0, 5), (10, 5), dxfattribs={"color": 0, "linetype": "BYBLOCK"})
    # Points, rays, construction lines.
    msp.add_point((1, 10, 2), dxfattribs={"thickness": 3})
    msp.add_ray((0, 12), (1, 1))
    msp.add_xline((0, 13), (1, 0))
    # Arcs and circles, one in a turned plane.
    msp.add_circle((20, 20), 2.5)
    msp.add_circle((20, 30), 1.5, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_arc((30, 20), 3, 10, 100)
    msp.add_arc((30, 30), 3, 350, 10)
    msp.add_ellipse((40, 20), major_axis=(4, 0), ratio=0.5, start_param=0, end_param=math.pi)
    # Polylines.
    lw = msp.add_lwpolyline([(0, 40, 0.1, 0.3, 0.5), (5, 40, 0, 0, 0), (5, 45, 0, 0, 0)], format="xyseb")
    lw.dxf.elevation = 1.5
    msp.add_lwpolyline([(10, 40), (15, 40), (15, 45), (10, 45)], close=True, dxfattribs={"const_width": 0.25})
    p2 = msp.add_polyline2d([(20, 40), (25, 40), (25, 45)])
    p2.vertices[0].dxf.bulge = 0.5
    p2.vertices[0].dxf.start_width = 0.2
    p2.vertices[0].dxf.end_width = 0.4
    msp.add_polyline2d([(30, 40), (35, 40), (35, 45)], close=True)
    msp.add_polyline3d([(40, 40, 0), (45, 40, 2), (45, 45, 4)])
    face = msp.add_polyface()
    face.append_face([(0, 50, 0), (4, 50, 0), (4, 54, 1)])
    face.append_face([(4, 54, 1), (0, 54, 1), (0, 50, 0)])
    mesh = msp.add_polymesh(size=(3, 4))
    for m in range(3):
        for n in range(4):
            mesh.set_mesh_vertex((m, n), (10 + n, 50 + m, (m + n) % 2))
    # Splines.
    msp.add_open_spline([(0, 60), (2, 64), (4, 60), (6, 64), (8, 60)], degree=3)
    msp.add_spline([(10, 60), (12, 63), (14, 61), (16, 64)])
    msp.add_rational_spline([(20, 60), (22, 64), (24, 60)], weights=[1, 2, 1], degree=2)
    # Solids, traces, faces.
    msp.add_solid([(0, 70), (4, 70), (0, 74), (4, 74)])
    msp.add_trace([(10, 70), (14, 70), (10, 72), (14, 72)])
    msp.add_3dface([(20, 70, 0), (24, 70, 0), (24, 74, 2), (20, 74, 2)], dxfattribs={"invisible": 2})
    # Texts.
    msp.add_text("Plain text", dxfattribs={"height": 2.5, "rotation": 30}).set_placement((0, 80))
    msp.add_text("Aligned", dxfattribs={"height": 1, "style": "Narrow"}).set_placement(
        (10, 80), (20, 80), align=ezdxf.enums.TextEntityAlignment.ALIGNED)
    msp.add_mtext("First line\\PSecond line", dxfattribs={"char_height": 1.5, "width": 20,
                                                        "insert": (30, 80), "attachment_point": 5})
    # Blocks: references with attributes, one as rows and columns.
    ref = msp.add_blockref("DOOR", (0, 90), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 45})
    ref.add_auto_attribs({"NUMBER": "D-101", "MAKER": "Acme"})
    msp.add_blockref("DOOR", (30, 90), dxfattribs={"column_count": 3, "row_count": 2,
                                                  "column_spacing": 12, "row_spacing": 15})
    # Dimensions of every kind.
    msp.add_linear_dim(base=(0, 103), p1=(0, 100), p2=(10, 100)).render()
    msp.add_linear_dim(base=(20, 103), p1=(20, 100), p2=(20, 110), angle=90).render()
    msp.add_aligned_dim(p1=(30, 100), p2=(36, 108), distance=2).render()
    msp.add_radius_dim(center=(50, 100), radius=4, angle=45).render()
    msp.add_diameter_dim(center=(60, 100), radius=3, angle=30).render()
    msp.add_angular_dim_2l(base=(75, 105), line1=((70, 100), (80, 100)), line2=((70, 100), (78, 108))).render()
    msp.add_angular_dim_3p(base=(90, 106), center=(85, 100), p1=(95, 100), p2=(85, 110)).render()
    msp.add_ordinate_x_dim(feature_location=(105, 102), offset=(0, 5), origin=(100, 100)).render()
    # A leader.
    msp.add_leader([(0, 120), (5, 125), (10, 125)])
    # Hatches: a polyline boundary with a hole, and edges (line and arc).
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(0, 130), (10, 130), (10, 140), (0, 140)], is_closed=True, flags=1)
    hatch.paths.add_polyline_path([(3, 133), (6, 133), (6, 136, 1), (3, 136)], is_closed=True, flags=16)
    edge = msp.add_hatch()
    edge.set_pattern_fill("ANSI31", scale=2.0, angle=15.0)
    path = edge.paths.add_edge_path()
    path.add_line((20, 130), (30, 130))
    path.add_arc((25, 130), 5, 0, 180)
    # An image.
    image_def = doc.add_image_def(filename="plan.png", size_in_pixel=(640, 480))
    msp.add_image(image_def, insert=(40, 130), size_in_units=(6.4, 4.8), rotation=0)
    # Kinds the reader counts as skipped.
    msp.add_mline([(0, 150), (10, 150), (10, 155)])
    cube = msp.add_mesh()
    with cube.edit_data() as data:
        data.vertices = [(0, 160, 0), (1, 160, 0), (1, 161, 0), (0, 161, 0)]
        data.faces = [(0, 1, 2, 3)]
    # Paper space: a line and a viewport.
    paper = doc.layout("Layout1")
    paper.add_line((0, 0), (100, 0))
    paper.add_viewport(center=(50, 50), size=(80, 60), view_center_point=(20, 20), view_height=50)


def kinds_mm():
    doc = ezdxf.new("R2018", setup=True, units=4)
    doc.header["$MEASUREMENT"] = 1
    doc.header["$LUNITS"] = 2
    doc.header["$LUPREC"] = 3
    tables(doc)
    blocks(doc)
    every_kind(doc.modelspace(), doc)
    return doc


def inch_architectural():
    doc = ezdxf.new("R2010", units=1)
    doc.header["$MEASUREMENT"] = 0
    doc.header["$LUNITS"] = 4
    doc.header["$LUPREC"] = 4
    msp = doc.modelspace()
    msp.add_line((0, 0), (30.5, 0))  # 2'-6 1/2"
    msp.add_circle((0, 0), 18)      # 1'-6"
    return doc


# ---------------------------------------------------------------------------
# Cases where readers go wrong

def patch_file(path, values=None, records=None):
    """Changes what ezdxf will not write: `values` {handle: {code: text}} sets the first
    group of that code ("code@n": the n-th) in the record of that handle; `records` {handle: text} puts
    the raw text in place of the whole record of that handle."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    pairs = [[lines[i], lines[i + 1]] for i in range(0, len(lines) - 1, 2)]
    out, i = [], 0
    while i < len(pairs):
        start = i
        i += 1
        while i < len(pairs) and pairs[i][0].strip() != "0":
            i += 1
        record = pairs[start:i]
        handle = next((v.strip() for c, v in record if c.strip() in ("5", "105")), None)
        if records and handle in records:
            out.append(records[handle])
            continue
        for key, text in (values or {}).get(handle, {}).items():
            code, _, nth = str(key).partition("@")  # "10@2": the second group 10
            at = [k for k, (c, _) in enumerate(record) if c.strip() == code][int(nth or 1) - 1]
            record[at][1] = str(text)
        out.extend("%s\n%s" % (c, v) for c, v in record)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def sector_angle(vertex, ray1, ray2, inside):
    """The angle between the rays from `vertex` through `ray1` and `ray2` on the side
    of `inside` (the rays' sector that holds that point, the reflex one if so)."""
    a1 = (Vec3(ray1) - vertex).angle
    sweep = ((Vec3(ray2) - vertex).angle - a1) % math.tau
    at = ((Vec3(inside) - vertex).angle - a1) % math.tau
    return sweep if at <= sweep else math.tau - sweep


def dimension_styles():
    doc = ezdxf.new("R2018", setup=True)
    doc.styles.add("DimText", font="isocp.shx")
    plans = doc.dimstyles.new("Plans")
    plans.dxf.update({"dimasz": 3.5, "dimtxt": 5, "dimexo": 1.25, "dimexe": 2, "dimgap": 1.5,
                      "dimscale": 2, "dimdec": 3, "dimclrd": 1, "dimclre": 3, "dimclrt": 5,
                      "dimlfac": 0.5, "dimtad": 0, "dimcen": -4, "dimdle": 0.7, "dimlwd": 35,
                      "dimlwe": 18, "dimse1": 1, "dimtih": 1, "dimtoh": 1, "dimrnd": 0.25,
                      "dimpost": "<> mm", "dimzin": 0, "dimadec": 1, "dimaunit": 0, "dimtfac": 0.75})
    plans.set_arrows(blk=ezdxf.ARROWS.open)
    plans.dxf.dimtxsty = "DimText"
    site = doc.dimstyles.new("Site")
    site.dxf.update({"dimasz": 0.25, "dimtxt": 0.35, "dimscale": 100, "dimexo": 0.1, "dimexe": 0.2,
                     "dimgap": 0.05, "dimdec": 2, "dimlunit": 2, "dimtad": 1, "dimtsz": 0.2,
                     "dimclrt": 2, "dimjust": 1, "dimsah": 1})
    site.set_arrows(blk1=ezdxf.ARROWS.dot, blk2=ezdxf.ARROWS.closed_filled)
    msp = doc.modelspace()
    overrides = [None,
                 {"dimtxt": 7, "dimasz": 1, "dimclrd": 2, "dimexe": 3.3, "dimdec": 1},
                 {"dimscale": 10, "dimgap": 0.4, "dimlfac": 2, "dimpost": "<>\"", "dimtad": 4},
                 {"dimblk": ezdxf.ARROWS.dot_small, "dimtih": 0, "dimse2": 1, "dimclrt": 6}]
    for row, style in enumerate(["Standard", "EZDXF", "Plans", "Site"]):
        for col, override in enumerate(overrides):
            x, y = col * 60.0, row * 60.0
            kw = {"dimstyle": style, "override": override}
            msp.add_linear_dim(base=(x, y + 8), p1=(x, y), p2=(x + 17.5, y), **kw).render()
            msp.add_aligned_dim(p1=(x, y + 15), p2=(x + 12, y + 24), distance=3, **kw).render()
            msp.add_radius_dim(center=(x + 30, y + 10), radius=6.25, angle=35, **kw).render()
            msp.add_diameter_dim(center=(x + 45, y + 10), radius=4.5, angle=120, **kw).render()
            msp.add_angular_dim_3p(base=(x + 30, y + 40), center=(x + 25, y + 30),
                                   p1=(x + 40, y + 30), p2=(x + 25, y + 45), **kw).render()
            msp.add_ordinate_y_dim(feature_location=(x + 50, y + 40), offset=(6, 0),
                                   origin=(x, y), **kw).render()
    # A leader drawn with a style of the file.
    msp.add_leader([(0, -20), (10, -10), (20, -10)], dimstyle="Plans")
    return doc


def angular_sectors():
    """Two lines crossing, the dimension arc placed in each of the four sectors they
    make, for line pairs in every quadrant and drawn either way; three-point angles
    with the arc inside and outside. The file's measurement (42, radians as AutoCAD
    writes it) is the sector's."""
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    pairs = [(20, 75), (110, 170), (200, 300), (290, 335), (0, 90), (45, 225 - 180 + 100)]
    for row, (a, b) in enumerate(pairs):
        for col in range(4):
            c = Vec3(col * 50.0, row * 50.0)
            d1, d2 = Vec3.from_deg_angle(a), Vec3.from_deg_angle(b)
            # Lines from the crossing outwards, inwards, and crossing beyond their ends.
            line1 = (c + d1 * 5, c + d1 * 15) if row % 2 == 0 else (c + d1 * 15, c + d1 * 4)
            line2 = (c + d2 * 6, c + d2 * 14) if col % 2 == 0 else (c - d2 * 3, c + d2 * 12)
            # The arc point: between the rays +d1/+d2, +d2/-d1, -d1/-d2, -d2/+d1.
            r1 = d1 if col in (0, 3) else -d1
            r2 = d2 if col in (0, 1) else -d2
            arc = c + (r1 + r2).normalize(10)
            dim = msp.add_angular_dim_2l(base=arc, line1=line1, line2=line2, dimstyle="EZ_CURVED")
            dim.render()
            dim.dimension.dxf.actual_measurement = sector_angle(c, c + r1, c + r2, arc)
    for k, (a, b, inside) in enumerate([(10, 80, True), (10, 80, False), (160, 250, True),
                                         (300, 40, False), (0, 180, True)]):
        c = Vec3(k * 50.0, -60)
        p1, p2 = c + Vec3.from_deg_angle(a, 12), c + Vec3.from_deg_angle(b, 12)
        mid = math.radians(a + ((b - a) % 360) / 2)
        arc = c + Vec3.from_angle(mid if inside else mid + math.pi, 8)
        dim = msp.add_angular_dim_3p(base=arc, center=c, p1=p1, p2=p2, dimstyle="EZ_CURVED")
        dim.render()
        dim.dimension.dxf.actual_measurement = sector_angle(c, p1, p2, arc)
    return doc


def mtext_columns():
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    text = "Column text that runs on. " * 6
    # Turned by its angle (50, degrees), by its direction (11, which wins over 50).
    for k, angle in enumerate([0, 30, 135, 270, 359]):
        msp.add_mtext("Turned\\P%d degrees" % angle,
                      dxfattribs={"insert": (k * 30, 0), "char_height": 2.5, "rotation": angle,
                                  "width": 20, "attachment_point": 1 + k})
    for k, angle in enumerate([60, 200]):
        m = msp.add_mtext("By direction", dxfattribs={"insert": (k * 30, 30), "char_height": 1.5,
                                                        "rotation": 10, "attachment_point": 9})
        m.dxf.text_direction = Vec3.from_deg_angle(angle)
    spaced = msp.add_mtext("Line one\\PLine two", dxfattribs={"insert": (60, 30), "char_height": 3.5,
                                                             "line_spacing_style": 2,
                                                             "line_spacing_factor": 1.5})
    spaced.dxf.width = 40
    # Column data: an embedded object (101) after the text's own groups; its
    # direction (its first group 10) agrees with the text's angle, as AutoCAD writes it.
    static = msp.add_mtext_static_columns([text, text, "Last"], width=25, gutter_width=2, height=40,
                                          dxfattribs={"insert": (0, 100), "char_height": 2.5, "rotation": 30,
                                                      "attachment_point": 7, "style": "OpenSans"})
    msp.add_mtext_dynamic_manual_height_columns(text * 2, width=30, gutter_width=3, heights=[20, 25, 0],
                                                dxfattribs={"insert": (120, 100), "char_height": 2,
                                                            "attachment_point": 5})
    auto = msp.add_mtext_dynamic_auto_height_columns(text * 3, width=20, gutter_width=1.5, height=30, count=3,
                                                     dxfattribs={"insert": (240, 100), "char_height": 1.8,
                                                                 "rotation": 90, "attachment_point": 2})
    doc.fixture_patches = ({m.dxf.handle: {"10@2": repr(math.cos(math.radians(m.dxf.rotation))),
                                           "20@2": repr(math.sin(math.radians(m.dxf.rotation)))}
                            for m in (static, auto)},)
    return doc


def ellipse_arcs():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    cases = [  # major axis, ratio, start and end parameter
        ((10, 0), 0.5, 0, math.tau), ((6, 8), 0.25, 0.3, 2.0), ((0, 5), 0.7, 5.5, 1.0),
        ((-4, 3), 0.4, math.pi / 2, 3 * math.pi / 2), ((8, -2), 0.9, 1.2, 1.1), ((5, 0), 1.0, 0.25, 4.0)]
    for k, (major, ratio, start, end) in enumerate(cases):
        msp.add_ellipse((k * 30, 0), major_axis=major, ratio=ratio, start_param=start, end_param=end)
        msp.add_ellipse((k * 30, 30), major_axis=major, ratio=ratio, start_param=start, end_param=end,
                        dxfattribs={"extrusion": (0, 0, -1)})
    # Ratios above 1, as some programs write them: written with a valid ratio first.
    patches = {}
    for k, (major, ratio, start, end) in enumerate([((4, 0), 2.0, 0, math.tau), ((0, 3), 1.5, 0.5, 2.5),
                                                     ((3, 3), 3.0, 4.0, 1.0)]):
        e = msp.add_ellipse((k * 30, 60), major_axis=major, ratio=0.5, start_param=start, end_param=end)
        patches[e.dxf.handle] = {40: repr(ratio)}
    doc.fixture_patches = (patches,)
    return doc


def heavy_polylines():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    shapes = [  # (x, y, bulge) vertices, closed
        ([(0, 0, 0.5), (10, 0, 0), (10, 8, -0.3), (0, 8, 1.0)], False),
        ([(0, 0, 0.5), (10, 0, 0), (10, 8, -0.3), (0, 8, 1.0)], True),
        ([(0, 0, 0), (6, 0, 0.4142), (6, 6, 0)], False),
        ([(0, 0, -1), (8, 0, -1)], True),
        ([(0, 0, 0.2), (5, 2, -0.2), (10, 0, 0.6)], False),
    ]
    for k, (points, closed) in enumerate(shapes):
        light = msp.add_lwpolyline([(x + k * 20, y, 0, 0, b) for x, y, b in points],
                                   format="xyseb", close=closed)
        light.dxf.color = 3
        heavy = msp.add_polyline2d([(x + k * 20, y + 20) for x, y, _ in points], close=closed)
        for v, (_, _, b) in zip(heavy.vertices, points):
            v.dxf.bulge = b
    # Fitted: the file keeps the vertices the fit made, flagged (curve fit 1, spline 8,
    # spline frame 16), with handles of their own.
    frame = [(0, 40), (10, 50), (20, 40), (30, 50), (40, 40)]
    curve = msp.add_polyline2d([], dxfattribs={"flags": 2})
    for i, p in enumerate(frame):
        curve.append_vertex(p, dxfattribs={"flags": 2, "tangent": 45.0 if i % 2 else -45.0})
        if i + 1 < len(frame):
            q = frame[i + 1]
            curve.append_vertex(((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 + (1.5 if i % 2 else -1.5)),
                                dxfattribs={"flags": 3})
    for smooth, y, closed in [(6, 70, False), (5, 100, False), (6, 130, True)]:
        points = [(x, y0 - 40 + y) for x, y0 in frame]
        fitted = msp.add_polyline2d([], dxfattribs={"flags": 4 | (1 if closed else 0), "smooth_type": smooth})
        for p in points:
            fitted.append_vertex(p, dxfattribs={"flags": 16})
        spline = ezdxf.math.open_uniform_bspline(points + points[:1] if closed else points,
                                                 order=smooth - 2)
        for p in spline.approximate(16):
            fitted.append_vertex((p.x, p.y), dxfattribs={"flags": 8})
        if closed:
            fitted.close(True)
    return doc


def insert_turns():
    doc = ezdxf.new("R2018")
    tag = doc.blocks.new("TAG")
    tag.add_lwpolyline([(0, 0), (4, 0), (4, 2), (0, 2)], close=True)
    tag.add_attdef("ID", (0.5, 0.5), dxfattribs={"height": 0.8})
    tag.add_attdef("NOTE", (0.5, -1), dxfattribs={"height": 0.5, "rotation": 15})
    msp = doc.modelspace()
    for k, angle in enumerate([400, 720 + 45, -30, 1000.5, 360, -400, 359.75]):
        ref = msp.add_blockref("TAG", (k * 10, 0), dxfattribs={"rotation": angle,
                                                               "xscale": 1 + k / 4, "yscale": -1 if k % 3 == 2 else 1})
        ref.add_auto_attribs({"ID": "T-%d" % k, "NOTE": "turned %s" % angle})
    msp.add_blockref("TAG", (0, 30), dxfattribs={"rotation": 450, "column_count": 2, "row_count": 2,
                                                 "column_spacing": 6, "row_spacing": 4})
    # Texts turned the same way.
    for k, angle in enumerate([400, -30]):
        msp.add_text("turned %s" % angle, dxfattribs={"height": 1, "rotation": angle}).set_placement((k * 10, 50))
        msp.add_mtext("turned %s" % angle, dxfattribs={"insert": (k * 10, 60), "char_height": 1, "rotation": angle})
    return doc


LONG_TEXT = " ".join("Item %03d of a field value that is long." % i for i in range(48))


def long_field():
    """A multiline text showing a field whose value (in the FIELD object, outside
    ENTITIES) is one group of some 2,000 characters."""
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    text = msp.add_mtext(LONG_TEXT, dxfattribs={"insert": (0, 10), "char_height": 1, "width": 80})
    xdict = text.new_extension_dict()
    fields = doc.objects.add_dictionary(owner=xdict.handle, hard_owned=True)
    xdict["ACAD_FIELD"] = fields
    holder = doc.objects.add_xrecord(owner=fields.dxf.handle)
    fields["TEXT"] = holder
    h = holder.dxf.handle
    child = doc.objects.add_xrecord(owner=h)
    c = child.dxf.handle
    field = ("0\nFIELD\n5\n%s\n330\n%s\n100\nAcDbField\n1\n_text\n2\n%%<\\_FldIdx 0>%%\n90\n1\n360\n%s\n"
             "97\n0\n4\n\n91\n63\n92\n0\n94\n59\n95\n2\n96\n0\n300\n\n93\n0\n6\nACFD_FIELD_VALUE\n90\n4\n"
             "91\n0\n1\nText\n94\n0\n300\n\n302\n\n304\nACVALUE_END\n301\n%s\n98\n%d"
             % (h, fields.dxf.handle, c, LONG_TEXT, len(LONG_TEXT)))
    value = ("0\nFIELD\n5\n%s\n330\n%s\n100\nAcDbField\n1\nAcVar\n2\n\\AcVar Comments\n90\n0\n97\n0\n"
             "4\n%%tc1\n91\n63\n92\n0\n94\n59\n95\n2\n96\n0\n300\n\n93\n0\n6\nACFD_FIELD_VALUE\n90\n4\n"
             "91\n0\n1\n%s\n94\n0\n300\n\n302\n\n304\nACVALUE_END\n301\n%s\n98\n%d"
             % (c, h, LONG_TEXT, LONG_TEXT, len(LONG_TEXT)))
    doc.fixture_patches = (None, {h: field, c: value})
    return doc


def multileaders():
    doc = ezdxf.new("R2018", setup=True)
    doc.layers.add("Notes", color=4, lineweight=35)
    block = doc.blocks.new("MARK")
    block.add_circle((0, 0), 1)
    block.add_attdef("NO", (0, 0), dxfattribs={"height": 0.8})
    msp = doc.modelspace()
    from ezdxf.math import Vec2
    from ezdxf.render import mleader
    for k, attribs in enumerate([{}, {"layer": "Notes"}, {"color": 1, "lineweight": 50, "linetype": "DASHED"},
                                 {"true_color": 0x3366CC, "transparency": 0x2000040}]):
        ml = msp.add_multileader_mtext("Standard", dxfattribs=attribs)
        ml.set_content("Note %d\\Pof two lines" % (k + 1), char_height=1.5)
        ml.add_leader_line(mleader.ConnectionSide.left, [Vec2(k * 30 - 8, -6)])
        ml.add_leader_line(mleader.ConnectionSide.left, [Vec2(k * 30 - 6, 6)])
        ml.build(insert=Vec2(k * 30, 0))
    mb = msp.add_multileader_block("Standard", dxfattribs={"color": 5})
    mb.set_content("MARK", scale=2)
    mb.set_attribute("NO", "7")
    mb.add_leader_line(mleader.ConnectionSide.left, [Vec2(-10, 20)])
    mb.build(insert=Vec2(0, 25))
    msp.add_line((0, -20), (40, -20))
    return doc


def mixed_ucs():
    """Some thousand objects of the common kinds in a seeded mix, on layers of their
    own look, with a current UCS turned by 30 degrees about an origin off the world's."""
    doc = ezdxf.new("R2018", setup=True, units=4)
    turn = math.radians(30)
    doc.header["$UCSORG"] = (100, 50, 0)
    doc.header["$UCSXDIR"] = (math.cos(turn), math.sin(turn), 0)
    doc.header["$UCSYDIR"] = (-math.sin(turn), math.cos(turn), 0)
    layers = [("Walls", 1, "CONTINUOUS", 50), ("Doors", 3, "DASHED", 25), ("Notes", 5, "CONTINUOUS", 18),
              ("Grid", 8, "DOT", 13), ("Dims", 2, "CONTINUOUS", -3)]
    for name, color, linetype, weight in layers:
        doc.layers.add(name, color=color, linetype=linetype, lineweight=weight)
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (0, 9))
    door.add_arc((0, 0), 9, 0, 90)
    door.add_attdef("NO", (1, 1), dxfattribs={"height": 0.4})
    msp = doc.modelspace()
    rnd = random.Random(7)

    def point():
        return (round(rnd.uniform(-500, 500), 4), round(rnd.uniform(-300, 300), 4))

    def look():
        a = {"layer": rnd.choice(layers)[0]}
        pick = rnd.random()
        if pick < 0.2:
            a["color"] = rnd.randint(1, 255)
        elif pick < 0.3:
            a["true_color"] = rnd.randint(0, 0xFFFFFF)
        elif pick < 0.35:
            a["color"] = 0
        if rnd.random() < 0.15:
            a["lineweight"] = rnd.choice([0, 5, 9, 13, 25, 35, 50, 70, 100, 211, -2, -3])
        if rnd.random() < 0.1:
            a["linetype"] = rnd.choice(["DASHED", "CENTER", "BYBLOCK", "DOT"])
        if rnd.random() < 0.1:
            a["transparency"] = 0x2000000 | rnd.randint(0, 255) if rnd.random() < 0.8 else 0x1000000  # ByBlock
        if rnd.random() < 0.1:
            a["ltscale"] = round(rnd.uniform(0.25, 4), 3)
        return a

    def add_one(kind):
        a = look()
        if kind == "line":
            msp.add_line(point(), point(), dxfattribs=a)
        elif kind == "circle":
            msp.add_circle(point(), rnd.uniform(0.5, 40), dxfattribs=a)
        elif kind == "arc":
            msp.add_arc(point(), rnd.uniform(0.5, 40), rnd.uniform(0, 360), rnd.uniform(0, 360), dxfattribs=a)
        elif kind == "lwpolyline":
            points = [point() + (0, 0, rnd.choice([0, 0, rnd.uniform(-1.5, 1.5)]))
                      for _ in range(rnd.randint(2, 7))]
            msp.add_lwpolyline(points, format="xyseb", close=rnd.random() < 0.5, dxfattribs=a)
        elif kind == "polyline2d":
            p = msp.add_polyline2d([point() for _ in range(rnd.randint(3, 6))], close=True, dxfattribs=a)
            for v in p.vertices:
                v.dxf.bulge = rnd.choice([0, 0.5, -0.25])
        elif kind == "polyline3d":
            msp.add_polyline3d([point() + (rnd.uniform(-9, 9),) for _ in range(4)], dxfattribs=a)
        elif kind == "text":
            a.update(height=rnd.uniform(0.2, 5), rotation=round(rnd.uniform(0, 360), 3))
            msp.add_text("Text %d" % rnd.randint(0, 9999), dxfattribs=a).set_placement(point())
        elif kind == "mtext":
            a.update(insert=point(), char_height=rnd.uniform(0.2, 5), width=rnd.uniform(5, 50),
                     attachment_point=rnd.randint(1, 9))
            m = msp.add_mtext("Note %d\\Pline two" % rnd.randint(0, 9999), dxfattribs=a)
            m.dxf.text_direction = Vec3.from_deg_angle(rnd.uniform(0, 360))
        elif kind == "insert":
            a.update(rotation=round(rnd.uniform(0, 360), 3), xscale=rnd.choice([1, 2, 0.5]),
                     yscale=rnd.choice([1, -1]))
            msp.add_blockref("DOOR", point(), dxfattribs=a).add_auto_attribs({"NO": "D%d" % rnd.randint(1, 999)})
        elif kind == "ellipse":
            msp.add_ellipse(point(), major_axis=Vec3.from_deg_angle(rnd.uniform(0, 360), rnd.uniform(1, 30)),
                            ratio=rnd.uniform(0.1, 1), dxfattribs=a)
        elif kind == "spline":
            msp.add_spline([point() for _ in range(rnd.randint(4, 7))], dxfattribs=a)
        elif kind == "point":
            msp.add_point(point() + (rnd.uniform(-5, 5),), dxfattribs=a)
        elif kind == "hatch":
            hatch = msp.add_hatch(color=rnd.randint(1, 9), dxfattribs={"layer": a["layer"]})
            x, y = point()
            w, h = rnd.uniform(2, 40), rnd.uniform(2, 40)
            hatch.paths.add_polyline_path([(x, y, rnd.choice([0, 0.3])), (x + w, y), (x + w, y + h),
                                           (x, y + h)], is_closed=True)
        elif kind == "dimension":
            a["layer"] = "Dims"
            p1, p2 = point(), point()
            pick = rnd.random()
            if pick < 0.4:
                msp.add_linear_dim(base=(p1[0], p1[1] + 10), p1=p1, p2=p2, angle=rnd.choice([0, 90, 30]),
                                   dxfattribs=a).render()
            elif pick < 0.7:
                msp.add_aligned_dim(p1=p1, p2=p2, distance=rnd.uniform(-10, 10), dxfattribs=a).render()
            else:
                msp.add_radius_dim(center=p1, radius=rnd.uniform(1, 30), angle=rnd.uniform(0, 360),
                                   dxfattribs=a).render()
    mix = (["line"] * 30 + ["circle"] * 8 + ["arc"] * 8 + ["lwpolyline"] * 10 + ["polyline2d"] * 3 +
           ["polyline3d"] * 2 + ["text"] * 8 + ["mtext"] * 4 + ["insert"] * 6 + ["ellipse"] * 3 +
           ["spline"] * 3 + ["point"] * 4 + ["hatch"] * 3 + ["dimension"] * 4)
    for _ in range(1500):
        add_one(rnd.choice(mix))
    return doc


def main():
    wanted = set(sys.argv[1:])

    def write(name, make, **kwargs):
        if wanted and name not in wanted:
            return
        path = os.path.join(OUT, name)
        doc = make()
        patches = getattr(doc, "fixture_patches", None)
        doc.saveas(path, **kwargs)
        if patches:
            patch_file(path, *patches)

    write("dxf_kinds_mm.dxf", kinds_mm)
    write("dxf_inch_architectural.dxf", inch_architectural)
    write("dxf_binary.dxf", inch_architectural, fmt="bin")
    write("dxf_dimstyles.dxf", dimension_styles)
    write("dxf_angular_sectors.dxf", angular_sectors)
    write("dxf_mtext_columns.dxf", mtext_columns)
    write("dxf_ellipse_arcs.dxf", ellipse_arcs)
    write("dxf_heavy_polylines.dxf", heavy_polylines)
    write("dxf_insert_turns.dxf", insert_turns)
    write("dxf_long_field.dxf", long_field)
    write("dxf_multileaders.dxf", multileaders)
    write("dxf_mixed_ucs.dxf", mixed_ucs)


if __name__ == "__main__":
    main()
