#!/usr/bin/python3
"""An independent reading of DXF drawings held against what fxhost shows.

Each drawing of tests/data and tests/data/drawings is read by ezdxf (Debian's
python3-ezdxf, under /usr/bin/python3) and by `fxhost --drawing F --json`; for
every object fxhost shows, by its handle in the file, the rows and listing lines
are compared with what the file says, read by ezdxf or computed here from the
file's own numbers (measurements from the definition points, areas with their
bulges, elliptic angles from parameters).

Every comparison is one named check: drawing, handle, kind, row. A check that
disagrees is a fault, unless it is on the list of known faults below, which
names the checks expected to disagree until the reader is mended. A known
fault that no longer disagrees fails the run too: take it off the list.

  /usr/bin/python3 tests/oracle/dxf_oracle.py --fxhost build/bin/fxhost [--data tests/data]
        [--show-known] [--limit N] [DRAWING ...]

Exit code 0 when every check agrees or is a known fault, 1 otherwise, 2 when
ezdxf is missing.
"""
import argparse
import fnmatch
import json
import math
import os
import subprocess
import sys
from collections import defaultdict

try:
    import ezdxf
    from ezdxf.math import Vec3
except ImportError:  # pyenv and other interpreters come without it
    sys.stderr.write("dxf_oracle: needs ezdxf (Debian's python3-ezdxf, run by /usr/bin/python3)\n")
    sys.exit(2)

TAU = math.tau


def _tolerate_viewports_without_view_data():
    """ezdxf 0.18 stops on an R12 VIEWPORT that has no ACAD/MVIEW extended data
    (the data is optional): such a viewport is read with its own groups only."""
    from ezdxf.entities import viewport
    load = viewport.Viewport.load_xdata_into_dxf_namespace

    def tolerant(self):
        if self.xdata is not None:
            load(self)
    viewport.Viewport.load_xdata_into_dxf_namespace = tolerant


_tolerate_viewports_without_view_data()

# Checks expected to disagree until the reader is mended: drawing and kind as
# shell patterns ("|" between alternatives), the rows (patterns), the fault.
# Take an entry off as its fix lands: an entry that no longer disagrees fails.
STYLE = "style rows"  # every row of the dimension style table below
KNOWN_FAULTS = [
]

# Runs: a drawing under tests/data, and the options beyond the common ones.
EXTRA_RUNS = [
    ("dxf_kinds_mm.dxf", ["--ucs", "30"]),  # the rows in a turned UCS
]

# Kinds the reader does not map, by design (counted as skipped by fxhost).
UNMAPPED = {"3DSOLID", "REGION", "BODY", "SURFACE", "OLE2FRAME", "ACAD_PROXY_ENTITY",
            "HELIX", "LIGHT", "SECTION", "TOLERANCE", "ARCALIGNEDTEXT", "RTEXT", "EXTRUDEDSURFACE",
            "LOFTEDSURFACE", "REVOLVEDSURFACE", "SWEPTSURFACE", "PLANESURFACE", "NURBSURFACE"}


# ---------------------------------------------------------------------------
# Values


def angle_norm(a):
    a = math.fmod(a, TAU)
    return a + TAU if a < 0 else a


def angle_diff(a, b):
    """The distance of two angles on the circle."""
    d = abs(angle_norm(a) - angle_norm(b))
    return min(d, TAU - d)


def fmt(v):
    if isinstance(v, float):
        return "%.10g" % v
    if isinstance(v, tuple):
        return "(" + ", ".join(fmt(x) for x in v) + ")"
    return repr(v)


class Ucs:
    def __init__(self, origin=(0, 0, 0), xdir=(1, 0, 0), ydir=(0, 1, 0)):
        self.origin = Vec3(origin)
        self.ux = Vec3(xdir).normalize()
        uy = Vec3(ydir)
        self.uz = self.ux.cross(uy).normalize()
        self.uy = self.uz.cross(self.ux).normalize()

    def turned(self, degrees):
        a = math.radians(degrees)
        return Ucs(self.origin, (math.cos(a), math.sin(a), 0), (-math.sin(a), math.cos(a), 0))

    def point(self, p):
        d = Vec3(p) - self.origin
        return (d.dot(self.ux), d.dot(self.uy), d.dot(self.uz))

    def vector(self, v):
        v = Vec3(v)
        return (v.dot(self.ux), v.dot(self.uy), v.dot(self.uz))

    def angle(self, v):
        x, y, _ = self.vector(v)
        return angle_norm(math.atan2(y, x))

    def is_world(self):
        return self.origin.isclose(Vec3()) and self.ux.isclose(Vec3(1, 0, 0)) and self.uy.isclose(Vec3(0, 1, 0))

    def __repr__(self):
        return "UCS(origin %s, X %s)" % (fmt(tuple(self.origin)), fmt(tuple(self.ux)))


def file_ucs(doc):
    h = doc.header
    try:
        return Ucs(h.get("$UCSORG", (0, 0, 0)), h.get("$UCSXDIR", (1, 0, 0)), h.get("$UCSYDIR", (0, 1, 0)))
    except (ZeroDivisionError, ValueError):
        return Ucs()


def listing_point(text):
    """'X=1.0  Y=2.0  Z=3.0' -> (1.0, 2.0, 3.0)."""
    out = []
    for part in text.split():
        if "=" in part:
            try:
                out.append(float(part.split("=", 1)[1]))
            except ValueError:
                return None
    return tuple(out) if out else None


def number(value):
    if isinstance(value, bool) or value is None:
        return None
    if isinstance(value, (int, float)):
        return float(value)
    if isinstance(value, str):
        try:
            return float(value)
        except ValueError:
            return None
    return None


# ---------------------------------------------------------------------------
# Geometry from the file's numbers


def bulge_arc(p0, p1, b):
    """(signed segment area, arc length) of the bulge b from p0 to p1."""
    chord = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
    if abs(b) < 1e-15 or chord == 0:
        return 0.0, chord
    theta = 4 * math.atan(b)
    r = chord / (2 * math.sin(abs(theta) / 2))
    seg = r * r / 2 * (abs(theta) - math.sin(abs(theta)))
    return math.copysign(seg, b), r * abs(theta)


def outline_area(points, bulges, closed=True):
    """The area an outline with bulges encloses; an open one closes with a
    straight chord (the last bulge is not drawn)."""
    n = len(points)
    if n < 2:
        return 0.0
    s = 0.0
    for i in range(n):
        p, q = points[i], points[(i + 1) % n]
        s += p[0] * q[1] - q[0] * p[1]
    s /= 2
    for i in range(n if closed else n - 1):
        s += bulge_arc(points[i], points[(i + 1) % n], bulges[i])[0]
    return abs(s)


def outline_length(points, bulges, closed):
    n = len(points)
    return sum(bulge_arc(points[i], points[(i + 1) % n], bulges[i])[1] for i in range(n if closed else n - 1))


def sector_angle(vertex, ray1, ray2, inside):
    """The angle between the rays from `vertex` through `ray1` and `ray2`, on the
    side of `inside` (more than half a turn when `inside` is on the far side)."""
    a1 = (Vec3(ray1) - Vec3(vertex)).angle
    sweep = angle_norm((Vec3(ray2) - Vec3(vertex)).angle - a1)
    at = angle_norm((Vec3(inside) - Vec3(vertex)).angle - a1)
    return sweep if at <= sweep else TAU - sweep


def two_line_angle(p13, p14, p15, p10, arc):
    """The angle of a two-line angular dimension: between the two rays from the
    lines' crossing that bound the sector holding the arc point."""
    d1, d2 = Vec3(p14) - Vec3(p13), Vec3(p10) - Vec3(p15)
    cross = d1.x * d2.y - d1.y * d2.x
    if abs(cross) < 1e-12 * max(d1.magnitude * d2.magnitude, 1e-300):
        return None  # parallel
    t = ((p15[0] - p13[0]) * d2.y - (p15[1] - p13[1]) * d2.x) / cross
    c = Vec3(p13) + d1 * t
    for r1 in (d1, -d1):
        for r2 in (d2, -d2):
            between = angle_norm(r2.angle - r1.angle)
            if between <= math.pi and angle_norm((Vec3(arc) - c).angle - r1.angle) <= between:
                return between
    return None


def hatch_loops(hatch):
    """Each boundary loop as (points for nesting, exact area), or None when a loop
    has elliptic or spline edges (the reader keeps those as chords, and counts them)."""
    from ezdxf.entities.boundary_paths import EdgePath, PolylinePath
    loops = []
    for path in hatch.paths:
        if isinstance(path, PolylinePath):
            pts = [(v[0], v[1]) for v in path.vertices]
            bul = [v[2] if len(v) > 2 else 0.0 for v in path.vertices]
            loops.append((pts, outline_area(pts, bul, True)))
            continue
        if not isinstance(path, EdgePath):
            return None
        twice, pts = 0.0, []
        for edge in path.edges:
            kind = edge.type.name if hasattr(edge.type, "name") else str(edge.type)
            if kind.endswith("LINE") and not kind.endswith("SPLINE") and hasattr(edge, "start"):
                x0, y0, x1, y1 = edge.start[0], edge.start[1], edge.end[0], edge.end[1]
                twice += x0 * y1 - x1 * y0
                pts.append((x0, y0))
            elif kind.endswith("ARC"):
                cx, cy = edge.center[0], edge.center[1]
                r = edge.radius
                span = (edge.end_angle - edge.start_angle) % 360.0 or 360.0
                if edge.ccw:
                    t0 = math.radians(edge.start_angle)
                    t1 = t0 + math.radians(span)
                else:  # ezdxf holds clockwise arcs by their counter-clockwise angles
                    t0 = math.radians(edge.end_angle)
                    t1 = t0 - math.radians(span)
                twice += r * r * (t1 - t0) + r * cx * (math.sin(t1) - math.sin(t0)) - r * cy * (
                    math.cos(t1) - math.cos(t0))
                for k in range(16):
                    t = t0 + (t1 - t0) * k / 16
                    pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
            else:
                return None
        loops.append((pts, abs(twice) / 2))
    return loops


def inside_polygon(p, poly):
    x, y = p
    inside = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[i - 1]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            inside = not inside
    return inside


def hatch_area(hatch):
    loops = hatch_loops(hatch)
    if loops is None:
        return None
    style = hatch.dxf.get("hatch_style", 0)
    total = 0.0
    for i, (pts, area) in enumerate(loops):
        if not pts:
            continue
        depth = sum(1 for j, (other, _) in enumerate(loops) if j != i and len(other) > 2 and inside_polygon(pts[0], other))
        if (style == 1 and depth > 1) or (style == 2 and depth > 0):
            continue
        total += area if depth % 2 == 0 else -area
    return total


# ---------------------------------------------------------------------------
# The checks


class Failure:
    def __init__(self, drawing, handle, kind, row, shown, expected, note=""):
        self.drawing, self.handle, self.kind, self.row = drawing, handle, kind, row
        self.shown, self.expected, self.note = shown, expected, note

    def __str__(self):
        s = "%s %s %s %r: fxhost %s, ezdxf %s" % (self.drawing, self.handle, self.kind, self.row, fmt(self.shown),
                                                  fmt(self.expected))
        return s + (" (%s)" % self.note if self.note else "")


class Run:
    """One drawing as fxhost shows it, and the checks over it."""

    def __init__(self, label, path, doc, shown, ucs):
        self.label, self.path, self.doc, self.ucs = label, path, doc, ucs
        self.shown = shown
        self.checks = 0
        self.failures = []
        self.notes = []
        self.handles = True  # the file gives its entities handles
        self.own_groups = {}  # MTEXT handle -> the text's own groups
        self.kinds = defaultdict(int)  # checks per kind

    def fail(self, handle, kind, row, shown, expected, note=""):
        self.failures.append(Failure(self.label, handle, kind, row, shown, expected, note))

    def note(self, text):
        if text not in self.notes:
            self.notes.append(text)


class Object:
    """fxhost's rows and listing of one object, and the checks that read them."""

    def __init__(self, run, shown, entity):
        self.run, self.shown, self.e = run, shown, entity
        self.handle = shown.get("handle", "?")
        self.kind = entity.dxftype() if entity is not None else shown.get("class", "?")
        self.rows = defaultdict(list)
        for p in shown.get("properties", []):
            self.rows[p["name"]].append(p)
        self.listing = shown.get("listing", [])
        self.ucs = run.ucs

    # -- reading fxhost's rows

    def row(self, name, category=None):
        for p in self.rows.get(name, []):
            if category is None or p["category"] == category:
                return p
        return None

    def value(self, name, category=None):
        p = self.row(name, category)
        return None if p is None else p.get("value")

    def listed(self, label):
        return [line.get("value", "") for line in self.listing if line.get("label") == label]

    # -- comparing

    def record(self, row, ok, shown, expected, note=""):
        self.run.checks += 1
        self.run.kinds[self.kind] += 1
        if not ok:
            self.run.fail(self.handle, self.kind, row, shown, expected, note)

    def missing(self, row, expected):
        self.record(row, False, "(no row)", expected)

    def num(self, name, expected, rel=1e-9, abs_tol=1e-9, category=None, scale=1.0):
        """A number row: within rel of the value or of the drawing's scale."""
        if expected is None:
            return
        p = self.row(name, category)
        if p is None:
            return self.missing(name, expected)
        raw = p.get("value")
        shown = number(raw)
        tol = max(abs_tol, rel * max(abs(expected), scale))
        if isinstance(raw, str) and "." in raw:  # a row that gives its text: as precise as it shows
            tol = max(tol, 0.5 * 10 ** -len(raw.split(".")[1]) * (1 + 1e-6))
        self.record(name, shown is not None and abs(shown - expected) <= tol, shown if shown is not None else
                    raw, float(expected))

    def angle(self, name, radians, category=None, full_turn_ok=True):
        """An angle row, the same on the circle and within [0, 360] degrees."""
        if radians is None:
            return
        p = self.row(name, category)
        if p is None:
            return self.missing(name, math.degrees(radians))
        shown = number(p.get("value"))
        ok = shown is not None and angle_diff(shown, radians) <= 1e-9
        self.record(name, ok, math.degrees(shown) if shown is not None else p.get("value"),
                    math.degrees(radians))
        if shown is not None and ok:
            limit = TAU + 1e-9 if full_turn_ok else TAU - 1e-12
            self.record(name + " (range)", -1e-9 <= shown <= limit, math.degrees(shown),
                        "0 to 360" if full_turn_ok else "0 to below 360")

    def text(self, name, expected, category=None, fold=False):
        if expected is None:
            return
        p = self.row(name, category)
        if p is None:
            return self.missing(name, expected)
        shown = p.get("value")
        if isinstance(shown, dict):
            shown = shown.get("name", shown.get("text"))
        if shown is None:
            shown = p.get("text")
        a, b = (str(shown), str(expected))
        self.record(name, a.upper() == b.upper() if fold else a == b, shown, expected)

    def choice(self, name, expected, category=None, by="text"):
        """A choice row: its current element's label (by="text") or tag (by="tag")."""
        if expected is None:
            return
        p = self.row(name, category)
        if p is None:
            return self.missing(name, expected)
        v = p.get("value")
        shown = None
        if isinstance(v, dict) and v.get("kind") == "collection":
            elements = v.get("elements", [])
            cur = v.get("current", -1)
            if 0 <= cur < len(elements):
                shown = elements[cur]["value"] if by == "text" else elements[cur]["tag"]
        elif isinstance(v, dict) and v.get("kind") == "collectionElement":
            shown = v.get("value") if by == "text" else v.get("tag")
        else:
            shown = v if by == "text" else number(v)
        if by == "tag" and isinstance(shown, (int, float)) and isinstance(expected, (int, float)):
            ok = abs(shown - expected) < 1e-9
        else:
            ok = str(shown) == str(expected)
        self.record(name, ok, shown, expected)

    def color(self, name, expected, category=None):
        """expected: 'ByLayer', 'ByBlock', ('ACI', i) or ('RGB', r, g, b)."""
        p = self.row(name, category)
        if p is None:
            return self.missing(name, expected)
        v = p.get("value") or {}
        method = v.get("method")
        shown = {"ACI": lambda: ("ACI", v.get("index")), "RGB": lambda: ("RGB",) + tuple(v.get("rgb", ()))}.get(
            method, lambda: method)()
        self.record(name, shown == expected, shown, expected)

    def point(self, prefix, wcs, axes=("X", "Y", "Z"), vector=False, category=None, scale=None, world=False):
        """Three rows "<prefix> X/Y/Z" of a point (or a vector) given in world
        coordinates, shown in the current UCS (or in the world's, where the
        module shows them so)."""
        if wcs is None:
            return
        ucs = Ucs() if world else self.ucs
        local = ucs.vector(wcs) if vector else ucs.point(wcs)
        size = scale if scale is not None else max(1.0, max(abs(c) for c in local))
        for axis, value in zip(axes, local):
            self.num("%s %s" % (prefix, axis), value, category=category, scale=size)

    def points_listed(self, label, expected, what=None):
        """The listing lines of that label: as many as expected, each point the same."""
        self.same_points("listing: %s" % (what or label), [listing_point(v) for v in self.listed(label)], expected)

    def same_points(self, name, shown, expected):
        """Two point lists, as many and each the same (listings show 8 decimals)."""
        self.record(name + " (count)", len(shown) == len(expected), len(shown), len(expected))
        size = max([1.0] + [abs(c) for p in expected for c in p])
        for i, (s, e) in enumerate(zip(shown, expected)):
            ok = s is not None and len(s) >= len(e) and all(abs(a - b) <= 1e-7 + 1e-9 * size for a, b in zip(s, e))
            self.record(name, ok, s, tuple(e), "point %d" % (i + 1))

    def numbers_listed(self, label, expected, what=None, rel=1e-9):
        shown = [number(v) for v in self.listed(label)]
        name = "listing: %s" % (what or label)
        self.record(name + " (count)", len(shown) == len(expected), len(shown), len(expected))
        for i, (s, e) in enumerate(zip(shown, expected)):
            self.record(name, s is not None and abs(s - e) <= 1e-7 + rel * abs(e), s, e, "value %d" % (i + 1))


# ---------------------------------------------------------------------------
# What each kind shows


def wcs_of(e, p):
    return Vec3(e.ocs().to_wcs(Vec3(p)))


def entity_groups(e):
    """The General groups of an entity: ezdxf's attributes, or the entity's own
    groups for kinds ezdxf keeps as tags only (ACAD_TABLE and others)."""
    dxf = e.dxf
    if dxf.is_supported("layer"):
        names = {"layer": 8, "color": 62, "true_color": 420, "linetype": 6, "lineweight": 370, "ltscale": 48,
                 "transparency": 440}
        return {code: dxf.get(name) for name, code in names.items() if dxf.is_supported(name) and dxf.hasattr(name)}
    out = {}
    try:
        for code, value in e.xtags.get_subclass("AcDbEntity"):
            out.setdefault(code, value)
    except Exception:
        pass
    return out


def check_general(o):
    g = entity_groups(o.e)
    o.text("Layer", g.get(8, "0"), fold=True)
    if 420 in g:
        rgb = int(g[420])
        expected = ("RGB", (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255)
    else:
        c = int(g.get(62, 256))
        expected = "ByLayer" if c == 256 else "ByBlock" if c == 0 else ("ACI", abs(c))
    o.color("LineColor", expected)
    linetype = g.get(6, "BYLAYER")
    o.text("LineStyle", {"BYLAYER": "ByLayer", "BYBLOCK": "ByBlock"}.get(linetype.upper(), linetype), fold=True)
    o.num("LineWeight", int(g.get(370, -1)))
    o.num("LineScale", float(g.get(48, 1.0)))
    raw = int(g[440]) if 440 in g else None
    p = o.row("Transparency")
    if p is not None:
        v = p.get("value") or {}
        if raw is None:
            expected = "ByLayer"
        elif raw & 0x2000000:
            expected = ("ByAlpha", raw & 0xFF)
        elif raw & 0x1000000:
            expected = "ByBlock"
        else:
            expected = "ByLayer"
        shown = ("ByAlpha", v.get("alpha")) if v.get("method") == "ByAlpha" else v.get("method")
        o.record("Transparency", shown == expected, shown, expected)
    dxf = o.e.dxf
    if o.row("Thickness") is not None and dxf.is_supported("thickness"):
        o.num("Thickness", dxf.get("thickness", 0.0))

def check_line(o):
    s, t = Vec3(o.e.dxf.start), Vec3(o.e.dxf.end)
    o.point("Start", s)
    o.point("End", t)
    o.point("Delta", t - s, vector=True)
    o.num("Length", (t - s).magnitude)
    if not (t - s).is_null:
        o.angle("Angle", o.ucs.angle(t - s))


def check_point(o):
    o.point("Position", o.e.dxf.location)


def check_unbounded(o):
    base, d = Vec3(o.e.dxf.start), Vec3(o.e.dxf.unit_vector)
    d = d.normalize() if not d.is_null else Vec3(1, 0, 0)
    o.point("Base point", base)
    o.point("Direction vector", d, vector=True)
    o.point("Second point", base + d)


def check_circle(o):
    e = o.e
    r = e.dxf.radius
    o.point("Center", wcs_of(e, e.dxf.center))
    o.num("Radius", r)
    o.num("Diameter", 2 * r)
    o.num("Circumference", TAU * r)
    o.num("Area", math.pi * r * r)
    o.point("Normal", Vec3(e.dxf.extrusion).normalize(), vector=True, scale=1.0)


def check_arc(o):
    e = o.e
    r, a0, a1 = e.dxf.radius, math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
    c = Vec3(e.dxf.center)
    o.point("Center", wcs_of(e, c))
    o.point("Start", wcs_of(e, c + Vec3.from_angle(a0, r)))
    o.point("End", wcs_of(e, c + Vec3.from_angle(a1, r)))
    o.num("Radius", r)
    o.angle("Start Angle", angle_norm(a0), full_turn_ok=False)
    o.angle("End Angle", angle_norm(a1), full_turn_ok=False)
    total = angle_norm(a1 - a0) or TAU
    o.num("Total Angle", total)
    o.num("Arc Length", r * total)
    o.num("Area", r * r / 2 * (total - math.sin(total)))


def ellipse_data(e):
    """Centre, major axis, minor axis, ratio and parameters as the DXF reference has
    them: an invalid ratio above 1 is the same curve with the axes swapped."""
    c, major, n = Vec3(e.dxf.center), Vec3(e.dxf.major_axis), Vec3(e.dxf.extrusion).normalize()
    ratio, p0, p1 = e.dxf.ratio, e.dxf.start_param, e.dxf.end_param
    if ratio > 1:
        major, ratio = n.cross(major) * ratio, 1 / ratio
        p0, p1 = p0 - math.pi / 2, p1 - math.pi / 2
    minor = n.cross(major) * ratio
    return c, major, minor, ratio, p0, p1


def check_ellipse(o):
    e = o.e
    c, major, minor, ratio, p0, p1 = ellipse_data(e)
    if e.dxf.ratio > 1:
        o.run.note("%s: ELLIPSE %s has the invalid ratio %g; the curve is kept (axes swapped)" % (
            o.run.label, o.handle, e.dxf.ratio))
    full = abs(abs(p1 - p0) - TAU) < 1e-9 or (abs(p0) < 1e-12 and abs(p1 - TAU) < 1e-9)
    if full:
        # A whole ellipse starts and ends at its major axis (the valid one).
        p0, p1 = 0.0, TAU
    span = TAU if full else angle_norm(p1 - p0) or TAU
    o.point("Center", c)
    o.point("Major axis vector", major, vector=True)
    o.point("Minor axis vector", minor, vector=True)
    o.num("Major radius", major.magnitude)
    o.num("Minor radius", minor.magnitude)
    o.num("Radius ratio", ratio)
    # The module shows an ellipse's end points as stored, in world coordinates.
    o.point("Start", c + major * math.cos(p0) + minor * math.sin(p0), world=True)
    o.point("End", c + major * math.cos(p1) + minor * math.sin(p1), world=True)

    def angle_of(p):  # the angle from the major axis to the point
        return angle_norm(math.atan2(ratio * math.sin(p), math.cos(p)))

    start, end = (0.0, TAU) if full else (angle_of(p0), angle_of(p1))
    o.angle("Start angle", start, full_turn_ok=False)
    o.angle("End angle", end)
    area = major.magnitude * minor.magnitude * (span - math.sin(span)) / 2
    o.numbers_listed("Area", [area], what="Area")


def polyline_check(o, points, bulges, closed, elevation_points, widths=None):
    """Vertex list (listing), area, length of a light or 2D polyline."""
    area = outline_area(points, bulges, closed)
    o.num("Area", area, rel=1e-9, scale=max([1.0] + [abs(c) for p in points for c in p]) ** 2 * 1e-3)
    o.num("Length", outline_length(points, bulges, closed))
    o.choice("Closed", "Yes" if closed else "No")
    if points:
        o.point("Vertex", elevation_points[0], axes=("X", "Y"))
    if widths:
        o.num("Start segment width", widths[0][0])
        o.num("End segment width", widths[0][1])


def check_lwpolyline(o):
    e = o.e
    pts = list(e.get_points("xyseb"))
    xy = [(p[0], p[1]) for p in pts]
    elev = e.dxf.get("elevation", 0.0)
    ocs = e.ocs()
    world = [Vec3(ocs.to_wcs(Vec3(x, y, elev))) for x, y in xy]
    # A constant width (43) stands for the widths the vertices do not give.
    const = e.dxf.get("const_width", 0.0)
    widths = [(p[2], p[3]) if (p[2] or p[3] or not const) else (const, const) for p in pts]
    polyline_check(o, xy, [p[4] for p in pts], e.closed, world, widths=widths)
    o.num("Elevation", elev)
    o.same_points("listing: locations", [listing_point(line.get("value", "")) for line in o.listing
                                         if line.get("label", "").startswith("Location ")], world)

def heavy_vertices(e):
    """The vertices the palette lists: all but the extra ones a curve fit made."""
    return [v for v in e.vertices if not (v.dxf.get("flags", 0) & 1)]


def listed_vertices(o, label="at point"):
    """The VERTEX blocks of a heavy polyline's listing: (handle, point)."""
    out, handle = [], None
    for line in o.listing:
        if line.get("text") in ("VERTEX", "Vertex", "Polyface vertex") and "label" not in line:
            handle = None
        if line.get("label") == "Handle":
            handle = line.get("value")
        elif line.get("label") == label:
            out.append((handle, listing_point(line.get("value", ""))))
    return out


def check_heavy(o):
    e = o.e
    if e.is_2d_polyline:
        vertices = heavy_vertices(e)
        # The curve is drawn through every vertex but the spline's frame, the
        # extra ones of a curve fit (1) included.
        drawn = [v for v in e.vertices if not (v.dxf.get("flags", 0) & 16)]
        xy = [(v.dxf.location[0], v.dxf.location[1]) for v in drawn]
        ocs = e.ocs()
        elev = Vec3(e.dxf.get("elevation", (0, 0, 0))).z

        def world(v):
            return Vec3(ocs.to_wcs(Vec3(v.dxf.location[0], v.dxf.location[1], elev)))
        polyline_check(o, xy, [v.dxf.get("bulge", 0.0) for v in drawn], e.is_closed, [world(v) for v in vertices])
        # The listing: every vertex of the file, with its handle.
        listed = listed_vertices(o)
        o.same_points("listing: vertices", [p for _, p in listed], [world(v) for v in e.vertices])
        if o.run.handles:
            handles = [v.dxf.handle for v in e.vertices]
            for i, ((h, _), expected) in enumerate(zip(listed, handles)):
                o.record("listing: vertex handles", (h or "").upper() == expected.upper(), h, expected,
                         "vertex %d" % (i + 1))
        fit = e.dxf.get("flags", 0) & 6
        if fit:
            o.run.note("%s: POLYLINE %s is %s-fitted: its vertices are the file's" % (
                o.run.label, o.handle, "spline" if fit & 4 else "curve"))
    elif e.is_3d_polyline:
        vertices = [v for v in e.vertices]
        drawn = [Vec3(v.dxf.location) for v in vertices if not (v.dxf.get("flags", 0) & 16)]
        n = len(drawn)
        length = sum((drawn[(i + 1) % n] - drawn[i]).magnitude for i in range(n if e.is_closed else n - 1))
        o.num("Length", length)
        o.choice("Closed", "Yes" if e.is_closed else "No")
        o.same_points("listing: points", [listing_point(line.get("value", "")) for line in o.listing
                                          if line.get("label", "").startswith("Point ")],
                      [Vec3(v.dxf.location) for v in vertices])
    elif e.is_poly_face_mesh:
        vertices = [v for v in e.vertices if v.dxf.get("flags", 0) & 64]
        faces = [v for v in e.vertices if not (v.dxf.get("flags", 0) & 64)]
        o.num("Number of vertices", len(vertices))
        o.num("Number of faces", len(faces))
        o.same_points("listing: vertices", [p for _, p in listed_vertices(o)], [Vec3(v.dxf.location) for v in vertices])
    elif e.is_polygon_mesh:
        m, n = e.dxf.get("m_count", 0), e.dxf.get("n_count", 0)
        o.num("M vertex count", m)
        o.num("N vertex count", n)
        o.choice("M closed", "Yes" if e.dxf.flags & 1 else "No")
        o.choice("N closed", "Yes" if e.dxf.flags & 32 else "No")
        grid = [Vec3(v.dxf.location) for v in e.vertices if not (v.dxf.get("flags", 0) & 8)]
        o.same_points("listing: vertices", [p for _, p in listed_vertices(o)], grid)

def check_spline(o):
    e = o.e
    control = [Vec3(p) for p in e.control_points]
    fit = [Vec3(p) for p in e.fit_points]
    o.num("Degree", e.dxf.degree)
    o.num("Number of control points", len(control) if control or not fit else None)
    if control:
        o.point("Control point", control[0])
        o.points_listed("Control point", control, what="control points")
        o.numbers_listed("Knot value", list(e.knots), what="knots")
    if fit and not control:
        o.num("Number of fit points", len(fit))
        o.point("Fit point", fit[0])
        if e.dxf.hasattr("start_tangent"):  # in world coordinates, as the module shows them
            o.point("Start tangent vector", Vec3(e.dxf.start_tangent), vector=True, world=True)
        if e.dxf.hasattr("end_tangent"):
            o.point("End tangent vector", Vec3(e.dxf.end_tangent), vector=True, world=True)
    o.choice("Closed", "Yes" if e.dxf.get("flags", 0) & 1 else "No")
    properties = (o.listed("Properties") or [""])[0]
    rational = bool(e.dxf.get("flags", 0) & 4) and len(e.weights) == len(control) and len(set(e.weights)) > 1
    if control and properties:
        o.record("listing: Properties rational", ("Non-Rational" not in properties) == rational, properties,
                 "Rational" if rational else "Non-Rational")


def check_face(o):
    e = o.e
    corners = [Vec3(e.dxf.get(name, (0, 0, 0))) for name in ("vtx0", "vtx1", "vtx2", "vtx3")]
    if e.dxftype() in ("SOLID", "TRACE"):
        corners = [wcs_of(e, p) for p in corners]
    o.point("Vertex", corners[0])
    if e.dxftype() == "3DFACE":
        for i, label in enumerate(("first point", "second point", "third point", "forth point")):
            o.points_listed(label, [corners[i]])
        flags = e.dxf.get("invisible", 0)
        for i in range(4):
            o.choice("Edge %d" % (i + 1), "Hidden" if flags & (1 << i) else "Visible")


def check_text(o):
    e = o.e
    o.text("Contents", e.dxf.text)
    o.num("Height", e.dxf.get("height", 1.0))
    o.angle("Rotation", angle_norm(math.radians(e.dxf.get("rotation", 0.0))), full_turn_ok=False)
    o.num("Spacing", e.dxf.get("width", 1.0))
    o.angle("Angle", angle_norm(math.radians(e.dxf.get("oblique", 0.0))), full_turn_ok=False)
    o.point("Position", wcs_of(e, e.dxf.insert))
    if e.dxf.get("halign", 0) or e.dxf.get("valign", 0):
        o.point("Text alignment", wcs_of(e, e.dxf.get("align_point", e.dxf.insert)))


MTEXT_ATTACHMENT = {1: "Top Left", 2: "Top Center", 3: "Top Right", 4: "Middle Left", 5: "Middle Center",
                    6: "Middle Right", 7: "Bottom Left", 8: "Bottom Center", 9: "Bottom Right"}


def check_mtext(o):
    e = o.e
    o.text("Contents", e.text)
    o.num("Text Height", e.dxf.get("char_height", 1.0))
    if e.dxf.hasattr("width"):
        o.num("Width", e.dxf.width)
    o.choice("Justify", MTEXT_ATTACHMENT.get(e.dxf.get("attachment_point", 1)))
    o.num("Line space factor", e.dxf.get("line_spacing_factor", 1.0))
    o.choice("Line space style", "Exactly" if e.dxf.get("line_spacing_style", 1) == 2 else "At least")
    o.point("Position", e.dxf.insert)
    # The direction (11) wins over the angle (50, degrees in the text's plane); both
    # from the text's own groups: ezdxf takes an embedded object's direction (its
    # group 10) for the text's.
    groups = o.run.own_groups.get(o.handle.upper(), {})
    if 11 in groups:
        direction = Vec3(float(groups[11]), float(groups.get(21, 0)), float(groups.get(31, 0)))
    elif groups or not e.dxf.hasattr("text_direction"):
        angle = float(groups[50]) if 50 in groups else e.dxf.get("rotation", 0.0)
        direction = Vec3(e.ocs().to_wcs(Vec3.from_deg_angle(angle)))
    else:
        direction = Vec3(e.dxf.text_direction)
    if groups and e.dxf.hasattr("text_direction") and 11 not in groups:
        o.run.note("%s: MTEXT %s: ezdxf takes the direction of its embedded object for the text's" % (
            o.run.label, o.handle))
    o.angle("Rotation", o.ucs.angle(direction), full_turn_ok=False)


def check_insert(o):
    e = o.e
    o.point("Position", wcs_of(e, e.dxf.insert))
    o.num("Scale X", e.dxf.get("xscale", 1.0))
    o.num("Scale Y", e.dxf.get("yscale", 1.0))
    o.num("Scale Z", e.dxf.get("zscale", 1.0))
    o.angle("Rotation", angle_norm(math.radians(e.dxf.get("rotation", 0.0))), full_turn_ok=False)
    o.text("Name", e.dxf.name, fold=True)
    cols, rows = e.dxf.get("column_count", 1), e.dxf.get("row_count", 1)
    if cols > 1 or rows > 1:
        o.num("Columns", cols)
        o.num("Rows", rows)
        o.num("Column spacing", e.dxf.get("column_spacing", 0.0))
        o.num("Row spacing", e.dxf.get("row_spacing", 0.0))
    if cols > 1 or rows > 1:
        return  # a multiple insert shows no attribute rows: its attributes are objects of their own
    tags = defaultdict(list)
    for attrib in e.attribs:
        tags[attrib.dxf.tag].append(attrib.dxf.text)
    for tag, values in tags.items():
        shown = [p.get("value") for p in o.rows.get(tag, []) if p["category"] == "BlockAttributes"]
        o.record("attribute " + tag, shown == values, shown, values)


# Dimension style variables: the dimension's row, the style record's row, how
# the row shows the value ("num", "color", "tag" of its choice, "label" of it,
# "lw" lineweight, "yesno"), and the variable.
DIMVARS = [
    ("Arrow size", "Arrow Size", "num", "dimasz"),
    ("Text height", "TextDimensionTextHeight", "num", "dimtxt"),
    ("Text offset", "TextDimensionTextOffsetFromDimLine", "num", "dimgap"),
    ("ExtLine ext", "ExtLineDimensionsDistPastDimLines", "num", "dimexe"),
    ("ExtLine offset", "ExtLineDimensionsOffset", "num", "dimexo"),
    ("Dim scale overall", "FitScaleFactor", "num", "dimscale"),
    ("Dim scale linear", "LinearDimensionsScaleFactor", "num", "dimlfac"),
    ("Dim Roundoff", "LinearDimensionsRoundToTheNearest", "num", "dimrnd"),
    ("Tolerance text height", "ToleranceSettingsScale", "num", "dimtfac"),
    ("Tolerance limit upper", "ToleranceSettingsMaximumValue", "num", "dimtp"),
    ("Tolerance limit lower", "ToleranceSettingsMinimumValue", "num", "dimtm"),
    ("Alt scale", "Dual Dimensions Multiplier for converting units", "num", "dimaltf"),
    ("Alt round", "Dual Dimensions Round to the nearest", "num", "dimaltrnd"),
    (None, "CenterMarkDisplay", "num", "dimcen"),
    (None, "LineDimensionsOffset", "num", "dimdli"),
    ("DimLine LColor", "LineDimensionsColor", "color", "dimclrd"),
    ("ExtLine LColor", "ExtLineDimensionsColor", "color", "dimclre"),
    ("Text color", "TextDimensionTextColor", "color", "dimclrt"),
    ("DimLine LWeight", "LineDimensionsWeight", "lw", "dimlwd"),
    ("ExtLine LWeight", "ExtLineDimensionsWeight", "lw", "dimlwe"),
    ("Precision", "LinearDimensionsPrecision", "tag", "dimdec"),
    ("Dim UnitSystem", "LinearDimensionsFormat", "tag", "dimlunit"),
    ("Angle precision", "Angular Precision", "tag", "dimadec"),
    ("Tolerance precision", "ToleranceSettingsPrecision", "tag", "dimtdec"),
    ("Alt precision", "Dual Dimensions Precision", "tag", "dimaltd"),
    ("Alt format", "Dual Dimensions Format", "tag", "dimaltu"),
    ("Text pos vert", "TextDimensionTextVerticalPostion", "tag", "dimtad"),
    ("Text pos hor", "TextDimensionTextHorizontalPostion", "tag", "dimjust"),
    ("Fit", None, "tag", "dimatfit"),
    ("Text movement", None, "tag", "dimtmove"),
    ("Fractional type", None, "tag", "dimfrac"),
    ("DimLine 1", "LineDimensionsSuppressDimLine1", "tag", "dimsd1"),
    ("DimLine 2", "LineDimensionsSuppressDimLine2", "tag", "dimsd2"),
    ("ExtLine 1", "ExtLineDimensionsSuppressExtLine1", "tag", "dimse1"),
    ("ExtLine 2", "ExtLineDimensionsSuppressExtLine2", "tag", "dimse2"),
    ("Text inside align", None, "tag", "dimtih"),
    ("Text outside align", None, "tag", "dimtoh"),
    ("Text inside", None, "tag", "dimtix"),
    ("DimLine forced", None, "tag", "dimtofl"),
    ("Alt enabled", "Show dual dimensions", "tag", "dimalt"),
]


# The labels of choices some dimensions show as text.
LABELS = {"dimatfit": {0: "Text and arrows", 1: "Arrows only", 2: "Text only", 3: "Best fit"}}


def dimvar_expected(kind, value):
    if kind == "color":
        v = int(value)
        return "ByLayer" if v == 256 else "ByBlock" if v == 0 else ("ACI", abs(v))
    return value


def check_dimvars(o, get, on_record, angular=False):
    """The dimension style variables: `get(name)` gives the file's value (None when
    the file has none: the reader's default is not checked). Angular dimensions
    suppress their zeros by DIMAZIN (1 leading, 2 trailing), the others by DIMZIN
    (4 leading, 8 trailing)."""
    for dim_row, record_row, how, var in DIMVARS:
        name = record_row if on_record else dim_row
        if name is None:
            continue
        value = get(var)
        if value is None or o.row(name) is None:
            continue
        if how == "num":
            o.num(name, float(value))
        elif how == "lw":
            o.num(name, int(value))
        elif how == "color":
            o.color(name, dimvar_expected(how, value))
        elif how == "tag":
            if on_record:
                p = o.row(name)
                v = p.get("value")
                if isinstance(v, dict):
                    o.choice(name, int(value), by="tag")
                elif isinstance(v, str) and v in ("Yes", "No"):
                    o.text(name, "Yes" if int(value) else "No")
                else:
                    o.num(name, int(value))
            elif isinstance(o.value(name), str) and var in LABELS:  # some kinds show the label only
                o.text(name, LABELS[var].get(int(value), value))
            else:
                o.choice(name, int(value), by="tag")
    post = get("dimpost")
    if post is not None and not on_record:
        prefix, suffix = post.split("<>", 1) if "<>" in post else ("", post)
        o.text("Dim prefix", prefix)
        o.text("Dim suffix", suffix)
    zin_var, leading, trailing = ("dimazin", 1, 2) if angular else ("dimzin", 4, 8)
    if get(zin_var) is not None and not on_record:
        zin = int(get(zin_var))
        o.choice("Suppress leading zeros", "Yes" if zin & leading else "No")
        o.choice("Suppress trailing zeros", "Yes" if zin & trailing else "No")


def dimension_style_getter(dim):
    """The style's variables with the dimension's own overrides (XDATA ACAD DSTYLE)."""
    override = dim.override()
    style = dim.doc.dimstyles.get(dim.dxf.get("dimstyle", "Standard")) if dim.doc else None

    def get(var):
        if var in override.dimstyle_attribs:
            return override.dimstyle_attribs[var]
        if style is not None and style.dxf.hasattr(var):
            return style.dxf.get(var)
        return None
    return get


def dimension_measurement(e):
    """The measurement from the definition points, in drawing units or radians."""
    d = e.dxf
    kind = d.dimtype & 7
    p10, p13, p14, p15 = (Vec3(d.get(n, (0, 0, 0))) for n in ("defpoint", "defpoint2", "defpoint3", "defpoint4"))
    if kind == 0:  # rotated
        ocs = e.ocs()
        a = math.radians(d.get("angle", 0.0))
        direction = Vec3(ocs.to_wcs(Vec3.from_angle(a)))
        return abs((p14 - p13).dot(direction))
    if kind == 1:
        return (p14 - p13).magnitude
    if kind == 2:
        return two_line_angle(p13, p14, p15, p10, Vec3(d.get("defpoint5", (0, 0, 0))))
    if kind in (3, 4):
        return (p15 - p10).magnitude
    if kind == 5:
        return sector_angle(p15, p13, p14, p10)
    if kind == 6:
        i = 0 if d.dimtype & 64 else 1
        return abs(p13[i] - p10[i])
    return None


def check_dimension(o):
    e = o.e
    o.text("Dim style", e.dxf.get("dimstyle", "Standard"), fold=True)
    if e.dxf.hasattr("text_midpoint"):  # in the dimension's plane
        o.point("Position", wcs_of(e, e.dxf.text_midpoint), axes=("x", "y"))
    o.text("Text override", e.dxf.get("text", ""))
    o.angle("Rotation", angle_norm(math.radians(e.dxf.get("text_rotation", 0.0))), category="Text",
            full_turn_ok=False)
    value = dimension_measurement(e) if e.dxftype() == "DIMENSION" else None
    if e.dxftype() == "ARC_DIMENSION":
        c, p1, p2, arc = (Vec3(e.dxf.get(n, (0, 0, 0))) for n in ("defpoint4", "defpoint2", "defpoint3", "defpoint"))
        value = (p1 - c).magnitude * sector_angle(c, p1, p2, arc)
    if value is not None:
        if e.dxftype() == "DIMENSION" and (e.dxf.dimtype & 7) in (2, 5):
            o.angle("Measurement", value)
        else:
            o.num("Measurement", value)
        if e.dxf.hasattr("actual_measurement") and e.dxftype() == "DIMENSION":
            # The file's own measurement (42) against the one computed here.
            file_value = e.dxf.actual_measurement  # radians for angles, as AutoCAD writes them
            if abs(file_value - value) > 1e-6 * max(1.0, abs(value)):
                o.run.note("%s: DIMENSION %s: the file's measurement (42) %s differs from its points' %s" % (
                    o.run.label, o.handle, fmt(e.dxf.actual_measurement), fmt(value)))
    check_dimvars(o, dimension_style_getter(e), on_record=False,
                  angular=e.dxftype() == "DIMENSION" and (e.dxf.dimtype & 7) in (2, 5))


def check_leader(o):
    e = o.e
    o.text("DimStyle", e.dxf.get("dimstyle", "Standard"), fold=True)
    o.points_listed("Vertex", [Vec3(v) for v in e.vertices], what="vertices")
    override = e.override() if hasattr(e, "override") else None
    style = e.doc.dimstyles.get(e.dxf.get("dimstyle", "Standard"))
    if style is not None and style.dxf.hasattr("dimasz"):
        value = override.dimstyle_attribs.get("dimasz", style.dxf.dimasz) if override else style.dxf.dimasz
        o.num("Arrow size", value)


def check_hatch(o):
    e = o.e
    area = hatch_area(e)
    if area is None:
        o.run.note("%s: HATCH %s has elliptic or spline edges: kept as chords by the reader (counted), "
                   "its area not compared" % (o.run.label, o.handle))
    else:
        size = max([1.0] + [abs(v[k]) for path in e.paths for v in getattr(path, "vertices", []) for k in (0, 1)])
        o.num("Area", area, rel=1e-9, scale=size * size * 1e-3)
    solid = e.dxf.get("solid_fill", 0) == 1
    if e.dxf.get("hatch_style", 0) not in (0, 1, 2) or (e.has_gradient_data if hasattr(e, "has_gradient_data") else False):
        return  # a gradient shows its colours, not a pattern
    o.choice("Pattern name", "SOLID" if solid else e.dxf.pattern_name)
    if not solid:
        o.angle("Angle", angle_norm(math.radians(e.dxf.get("pattern_angle", 0.0))), category="Pattern",
                full_turn_ok=False)
        o.num("Scale", e.dxf.get("pattern_scale", 1.0), category="Pattern")
    o.num("Elevation", Vec3(e.dxf.get("elevation", (0, 0, 0))).z)
    o.choice("Internal region detection", {0: "Normal", 1: "Outer", 2: "Ignore"}.get(e.dxf.get("hatch_style", 0)))


def check_image(o):
    e = o.e
    u, v = Vec3(e.dxf.u_pixel), Vec3(e.dxf.v_pixel)
    w, h = e.dxf.image_size[0], e.dxf.image_size[1]
    o.point("Position", e.dxf.insert)
    o.num("Width", u.magnitude * w)
    o.num("Height", v.magnitude * h)
    o.angle("Rotation", angle_norm(u.angle), category="Geometry", full_turn_ok=False)
    if e.dxftype() == "IMAGE":
        o.num("Brightness", e.dxf.get("brightness", 50))
        o.num("Contrast", e.dxf.get("contrast", 50))
        o.num("Fade", e.dxf.get("fade", 0))


def check_viewport(o):
    e = o.e
    o.point("Center", e.dxf.center, category="View")
    o.num("Width", e.dxf.width, category="View")
    o.num("Height", e.dxf.height, category="View")
    if e.dxf.get("view_height", 0) > 0:
        o.num("Custom scale", e.dxf.height / e.dxf.view_height)


def check_mline(o):
    e = o.e
    o.num("RLine scale", e.dxf.get("scale_factor", 1.0))
    o.choice("RLine justification", {0: "Top", 1: "Zero", 2: "Bottom"}.get(e.dxf.get("justification", 0)))
    o.same_points("listing: vertices", [listing_point(line.get("value", "")) for line in o.listing
                                        if line.get("label", "").startswith("Vertex ")],
                  [Vec3(v) for v in e.get_locations()])

def check_table(o):
    """ezdxf keeps a table as its groups: the AcDbTable part gives the place, the
    counts and the sizes of rows and columns."""
    try:
        tags = o.e.xtags.get_subclass("AcDbTable")
    except Exception:
        return
    first = {}
    heights, widths = [], []
    for code, value in tags:
        first.setdefault(code, value)
        if code == 141:
            heights.append(float(value))
        elif code == 142:
            widths.append(float(value))
    if 10 in first:
        o.point("Position", Vec3(first[10]))
    o.num("Rows", int(first.get(91, 0)))
    o.num("Columns", int(first.get(92, 0)))
    if widths:
        o.num("Table width", sum(widths))
    if heights:
        o.num("Table height", sum(heights))


KIND_CHECKS = {
    "LINE": check_line, "POINT": check_point, "RAY": check_unbounded, "XLINE": check_unbounded,
    "CIRCLE": check_circle, "ARC": check_arc, "ELLIPSE": check_ellipse, "LWPOLYLINE": check_lwpolyline,
    "POLYLINE": check_heavy, "SPLINE": check_spline, "SOLID": check_face, "TRACE": check_face,
    "3DFACE": check_face, "TEXT": check_text, "MTEXT": check_mtext, "INSERT": check_insert,
    "DIMENSION": check_dimension, "ARC_DIMENSION": check_dimension, "LEADER": check_leader,
    "HATCH": check_hatch, "IMAGE": check_image, "WIPEOUT": check_image, "VIEWPORT": check_viewport,
    "MLINE": check_mline, "ACAD_TABLE": check_table,
}


def check_layer(o, layer):
    dxf = layer.dxf
    color = dxf.get("color", 7)
    if dxf.hasattr("true_color"):
        rgb = dxf.true_color
        expected = ("RGB", (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255)
    else:
        expected = ("ACI", abs(color) if color not in (0, 256) else 7)
    o.color("Color", expected)
    flags = dxf.get("flags", 0)
    o.choice("Frozen", "Yes" if flags & 1 else "No")
    o.choice("Locked", "Yes" if flags & 4 else "No")
    o.choice("Printable", "Yes" if dxf.get("plot", 1) else "No")
    linetype = dxf.get("linetype", "Continuous")
    if linetype.upper() not in ("BYLAYER", "BYBLOCK"):
        o.text("LineStyle", linetype, fold=True)
    o.num("LineWeight", dxf.get("lineweight", -3))


def check_dimstyle_record(o, style):
    o.text("DimensionStyleName", style.dxf.name, fold=True)
    check_dimvars(o, lambda var: style.dxf.get(var) if style.dxf.hasattr(var) else None, on_record=True)


# ---------------------------------------------------------------------------
# A drawing


def run_fxhost(fxhost, path, extra):
    cmd = [fxhost, "--drawing", path, "--json", "--units", "decimal", "--precision", "8", "--angles", "degrees"]
    cmd += extra
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    try:
        data = json.loads(done.stdout.decode("utf-8"))
    except ValueError:
        data = None
    return done.returncode, data, done.stderr.decode("utf-8", "replace")


def entities_of_entities_section(doc):
    """The records of the ENTITIES section: model space and the active sheet."""
    out = list(doc.modelspace())
    try:
        out += list(doc.layouts.active_layout())
    except Exception:  # a drawing without a sheet
        pass
    return out


def pick_ucs(run, objects, candidates):
    """The UCS fxhost shows the rows in: the candidate the point rows agree with
    most (the file's current UCS unless the reader dropped it)."""
    best, best_score = candidates[0], -1
    for name, ucs in candidates:
        score = 0
        for o in objects:
            for prefix in ("Start", "Position", "Center"):
                xs = o.row(prefix + " X")
                if xs is None or number(xs.get("value")) is None:
                    continue
                try:
                    wcs = {"LINE": lambda: o.e.dxf.start, "POINT": lambda: o.e.dxf.location,
                           "CIRCLE": lambda: wcs_of(o.e, o.e.dxf.center),
                           "INSERT": lambda: wcs_of(o.e, o.e.dxf.insert)}.get(o.kind, lambda: None)()
                except AttributeError:
                    wcs = None
                if wcs is None:
                    continue
                expected = ucs.point(wcs)[0]
                score += abs(number(xs.get("value")) - expected) <= 1e-6 * max(1, abs(expected))
                break
        if score > best_score:
            best, best_score = (name, ucs), score
    return best


def scan_entities(path):
    """The records of the file's ENTITIES section, (name, handle or None) in
    order, as the file has them (VERTEX and SEQEND belong to their POLYLINE), and
    whether the file names its version."""
    records, section, version = [], None, False
    tables, table = defaultdict(set), None
    own, embedded = {}, False  # an MTEXT's own groups: those before its embedded object (101)
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    i, expect_name, current = 0, False, None
    while i + 1 < len(lines):
        code, value = lines[i].strip(), lines[i + 1].strip()
        i += 2
        if code == "0":
            current = None
            if value == "SECTION":
                expect_name = True
            elif value == "ENDSEC":
                section = None
            elif section == "ENTITIES" and value not in ("VERTEX", "SEQEND"):
                current = [value, None, {}]
                records.append(current)
                embedded = False
            elif section == "TABLES":
                table = value
        elif code == "2" and expect_name:
            section, expect_name = value, False
        elif code == "2" and section == "TABLES" and table in ("LAYER", "DIMSTYLE"):
            tables[table].add(value.upper())
        elif code == "9" and value == "$ACADVER":
            version = True
        elif code == "5" and current is not None and current[1] is None:
            current[1] = value
        if current is not None and current[0] == "MTEXT" and code != "0":
            embedded = embedded or code == "101"
            if not embedded:
                current[2].setdefault(int(code), value)
    for name, handle, groups in records:
        if name == "MTEXT" and handle:
            own[handle.upper()] = groups
    return [(r[0], r[1]) for r in records], version, tables, own


def read_with_ezdxf(path, label, version_named):
    """ezdxf's reading of the file, and what to note where it differs from the
    file's own. A file without $ACADVER is taken by ezdxf as R12, where newer
    kinds lose their groups: read then as the R2000 file its records say it is."""
    notes = []
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:
        from ezdxf import recover
        doc, auditor = recover.readfile(path)
        notes.append("%s: ezdxf reads it only by repairing it (%s); %d fixes, compared with the repaired reading" % (
            label, error, len(auditor.fixes)))
    if not version_named and doc.dxfversion == "AC1009":
        newer = {"LWPOLYLINE", "SPLINE", "ELLIPSE", "MTEXT", "HATCH", "RAY", "XLINE", "LEADER", "IMAGE"}
        if any(e.dxftype() in newer for e in doc.modelspace()):
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            header = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n"
            at = text.find("HEADER")
            text = header + text[at + len("HEADER"):].lstrip("\r\n") if 0 <= at < 200 else header + "0\nENDSEC\n" + text
            import io
            doc = ezdxf.read(io.StringIO(text))
            notes.append("%s: no $ACADVER: ezdxf takes it as R12 and drops the groups of its newer kinds; "
                         "compared with the file read as R2000" % label)
    return doc, notes


def check_drawing(fxhost, label, path, extra):
    with open(path, "rb") as f:
        head = f.read(22)
    if head.startswith(b"AutoCAD Binary DXF"):
        return None, ["%s: binary DXF, which fxhost refuses by design (text DXF only)" % label]
    records, version_named, in_tables, own_groups = scan_entities(path)
    try:
        doc, notes = read_with_ezdxf(path, label, version_named)
    except Exception as error:  # the file decides: ezdxf cannot be the reference here
        return None, ["%s: ezdxf cannot read it (%s): not compared" % (label, error)]
    code, data, stderr = run_fxhost(fxhost, path, extra)
    run = Run(label, path, doc, data, Ucs())
    run.notes += notes
    run.handles = any(h for _, h in records)
    run.own_groups = own_groups
    run.checks += 1
    if code != 0 or not data or "objects" not in data:
        why = (data or {}).get("error") if isinstance(data, dict) else None
        run.fail("-", "(drawing)", "read", "exit %d: %s" % (code, why or stderr.strip()[:200]),
                 "read (ezdxf reads it)")
        return run, []
    entities = entities_of_entities_section(doc)
    shown = {}
    if run.handles:
        for obj in data["objects"]:
            try:
                shown[int(obj.get("handle", ""), 16)] = obj
            except ValueError:
                pass
    else:
        # Without handles in the file, ezdxf and fxhost each give their own: the
        # objects pair in file order (attributes after their insert).
        run.note("%s: the file gives no handles: objects paired in file order" % label)
        ordered = []
        for e in entities:
            ordered.append(e)
            if e.dxftype() == "INSERT":
                ordered += list(e.attribs)
        objects = [o for o in data["objects"] if "Record" not in o.get("class", "")]
        for e, obj in zip(ordered, objects):
            shown[int(e.dxf.handle, 16)] = obj
    for e in entities:
        h = int(e.dxf.handle, 16) if e.dxf.handle else None
        run.checks += 1
        if h in shown:
            continue
        kind = e.dxftype()
        if kind in UNMAPPED and data.get("skipped", {}).get(kind):
            continue
        if kind == "VIEWPORT" and e.dxf.get("id", 0) == 1:
            continue  # a sheet's overall viewport is the sheet itself
        run.fail(e.dxf.handle, kind, "(shown)", "not shown", "an object of the drawing")
    # The objects, by their handles in the file.
    objects = []
    for e in entities:
        obj = shown.get(int(e.dxf.handle, 16)) if e.dxf.handle else None
        if obj is not None and "error" not in obj:
            objects.append(Object(run, obj, e))
        if e.dxftype() == "INSERT":
            for a in e.attribs:
                if a.dxf.handle and int(a.dxf.handle, 16) in shown:
                    objects.append(Object(run, shown[int(a.dxf.handle, 16)], a))
    own = file_ucs(doc)
    turn = float(extra[extra.index("--ucs") + 1]) if "--ucs" in extra else None
    candidates = [("the file's UCS", own.turned(turn) if turn is not None else own)]
    if not own.is_world():
        candidates.append(("the world", Ucs().turned(turn) if turn is not None else Ucs()))
    name, run.ucs = pick_ucs(run, objects, candidates)
    for o in objects:
        o.ucs = run.ucs
    run.checks += 1
    if name != candidates[0][0]:
        run.fail("-", "(drawing)", "UCS", name, "%s: %r" % candidates[0])
    for o in objects:
        try:
            check_general(o)
            check = KIND_CHECKS.get(o.kind)
            if check:
                check(o)
        except Exception as error:  # a check that cannot run is a fault of the oracle: say so
            run.fail(o.handle, o.kind, "(oracle)", "check raised", repr(error))
    # Table records, by their names (the reader gives them handles of its own).
    records = {}
    for obj in data["objects"]:
        for p in obj.get("properties", []):
            if p["name"] in ("Name", "DimensionStyleName") and p["category"] == "General":
                records[(obj.get("class"), str(p.get("value")).upper())] = obj
    for table, cls, check in ((doc.layers, "OdDbLayerTableRecord", check_layer),
                              (doc.dimstyles, "OdDbDimStyleTableRecord", check_dimstyle_record)):
        for record in table:
            name = record.dxf.name.upper()
            if name not in in_tables[record.dxftype()] or name in ("0", "STANDARD"):
                continue  # made by ezdxf, or there before the file (fxhost lists what the file made)
            obj = records.get((cls, name))
            run.checks += 1
            if obj is None:
                run.fail(record.dxf.handle, record.dxftype(), "(shown)", "not shown", record.dxf.name)
                continue
            if "error" not in obj:
                check(Object(run, obj, record), record)
    for obj in data["objects"]:
        if "error" in obj or "listingError" in obj:
            run.checks += 1
            run.fail(obj.get("handle"), obj.get("class"), "(shown)", obj.get("error") or obj.get("listingError"),
                     "rows and listing")
    return run, []


def drawings(data_dir):
    out = []
    for sub in ("", "drawings"):
        folder = os.path.join(data_dir, sub)
        for name in sorted(os.listdir(folder)):
            if name.lower().endswith(".dxf"):
                out.append((os.path.join(sub, name) if sub else name, []))
    for name, extra in EXTRA_RUNS:
        out.append((name, extra))
    return out


def style_rows():
    rows = {name for dim, record, _, _ in DIMVARS for name in (dim, record) if name}
    return rows | {"Dim prefix", "Dim suffix", "Suppress leading zeros", "Suppress trailing zeros"}


def matches(text, patterns):
    return any(fnmatch.fnmatchcase(text, p) for p in patterns.split("|"))


def known_entry(f):
    drawing = f.drawing.split(" --")[0]  # the same drawing under other options
    for i, (drawings_, kinds, rows, _) in enumerate(KNOWN_FAULTS):
        row_patterns = [r for r in rows if r != STYLE] + (sorted(style_rows()) if STYLE in rows else [])
        if matches(drawing, drawings_) and matches(f.kind, kinds) and \
                any(fnmatch.fnmatchcase(f.row, r) for r in row_patterns):
            return i
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fxhost", required=True)
    parser.add_argument("--data", default=os.path.join(here, "..", "data"))
    parser.add_argument("--show-known", action="store_true", help="print every known disagreement too")
    parser.add_argument("--limit", type=int, default=5, help="lines printed per kind and row (default 5)")
    parser.add_argument("--verbose", action="store_true", help="the count of checks per drawing")
    parser.add_argument("drawing", nargs="*", help="these drawings only (paths under --data)")
    args = parser.parse_args()

    runs = drawings(args.data)
    if args.drawing:
        runs = [r for r in runs if r[0] in args.drawing] or [(d, []) for d in args.drawing]
    checks, failures, notes, kinds = 0, [], [], defaultdict(int)
    for name, extra in runs:
        label = name + ("" if not extra else " " + " ".join(extra))
        run, note = check_drawing(args.fxhost, label, os.path.join(args.data, name), extra)
        notes += note or []
        if run is None:
            continue
        checks += run.checks
        failures += run.failures
        for kind, count in run.kinds.items():
            kinds[kind] += count
        if args.verbose:
            print("%s: %d checks, %d disagree" % (label, run.checks, len(run.failures)))
        notes += run.notes

    known = defaultdict(list)
    new = defaultdict(list)
    for f in failures:
        i = known_entry(f)
        (known[i] if i is not None else new[(f.kind, f.row)]).append(f)
    for text in notes:
        print("note: " + text)
    if args.show_known:
        for i, found in sorted(known.items()):
            drawing, entry_kinds, rows, why = KNOWN_FAULTS[i]
            print("known: %s: %s %s %s: %d" % (why, drawing, entry_kinds, "/".join(rows), len(found)))
            for f in found[:args.limit]:
                print("    " + str(f))
    stale = [] if args.drawing else [k for i, k in enumerate(KNOWN_FAULTS) if i not in known]
    for (kind, row), found in sorted(new.items()):
        print("DISAGREES: %s %r: %d" % (kind, row, len(found)))
        for f in found[:args.limit]:
            print("    " + str(f))
    for drawing, entry_kinds, rows, why in stale:
        print("AGREES NOW, take off the known faults: %s (%s %s %s)" % (why, drawing, entry_kinds, "/".join(rows)))
    if args.verbose:
        print("checks per kind: " + ", ".join("%s %d" % kv for kv in sorted(kinds.items())))
    count_new = sum(len(v) for v in new.values())
    count_known = sum(len(v) for v in known.values())
    print("%d drawings, %d checks: %d agree, %d known faults, %d new disagreements" % (
        len(runs), checks, checks - count_new - count_known, count_known, count_new))
    return 1 if new or stale else 0


if __name__ == "__main__":
    sys.exit(main())
