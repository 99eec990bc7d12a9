#!/usr/bin/python3
"""Writes the DXF fixtures of tests/data/ (run by hand; the outputs are committed).

Needs Debian's python3-ezdxf:  /usr/bin/python3 tools/make_dxf_fixtures.py

  dxf_kinds_mm.dxf        every kind the reader maps, in its interesting states, and
                          kinds it skips; millimetres, decimal units
  dxf_inch_architectural.dxf   inches, architectural units
  dxf_binary.dxf          the same drawing as binary DXF (the reader refuses it)
"""
import math
import os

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


def main():
    kinds = kinds_mm()
    kinds.saveas(os.path.join(OUT, "dxf_kinds_mm.dxf"))
    inch_architectural().saveas(os.path.join(OUT, "dxf_inch_architectural.dxf"))
    inch_architectural().saveas(os.path.join(OUT, "dxf_binary.dxf"), fmt="bin")


if __name__ == "__main__":
    main()
