# Meshes made from rings and lathes, the toon materials that the game's reader turns into its shaders, and skin
# weights by distance to the bones.

import math

import bmesh
import bpy
import numpy as np
from mathutils import Vector

TOON = "toon"
STROKE = "stroke"


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i : i + 2], 16) / 255 for i in (0, 2, 4))


def shade(colour, factor):
    """A darker (below 1) or lighter (above 1) form of a colour, for shadows and trims."""
    if factor <= 1:
        return tuple(c * factor for c in colour)
    return tuple(c + (1 - c) * (factor - 1) for c in colour)


def material(name, colour, shadow=None, outline=0.006, shader=TOON, **properties):
    """A material whose name and custom properties pick the game's shader and fill its properties."""
    found = bpy.data.materials.get(name)
    if found:
        return found
    result = bpy.data.materials.new(name)
    result.use_nodes = True
    bsdf = result.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*srgb_to_linear(colour), 1)
    bsdf.inputs["Roughness"].default_value = 0.9
    result["shader"] = shader
    result["base_colour"] = list(colour)
    result["_ShadowColor"] = list(shadow_tint(colour, shadow or shade(colour, 0.72))) + [1.0]
    result["_Outline_Width"] = outline
    for key, value in properties.items():
        result[key] = value
    return result


# The second UV map, which the game reads as a stroke's coordinates across it (its shader "stroke"): after the
# first, which `unwrap` fills, so that the textures keep reading the first.
ACROSS_UV = "across"


def add_across(mesh, face_across):
    """Each face's corners' coordinates across a stroke, in the mesh's second UV map; (0, 0), no stroke, where a
    face has none."""
    if "UVMap" not in mesh.uv_layers:
        mesh.uv_layers.new(name="UVMap")
    layer = mesh.uv_layers.get(ACROSS_UV) or mesh.uv_layers.new(name=ACROSS_UV)
    for polygon, across in zip(mesh.polygons, face_across):
        for loop, corner in zip(polygon.loop_indices, across or [(0.0, 0.0)] * polygon.loop_total):
            layer.data[loop].uv = corner


def shadow_tint(colour, shadow):
    """What the toon shader multiplies a material's colour by on its shadowed side, for that side to show `shadow`:
    the shader tints the colour rather than replacing it, so a shadow given as a colour of its own would come out
    as the two multiplied, far darker than meant."""
    return tuple(min(1.0, s / c) if c > 0 else 0.0 for c, s in zip(colour, shadow))


def srgb_to_linear(colour):
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour)


def new_object(name, vertices, faces, materials, face_materials=None, face_across=None):
    """A mesh object; `face_across` gives each face's corners their coordinates across a stroke (or None), which
    go to its second UV map (see `add_across`)."""
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([tuple(v) for v in vertices], [], faces)
    for m in materials:
        mesh.materials.append(m)
    if face_materials is not None:
        for polygon, index in zip(mesh.polygons, face_materials):
            polygon.material_index = index
    if face_across is not None and any(face_across):
        add_across(mesh, face_across)
    mesh.validate()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    for polygon in mesh.polygons:
        polygon.use_smooth = True
    return obj


def ring_faces(rings, segments, closed_start=True, closed_end=True):
    """Quads between consecutive rings of `segments` vertices, and fans closing both ends."""
    faces = []
    for r in range(rings - 1):
        for s in range(segments):
            a, b = r * segments + s, r * segments + (s + 1) % segments
            faces.append((a, b, b + segments, a + segments))
    count = rings * segments
    extra = []
    if closed_start:
        faces += [(count, (s + 1) % segments, s) for s in range(segments)]
        extra.append("start")
    if closed_end:
        centre = count + (1 if closed_start else 0)
        last = (rings - 1) * segments
        faces += [(centre, last + s, last + (s + 1) % segments) for s in range(segments)]
        extra.append("end")
    return faces, extra


def tube(name, centres, radii, mat, segments=14, closed=(True, True), twist=0.0, profile=None, across=None,
         frames=None):
    """A tube along a path of centres; radii gives (across, front-to-back) at each centre.

    `profile(angle)` may reshape the cross-section (returns a factor), for pleats and flat faces. A path that turns
    through the x axis (an arch, a ring) gives `across`, a direction that crosses it everywhere, such as the normal of
    its plane: else its rings' start turns where the path passes the x axis, and the tube twists there. A tube that
    lies along a curved surface gives `frames`, the two directions of each ring (its first radius along the first,
    its second along the second) as the surface turns under it."""
    centres = [Vector(c) for c in centres]
    if frames is None:
        frames = [ring_frame(centres, i, across) for i in range(len(centres))]
    if len(frames) != len(centres) or len(radii) < len(centres):
        raise ValueError(f"{name}: {len(centres)} centres, {len(radii)} radii and {len(frames)} frames")
    vertices = []
    for i, (centre, (u, v)) in enumerate(zip(centres, frames)):
        rx, ry = radii[i]
        for s in range(segments):
            a = 2 * math.pi * s / segments + twist
            k = profile(a, i) if profile else 1.0
            vertices.append(centre + u * math.cos(a) * rx * k + v * math.sin(a) * ry * k)
    faces, extra = ring_faces(len(centres), segments, *closed)
    if "start" in extra:
        vertices.append(centres[0])
    if "end" in extra:
        vertices.append(centres[-1])
    return new_object(name, vertices, faces, [mat])


def ring_frame(centres, i, across=None):
    """The two directions across a tube at its `i`th centre, square to the path there: `across` (or x, or z where
    the path runs along x) and the one square to both."""
    forward = (centres[min(i + 1, len(centres) - 1)] - centres[max(i - 1, 0)]).normalized()
    if across is not None:
        side = Vector(across)
    else:
        side = Vector((1, 0, 0)) if abs(forward.x) < 0.9 else Vector((0, 0, 1))
    u = (side - forward * side.dot(forward)).normalized()
    return u, forward.cross(u).normalized()


def lathe(name, outline, mat, centre=(0, 0, 0), segments=24, scale=(1, 1, 1), start=0.0, sweep=2 * math.pi):
    """A surface of revolution about z: outline is (radius, height) from the top down."""
    vertices = []
    full = abs(sweep - 2 * math.pi) < 1e-6
    columns = segments if full else segments + 1
    for radius, height in outline:
        for s in range(columns):
            a = start + sweep * s / segments
            vertices.append(
                Vector((centre[0] + math.sin(a) * radius * scale[0], centre[1] - math.cos(a) * radius * scale[1],
                        centre[2] + height * scale[2]))
            )
    faces = []
    for r in range(len(outline) - 1):
        for s in range(segments):
            a, b = r * columns + s, r * columns + (s + 1) % columns
            faces.append((a, a + columns, b + columns, b))
    return new_object(name, vertices, faces, [mat])


def ellipsoid(name, centre, radii, mat, rings=12, segments=16, squash=None):
    """A sphere scaled by radii; `squash(x, y, z)` may move each unit-sphere point before it is scaled."""
    vertices = []
    for r in range(1, rings):
        polar = math.pi * r / rings
        for s in range(segments):
            a = 2 * math.pi * s / segments
            p = Vector((math.sin(polar) * math.sin(a), -math.sin(polar) * math.cos(a), math.cos(polar)))
            if squash:
                p = squash(p)
            vertices.append(Vector(centre) + Vector((p.x * radii[0], p.y * radii[1], p.z * radii[2])))
    faces = []
    for r in range(rings - 2):
        for s in range(segments):
            a, b = r * segments + s, r * segments + (s + 1) % segments
            faces.append((a, a + segments, b + segments, b))
    top, bottom = len(vertices), len(vertices) + 1
    top_p, bottom_p = Vector((0, 0, 1)), Vector((0, 0, -1))
    if squash:
        top_p, bottom_p = squash(top_p), squash(bottom_p)
    vertices.append(Vector(centre) + Vector((top_p.x * radii[0], top_p.y * radii[1], top_p.z * radii[2])))
    vertices.append(Vector(centre) + Vector((bottom_p.x * radii[0], bottom_p.y * radii[1], bottom_p.z * radii[2])))
    faces += [(top, s, (s + 1) % segments) for s in range(segments)]
    last = (rings - 2) * segments
    faces += [(bottom, last + (s + 1) % segments, last + s) for s in range(segments)]
    return new_object(name, vertices, faces, [mat])


def torus(name, centre, radius, thickness, mat, axis="y", segments=32, sides=8):
    """A ring of wire round `centre`, lying across `axis`: `radius` to the middle of the wire, `thickness` its radius."""
    vertices = []
    for s in range(segments):
        a = 2 * math.pi * s / segments
        for k in range(sides):
            b = 2 * math.pi * k / sides
            r = radius + thickness * math.cos(b)
            across, along = r * math.cos(a), r * math.sin(a)
            depth = thickness * math.sin(b)
            offset = {"y": (across, depth, along), "z": (across, along, depth), "x": (depth, across, along)}[axis]
            vertices.append(Vector(centre) + Vector(offset))
    faces = []
    for s in range(segments):
        for k in range(sides):
            a, b = s * sides + k, s * sides + (k + 1) % sides
            c, d = ((s + 1) % segments) * sides + (k + 1) % sides, ((s + 1) % segments) * sides + k
            faces.append((a, b, c, d))
    return new_object(name, vertices, faces, [mat])


def join(name, objects):
    """One object of many, keeping their materials and vertex groups."""
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    result = bpy.context.view_layer.objects.active
    result.name = name
    result.data.name = name
    return result


def draw_last(obj, names):
    """Moves the object's materials of these names, those it has, after its others and in this order: the game
    draws a mesh's parts in the order of its materials."""
    mesh = obj.data
    materials = list(mesh.materials)
    last = [m for name in names for m in materials if m is not None and m.name == name]
    order = [m for m in materials if m not in last] + last
    place = [order.index(m) for m in materials]
    indices = [place[polygon.material_index] for polygon in mesh.polygons]
    mesh.materials.clear()
    for m in order:
        mesh.materials.append(m)
    for polygon, index in zip(mesh.polygons, indices):
        polygon.material_index = index


def mirrored(obj):
    """A copy of an object mirrored across x, with its faces turned the right way out."""
    copy = obj.copy()
    copy.data = obj.data.copy()
    bpy.context.scene.collection.objects.link(copy)
    mesh = copy.data
    for vertex in mesh.vertices:
        vertex.co.x = -vertex.co.x
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.reverse_faces(bm, faces=bm.faces)
    bm.to_mesh(mesh)
    bm.free()
    return copy


def both_sides(obj):
    """Adds each face again the other way round, for what is seen from inside as well as from out."""
    mesh = obj.data
    bm = bmesh.new()
    bm.from_mesh(mesh)
    copies = bmesh.ops.duplicate(bm, geom=list(bm.faces))["geom"]
    bmesh.ops.reverse_faces(bm, faces=[element for element in copies if isinstance(element, bmesh.types.BMFace)])
    bm.to_mesh(mesh)
    bm.free()
    return obj


def pieces_of(mesh):
    """The connected pieces of a bmesh (a body's tubes and ellipsoids), each as a list of its vertices."""
    unseen, pieces = set(mesh.verts), []
    while unseen:
        todo = [unseen.pop()]
        piece = list(todo)
        while todo:
            for edge in todo.pop().link_edges:
                for other in edge.verts:
                    if other in unseen:
                        unseen.discard(other)
                        piece.append(other)
                        todo.append(other)
        pieces.append(piece)
    return pieces


def delete_covered_faces(obj, covers):
    """Deletes the faces of an object's mesh whose every vertex is covered, and the vertices left without a face:
    drawn, they would only lose to what covers them. `covers(piece)` gives, for each connected piece, the test of a
    vertex's place that says whether it is covered."""
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    covered = set()
    for piece in pieces_of(mesh):
        test = covers(piece)
        covered.update(v for v in piece if test(v.co))
    unseen = [face for face in mesh.faces if all(v in covered for v in face.verts)]
    bmesh.ops.delete(mesh, geom=unseen, context="FACES_ONLY")
    bmesh.ops.delete(mesh, geom=[v for v in mesh.verts if not v.link_faces], context="VERTS")
    mesh.to_mesh(obj.data)
    mesh.free()


def segment_distance(points, a, b):
    ab = b - a
    length = max(float(ab @ ab), 1e-12)
    t = np.clip(((points - a) @ ab) / length, 0.0, 1.0)
    closest = a + t[:, None] * ab
    return np.linalg.norm(points - closest, axis=1)


def weigh(obj, bones, sharpness=6.0, vertices=None):
    """Skin weights from the distance of each vertex to each bone's segment: the four nearest, normalised.

    bones is a list of (joint name, start, end); `vertices`, the indices of the vertices to weigh, all by default."""
    chosen_vertices = list(range(len(obj.data.vertices)) if vertices is None else vertices)
    points = np.array([obj.data.vertices[i].co[:] for i in chosen_vertices])
    distances = np.stack([segment_distance(points, np.array(a), np.array(b)) for _, a, b in bones], axis=1)
    weights = 1.0 / np.power(distances + 0.004, sharpness)
    order = np.argsort(-weights, axis=1)[:, :4]
    groups = {name: obj.vertex_groups.get(name) or obj.vertex_groups.new(name=name) for name, _, _ in bones}
    for row, best in enumerate(order):
        chosen = weights[row, best]
        chosen = chosen / chosen.sum()
        for bone, weight in zip(best, chosen):
            if weight > 0.01:
                groups[bones[bone][0]].add([chosen_vertices[row]], float(weight), "REPLACE")
    return obj


def share_weight(obj, index, group, share):
    """Gives the vertex `index` of `obj` the `share` of its weight on `group`, the rest of it on its other groups as
    before, and keeps its four largest, normalised, as weigh does."""
    share_weights(obj, index, {group: share})


def share_weights(obj, index, shares):
    """As `share_weight`, for several groups at once: `shares` maps each to its share, which together leave the rest
    of the vertex's weight on its other groups as before."""
    vertex = obj.data.vertices[index]
    chosen = {group.index for group in shares}
    rest = 1 - sum(shares.values())
    weights = {g.group: g.weight * rest for g in vertex.groups if g.group not in chosen}
    weights.update({group.index: share for group, share in shares.items()})
    kept = dict(sorted(weights.items(), key=lambda item: -item[1])[:4])
    total = sum(kept.values())
    for g in list(vertex.groups):
        obj.vertex_groups[g.group].remove([index])
    for g, weight in kept.items():
        obj.vertex_groups[g].add([index], weight / total, "REPLACE")


def rigid(obj, joint):
    """Every vertex to one joint."""
    group = obj.vertex_groups.get(joint) or obj.vertex_groups.new(name=joint)
    group.add(list(range(len(obj.data.vertices))), 1.0, "REPLACE")
    return obj


def bind(obj, armature):
    """Skins the object to the armature through its vertex groups."""
    obj.parent = armature
    modifier = obj.modifiers.new("Armature", "ARMATURE")
    modifier.object = armature
    return obj


# Texture atlases ---------------------------------------------------------------------------------------------------
#
# A part whose colours can be swapped (a dress, a sword, an accessory) draws them from one small picture: each of its
# materials takes a square cell of it, filled with the material's colour, and the material's own colour is white. A
# swap texture of the part is the same picture with other colours in the same cells ("DRESS_0002_01_D" for the
# festival dress's set 1), so it recolours the part without touching its model. Cell k lies at column k % 4 and row
# k // 4, counted from the picture's top left.
#
# A dress prints one of its cloths (the haori, the festival kimono) with her motif, as her cards draw them. A colour
# cell is far too coarse for a print (its UVs give 12.5 cm a texel), so that cloth's UVs lie instead in the print cell
# of a larger picture: a view of her at PRINT_TEXELS a metre, each face seen from the side it faces most
# (print_view), right of the colour cells, where a swap texture draws her motifs over the cloth's colour
# (content/avatar/_dresses.xml). The colour cells keep their places.
#
# A tone is a colour of its own for some faces of one cloth (the collar's band, a shade darker than the haori of the
# same cloth; the emblem on the gold clasp): a cell of the picture as a material's is, which those faces sample, but
# drawn with the cloth they belong to (`merge_tones`), so that a tone costs no sub-mesh, and no draw, of its own.
# The tones' cells come after the plain materials'.

ATLAS_CELLS = 4  # cells on each side
ATLAS_CELL = 32  # pixels on each side of a cell
ATLAS_SIZE = ATLAS_CELLS * ATLAS_CELL
ATLAS_SPAN = 0.5  # the part of its cell that a material's UVs cover, round the cell's middle
UV_METRES = 2.0  # the length that spans a material's UVs: a character's height, so one texel is never smaller than a pixel
# The picture of a part with a print, and its print cell (left, top, width, height in pixels): 1.2 m by 1.6 m of her.
PRINTED_ATLAS_SIZE = 512
PRINT_CELL = (ATLAS_SIZE, 0, 384, 512)
PRINT_TEXELS = 320  # a metre: a motif of 5 cm is 16 texels across, about as many pixels as the dress-up gives it
PRINT_CORNER = (-0.6, 1.6)  # the point of her (x, height in metres) at the print cell's top left
# How far inside its cell the print's UVs stay, in texels: the filtered reductions of the picture do not reach the
# colour cells beside it.
PRINT_MARGIN = 4


class Atlas:
    """The cells of one part's picture, named as its swap textures begin ("DRESS_0001_00_D"); `printed`, the material
    that takes the print cell."""

    def __init__(self, name, printed=None):
        self.name = name
        self.cells = []  # materials, in cell order
        self.printed = printed
        self.size = PRINTED_ATLAS_SIZE if printed else ATLAS_SIZE

    def add(self, *materials):
        for mat in materials:
            if mat in self.cells:
                continue
            if len(self.cells) == ATLAS_CELLS * ATLAS_CELLS:
                raise ValueError(f"the atlas {self.name} has no cell left for {mat.name}")
            self.cells.append(mat)
            mat["atlas_cell"] = len(self.cells) - 1
            mat["atlas_size"] = self.size
            if mat.name == self.printed:
                mat["atlas_print"] = True
        return self

    def bake(self):
        """Makes the picture, of the materials' colours as they are now, and draws every material of it from it. The
        print cell is the printed material's colour, unprinted."""
        if self.printed and not any(mat.name == self.printed for mat in self.cells):
            raise ValueError(f"the atlas {self.name} has no material {self.printed} to print")
        image = bpy.data.images.new(self.name, self.size, self.size, alpha=True)
        pixels = np.ones((self.size, self.size, 4), dtype=np.float32)
        for index, mat in enumerate(self.cells):
            self.fill(pixels, (*cell_corner(index), ATLAS_CELL, ATLAS_CELL), mat)
            if mat.get("atlas_print"):
                self.fill(pixels, PRINT_CELL, mat)
        image.pixels.foreach_set(pixels.ravel())
        image.pack()
        for mat in self.cells:
            use_picture(mat, image)
        return image

    def fill(self, pixels, rectangle, mat):
        left, top, width, height = rectangle
        # Blender's rows run from the bottom of the picture.
        bottom = self.size - top - height
        pixels[bottom : bottom + height, left : left + width, :3] = list(mat["base_colour"])


def cell_corner(index):
    return (index % ATLAS_CELLS) * ATLAS_CELL, (index // ATLAS_CELLS) * ATLAS_CELL


def use_picture(mat, image):
    nodes = mat.node_tree.nodes
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (1, 1, 1, 1)
    mat.node_tree.links.new(texture.outputs["Color"], bsdf.inputs["Base Color"])


def picture_uv(size, px, py):
    """Blender's UV of a point of a picture `size` pixels square, given in pixels from its top left."""
    return px / size, 1 - py / size


def cell_uv(index, x, z, size=ATLAS_SIZE):
    """Where a point (its x and height, in metres) of a material in cell `index` samples the atlas, in Blender's UVs."""
    left, top = cell_corner(index)
    half = ATLAS_SPAN / 2
    u = 0.5 + max(-half, min(half, x / UV_METRES))
    v = 0.5 + max(-half, min(half, (z - 1.0) / UV_METRES))
    return picture_uv(size, left + u * ATLAS_CELL, top + (1 - v) * ATLAS_CELL)


# A printed face is seen from the side it faces most, the front (or back), a side, or above (or below), so that a
# motif keeps its shape all round her, where a view from the front alone drew it out into streaks along her sides.
# Seen from a side or from above, a point takes its depth across (or down) the cell, moved into a part of the cell
# that the front's view of her does not keep plain (the festival kimono's band under the obi).
SIDE_VIEW_SHIFT = 0.35  # metres to her side: a side's depth lies 0.15-0.55 m out, beside her middle
TOP_VIEW_HEIGHT = 0.3  # metres up: depth from above lies at 0.1-0.5 m, at her shins


def print_view(point, normal):
    """The point of a printed face (x and height, in metres) where it lies in the print cell's view of her."""
    facing = max(range(3), key=lambda axis: abs(normal[axis]))
    if facing == 0:
        return point.y + math.copysign(SIDE_VIEW_SHIFT, normal.x), point.z
    if facing == 2:
        return point.x, point.y + TOP_VIEW_HEIGHT
    return point.x, point.z


def print_uv(x, z):
    """Where a point (its x and height, in metres) of a printed material samples its picture's print cell."""
    left, top, width, height = PRINT_CELL
    px = (x - PRINT_CORNER[0]) * PRINT_TEXELS
    py = (PRINT_CORNER[1] - z) * PRINT_TEXELS
    px = max(PRINT_MARGIN, min(width - PRINT_MARGIN, px))
    py = max(PRINT_MARGIN, min(height - PRINT_MARGIN, py))
    return picture_uv(PRINTED_ATLAS_SIZE, left + px, top + py)


def tone(name, host, colour, outlined=True):
    """A tone of the material `host`: faces given it sample their own cell, in `colour`, and are drawn as `host`.
    Those not `outlined` are left out of the outline hull (a flat emblem, whose line would only show from behind)."""
    result = material(name, colour, outline=host["_Outline_Width"] if outlined else 0.0)
    result["atlas_host"] = host.name
    return result


def is_tone(mat):
    return mat is not None and "atlas_host" in mat


def merge_tones(obj):
    """Hands the faces of each tone on `obj` to the material that the tone belongs to, once they have their UVs."""
    mesh = obj.data
    for index in reversed(range(len(mesh.materials))):
        mat = mesh.materials[index]
        if not is_tone(mat):
            continue
        host = mat["atlas_host"]
        if host not in mesh.materials:
            mesh.materials.append(bpy.data.materials[host])
        host_index = mesh.materials.find(host)
        for polygon in mesh.polygons:
            if polygon.material_index == index:
                polygon.material_index = host_index
        mesh.materials.pop(index=index)


def unwrap(obj):
    """Gives a mesh its UV map: a view from the front, inside its atlas cell for a material that has one (a tone's
    faces in the tone's cell, and then drawn as the material it belongs to); a printed material's from the side that
    each face faces, in the print cell."""
    mesh = obj.data
    layer = mesh.uv_layers.get("UVMap") or mesh.uv_layers.new(name="UVMap")
    turn = obj.matrix_world.to_3x3()
    for polygon in mesh.polygons:
        mat = mesh.materials[polygon.material_index] if polygon.material_index < len(mesh.materials) else None
        cell = mat.get("atlas_cell") if mat is not None else None
        normal = turn @ polygon.normal
        for loop in polygon.loop_indices:
            co = obj.matrix_world @ mesh.vertices[mesh.loops[loop].vertex_index].co
            if cell is None:
                layer.data[loop].uv = (0.5 + co.x / UV_METRES, (co.z - 1.0) / UV_METRES + 0.5)
            elif mat.get("atlas_print"):
                layer.data[loop].uv = print_uv(*print_view(co, normal))
            else:
                layer.data[loop].uv = cell_uv(int(cell), co.x, co.z, int(mat.get("atlas_size", ATLAS_SIZE)))
    merge_tones(obj)


def unwrap_all():
    for obj in bpy.context.scene.objects:
        if obj.type == "MESH":
            unwrap(obj)
