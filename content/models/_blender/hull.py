# The outline hull: a coarser copy of a part's outlined surfaces, on the same joints with the same weights, that the
# game draws the outline from in place of the part itself. The outline is the back of the surface pushed out along
# its normals; a coarser copy that keeps within a share of the line's width of the part draws the same line.
#
# The copy loses vertices one at a time, the cheapest first, as long as every point of the part that it stands for
# stays within a share of the line's width (so a ring round a thin limb keeps its corners, and a straight run loses
# its middles), in the rest pose and in test poses that bend every joint: where the part bends between joints, a
# coarser copy would bend otherwise and pierce the part or the cloth over it. Open rims and the borders between
# materials stay as they are. A sheet seen from both sides (a sleeve, a skirt: each face there twice, facing apart)
# is made coarser as one layer, whose copy the other layer then is, turned round and of its own material: the layers
# must stay on each other, or the line of one would show through the other. Between its corners the copy lies a
# little inside the part: it is pushed out by half of that, so that the line keeps its width on the whole.
#
# Its extras say how far at most it lies from the part ("outlineError"): the game draws the line from it only where
# that looks no larger than two pixels, and from the part itself in a close view.
#
# The hull is a mesh object of its own beside the part, named after it with "_hull", whose extras say which object it
# belongs to ("outlineOf"). Its faces keep their materials, which tell the game which sub-mesh's outline each draws.

import heapq

import bmesh
import bpy
from mathutils import Matrix, Vector, geometry

import parts
import rig

HULL_SUFFIX = "_hull"
OUTLINE_OF = "outlineOf"
OUTLINE_ERROR = "outlineError"
# Parts with fewer outlined triangles than this keep their own outline: a hull would save little.
SMALLEST_HULLED = 400
# How far from the part the coarser copy may lie, as a share of the line's width; how far a face may turn when a
# vertex of it goes (the cosine).
TOLERANCE_SHARE = 0.6
SAME_FACING = 0.8
# The share of that tolerance that a sheet seen from both sides keeps to: with the whole of it, a sheet's copy ends
# farther from the part than the one-sided parts' do, and the hull's error, which decides how near the game still
# draws the line from the hull, grows with it.
SHEET_TOLERANCE = 0.9
# How far the test poses bend every joint, about each axis (in radians).
TEST_BEND = 0.6
# The share of the depth inside the part by which the hull is pushed out.
PUSH_SHARE = 0.5
# The share of its triangles that a shadow body keeps.
SHADOW_RATIO = 0.3
# Vertices nearer than this stand at one place (in metres): as written to the model, where the game welds them.
WELDED = 1e-6


def outline_widths(obj):
    """The line's width of each material slot, 0 for those without an outline."""
    return [float(mat.get("_Outline_Width", 0.0)) if mat is not None else 0.0 for mat in obj.data.materials]


def place_key(co):
    return tuple(round(c, 5) for c in co)


# The face attribute that holds, on one layer of a sheet, the material of the other layer's face behind it; NO_TWIN on
# a face seen from one side only.
TWIN = "hull_twin"
NO_TWIN = -1


def only_outlined(mesh, widths):
    """Keeps only the faces that draw an outline, as triangles, and of a sheet only one layer, each face of which
    holds in TWIN the material of its twin. Returns the places of the vertices of faces that are there more than
    twice or twice facing the same way, which stay as they are."""
    bm = bmesh.new()
    bm.from_mesh(mesh)
    dropped = [face for face in bm.faces if face.material_index >= len(widths) or widths[face.material_index] <= 0]
    bmesh.ops.delete(bm, geom=dropped, context="FACES")
    twin = bm.faces.layers.int.new(TWIN)
    same_place = {}
    for face in bm.faces:
        face[twin] = NO_TWIN
        same_place.setdefault(frozenset(place_key(vertex.co) for vertex in face.verts), []).append(face)
    layered, kept = [], set()
    for key, faces in same_place.items():
        if len(faces) == 2 and faces[0].normal.dot(faces[1].normal) < 0:
            front, back = faces
            front[twin] = back.material_index
            layered.append(back)
        elif len(faces) > 1:
            kept |= key
    bmesh.ops.delete(bm, geom=layered, context="FACES")
    bmesh.ops.triangulate(bm, faces=bm.faces)
    bm.to_mesh(mesh)
    bm.free()
    return kept


def pose_matrices(rotation, moved=None):
    """Each joint's placement with every joint that moves of itself turned by `rotation` about its own place, as
    bending tests it: from the rest pose to that pose. Helper joints move with their parents, but for those in
    `moved`, which are moved by as much as it gives (in the rest pose's space)."""
    result = {}
    moved = moved or {}
    for name, parent, position in rig.all_joints():
        base = result.get(parent, Matrix.Identity(4))
        if any(word in name for word in rig.HELPER_WORDS):
            result[name] = base @ Matrix.Translation(moved.get(name, Vector()))
            continue
        place = Vector(position)
        result[name] = base @ Matrix.Translation(place) @ rotation @ Matrix.Translation(-place)
    return result


def bags_square_to_the_forearms():
    """The sleeves' bags hanging square to the forearm the calm way round, as the game hangs them from a raised
    forearm (parts.weigh_the_bag): the furthest their weighed corners go from where the dress was made."""
    moved = {}
    for side in "LR":
        joints = rig.positions()
        along = (joints[f"j_hand_{side}"] - joints[f"j_forearm_{side}"]).normalized()
        calm = parts.calm_down(side)
        square = (calm - along * calm.dot(along)).normalized()
        moved[f"{parts.BAG_JOINT}_{side}"] = (square - calm) * parts.BAG_SPAN
    return moved


def test_poses():
    """The rest pose, a bend of every joint one way and the other about each axis, and the rest with the sleeves'
    bags hanging from a raised forearm."""
    rotations = [Matrix.Identity(4)]
    rotations += [Matrix.Rotation(sign * TEST_BEND, 4, axis) for axis in "XYZ" for sign in (1, -1)]
    poses = [pose_matrices(rotation) for rotation in rotations]
    return poses + [pose_matrices(Matrix.Identity(4), bags_square_to_the_forearms())]


def posed_vertices(obj):
    """Where each vertex of the part stands in each test pose, as the skin moves it."""
    names = {group.index: group.name for group in obj.vertex_groups}
    result = []
    for joints in test_poses():
        placed = []
        for vertex in obj.data.vertices:
            weights = [(joints.get(names[element.group]), element.weight) for element in vertex.groups]
            total = sum(weight for matrix, weight in weights if matrix is not None)
            if total <= 0:
                placed.append(vertex.co.copy())
                continue
            point = Vector((0, 0, 0))
            for matrix, weight in weights:
                if matrix is not None:
                    point += (matrix @ vertex.co) * (weight / total)
            placed.append(point)
        result.append(placed)
    return result


class Decimation:
    """Half-edge collapses, the cheapest first, each keeping the vertices of the part that the copy stands for within
    the tolerance of their material, in the rest pose and in every test pose."""

    def __init__(self, mesh, poses, tolerances, kept):
        self.poses = poses
        self.kept = kept
        self.co = poses[0]
        self.tolerances = tolerances
        # index -> [a, b, c, cloth]: a face's cloth is its material and its twin's, so a sheet keeps the borders
        # between the materials of either layer.
        self.faces = {}
        self.stands_for = {}  # index -> the removed vertices of the part that the face stands for
        self.around = [set() for _ in self.co]
        twins = mesh.attributes[TWIN].data
        for polygon in mesh.polygons:
            index = len(self.faces)
            self.faces[index] = [*polygon.vertices, (polygon.material_index, twins[polygon.index].value)]
            self.stands_for[index] = []
            for corner in polygon.vertices:
                self.around[corner].add(index)
        self.alive = [bool(faces) for faces in self.around]
        self.fixed = [self.is_fixed(vertex) for vertex in range(len(self.co))]

    def ring(self, vertex):
        return {corner for face in self.around[vertex] for corner in self.faces[face][:3]} - {vertex}

    def tolerance(self, cloth):
        """The least of the tolerances of a face's material and its twin's; a sheet's are the narrower."""
        material, twin = cloth
        if twin == NO_TWIN:
            return self.tolerances[material]
        return min(self.tolerances[material], self.tolerances[twin]) * SHEET_TOLERANCE


    def is_fixed(self, vertex):
        """A vertex on an open rim, on the border between two cloths or of faces that stay as they are."""
        if not self.alive[vertex] or len({self.faces[face][3] for face in self.around[vertex]}) > 1:
            return True
        if place_key(self.co[vertex]) in self.kept:
            return True
        return any(sum(1 for face in self.around[vertex] if other in self.faces[face][:3]) != 2
                   for other in self.ring(vertex))

    def removed_with(self, vertex):
        return [vertex] + [point for face in self.around[vertex] for point in self.stands_for[face]]

    @staticmethod
    def distance(co, point, corners):
        return (co[point] - geometry.closest_point_on_tri(co[point], *(co[c] for c in corners))).length

    def collapse_cost(self, vertex, onto):
        """The error of moving `vertex` onto its neighbour `onto`, or None where that would spoil the mesh."""
        shared = [face for face in self.around[vertex] if onto in self.faces[face][:3]]
        if len(shared) != 2 or len(self.ring(vertex) & self.ring(onto)) != 2:
            return None
        moved = []
        for face in self.around[vertex]:
            if face in shared:
                continue
            corners = [onto if corner == vertex else corner for corner in self.faces[face][:3]]
            for co in self.poses:
                before = (co[self.faces[face][1]] - co[self.faces[face][0]]).cross(
                    co[self.faces[face][2]] - co[self.faces[face][0]])
                after = (co[corners[1]] - co[corners[0]]).cross(co[corners[2]] - co[corners[0]])
                if after.length < 1e-12 or before.normalized().dot(after.normalized()) < SAME_FACING:
                    return None
            moved.append(corners)
        tolerance = self.tolerance(self.faces[next(iter(self.around[vertex]))][3])
        worst = 0.0
        for point in self.removed_with(vertex):
            for co in self.poses:
                worst = max(worst, min(self.distance(co, point, corners) for corners in moved))
                if worst > tolerance:
                    return None
        return worst

    def best_collapse(self, vertex):
        if self.fixed[vertex] or not self.alive[vertex]:
            return None
        options = [(cost, onto) for onto in self.ring(vertex)
                   if (cost := self.collapse_cost(vertex, onto)) is not None]
        return min(options, default=None)

    def collapse(self, vertex, onto):
        removed = self.removed_with(vertex)
        for face in list(self.around[vertex]):
            corners = self.faces[face]
            if onto in corners[:3]:
                for corner in corners[:3]:
                    self.around[corner].discard(face)
                del self.faces[face]
                del self.stands_for[face]
                continue
            corners[corners.index(vertex)] = onto
            self.stands_for[face] = []
            self.around[onto].add(face)
        self.around[vertex] = set()
        self.alive[vertex] = False
        for point in removed:
            nearest = min(self.around[onto], key=lambda face: self.distance(self.co, point, self.faces[face][:3]))
            self.stands_for[nearest].append(point)

    def run(self):
        queue = []
        for vertex in range(len(self.co)):
            found = self.best_collapse(vertex)
            if found:
                heapq.heappush(queue, (found[0], vertex, found[1]))
        while queue:
            cost, vertex, onto = heapq.heappop(queue)
            found = self.best_collapse(vertex)
            if not found:
                continue
            if found != (cost, onto):
                heapq.heappush(queue, (found[0], vertex, found[1]))
                continue
            neighbours = self.ring(vertex)
            self.collapse(vertex, onto)
            for other in neighbours:
                again = self.best_collapse(other)
                if again:
                    heapq.heappush(queue, (again[0], other, again[1]))

    def face_normal(self, face, co):
        a, b, c = self.faces[face][:3]
        return (co[b] - co[a]).cross(co[c] - co[a])

    def push_out(self):
        """Moves each vertex out along its normal by its share of how far the points that its faces stand for lie
        beyond them. Returns the places, and how far the part then lies from the copy at most."""
        rest = self.co
        normals = {}
        for face in self.faces:
            for corner in self.faces[face][:3]:
                normals[corner] = normals.get(corner, Vector()) + self.face_normal(face, rest)
        push = {}
        for face, points in self.stands_for.items():
            normal = self.face_normal(face, rest).normalized()
            for point in points:
                corners = self.faces[face][:3]
                depth = (rest[point] - geometry.closest_point_on_tri(rest[point], *(rest[c] for c in corners))).dot(
                    normal)
                for corner in corners:
                    push[corner] = max(push.get(corner, 0.0), depth * PUSH_SHARE)
        placed = list(rest)
        for vertex, amount in push.items():
            placed[vertex] = rest[vertex] + normals[vertex].normalized() * amount
        gap = max(push.values(), default=0.0)
        for face, points in self.stands_for.items():
            corners = self.faces[face][:3]
            for point in points:
                gap = max(gap, (rest[point] - geometry.closest_point_on_tri(
                    rest[point], *(placed[c] for c in corners))).length)
        return placed, gap

    def write(self, mesh, placed):
        """Leaves only the remaining faces in the mesh, whose vertices keep their weights at their new places, and
        gives each face of a sheet its twin again, on vertices of the twin layer's own at the same places."""
        bm = bmesh.new()
        bm.from_mesh(mesh)
        bm.verts.ensure_lookup_table()
        bmesh.ops.delete(bm, geom=list(bm.faces), context="FACES_ONLY")
        front = list(bm.verts)
        for vertex in front:
            vertex.co = placed[vertex.index]
        twin_layer = {}

        def behind(index):
            if index not in twin_layer:
                twin_layer[index] = bm.verts.new(placed[index], front[index])
            return twin_layer[index]

        def add_face(vertices, material):
            face = bm.faces.new(vertices)
            face.material_index = material
            face.smooth = True

        for a, b, c, (material, twin) in self.faces.values():
            add_face((front[a], front[b], front[c]), material)
            if twin != NO_TWIN:
                add_face((behind(a), behind(c), behind(b)), twin)
        bmesh.ops.delete(bm, geom=[vertex for vertex in bm.verts if not vertex.link_faces], context="VERTS")
        bm.to_mesh(mesh)
        bm.free()


def decimate(obj, widths, kept):
    """Makes the object its own coarser copy; returns how far the part lies from it at most."""
    tolerances = [width * TOLERANCE_SHARE for width in widths]
    decimation = Decimation(obj.data, posed_vertices(obj), tolerances, kept)
    decimation.run()
    placed, gap = decimation.push_out()
    decimation.write(obj.data, placed)
    obj.data.attributes.remove(obj.data.attributes[TWIN])
    return gap


def add_hull(obj):
    """The hull of one bound part, or None for a part with too few outlined triangles to be worth one."""
    widths = outline_widths(obj)
    outlined = sum(len(polygon.vertices) - 2 for polygon in obj.data.polygons
                   if polygon.material_index < len(widths) and widths[polygon.material_index] > 0)
    if outlined < SMALLEST_HULLED:
        return None
    hull = obj.copy()
    hull.data = obj.data.copy()
    hull.name = hull.data.name = obj.name + HULL_SUFFIX
    for collection in obj.users_collection:
        collection.objects.link(hull)
    hull.shape_key_clear()
    hull.modifiers.clear()
    kept = only_outlined(hull.data, widths)
    hull[OUTLINE_ERROR] = decimate(hull, widths, kept)
    hull[OUTLINE_OF] = obj.name
    if obj.parent is not None and obj.parent.type == "ARMATURE":
        hull.modifiers.new("Armature", "ARMATURE").object = obj.parent
    return hull


def add_hulls():
    """A hull for every bound part of the scene that has outlined faces enough."""
    parts = [obj for obj in bpy.context.scene.objects
             if obj.type == "MESH" and not obj.name.endswith(HULL_SUFFIX)
             and any(modifier.type == "ARMATURE" for modifier in obj.modifiers)]
    return [hull for hull in (add_hull(obj) for obj in parts) if hull is not None]


def coarsen(obj, ratio):
    """Decimates a part in place to a share of its triangles: for one that is only ever seen as its shadow on the
    ground."""
    if obj.data.shape_keys:
        obj.shape_key_clear()
    armatures = [(modifier.name, modifier.object) for modifier in obj.modifiers if modifier.type == "ARMATURE"]
    obj.modifiers.clear()
    bpy.context.view_layer.objects.active = obj
    modifier = obj.modifiers.new("Decimate", "DECIMATE")
    modifier.ratio = ratio
    modifier.use_collapse_triangulate = True
    bpy.ops.object.modifier_apply(modifier=modifier.name)
    for name, target in armatures:
        obj.modifiers.new(name, "ARMATURE").object = target


def make_shadow_body(obj, fine=()):
    """Makes a figure that is only seen flattened on the ground, as its shadow, into its shadow body: coarser, since
    a coarser figure throws the same shadow, and closed round what it holds. Pieces too fine to be made coarser
    (claws, spikes: decimated, their shadows fall apart into dots) join it as they are."""
    coarsen(obj, SHADOW_RATIO)
    if fine:
        bpy.ops.object.select_all(action="DESELECT")
        for piece in [obj, *fine]:
            piece.select_set(True)
        bpy.context.view_layer.objects.active = obj
        bpy.ops.object.join()
    close_rims(obj)
    check_closed(obj)


def close_rims(obj):
    """Fills each open rim of a part with a face (a hakama's waist, inside the body, and its hem, under which the
    legs throw the shadow anyway; the end of a sleeve, the hem of a shroud), so that the shadow body closes round what
    it holds: the game then draws only the faces of its shadow turned towards the eye, which cover it whole only where
    every line through the body goes in through one face and out through another."""
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    bmesh.ops.holes_fill(mesh, edges=[edge for edge in mesh.edges if edge.is_boundary], sides=0)
    mesh.to_mesh(obj.data)
    mesh.free()


def check_closed(obj):
    """Refuses a shadow body that does not close round what it holds, vertices at one place taken as one (as the game
    takes them): a rim, a hole, an edge of more than two faces or a face turned round against its neighbours."""
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=WELDED)
    open_edges = sum(1 for edge in mesh.edges if not edge.is_contiguous)
    mesh.free()
    if open_edges:
        raise ValueError(f"{obj.name}: the shadow body is open at {open_edges} edges")
